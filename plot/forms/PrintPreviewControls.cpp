// The controls of the print preview and the wiring of their events to the handlers.
#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "plot/forms/PrintPreviewForm.h"

namespace plot {
namespace {

// Wide enough for a position of seven significant digits with its sign and point.
QLineEdit* NewPreviewPositionEdit(QWidget* parent) {
  auto* edit = new QLineEdit(QStringLiteral("0"), parent);
  // The width is measured in the edit's own font, so the sample text fits whatever font the
  // platform gives; a constant pixel width would cut digits off with larger fonts.
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-00.000000")) + 12);
  return edit;
}

// An edit with its up/down arrows beside it.
QHBoxLayout* PreviewEditWithArrows(QLineEdit* edit, platform::UpDownButtons* arrows) {
  // The row has no parent yet. The edit and the arrows keep the parent they were created with
  // until the caller adds the row to a layout installed on a widget, which then takes over the row
  // and its controls.
  auto* row = new QHBoxLayout;
  row->setSpacing(1);
  row->addWidget(edit);
  row->addWidget(arrows);
  return row;
}

}  // namespace

// Creates the controls and lays them out, the picture at the left and a column of settings at the
// right. It must run before ConnectHandlers, which uses the pointers set here. As nothing is
// connected yet, the range calls below may change a spin box's value without starting a handler.
void TPrintPreviewForm::BuildControls() {
  auto* main = new QHBoxLayout(this);
  ScrollBox1 = new QScrollArea(this);
  Image1 = new platform::ImageControl;
  // Mouse events of the picture pass through the form's eventFilter, which hands them to the
  // Image1Mouse handlers.
  Image1->installEventFilter(this);
  // Without tracking, Qt reports moves only while a button is held, and the coordinate list would
  // stand still when the mouse merely hovers.
  Image1->setMouseTracking(true);
  // The scroll area becomes the owner of the picture. It does not stretch its widget by default,
  // so the size set in SetPictureSize stays, and a zoomed picture can be larger than the view.
  ScrollBox1->setWidget(Image1);
  // Stretch 1 against the side column's 0 gives the extra width of a larger window to the picture.
  main->addWidget(ScrollBox1, 1);

  auto* side = new QVBoxLayout;
  main->addLayout(side);
  auto* input = new QGroupBox(QStringLiteral("box parameters/input"), this);
  BuildLineControls(input);
  side->addWidget(input);

  auto* boxPanel = new QGroupBox(this);
  // A child widget does not normally paint its own background; without this the palette colour set
  // below would not show.
  boxPanel->setAutoFillBackground(true);
  QPalette moneyGreen = boxPanel->palette();
  moneyGreen.setColor(QPalette::Window, QColor(0xC0, 0xDC, 0xC0));
  boxPanel->setPalette(moneyGreen);
  BuildBoxPanel(boxPanel);
  side->addWidget(boxPanel);

  auto* commands = new QGridLayout;
  BoxNumberEdit = new QSpinBox(this);
  // Boxes count from 1, and 0 stands for no selected box.
  BoxNumberEdit->setRange(0, MaxCommentBoxes);
  commands->addWidget(new QLabel(QStringLiteral("box nr."), this), 0, 0);
  commands->addWidget(BoxNumberEdit, 0, 1);
  ResetActHeader = new QPushButton(QStringLiteral("reset act"), this);
  ResetActHeader->setToolTip(QStringLiteral("reset all parameters of the actual box"));
  resetAllHeaders = new QPushButton(QStringLiteral("reset all"), this);
  resetAllHeaders->setToolTip(QStringLiteral("reset the parameters of all comment boxes"));
  LoadHeader = new QPushButton(QStringLiteral("load"), this);
  LoadHeader->setToolTip(QStringLiteral("load the boxes from file"));
  AddHeader = new QPushButton(QStringLiteral("add"), this);
  AddHeader->setToolTip(QStringLiteral("add header boxes (one additional file) to the actual ones"));
  SaveHeader = new QPushButton(QStringLiteral("save"), this);
  SaveHeader->setToolTip(QStringLiteral("save the boxes to file"));
  commands->addWidget(ResetActHeader, 0, 2);
  commands->addWidget(resetAllHeaders, 0, 3);
  commands->addWidget(LoadHeader, 1, 1);
  commands->addWidget(AddHeader, 1, 2);
  commands->addWidget(SaveHeader, 1, 3);
  // The field stays empty here; FormActivate writes the current step into it.
  ChangeSizeEdit = new QLineEdit(this);
  ChangeSizeEdit->setToolTip(QStringLiteral(
      "enter the size of the changes of the x-,y-positions when using the up- and down options"));
  commands->addWidget(new QLabel(QStringLiteral("change size"), this), 2, 0);
  commands->addWidget(ChangeSizeEdit, 2, 1);
  PrintPageLabel = new QLabel(QStringLiteral("page (max.1)"), this);
  PrintPageNumber = new QSpinBox(this);
  // A single page is assumed until FormActivate knows the page count and sets the range again. The
  // call also lifts the spin box from its initial 0 to page 1.
  PrintPageNumber->setRange(1, 1);
  PrintPageNumber->setToolTip(QStringLiteral("choose the wanted print page for defining the print headers"));
  commands->addWidget(PrintPageLabel, 2, 2);
  commands->addWidget(PrintPageNumber, 2, 3);
  TakeOver = new QPushButton(QStringLiteral("copy to all pages"), this);
  commands->addWidget(TakeOver, 3, 2, 1, 2);
  side->addLayout(commands);

  ShowCoordinates = new QListWidget(this);
  // Image1MouseMove rewrites these two entries by index, so x has to stay item 0 and y item 1.
  ShowCoordinates->addItems({QStringLiteral("x:"), QStringLiteral("y:")});
  ShowCoordinates->setMaximumHeight(48);
  side->addWidget(ShowCoordinates);

  auto* buttons = new QHBoxLayout;
  ResetPlotButton = new QToolButton(this);
  ResetPlotButton->setText(QStringLiteral("1:1"));
  ResetPlotButton->setToolTip(
      QStringLiteral("resets the x- and y-scale values (zoomvalues) to 1 and replots the actual map"));
  ZoomButton = new QToolButton(this);
  ZoomButton->setText(QStringLiteral("zoom"));
  // ZoomButtonClick takes the zoom mode from the checked state, so the button has to keep it
  // between clicks.
  ZoomButton->setCheckable(true);
  ZoomButton->setToolTip(QStringLiteral("enable manual zoom"));
  PlotButton = new QToolButton(this);
  PlotButton->setText(QStringLiteral("plot"));
  PlotButton->setToolTip(QStringLiteral("replot the actual map"));
  PrintButton = new QPushButton(QStringLiteral("print"), this);
  CloseButton = new QPushButton(QStringLiteral("close"), this);
  // The casts give the list one element type; with mixed button pointer types the loop's list
  // could not be deduced.
  for (QWidget* w : {static_cast<QWidget*>(ResetPlotButton), static_cast<QWidget*>(ZoomButton),
                     static_cast<QWidget*>(PlotButton), static_cast<QWidget*>(PrintButton),
                     static_cast<QWidget*>(CloseButton)}) {
    buttons->addWidget(w);
  }
  side->addLayout(buttons);
  side->addStretch(1);

  // The dialogs are created once and belong to the form, which deletes them with its other
  // children.
  FontDialog1 = new QFontDialog(this);
  ColorDialog1 = new QColorDialog(this);
}

// Fills the group with one grid row per text line: number, text, font button, x and y position.
// The controls are created as children of the form, but the grid is installed on the group and
// moves them there.
void TPrintPreviewForm::BuildLineControls(QWidget* group) {
  auto* lines = new QGridLayout(group);
  lines->setVerticalSpacing(2);
  lines->addWidget(new QLabel(QStringLiteral("X-Pos."), this), 0, 3);
  lines->addWidget(new QLabel(QStringLiteral("Y-Pos."), this), 0, 4);
  // Row 0 holds the headings, so line j sits in grid row j and in element j of the arrays. Element
  // 0 of the arrays stays null and must not be used.
  for (int32_t j = 1; j <= BoxTextLineCount; ++j) {
    lines->addWidget(new QLabel(QString::number(j) + ".", this), j, 0);
    TextEdits[j] = new QLineEdit(this);
    TextFonts[j] = new QPushButton(QStringLiteral("font"), this);
    TextFonts[j]->setMaximumWidth(TextFonts[j]->fontMetrics().horizontalAdvance(QStringLiteral("font")) + 24);
    XPosEdits[j] = NewPreviewPositionEdit(this);
    YPosEdits[j] = NewPreviewPositionEdit(this);
    XPosUpDowns[j] = new platform::UpDownButtons(this);
    YPosUpDowns[j] = new platform::UpDownButtons(this);
    lines->addWidget(TextEdits[j], j, 1);
    lines->addWidget(TextFonts[j], j, 2);
    lines->addLayout(PreviewEditWithArrows(XPosEdits[j], XPosUpDowns[j]), j, 3);
    lines->addLayout(PreviewEditWithArrows(YPosEdits[j], YPosUpDowns[j]), j, 4);
  }
}

// Lays out the settings of the selected box as a whole, in contrast to its text lines: position
// and size on top, then pen width, angle and colours, then the two check boxes.
void TPrintPreviewForm::BuildBoxPanel(QWidget* panel) {
  auto* box = new QGridLayout(panel);
  box->setVerticalSpacing(2);
  XposEdit = NewPreviewPositionEdit(this);
  YposEdit = NewPreviewPositionEdit(this);
  WidthEdit = NewPreviewPositionEdit(this);
  HeightEdit = NewPreviewPositionEdit(this);
  XPosUpDown = new platform::UpDownButtons(this);
  YPosUpDown = new platform::UpDownButtons(this);
  WidthUpDown = new platform::UpDownButtons(this);
  HeightUpDown = new platform::UpDownButtons(this);
  BoxFrameStyle = new QSpinBox(this);
  BoxFrameStyle->setRange(0, 50);
  DegreeEdit = new QSpinBox(this);
  // Both ends are accepted, so a full turn can be entered as 0 or as 360.
  DegreeEdit->setRange(0, 360);
  // The order of the entries is the order of the columns: the caption goes to row 0 and its edit
  // with arrows to row 1, so "width" as third entry lands in column 2.
  const std::pair<const char*, QLayout*> fields[] = {
      {"X-Pos.", PreviewEditWithArrows(XposEdit, XPosUpDown)},
      {"Y-Pos.", PreviewEditWithArrows(YposEdit, YPosUpDown)},
      {"width", PreviewEditWithArrows(WidthEdit, WidthUpDown)},
      {"height", PreviewEditWithArrows(HeightEdit, HeightUpDown)}};
  int column = 0;
  for (const auto& [caption, field] : fields) {
    box->addWidget(new QLabel(QString::fromUtf8(caption), this), 0, column);
    box->addLayout(field, 1, column);
    ++column;
  }
  box->addWidget(new QLabel(QStringLiteral("pen width"), this), 2, 0);
  box->addWidget(BoxFrameStyle, 3, 0);
  // The degree sign is not ASCII, so the bytes are decoded explicitly as UTF-8.
  box->addWidget(new QLabel(QString::fromUtf8("degree°"), this), 2, 1);
  box->addWidget(DegreeEdit, 3, 1);
  BoxFrameColor = new QToolButton(this);
  BoxFrameColor->setText(QStringLiteral("frame"));
  BoxFillColor = new QPushButton(QStringLiteral("fill"), this);
  // In most styles a flat button leaves its background unpainted; together with the automatic fill
  // below, the palette's button colour becomes visible as the face of the control.
  BoxFillColor->setFlat(true);
  BoxFillColor->setAutoFillBackground(true);
  box->addWidget(BoxFrameColor, 3, 2);
  box->addWidget(BoxFillColor, 3, 3);
  BoxTransparentBox = new QCheckBox(QStringLiteral("transparent"), this);
  BoxTransparentBox->setToolTip(QStringLiteral("if activated the box is transparent"));
  BoxPCXFileBox = new QCheckBox(QStringLiteral("bitmap-file"), this);
  BoxPCXFileBox->setToolTip(QStringLiteral("if activated a bitmapfile can be loaded into the box, e.g. a logo"));
  // Each check box spans two of the four columns, so its longer caption does not widen a single
  // one.
  box->addWidget(BoxTransparentBox, 4, 0, 1, 2);
  box->addWidget(BoxPCXFileBox, 4, 2, 1, 2);
}

// Ties the signals to the handlers, once, after BuildControls. Several signals used here also fire
// when code sets a value, which is why other methods put a QSignalBlocker around their own setText
// and setValue calls.
void TPrintPreviewForm::ConnectHandlers() {
  for (int32_t j = 1; j <= BoxTextLineCount; ++j) {
    for (QLineEdit* edit : {TextEdits[j], XPosEdits[j], YPosEdits[j]}) {
      // textChanged reports typing and setText alike, so filling an edit from code runs
      // BoxControlChange unless the edit's signals are blocked.
      connect(edit, &QLineEdit::textChanged, this, &TPrintPreviewForm::BoxControlChange);
    }
    // The line number is captured by value; a reference to j would be dangling by the time the
    // button is clicked.
    connect(TextFonts[j], &QPushButton::clicked, this, [this, j] { TextFont1Click(j); });
    for (platform::UpDownButtons* arrows : {XPosUpDowns[j], YPosUpDowns[j]}) {
      // One handler serves the arrows of both coordinates in all lines, so the lambda passes along
      // which control was clicked.
      connect(arrows, &platform::UpDownButtons::Clicked, this,
              [this, arrows](platform::UpDownButton button) { XPosUpDown1Click(arrows, button); });
    }
  }
  for (QLineEdit* edit : {XposEdit, YposEdit, WidthEdit, HeightEdit}) {
    connect(edit, &QLineEdit::textChanged, this, &TPrintPreviewForm::BoxControlChange);
  }
  for (platform::UpDownButtons* arrows : {XPosUpDown, YPosUpDown, WidthUpDown, HeightUpDown}) {
    connect(arrows, &platform::UpDownButtons::Clicked, this,
            [this, arrows](platform::UpDownButton button) { XPosUpDownClick(arrows, button); });
  }
  // The signal carries the new value, but the handler takes no argument; Qt drops the surplus one.
  connect(BoxFrameStyle, &QSpinBox::valueChanged, this, &TPrintPreviewForm::BoxControlChange);
  connect(DegreeEdit, &QSpinBox::valueChanged, this, &TPrintPreviewForm::BoxControlChange);
  // clicked comes from the user alone, not from setChecked, so showing another box's setting in
  // the check box does not count as an edit.
  connect(BoxTransparentBox, &QCheckBox::clicked, this, &TPrintPreviewForm::BoxControlChange);
  connect(BoxPCXFileBox, &QCheckBox::clicked, this, &TPrintPreviewForm::BoxPCXFileBoxClick);
  connect(BoxFrameColor, &QToolButton::clicked, this, &TPrintPreviewForm::BoxFrameColorClick);
  connect(BoxFillColor, &QPushButton::clicked, this, &TPrintPreviewForm::BoxFillColorClick);
  connect(BoxNumberEdit, &QSpinBox::valueChanged, this, &TPrintPreviewForm::BoxNumberEditChange);
  connect(ResetActHeader, &QPushButton::clicked, this, &TPrintPreviewForm::ResetActHeaderClick);
  connect(resetAllHeaders, &QPushButton::clicked, this, &TPrintPreviewForm::resetAllHeadersClick);
  // Load and add share one handler. The lambdas fix its argument; connected directly, the handler
  // would receive the button's checked state, which is false for both, and "add" would replace the
  // boxes.
  connect(LoadHeader, &QPushButton::clicked, this, [this] { LoadHeaderClick(false); });
  connect(AddHeader, &QPushButton::clicked, this, [this] { LoadHeaderClick(true); });
  connect(SaveHeader, &QPushButton::clicked, this, &TPrintPreviewForm::SaveHeaderClick);
  connect(ChangeSizeEdit, &QLineEdit::textChanged, this, &TPrintPreviewForm::ChangeSizeEditChange);
  // A setValue that changes the page runs the page switch as well, so code that merely shows a
  // page number blocks this signal first.
  connect(PrintPageNumber, &QSpinBox::valueChanged, this, &TPrintPreviewForm::PrintPageNumberChange);
  connect(TakeOver, &QPushButton::clicked, this, &TPrintPreviewForm::TakeOverClick);
  connect(ResetPlotButton, &QToolButton::clicked, this, &TPrintPreviewForm::ResetPlotButtonClick);
  // clicked arrives after the button has changed its checked state, so the handler reads the new
  // mode; setChecked(false) from code does not run it.
  connect(ZoomButton, &QToolButton::clicked, this, &TPrintPreviewForm::ZoomButtonClick);
  connect(PlotButton, &QToolButton::clicked, this, &TPrintPreviewForm::PlotButtonClick);
  connect(PrintButton, &QPushButton::clicked, this, &TPrintPreviewForm::PrintButtonClick);
  connect(CloseButton, &QPushButton::clicked, this, &TPrintPreviewForm::CloseButtonClick);
}

}  // namespace plot
