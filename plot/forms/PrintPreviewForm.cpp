#include "plot/forms/PrintPreviewForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/Win1252.h"
#include "plot/GeneralNumberFormat.h"
#include "plot/PageCommentBoxes.h"
#include "plot/PageComments.h"
#include "plot/PrintState.h"
#include "plot/forms/PrintHostHooks.h"
#include "plot/forms/SonvexPrint.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace plot {
namespace {

// Screen resolution of the preview picture's canvas.
constexpr float kPreviewPixelsPerInch = 96;

QString PreviewNumberText(float value) { return QString::fromStdString(FloatToTextGeneral(value, 7)); }

// An edit's number into `value`; an empty or partial entry keeps it.
void ReadPreviewNumber(const QLineEdit* edit, float& value) {
  shell::TextToSingle(platform::ToWin1252(edit->text()), value);
}

platform::FileDialogRequest HeaderBoxFileRequest() {
  platform::FileDialogRequest request;
  request.folder = platform::JoinPath(shell::Globals.ProjectDir, "rohdata");
  request.filter = "header-files(*.hea)|*.hea";
  return request;
}

// A header-box file name gets the extension "hea" when it has none.
std::string WithHeaderBoxExtension(std::string name) {
  const std::size_t slash = name.find_last_of('/');
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) name += ".HEA";
  return name;
}

QString CoordinateText(double value) {
  const int decimals = value > 1000 ? 1 : value > 10 ? 3 : 5;
  return QString::number(value, 'f', decimals);
}

}  // namespace

TPrintPreviewForm::TPrintPreviewForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("print preview"));
  BuildControls();
  ConnectHandlers();
  PageCommentPages.PageComments = {};
  ResetPageComments(PageCommentPages.PageComments);
  resize(1000, 660);
}

void TPrintPreviewForm::BuildControls() {
  auto* main = new QHBoxLayout(this);
  ScrollBox1 = new QScrollArea(this);
  Image1 = new platform::ImageControl;
  Image1->installEventFilter(this);
  Image1->setMouseTracking(true);
  ScrollBox1->setWidget(Image1);
  main->addWidget(ScrollBox1, 1);

  auto* side = new QVBoxLayout;
  main->addLayout(side);
  auto* input = new QGroupBox(QStringLiteral("box parameters/input"), this);
  auto* lines = new QGridLayout(input);
  lines->addWidget(new QLabel(QStringLiteral("X-Pos."), this), 0, 2);
  lines->addWidget(new QLabel(QStringLiteral("Y-Pos."), this), 0, 3);
  for (int32_t j = 1; j <= BoxTextLineCount; ++j) {
    lines->addWidget(new QLabel(QString::number(j) + ".", this), j, 0);
    TextEdits[j] = new QLineEdit(this);
    XPosEdits[j] = new QLineEdit(QStringLiteral("0"), this);
    YPosEdits[j] = new QLineEdit(QStringLiteral("0"), this);
    XPosEdits[j]->setMaximumWidth(60);
    YPosEdits[j]->setMaximumWidth(60);
    lines->addWidget(TextEdits[j], j, 1);
    lines->addWidget(XPosEdits[j], j, 2);
    lines->addWidget(YPosEdits[j], j, 3);
  }
  side->addWidget(input);

  auto* boxPanel = new QGroupBox(this);
  boxPanel->setAutoFillBackground(true);
  QPalette moneyGreen = boxPanel->palette();
  moneyGreen.setColor(QPalette::Window, QColor(0xC0, 0xDC, 0xC0));
  boxPanel->setPalette(moneyGreen);
  auto* box = new QGridLayout(boxPanel);
  XposEdit = new QLineEdit(QStringLiteral("0"), this);
  YposEdit = new QLineEdit(QStringLiteral("0"), this);
  WidthEdit = new QLineEdit(QStringLiteral("0"), this);
  HeightEdit = new QLineEdit(QStringLiteral("0"), this);
  BoxFrameStyle = new QSpinBox(this);
  BoxFrameStyle->setRange(0, 50);
  DegreeEdit = new QSpinBox(this);
  DegreeEdit->setRange(0, 360);
  const std::pair<const char*, QWidget*> fields[] = {{"X-Pos.", XposEdit},   {"Y-Pos.", YposEdit},
                                                     {"width", WidthEdit},    {"height", HeightEdit},
                                                     {"pen width", BoxFrameStyle}, {"degree°", DegreeEdit}};
  int column = 0;
  for (const auto& [caption, control] : fields) {
    box->addWidget(new QLabel(QString::fromUtf8(caption), this), column / 3 * 2, column % 3);
    box->addWidget(control, column / 3 * 2 + 1, column % 3);
    ++column;
  }
  BoxTransparentBox = new QCheckBox(QStringLiteral("transparent"), this);
  BoxTransparentBox->setToolTip(QStringLiteral("if activated the box is transparent"));
  box->addWidget(BoxTransparentBox, 4, 0, 1, 2);
  side->addWidget(boxPanel);

  auto* commands = new QGridLayout;
  BoxNumberEdit = new QSpinBox(this);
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
  commands->addWidget(ResetActHeader, 1, 0);
  commands->addWidget(resetAllHeaders, 1, 1);
  commands->addWidget(LoadHeader, 2, 0);
  commands->addWidget(AddHeader, 2, 1);
  commands->addWidget(SaveHeader, 3, 0);
  ChangeSizeEdit = new QLineEdit(this);
  ChangeSizeEdit->setToolTip(QStringLiteral(
      "enter the size of the changes of the x-,y-positions when using the up- and down options"));
  commands->addWidget(new QLabel(QStringLiteral("change size"), this), 4, 0);
  commands->addWidget(ChangeSizeEdit, 4, 1);
  PrintPageLabel = new QLabel(QStringLiteral("page (max.1)"), this);
  PrintPageNumber = new QSpinBox(this);
  PrintPageNumber->setRange(1, 1);
  PrintPageNumber->setToolTip(QStringLiteral("choose the wanted print page for defining the print headers"));
  commands->addWidget(PrintPageLabel, 5, 0);
  commands->addWidget(PrintPageNumber, 5, 1);
  TakeOver = new QPushButton(QStringLiteral("copy to all pages"), this);
  commands->addWidget(TakeOver, 6, 0, 1, 2);
  side->addLayout(commands);

  ShowCoordinates = new QListWidget(this);
  ShowCoordinates->addItems({QStringLiteral("x:"), QStringLiteral("y:")});
  ShowCoordinates->setMaximumHeight(48);
  side->addWidget(ShowCoordinates);

  auto* buttons = new QHBoxLayout;
  ResetPlotButton = new QToolButton(this);
  ResetPlotButton->setText(QStringLiteral("1:1"));
  ResetPlotButton->setToolTip(
      QStringLiteral("resets the x- and y-scale values (zoomvalues) to 1 and replots the actual map"));
  PlotButton = new QToolButton(this);
  PlotButton->setText(QStringLiteral("plot"));
  PlotButton->setToolTip(QStringLiteral("replot the actual map"));
  PrintButton = new QPushButton(QStringLiteral("print"), this);
  CloseButton = new QPushButton(QStringLiteral("close"), this);
  for (QWidget* w : {static_cast<QWidget*>(ResetPlotButton), static_cast<QWidget*>(PlotButton),
                     static_cast<QWidget*>(PrintButton), static_cast<QWidget*>(CloseButton)}) {
    buttons->addWidget(w);
  }
  side->addLayout(buttons);
  side->addStretch(1);
}

void TPrintPreviewForm::ConnectHandlers() {
  for (int32_t j = 1; j <= BoxTextLineCount; ++j) {
    for (QLineEdit* edit : {TextEdits[j], XPosEdits[j], YPosEdits[j]}) {
      connect(edit, &QLineEdit::textChanged, this, &TPrintPreviewForm::BoxControlChange);
    }
  }
  for (QLineEdit* edit : {XposEdit, YposEdit, WidthEdit, HeightEdit}) {
    connect(edit, &QLineEdit::textChanged, this, &TPrintPreviewForm::BoxControlChange);
  }
  connect(BoxFrameStyle, &QSpinBox::valueChanged, this, &TPrintPreviewForm::BoxControlChange);
  connect(DegreeEdit, &QSpinBox::valueChanged, this, &TPrintPreviewForm::BoxControlChange);
  connect(BoxTransparentBox, &QCheckBox::clicked, this, &TPrintPreviewForm::BoxControlChange);
  connect(BoxNumberEdit, &QSpinBox::valueChanged, this, &TPrintPreviewForm::BoxNumberEditChange);
  connect(ResetActHeader, &QPushButton::clicked, this, &TPrintPreviewForm::ResetActHeaderClick);
  connect(resetAllHeaders, &QPushButton::clicked, this, &TPrintPreviewForm::resetAllHeadersClick);
  connect(LoadHeader, &QPushButton::clicked, this, [this] { LoadHeaderClick(false); });
  connect(AddHeader, &QPushButton::clicked, this, [this] { LoadHeaderClick(true); });
  connect(SaveHeader, &QPushButton::clicked, this, &TPrintPreviewForm::SaveHeaderClick);
  connect(ChangeSizeEdit, &QLineEdit::textChanged, this, &TPrintPreviewForm::ChangeSizeEditChange);
  connect(PrintPageNumber, &QSpinBox::valueChanged, this, &TPrintPreviewForm::PrintPageNumberChange);
  connect(TakeOver, &QPushButton::clicked, this, &TPrintPreviewForm::TakeOverClick);
  connect(ResetPlotButton, &QToolButton::clicked, this, &TPrintPreviewForm::ResetPlotButtonClick);
  connect(PlotButton, &QToolButton::clicked, this, &TPrintPreviewForm::PlotButtonClick);
  connect(PrintButton, &QPushButton::clicked, this, &TPrintPreviewForm::PrintButtonClick);
  connect(CloseButton, &QPushButton::clicked, this, &TPrintPreviewForm::CloseButtonClick);
}

void TPrintPreviewForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!activated_) FormActivate();
}

void TPrintPreviewForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (activated_) ResetPlotButtonClick();
}

bool TPrintPreviewForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Image1) {
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (mouse != nullptr) {
      const QPoint p = mouse->position().toPoint();
      if (event->type() == QEvent::MouseButtonPress) Image1MouseDown(p.x(), p.y());
      if (event->type() == QEvent::MouseMove) Image1MouseMove(p.x(), p.y());
      if (event->type() == QEvent::MouseButtonRelease) Image1MouseUp(p.x(), p.y());
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TPrintPreviewForm::FormActivate() {
  activated_ = true;
  PageCommentState& p = PageCommentPages;
  mouseHeld_ = false;
  resizingNewBox_ = false;
  controlsReady_ = true;
  draggedBox_ = 0;
  {
    const QSignalBlocker quiet(ChangeSizeEdit);
    ChangeSizeEdit->setText(PreviewNumberText(changeSize_));
  }
  // Data file names 1 and 2 are the print's to change; they are given back.
  const std::string file1 = shell::FileHeader.DataFileNames[1];
  const std::string file2 = shell::FileHeader.DataFileNames[2];
  if (PrintHostHooks().Layout) PrintHostHooks().Layout(ProfilePrintLayoutMode::Preview, Image1->width());
  shell::FileHeader.DataFileNames[1] = file1;
  shell::FileHeader.DataFileNames[2] = file2;

  PrintOptionGlobals& o = PrintSettings;
  o.PrintPageCount = std::clamp(o.PrintPageCount, 1, MaxPrintPages);
  PrintPageLabel->setText("page (max." + QString::number(o.PrintPageCount) + ")");
  PrintPageNumber->setEnabled(o.PrintPageCount >= 2);
  TakeOver->setEnabled(o.PrintPageCount >= 2);
  AllocatePageCommentSlots(o.PrintPageCount);
  {
    const QSignalBlocker quiet(PrintPageNumber);
    PrintPageNumber->setRange(1, o.PrintPageCount);
    PrintPageNumber->setValue(1);
  }
  p.CurrentPrintPage = 1;
  if (o.PrintPageCount > 1) {
    platform::ShowInformation(
        "number of print pages > 1 - the profile itself is not shown but you only may define the print headers");
  }
  ResetPlotButtonClick();
}

void TPrintPreviewForm::ResetPlotButtonClick() {
  const QSize area = ScrollBox1->viewport()->size();
  Image1->Picture().SetSize(std::max(area.width() - 4, 1), std::max(area.height() - 4, 1));
  Image1->resize(Image1->Picture().Width(), Image1->Picture().Height());
  DrawPreview(true, true);
}

void TPrintPreviewForm::PlotButtonClick() { DrawPreview(true, true); }

void TPrintPreviewForm::DrawPreview(bool fetchPlot, bool showPlot) {
  platform::QtPicture& picture = Image1->Picture();
  geometry_ = PreviewPageGeometryFor(picture.Width(), picture.Height());
  const bool onePage = PrintSettings.PrintPageCount == 1;
  if (showPlot && onePage && fetchPlot) {
    // The printing window hands its picture over directly; the user's clipboard stays as it is.
    plotPicture_ = PrintHostHooks().Picture ? PrintHostHooks().Picture() : QImage();
  }
  QImage plotImage;  // outlives the canvas that paints on it
  std::optional<platform::QtCanvas> plot;
  if (showPlot && onePage && !plotPicture_.isNull()) {
    plotImage = plotPicture_.convertToFormat(QImage::Format_RGB32);
    plot.emplace(plotImage);
  }
  const float fontScale =
      geometry_.PreviewScale * static_cast<float>(PrinterMetrics.PrinterDpiY) / kPreviewPixelsPerInch;
  DrawPrintPreviewPage(picture.GetCanvas(), geometry_, PageCommentPages.PageComments, BoxNumberEdit->value(),
                       plot ? &*plot : nullptr, fontScale);
  picture.Repaint();
  Image1->update();
}

int32_t TPrintPreviewForm::SelectedBox() const {
  const int32_t box = BoxNumberEdit->value();
  return box >= 1 && box <= MaxCommentBoxes ? box : 0;
}

void TPrintPreviewForm::StoreBoxControls() {
  const int32_t box = SelectedBox();
  ReadPreviewNumber(ChangeSizeEdit, changeSize_);
  if (box == 0) return;
  TPrintPageComments& page = PageCommentPages.PageComments;
  float value = page.BoxX[box];
  ReadPreviewNumber(XposEdit, value);
  page.BoxX[box] = value;
  value = page.BoxY[box];
  ReadPreviewNumber(YposEdit, value);
  page.BoxY[box] = value;
  value = page.BoxWidth[box];
  ReadPreviewNumber(WidthEdit, value);
  page.BoxWidth[box] = value;
  value = page.BoxHeight[box];
  ReadPreviewNumber(HeightEdit, value);
  page.BoxHeight[box] = value;
  page.FrameWidth[box] = BoxFrameStyle->value();
  page.TextAngle[box] = DegreeEdit->value();
  page.Transparent[box] = BoxTransparentBox->isChecked() ? 1 : 0;
  TBoxTextRecord& text = page.BoxTexts[box];
  for (int32_t j = 1; j <= BoxTextLineCount; ++j) {
    text.Lines[j].Assign(platform::ToWin1252(TextEdits[j]->text()));
    value = text.LineX[j];
    ReadPreviewNumber(XPosEdits[j], value);
    text.LineX[j] = value;
    value = text.LineY[j];
    ReadPreviewNumber(YPosEdits[j], value);
    text.LineY[j] = value;
  }
  TextEdits[BoxTextLineCount]->setReadOnly(page.HasPicture[box] != 0);
}

void TPrintPreviewForm::ShowBoxControls() {
  const int32_t box = SelectedBox();
  if (box == 0) return;
  const TPrintPageComments& page = PageCommentPages.PageComments;
  controlsReady_ = false;
  XposEdit->setText(PreviewNumberText(page.BoxX[box]));
  YposEdit->setText(PreviewNumberText(page.BoxY[box]));
  WidthEdit->setText(PreviewNumberText(page.BoxWidth[box]));
  HeightEdit->setText(PreviewNumberText(page.BoxHeight[box]));
  BoxFrameStyle->setValue(page.FrameWidth[box]);
  DegreeEdit->setValue(page.TextAngle[box]);
  BoxTransparentBox->setChecked(page.Transparent[box] != 0);
  const TBoxTextRecord& text = page.BoxTexts[box];
  for (int32_t j = 1; j <= BoxTextLineCount; ++j) {
    TextEdits[j]->setText(platform::FromWin1252(text.Lines[j].View()));
    XPosEdits[j]->setText(PreviewNumberText(text.LineX[j]));
    YPosEdits[j]->setText(PreviewNumberText(text.LineY[j]));
  }
  controlsReady_ = true;
}

void TPrintPreviewForm::BoxControlChange() {
  if (!controlsReady_ || SelectedBox() == 0) return;
  StoreBoxControls();
  DrawPreview(false, false);
}

void TPrintPreviewForm::BoxNumberEditChange() {
  const int32_t count = PageCommentPages.PageComments.BoxCount;
  if (BoxNumberEdit->value() > count) {
    BoxNumberEdit->setValue(count);  // runs this handler again
    return;
  }
  ShowBoxControls();
  DrawPreview(false, true);
}

void TPrintPreviewForm::ResetActHeaderClick() {
  TPrintPageComments& page = PageCommentPages.PageComments;
  const int32_t box = SelectedBox();
  if (page.BoxCount <= 0 || box == 0) return;
  DeleteCommentBox(page, box);
  {
    const QSignalBlocker quiet(BoxNumberEdit);
    BoxNumberEdit->setValue(page.BoxCount);
  }
  ShowBoxControls();
  DrawPreview(false, true);
}

void TPrintPreviewForm::resetAllHeadersClick() {
  ResetPageComments(PageCommentPages.PageComments);
  const QSignalBlocker quiet(BoxNumberEdit);
  BoxNumberEdit->setValue(0);
  DrawPreview(false, true);
}

void TPrintPreviewForm::LoadHeaderClick(bool add) {
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(HeaderBoxFileRequest());
  if (chosen.empty()) return;
  if (!ReadHeaderBoxFile(chosen.front(), PrintSettings.PrintPageCount,
                         add ? HeaderBoxLoad::Add : HeaderBoxLoad::Replace)) {
    return;
  }
  PageCommentState& p = PageCommentPages;
  p.CurrentPrintPage = 1;
  {
    const QSignalBlocker quiet(PrintPageNumber);
    PrintPageNumber->setValue(1);
  }
  if (p.PageCommentSlots[1]) p.PageComments = *p.PageCommentSlots[1];
  ShowBoxControls();
  DrawPreview(false, true);
}

void TPrintPreviewForm::SaveHeaderClick() {
  platform::FileDialogRequest request = HeaderBoxFileRequest();
  const std::optional<std::string> chosen = platform::CurrentPrompter().ChooseSaveFile(request);
  if (!chosen) return;
  StorePageCommentsInSlot();
  if (!WriteHeaderBoxFile(WithHeaderBoxExtension(*chosen), PrintSettings.PrintPageCount)) return;
  StoreBoxControls();
  DrawPreview(false, true);
}

void TPrintPreviewForm::ChangeSizeEditChange() { ReadPreviewNumber(ChangeSizeEdit, changeSize_); }

void TPrintPreviewForm::PrintPageNumberChange() {
  const int32_t page = PrintPageNumber->value();
  PageCommentState& p = PageCommentPages;
  if (page < 1 || page > PrintSettings.PrintPageCount) return;
  StorePageCommentsInSlot();
  p.CurrentPrintPage = page;
  if (p.PageCommentSlots[page]) p.PageComments = *p.PageCommentSlots[page];
  ResetPlotButtonClick();
}

void TPrintPreviewForm::TakeOverClick() {
  PageCommentState& p = PageCommentPages;
  for (int32_t page = 1; page <= std::min(PrintSettings.PrintPageCount, MaxPrintPages); ++page) {
    p.PageCommentSlots[page] = std::make_unique<TPrintPageComments>(p.PageComments);
  }
}

void TPrintPreviewForm::PrintButtonClick() {
  StorePageCommentsInSlot();
  PrintSettings.PrintHeaderBoxesOn = true;
  if (SonvexPrint != nullptr) SonvexPrint->PrintButtonClick(true);
  close();
}

void TPrintPreviewForm::CloseButtonClick() { close(); }

void TPrintPreviewForm::Image1MouseDown(int x, int y) {
  TPrintPageComments& page = PageCommentPages.PageComments;
  const int32_t hit = CommentBoxAtPixel(page, geometry_, {x, y});
  lastMouseX_ = x;
  lastMouseY_ = y;
  if (hit > 0) {
    draggedBox_ = hit;
    mouseHeld_ = true;
    return;
  }
  if (page.BoxCount >= MaxCommentBoxes) {
    platform::ShowError("max. number " + std::to_string(MaxCommentBoxes) + " of comment boxes reached");
    return;
  }
  const int32_t box = page.BoxCount + 1;
  page.BoxCount = box;
  ResetCommentBox(page, box);
  page.BoxX[box] = static_cast<float>(geometry_.PageX(x));
  page.BoxY[box] = static_cast<float>(geometry_.PageY(y));
  {
    const QSignalBlocker quiet(BoxNumberEdit);
    BoxNumberEdit->setValue(box);
  }
  draggedBox_ = box;
  resizingNewBox_ = true;
  mouseHeld_ = true;
}

void TPrintPreviewForm::MoveDraggedBox(int x, int y) {
  TPrintPageComments& page = PageCommentPages.PageComments;
  const int32_t box = draggedBox_;
  if (resizingNewBox_) {
    page.BoxWidth[box] = static_cast<float>(geometry_.PageX(x) - page.BoxX[box]);
    page.BoxHeight[box] = static_cast<float>(geometry_.PageY(y) - page.BoxY[box]);
  } else {
    page.BoxX[box] = static_cast<float>(page.BoxX[box] + geometry_.PageX(x) - geometry_.PageX(lastMouseX_));
    page.BoxY[box] = static_cast<float>(page.BoxY[box] + geometry_.PageY(y) - geometry_.PageY(lastMouseY_));
    lastMouseX_ = x;
    lastMouseY_ = y;
  }
}

void TPrintPreviewForm::Image1MouseMove(int x, int y) {
  const platform::Rect& area = geometry_.PrintableRect;
  if (!geometry_.Valid() || x < area.left || x > area.right || y < area.top || y > area.bottom) return;
  ShowCoordinates->item(0)->setText("x: " + CoordinateText(geometry_.PageX(x)));
  ShowCoordinates->item(1)->setText("y: " + CoordinateText(geometry_.PageY(y)));
  if (!mouseHeld_ || draggedBox_ == 0) return;
  MoveDraggedBox(x, y);
  DrawPreview(false, false);
  const QSignalBlocker quiet(BoxNumberEdit);
  BoxNumberEdit->setValue(draggedBox_);
  ShowBoxControls();
}

void TPrintPreviewForm::Image1MouseUp(int x, int y) {
  if (mouseHeld_ && draggedBox_ > 0) {
    TPrintPageComments& page = PageCommentPages.PageComments;
    MoveDraggedBox(x, y);
    if (resizingNewBox_ && page.BoxWidth[draggedBox_] == 0.0F && page.BoxHeight[draggedBox_] == 0.0F) {
      // A click without a drag leaves no box.
      ResetCommentBox(page, draggedBox_);
      page.BoxCount = page.BoxCount - 1;
    }
    const QSignalBlocker quiet(BoxNumberEdit);
    BoxNumberEdit->setValue(std::min<int32_t>(draggedBox_, page.BoxCount));
  }
  mouseHeld_ = false;
  resizingNewBox_ = false;
  draggedBox_ = 0;
  ShowBoxControls();
  DrawPreview(false, true);
}

}  // namespace plot
