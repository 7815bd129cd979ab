// The time-slice window: its controls, layout, opening and closing, and the small handlers.
#include "threed/forms/GenerateTimeslices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "maps/forms/IntChoiceForm.h"
#include "maps/forms/MapFormsState.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/HelpFile.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/UpDownButtons.h"
#include "platform/qt/Win1252.h"
#include "plot/AmplitudeScale.h"
#include "plot/PlotOptionTransfer.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotOptions.h"
#include "plot/forms/PlotOptionsHosts.h"
#include "shell/state/ShellState.h"
#include "shell/text/TextRoutines.h"
#include "threed/ThreeDState.h"
#include "threed/forms/ThreeDFormsState.h"

namespace threed {
namespace {

// The sizes of the two pictures: the line tracks and the slice.
constexpr int kImageWidth = 330;
// The picture height is also used for the colour bar, so that it lines up with the slice beside
// it.
constexpr int kImageHeight = 250;
constexpr int kColorBarWidth = 90;

QPushButton* Button(const char* caption, QWidget* parent) { return new QPushButton(QString::fromLatin1(caption), parent); }

QCheckBox* CheckBox(const char* caption, QWidget* parent) { return new QCheckBox(QString::fromLatin1(caption), parent); }

QComboBox* ComboBox(std::initializer_list<const char*> items, QWidget* parent) {
  auto* box = new QComboBox(parent);
  for (const char* item : items) box->addItem(QString::fromLatin1(item));
  return box;
}

QLineEdit* NumberEdit(QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  // Wide enough for a signed number with nine decimals and an exponent, measured in the font of
  // the edit.
  edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-0.000000000E+00")));
  return edit;
}

}  // namespace

// Lets the slice picture cover the window from the top left of Coordinates to the bottom right of
// ControlPanel. The box must leave its layout first, otherwise the layout would move it back. With
// Coordinates at (10, 10) and a panel ending at (900, 600), the box becomes 890 by 590.
// FormActivate returns it to the row.
void TGenerateTimeslices::EnlargeSlicePlot() {
  images_->removeWidget(ScrollBox2);
  const QRect from = Coordinates->geometry();
  const QRect to = ControlPanel->geometry();
  ScrollBox2->setFixedSize(to.right() - from.left(), to.bottom() - from.top());
  ScrollBox2->move(from.topLeft());
  // The box now overlaps its sibling widgets and has to be drawn above them.
  ScrollBox2->raise();
}

namespace {

// A box that shows a picture of the standard size whole, inside the frame its style draws.
void SetImageBoxSize(QScrollArea* box) {
  // Adds 8 pixels to each dimension for the frame: a 330 by 250 picture gets a box of 338 by 258.
  constexpr int kFrameRoom = 8;
  box->setFixedSize(kImageWidth + kFrameRoom, kImageHeight + kFrameRoom);
}

// Returns the scroll box and passes the picture control back through `image`. The bitmap and the
// widget are sized separately and must agree. setWidget gives the control to the scroll box, which
// deletes it with itself.
QScrollArea* ImageBox(platform::ImageControl*& image, QWidget* parent) {
  auto* box = new QScrollArea(parent);
  image = new platform::ImageControl(box);
  image->Picture().SetSize(kImageWidth, kImageHeight);
  image->resize(kImageWidth, kImageHeight);
  box->setWidget(image);
  // The runs plot at scale 1, so the pictures always fit their boxes.
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SetImageBoxSize(box);
  return box;
}

}  // namespace

TGenerateTimeslices::TGenerateTimeslices(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("GenerateTimeslices"));
  setWindowTitle(QStringLiteral("timeslices from 2D-lines"));
  // The groups are created before the layouts because the rows below place finished widgets.
  // ConnectHandlers and the plot-options registration follow later still, as they need the buttons
  // to exist.
  CreateCoordinates();
  CreateTimesliceRange();
  CreateDataBox();
  CreateControlPanel();
  CreateImageArea();
  auto* layout = new QGridLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* top = new QHBoxLayout;
  top->addWidget(Coordinates);
  top->addWidget(TimesliceRange);
  top->addWidget(DataBox);
  layout->addLayout(top, 0, 0, 1, 2);
  images_ = new QHBoxLayout;
  images_->addWidget(ScrollBox1);
  images_->addWidget(ScrollBox2);
  images_->addWidget(ColorBarsImage);
  layout->addLayout(images_, 1, 0);
  layout->addWidget(ControlPanel, 1, 1);
  // The list and its Exit button belong to no layout, since they float over the other controls.
  // FormActivate gives them their place.
  ListBox2 = new QListWidget(this);
  ListBox2->hide();
  ExitListBox2 = Button("Exit", this);
  ExitListBox2->hide();
  ConnectHandlers();
  plot::RegisterPlotOptionsSender(plot::HostNoReplot, this, Options1SpeedButton);
  // Set last, when the controls exist: WriteTimeSliceParameterFile and ReadTimeSliceParameterFile
  // use this pointer to reach the check boxes.
  GenerateTimeslices = this;
}

TGenerateTimeslices::~TGenerateTimeslices() {
  // The pointer is cleared only while it still refers to this window, so destroying an older one
  // does not disconnect a newer one.
  if (GenerateTimeslices == this) GenerateTimeslices = nullptr;
}

void TGenerateTimeslices::CreateCoordinates() {
  Coordinates = new QGroupBox(QStringLiteral("timeslice coordinates"), this);
  auto* form = new QFormLayout(Coordinates);
  // Takes the member pointer by reference, so that one call creates the edit, stores it in its
  // member and adds the labelled row.
  const auto add = [&](const char* caption, QLineEdit*& edit) {
    edit = NumberEdit(Coordinates);
    form->addRow(QString::fromLatin1(caption), edit);
  };
  add("x-start:", XStartEdit);
  add("x-end:", XEndEdit);
  add("y-start:", YStartEdit);
  add("y-end:", YEndEdit);
  add("x-rasterincr.:", XRasterEdit);
  add("y-rasterincr.:", YRasterEdit);
  add("x-interpol.range:", XInterpolEdit);
  add("y-interpol.range:", YInterpolEdit);
  // Same entries and order as the weight box of TGenerate3DPanel, which stores its index in the
  // shared TimeSliceParameters.Weighting.
  InterpolationBox = ComboBox({"linear weight", "square weight"}, Coordinates);
  form->addRow(QStringLiteral("weight:"), InterpolationBox);
  PureX_Y_Interpolation = CheckBox("interpolate for pure x-and y-lines", Coordinates);
  form->addRow(PureX_Y_Interpolation);
}

void TGenerateTimeslices::CreateTimesliceRange() {
  TimesliceRange = new QGroupBox(QStringLiteral("timeslice timerange/sorting"), this);
  auto* form = new QFormLayout(TimesliceRange);
  TimeBeginEdit = NumberEdit(TimesliceRange);
  TimeEndEdit = NumberEdit(TimesliceRange);
  SliceNumberEdit = NumberEdit(TimesliceRange);
  form->addRow(QStringLiteral("time begin:"), TimeBeginEdit);
  form->addRow(QStringLiteral("time end:"), TimeEndEdit);
  form->addRow(QStringLiteral("nr. of slices:"), SliceNumberEdit);
  SortingBox = ComboBox({"fileheader coordinates", "receiver coordinates", "midpoint coordinates", "CMP coordinates"},
                        TimesliceRange);
  SummingBox = ComboBox({"sum abs. amplitude", "max. abs. amplitude", "sum amplitude", "no summing"}, TimesliceRange);
  form->addRow(QStringLiteral("coordinates:"), SortingBox);
  form->addRow(QStringLiteral("summing:"), SummingBox);
  UseEnvelope = CheckBox("use envelope", TimesliceRange);
  form->addRow(UseEnvelope);
}

void TGenerateTimeslices::CreateDataBox() {
  DataBox = new QGroupBox(QStringLiteral("2D-files choice"), this);
  auto* layout = new QVBoxLayout(DataBox);
  Filepath = ComboBox({"rawdata", "procdata"}, DataBox);
  Filepath->setCurrentText(QStringLiteral("procdata"));
  ListBox1 = new QListWidget(DataBox);
  // The list keeps itself in name order as entries are added, so the order of insertion has no
  // effect. TGenerate3DPanel leaves this off because its list may be ordered by coordinate.
  ListBox1->setSortingEnabled(true);
  ListBox1->setMinimumWidth(200);
  LoadDataButton = Button("load 2D-files", DataBox);
  LoadFromAsciiFile = Button("load from Ascii", DataBox);
  CreateXYCoordinates = Button("min/max.xy coord.", DataBox);
  layout->addWidget(Filepath);
  layout->addWidget(ListBox1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(LoadDataButton);
  buttons->addWidget(LoadFromAsciiFile);
  layout->addLayout(buttons);
  layout->addWidget(CreateXYCoordinates);
}

void TGenerateTimeslices::CreateControlPanel() {
  ControlPanel = new QGroupBox(QStringLiteral("ControlPanel"), this);
  auto* grid = new QGridLayout(ControlPanel);
  CreateTimeSlices = Button("create", ControlPanel);
  ShowLines = Button("show lines", ControlPanel);
  BatchCreateTimeSlices = Button("batch create", ControlPanel);
  SaveTimeSliceParameters = Button("save", ControlPanel);
  SaveTimeSliceParameters->setToolTip(
      QStringLiteral("saves the actual timeslice parameters on an ASCII-file with the extension tsl"));
  LoadTimeSliceParameters = Button("load", ControlPanel);
  CloseButton = Button("close", ControlPanel);
  HelpButton = Button("help", ControlPanel);
  Options1SpeedButton = new QToolButton(ControlPanel);
  Options1SpeedButton->setText(QStringLiteral("plot options"));
  Options1SpeedButton->setToolTip(QStringLiteral("enter plot options"));
  grid->addWidget(CreateTimeSlices, 0, 0);
  grid->addWidget(ShowLines, 0, 1);
  grid->addWidget(BatchCreateTimeSlices, 0, 2);
  grid->addWidget(SaveTimeSliceParameters, 1, 0);
  grid->addWidget(LoadTimeSliceParameters, 1, 1);
  grid->addWidget(Options1SpeedButton, 1, 2);
  Label2 = new QLabel(QStringLiteral("filename specif.:"), ControlPanel);
  FileNameSpecBox = ComboBox({"automatic name", "manual/automatic1", "manual/automatic2", ""}, ControlPanel);
  FileNameLabel = new QLabel(QStringLiteral("filename:"), ControlPanel);
  FileNameEdit = new QLineEdit(ControlPanel);
  FileNumberLabel = new QLabel(QStringLiteral("file number:"), ControlPanel);
  FileNumberEdit = NumberEdit(ControlPanel);
  AmplitudescaleLabel = new QLabel(QStringLiteral("plotscale:"), ControlPanel);
  PlotscaleEdit = NumberEdit(ControlPanel);
  SpinButton1 = new platform::UpDownButtons(ControlPanel);
  grid->addWidget(Label2, 2, 0);
  grid->addWidget(FileNameSpecBox, 2, 1, 1, 2);
  grid->addWidget(FileNameLabel, 3, 0);
  grid->addWidget(FileNameEdit, 3, 1, 1, 2);
  grid->addWidget(FileNumberLabel, 4, 0);
  grid->addWidget(FileNumberEdit, 4, 1, 1, 2);
  grid->addWidget(AmplitudescaleLabel, 5, 0);
  grid->addWidget(PlotscaleEdit, 5, 1);
  grid->addWidget(SpinButton1, 5, 2, Qt::AlignLeft);
  CreateGeoTiffFiles = CheckBox("create Geotiff files", ControlPanel);
  NoTimeSlicesFiles = CheckBox("no timeslices files", ControlPanel);
  GeoTiffFullMenuSize = CheckBox("full screen for geotiff", ControlPanel);
  grid->addWidget(CreateGeoTiffFiles, 6, 0, 1, 3);
  grid->addWidget(NoTimeSlicesFiles, 7, 0, 1, 3);
  grid->addWidget(GeoTiffFullMenuSize, 8, 0, 1, 3);
  grid->addWidget(HelpButton, 9, 1);
  grid->addWidget(CloseButton, 9, 2);
}

void TGenerateTimeslices::CreateImageArea() {
  // ImageBox fills Image1 and Image2 through its reference parameter, so both are valid once these
  // two calls are done.
  ScrollBox1 = ImageBox(Image1, this);
  ScrollBox2 = ImageBox(Image2, this);
  ColorBarsImage = new platform::ImageControl(this);
  ColorBarsImage->setFixedSize(kColorBarWidth, kImageHeight);
  ColorBarsImage->Picture().SetSize(kColorBarWidth, kImageHeight);
}

void TGenerateTimeslices::ConnectHandlers() {
  // "create" and "show lines" share one handler, which is told by its argument which button was
  // pressed. The two load buttons work the same way.
  connect(CreateTimeSlices, &QPushButton::clicked, this, [this] { CreateTimeSlicesClick(CreateTimeSlices); });
  connect(ShowLines, &QPushButton::clicked, this, [this] { CreateTimeSlicesClick(ShowLines); });
  connect(BatchCreateTimeSlices, &QPushButton::clicked, this, [this] { BatchCreateTimeSlicesClick(); });
  connect(SaveTimeSliceParameters, &QPushButton::clicked, this, [this] { SaveTimeSliceParametersClick(); });
  connect(LoadTimeSliceParameters, &QPushButton::clicked, this, [this] { LoadTimeSliceParametersClick(); });
  connect(CloseButton, &QPushButton::clicked, this, [this] { CloseButtonClick(); });
  connect(HelpButton, &QPushButton::clicked, this, [this] { HelpButtonClick(); });
  connect(Options1SpeedButton, &QToolButton::clicked, this, [this] { Options1SpeedButtonClick(); });
  connect(PlotscaleEdit, &QLineEdit::editingFinished, this, [this] { PlotscaleEditChange(); });
  // The up and down arrows arrive as one signal, and its argument selects the handler.
  connect(SpinButton1, &platform::UpDownButtons::Clicked, this, [this](platform::UpDownButton b) {
    b == platform::UpDownButton::Up ? SpinButton1UpClick() : SpinButton1DownClick();
  });
  // activated reports choices by the user alone. A refresh of the box from FileNameSpecBoxChange
  // therefore cannot call that handler again.
  connect(FileNameSpecBox, &QComboBox::activated, this, [this] { FileNameSpecBoxChange(); });
  connect(LoadDataButton, &QPushButton::clicked, this, [this] { LoadDataButtonClick(LoadDataButton); });
  connect(LoadFromAsciiFile, &QPushButton::clicked, this, [this] { LoadDataButtonClick(LoadFromAsciiFile); });
  connect(CreateXYCoordinates, &QPushButton::clicked, this, [this] { CreateXYCoordinatesClick(); });
  connect(ExitListBox2, &QPushButton::clicked, this, [this] { ExitListBox2Click(); });
}

TimeSliceWindowChecks TGenerateTimeslices::Checks() const {
  // The values are matched by position, so their order must follow the fields of
  // TimeSliceWindowChecks: first the pure x/y interpolation, then the envelope.
  return {PureX_Y_Interpolation->isChecked(), UseEnvelope->isChecked()};
}

void TGenerateTimeslices::SetChecks(const TimeSliceWindowChecks& checks) {
  PureX_Y_Interpolation->setChecked(checks.PureXYInterpolation);
  UseEnvelope->setChecked(checks.UseEnvelope);
}

void TGenerateTimeslices::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // FormShow loads the parameter file and belongs to the first showing; repeating it would replace
  // the current settings with those on disk. FormActivate runs at each showing, and after
  // FormShow, so that it works with the loaded values.
  if (!shown_) {
    shown_ = true;
    FormShow();
  }
  FormActivate();
}

// Closing, accepting and rejecting a visible dialog end here, which makes it the one place to save
// the parameters before the window disappears.
void TGenerateTimeslices::done(int result) {
  FormClose();
  QDialog::done(result);
}

void TGenerateTimeslices::FormShow() {
  // In this mode both GeoTIFF-related boxes start ticked, and the lines come from the list of the
  // maps choice form. That list is taken over only if the form exists and holds at least two
  // files; otherwise ListBox1 stays as it is.
  if (TimeSliceOpenMode == 2) {
    CreateGeoTiffFiles->setChecked(true);
    NoTimeSlicesFiles->setChecked(true);
    const QListWidget* chosen = maps::IntChoiceForm != nullptr ? maps::IntChoiceForm->InputListBox : nullptr;
    if (chosen != nullptr && chosen->count() >= 2) {
      ListBox1->clear();
      for (int i = 0; i < chosen->count(); ++i) {
        const std::string path = platform::ToWin1252(chosen->item(i)->text());
        // Only the upper-case file name is listed, so "/data/a.01t" appears as "A.01T".
        ListBox1->addItem(platform::FromWin1252(shell::UpperCaseText(platform::FileNameOfPath(path))));
      }
      TimeSliceParameters.FileCount = chosen->count();
      // The folder of the first entry stands for all files, because the list no longer carries any
      // paths.
      TimeSliceRun.SliceDataFolder = platform::FolderOfPath(platform::ToWin1252(chosen->item(0)->text()));
    }
  }
  // The project's parameters must be loaded before the controls are updated, otherwise the window
  // would open with the earlier values.
  ReadTimeSliceParameterFile("", true);
  UpdateSliceControls();
  // The inactive-caption gradient, aqua and money green, each group on its own background.
  Coordinates->setObjectName(QStringLiteral("Coordinates"));
  // Selecting by object name limits the colour to this group box; a rule without a selector would
  // also colour the controls inside it.
  Coordinates->setStyleSheet(QStringLiteral("QGroupBox#Coordinates { background: #d7e4f2; }"));
  ControlPanel->setObjectName(QStringLiteral("ControlPanel"));
  ControlPanel->setStyleSheet(QStringLiteral("QGroupBox#ControlPanel { background: aqua; }"));
  DataBox->setObjectName(QStringLiteral("DataBox"));
  DataBox->setStyleSheet(QStringLiteral("QGroupBox#DataBox { background: #c0dcc0; }"));
}

void TGenerateTimeslices::FormActivate() {
  UpdateSliceControls();
  // A negative index means that EnlargeSlicePlot has taken the box out of the row. Its normal
  // fixed size is restored first, then it returns to position 1, between the line tracks and the
  // colour bar.
  if (images_->indexOf(ScrollBox2) < 0) {
    SetImageBoxSize(ScrollBox2);
    images_->insertWidget(1, ScrollBox2);
  }
  const int w = width();
  const int h = height();
  // The list gets a margin of one sixteenth at the left, right and top, and half the window
  // height. In a window of 800 by 640 it starts at (50, 40) and measures 700 by 320, and the
  // corner of the Exit button lands in its middle at (400, 200).
  ListBox2->setGeometry(w / 16, h / 16, w * 7 / 8, h / 2);
  ExitListBox2->adjustSize();
  ExitListBox2->move(ListBox2->x() + ListBox2->width() / 2, ListBox2->y() + ListBox2->height() / 2);
  // The list is raised first and the button second, so that the button stays clickable on top of
  // it.
  ListBox2->raise();
  ExitListBox2->raise();
}

void TGenerateTimeslices::FormClose() {
  // Stops a second pass while the flag is set.
  if (closing_) return;
  closing_ = true;
  // The controls have to be read before writing, or edits that were typed but not yet taken would
  // be missing from PARM.TSL.
  ReadSliceControls();
  WriteTimeSliceParameterFile("", true);
}

void TGenerateTimeslices::CloseButtonClick() { close(); }

void TGenerateTimeslices::HelpButtonClick() { platform::OpenHelpFile(shell::Globals.HelpFile); }

void TGenerateTimeslices::Options1SpeedButtonClick() {
  // Typed values are stored before the options form opens. If that form is already visible, the
  // user is asked to close it and it is not attached to this window.
  ReadSliceControls();
  plot::TPlotOptions* options = plot::PlotOptions;
  if (options == nullptr) return;
  if (options->isVisible()) {
    platform::ShowInformation("plot options menu already open - please close it");
    return;
  }
  options->show();
  options->FormShow(this);
}

void TGenerateTimeslices::PlotscaleEditChange() {
  // A text that is not accepted ends the handler here, so point scale and range are adjusted only
  // after a stored change.
  if (!plot::StoreAmplitudeScaleText(platform::ToWin1252(PlotscaleEdit->text()))) return;
  plot::SyncPointScaleAndRange(false);
}

void TGenerateTimeslices::SpinButton1DownClick() {
  // Reading first keeps what was typed in the other controls, because the update afterwards
  // refills them from the stored values. The up handler follows the same three steps with the
  // opposite sign.
  ReadSliceControls();
  plot::ChangeAmplitudeScale(-0.2F);
  UpdateSliceControls();
}

void TGenerateTimeslices::SpinButton1UpClick() {
  ReadSliceControls();
  plot::ChangeAmplitudeScale(0.2F);
  UpdateSliceControls();
}

void TGenerateTimeslices::FileNameSpecBoxChange() {
  // The new choice is stored first, and the update then shows the controls according to it.
  ReadSliceControls();
  UpdateSliceControls();
}

void TGenerateTimeslices::ExitListBox2Click() {
  // The entries are removed along with the display, so the next use starts with an empty list.
  ListBox2->clear();
  ListBox2->hide();
  ExitListBox2->hide();
}

// With projectFile set, fileName is ignored and PARM.TSL in the project folder is used. Without an
// open window there are no check boxes to ask, so null is passed in place of their states.
bool WriteTimeSliceParameterFile(const std::string& fileName, bool projectFile) {
  const std::string name = projectFile ? platform::JoinPath(shell::Globals.ProjectDir, "PARM.TSL") : fileName;
  if (GenerateTimeslices == nullptr) return WriteTimeSliceParameterLines(name, nullptr);
  const TimeSliceWindowChecks checks = GenerateTimeslices->Checks();
  return WriteTimeSliceParameterLines(name, &checks);
}

void ReadTimeSliceParameterFile(const std::string& fileName, bool projectFile) {
  const std::string name = projectFile ? platform::JoinPath(shell::Globals.ProjectDir, "PARM.TSL") : fileName;
  if (GenerateTimeslices == nullptr) {
    ReadTimeSliceParameterLines(name, nullptr);
    return;
  }
  TimeSliceWindowChecks checks;
  // The check boxes change only after a successful read; after a failure the window keeps its
  // ticks instead of getting the defaults of the local struct.
  if (ReadTimeSliceParameterLines(name, &checks)) GenerateTimeslices->SetChecks(checks);
}

}  // namespace threed
