/*
 * Computes the sum spectrum of a profile and, on request, its amplitude histogram or mean trace,
 * and shows them in two charts. Most controls end in Run, which lets one computation run at a time
 * and hands each profile to Compute; Compute reads the header, limits the range, runs the pass
 * over the file, draws and, for the two file buttons, writes a CSV file. The pass handles window
 * events while it reads, so handlers can be entered in the middle of it; a new request then stops
 * it and is run next. The trace and sample range is shared with the 2D window through window 1 of
 * AnalysisWindow, and the header globals are lent to each computation and put back.
 */
#include "analysis/forms/HistogramForm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/ProfileSpectrum.h"
#include "analysis/forms/AnalysisFormsState.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "platform/qt/Application.h"
#include "platform/qt/LineChart.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/text/NumberFormat.h"
#include "shell/text/TextRoutines.h"

namespace analysis {
namespace {

// Input codes up to 1 mean the primary profile: 1 also writes the spectrum to a CSV file, -1 the
// histogram or sum trace, and 0 writes no file. Codes from 2 on are the data-file slots of further
// profiles.
constexpr int kSpectrumInputCode = 1;
constexpr int kDistributionInputCode = -1;

QToolButton* ToolButtonWithHint(const char* caption, const char* hint, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText(QString::fromLatin1(caption));
  button->setToolTip(QString::fromLatin1(hint));
  return button;
}

QCheckBox* CheckBoxWithState(const char* caption, bool checked, QWidget* parent) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setChecked(checked);
  return box;
}

QSpinBox* SpinEditOf(int minimum, int maximum, int value, QWidget* parent) {
  auto* spin = new QSpinBox(parent);
  spin->setRange(minimum, maximum);
  spin->setValue(value);
  return spin;
}

QToolButton* ArrowToolButton(Qt::ArrowType arrow, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  // While the arrow is held down, clicked is emitted repeatedly, so the range goes on shifting
  // step by step.
  button->setAutoRepeat(true);
  return button;
}

// A panel filled with a gradient from `colour` to white, left to right.
void PaintGradient(QWidget* panel, const QColor& colour) {
  QLinearGradient gradient(0, 0, 1, 0);
  // In object mode the coordinates 0 to 1 span the painted object, so the gradient fits the panel
  // at any width.
  gradient.setCoordinateMode(QGradient::ObjectMode);
  gradient.setColorAt(0, colour);
  gradient.setColorAt(1, Qt::white);
  QPalette palette = panel->palette();
  palette.setBrush(QPalette::Window, QBrush(gradient));
  panel->setPalette(palette);
  panel->setAutoFillBackground(true);
}

// The colour of the sum spectrum of data-file slot `inputCode`: the primary red, slots 2, 3 and
// 4 blue, green and yellow; a higher slot keeps the colour set last.
QColor SpectrumColour(int32_t inputCode, QColor& lastSet) {
  // Codes -1, 0 and 1 all give red. Slot 5 drawn after slot 4 is yellow too; if slot 4 was passed
  // over, it takes the green of slot 3.
  if (inputCode <= kSpectrumInputCode) lastSet = QColor(255, 0, 0);
  if (inputCode == 2) lastSet = QColor(0, 0, 255);
  if (inputCode == 3) lastSet = QColor(0, 128, 0);
  if (inputCode == 4) lastSet = QColor(255, 255, 0);
  return lastSet;
}

// The CSV name of the chosen `name`: ".csv" appended unless it has that extension.
std::string CsvFileName(std::string name) {
  // Searching for the slash as well keeps a dot in a folder name from counting as the extension.
  // "a.b/out" becomes "a.b/out.csv", "line.CSV" stays as it is, and "line.txt" becomes
  // "line.txt.csv".
  const size_t dot = name.find_last_of("./");
  const bool csv = dot != std::string::npos && name[dot] == '.' && shell::UpperCaseText(name.substr(dot)) == ".CSV";
  return csv ? name : name + ".csv";
}

void AppendCsvLine(std::string& text, double x, double y) {
  const shell::GlobalSettingsState& s = shell::GlobalSettings;
  shell::AppendFixedField(text, x, s.PickPlaces, s.PickDecimalPlaces);
  text += ',';
  shell::AppendFixedField(text, y, s.PickPlaces, s.PickDecimalPlaces);
  text += "\r\n";
}

// Restores the header globals as they were when it was made.
class HeaderGlobalsKept {
 public:
  HeaderGlobalsKept() : kept_(shell::FileHeader) {}
  // Running in the destructor, the restore also covers the early returns of Compute.
  ~HeaderGlobalsKept() { shell::FileHeader = kept_; }
  HeaderGlobalsKept(const HeaderGlobalsKept&) = delete;
  HeaderGlobalsKept& operator=(const HeaderGlobalsKept&) = delete;

 private:
  shell::FileHeaderGlobals kept_;
};

// Painting of the charts suspended while it lives.
class ChartPaintingSuspended {
 public:
  // The widgets are copied into a vector because the array behind an initializer_list does not
  // outlive the declaration. Without the suspension, events handled during the pass could paint a
  // half-drawn chart; switching updates on again makes Qt repaint.
  explicit ChartPaintingSuspended(std::initializer_list<QWidget*> charts) : charts_(charts) {
    for (QWidget* chart : charts_) chart->setUpdatesEnabled(false);
  }
  ~ChartPaintingSuspended() {
    for (QWidget* chart : charts_) chart->setUpdatesEnabled(true);
  }
  ChartPaintingSuspended(const ChartPaintingSuspended&) = delete;
  ChartPaintingSuspended& operator=(const ChartPaintingSuspended&) = delete;

 private:
  std::vector<QWidget*> charts_;
};

}  // namespace

// The signals are connected last, after all start values are set, so that filling the table and
// checking boxes here starts no computation.
THistogramForm::THistogramForm(QWidget* owner) : QWidget(owner) {
  setObjectName(QStringLiteral("HistogramForm"));
  setWindowFlags(Qt::Tool);
  setWindowTitle(QStringLiteral("sum spectrum / trace / histogram"));

  SpectrumChart = new platform::LineChart(this);
  SpectrumChart->setObjectName(QStringLiteral("SpectrumChart"));
  SpectrumChart->SetCaption(QStringLiteral("sum spectrum"));
  HistogramChart = new platform::LineChart(this);
  HistogramChart->setObjectName(QStringLiteral("HistogramChart"));
  HistogramChart->SetCaption(QStringLiteral("amplitude histogram"));
  HistogramChart->hide();

  ControlPanel = new QWidget(this);
  LeftPanel = new QWidget(ControlPanel);
  Replot = ToolButtonWithHint("replot", "replot histograms with actual parameters", LeftPanel);
  SelectRange = ToolButtonWithHint("range", "enable manual zoom", LeftPanel);
  SelectRange->setCheckable(true);
  UseActualZoom = CheckBoxWithState("use actual zoom", false, LeftPanel);
  ShowGrid = CheckBoxWithState("show grid", false, LeftPanel);
  ShowSecondLine = CheckBoxWithState("sec.profile", false, LeftPanel);
  NormalizeSecSpectra = CheckBoxWithState("normalize", true, LeftPanel);
  // This choice matters for further profiles, so it is enabled together with ShowSecondLine.
  NormalizeSecSpectra->setEnabled(false);
  MouseCoordinates = new QLineEdit(LeftPanel);
  MouseCoordinates->setReadOnly(true);
  MouseCoordinates->setMinimumWidth(MouseCoordinates->fontMetrics().horizontalAdvance("x: -0.0000000   y: -0.0000000") + 12);
  StringGrid1 = new QTableWidget(3, 3, LeftPanel);
  StringGrid1->horizontalHeader()->hide();
  StringGrid1->verticalHeader()->hide();
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int cellWidth = StringGrid1->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 10;
  for (int c = 0; c < 3; ++c) StringGrid1->setColumnWidth(c, cellWidth);
  const int rowHeight = StringGrid1->fontMetrics().height() + 6;
  for (int r = 0; r < 3; ++r) StringGrid1->setRowHeight(r, rowHeight);
  StringGrid1->setFixedSize(3 * cellWidth + 2 * StringGrid1->frameWidth(), 3 * rowHeight + 2 * StringGrid1->frameWidth());
  const char* fixed[][3] = {{"", "min.", "max."}, {"trace", "", ""}, {"sample", "", ""}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      auto* item = new QTableWidgetItem(QString::fromLatin1(fixed[r][c]));
      // The caption row and column get no editable flag; the four inner cells keep the default
      // flags and take the range.
      if (r == 0 || c == 0) item->setFlags(Qt::ItemIsEnabled);
      StringGrid1->setItem(r, c, item);
    }
  }
  UpDownTracesLeft = ArrowToolButton(Qt::LeftArrow, LeftPanel);
  UpDownTracesRight = ArrowToolButton(Qt::RightArrow, LeftPanel);
  UpDownSamplesLeft = ArrowToolButton(Qt::LeftArrow, LeftPanel);
  UpDownSamplesRight = ArrowToolButton(Qt::RightArrow, LeftPanel);
  auto* left = new QGridLayout(LeftPanel);
  left->addWidget(Replot, 0, 0);
  left->addWidget(SelectRange, 0, 1);
  left->addWidget(UseActualZoom, 0, 2, 1, 2);
  left->addWidget(ShowGrid, 1, 0, 1, 2);
  left->addWidget(ShowSecondLine, 1, 2);
  left->addWidget(NormalizeSecSpectra, 1, 3);
  left->addWidget(MouseCoordinates, 2, 0, 1, 4);
  left->addWidget(StringGrid1, 3, 0, 2, 2);
  auto* traceShift = new QHBoxLayout;
  traceShift->addWidget(UpDownTracesLeft);
  traceShift->addWidget(UpDownTracesRight);
  traceShift->addStretch();
  auto* sampleShift = new QHBoxLayout;
  sampleShift->addWidget(UpDownSamplesLeft);
  sampleShift->addWidget(UpDownSamplesRight);
  sampleShift->addStretch();
  left->addLayout(traceShift, 3, 2, 1, 2);
  left->addLayout(sampleShift, 4, 2, 1, 2);

  FrequencyGroupBox = new QGroupBox(QStringLiteral("sum spectrum"), ControlPanel);
  SpeedButton7 = ToolButtonWithHint("copy", "copy sum spectrum to clipboard", FrequencyGroupBox);
  SpeedButton8 = ToolButtonWithHint("ascii", "copy sum spectrum to an ASCII-file (csv extension)", FrequencyGroupBox);
  ShowSingleSpectra = CheckBoxWithState("single spectra", false, FrequencyGroupBox);
  ShowSingleSpectra->setToolTip(QStringLiteral("plots the spectra of the single traces in addition to the sum spectrum"));
  DBScaleFrequency = CheckBoxWithState("db scale", false, FrequencyGroupBox);
  MinDBScaleFrequency = SpinEditOf(-100, -10, -40, FrequencyGroupBox);
  NormalizeFrequency = CheckBoxWithState("normalize", true, FrequencyGroupBox);
  NormalizeFrequency->setToolTip(QStringLiteral("if activated the sum spectrum will be normalized to 1"));
  TrackBarLabel = new QLabel(QStringLiteral("frequency zoom,"), FrequencyGroupBox);
  TrackBar1 = new QSlider(Qt::Horizontal, FrequencyGroupBox);
  // The value divides the number of bins shown: 1 shows the whole spectrum, 10 its lowest tenth.
  TrackBar1->setRange(1, 10);
  TrackBar1->setValue(1);
  TrackBar1->setPageStep(1);
  auto* frequency = new QGridLayout(FrequencyGroupBox);
  frequency->addWidget(SpeedButton7, 0, 0);
  frequency->addWidget(SpeedButton8, 0, 1);
  frequency->addWidget(ShowSingleSpectra, 0, 2);
  frequency->addWidget(DBScaleFrequency, 1, 0, 1, 2);
  frequency->addWidget(MinDBScaleFrequency, 1, 2);
  frequency->addWidget(NormalizeFrequency, 2, 0, 1, 3);
  frequency->addWidget(TrackBarLabel, 3, 0, 1, 2);
  frequency->addWidget(TrackBar1, 3, 2);

  HistogramSumTraceGropuBox = new QGroupBox(QStringLiteral("histogram/sum trace"), ControlPanel);
  SpeedButton1 = ToolButtonWithHint("copy", "copy sum spectrum to clipboard", HistogramSumTraceGropuBox);
  SpeedButton2 = ToolButtonWithHint("ascii", "copy sum trace/histogram to an ASCII-file (csv extension)", HistogramSumTraceGropuBox);
  ShowSumTrace = CheckBoxWithState("show sum trace", false, HistogramSumTraceGropuBox);
  ShowHistogram = CheckBoxWithState("show histogram", false, HistogramSumTraceGropuBox);
  HistogramNumber = SpinEditOf(1, 1000, 50, HistogramSumTraceGropuBox);
  HistogramNumber->setToolTip(QStringLiteral("enter the number of subdivisons of the amplitude histogram"));
  LogScaleHistogram = CheckBoxWithState("log. scale", false, HistogramSumTraceGropuBox);
  auto* distribution = new QGridLayout(HistogramSumTraceGropuBox);
  distribution->addWidget(SpeedButton1, 0, 0);
  distribution->addWidget(SpeedButton2, 0, 1);
  distribution->addWidget(ShowSumTrace, 1, 0, 1, 2);
  distribution->addWidget(ShowHistogram, 2, 0, 1, 2);
  distribution->addWidget(HistogramNumber, 2, 2);
  distribution->addWidget(LogScaleHistogram, 3, 0, 1, 2);

  auto* controls = new QHBoxLayout(ControlPanel);
  controls->setContentsMargins(0, 0, 0, 0);
  controls->addWidget(LeftPanel);
  controls->addWidget(FrequencyGroupBox);
  controls->addWidget(HistogramSumTraceGropuBox);
  controls->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(SpectrumChart, 1);
  layout->addWidget(HistogramChart, 1);
  layout->addWidget(ControlPanel);
  resize(std::max(ControlPanel->sizeHint().width() + 4, 760), ControlPanel->sizeHint().height() + 2 * 220);

  // The two spin boxes, NormalizeSecSpectra and ShowSecondLine start no computation; their values
  // are read at the next one.
  connect(Replot, &QToolButton::clicked, this, &THistogramForm::ReplotClick);
  connect(TrackBar1, &QSlider::valueChanged, this, &THistogramForm::ReplotClick);
  for (QCheckBox* box : {ShowSingleSpectra, DBScaleFrequency, NormalizeFrequency, LogScaleHistogram}) {
    // toggled is also emitted when code changes a box, which is why Compute blocks the signals of
    // the boxes it clears.
    connect(box, &QCheckBox::toggled, this, &THistogramForm::RecomputeAll);
  }
  connect(ShowHistogram, &QCheckBox::toggled, this, [this] { ShowHistogramClick(ShowHistogram); });
  connect(ShowSumTrace, &QCheckBox::toggled, this, [this] { ShowHistogramClick(ShowSumTrace); });
  connect(ShowSecondLine, &QCheckBox::toggled, this, &THistogramForm::ShowSecondLineClick);
  connect(UseActualZoom, &QCheckBox::toggled, this, &THistogramForm::UseActualZoomClick);
  // clicked is emitted for the user's click but not for setChecked, so the other handlers can set
  // this button without entering SelectRangeClick.
  connect(SelectRange, &QToolButton::clicked, this, &THistogramForm::SelectRangeClick);
  connect(StringGrid1, &QTableWidget::cellChanged, this, &THistogramForm::StringGrid1SetEditText);
  connect(UpDownTracesLeft, &QToolButton::clicked, this, [this] { UpDownTracesClick(-1); });
  connect(UpDownTracesRight, &QToolButton::clicked, this, [this] { UpDownTracesClick(1); });
  connect(UpDownSamplesLeft, &QToolButton::clicked, this, [this] { UpDownSamplesClick(-1); });
  connect(UpDownSamplesRight, &QToolButton::clicked, this, [this] { UpDownSamplesClick(1); });
  connect(ShowGrid, &QCheckBox::toggled, this, &THistogramForm::ShowGridClick);
  connect(SpectrumChart, &platform::LineChart::MouseMoveInChart, this, &THistogramForm::ShowMouseCoordinates);
  connect(HistogramChart, &platform::LineChart::MouseMoveInChart, this, &THistogramForm::ShowMouseCoordinates);
  connect(SpectrumChart, &platform::LineChart::DoubleClicked, this, &THistogramForm::SpeedButton7Click);
  connect(SpeedButton7, &QToolButton::clicked, this, &THistogramForm::SpeedButton7Click);
  connect(HistogramChart, &platform::LineChart::Clicked, this, &THistogramForm::SpeedButton1Click);
  connect(SpeedButton1, &QToolButton::clicked, this, &THistogramForm::SpeedButton1Click);
  // These two buttons are the sole source of the codes 1 and -1, and so of CSV files.
  connect(SpeedButton8, &QToolButton::clicked, this, [this] { ShowSpectrumandHistogram(kSpectrumInputCode); });
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { ShowSpectrumandHistogram(kDistributionInputCode); });
}

THistogramForm::~THistogramForm() {
  // The global pointer is cleared only when it refers to this instance, so that destroying another
  // one does not drop it.
  if (HistogramForm == this) HistogramForm = nullptr;
}

void THistogramForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous show events come from the window system, for example after the window was
  // minimised, and need no new computation.
  if (!event->spontaneous()) FormShow();
}

void THistogramForm::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);
}

void THistogramForm::FormShow() {
  FormResize();
  PaintGradient(FrequencyGroupBox, QColor(215, 228, 242));
  PaintGradient(HistogramSumTraceGropuBox, QColor(185, 209, 234));
  QPalette palette = LeftPanel->palette();
  palette.setColor(QPalette::Window, QColor(192, 220, 192));
  LeftPanel->setPalette(palette);
  LeftPanel->setAutoFillBackground(true);
  RecomputeAll();
}

// Decides just the visibility of the lower chart; the layout gives the free height to the spectrum
// chart when it is hidden.
void THistogramForm::FormResize() { HistogramChart->setVisible(ShowHistogram->isChecked() || ShowSumTrace->isChecked()); }

void THistogramForm::ReplotClick() { RecomputeAll(); }

// Code 0 draws the primary profile without writing a file, and the flag adds the further slots.
void THistogramForm::RecomputeAll() { Run({0, true}); }

// Runs the one code and no further slots. A primary code clears the charts first, so afterwards
// they hold the primary profile alone.
void THistogramForm::ShowSpectrumandHistogram(int32_t InputCode) { Run({InputCode, false}); }

void THistogramForm::Run(Request request) {
  // Reached when an event handled inside Compute asks for another run. The request is just noted
  // and the running pass told to stop; the loop of the outer call picks it up. Three slider moves
  // within one read leave only the last request to run.
  if (computing_) {
    stopRequested_ = true;
    pending_ = request;
    return;
  }
  std::optional<Request> next = request;
  while (next) {
    const Request current = *next;
    // Both are cleared before the pass starts, because a stop flag left from the previous round
    // would end the new one at its first check.
    pending_.reset();
    stopRequested_ = false;
    computing_ = true;
    if (current.all) Replot->setDown(true);
    Compute(current.inputCode);
    const int32_t slotCount = plot::PlotGlobals.DataSlotCount;
    if (current.all && ShowSecondLine->isChecked() && slotCount >= 2) {
      // A stop request also skips the remaining slots, so a new request need not wait for them.
      // Slot 1 is not repeated here, as code 0 has already drawn it.
      for (int32_t k = 2; k <= std::min(slotCount, shell::NumberOfDataSlots) && !stopRequested_; ++k) Compute(k);
    }
    Replot->setDown(false);
    computing_ = false;
    next = pending_;
  }
  pending_.reset();
}

void THistogramForm::Compute(int32_t inputCode) {
  // The decibel scale and the single spectra are offered with normalisation only. Their signals
  // are blocked because toggled would enter Run again, which would stop this very computation and
  // queue another.
  if (!NormalizeFrequency->isChecked()) {
    const QSignalBlocker blockDecibels(DBScaleFrequency);
    const QSignalBlocker blockSingle(ShowSingleSpectra);
    DBScaleFrequency->setChecked(false);
    ShowSingleSpectra->setChecked(false);
  }
  FormResize();
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // With no primary profile loaded the charts keep what they show.
  if (h.DataFileNames[1].empty()) return;
  const bool primary = inputCode <= kSpectrumInputCode;
  // The name is copied, so it stays the same when the header globals are filled from another
  // profile.
  const std::string file = primary ? h.DataFileNames[1] : h.DataFileNames[static_cast<size_t>(inputCode)];
  if (file.empty()) return;  // a further slot without a profile is passed over

  // The header globals describe the profile analysed, and the 2D window's profile again after.
  const HeaderGlobalsKept headerKept;
  if (!shell::ReadDataFileHeader(file, 0)) return;
  const plot::SectionWindowState& window1 = AnalysisWindow.Win[1];
  // Window 1's range or the whole profile is limited to the size of the profile just read, since a
  // further profile can be shorter than the one the zoom was chosen in.
  const AnalysisRange range = LimitedAnalysisRange(
      UseActualZoom->isChecked()
          ? AnalysisRange{window1.FirstTrace, window1.LastTrace, window1.FirstSample, window1.LastSample}
          : AnalysisRange{1, h.NumberOfTraces, 1, h.NumberOfSamples},
      h.NumberOfTraces, h.NumberOfSamples);
  // Each profile writes its range here, so after several slots the table shows that of the last
  // one computed.
  ShowRangeInGrid(range);

  SpectrumOptions options;
  options.Normalize = NormalizeFrequency->isChecked();
  options.DecibelScale = DBScaleFrequency->isChecked();
  options.MinDecibel = MinDBScaleFrequency->value();
  // The primary profile always sets this option; a further one does so while NormalizeSecSpectra
  // is checked. The maximum handed over beside it is the one kept from the last completed pass.
  options.FollowSumMax = primary || NormalizeSecSpectra->isChecked();
  options.SumSpectrumMax = SumSpectrumMax;
  // The histogram goes before the sum trace. The sum trace is also computed when its file button
  // is pressed with neither box checked, so that there is something to write.
  if (primary && ShowHistogram->isChecked()) {
    options.Distribution = AmplitudeDistribution::Histogram;
  } else if (primary && (ShowSumTrace->isChecked() || inputCode == kDistributionInputCode)) {
    options.Distribution = AmplitudeDistribution::SumTrace;
  }
  options.HistogramClasses = HistogramNumber->value();

  // The transform length is a power of two. 500 samples give n = 512 and 256 bins, of which a
  // slider value of 4 shows 64. With a time increment of 0.5 the bins are 1000 / (0.5 * 512) =
  // 3.90625 apart; an increment of zero gives 0 instead of a division by zero.
  const int32_t n = shell::NextPowerOfTwo(std::clamp<int32_t>(h.NumberOfSamples, 1, shell::MaxNumberOfSamples));
  const int32_t shownBins = n / 2 / TrackBar1->value();
  const double df = h.TimeIncrement > 0 ? 1000.0 / (static_cast<double>(h.TimeIncrement) * n) : 0.0;
  const ChartPaintingSuspended suspended{SpectrumChart, HistogramChart};
  // Clearing waits until there is something new to draw, so a pass that is stopped or fails before
  // that leaves the old charts standing. A further profile counts as cleared from the start and is
  // drawn over the primary one.
  bool cleared = !primary;
  const auto clearCharts = [&] {
    if (cleared) return;
    cleared = true;
    SpectrumChart->ClearDrawing();
    SpectrumChart->SetXRange(0, (shownBins - 1) * df);
    if (options.DecibelScale) {
      SpectrumChart->SetYRange(options.MinDecibel, 1);
    } else {
      SpectrumChart->SetYRange(0, 1.05);
    }
    HistogramChart->ClearDrawing();
    if (ShowSumTrace->isChecked()) {
      // The histogram may have left this axis logarithmic, and DrawDistribution does not reset it
      // for the sum trace.
      HistogramChart->SetYLogarithmic(false);
      HistogramChart->SetXRange((range.FirstSample - 1) * static_cast<double>(h.TimeIncrement),
                                (range.LastSample - 1) * static_cast<double>(h.TimeIncrement));
    }
    HistogramChart->SetYRange(0, 1);
  };
  SpectrumPassHooks hooks;
  if (ShowSingleSpectra->isChecked()) {
    std::vector<QPointF> points(static_cast<size_t>(std::max(shownBins, 0)));
    // The point buffer is captured by copy and the lambda is mutable, so one allocation serves all
    // traces. The other captures are references to locals, so the hook must not be used after
    // Compute returns.
    hooks.SingleSpectrum = [&, points](int32_t, std::span<const float> single) mutable {
      clearCharts();
      // Bins count from 1 and bin 1 is frequency 0, hence j - 1 both for the point index and for
      // the frequency.
      for (int32_t j = 1; j <= shownBins; ++j) points[static_cast<size_t>(j - 1)] = QPointF((j - 1) * df, single[static_cast<size_t>(j)]);
      SpectrumChart->SetDataColor(Qt::black);
      SpectrumChart->SetLineWidth(1);
      SpectrumChart->MoveTo(0, 0);
      SpectrumChart->DrawThrough(points);
    };
  }
  const int32_t traces = h.NumberOfTraces;
  hooks.EveryFiveHundredTraces = [this, traces](int32_t t) {
    MouseCoordinates->setText(QStringLiteral("read data %1 of %2").arg(t).arg(traces));
    // Handling events here keeps the window usable and is what lets Run or FormClose set
    // stopRequested_ during the pass. Returning false then ends it.
    platform::Application::ProcessMessages();
    return !stopRequested_;
  };
  const ProfileSpectrumResult result = ComputeProfileSpectrum(file, range, options, hooks);
  // A stopped pass ends silently, as a newer request or the closing of the window caused it; a
  // failed read is reported.
  if (result.Stopped) return;
  if (result.ReadFailed) {
    platform::ShowError("error during reading file " + file);
    return;
  }
  // Does nothing when a single spectrum has already cleared the charts, so those curves stay
  // beneath the sum spectrum.
  clearCharts();
  // Kept for the next pass; a stopped or failed one returns before this line and leaves the old
  // maximum.
  SumSpectrumMax = result.SumSpectrumMax;
  DrawSpectrum(inputCode, result, shownBins, df);
  // A class width of zero or less ends the work here: no distribution is drawn and no CSV file is
  // written, not even for the spectrum.
  if (result.ClassWidth <= 0) return;
  if (primary && (ShowHistogram->isChecked() || ShowSumTrace->isChecked())) DrawDistribution(result, range, h.TimeIncrement);
  MouseCoordinates->clear();
  if (inputCode == kSpectrumInputCode || inputCode == kDistributionInputCode) {
    WriteChartValuesCsv(inputCode, result, range, h.TimeIncrement);
  }
}

void THistogramForm::DrawSpectrum(int32_t inputCode, const ProfileSpectrumResult& result, int32_t shownBins, double df) {
  // Without a positive maximum there is no curve to scale, and axis and captions stay untouched.
  if (result.SumSpectrumMax <= 0) return;
  // Replaces the range of 0 to 1.05 that Compute set for normalised spectra.
  if (!NormalizeFrequency->isChecked()) SpectrumChart->SetYRange(0, result.SumSpectrumMax);
  const char* yCaption = DBScaleFrequency->isChecked()     ? "db decay"
                         : NormalizeFrequency->isChecked() ? "normalized amplitude"
                                                           : "amplitude";
  SpectrumChart->SetScaleCaptions(platform::FromWin1252("frequency [" + plot::PlotGlobals.FrequencyDimension.Str() + "]"),
                                  QString::fromLatin1(yCaption));
  SpectrumChart->SetDataColor(SpectrumColour(inputCode, lastSpectrumColour_));
  SpectrumChart->SetLineWidth(2);
  SpectrumChart->MoveTo(0, 0);
  std::vector<QPointF> points;
  points.reserve(static_cast<size_t>(std::max(shownBins, 0)));
  for (int32_t j = 1; j <= shownBins; ++j) points.emplace_back((j - 1) * df, result.SumSpectrum[static_cast<size_t>(j)]);
  SpectrumChart->DrawThrough(points);
}

void THistogramForm::DrawDistribution(const ProfileSpectrumResult& result, const AnalysisRange& range, double timeIncrement) {
  platform::LineChart& chart = *HistogramChart;
  chart.SetDataColor(QColor(0, 0, 128));
  if (ShowHistogram->isChecked()) {
    const double w = result.ClassWidth;
    chart.SetXRange(result.Smallest, result.Largest);
    // The axis begins at 1 rather than 0 because a logarithmic scale cannot show zero.
    chart.SetYRange(1, result.LargestCount);
    chart.SetYLogarithmic(LogScaleHistogram->isChecked());
    chart.SetScaleCaptions(QStringLiteral("amplitude"), QStringLiteral("abundance"));
    for (size_t k = 1; k < result.ClassCounts.size(); ++k) {
      // Class k covers the width w from Smallest + (k - 1) * w, and entry 0 is not used. With
      // Smallest -100 and w 10, class 3 has its centre at -75 and its bar runs from -79 to -71,
      // which leaves a gap between neighbours.
      const double centre = result.Smallest + (k - 1) * w + w / 2;
      chart.Bar(centre - 0.4 * w, centre + 0.4 * w, 0, result.ClassCounts[k]);
    }
    return;
  }
  const double spread = result.MeanHigh - result.MeanLow;
  chart.SetXRange((range.FirstSample - 1) * timeIncrement, (range.LastSample - 1) * timeIncrement);
  // A margin of 5 percent of the spread keeps the curve off the frame: means from -20 to 60 give
  // an axis from -24 to 64.
  chart.SetYRange(result.MeanLow - 0.05 * spread, result.MeanHigh + 0.05 * spread);
  chart.SetScaleCaptions(platform::FromWin1252("time [" + shell::FileHeader.TimeDimension.Str() + "}"),
                         QStringLiteral("amplitude"));
  chart.SetLineWidth(1);
  chart.MoveTo(0, 0);
  std::vector<QPointF> points;
  points.reserve(result.MeanTrace.size());
  for (size_t k = 1; k < result.MeanTrace.size(); ++k) {
    points.emplace_back(SumTraceTime(static_cast<int32_t>(k), range.FirstSample, timeIncrement), result.MeanTrace[k]);
  }
  chart.DrawThrough(points);
}

double THistogramForm::SumTraceTime(int32_t k, int32_t firstSample, double timeIncrement) {
  // Both k and firstSample count from 1, so two is taken off. With firstSample 11 and an increment
  // of 0.5 the first value lies at (1 + 11 - 2) * 0.5 = 5, which is where the time axis of
  // DrawDistribution begins.
  return (k + firstSample - 2) * timeIncrement;
}

void THistogramForm::WriteChartValuesCsv(int32_t inputCode, const ProfileSpectrumResult& result,
                                         const AnalysisRange& range, double timeIncrement) {
  QToolButton* button = inputCode == kSpectrumInputCode ? SpeedButton8 : SpeedButton2;
  button->setDown(true);
  platform::FileDialogRequest request;
  request.folder = shell::Globals.ProjectDir + "/ASCII/";
  request.filter = "csv file(*.csv)|*.csv";
  const std::optional<std::string> chosen = platform::CurrentPrompter().ChooseSaveFile(request);
  // A cancelled dialog or an empty name writes nothing and shows no message.
  if (chosen && !chosen->empty()) {
    const std::string name = CsvFileName(*chosen);
    std::string text;
    if (inputCode == kSpectrumInputCode) {
      // The file gets all bins of the result, whatever part of them the frequency zoom shows.
      for (int32_t j = 1; j <= result.Bins; ++j) {
        AppendCsvLine(text, (j - 1) * static_cast<double>(result.FrequencyIncrement), result.SumSpectrum[static_cast<size_t>(j)]);
      }
    } else if (ShowHistogram->isChecked()) {
      for (size_t k = 1; k < result.ClassCounts.size(); ++k) {
        // The file gives the lower edge of a class where the chart uses its centre: with Smallest
        // -100 and width 10, class 3 is written as -80.
        AppendCsvLine(text, result.Smallest + (k - 1) * result.ClassWidth, result.ClassCounts[k]);
      }
    } else {
      for (size_t k = 1; k < result.MeanTrace.size(); ++k) {
        AppendCsvLine(text, SumTraceTime(static_cast<int32_t>(k), range.FirstSample, timeIncrement), result.MeanTrace[k]);
      }
    }
    platform::AtomicFileWriter out;
    // The steps run in this order and the first that fails skips the rest, so Commit is not
    // reached after a failed write.
    if (!out.Begin(name) || !out.File().Bytes().Write(text) || !out.Commit()) {
      platform::ShowError("error during writing file " + name);
    }
  }
  button->setDown(false);
}

void THistogramForm::ShowRangeInGrid(const AnalysisRange& range) {
  // Without the blocker each setText would enter StringGrid1SetEditText as if the user had typed,
  // overwrite window 1's range and switch the actual zoom on.
  const QSignalBlocker blocker(StringGrid1);
  StringGrid1->item(1, 1)->setText(QString::number(range.FirstTrace));
  StringGrid1->item(1, 2)->setText(QString::number(range.LastTrace));
  StringGrid1->item(2, 1)->setText(QString::number(range.FirstSample));
  StringGrid1->item(2, 2)->setText(QString::number(range.LastSample));
}

void THistogramForm::ShowHistogramClick(QCheckBox* Sender) {
  QCheckBox* other = Sender == ShowHistogram ? ShowSumTrace : ShowHistogram;
  if (Sender->isChecked() && other->isChecked()) {
    // Histogram and sum trace share one chart, so checking one clears the other. The blocker keeps
    // that from running this handler a second time; both may be off, which hides the chart.
    const QSignalBlocker blocker(other);
    other->setChecked(false);
  }
  HistogramChart->SetCaption(ShowHistogram->isChecked() ? QStringLiteral("amplitude histogram") : QStringLiteral("sum trace"));
  FormResize();
  ReplotClick();
}

void THistogramForm::ShowSecondLineClick() { NormalizeSecSpectra->setEnabled(ShowSecondLine->isChecked()); }

void THistogramForm::UseActualZoomClick() {
  if (!UseActualZoom->isChecked()) {
    // Giving up the zoom also ends the range selection in the 2D window, which is told through the
    // flag in Mouse.
    SelectRange->setChecked(false);
    Mouse.HistogramRangeSelect = false;
  }
  ReplotClick();
}

void THistogramForm::SelectRangeClick() {
  Mouse.HistogramRangeSelect = SelectRange->isChecked();
  // The box's toggled signal starts the computation through UseActualZoomClick. If the box already
  // has this state, nothing is emitted and nothing is recomputed.
  UseActualZoom->setChecked(SelectRange->isChecked());
}

void THistogramForm::StringGrid1SetEditText(int row, int column) {
  if (row < 1 || column < 1) return;
  for (int r = 1; r <= 2; ++r) {
    for (int c = 1; c <= 2; ++c) {
      // An empty cell means the entry is not finished yet, so it is left without a message.
      if (StringGrid1->item(r, c)->text().isEmpty()) return;
    }
  }
  // The values in the order trace min., trace max., sample min., sample max.; a cell that is
  // not a whole number ends the entry, the values taken before it stay.
  plot::SectionWindowState& window1 = AnalysisWindow.Win[1];
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const int32_t lastSample = std::min<int32_t>(h.NumberOfSamples, shell::MaxNumberOfSamples);
  const struct {
    int row, column;
    int32_t* value;
    int32_t last;
  } cells[] = {{1, 1, &window1.FirstTrace, h.NumberOfTraces},
               {1, 2, &window1.LastTrace, h.NumberOfTraces},
               {2, 1, &window1.FirstSample, lastSample},
               {2, 2, &window1.LastSample, lastSample}};
  // Each number is limited to 1 up to the profile's last trace or sample: 5000 entered for 1200
  // traces becomes 1200. Without a profile the limit is 1, which keeps the bounds of std::clamp in
  // order.
  for (const auto& cell : cells) {
    const std::string text = platform::ToWin1252(StringGrid1->item(cell.row, cell.column)->text());
    int32_t value = 0;
    if (!shell::TextToInteger(text, value)) {
      platform::ShowError("'" + text + "' is not a valid integer value");
      return;
    }
    *cell.value = std::clamp(value, 1, std::max(cell.last, 1));
  }
  SelectRange->setChecked(true);
  Mouse.HistogramRangeSelect = true;
  // Either way one computation starts: setChecked emits toggled only on a change, so a box that is
  // already checked needs the direct call.
  if (UseActualZoom->isChecked()) {
    ReplotClick();
  } else {
    UseActualZoom->setChecked(true);
  }
}

void THistogramForm::UpDownTracesClick(int step) {
  plot::SectionWindowState& window1 = AnalysisWindow.Win[1];
  // Both ends move together, so the number of traces stays: 101 to 200 becomes 102 to 201. Compute
  // limits its own copy of the range to the profile. While UseActualZoom is off, the shift has no
  // effect on the charts.
  window1.FirstTrace += step;
  window1.LastTrace += step;
  ReplotClick();
}

void THistogramForm::UpDownSamplesClick(int step) {
  plot::SectionWindowState& window1 = AnalysisWindow.Win[1];
  // As with the traces, the length of the sample window is kept and the limits are applied in
  // Compute.
  window1.FirstSample += step;
  window1.LastSample += step;
  ReplotClick();
}

void THistogramForm::ShowGridClick() {
  // The grid is a property of the charts alone, so no new pass over the file is needed.
  SpectrumChart->SetGrid(ShowGrid->isChecked());
  HistogramChart->SetGrid(ShowGrid->isChecked());
}

void THistogramForm::ShowMouseCoordinates(double x, double y) {
  // The same field shows the read progress during a pass, so moving the mouse replaces that text
  // until the next report.
  MouseCoordinates->setText(
      platform::FromWin1252("x: " + shell::FormatGeneral(x, 7) + "   y: " + shell::FormatGeneral(y, 7)));
}

void THistogramForm::CopyChart(QToolButton* button, platform::LineChart* chart) {
  button->setDown(true);
  chart->CopyToClipboard(true);
  button->setDown(false);
}

void THistogramForm::SpeedButton7Click() { CopyChart(SpeedButton7, SpectrumChart); }

void THistogramForm::SpeedButton1Click() { CopyChart(SpeedButton1, HistogramChart); }

void THistogramForm::FormClose() {
  SelectRange->setChecked(false);
  Mouse.HistogramRangeSelect = false;
  // A running pass ends at its next progress call. Dropping the pending request as well makes the
  // loop in Run finish instead of computing for a closed window.
  if (computing_) stopRequested_ = true;
  pending_.reset();
}

}  // namespace analysis
