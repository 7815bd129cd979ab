#pragma once
// The spectrum and histogram window of the 2D window: for the profile of window 1 the sum
// amplitude spectrum of the traces of the whole profile or of the range of window 1 (with the
// single spectra, in decibels, and the sum spectra of the other loaded profiles on request), and
// below it the amplitude histogram or the sum trace of the same traces; both can be written to
// CSV files and copied to the clipboard. Created on first use with the 2D window as owner and
// kept until the program ends.
#include <QColor>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "analysis/ProfileSpectrum.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;
class QTableWidget;
class QToolButton;

namespace platform {
class LineChart;
}

namespace analysis {

class THistogramForm : public QWidget {
  Q_OBJECT

 public:
  explicit THistogramForm(QWidget* owner);
  ~THistogramForm() override;

  platform::LineChart* SpectrumChart;
  platform::LineChart* HistogramChart;
  QWidget* ControlPanel;
  QWidget* LeftPanel;
  QToolButton* Replot;       // "replot histograms with actual parameters"
  QToolButton* SelectRange;  // down: a rectangle dragged in window 1 sets the range
  QCheckBox* UseActualZoom;  // analyse the range of window 1 instead of the whole profile
  QCheckBox* ShowGrid;
  QCheckBox* ShowSecondLine;       // "sec.profile": the sum spectra of the other loaded profiles
  QCheckBox* NormalizeSecSpectra;  // each further profile scaled to its own maximum
  QGroupBox* FrequencyGroupBox;
  QToolButton* SpeedButton7;  // copy the spectrum chart
  QToolButton* SpeedButton8;  // spectrum CSV
  QCheckBox* ShowSingleSpectra;
  QCheckBox* DBScaleFrequency;
  QSpinBox* MinDBScaleFrequency;
  QCheckBox* NormalizeFrequency;
  QLabel* TrackBarLabel;
  QSlider* TrackBar1;  // the shown part of the frequency axis: 1 / position of it
  QGroupBox* HistogramSumTraceGropuBox;
  QToolButton* SpeedButton1;  // copy the histogram chart
  QToolButton* SpeedButton2;  // histogram or sum-trace CSV
  QCheckBox* ShowSumTrace;
  QCheckBox* ShowHistogram;
  QSpinBox* HistogramNumber;  // classes of the histogram
  QCheckBox* LogScaleHistogram;
  QLineEdit* MouseCoordinates;  // chart position under the mouse, progress of a computation
  QTableWidget* StringGrid1;    // the range: rows "trace" and "sample", columns "min." and "max."
  QToolButton* UpDownTracesLeft;
  QToolButton* UpDownTracesRight;
  QToolButton* UpDownSamplesLeft;
  QToolButton* UpDownSamplesRight;

  // One computation: 0 the primary profile (data-file slot 1); 1 the same, then the spectrum
  // CSV; -1 the same, then the histogram or sum-trace CSV; 2 and more the sum spectrum of that
  // slot drawn over the primary's. A request that arrives while a computation runs (its
  // progress lets window messages through) stops it, and runs once it has ended.
  void ShowSpectrumandHistogram(int32_t InputCode);
  // The full recompute: the primary, then with "sec.profile" slots 2..DataSlotCount. The 2D
  // window calls it after a range was dragged in window 1 with "enable manual zoom" on.
  void RecomputeAll();

  void FormShow();
  void FormResize();
  void ReplotClick();
  void ShowHistogramClick(QCheckBox* Sender);
  void ShowSecondLineClick();
  void UseActualZoomClick();
  void SelectRangeClick();
  void StringGrid1SetEditText(int row, int column);
  void UpDownTracesClick(int step);
  void UpDownSamplesClick(int step);
  void ShowGridClick();
  void ShowMouseCoordinates(double x, double y);
  void SpeedButton7Click();  // also a double click in the spectrum chart
  void SpeedButton1Click();  // also a click in the histogram chart
  void FormClose();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // A request that waits for the running computation to end; a full recompute is InputCode 0
  // with the secondary slots.
  struct Request {
    int32_t inputCode = 0;
    bool all = false;
  };
  void Run(Request request);
  void Compute(int32_t inputCode);
  // The sum spectrum over bins 1..shownBins of df each.
  void DrawSpectrum(int32_t inputCode, const ProfileSpectrumResult& result, int32_t shownBins, double df);
  void DrawDistribution(const ProfileSpectrumResult& result, const AnalysisRange& range, double timeIncrement);
  // Asks for a file in the project's ASCII folder and writes the spectrum (InputCode 1), the
  // histogram or the sum trace as lines "x,y".
  void WriteChartValuesCsv(int32_t inputCode, const ProfileSpectrumResult& result, const AnalysisRange& range,
                           double timeIncrement);
  void ShowRangeInGrid(const AnalysisRange& range);
  void CopyChart(QToolButton* button, platform::LineChart* chart);
  // Time of entry k of the sum trace of a range from `firstSample` (sample 1 at time 0).
  static double SumTraceTime(int32_t k, int32_t firstSample, double timeIncrement);

  double SumSpectrumMax = 0;  // the normalisation value of the last sum spectrum
  QColor lastSpectrumColour_;
  bool computing_ = false;
  bool stopRequested_ = false;
  std::optional<Request> pending_;
};

}  // namespace analysis
