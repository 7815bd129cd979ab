#pragma once
// Statistics of the lines of a project: for every chosen profile the largest and the mean
// absolute amplitude and the dominant frequency, as bar charts over the file number. Files are
// marked in the list or by right-clicking a bar; the charts zoom and pan in step; the table is
// exported as CSV. One instance exists from start-up on; it stays hidden until it is shown, by
// the 2D window's Analysis "2D-lines statistics" (with its own file choice) or by the 3D window's
// generate panel, which hands over its lines.
#include <QWidget>
#include <string>
#include <vector>

#include "threed/ProjectStatistics.h"
#include "threed/forms/ThreeDFormsState.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace platform {
class LineChart;
class RadioGroup;
}  // namespace platform

namespace threed {

class TProjectStatisticsForm : public QWidget {
  Q_OBJECT

 public:
  explicit TProjectStatisticsForm(QWidget* parent = nullptr);

  // Clears the time-range flag; with the 3D window's "2D-lines statistics" button as sender the
  // listed files are computed and drawn.
  void FormShow(QObject* sender);
  // ListBox1 := the files `names` of `folder`, numbered from 1 and unmarked.
  void ListFiles(const std::string& folder, const std::vector<std::string>& names);
  void CalcProjectStatistics();
  // Draws the three charts; with MaxHistogram as sender their x ranges are kept.
  void ReplotClick(QObject* sender);
  void LoadDataButtonClick();
  void AsciiOutputClick();
  void restrictTimeRangeClick();
  // A right click at x (chart units) on any chart toggles the mark of the file there.
  void HistogramMouseDown(Qt::MouseButton button, double x);
  void HistogramMouseMoveInChart(platform::LineChart* chart, double x);
  // After a left-button zoom or pan with "auto synchronize": the other charts take its x range.
  void HistogramMouseUp(platform::LineChart* chart, Qt::MouseButton button);
  void ZoomRadioGroupClick();
  void SynchronizeScrollingClick();
  void CopyToClipboardClick();
  void ShowGridClick();
  void resetClick();
  void FormResize();

  // The folder of the listed files, without a trailing separator.
  std::string LineChoiceFolder;
  // The statistics of the listed files.
  ProjectStatisticsValues Statistics;
  bool StatTimeRangeChanged = false;

  QWidget* ControlPanel;
  QWidget* HistogramPanel;
  QWidget* ViewPanel;
  QLineEdit* MouseCoordinates;
  QComboBox* Filepath;
  QLineEdit* FileFilterEdit;
  QPushButton* LoadDataButton;
  QPushButton* Replot;
  QCheckBox* LogScaleHistogram;
  QCheckBox* StartAtZero;
  QCheckBox* ShowGrid;
  QCheckBox* restrictTimeRange;
  QLineEdit* TimeStartEdit;
  QLineEdit* TimeEndEdit;
  QLabel* FilesLoaded;
  // Entries "   1 NAME": the number in four places, a blank and the name in LineChoiceFolder; a
  // checked entry is a marked file.
  QListWidget* ListBox1;
  QPushButton* reset;
  QPushButton* AsciiOutput;
  QCheckBox* AsciiOutOnlyMarked;
  platform::RadioGroup* ZoomRadioGroup;
  platform::RadioGroup* WindowsRadioGroup;
  QPushButton* CopyToClipboard;
  QPushButton* SynchronizeScrolling;
  QCheckBox* SynchronizeScroll;
  platform::LineChart* MaxHistogram;
  platform::LineChart* MeanHistogram;
  platform::LineChart* FrequencyHistogram;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControlPanel();
  void CreateHistogramPanel();
  int32_t FileCount() const;
  // The name of entry i (from 1) relative to LineChoiceFolder.
  std::string EntryName(int32_t i) const;
  bool Marked(int32_t i) const;
  std::vector<platform::LineChart*> Charts() const;
  platform::LineChart* ChosenChart() const;
  void DrawChart(platform::LineChart* chart, const std::vector<float>& values, float low, float high,
                 const QString& yCaption);
  void FollowXRange(const platform::LineChart* leader);
};

// Entry text of file number `number` (from 1): the number right-aligned in four places, a blank,
// the name.
std::string StatisticsEntryText(int32_t number, const std::string& name);

}  // namespace threed
