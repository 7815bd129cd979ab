/*
 * Runs the preview dialog: its start, the redraw of the page, and the commands for header files,
 * print pages and printing. Edits go to one working copy, PageCommentPages.PageComments, while the
 * other pages wait in PageCommentSlots; a page switch, a save or a print first stores the working
 * copy in its slot. The first show runs FormActivate, which lays out the print, sets up the pages
 * and draws. Most commands change the working copy, refresh the controls with their signals
 * blocked, and finish in DrawPreview, which also renews the geometry used by the mouse code.
 */
#include "plot/forms/PrintPreviewForm.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <optional>

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/QtCanvas.h"
#include "plot/PageCommentBoxes.h"
#include "plot/PlotState.h"
#include "plot/forms/PrintHostHooks.h"
#include "plot/forms/PrintPreviewNumbers.h"
#include "plot/forms/SonvexPrint.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace plot {
namespace {

platform::FileDialogRequest HeaderBoxFileRequest() {
  platform::FileDialogRequest request;
  request.folder = platform::JoinPath(shell::Globals.ProjectDir, "rohdata");
  request.filter = "header-files(*.hea)|*.hea";
  return request;
}

// A header-box file name gets the extension "hea" when it has none.
std::string WithHeaderBoxExtension(std::string name) {
  // A dot counts as an extension only after the last slash: "a.b/boxes" becomes "a.b/boxes.HEA",
  // while "a/boxes.txt" stays as it is.
  const std::size_t slash = name.find_last_of('/');
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) name += ".HEA";
  return name;
}

}  // namespace

// The controls must exist before they are connected. The working copy of the boxes is shared state
// that outlives the dialog, so it is cleared here for each new preview.
TPrintPreviewForm::TPrintPreviewForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("print preview"));
  BuildControls();
  ConnectHandlers();
  PageCommentPages.PageComments = {};
  ResetPageComments(PageCommentPages.PageComments);
  ApplyPageFonts();
  // One pixel is enough, as this image merely carries a canvas for measuring text.
  printerTextImage_ = QImage(1, 1, QImage::Format_RGB32);
  resize(1000, 660);
}

void TPrintPreviewForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // FormActivate runs at the first show; showing the same form again keeps its state.
  if (!activated_) FormActivate();
}

void TPrintPreviewForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Resizes before activation are ignored, as the print is not laid out yet. Later ones fit the
  // picture to the new view, which also ends a zoom.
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
  // The event is passed on after handling, so the picture still receives it.
  return QDialog::eventFilter(watched, event);
}

void TPrintPreviewForm::FormActivate() {
  activated_ = true;
  PageCommentState& p = PageCommentPages;
  mouseHeld_ = false;
  resizingNewBox_ = false;
  controlsReady_ = true;
  draggedBox_ = 0;
  zoomMode_ = false;
  zoomBand_.reset();
  ZoomButton->setChecked(false);
  ShowBoxColors();
  {
    // Without the blocker, ChangeSizeEditChange would read the displayed text back into
    // changeSize_.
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
  // The count serves as slot index and as spin box limit, so it is brought into range before
  // either use; 0 becomes 1.
  o.PrintPageCount = std::clamp(o.PrintPageCount, 1, MaxPrintPages);
  PrintPageLabel->setText("page (max." + QString::number(o.PrintPageCount) + ")");
  PrintPageNumber->setEnabled(o.PrintPageCount >= 2);
  TakeOver->setEnabled(o.PrintPageCount >= 2);
  AllocatePageCommentSlots(o.PrintPageCount);
  {
    // Setting range or value could otherwise start PrintPageNumberChange, which stores and
    // redraws; the current page is set by hand below.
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
  // The margin of 4 pixels keeps the picture smaller than the view, so no scroll bars appear: a
  // view of 800 x 600 gives 796 x 596. The lower limit of 1 covers a tiny view.
  SetPictureSize(std::max(area.width() - 4, 1), std::max(area.height() - 4, 1));
  DrawPreview(true, true);
}

void TPrintPreviewForm::SetPictureSize(int32_t width, int32_t height) {
  Image1->Picture().SetSize(width, height);
  // Control and picture keep the same size, so mouse positions can be used as picture pixels.
  Image1->resize(width, height);
  // The ranges follow the picture at once, also while the window is hidden.
  const QSize area = ScrollBox1->viewport()->size();
  // ZoomToBand sets the scroll values right afterwards, and a scroll bar cuts values to its range.
  // A picture 3184 wide in a view of 800 gives 0 to 2384; one that fits gives 0.
  ScrollBox1->horizontalScrollBar()->setRange(0, std::max(width - area.width(), 0));
  ScrollBox1->verticalScrollBar()->setRange(0, std::max(height - area.height(), 0));
}

void TPrintPreviewForm::PlotButtonClick() { DrawPreview(true, true); }

void TPrintPreviewForm::DrawPreview(bool fetchPlot, bool showPlot) {
  platform::QtPicture& picture = Image1->Picture();
  zoomBand_.reset();  // drawn over
  // The geometry follows the picture's present size; the mouse handlers convert pixels to page
  // positions with it.
  geometry_ = PreviewPageGeometryFor(picture.Width(), picture.Height());
  const bool onePage = PrintSettings.PrintPageCount == 1;
  // The fetched picture is kept in plotPicture_, so redraws with fetchPlot false, as after moving
  // a box, reuse it.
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
  // Box texts are measured at the printer's resolution, as the print will set them.
  std::optional<platform::QtCanvas> printerText;
  // Without a known printer resolution there is no measuring canvas, and the page drawing receives
  // a null pointer.
  if (PrinterMetrics.PrinterDpiY > 0) printerText.emplace(printerTextImage_, PrinterMetrics.PrinterDpiY);
  PreviewPageContent content;
  content.SelectedBox = BoxNumberEdit->value();
  content.Plot = plot ? &*plot : nullptr;
  content.PrinterText = printerText ? &*printerText : nullptr;
  content.Pictures = &boxPictures_;
  const std::vector<int32_t> unreadable =
      DrawPrintPreviewPage(picture.GetCanvas(), geometry_, PageCommentPages.PageComments, content);
  picture.Repaint();
  Image1->update();
  // Comes last, since it changes boxes that the drawing above has just read.
  DropUnreadablePictures(unreadable);
}

void TPrintPreviewForm::ResetActHeaderClick() {
  TPrintPageComments& page = PageCommentPages.PageComments;
  const int32_t box = SelectedBox();
  // Nothing happens without boxes or without a selected one.
  if (page.BoxCount <= 0 || box == 0) return;
  DeleteCommentBox(page, box);
  ApplyPageFonts();
  {
    const QSignalBlocker quiet(BoxNumberEdit);
    // The selection goes to the last remaining box, or to 0 when none is left.
    BoxNumberEdit->setValue(page.BoxCount);
  }
  ShowBoxControls();
  DrawPreview(false, true);
}

void TPrintPreviewForm::resetAllHeadersClick() {
  ResetPageComments(PageCommentPages.PageComments);
  ApplyPageFonts();
  const QSignalBlocker quiet(BoxNumberEdit);
  BoxNumberEdit->setValue(0);
  DrawPreview(false, true);
}

void TPrintPreviewForm::LoadHeaderClick(bool add) {
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(HeaderBoxFileRequest());
  if (chosen.empty()) return;
  // A failed read leaves the displayed page and the controls alone.
  if (!ReadHeaderBoxFile(chosen.front(), PrintSettings.PrintPageCount,
                         add ? HeaderBoxLoad::Add : HeaderBoxLoad::Replace)) {
    return;
  }
  PageCommentState& p = PageCommentPages;
  p.CurrentPrintPage = 1;
  {
    // PrintPageNumberChange would call StorePageCommentsInSlot while the working copy still holds
    // the boxes from before the load.
    const QSignalBlocker quiet(PrintPageNumber);
    PrintPageNumber->setValue(1);
  }
  if (p.PageCommentSlots[1]) p.PageComments = *p.PageCommentSlots[1];
  ApplyPageFonts();
  ShowBoxControls();
  DrawPreview(false, true);
}

void TPrintPreviewForm::SaveHeaderClick() {
  platform::FileDialogRequest request = HeaderBoxFileRequest();
  const std::optional<std::string> chosen = platform::CurrentPrompter().ChooseSaveFile(request);
  if (!chosen) return;
  // The writer receives no boxes, just a name and a page count, so edits of the current page have
  // to be in their slot first.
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
  // Storing has to come before CurrentPrintPage changes, while the working copy and the page
  // number still belong together.
  StorePageCommentsInSlot();
  p.CurrentPrintPage = page;
  if (p.PageCommentSlots[page]) p.PageComments = *p.PageCommentSlots[page];
  ApplyPageFonts();
  ResetPlotButtonClick();
}

void TPrintPreviewForm::TakeOverClick() {
  PageCommentState& p = PageCommentPages;
  for (int32_t page = 1; page <= std::min(PrintSettings.PrintPageCount, MaxPrintPages); ++page) {
    // Each slot gets a copy of its own, so later edits on one page do not reach the others.
    p.PageCommentSlots[page] = std::make_unique<TPrintPageComments>(p.PageComments);
  }
}

void TPrintPreviewForm::PrintButtonClick() {
  // Brings the last edits of the current page into its slot before the print starts.
  StorePageCommentsInSlot();
  PrintSettings.PrintHeaderBoxesOn = true;
  if (SonvexPrint != nullptr) SonvexPrint->PrintButtonClick(true);
  close();
}

void TPrintPreviewForm::CloseButtonClick() { close(); }

}  // namespace plot
