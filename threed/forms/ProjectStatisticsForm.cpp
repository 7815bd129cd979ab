/*
 * Shows three bar charts of per-file statistics beside a panel of controls. The file list in
 * ListBox1 is the shared base: CalcProjectStatistics builds the paths from its entries and fills
 * Statistics, and ReplotClick draws the charts from Statistics and the check marks. The list must
 * therefore be filled first, then computed, then drawn, as LoadDataButtonClick does. A changed
 * time range merely raises StatTimeRangeChanged, and the next ReplotClick computes again before it
 * draws. Handlers pass a sender along, and ReplotClick decides by it whether the zoomed x ranges
 * survive.
 */
#include "threed/forms/ProjectStatisticsForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/LineChart.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "processing/steps/FrequencyUnit.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "threed/forms/CubeTypedNumbers.h"

namespace threed {
namespace {

constexpr int kChartWidth = 620;
constexpr int kChartHeight = 200;
constexpr int kViewPanelHeight = 40;
// Entry texts carry the number in four places and a blank before the name.
constexpr int kEntryNameOffset = 5;

QString Q(const std::string& text) { return platform::FromWin1252(text); }

// The folder part of a chosen path, without the trailing separator.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

// Number 7 and name LINE give three blanks, 7, a blank and LINE. EntryName cuts the name out of
// this text again, so the four places and the blank must agree with kEntryNameOffset.
std::string StatisticsEntryText(int32_t number, const std::string& name) {
  std::string digits = std::to_string(number);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), ' ');
  return digits + " " + name;
}

// Both panels are filled before the size is set, because the size hint of ControlPanel depends on
// its controls.
TProjectStatisticsForm::TProjectStatisticsForm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ProjectStatisticsForm"));
  setWindowTitle(QStringLiteral("ProjectStatisticsForm"));
  CreateControlPanel();
  CreateHistogramPanel();
  auto* row = new QHBoxLayout(this);
  row->addWidget(ControlPanel);
  row->addWidget(HistogramPanel, 1);
  // Room for three charts of 200 and the 40 of ViewPanel, 640 in all, or more if the controls are
  // higher.
  resize(ControlPanel->sizeHint().width() + kChartWidth, std::max(ControlPanel->sizeHint().height(), 3 * kChartHeight + kViewPanelHeight));
}

void TProjectStatisticsForm::CreateControlPanel() {
  ControlPanel = new QWidget(this);
  auto* column = new QVBoxLayout(ControlPanel);
  column->setContentsMargins(0, 0, 0, 0);
  auto* choice = new QGridLayout();
  Filepath = new QComboBox(ControlPanel);
  // LoadDataButtonClick compares the chosen text with "rawdata", so a changed entry text needs the
  // same change there.
  Filepath->addItems({QStringLiteral("rawdata"), QStringLiteral("procdata")});
  Filepath->setCurrentIndex(1);
  FileFilterEdit = new QLineEdit(QStringLiteral("*.??t"), ControlPanel);
  choice->addWidget(new QLabel(QStringLiteral("filepath"), ControlPanel), 0, 0);
  choice->addWidget(Filepath, 0, 1);
  choice->addWidget(new QLabel(QStringLiteral("filefilter"), ControlPanel), 1, 0);
  choice->addWidget(FileFilterEdit, 1, 1);
  column->addLayout(choice);
  LoadDataButton = new QPushButton(QStringLiteral("load 2D-files"), ControlPanel);
  Replot = new QPushButton(QStringLiteral("Replot"), ControlPanel);
  auto* buttons = new QHBoxLayout();
  buttons->addWidget(LoadDataButton);
  buttons->addWidget(Replot);
  column->addLayout(buttons);
  LogScaleHistogram = new QCheckBox(QStringLiteral("log. scale"), ControlPanel);
  StartAtZero = new QCheckBox(QStringLiteral("start at 0"), ControlPanel);
  ShowGrid = new QCheckBox(QStringLiteral("show grid"), ControlPanel);
  restrictTimeRange = new QCheckBox(QStringLiteral("restrictTimeRange"), ControlPanel);
  auto* boxes = new QGridLayout();
  boxes->addWidget(LogScaleHistogram, 0, 0);
  boxes->addWidget(StartAtZero, 0, 1);
  boxes->addWidget(ShowGrid, 1, 0);
  boxes->addWidget(restrictTimeRange, 1, 1);
  column->addLayout(boxes);
  auto* times = new QGridLayout();
  TimeStartEdit = new QLineEdit(ControlPanel);
  TimeEndEdit = new QLineEdit(ControlPanel);
  TimeStartEdit->setEnabled(false);
  TimeEndEdit->setEnabled(false);
  times->addWidget(new QLabel(QStringLiteral("time start:"), ControlPanel), 0, 0);
  times->addWidget(TimeStartEdit, 0, 1);
  times->addWidget(new QLabel(QStringLiteral("time end:"), ControlPanel), 1, 0);
  times->addWidget(TimeEndEdit, 1, 1);
  column->addLayout(times);
  FilesLoaded = new QLabel(QStringLiteral("files: "), ControlPanel);
  column->addWidget(FilesLoaded);
  ListBox1 = new QListWidget(ControlPanel);
  ListBox1->setMinimumHeight(120);
  column->addWidget(ListBox1, 1);
  reset = new QPushButton(QStringLiteral("reset choice"), ControlPanel);
  AsciiOutput = new QPushButton(QStringLiteral("ascii output"), ControlPanel);
  AsciiOutOnlyMarked = new QCheckBox(QStringLiteral("only marked"), ControlPanel);
  auto* output = new QHBoxLayout();
  output->addWidget(reset);
  output->addWidget(AsciiOutput);
  output->addWidget(AsciiOutOnlyMarked);
  column->addLayout(output);
  ZoomRadioGroup = new platform::RadioGroup(QStringLiteral("zoom/pan graphs"), ControlPanel);
  // The order is fixed by the code that reads the index: ZoomRadioGroupClick looks up its action
  // table with it, and HistogramMouseUp tests for 1 and 2.
  ZoomRadioGroup->SetItems({QStringLiteral("no"), QStringLiteral("zoom"), QStringLiteral("pan horizontal"),
                            QStringLiteral("zoom window")});
  ZoomRadioGroup->SetColumns(2);
  ZoomRadioGroup->SetItemIndex(0);
  column->addWidget(ZoomRadioGroup);
  WindowsRadioGroup = new platform::RadioGroup(QString(), ControlPanel);
  // Same order as in Charts(), since ChosenChart uses the index of the chosen item to pick the
  // chart.
  WindowsRadioGroup->SetItems({QStringLiteral("max."), QStringLiteral("mean"), QStringLiteral("frequ")});
  WindowsRadioGroup->SetColumns(3);
  WindowsRadioGroup->SetItemIndex(0);
  column->addWidget(WindowsRadioGroup);
  CopyToClipboard = new QPushButton(QStringLiteral("CopyToClipboard"), ControlPanel);
  SynchronizeScrolling = new QPushButton(QStringLiteral("synchronize zoom"), ControlPanel);
  SynchronizeScroll = new QCheckBox(QStringLiteral("auto synchronize"), ControlPanel);
  auto* sync = new QGridLayout();
  sync->addWidget(CopyToClipboard, 0, 0);
  sync->addWidget(SynchronizeScrolling, 0, 1);
  sync->addWidget(SynchronizeScroll, 1, 1);
  column->addLayout(sync);

  connect(LoadDataButton, &QPushButton::clicked, this, [this] { LoadDataButtonClick(); });
  connect(Replot, &QPushButton::clicked, this, [this] { ReplotClick(Replot); });
  connect(AsciiOutput, &QPushButton::clicked, this, [this] { AsciiOutputClick(); });
  connect(restrictTimeRange, &QCheckBox::clicked, this, [this] { restrictTimeRangeClick(); });
  for (QLineEdit* edit : {TimeStartEdit, TimeEndEdit}) {
    // textEdited comes from typing and not from setText, so the times that CalcProjectStatistics
    // writes back do not raise the flag again.
    connect(edit, &QLineEdit::textEdited, this, [this] { StatTimeRangeChanged = true; });
  }
  connect(reset, &QPushButton::clicked, this, [this] { resetClick(); });
  connect(ZoomRadioGroup, &platform::RadioGroup::Clicked, this, [this] { ZoomRadioGroupClick(); });
  connect(CopyToClipboard, &QPushButton::clicked, this, [this] { CopyToClipboardClick(); });
  connect(SynchronizeScrolling, &QPushButton::clicked, this, [this] { SynchronizeScrollingClick(); });
  connect(ShowGrid, &QCheckBox::clicked, this, [this] { ShowGridClick(); });
  // Any sender other than MaxHistogram makes the replot return to the full x range, so switching
  // the scale ends a zoom.
  connect(LogScaleHistogram, &QCheckBox::clicked, this, [this] { ReplotClick(LogScaleHistogram); });
  connect(StartAtZero, &QCheckBox::clicked, this, [this] { ReplotClick(StartAtZero); });
}

void TProjectStatisticsForm::CreateHistogramPanel() {
  HistogramPanel = new QWidget(this);
  HistogramPanel->setMinimumSize(kChartWidth / 2, kChartHeight + kViewPanelHeight);
  const auto chart = [this](const char* name, const char* caption) {
    auto* c = new platform::LineChart(HistogramPanel);
    c->setObjectName(QString::fromLatin1(name));
    c->SetCaption(QString::fromLatin1(caption));
    // The panel shares its height among the three charts.
    c->setMinimumHeight(0);
    // The filter lets eventFilter see the release of a mouse button, which HistogramMouseUp needs.
    c->installEventFilter(this);
    connect(c, &platform::LineChart::MouseDownInChart, this,
            [this](Qt::MouseButton button, double x, double) { HistogramMouseDown(button, x); });
    connect(c, &platform::LineChart::MouseMoveInChart, this,
            [this, c](double x, double) { HistogramMouseMoveInChart(c, x); });
    return c;
  };
  MaxHistogram = chart("MaxHistogram", "max.values for the chosen files");
  MeanHistogram = chart("MeanHistogram", "mean.values for the chosen files");
  FrequencyHistogram = chart("FrequencyHistogram", "dominant frequencies for the chosen files");
  ViewPanel = new QWidget(HistogramPanel);
  ViewPanel->setFixedHeight(kViewPanelHeight);
  // The charts and ViewPanel are placed by hand and not by a layout. The filter reports the
  // panel's resize events, on which FormResize places them anew.
  HistogramPanel->installEventFilter(this);
  auto* view = new QHBoxLayout(ViewPanel);
  MouseCoordinates = new QLineEdit(ViewPanel);
  MouseCoordinates->setReadOnly(true);
  view->addWidget(MouseCoordinates);
}

// From top to bottom, as FormResize stacks them.
std::vector<platform::LineChart*> TProjectStatisticsForm::Charts() const {
  return {MaxHistogram, MeanHistogram, FrequencyHistogram};
}

platform::LineChart* TProjectStatisticsForm::ChosenChart() const {
  // The clamp keeps the index inside the three charts: -1 would give MaxHistogram.
  const int index = std::clamp(WindowsRadioGroup->ItemIndex(), 0, 2);
  return Charts()[static_cast<size_t>(index)];
}

int32_t TProjectStatisticsForm::FileCount() const { return ListBox1->count(); }

// Entries count from 1 and list rows from 0. Five characters are cut off, so the text for file 7
// named LINE gives LINE; a text of five characters or fewer gives an empty name.
std::string TProjectStatisticsForm::EntryName(int32_t i) const {
  const std::string entry = platform::ToWin1252(ListBox1->item(i - 1)->text());
  return entry.size() > kEntryNameOffset ? entry.substr(kEntryNameOffset) : std::string();
}

// i must lie in 1..FileCount(): outside it item() returns null, which is dereferenced here.
bool TProjectStatisticsForm::Marked(int32_t i) const { return ListBox1->item(i - 1)->checkState() == Qt::Checked; }

// --- Showing and computing ---------------------------------------------------------------------

void TProjectStatisticsForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The form's own object name is "ProjectStatisticsForm", which is not the name FormShow tests
  // for, so being shown clears the flag and computes nothing.
  FormShow(this);
}

void TProjectStatisticsForm::FormShow(QObject* sender) {
  StatTimeRangeChanged = false;
  if (sender != nullptr && sender->objectName() == QStringLiteral("ProjectStatistics")) {
    CalcProjectStatistics();
    ReplotClick(sender);
  }
}

// Replaces the list and with it the marks. Statistics is left as it is, so a caller has to run
// CalcProjectStatistics and then ReplotClick to bring the charts in line.
void TProjectStatisticsForm::ListFiles(const std::string& folder, const std::vector<std::string>& names) {
  LineChoiceFolder = folder;
  ListBox1->clear();
  for (size_t i = 0; i < names.size(); ++i) {
    auto* item = new QListWidgetItem(Q(StatisticsEntryText(static_cast<int32_t>(i + 1), names[i])), ListBox1);
    // Makes the entry checkable by the user; the check state is where the mark of a file is kept.
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
}

// Reads the listed files into Statistics. If a typed time cannot be taken or the run does not
// complete, it returns early: the time edits keep their text and StatTimeRangeChanged keeps its
// value, so a raised flag makes the next replot try again.
void TProjectStatisticsForm::CalcProjectStatistics() {
  std::vector<std::string> files;
  for (int32_t i = 1; i <= FileCount(); ++i) files.push_back(LineChoiceFolder + "/" + EntryName(i));
  std::optional<StatisticsTimeWindow> window;
  if (restrictTimeRange->isChecked()) {
    // The last used times are the starting values handed to TakeTypedReal. Without the restriction
    // the window stays empty.
    double start = Statistics.TimeStart;
    double end = Statistics.TimeEnd;
    if (!TakeTypedReal(*TimeStartEdit, start) || !TakeTypedReal(*TimeEndEdit, end)) return;
    window = StatisticsTimeWindow{start, end};
  }
  // The namespace is needed: inside this method the plain name would find the method itself.
  const bool complete = threed::CalcProjectStatistics(files, window, Statistics, [this](int32_t i) {
    FilesLoaded->setText(QStringLiteral("files: ") + QString::number(i));
    // The run blocks the event loop, so events are processed here to let the label show the new
    // number.
    QApplication::processEvents();
  });
  if (!complete) return;
  TimeStartEdit->setText(Q(shell::FormatGeneral(Statistics.TimeStart, 9)));
  TimeEndEdit->setText(Q(shell::FormatGeneral(Statistics.TimeEnd, 9)));
  StatTimeRangeChanged = false;
}

void TProjectStatisticsForm::LoadDataButtonClick() {
  platform::FileDialogRequest request;
  request.title = "multi file choice";
  request.multiSelect = true;
  const std::string& project = shell::Globals.ProjectDir;
  if (Filepath->currentText() == QStringLiteral("rawdata")) {
    request.folder = shell::ProjectSubfolder(project, "ROHDATA") + "/";
    request.filter = "rohdata(*.dat)|*.dat";
  } else {
    const std::string filter = platform::ToWin1252(FileFilterEdit->text());
    request.folder = shell::ProjectSubfolder(project, "PROCDATA") + "/";
    request.filter = "procdata - filter |" + filter;
  }
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  // Without a choice the old list, statistics and charts stay.
  if (chosen.empty()) return;
  const std::string folder = FolderOf(chosen.front());
  std::vector<std::string> names;
  for (const std::string& path : chosen) {
    // With the folder /p/PROCDATA, the path /p/PROCDATA/A.00T becomes A.00T; the 1 skips the
    // separator.
    names.push_back(path.rfind(folder + "/", 0) == 0 ? path.substr(folder.size() + 1) : path);
  }
  ListFiles(folder, names);
  CalcProjectStatistics();
  ReplotClick(LoadDataButton);
}

// --- Charts -----------------------------------------------------------------------------------

void TProjectStatisticsForm::DrawChart(platform::LineChart* chart, const std::vector<float>& values, float low,
                                       float high, const QString& yCaption) {
  const int32_t n = FileCount();
  chart->ClearDrawing();
  // Half a unit of room on both sides keeps the first and last bar off the edge: 12 files give 0.5
  // to 12.5.
  chart->SetXRange(0.5, n + 0.5);
  double yLow = StartAtZero->isChecked() ? 0.0 : low;
  double yHigh = high;
  // Equal limits would leave no range to draw in: 5 and 5 become 5 to 6. The negated test also
  // catches limits that do not compare, such as NaN.
  if (!(yHigh > yLow)) yHigh = yLow + 1;
  chart->SetYLogarithmic(LogScaleHistogram->isChecked());
  // A logarithmic scale has no 0: it starts three decades below the largest value then.
  if (LogScaleHistogram->isChecked() && yLow <= 0) yLow = yHigh / 1000;
  chart->SetYRange(yLow, yHigh);
  chart->SetScaleCaptions(QStringLiteral("files"), yCaption);
  // The values are indexed by file number, so entry 0 is not drawn. The size test matters when
  // Statistics holds fewer files than the list, for instance before anything was computed.
  for (int32_t i = 1; i <= n && static_cast<size_t>(i) < values.size(); ++i) {
    chart->SetDataColor(Marked(i) ? Qt::red : Qt::black);
    // A bar is a line standing at x = file number. The mouse handlers rely on this when they round
    // x to find the file.
    chart->MoveTo(i, 0);
    chart->DrawTo(i, values[static_cast<size_t>(i)]);
  }
}

// A pending change of the time range is computed first, so that the bars match the times shown.
void TProjectStatisticsForm::ReplotClick(QObject* sender) {
  if (StatTimeRangeChanged) CalcProjectStatistics();
  // MaxHistogram serves as a marker here: HistogramMouseDown and SynchronizeScrollingClick pass it
  // to keep the zoom, whichever chart was used.
  const bool keepRanges = sender == MaxHistogram;
  const ProjectStatisticsValues& v = Statistics;
  const QString frequencyUnit = Q(std::string(processing::FrequencyUnitOfTime(shell::FileHeader.TimeDimension.Str())));
  struct Drawn {
    platform::LineChart* chart;
    const std::vector<float>& values;
    float low, high;
    QString caption;
  } drawn[] = {{MaxHistogram, v.MaxValues, v.MaxMin, v.MaxMax, QStringLiteral("amplitude")},
               {MeanHistogram, v.MeanValues, v.MeanMin, v.MeanMax, QStringLiteral("amplitude")},
               {FrequencyHistogram, v.Frequencies, v.FrequencyMin, v.FrequencyMax, frequencyUnit}};
  for (const Drawn& d : drawn) {
    // Read before DrawChart, which sets the x range back to the whole list.
    const double xLow = d.chart->XLow();
    const double xHigh = d.chart->XHigh();
    DrawChart(d.chart, d.values, d.low, d.high, d.caption);
    if (keepRanges) d.chart->SetXRange(xLow, xHigh);
    d.chart->update();
  }
}

void TProjectStatisticsForm::HistogramMouseDown(Qt::MouseButton button, double x) {
  if (button != Qt::RightButton) return;
  // The nearest bar is meant: x = 3.4 toggles file 3. Clicks beyond the first or last file toggle
  // nothing.
  const double n = std::nearbyint(x);
  if (n >= 1 && n <= FileCount()) {
    QListWidgetItem* item = ListBox1->item(static_cast<int>(n) - 1);
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  }
  ReplotClick(MaxHistogram);
}

void TProjectStatisticsForm::HistogramMouseMoveInChart(platform::LineChart* chart, double x) {
  const double n = std::nearbyint(x);
  if (!(n >= 1 && n <= FileCount())) return;
  const std::vector<float>& values = chart == MaxHistogram    ? Statistics.MaxValues
                                     : chart == MeanHistogram ? Statistics.MeanValues
                                                              : Statistics.Frequencies;
  const auto i = static_cast<size_t>(n);
  // The list can be longer than the computed values, so the list count alone does not protect the
  // access.
  if (i >= values.size()) return;
  MouseCoordinates->setText(QStringLiteral("file: ") + QString::number(i) + QStringLiteral("   value: ") +
                            Q(shell::FormatGeneral(values[i], 7)));
}

void TProjectStatisticsForm::HistogramMouseUp(platform::LineChart* chart, Qt::MouseButton button) {
  const int zoom = ZoomRadioGroup->ItemIndex();
  // 1 is "zoom" and 2 is "pan horizontal"; after "zoom window" the other charts do not follow.
  if (button == Qt::LeftButton && SynchronizeScroll->isChecked() && (zoom == 1 || zoom == 2)) FollowXRange(chart);
}

// Watches HistogramPanel and the three charts. What is not the panel is cast to a chart, so the
// filter must not be installed on other kinds of widget. The events are passed on, so the charts
// still handle their own mouse input.
bool TProjectStatisticsForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == HistogramPanel) {
    if (event->type() == QEvent::Resize) FormResize();
    return QWidget::eventFilter(watched, event);
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* chart = static_cast<platform::LineChart*>(watched);
    // The button is read now, as the event no longer exists when the timer fires.
    const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
    // After the chart has taken the release (and ended its zoom or pan).
    QTimer::singleShot(0, this, [this, chart, button] { HistogramMouseUp(chart, button); });
  }
  return QWidget::eventFilter(watched, event);
}

// Hands on the x range alone; the y ranges differ from chart to chart and stay.
void TProjectStatisticsForm::FollowXRange(const platform::LineChart* leader) {
  for (platform::LineChart* chart : Charts()) {
    if (chart == leader) continue;
    chart->SetXRange(leader->XLow(), leader->XHigh());
    chart->update();
  }
}

void TProjectStatisticsForm::ZoomRadioGroupClick() {
  using Action = platform::LineChart::MouseAction;
  const Action actions[] = {Action::None, Action::DragZoom, Action::Pan, Action::ZoomWindow};
  const int index = std::clamp(ZoomRadioGroup->ItemIndex(), 0, 3);
  // "no" also ends a zoom: this sender does not keep the x ranges, so the charts return to the
  // whole list.
  if (index == 0) ReplotClick(ZoomRadioGroup);
  for (platform::LineChart* chart : Charts()) chart->SetMouseAction(actions[index]);
}

void TProjectStatisticsForm::SynchronizeScrollingClick() {
  FollowXRange(ChosenChart());
  // Draws again with the x ranges just set, while the y ranges go back to those of the statistics.
  // Another sender would undo the synchronizing.
  ReplotClick(MaxHistogram);
}

void TProjectStatisticsForm::CopyToClipboardClick() { ChosenChart()->CopyToClipboard(true); }

void TProjectStatisticsForm::ShowGridClick() {
  for (platform::LineChart* chart : Charts()) chart->SetGrid(ShowGrid->isChecked());
}

void TProjectStatisticsForm::resetClick() {
  for (int32_t i = 0; i < FileCount(); ++i) ListBox1->item(i)->setCheckState(Qt::Unchecked);
  // Needed to turn the red bars black again; it also returns to the full x range.
  ReplotClick(reset);
}

void TProjectStatisticsForm::restrictTimeRangeClick() {
  TimeStartEdit->setEnabled(restrictTimeRange->isChecked());
  TimeEndEdit->setEnabled(restrictTimeRange->isChecked());
  // Computes nothing yet, so the user can type the times first. The next replot does it, also when
  // the restriction was switched off.
  StatTimeRangeChanged = true;
}

// --- Export and layout ------------------------------------------------------------------------

void TProjectStatisticsForm::AsciiOutputClick() {
  platform::FileDialogRequest request;
  request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ASCII") + "/";
  request.filter = "csv file(*.csv)|*.csv";
  const std::optional<std::string> chosen = platform::CurrentPrompter().ChooseSaveFile(request);
  if (!chosen || chosen->empty()) return;
  std::string path = *chosen;
  // Searching for the separator too keeps a dot in a folder name from counting: /a.b/out has no
  // extension and becomes /a.b/out.CSV, while out.txt becomes out.txt.csv.
  const size_t dot = path.find_last_of("./");
  const std::string extension = dot != std::string::npos && path[dot] == '.' ? path.substr(dot + 1) : std::string();
  if (extension.empty()) {
    path += ".CSV";
  } else if (extension != "csv" && extension != "CSV" && extension != "Csv") {
    path += ".csv";
  }
  std::vector<std::string> names;
  for (int32_t i = 1; i <= FileCount(); ++i) names.push_back(EntryName(i));
  const bool onlyMarked = AsciiOutOnlyMarked->isChecked();
  // The names and the marks go by the same numbering from 1. A result other than 0 is reported as
  // a failed write.
  if (WriteStatisticsCsv(path, names, Statistics, [&](int32_t i) { return !onlyMarked || Marked(i); }) != 0) {
    platform::ShowError("error during writing " + path);
  }
}

void TProjectStatisticsForm::FormResize() {
  // A panel of 640 with a ViewPanel of 40 gives three charts of 200. The division drops up to two
  // pixels, which stay free above ViewPanel. The lower limit of 0 covers a panel lower than
  // ViewPanel.
  const int height = std::max(0, (HistogramPanel->height() - ViewPanel->height()) / 3);
  const int width = HistogramPanel->width();
  int top = 0;
  for (platform::LineChart* chart : Charts()) {
    chart->setGeometry(0, top, width, height);
    top += height;
  }
  ViewPanel->setGeometry(0, HistogramPanel->height() - ViewPanel->height(), width, ViewPanel->height());
}


}  // namespace threed
