/*
 * Builds the panel that turns a chosen set of 2D-lines into one 3D-file and runs that generation.
 * Numbers travel from the edits through ReadGenerateParameters into the shared TimeSliceParameters
 * and shell::FileHeader.LineIncrement, and back through ShowGenerateParameters. The list box holds
 * the lines as bare names in generation order, and ChosenLines joins them with the folder they
 * came from. StartGenerateClick checks the input, locks the windows, runs one of two generators by
 * construction type, and goes through CloseGeneration before the result is loaded. Reading a line
 * header overwrites shell::FileHeader, so the typed line increment has to be taken again or copied
 * around such reads.
 */
#include "threed/forms/Generate3DPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "headers/imports/FileHeaderCoordinates.h"
#include "platform/PlatformState.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/ProjectTree.h"
#include "shell/scans/ScratchRewrite.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "threed/ThreeDState.h"
#include "threed/TimeSliceGeometry.h"
#include "threed/TimeSliceParameterFile.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/ThreeDFormsState.h"

namespace threed {
namespace {

// The two overloads convert in opposite directions: Windows-1252 text of the shell to Qt text for
// display, and the text of an edit back to Windows-1252.
QString GenerateText(const std::string& text) { return platform::FromWin1252(text); }
std::string GenerateText(const QLineEdit* edit) { return platform::ToWin1252(edit->text()); }

// A label and its control in row `row` of `grid`.
template <typename Control>
Control* LabelledControl(QGridLayout* grid, int row, int column, const char* label, Control* control) {
  // The label takes `column` and the control the one after it, so a second pair in the same row
  // has to start two columns further on, as the calls with columns 0 and 2 do. Neither widget
  // needs a parent here, because the layout hands both to the widget it is installed on.
  grid->addWidget(new QLabel(QString::fromLatin1(label)), row, column);
  grid->addWidget(control, row, column + 1);
  return control;
}

// Loads the header of one line into the global shell::FileHeader and returns false when the read
// failed. Whatever the caller still needs from the previous header, LineIncrement included, must
// be saved or taken again afterwards.
bool ReadGenerateLineHeader(const std::string& dataName) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = h.HeaderFileName4 = shell::HeaderFileNameFor(dataName);
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  return !h.HeaderReadError;
}

}  // namespace

// The panel keeps a reference to the window, which therefore has to outlive it. The explicit
// hide() keeps the panel from appearing together with its parent when that is shown.
TGenerate3DPanel::TGenerate3DPanel(TSnv3DAnalysis& window, QWidget* parent)
    : QGroupBox(QStringLiteral("Generate 3D-file from 2D-lines"), parent), window_(window) {
  setObjectName(QStringLiteral("GenerateGroupBox"));
  setAutoFillBackground(true);
  CreateControls();
  hide();
}

void TGenerate3DPanel::CreateControls() {
  auto* column = new QVBoxLayout(this);
  auto* top = new QGridLayout();
  FileName3DEdit = LabelledControl(top, 0, 0, "3D-filename: ", new QLineEdit());
  Construction3DType = LabelledControl(top, 1, 0, "type of interpolation: ", new QComboBox());
  // The position of an entry is the construction type: Construction3DTypeChange and
  // StartGenerateClick compare the index with 0, 1 and 2, and the index is passed on to the
  // interpolating generator. Reordering the entries would change what gets generated.
  Construction3DType->addItems({QStringLiteral("equidistant parallel 2D-lines without interpolation"),
                                QStringLiteral("use interpolation scheme for freely distributed 2D-lines"),
                                QStringLiteral("use independent interpolation scheme for pure x- and y-2D-lines"),
                                QString()});
  Construction3DType->setCurrentIndex(1);
  column->addLayout(top);
  auto* groups = new QHBoxLayout();
  groups->addWidget(CreateRasterGroup());
  groups->addWidget(CreateLineGroup());
  column->addLayout(groups);
  auto* boxes = new QGridLayout();
  UpdateTraceheaderCoordinates = new QCheckBox(QStringLiteral("update traceheader coordinates"));
  UpdateTraceheaderCoordinates->setToolTip(
      QStringLiteral("if deactivated the original traceheader coordinates will be preserved"));
  AddXYScansByXOR = new QCheckBox(QStringLiteral("add x-y-scans by choosing the max. abs. value"));
  AddXYScansApplyMeanFilter = new QCheckBox(QStringLiteral("apply mean filter in time direction"));
  AddXYScansApplyMeanFilterSize = new QSpinBox();
  AddXYScansApplyMeanFilterSize->setRange(0, 1000);
  AddXYScansApplyMeanFilterSize->setValue(1);
  boxes->addWidget(UpdateTraceheaderCoordinates, 0, 0);
  boxes->addWidget(AddXYScansByXOR, 0, 1, 1, 2);
  boxes->addWidget(AddXYScansApplyMeanFilter, 1, 1);
  boxes->addWidget(AddXYScansApplyMeanFilterSize, 1, 2);
  column->addLayout(boxes);
  auto* buttons = new QHBoxLayout();
  ProjectStatistics = new QPushButton(QStringLiteral("2D-lines statistics"));
  ProjectStatistics->setObjectName(QStringLiteral("ProjectStatistics"));
  ShowLinesGenerate = new QPushButton(QStringLiteral("show lines"));
  CancelGenerate = new QPushButton(QStringLiteral("Cancel"));
  StartGenerate = new QPushButton(QStringLiteral("Start"));
  StartGenerate->setToolTip(QStringLiteral("pressing this key starts the 3D-file generation"));
  for (QPushButton* b : {ProjectStatistics, ShowLinesGenerate, CancelGenerate, StartGenerate}) buttons->addWidget(b);
  column->addLayout(buttons);

  // The activated signal comes from a choice by the user and not from setCurrentIndex, so
  // preselecting an entry does not adapt the controls. Open calls Construction3DTypeChange itself
  // for that reason.
  connect(Construction3DType, &QComboBox::activated, this, [this] { Construction3DTypeChange(); });
  connect(ProjectStatistics, &QPushButton::clicked, this, [this] { window_.ProjectStatisticsClick(); });
  connect(ShowLinesGenerate, &QPushButton::clicked, this, [this] { window_.ShowLinesGenerateClick(); });
  connect(CancelGenerate, &QPushButton::clicked, this, [this] { window_.CancelGenerateClick(); });
  connect(StartGenerate, &QPushButton::clicked, this, [this] { StartGenerateClick(); });
}

// Stacks three boxes in one holder widget. Construction3DTypeChange later shows either the
// line-increment box or the two raster boxes, so the holder is what goes into the layout and the
// boxes stay separately switchable.
QWidget* TGenerate3DPanel::CreateRasterGroup() {
  auto* holder = new QWidget();
  auto* column = new QVBoxLayout(holder);
  column->setContentsMargins(0, 0, 0, 0);
  EquidistantGroupBox = new QGroupBox();
  auto* equidistant = new QGridLayout(EquidistantGroupBox);
  LineIncrementEdit = LabelledControl(equidistant, 0, 0, "line-increment:", new QLineEdit());
  LineIncrementEdit->setToolTip(QStringLiteral("enter the increment between parallel lines"));
  CreateSortByFilenames = new QRadioButton(QStringLiteral("sort by filenames"));
  CreateSortByCoordinates = new QRadioButton(QStringLiteral("sort by coordinates"));
  CreateSortByFilenames->setChecked(true);
  equidistant->addWidget(CreateSortByFilenames, 1, 0, 1, 2);
  equidistant->addWidget(CreateSortByCoordinates, 2, 0, 1, 2);
  column->addWidget(EquidistantGroupBox);

  Generate3DCoordinates = new QGroupBox(QStringLiteral("3D coordinates"));
  auto* grid = new QGridLayout(Generate3DCoordinates);
  GenerateXStartEdit = LabelledControl(grid, 0, 0, "XStart:", new QLineEdit());
  GenerateXEndEdit = LabelledControl(grid, 0, 2, "XEnd:", new QLineEdit());
  GenerateYStartEdit = LabelledControl(grid, 1, 0, "YStart:", new QLineEdit());
  GenerateYEndEdit = LabelledControl(grid, 1, 2, "YEnd:", new QLineEdit());
  XRasterEdit = LabelledControl(grid, 2, 0, "XRasterincrement:", new QLineEdit());
  YRasterEdit = LabelledControl(grid, 2, 2, "YRasterincrement:", new QLineEdit());
  XInterpolEdit = LabelledControl(grid, 3, 0, "XInterpolation:", new QLineEdit());
  YInterpolEdit = LabelledControl(grid, 3, 2, "YInterpolation:", new QLineEdit());
  XInterpolEdit->setToolTip(
      QStringLiteral("enter the interpolation range in x-direction in the given distancedimension"));
  InterpolationBox = LabelledControl(grid, 4, 0, "interpol.weight:", new QComboBox());
  InterpolationBox->addItems({QStringLiteral("linear weight"), QStringLiteral("square weight")});
  InputScalingEdit = LabelledControl(grid, 4, 2, "data scaling:", new QLineEdit(QStringLiteral("1")));
  column->addWidget(Generate3DCoordinates);

  Generate3DTimeRange = new QGroupBox(QStringLiteral("timerange/sorting"));
  auto* times = new QGridLayout(Generate3DTimeRange);
  TimeEndEdit = LabelledControl(times, 0, 0, "time end:", new QLineEdit());
  SortingBox = LabelledControl(times, 0, 2, "sorting:", new QComboBox());
  // The index is stored as TimeSliceParameters.Sorting, which the time-slice window shares. Its
  // own sorting box lists the same four entries in the same order, and the two have to stay in
  // step.
  SortingBox->addItems({QStringLiteral("fileheader coordinates"), QStringLiteral("receiver coordinates"),
                        QStringLiteral("midpoint coordinates"), QStringLiteral("CMP coordinates")});
  TimeIncrementSpinEdit = LabelledControl(times, 1, 0, "timeincrement scale:", new QSpinBox());
  TimeIncrementSpinEdit->setRange(0, 1000);
  TimeIncrementSpinEdit->setValue(1);
  TimeIncrementSpinEdit->setToolTip(QStringLiteral("enter a factor for rescaling the timeincrement"));
  column->addWidget(Generate3DTimeRange);

  // These are the same eleven edits that ReadGenerateParameters reads and ShowGenerateParameters
  // fills. A new number field has to be added in all three places.
  for (QLineEdit* edit : {LineIncrementEdit, GenerateXStartEdit, GenerateXEndEdit, GenerateYStartEdit,
                          GenerateYEndEdit, XRasterEdit, YRasterEdit, XInterpolEdit, YInterpolEdit, InputScalingEdit,
                          TimeEndEdit}) {
    // editingFinished can also come when an edit merely loses the focus, so the modified flag
    // decides whether there is anything to take. Clearing it afterwards keeps Enter followed by
    // leaving the edit from reading, and possibly complaining, twice.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
      if (edit->isModified()) TakeTypedParameters();
      edit->setModified(false);
    });
  }
  for (QRadioButton* b : {CreateSortByFilenames, CreateSortByCoordinates}) {
    // clicked is used because it comes once, from the button pressed by the user. toggled would
    // come from both buttons at each change and sort the list twice.
    connect(b, &QRadioButton::clicked, this, [this] { CreateSortByFilenamesClick(); });
  }
  return holder;
}

QWidget* TGenerate3DPanel::CreateLineGroup() {
  Generate3DDataBox = new QGroupBox(QStringLiteral("2D-files choice"));
  auto* grid = new QGridLayout(Generate3DDataBox);
  Filepath = LabelledControl(grid, 0, 0, "filepath", new QComboBox());
  // LoadDataButtonClick compares the current text with "rawdata" to pick folder and filter, so
  // this caption must be changed there as well.
  Filepath->addItems({QStringLiteral("rawdata"), QStringLiteral("procdata")});
  Filepath->setCurrentIndex(1);
  FileFilterEdit = LabelledControl(grid, 1, 0, "filefilter", new QLineEdit(QStringLiteral("*.??t")));
  FileFilterEdit->setToolTip(QStringLiteral("enter a filter for the multi file choice"));
  ListBox1 = new QListWidget();
  ListBox1->setMinimumHeight(160);
  grid->addWidget(ListBox1, 2, 0, 1, 2);
  LoadDataButton = new QPushButton(QStringLiteral("load 2D-files"));
  CreateXYCoordinates = new QPushButton(QStringLiteral("min/max.xy coord."));
  CreateXYCoordinates->setToolTip(
      QStringLiteral("extracts the min./max. xy-coordinates from the file or traceheaders respectively"));
  grid->addWidget(LoadDataButton, 3, 0);
  grid->addWidget(CreateXYCoordinates, 3, 1);
  connect(LoadDataButton, &QPushButton::clicked, this, [this] { LoadDataButtonClick(); });
  connect(CreateXYCoordinates, &QPushButton::clicked, this, [this] { CreateXYCoordinatesClick(); });
  return Generate3DDataBox;
}

// The same project file that the time-slice window reads and writes, so parameters entered in one
// place turn up in the other.
std::string TGenerate3DPanel::ParameterFileName() const { return shell::Globals.ProjectDir + "/PARM.TSL"; }

// --- Parameters -------------------------------------------------------------------------------

void TGenerate3DPanel::ReadGenerateParameters(bool& error) {
  // The flag is cleared first, so a caller can pass a member that still holds the result of an
  // earlier attempt.
  error = false;
  TimeSliceParameterSet& p = TimeSliceParameters;
  // The generic `value` parameter lets one lambda fill fields of different number types, with the
  // parsed double cast to the type of the field. Once a text has failed, the remaining calls
  // return at once. With "abc" in XEnd, for example, LineIncrement and XStart are already stored,
  // while XEnd and everything after it keep their old values.
  const auto real = [&error](const QLineEdit* edit, auto& value) {
    if (error) return;
    double typed = value;
    if (shell::TextToDouble(GenerateText(edit), typed)) {
      value = static_cast<std::remove_reference_t<decltype(value)>>(typed);
    } else {
      error = true;
    }
  };
  real(LineIncrementEdit, shell::FileHeader.LineIncrement);
  real(GenerateXStartEdit, p.RasterXStart);
  real(GenerateXEndEdit, p.RasterXEnd);
  real(GenerateYStartEdit, p.RasterYStart);
  real(GenerateYEndEdit, p.RasterYEnd);
  real(XRasterEdit, p.XRasterIncrement);
  real(YRasterEdit, p.YRasterIncrement);
  real(XInterpolEdit, p.XInterpolation);
  real(YInterpolEdit, p.YInterpolation);
  real(TimeEndEdit, p.TimeEnd);
  real(InputScalingEdit, p.InputScaling);
  if (error) return;
  // A combo box without a selection reports -1, which must not replace the stored choice. Both
  // choices are taken only after all numbers have been accepted.
  if (SortingBox->currentIndex() >= 0) p.Sorting = SortingBox->currentIndex();
  if (InterpolationBox->currentIndex() >= 0) p.Weighting = InterpolationBox->currentIndex();
}

void TGenerate3DPanel::ShowGenerateParameters() {
  TimeSliceParameterSet& p = TimeSliceParameters;
  // Clearing the modified flag marks the text as program output, so that leaving the edit does not
  // trigger a read. The digits matter beyond display: ReadGenerateParameters parses these texts
  // again, so any rounding done here reaches the parameters.
  const auto show = [](QLineEdit* edit, double value, int digits) {
    edit->setText(GenerateText(shell::FormatGeneral(value, digits)));
    edit->setModified(false);
  };
  show(LineIncrementEdit, shell::FileHeader.LineIncrement, 7);
  show(GenerateXStartEdit, p.RasterXStart, 10);
  show(GenerateXEndEdit, p.RasterXEnd, 10);
  show(GenerateYStartEdit, p.RasterYStart, 10);
  show(GenerateYEndEdit, p.RasterYEnd, 10);
  show(XRasterEdit, p.XRasterIncrement, 7);
  show(YRasterEdit, p.YRasterIncrement, 7);
  show(XInterpolEdit, p.XInterpolation, 7);
  show(YInterpolEdit, p.YInterpolation, 7);
  show(TimeEndEdit, p.TimeEnd, 7);
  show(InputScalingEdit, p.InputScaling, 7);
  // A negative sorting is corrected in the parameter itself, whereas a value that is too large is
  // limited for the display alone: 7 with four entries selects index 3 and leaves the parameter at
  // 7. The weighting is limited on both sides, again for the display alone.
  if (p.Sorting < 0) p.Sorting = 0;
  SortingBox->setCurrentIndex(std::min(p.Sorting, SortingBox->count() - 1));
  InterpolationBox->setCurrentIndex(std::clamp(p.Weighting, 0, InterpolationBox->count() - 1));
}

// Reads the whole panel, not just the edit that was left. After a failure the edits are filled
// from the parameters, which puts the last accepted number back in place of the bad text.
void TGenerate3DPanel::TakeTypedParameters() {
  bool error = false;
  ReadGenerateParameters(error);
  if (!error) return;
  platform::ShowError("wrong 3D-input parameters - please check");
  ShowGenerateParameters();
}

// --- Opening, type and lines ------------------------------------------------------------------

void TGenerate3DPanel::Open() {
  // The parameters must be read before they are shown, otherwise the edits would display the
  // values from before the file was read. The null argument means that no check-box states of the
  // time-slice window are asked for.
  Construction3DTypeChange();
  ReadTimeSliceParameterLines(ParameterFileName(), nullptr);
  ShowGenerateParameters();
}

void TGenerate3DPanel::Construction3DTypeChange() {
  // Types 1 and 2 work on a raster and need coordinates, time range and weights; type 0 needs just
  // the line increment and the sorting. Controls inside the boxes are hidden with them, while the
  // shared ones are enabled or disabled.
  const int type = Construction3DType->currentIndex();
  const bool interpolated = type == 1 || type == 2;
  Generate3DCoordinates->setVisible(interpolated);
  Generate3DTimeRange->setVisible(interpolated);
  EquidistantGroupBox->setVisible(type == 0);
  CreateXYCoordinates->setEnabled(interpolated);
  UpdateTraceheaderCoordinates->setEnabled(!interpolated);
  // The interpolated types always recompute the trace coordinates of the new file.
  if (interpolated) UpdateTraceheaderCoordinates->setChecked(true);
  AddXYScansByXOR->setEnabled(interpolated);
  AddXYScansApplyMeanFilter->setEnabled(type == 2);
  AddXYScansApplyMeanFilterSize->setEnabled(type == 2);
}

void TGenerate3DPanel::LoadDataButtonClick() {
  platform::FileDialogRequest request;
  request.title = "multi file choice";
  request.multiSelect = true;
  request.filterIndex = 2;
  const std::string& project = shell::Globals.ProjectDir;
  if (Filepath->currentText() == QStringLiteral("rawdata")) {
    request.folder = shell::ProjectSubfolder(project, "ROHDATA") + "/";
    request.filter = "rohdata(*.dat)|*.dat";
    request.fileName = "*.dat";
  } else {
    const std::string filter = GenerateText(FileFilterEdit);
    request.folder = shell::ProjectSubfolder(project, "PROCDATA") + "/";
    request.filter = "procdata - filter |" + filter;
    request.fileName = filter;
  }
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  // A cancelled dialog leaves the previous list and its folder untouched.
  if (chosen.empty()) return;
  // One folder is kept for the whole choice, taken from the first file, since the list stores
  // names alone. "/p/PROCDATA/A.01T" gives the folder "/p/PROCDATA" and the entry "A.01T"; a path
  // without a slash gives an empty folder.
  const std::string& first = chosen.front();
  const size_t slash = first.find_last_of('/');
  ChosenLineFolder = slash == std::string::npos ? std::string() : first.substr(0, slash);
  ListBox1->clear();
  for (const std::string& path : chosen) {
    const size_t s = path.find_last_of('/');
    ListBox1->addItem(GenerateText(s == std::string::npos ? path : path.substr(s + 1)));
  }
  // A fresh choice starts in name order whichever sort button is set. For type 0,
  // StartGenerateClick sorts again by the chosen rule.
  ListBox1->sortItems();
}

// Copies the list box as it stands, so sorting has to be finished before this is called. The names
// are converted back to Windows-1252 for the file routines.
GenerateLineList TGenerate3DPanel::ChosenLines() const {
  GenerateLineList lines{ChosenLineFolder, {}};
  for (int i = 0; i < ListBox1->count(); ++i) lines.Names.push_back(platform::ToWin1252(ListBox1->item(i)->text()));
  return lines;
}

// Serves both radio buttons; SortGenerateLines looks up which one is set.
void TGenerate3DPanel::CreateSortByFilenamesClick() { SortGenerateLines(); }

void TGenerate3DPanel::SortGenerateLines() {
  if (!CreateSortByCoordinates->isChecked()) {
    ListBox1->sortItems();
    return;
  }
  // Sorting by coordinate reads the header of each line and orders the names by ConstantStart.
  // This leaves shell::FileHeader changed, so the typed line increment has to be read again
  // afterwards. File() counts from 1, while Names and starts count from 0.
  GenerateLineList lines = ChosenLines();
  std::vector<float> starts;
  for (int32_t k = 1; k <= lines.Count(); ++k) {
    ReadGenerateLineHeader(lines.File(k));
    starts.push_back(static_cast<float>(shell::FileHeader.ConstantStart));
  }
  // Exchange sort: equal coordinates keep their order.
  for (size_t i = 0; i + 1 < starts.size(); ++i) {
    for (size_t j = i + 1; j < starts.size(); ++j) {
      if (starts[i] > starts[j]) {
        std::swap(starts[i], starts[j]);
        std::swap(lines.Names[i], lines.Names[j]);
      }
    }
  }
  ListBox1->clear();
  for (const std::string& name : lines.Names) ListBox1->addItem(GenerateText(name));
}

// Walks through the traces of the listed lines and collects the smallest and largest x and y. The
// edits are filled only when at least one trace was read and no file failed to open, so a broken
// line cannot leave a range that covers just part of the choice.
void TGenerate3DPanel::CreateXYCoordinatesClick() {
  bool error = false;
  ReadGenerateParameters(error);
  const GenerateLineList lines = ChosenLines();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  bool found = false;
  bool stopped = false;
  const auto trace = std::make_unique<shell::SampleArray>();
  for (int32_t k = 1; k <= lines.Count() && !stopped; ++k) {
    const std::string name = lines.File(k);
    if (!ReadGenerateLineHeader(name)) {
      // The flag outlives the break and tells the code after the loop to discard the result.
      // Leaving by break instead of return also makes sure the wait cursor is restored.
      stopped = true;
      break;
    }
    platform::RecordFile file;
    if (!shell::OpenRewriteSource(file, name)) {
      platform::ShowError("error during reading file " + name);
      stopped = true;
      break;
    }
    for (int32_t i = 1; i <= shell::FileHeader.NumberOfTraces; ++i) {
      // The samples are not used here, so a single buffer serves the traces of all lines. A trace
      // that cannot be read ends this line, but the extremes found so far still count.
      if (!shell::ReadTrace(file, *trace, shell::FileHeader.NumberOfSamples)) break;
      double x = 0, y = 0;
      // The loop counts traces from 1, while the coordinate routine is given an index from 0.
      TraceXYCoordinates(i - 1, "X", "Y", x, y);
      // The first trace sets all four extremes. Starting from the initial zeros would pull 0 into
      // the range: x values from 100 to 120 would report a minimum of 0.
      if (!found) {
        xmin = xmax = x;
        ymin = ymax = y;
        found = true;
      }
      xmin = std::min(xmin, x);
      xmax = std::max(xmax, x);
      ymin = std::min(ymin, y);
      ymax = std::max(ymax, y);
    }
  }
  QApplication::restoreOverrideCursor();
  if (!found || stopped) return;
  // setText leaves the edits unmodified, so passing through them does not store the new range. It
  // reaches TimeSliceParameters at the next full read, for example when Start is pressed.
  GenerateXStartEdit->setText(GenerateText(shell::FormatGeneral(xmin, 10)));
  GenerateXEndEdit->setText(GenerateText(shell::FormatGeneral(xmax, 10)));
  GenerateYStartEdit->setText(GenerateText(shell::FormatGeneral(ymin, 10)));
  GenerateYEndEdit->setText(GenerateText(shell::FormatGeneral(ymax, 10)));
}

// --- Start ------------------------------------------------------------------------------------

void TGenerate3DPanel::StartGenerateClick() {
  ReadGenerateParameters(GenerateParameterError);
  const TimeSliceParameterSet& p = TimeSliceParameters;
  constexpr double kRescaledCoordinate = 10000000;
  // This is a notice and not a refusal: the run goes on afterwards if nothing else is wrong. The
  // edits are refreshed first, so the user sees the values in force behind the message.
  if (p.RasterXStart >= kRescaledCoordinate || p.RasterXEnd >= kRescaledCoordinate ||
      p.RasterYStart >= kRescaledCoordinate || p.RasterYEnd >= kRescaledCoordinate) {
    ShowGenerateParameters();
    platform::ShowInformation("3D-coordinates > 10000000 - the coordinates might have been rescaled - please check");
  }
  if (GenerateParameterError) {
    platform::ShowError("wrong 3D-input parameters - please check");
    return;
  }
  if (FileName3DEdit->text().isEmpty()) {
    platform::ShowError("no file name entered");
    GenerateParameterError = true;
    return;
  }
  Reader3D.Overlay3DFile = false;
  const int type = Construction3DType->currentIndex();
  if (type == 0) {
    // The header reads of a coordinate sort can replace shell::FileHeader.LineIncrement, so the
    // panel is read again before the increment is tested. Without the second read, the zero test
    // and the generation would use the increment of the last line read.
    SortGenerateLines();
    ReadGenerateParameters(GenerateParameterError);
    if (shell::FileHeader.LineIncrement == 0) {
      platform::ShowError("line increment = 0");
      GenerateParameterError = true;
      return;
    }
  }
  // The extension is appended here, so the name is expected without one: "cube" becomes
  // ROHDATA/cube.DAT in the project folder.
  const std::string output = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA") + "/" +
                             GenerateText(FileName3DEdit) + ".DAT";
  Analysis3D.Data3DFileNames[1] = output;
  // A local copy, because the global header can be overwritten while the lines are being
  // processed.
  const float lineIncrement = shell::FileHeader.LineIncrement;

  platform::Progress& progress = platform::CurrentProgress();
  // For type 0 the progress total is the number of lines; the other types start with a total of 0.
  progress.Start("generating 3D-file", type == 0 ? ListBox1->count() : 0);
  window_.setEnabled(false);
  // The hook may be unset, so it is tested before the call. CloseGeneration makes the opposite
  // call, and for that reason each path from here on has to pass through it.
  if (Cube3DView.EnableAnalysisWindow) Cube3DView.EnableAnalysisWindow(false);
  const GenerateLineList lines = ChosenLines();
  bool error = false;
  if (type == 0) {
    error = GenerateEquidistant3DFile(lines, lineIncrement, output);
  } else {
    InterpolatedBlockChoices choices;
    choices.ConstructionType = type;
    // The spin box allows 0, which is raised to 1 as the smallest usable factor. The value is
    // written back so that the panel shows what was really used.
    choices.TimeIncrementScale = std::max(1, TimeIncrementSpinEdit->value());
    TimeIncrementSpinEdit->setValue(choices.TimeIncrementScale);
    choices.KeepLargestMagnitude = AddXYScansByXOR->isChecked();
    choices.MeanFilter = AddXYScansApplyMeanFilter->isChecked() && AddXYScansApplyMeanFilter->isEnabled();
    choices.MeanFilterSize = AddXYScansApplyMeanFilterSize->value();
    error = GenerateInterpolated3DFile(lines, choices, output);
  }
  if (error) {
    // The output name was registered before the run, so a failed run has to take it back.
    Analysis3D.Data3DFileNames[1].clear();
    CloseGeneration();
    return;
  }
  // Has to precede LoadGenerated3DFile, so that the window loads the file with its updated trace
  // headers.
  if (UpdateTraceheaderCoordinates->isChecked()) {
    bool failed = false;
    headerimport::UpdateTraceHeaders(output, "fileheader 3D", failed);
  }
  // CloseGeneration also reads the panel again, which puts the typed line increment back into
  // shell::FileHeader. ShowEquidistantFileList calculates with that value and therefore comes
  // after it.
  CloseGeneration();
  if (type == 0) ShowEquidistantFileList();
  window_.LoadGenerated3DFile(output);
}

void TGenerate3DPanel::CloseGeneration() {
  window_.setEnabled(true);
  if (Cube3DView.EnableAnalysisWindow) Cube3DView.EnableAnalysisWindow(true);
  platform::CurrentProgress().Finish();
  bool error = false;
  // The panel is read again before saving, since the run may have changed the shared header and
  // parameters since Start was pressed.
  ReadGenerateParameters(error);
  WriteTimeSliceParameterLines(ParameterFileName(), nullptr);
  hide();
}

void TGenerate3DPanel::ShowEquidistantFileList() {
  if (!ScanWindowDialogs.ShowListBoxWindow) return;
  // The hook supplies the list to fill and may return null, in which case the summary is dropped.
  QListWidget* list = ScanWindowDialogs.ShowListBoxWindow();
  if (list == nullptr) return;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  list->addItem(QStringLiteral("3D-files consists of the following files:"));
  for (int i = 0; i < ListBox1->count(); ++i) {
    // Each line's position is calculated, not read from its own file: with a ConstantStart of 10
    // and an increment of 0.5, the third line (i = 2) is listed at 11.
    list->addItem(ListBox1->item(i)->text() + GenerateText(" / profiledir.-start:" + shell::FormatGeneral(h.ProfileStart, 7) +
                                                           " / profile-const.:" +
                                                           shell::FormatGeneral(h.ConstantStart + i * double{h.LineIncrement}, 7)));
  }
}

}  // namespace threed
