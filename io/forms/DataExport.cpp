// The data export window: its start state, the adaptation of the option controls to the chosen
// format, the reading of the options and the run.
#include "io/forms/DataExport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <type_traits>

#include "headers/IoState.h"
#include "io/export/CoordinateScaling.h"
#include "platform/Canvas.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/TextQuery.h"
#include "platform/qt/Win1252.h"
#include "plot/GeneralNumberFormat.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace io {

namespace {

// The shared export state holds Windows-1252 bytes while Qt holds Unicode, so text taken from an
// edit is converted here, and text put into a control goes the other way through FromWin1252.
std::string ExportEditText(const QLineEdit* edit) { return platform::ToWin1252(edit->text()); }

QString ExportGeneralText(double value) { return platform::FromWin1252(plot::FloatToTextGeneral(value, 7)); }

// Setting the palette alone would not colour the panel, because a child widget fills its
// background from the Window role only when autoFillBackground is set.
void PaintExportPanel(QWidget* panel, platform::Color color) {
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, QColor(platform::RedOf(color), platform::GreenOf(color), platform::BlueOf(color)));
  panel->setPalette(palette);
  panel->setAutoFillBackground(true);
}

// True when the user names one output file in a save dialog instead of picking data files.
// FormCreate, ChooseExportFiles and StartButtonClick all ask this, so the hidden controls, the
// dialog shown and the request stay in step.
bool EditionChoosesOutputFile() {
  const shell::GlobalState& g = shell::Globals;
  return g.Quick2DMode || g.CrossholeMode;
}

}  // namespace

// The order matters: the controls must exist before they are laid out and connected, and
// FormCreate comes last because it writes into them. ListChanged captures this, so the destructor
// has to take it back.
TDataExportForm::TDataExportForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DataExportForm"));
  setWindowTitle(QStringLiteral("DataExport"));
  BuildControls();
  LayOutControls();
  ConnectControls();
  ExportRun.ListChanged = [this] { ShowExportListLines(); };
  DataExportForm = this;
  FormCreate();
}

TDataExportForm::~TDataExportForm() {
  // ExportRun outlives the window, and its callback would otherwise call into a destroyed object.
  // The global pointer is cleared only if it still names this window, so a newer one keeps its
  // entry.
  ExportRun.ListChanged = nullptr;
  if (DataExportForm == this) DataExportForm = nullptr;
}

// FormActivate runs here on showing, so the progress list starts empty each time the window is
// shown.
void TDataExportForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
  FormActivate();
}

void TDataExportForm::done(int result) {
  // The base call hides the dialog first. CloseButtonClick then finds it invisible and reads the
  // header back instead of calling close() again.
  QDialog::done(result);
  CloseButtonClick();
}

void TDataExportForm::FormCreate() {
  // While this is set, ShowBitmapWidthInCm returns at once, so filling the size edits below does
  // not compute a width.
  FormCreating = true;
  ExportOptionsState& o = ExportOptions;
  // The coordinate scalings and the threshold start afresh with each window. DataScaling, the
  // bitmap size and the format name are not reset here and carry over from the shared state.
  o.CoordinateScaling = 1;
  o.GeosoftXScale = 1;
  o.GeosoftYScale = 1;
  o.GeosoftThreshold = 0;
  Filepath->setCurrentIndex(0);
  const std::string& format = ExportSettings.ExportOutputFormat;
  OutputFormatBox->setEditText(platform::FromWin1252(format.empty() ? std::string("SEGY") : format));
  if (EditionChoosesOutputFile()) {
    for (QWidget* control : std::initializer_list<QWidget*>{FileFilterLabel, FileFilterEdit, FilePathLabel, Filepath,
                                                            ManualOutputName}) {
      control->hide();
    }
  }
  UpdateFormatPanel();
  FormCreating = false;
}

void TDataExportForm::FormActivate() {
  UpdateFormatPanel();
  ExportRun.ListLines.clear();
  ListBox1->clear();
}

void TDataExportForm::FormShow() {
  PaintExportPanel(FormatPanel, platform::clGradientInactiveCaption);
  PaintExportPanel(ControlPanel, platform::clMoneyGreen);
}

void TDataExportForm::OutputFormatBoxChange() {
  UpdateFormatPanel();
  // The stored name is cut to the capacity, whereas UpdateFormatPanel compares the full text of
  // the box.
  ExportSettings.ExportOutputFormat = ExportEditText(OutputFormatBox->lineEdit()).substr(0, ExportOutputFormatCapacity);
}

void TDataExportForm::FileFilterEditChange() { shell::FileFilters.ProcessingFileFilter = ExportEditText(FileFilterEdit); }

void TDataExportForm::AutoSizeClick() { UpdateFormatPanel(); }

void TDataExportForm::ScaleRelationshipClick() { UpdateFormatPanel(); }

void TDataExportForm::XSizeEditChange() { ShowBitmapWidthInCm(); }

void TDataExportForm::ManualOutputNameClick() {
  // A manually given output name replaces the file addition, so the addition can be edited only
  // while the box is unchecked.
  const bool typed = !ManualOutputName->isChecked();
  FileAdditionLabel->setEnabled(typed);
  FileAdditionEdit->setEnabled(typed);
}

void TDataExportForm::CloseButtonClick() {
  // On a visible window this only starts the closing: close() leads to done(), which hides the
  // window and calls this method a second time, and that second call restores the header.
  if (isVisible()) {
    close();  // comes back here through done()
    return;
  }
  // A run reads the headers of the exported files: the active profile's header comes back.
  shell::ReadListedFileHeader(1);
}

void TDataExportForm::ShowBitmapWidthInCm() {
  if (FormCreating || XSizeEdit->text().isEmpty()) return;
  // Text that is not a number counts as 0 pixels. At 96 pixels to the inch and 2.54 cm to the
  // inch, 960 pixels give 960 / 96 * 2.54 = 25.4 cm.
  const double pixels = shell::TextToFloat(ExportEditText(XSizeEdit)).value_or(0);
  XSizeInCm->setText(QStringLiteral("size in cm (96 dpi): ") +
                     platform::FromWin1252(plot::FloatToTextGeneral(pixels / 96 * 2.54, 4)));
}

// Brings the whole format panel in line with the shared state and the text of the format box. The
// number edits are refilled from the state here; ReadExportOptions carries typed values the other
// way.
void TDataExportForm::UpdateFormatPanel() {
  const ExportOptionsState& o = ExportOptions;
  ScalingFactorEdit->setText(ExportGeneralText(o.CoordinateScaling));
  XScaleEdit->setText(ExportGeneralText(o.GeosoftXScale));
  YScaleEdit->setText(ExportGeneralText(o.GeosoftYScale));
  InputScalingEdit->setText(ExportGeneralText(o.DataScaling));
  ThresholdEdit->setText(ExportGeneralText(o.GeosoftThreshold));
  XSizeEdit->setText(QString::number(ExportSettings.ExportBitmapWidth));
  YSizeEdit->setText(QString::number(ExportSettings.ExportBitmapHeight));
  FileFilterEdit->setText(platform::FromWin1252(shell::FileFilters.ProcessingFileFilter));

  const std::string name = ExportEditText(OutputFormatBox->lineEdit());
  // The comparison is exact and case-sensitive. The format box can hold free text, and a name that
  // matches nothing ends in the last branch below with no format options shown.
  const auto is = [&name](std::initializer_list<const char*> names) {
    return std::ranges::any_of(names, [&name](const char* n) { return name == n; });
  };
  AsciiOutput->setVisible(is({"ASCII-3D_DATA"}));
  AsciiColums->setVisible(is({"ASCII-3COLUMS", "ASCII-4COLUMS", "ASCII-GEOSOFT_XYZ"}));

  // Everything is hidden first, so each branch below needs to show only its own options and
  // nothing remains from the format chosen before.
  for (QWidget* options : std::initializer_list<QWidget*>{AsciiGeosoft, ASCIIGrdSorting, InputScalingEdit, InputScaling,
                                                          SegyGroupBox, PulseEkkoGroupBox, ASCII3ColumsGroupBox}) {
    options->hide();
  }
  const auto enableScaling = [this](bool on) {
    ScalingFactorEdit->setEnabled(on);
    ScalingFactorLabel->setEnabled(on);
  };
  const auto showInputScaling = [this] {
    InputScaling->show();
    InputScalingEdit->show();
  };
  if (is({"SEGY", "SEGY-DOS"})) {
    SegyGroupBox->show();
    enableScaling(true);
  } else if (is({"PULSEEKKO"})) {
    PulseEkkoGroupBox->show();
    showInputScaling();
  } else if (is({"ASCII-GEOSOFT_XYZ"})) {
    enableScaling(true);
    AsciiGeosoft->show();
  } else if (is({"ASCII-GRD"})) {
    ASCIIGrdSorting->show();
  } else if (is({"ASCII-3COLUMS"})) {
    ASCII3ColumsGroupBox->show();
  } else {
    enableScaling(false);
    if (is({"RADAN 16Bit", "MALA RD3"})) showInputScaling();
  }

  YSizeLabel->setText(QStringLiteral("YSize:"));
  BitmapInput->setVisible(is({"BITMAP"}));
  // Relating the y scale to the x scale is offered only when the vertical axis is not a time axis.
  // The box is unchecked before the y-size controls are set, since those depend on its state.
  const bool depthOrNoTime = plot::PlotGlobals.DepthAxis || !shell::FileHeader.VerticalAxisIsTime;
  ScaleRelationship->setEnabled(depthOrNoTime);
  if (!depthOrNoTime) ScaleRelationship->setChecked(false);
  const bool fixedSize = !AutoSize->isChecked();
  XSizeLabel->setEnabled(fixedSize);
  XSizeEdit->setEnabled(fixedSize);
  AutoInterpolation->setEnabled(fixedSize);
  // With automatic size on, the y edit still stays usable while the scale relationship is checked,
  // because it then takes the relation scale and not a pixel count.
  YSizeLabel->setEnabled(fixedSize || ScaleRelationship->isChecked());
  YSizeEdit->setEnabled(fixedSize || ScaleRelationship->isChecked());
  if (ScaleRelationship->isChecked()) {
    YSizeLabel->setText(QStringLiteral("scale[relation-1:?]"));
    YSizeEdit->setToolTip(QStringLiteral("enter the relation scale for the y-axis"));
  } else {
    YSizeEdit->setToolTip(QStringLiteral("enter the y-size of the bitmap in pixels"));
  }

  const std::string unit(shell::FileHeader.VelocityDimension.View().substr(0, 27));
  VelocityLabel->setText(platform::FromWin1252("with v[" + unit + "]: ") +
                         ExportGeneralText(plot::PlotGlobals.DepthAxisVelocity));
  // The window takes the size of the options shown at once: the panels' pending layouts first.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  layout()->activate();
}

// Copies the edits into the shared state at the start of a run. Text that is not a value leaves
// the previous setting as it was, so an emptied edit does not turn into 0.
void TDataExportForm::ReadExportOptions() {
  ExportOptionsState& o = ExportOptions;
  ExportSettingsState& s = ExportSettings;
  const auto read = [](const QLineEdit* edit, auto& target) {
    const std::string text = ExportEditText(edit);
    if (!shell::IsValueText(text)) return;
    // One lambda serves integer and floating-point targets. decltype(target) is a reference type
    // here, so it is decayed before the comparison with int32_t.
    if constexpr (std::is_same_v<std::decay_t<decltype(target)>, int32_t>) {
      shell::TextToInteger(text, target);
    } else {
      shell::TextToSingle(text, target);
    }
  };
  read(XSizeEdit, s.ExportBitmapWidth);
  read(YSizeEdit, s.ExportBitmapHeight);
  if (shell::IsValueText(ExportEditText(InputScalingEdit))) {
    read(InputScalingEdit, o.DataScaling);
    // The data scaling must be positive: an entry of 0 or -2 becomes 1, and the edit is changed
    // too so that it shows the value in use.
    if (o.DataScaling <= 0) {
      o.DataScaling = 1;
      InputScalingEdit->setText(QStringLiteral("1"));
    }
  }
  read(ScalingFactorEdit, o.CoordinateScaling);
  read(XScaleEdit, o.GeosoftXScale);
  read(YScaleEdit, o.GeosoftYScale);
  read(ThresholdEdit, o.GeosoftThreshold);
  s.ExportOutputFormat = ExportEditText(OutputFormatBox->lineEdit()).substr(0, ExportOutputFormatCapacity);
  // This works on the coordinate scaling just read, so it has to follow the reads above.
  SnapCoordinateScaling();
}

// Called through ExportRun.ListChanged, this brings the list box up to date without rebuilding it.
// With 3 rows shown and 5 lines stored, row 2 is rewritten and rows 3 and 4 are appended. If there
// are fewer lines than rows, the box is cleared and filled again from row 0.
void TDataExportForm::ShowExportListLines() {
  const std::vector<std::string>& lines = ExportRun.ListLines;
  const int count = static_cast<int>(lines.size());
  if (ListBox1->count() > count) ListBox1->clear();
  // Only the last line changes in place; earlier lines stay as they were listed.
  if (ListBox1->count() > 0) {
    const int last = ListBox1->count() - 1;
    ListBox1->item(last)->setText(platform::FromWin1252(lines[static_cast<size_t>(last)]));
  }
  for (int row = ListBox1->count(); row < count; ++row) {
    ListBox1->addItem(platform::FromWin1252(lines[static_cast<size_t>(row)]));
  }
  ListBox1->scrollToBottom();
}

bool TDataExportForm::ChooseExportFiles(DataExportRequest& request) {
  const std::string& project = shell::Globals.ProjectDir;
  platform::Prompter& prompter = platform::CurrentPrompter();
  // In these modes only ChosenOutputFile is filled in and DataFiles stays untouched. Cancelling
  // this dialog is the one case that returns false; an empty choice in the open dialog below still
  // returns true.
  if (EditionChoosesOutputFile()) {
    platform::FileDialogRequest save;
    save.title = "DataExport";
    save.folder = project;
    const std::optional<std::string> chosen = prompter.ChooseSaveFile(save);
    if (!chosen) return false;
    request.ChosenOutputFile = *chosen;
    return true;
  }
  const std::string& format = ExportSettings.ExportOutputFormat;
  // The pick files go into plot::PlotHost, not into the request, and StartButtonClick clears them
  // after the run.
  if (format == "BITMAP" && ShowPicksBox->isChecked()) {
    platform::FileDialogRequest pickFiles;
    pickFiles.title = "pick data";
    pickFiles.folder = shell::ProjectSubfolder(project, "LINEDATA");
    pickFiles.filter = "pick data (*.PCK,*.TRV)|*.PCK;*.TRV";
    pickFiles.multiSelect = true;
    plot::PlotHost.ChosenPickFiles = prompter.ChooseOpenFiles(pickFiles);
  }
  platform::FileDialogRequest open;
  open.title = "DataExport";
  // Loading the original SEGY header limits the run to a single data file; the box has no effect
  // for other formats.
  open.multiSelect = !((format == "SEGY" || format == "SEGY-DOS") && Segy_LoadOriginalHeader->isChecked());
  if (Filepath->currentIndex() == 0) {
    open.folder = shell::ProjectSubfolder(project, "ROHDATA");
    open.filter = "rohdata - filter|*.dat";
    open.fileName = "*.dat";
  } else {
    // Processed profiles end in T (.00T to .99T); a filter of raw .DAT files is no such filter.
    std::string& filter = shell::FileFilters.ProcessingFileFilter;
    // The length test comes first because size() - 4 would wrap around on a shorter filter and
    // substr would throw.
    const bool rawFilter = filter.size() >= 4 && platform::EqualsIgnoreCase(filter.substr(filter.size() - 4), ".dat");
    if (filter.empty() || (filter.back() != 't' && filter.back() != 'T') || rawFilter) filter = "*.??t";
    open.folder = shell::ProjectSubfolder(project, "PROCDATA");
    open.filter = "procdata - filter |" + filter;
    open.filterIndex = 2;
    open.fileName = filter;
  }
  request.DataFiles = prompter.ChooseOpenFiles(open);
  return true;
}

void TDataExportForm::StartButtonClick() {
  ExportRun.ListLines.clear();
  ListBox1->clear();
  // The options are read before the files are chosen, because ChooseExportFiles decides by the
  // stored format name.
  ReadExportOptions();
  plot::PlotOptionGlobals& plotGlobals = plot::PlotGlobals;
  // These three plot flags are shared with the rest of the program, so their values are kept here
  // and put back after the run.
  const bool flipYAxis = plotGlobals.FlipYAxis;
  const bool showAxis = plotGlobals.ShowAxis;
  const bool depthAxis = plotGlobals.DepthAxis;

  DataExportRequest request;
  request.FileAddition = ExportEditText(FileAdditionEdit);
  // The check box is hidden when the edition chooses the output file, so its state is ignored
  // there.
  request.ManualOutputName = ManualOutputName->isChecked() && !EditionChoosesOutputFile();
  request.GenerateReport = GenerateExportReport->isChecked();
  request.AskText = &platform::InputQueryText;
  request.Writers = Writers;
  // The order is deliberate: a rejected file addition opens no file dialog, and a cancelled save
  // dialog starts no run.
  if (CheckFileAddition(request.FileAddition) && ChooseExportFiles(request)) RunDataExport(request);

  // The clean-up is reached whether or not the run took place, so picks chosen for this export do
  // not carry over to a later one.
  plot::PlotHost.ChosenPickFiles.clear();
  plotGlobals.FlipYAxis = flipYAxis;
  plotGlobals.ShowAxis = showAxis;
  plotGlobals.DepthAxis = depthAxis;
}

}  // namespace io
