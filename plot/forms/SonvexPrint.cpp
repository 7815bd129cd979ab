/*
 * Builds the print dialog in code and keeps its controls in step with the options in
 * plot::PrintSettings, which the print code shares. ShowOptions fills the controls from those
 * options and StoreOptions reads the edits back; most check boxes write their own flag when
 * clicked. A handler that changes what the edits mean must store first, then switch the flag, then
 * show again. PRINT and CANCEL do not print: they set PrintConfirmed and close, and closing stores
 * the edits once more.
 */
#include "plot/forms/SonvexPrint.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "platform/FileSystem.h"
#include "platform/Printer.h"
#include "platform/Prompter.h"
#include "platform/qt/FontChoice.h"
#include "platform/qt/HelpFile.h"
#include "platform/qt/ProgramPrinter.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/Win1252.h"
#include "plot/GeneralNumberFormat.h"
#include "plot/PageCommentBoxes.h"
#include "plot/PageComments.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotOptions.h"
#include "plot/forms/PlotOptionsHosts.h"
#include "plot/forms/PrintHostHooks.h"
#include "plot/forms/PrintPreviewForm.h"
#include "shell/text/NumberFormat.h"
#include "shell/state/ShellState.h"

namespace plot {

namespace {

// Shared by the two handlers that keep page blocking and the current zoom from being on together,
// whichever is ticked second.
constexpr const char* kUseCurrentZoomRefused =
    "use current zoom not allowed for page blocking - please use manual scaling instead";

// A null hint leaves the box without a tooltip. Caption and hint are taken as Latin-1, so the
// literals must stay within that set.
QCheckBox* NewPrintCheckBox(const char* caption, const char* hint, QWidget* parent) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  if (hint != nullptr) box->setToolTip(QString::fromLatin1(hint));
  return box;
}

// A child widget does not paint its Window colour by itself; without auto fill the palette change
// would have no visible effect.
void ColourPrintGroup(QGroupBox* group, const QColor& color) {
  group->setAutoFillBackground(true);
  QPalette palette = group->palette();
  palette.setColor(QPalette::Window, color);
  group->setPalette(palette);
}


}  // namespace

// The order matters: the handlers need the controls to exist, and the start values set while
// building must not reach them. BuildControls puts 4000000 into the bitmap size; were the handlers
// connected earlier, that would overwrite the stored PrinterBitmapSize before ShowOptions could
// read it.
TSonvexPrint::TSonvexPrint(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Sonvexw - WinPrint"));
  setWindowFlag(Qt::Tool);
  BuildControls();
  ConnectHandlers();
  ShowOptions();
}

// Creates the controls in two columns. The controls are children of the dialog, so Qt deletes them
// with it and the public pointers stay valid as long as the dialog lives. Texts and ticks set here
// are only start values where ShowOptions has an option for the control.
void TSonvexPrint::BuildControls() {
  auto* columns = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);

  PrintOptions1 = new QGroupBox(QStringLiteral("PrintOptions1"), this);
  auto* options1 = new QVBoxLayout(PrintOptions1);
  AutomaticCenter = NewPrintCheckBox("automatic center", "the picutre is automatically centered if activated", this);
  XScaleOutput = NewPrintCheckBox("X-scale output", "the given scale is used for determining the x-size of the output", this);
  YScaleOutput = NewPrintCheckBox("Y-scale output", "the given scale is used for determining the y-size of the output", this);
  PageBlocking = NewPrintCheckBox("page blocking",
                                  "only one block  of the given profile length/page  is printed on one page", this);
  PrintLandscape = NewPrintCheckBox("Landscape", "the output is turned by 90 degree", this);
  PrintUseActualScroll = NewPrintCheckBox("use current zoom", nullptr, this);
  // Starts disabled, and no method of this class enables it; its click handler runs only after the
  // box has been enabled through the public pointer.
  PrintUseActualScroll->setEnabled(false);
  for (QWidget* w : {AutomaticCenter, XScaleOutput, YScaleOutput, PageBlocking, PrintLandscape, PrintUseActualScroll}) {
    options1->addWidget(w);
  }
  left->addWidget(PrintOptions1);

  PrinterSize = new QGroupBox(QStringLiteral("PrinterSize"), this);
  auto* size = new QGridLayout(PrinterSize);
  XLength = new QLabel(QStringLiteral("x-axis length[cm]:"), this);
  XLength->setToolTip(QStringLiteral("enter the length of the output or in case of page blocking of the blocksize"));
  YLength = new QLabel(QStringLiteral("y-axis length[cm]:"), this);
  YLength->setToolTip(QStringLiteral("enter the y(time)-axis length in cm"));
  UpperBorder = new QLabel(QStringLiteral("upper border[cm]:"), this);
  UpperBorder->setToolTip(QStringLiteral("enter the upper border in cm"));
  LeftBorder = new QLabel(QStringLiteral("left border[cm]: "), this);
  LeftBorder->setToolTip(QStringLiteral("enter the left border in cm"));
  PageBlockingLabel = new QLabel(QStringLiteral("profile length / page:"), this);
  PageBlockingLabel->setToolTip(QStringLiteral("enter the length of the profile part bo be printed on one page"));
  XAxisEdit = new QLineEdit(this);
  YAxisEdit = new QLineEdit(this);
  UpperBorderEdit = new QLineEdit(this);
  LeftBorderEdit = new QLineEdit(this);
  PageBlockingEdit = new QLineEdit(this);
  // Label and edit pairs in the order they appear from top to bottom.
  const std::pair<QLabel*, QLineEdit*> rows[] = {{XLength, XAxisEdit}, {YLength, YAxisEdit}, {UpperBorder, UpperBorderEdit},
                                                 {LeftBorder, LeftBorderEdit}, {PageBlockingLabel, PageBlockingEdit}};
  int row = 0;
  for (const auto& [label, edit] : rows) {
    edit->setMaximumWidth(90);
    size->addWidget(label, row, 0);
    // The row advances only after the edit is placed, so label and edit share a row. Five pairs
    // use rows 0 to 4 and leave 5 for the total size button and its label.
    size->addWidget(edit, row++, 1);
  }
  GetTotalPrintSize = new QPushButton(QStringLiteral("get total print size"), this);
  TotalPrintSizeXY = new QLabel(QStringLiteral("cm"), this);
  size->addWidget(GetTotalPrintSize, row, 0);
  size->addWidget(TotalPrintSizeXY, row, 1);
  left->addWidget(PrinterSize);

  FontSettings = new QGroupBox(QStringLiteral("FontSettings"), this);
  auto* fonts = new QHBoxLayout(FontSettings);
  TextFontButton = new QPushButton(QStringLiteral("Text Font"), this);
  NumberFontButton = new QPushButton(QStringLiteral("Number Font"), this);
  SymbolFontButton = new QPushButton(QStringLiteral("Symbol Font"), this);
  ControlFontsize = NewPrintCheckBox("control fontsize",
                                     "automatic control of the fontsize for printing data within the windows mode of "
                                     "the 3D-datainterpretation",
                                     this);
  // Ticked but hidden, and in no layout: the box only carries a state that other code can read. If
  // it were made visible it would also need a place in the layout, or it would lie over the
  // dialog's top left corner.
  ControlFontsize->setChecked(true);
  ControlFontsize->setVisible(false);
  for (QWidget* w : {TextFontButton, NumberFontButton, SymbolFontButton}) fonts->addWidget(w);
  left->addWidget(FontSettings);

  PrintOptions2 = new QGroupBox(QStringLiteral("PrintOptions2"), this);
  auto* options2 = new QVBoxLayout(PrintOptions2);
  PrintComment = NewPrintCheckBox("print file comment", "the comment stored within the fileheader is printed", this);
  PrintFrame = NewPrintCheckBox("print frame", "a frame is printed", this);
  FastPrint = NewPrintCheckBox("fast print",
                               "if activated a fast algorithm is used for printing the data - it might happen that "
                               "the plot fails",
                               this);
  // ShowOptions has no option for this box, so the tick lives in the control itself and survives
  // from one showing of the dialog to the next.
  FastPrint->setChecked(true);
  PrintFileName = NewPrintCheckBox("print filename", "the filename is printed at the upper left corner", this);
  PrintGeneralComment = NewPrintCheckBox("print general comment", "a general comment is printed", this);
  PrintSeveralFiles = NewPrintCheckBox(
      "print several files",
      "if activated several files with the same printer attributes and printer lengths are printed", this);
  GeneralCommentEdit = new QLineEdit(QStringLiteral("general comment"), this);
  PrintHeaderBoxes = NewPrintCheckBox("print header boxes", nullptr, this);
  UseFileNameForPrinterTitle = NewPrintCheckBox("filename for title", nullptr, this);
  UseFileNameForPrinterTitle->setChecked(true);
  // A braced list in a range-for needs one element type; the casts are there because a QLineEdit
  // stands among the check boxes.
  for (QWidget* w : {static_cast<QWidget*>(PrintComment), static_cast<QWidget*>(PrintFrame),
                     static_cast<QWidget*>(FastPrint), static_cast<QWidget*>(PrintFileName),
                     static_cast<QWidget*>(PrintGeneralComment), static_cast<QWidget*>(GeneralCommentEdit),
                     static_cast<QWidget*>(PrintSeveralFiles), static_cast<QWidget*>(PrintHeaderBoxes),
                     static_cast<QWidget*>(UseFileNameForPrinterTitle)}) {
    options2->addWidget(w);
  }
  right->addWidget(PrintOptions2);

  LayerShowGroupBox = new QGroupBox(QStringLiteral("LayerShowGroupBox"), this);
  auto* layers = new QVBoxLayout(LayerShowGroupBox);
  PrintLine = NewPrintCheckBox("print profile", "if activated the profile together with the picked layers is printed", this);
  PrintLayerShow = NewPrintCheckBox("print interpretation",
                                    "if activated the interpretation with the picked layers is printed", this);
  PrintLine->setChecked(true);
  PrintLayerShow->setChecked(true);
  layers->addWidget(PrintLine);
  layers->addWidget(PrintLayerShow);
  // The group stays hidden here, with both of its boxes ticked, so their state reads as on unless
  // code outside this class changes it.
  LayerShowGroupBox->setVisible(false);
  right->addWidget(LayerShowGroupBox);

  PrintSettings = new QGroupBox(QStringLiteral("PrintSettings"), this);
  auto* bitmaps = new QGridLayout(PrintSettings);
  MaxScansPerPartitionLabel = new QLabel(QStringLiteral("partitionscans"), this);
  MaxScansPerPartitionEdit = new QLineEdit(this);
  MaxScansPerPartitionEdit->setToolTip(
      QStringLiteral("enter the max. number of traces contained within one single print bitmap"));
  BitmapSizeLabel = new QLabel(QStringLiteral("bitmap size: "), this);
  BitmapSizeEdit = new QSpinBox(this);
  // The range must come before the value: a new QSpinBox ends at 99 and would cut 4000000 down to
  // that.
  BitmapSizeEdit->setRange(1000000, 8000000);
  BitmapSizeEdit->setValue(4000000);
  BitmapSizeEdit->setToolTip(QStringLiteral("enter the max. number of pixels within each used bitmap"));
  bitmaps->addWidget(MaxScansPerPartitionLabel, 0, 0);
  bitmaps->addWidget(MaxScansPerPartitionEdit, 0, 1);
  bitmaps->addWidget(BitmapSizeLabel, 1, 0);
  bitmaps->addWidget(BitmapSizeEdit, 1, 1);
  right->addWidget(PrintSettings);

  ControlPanel = new QGroupBox(this);
  auto* panel = new QGridLayout(ControlPanel);
  HelpButton = new QToolButton(this);
  HelpButton->setText(QStringLiteral("?"));
  PrintButton = new QPushButton(QStringLiteral("PRINT"), this);
  CancelPrintButton = new QPushButton(QStringLiteral("CANCEL"), this);
  PreviewButton = new QPushButton(QStringLiteral("Preview"), this);
  PrinterSetup = new QPushButton(QStringLiteral("PrinterSetup"), this);
  panel->addWidget(PrintButton, 0, 0);
  panel->addWidget(CancelPrintButton, 0, 1);
  panel->addWidget(PreviewButton, 1, 0);
  panel->addWidget(PrinterSetup, 1, 1);
  panel->addWidget(HelpButton, 0, 2);
  right->addWidget(ControlPanel);
  right->addStretch(1);
}

// The check boxes use clicked, which setChecked does not emit. ShowOptions and the handlers can
// therefore set ticks without starting another handler. With toggled instead, ShowOptions would
// run the handlers again while it is still filling the controls.
void TSonvexPrint::ConnectHandlers() {
  for (QCheckBox* box : {AutomaticCenter, XScaleOutput, YScaleOutput, PrintComment, PrintGeneralComment}) {
    // The box is captured because clicked does not tell the shared handler which box sent it.
    connect(box, &QCheckBox::clicked, this, [this, box] { OptionBoxClick(box); });
  }
  connect(PageBlocking, &QCheckBox::clicked, this, &TSonvexPrint::PageBlockingClick);
  connect(PrintUseActualScroll, &QCheckBox::clicked, this, &TSonvexPrint::PrintUseActualScrollClick);
  connect(PrintFrame, &QCheckBox::clicked, this, &TSonvexPrint::PrintFrameClick);
  connect(PrintFileName, &QCheckBox::clicked, this, &TSonvexPrint::PrintFileNameClick);
  connect(PrintLandscape, &QCheckBox::clicked, this, &TSonvexPrint::PrintLandscapeClick);
  // valueChanged also fires when code sets the value, which is why ShowOptions blocks the signals
  // of this edit.
  connect(BitmapSizeEdit, &QSpinBox::valueChanged, this, &TSonvexPrint::BitmapSizeEditChange);
  connect(TextFontButton, &QPushButton::clicked, this, &TSonvexPrint::TextFontButtonClick);
  connect(NumberFontButton, &QPushButton::clicked, this, &TSonvexPrint::NumberFontButtonClick);
  connect(SymbolFontButton, &QPushButton::clicked, this, &TSonvexPrint::SymbolFontButtonClick);
  connect(GetTotalPrintSize, &QPushButton::clicked, this, &TSonvexPrint::GetTotalPrintSizeClick);
  connect(PreviewButton, &QPushButton::clicked, this, &TSonvexPrint::PreviewButtonClick);
  connect(PrinterSetup, &QPushButton::clicked, this, &TSonvexPrint::PrinterSetupClick);
  connect(HelpButton, &QToolButton::clicked, this, &TSonvexPrint::HelpButtonClick);
  connect(CancelPrintButton, &QPushButton::clicked, this, &TSonvexPrint::CancelPrintButtonClick);
  // clicked carries a bool of its own; the lambda keeps it from being passed on as fromPreview.
  connect(PrintButton, &QPushButton::clicked, this, [this] { PrintButtonClick(false); });
}

// Reads one edit into `value`, which stays untouched when the text is no number; the user then
// sees the rejected text in a message. Despite the name it also serves the scales and the profile
// length per page. The number is parsed as double and narrowed to float.
bool TSonvexPrint::ReadCentimetres(QLineEdit* edit, float& value) {
  const std::string text = platform::ToWin1252(edit->text());
  const std::optional<double> number = shell::TextToFloat(text);
  if (!number) {
    platform::ShowError("'" + text + "' is not a valid floating point value");
    return false;
  }
  value = static_cast<float>(*number);
  return true;
}

// Reads the edits only; the check boxes are written by their own handlers. Reading stops at the
// first bad entry, so with a bad upper border the axis values are already stored while the left
// border, the page length and the trace count keep their old values.
bool TSonvexPrint::StoreOptions() {
  // The plot:: prefix is needed: inside the class, PrintSettings alone means the group box of that
  // name.
  PrintOptionGlobals& o = plot::PrintSettings;
  // The x and y edits each serve two options, and the flag tells which one the text belongs to. It
  // must still have the value it had when the text was shown.
  if (!ReadCentimetres(XAxisEdit, o.XScaleForOutput ? o.PrintXScale : o.PrintXLength)) return false;
  if (!ReadCentimetres(YAxisEdit, o.YScaleForOutput ? o.PrintYScale : o.PrintYLength)) return false;
  if (!ReadCentimetres(UpperBorderEdit, o.PrintUpperBorder)) return false;
  if (!ReadCentimetres(LeftBorderEdit, o.PrintLeftBorder)) return false;
  if (!ReadCentimetres(PageBlockingEdit, o.PageBlockingLength)) return false;
  // The outcome is not looked at, so this entry cannot make the result false. It is reached only
  // when the five numbers above were all valid.
  shell::TextToInteger(platform::ToWin1252(MaxScansPerPartitionEdit->text()), o.MaxScansPerPartition);
  return true;
}

// Overwrites what stands in the edits, so entries that are to be kept must be stored before the
// call. It writes no options and can be called as often as needed.
void TSonvexPrint::ShowOptions() {
  const PrintOptionGlobals& o = plot::PrintSettings;
  // Controls are only hidden here, never shown again, so a choice hidden once stays hidden unless
  // other code shows it.
  if (PlotHost.MainFormName == "DataShow") {
    PreviewButton->setVisible(false);
    PrintHeaderBoxes->setVisible(false);
  } else if (shell::Globals.Quick2DMode) {
    PrintSeveralFiles->setVisible(false);
    PrintComment->setVisible(false);
  }
  auto general = [](float value) { return QString::fromStdString(FloatToTextGeneral(value, 7)); };
  UpperBorderEdit->setText(general(o.PrintUpperBorder));
  LeftBorderEdit->setText(general(o.PrintLeftBorder));
  PageBlockingEdit->setText(general(o.PageBlockingLength));
  // Label and edit must follow the same flag. With XScaleForOutput on and PrintXScale at 500, the
  // label asks for the relation 1:? and the edit shows 500; with it off, both turn to the length
  // in cm.
  XLength->setText(o.XScaleForOutput ? QStringLiteral("x-scale[relation-1:?]") : QStringLiteral("x-axis length[cm]"));
  XAxisEdit->setText(general(o.XScaleForOutput ? o.PrintXScale : o.PrintXLength));
  YLength->setText(o.YScaleForOutput ? QStringLiteral("y-scale[relation-1:?]") : QStringLiteral("y-axis length[cm]"));
  YAxisEdit->setText(general(o.YScaleForOutput ? o.PrintYScale : o.PrintYLength));
  MaxScansPerPartitionEdit->setText(QString::number(o.MaxScansPerPartition));
  {
    // The spin box limits what it is given to 1000000 to 8000000. Without the blocker, a stored
    // 9000000 would come back through BitmapSizeEditChange as 8000000 just because the dialog was
    // shown.
    const QSignalBlocker quiet(BitmapSizeEdit);
    BitmapSizeEdit->setValue(shell::GlobalSettings.PrinterBitmapSize);
  }
  const std::pair<QCheckBox*, bool> boxes[] = {
      {PrintComment, o.PrintFileComment},  {PrintGeneralComment, o.PrintWithGeneralComment},
      {PrintFrame, o.PrintWithFrame},      {PrintFileName, o.PrintWithFileName},
      {PrintLandscape, o.LandscapePrint},  {XScaleOutput, o.XScaleForOutput},
      {YScaleOutput, o.YScaleForOutput},   {PageBlocking, o.PageBlockingOn},
      {AutomaticCenter, o.AutoCenterPrint}};
  for (const auto& [box, checked] : boxes) box->setChecked(checked);
  for (QWidget* w : {static_cast<QWidget*>(UpperBorderEdit), static_cast<QWidget*>(LeftBorderEdit),
                     static_cast<QWidget*>(UpperBorder), static_cast<QWidget*>(LeftBorder)}) {
    // With automatic centering the borders cannot be typed, but the disabled edits keep their text
    // and StoreOptions still reads them, so the stored borders survive.
    w->setEnabled(!o.AutoCenterPrint);
  }
  PageBlockingLabel->setEnabled(o.PageBlockingOn);
  PageBlockingEdit->setEnabled(o.PageBlockingOn);
}

// Runs each time the dialog is shown. The same dialog can be opened again after the options were
// changed elsewhere, so the controls are filled anew.
void TSonvexPrint::FormActivate() {
  ShowOptions();
  // darker(105) divides the brightness by 1.05, which takes the grey from 240 to about 229.
  ColourPrintGroup(PrintOptions1, QColor(0xF0, 0xF0, 0xF0).darker(105));
  ColourPrintGroup(ControlPanel, Qt::cyan);
  ColourPrintGroup(PrinterSize, QColor(0xC0, 0xDC, 0xC0));
}

// The result is dropped: a bad entry brings its message, but the closing goes on and that option
// keeps its old value.
void TSonvexPrint::FormClose() { StoreOptions(); }

void TSonvexPrint::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

// Both PRINT and CANCEL come through here by close(). The base class then rejects the dialog in
// either case, so the result of exec() does not tell them apart; PrintConfirmed does.
void TSonvexPrint::closeEvent(QCloseEvent* event) {
  FormClose();
  QDialog::closeEvent(event);
}

// The edits are stored under the old flags before one flag changes. Say the x edit holds 20 as a
// length and X-scale output is ticked: 20 goes to PrintXLength, the flag turns on, and ShowOptions
// puts PrintXScale into the edit. Switching first would store the 20 as a scale. After a bad entry
// the flag still changes, and the edit goes back to the stored value.
void TSonvexPrint::OptionBoxClick(QCheckBox* box) {
  StoreOptions();
  PrintOptionGlobals& o = plot::PrintSettings;
  const bool checked = box->isChecked();
  if (box == AutomaticCenter) o.AutoCenterPrint = checked;
  if (box == XScaleOutput) o.XScaleForOutput = checked;
  if (box == YScaleOutput) o.YScaleForOutput = checked;
  if (box == PrintComment) o.PrintFileComment = checked;
  if (box == PrintGeneralComment) o.PrintWithGeneralComment = checked;
  ShowOptions();
}

// Switches page blocking and settles what goes with it: the current zoom is turned off, and the
// user is offered the plot options for manual axis labelling. Turning page blocking off needs
// neither and ends after the display is updated.
void TSonvexPrint::PageBlockingClick() {
  StoreOptions();
  plot::PrintSettings.PageBlockingOn = PageBlocking->isChecked();
  ShowOptions();
  if (!plot::PrintSettings.PageBlockingOn) return;
  if (PrintUseActualScroll->isChecked()) {
    // setChecked does not emit clicked, so PrintUseActualScrollClick does not run and the message
    // appears once.
    PrintUseActualScroll->setChecked(false);
    platform::ShowInformation(kUseCurrentZoomRefused);
  }
  if (IsChecked(PlotOptionControls.ManualAxisIncrements)) return;
  // Declining only skips the plot options; page blocking stays on.
  if (!platform::AskYesNo("you should activate the manual axis labelling (option man.) within the plotoptions for "
                          "page blocking")) {
    return;
  }
  if (PlotOptions == nullptr) return;
  PlotOptions->show();
  // The data analysis host may not be found; FormShow then gets a null window.
  const PlotOptionsHostWindow* host = PlotOptionsHostFor(HostDataAnalysis);
  PlotOptions->FormShow(host != nullptr ? host->Window : nullptr);
}

// The counterpart of the check in PageBlockingClick: the click has already set the tick, so it is
// taken back before the message.
void TSonvexPrint::PrintUseActualScrollClick() {
  if (plot::PrintSettings.PageBlockingOn && PrintUseActualScroll->isChecked()) {
    PrintUseActualScroll->setChecked(false);
    platform::ShowInformation(kUseCurrentZoomRefused);
  }
}

// This flag and the next two change no other control, so they are written directly, without
// storing the edits or filling the dialog again.
void TSonvexPrint::PrintFrameClick() { plot::PrintSettings.PrintWithFrame = PrintFrame->isChecked(); }
void TSonvexPrint::PrintFileNameClick() { plot::PrintSettings.PrintWithFileName = PrintFileName->isChecked(); }
void TSonvexPrint::PrintLandscapeClick() { plot::PrintSettings.LandscapePrint = PrintLandscape->isChecked(); }
void TSonvexPrint::BitmapSizeEditChange() { shell::GlobalSettings.PrinterBitmapSize = BitmapSizeEdit->value(); }

// The text and number fonts set the axis margins: they are recomputed, also after a cancelled
// font dialog.
void TSonvexPrint::TextFontButtonClick() {
  platform::ChooseFontInDialog(this, shell::Globals.TextFont);
  // The hook may be unset, in which case only the font changes.
  if (PrintHostHooks().PlotMarginsFromFonts) PrintHostHooks().PlotMarginsFromFonts();
}
void TSonvexPrint::NumberFontButtonClick() {
  platform::ChooseFontInDialog(this, shell::Globals.NumberFont);
  if (PrintHostHooks().PlotMarginsFromFonts) PrintHostHooks().PlotMarginsFromFonts();
}
void TSonvexPrint::SymbolFontButtonClick() { platform::ChooseFontInDialog(this, shell::Globals.SymbolFont); }

// The layout hook is run for the size alone and the totals are then read from the options, so the
// edits must be stored first. With no hook set, the label shows the totals already there.
void TSonvexPrint::GetTotalPrintSizeClick() {
  if (!StoreOptions()) return;
  if (PrintHostHooks().Layout) PrintHostHooks().Layout(ProfilePrintLayoutMode::SizeOnly, 0);
  const PrintOptionGlobals& o = plot::PrintSettings;
  // Rounded to whole centimetres: 29.7 by 21.2 shows as 30*21 cm. Exact halves go to the even
  // number in the default rounding mode, so 12.5 gives 12.
  TotalPrintSizeXY->setText(QString::number(std::nearbyint(o.TotalPrintWidth)) + "*" +
                            QString::number(std::nearbyint(o.TotalPrintHeight)) + " cm");
}

// A bad number keeps the preview from opening. Otherwise the options are up to date before the
// preview form is built, and the form is gone when this returns.
void TSonvexPrint::PreviewButtonClick() {
  if (!StoreOptions()) return;
  TPrintPreviewForm preview(this);
  preview.exec();
}

// The page setup works on the program's own printer object; nothing is copied into the print
// options here.
void TSonvexPrint::PrinterSetupClick() {
  QPageSetupDialog setup(&platform::ProgramPrinter(), this);
  setup.exec();
}

void TSonvexPrint::HelpButtonClick() { platform::OpenHelpFile(shell::Globals.HelpFile); }

// Cancels the print, not the changes: close() still stores the edits, and flags already switched
// by a click stay switched.
void TSonvexPrint::CancelPrintButtonClick() {
  plot::PrintSettings.PrintConfirmed = false;
  close();
}

void TSonvexPrint::PrintButtonClick(bool fromPreview) {
  // A ticked box that a window has disabled asks for no file.
  if (!fromPreview && PrintHeaderBoxes->isChecked() && PrintHeaderBoxes->isEnabled()) {
    platform::FileDialogRequest request;
    request.folder = platform::JoinPath(shell::Globals.ProjectDir, "rohdata");
    request.filter = "header-files(*.hea)|*.hea";
    const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
    // The print's page count is not known before its layout: every page of the file is read,
    // the print takes those it has.
    if (!chosen.empty() && !LoadHeaderBoxFileIntoSlots(chosen.front(), MaxPrintPages)) return;
  }
  if (!fromPreview) plot::PrintSettings.PrintHeaderBoxesOn = PrintHeaderBoxes->isChecked();
  // The printer's own confirmation decides. The dialog closes either way, so declining there also
  // ends it, with PrintConfirmed false.
  plot::PrintSettings.PrintConfirmed = platform::CurrentPrinter().ConfirmPrint();
  close();
}

}  // namespace plot
