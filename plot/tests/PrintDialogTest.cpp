// The print dialog and the print preview, driven through their handlers offscreen: the options
// shown and stored, PRINT with a header-box file, and the comment boxes placed, moved, deleted,
// saved and loaded in the preview, stepped with the arrows, given fonts, colours and pictures,
// and the zoom, with the pixels of the page it draws.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Printer.h"
#include "platform/qt/QtCanvas.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "plot/GeneralNumberFormat.h"
#include "plot/PageCommentBoxes.h"
#include "plot/PlotState.h"
#include "plot/PrinterMetrics.h"
#include "plot/forms/PrintHostHooks.h"
#include "plot/forms/PrintPreviewForm.h"
#include "plot/forms/SonvexPrint.h"
#include "plot/tests/DisplayStateFixture.h"
#include "shell/state/ShellState.h"

namespace plot {
namespace {

// A 150 dpi A4 printer with 1 cm unprintable margins whose printer dialog is confirmed.
class ConfirmingPrinter : public platform::PrinterDevice {
 public:
  // The figures belong together: 1122 + 2 * 59 = 1240 across and 1636 + 2 * 59 = 1754 down, and 59
  // pixels at 150 dpi are 1 cm. Change one and the others must follow, or the page positions in cm
  // that the preview tests use no longer fit the sheet.
  platform::PrinterCapabilities Capabilities() const override {
    return {1240, 1754, 1122, 1636, 59, 59, 150, 150, true};
  }
  // Answers yes without a window and counts the call, so a test can tell a confirmed printer from
  // one that was not asked.
  bool ConfirmPrint() override {
    ++confirmations;
    return true;
  }
  int confirmations = 0;
};

// Both the dialog and the preview work on shared state (PrintSettings, PrinterMetrics, the host
// hooks), so the fixture sets up what they read before a form is made and takes it away
// afterwards.
class PrintDialogTest : public testsupport::DisplayStateTest {
 protected:
  void SetUp() override {
    DisplayStateTest::SetUp();
    // The printer has to be in place before GetPrinterMetrics, which fills the PrinterMetrics that
    // the preview tests convert cm with.
    platform::SetPrinter(&printer_);
    bool failed = true;
    GetPrinterMetrics(failed);
    shell::Globals.ProjectDir = folder_.Path();
    PrintHostHooks() = {};
  }
  // Hooks set by a test capture its locals or the fixture itself, and the printer is a member of
  // the fixture. Both are taken out of the shared state here, before the base class restores the
  // rest, so that the next test finds no dangling reference.
  void TearDown() override {
    PrintHostHooks() = {};
    platform::SetPrinter(nullptr);
    DisplayStateTest::TearDown();
  }

  ConfirmingPrinter printer_;
  platform::testsupport::TempFolder folder_;
};

TEST_F(PrintDialogTest, ScaleOutputSwitchesTheEditBetweenLengthAndScale) {
  TSonvexPrint dialog;
  dialog.FormActivate();
  EXPECT_EQ(dialog.XLength->text(), "x-axis length[cm]");
  EXPECT_EQ(dialog.XAxisEdit->text(), "10");
  EXPECT_FALSE(dialog.LeftBorderEdit->isEnabled()) << "centred: the borders are computed";
  EXPECT_FALSE(dialog.PageBlockingEdit->isEnabled());

  dialog.XAxisEdit->setText("12.5");
  dialog.XScaleOutput->setChecked(true);
  // setChecked does not emit Qt's clicked signal, so the handler is called directly, with the box
  // that changed as its argument.
  dialog.OptionBoxClick(dialog.XScaleOutput);
  EXPECT_EQ(dialog.XLength->text(), "x-scale[relation-1:?]");
  // One edit serves both values. The switch first stores the typed 12.5 as the length and then
  // shows the scale, which starts at 1000.
  EXPECT_EQ(dialog.XAxisEdit->text(), "1000");
  EXPECT_FLOAT_EQ(PrintSettings.PrintXLength, 12.5F) << "the length stays for later";

  dialog.XAxisEdit->setText("2500");
  dialog.AutomaticCenter->setChecked(false);
  dialog.OptionBoxClick(dialog.AutomaticCenter);
  // Changing an unrelated option also stores the edits. As scale output is now on, the 2500 goes
  // to PrintXScale and not to PrintXLength.
  EXPECT_FLOAT_EQ(PrintSettings.PrintXScale, 2500);
  EXPECT_TRUE(dialog.LeftBorderEdit->isEnabled());

  dialog.YAxisEdit->setText("abc");
  // Text that is not a number makes StoreOptions return false after a single message with the text
  // in quotes.
  EXPECT_FALSE(dialog.StoreOptions());
  ASSERT_EQ(prompter_.Messages().size(), 1U);
  EXPECT_EQ(prompter_.Messages()[0].text, "'abc' is not a valid floating point value");
}

TEST_F(PrintDialogTest, PageBlockingRefusesTheCurrentZoomAndAsksForManualLabels) {
  TSonvexPrint dialog;
  dialog.FormActivate();
  dialog.PrintUseActualScroll->setChecked(true);
  dialog.PageBlocking->setChecked(true);
  // The answer is queued first because the handler asks its question and goes on within the one
  // call.
  prompter_.QueueYesNo(false);
  dialog.PageBlockingClick();
  EXPECT_TRUE(PrintSettings.PageBlockingOn);
  EXPECT_FALSE(dialog.PrintUseActualScroll->isChecked());
  EXPECT_TRUE(dialog.PageBlockingEdit->isEnabled());
  const std::vector<platform::ShownMessage> expected = {
      {platform::MessageKind::Information,
       "use current zoom not allowed for page blocking - please use manual scaling instead"}};
  // The whole list is compared, so an additional message fails the test as well as a wrong one.
  EXPECT_EQ(prompter_.Messages(), expected);
}

TEST_F(PrintDialogTest, PrintReadsTheHeaderBoxFileAndConfirmsThePrinter) {
  AllocatePageCommentSlots(2);
  PageCommentPages.PageCommentSlots[1]->BoxCount = 4;
  PageCommentPages.PageCommentSlots[2]->BoxCount = 2;
  const std::string file = folder_ / "boxes.hea";
  ASSERT_TRUE(WriteHeaderBoxFile(file, 2));
  // Dropping the slots after writing the file means that the box count checked below can only come
  // from reading it back, not from what was set up above.
  AllocatePageCommentSlots(0);

  TSonvexPrint dialog;
  dialog.FormActivate();
  dialog.PrintHeaderBoxes->setChecked(true);
  prompter_.QueueOpenFiles({file});
  dialog.PrintButtonClick();
  EXPECT_TRUE(PrintSettings.PrintConfirmed);
  EXPECT_TRUE(PrintSettings.PrintHeaderBoxesOn);
  EXPECT_EQ(printer_.confirmations, 1);
  ASSERT_NE(PageCommentPages.PageCommentSlots[2], nullptr);
  EXPECT_EQ(PageCommentPages.PageCommentSlots[2]->BoxCount, 2);

  // Cancelling also takes back the confirmation that PRINT has just given.
  dialog.CancelPrintButtonClick();
  EXPECT_FALSE(PrintSettings.PrintConfirmed);
}

TEST_F(PrintDialogTest, TotalPrintSizeComesFromThePrintLayout) {
  // The hook stands in for the print layout: the dialog must ask for the size only, and reads the
  // result from PrintSettings once the hook returns.
  PrintHostHooks().Layout = [](ProfilePrintLayoutMode mode, int32_t) {
    EXPECT_EQ(mode, ProfilePrintLayoutMode::SizeOnly);
    PrintSettings.TotalPrintWidth = 14.4F;
    PrintSettings.TotalPrintHeight = 9.6F;
  };
  TSonvexPrint dialog;
  dialog.FormActivate();
  dialog.GetTotalPrintSizeClick();
  // Each length is rounded to whole centimetres: 14.4 gives 14 and 9.6 gives 10.
  EXPECT_EQ(dialog.TotalPrintSizeXY->text(), "14*10 cm");
}

TEST_F(PrintDialogTest, TheDialogAndThePreviewFitTheSmallestScreenWithWholeCaptions) {
  TSonvexPrint dialog;
  platform::testsupport::ExpectFitsWithWholeCaptions(dialog);
  PrintSettings.PrintPageCount = 1;
  TPrintPreviewForm preview;
  platform::testsupport::ExpectFitsWithWholeCaptions(preview);
}

class PrintPreviewTest : public PrintDialogTest {
 protected:
  void SetUp() override {
    PrintDialogTest::SetUp();
    // The plot's frame therefore covers 3 .. 13 cm across and 4 .. 9 cm down the page. Tests that
    // drag boxes over blank paper or probe pixels rely on these limits.
    PrintSettings.PrintLeftBorder = 3;
    PrintSettings.PrintUpperBorder = 4;
    PrintSettings.TotalPrintWidth = 10;
    PrintSettings.TotalPrintHeight = 5;
    // pages_ is read when the hook runs, not when it is set, so a test can choose the page count
    // up to the moment it opens the preview.
    PrintHostHooks().Layout = [this](ProfilePrintLayoutMode, int32_t) { PrintSettings.PrintPageCount = pages_; };
  }
  // An activated preview with a fixed picture of 500 x 700 pixels.
  std::unique_ptr<TPrintPreviewForm> OpenPreview() {
    auto preview = std::make_unique<TPrintPreviewForm>();
    preview->FormActivate();
    FixPicture(*preview);
    return preview;
  }
  // The preview picture at 500 x 700 pixels (a page change fits it to the hidden form again).
  static void FixPicture(TPrintPreviewForm& preview) {
    // On this size the 1240 x 1754 page is scaled by min(500 / 1240, 700 / 1754) = 0.399, limited
    // by the height. One centimetre is then about 23.6 pixels, and the sheet is only 495 pixels
    // wide, which leaves a strip of the picture outside it.
    preview.Image1->Picture().SetSize(500, 700);
    preview.DrawPreview(true, true);
  }
  // Drags from one page position to another (cm).
  static void Drag(TPrintPreviewForm& preview, double x1, double y1, double x2, double y2) {
    // Positions become whole pixels here, so a box can be off by up to about a pixel per corner.
    // Whether the drag makes a box or moves one depends on its start: on blank paper it creates,
    // inside a box it moves that box.
    const platform::Point a = preview.Geometry().PagePixel(x1, y1);
    const platform::Point b = preview.Geometry().PagePixel(x2, y2);
    preview.Image1MouseDown(a.x, a.y);
    preview.Image1MouseMove((a.x + b.x) / 2, (a.y + b.y) / 2);
    preview.Image1MouseUp(b.x, b.y);
  }
  // The live record of the page on show: after a page change it holds the other page's boxes.
  // Boxes count from 1, and so do the page slots.
  static TPrintPageComments& Page() { return PageCommentPages.PageComments; }

  int32_t pages_ = 1;
};

TEST_F(PrintPreviewTest, DraggingCreatesAndMovesBoxes) {
  auto preview = OpenPreview();
  // About 0.042 cm at the fixed picture size. Positions are checked to one such pixel, sizes and
  // moved boxes to two, because two rounded points enter into them.
  const double cm = 1 / (PrinterMetrics.PrinterPixelsPerCmX * preview->Geometry().PreviewScale);  // cm per pixel
  // A click without a drag leaves no box.
  const platform::Point click = preview->Geometry().PagePixel(2, 2);
  preview->Image1MouseDown(click.x, click.y);
  preview->Image1MouseUp(click.x, click.y);
  EXPECT_EQ(Page().BoxCount, 0);

  Drag(*preview, 2, 2, 6, 4);
  ASSERT_EQ(Page().BoxCount, 1);
  EXPECT_NEAR(Page().BoxX[1], 2, cm);
  EXPECT_NEAR(Page().BoxWidth[1], 4, 2 * cm);
  EXPECT_NEAR(Page().BoxHeight[1], 2, 2 * cm);
  EXPECT_EQ(preview->BoxNumberEdit->value(), 1);
  // The corner sits on a whole pixel, which reads back as slightly less than the 2 cm asked for.
  EXPECT_EQ(preview->XposEdit->text().toStdString().substr(0, 3), "1.9");

  // A second box overlapping the first: a click in both picks the one whose corner is nearer,
  // and only that one moves.
  Drag(*preview, 1, 1, 3, 3);
  ASSERT_EQ(Page().BoxCount, 2);
  const float secondX = Page().BoxX[2];
  // The start (2.5, 2.5) lies in both boxes: 0.7 cm from the corner of box 1 at (2, 2), 2.1 cm
  // from that of box 2 at (1, 1). Box 1 is taken and moves by the drag's (2, 1), to (4, 3).
  Drag(*preview, 2.5, 2.5, 4.5, 3.5);
  EXPECT_NEAR(Page().BoxX[1], 4, 2 * cm);
  EXPECT_NEAR(Page().BoxY[1], 3, 2 * cm);
  EXPECT_FLOAT_EQ(Page().BoxX[2], secondX);

  // A box drawn up and to the left keeps a negative size.
  Drag(*preview, 12, 12, 10, 11);
  EXPECT_NEAR(Page().BoxWidth[3], -2, 2 * cm);
  EXPECT_NEAR(Page().BoxHeight[3], -1, 2 * cm);
}

TEST_F(PrintPreviewTest, EditsChangeTheSelectedBoxAndResetsDeleteBoxes) {
  auto preview = OpenPreview();
  // The boxes cover 2 .. 4, 5 .. 7 and 8 .. 10 cm down the page. The gaps matter, since a drag
  // starting inside an earlier box would move it instead of making a new one.
  for (double y : {2.0, 5.0, 8.0}) Drag(*preview, 2, y, 5, y + 2);
  // Choosing the number selects the box; the edits that follow write to box 2 although box 3 was
  // drawn last.
  preview->BoxNumberEdit->setValue(2);
  preview->TextEdits[1]->setText("survey 7");
  preview->XposEdit->setText("3.5");
  preview->BoxFrameStyle->setValue(4);
  EXPECT_EQ(std::string(Page().BoxTexts[2].Lines[1].View()), "survey 7");
  EXPECT_FLOAT_EQ(Page().BoxX[2], 3.5F);
  EXPECT_EQ(Page().FrameWidth[2], 4);

  preview->ResetActHeaderClick();
  EXPECT_EQ(Page().BoxCount, 2);
  EXPECT_NEAR(Page().BoxY[2], 8, 0.1) << "the former box 3 is box 2";
  preview->resetAllHeadersClick();
  EXPECT_EQ(Page().BoxCount, 0);
  // Number 0 stands for no selected box.
  EXPECT_EQ(preview->BoxNumberEdit->value(), 0);
}

TEST_F(PrintPreviewTest, BoxesAreSavedLoadedAndAddedUpToThirty) {
  // Must be set before the preview opens, because the layout hook hands it over as the page count
  // during activation.
  pages_ = 2;
  auto preview = OpenPreview();
  ASSERT_EQ(prompter_.Messages().size(), 1U);
  EXPECT_EQ(prompter_.Messages()[0].text,
            "number of print pages > 1 - the profile itself is not shown but you only may define the print headers");
  EXPECT_TRUE(preview->PrintPageNumber->isEnabled());
  EXPECT_EQ(preview->PrintPageLabel->text(), "page (max.2)");

  // Each box is 0.5 cm high and starts 1 cm below the one before, so no start falls inside an
  // existing box.
  for (int k = 0; k < 5; ++k) Drag(*preview, 2, 2 + k, 4, 2.5 + k);
  preview->PrintPageNumber->setValue(2);
  // The page change has resized the picture, so the known size is set again before the next drag.
  FixPicture(*preview);
  EXPECT_EQ(Page().BoxCount, 0) << "page 2 starts empty";
  Drag(*preview, 10, 10, 12, 12);
  const std::string file = folder_ / "pages";
  prompter_.QueueSaveFile(file);
  preview->SaveHeaderClick();
  // The name was given without an extension and gets .HEA. The file is exactly two page records of
  // 59404 bytes, with nothing before or after them.
  EXPECT_EQ(std::filesystem::file_size(file + ".HEA"), 2U * 59404U);

  preview->resetAllHeadersClick();
  prompter_.QueueOpenFiles({file + ".HEA"});
  // With false the loaded pages replace the present ones, and the preview goes back to page 1.
  preview->LoadHeaderClick(false);
  EXPECT_EQ(PageCommentPages.CurrentPrintPage, 1);
  EXPECT_EQ(Page().BoxCount, 5);
  EXPECT_EQ(PageCommentPages.PageCommentSlots[2]->BoxCount, 1);

  // "add" on a page of 28 boxes keeps 30.
  for (int k = 5; k < 28; ++k) {
    // These boxes stand at 8 .. 9 cm across, beside the first five at 2 .. 4 cm, and are 0.2 cm
    // high at steps of 0.5 cm. They bring the page from 5 to 28 boxes without touching one
    // another.
    Drag(*preview, 8, 1 + k * 0.5, 9, 1.2 + k * 0.5);
    ASSERT_EQ(Page().BoxCount, k + 1);
  }
  prompter_.QueueOpenFiles({file + ".HEA"});
  // With true the file's boxes are added: 28 + 5 would be 33, and those beyond 30 are left out.
  preview->LoadHeaderClick(true);
  EXPECT_EQ(Page().BoxCount, 30);
  // The 31st box is refused.
  const platform::Point free = preview->Geometry().PagePixel(15, 25);
  preview->Image1MouseDown(free.x, free.y);
  preview->Image1MouseUp(free.x, free.y);
  EXPECT_EQ(Page().BoxCount, 30);
  EXPECT_EQ(prompter_.Messages().back().text, "max. number 30 of comment boxes reached");
}

TEST_F(PrintPreviewTest, DrawsThePageThePlotAndTheBoxes) {
  QImage plot(40, 20, QImage::Format_RGB32);
  plot.fill(QColor(0, 0, 255));
  int fetched = 0;
  // The hook holds references to plot and fetched, which are declared before the preview and so
  // outlive it.
  PrintHostHooks().Picture = [&] {
    ++fetched;
    return plot;
  };
  auto preview = OpenPreview();
  EXPECT_GE(fetched, 1);
  Drag(*preview, 14, 15, 18, 17);
  preview->BoxNumberEdit->setValue(1);
  Page().FillColor[1] = static_cast<int32_t>(platform::RgbColor(255, 0, 0));
  // The colour was written straight into the record, past the form's controls, so the picture has
  // to be redrawn to show it.
  preview->DrawPreview(false, true);

  const PreviewPageGeometry& g = preview->Geometry();
  const QImage& image = preview->Image1->Picture().Image();
  auto at = [&](double x, double y) {
    const platform::Point p = g.PagePixel(x, y);
    return image.pixelColor(p.x, p.y);
  };
  EXPECT_EQ(at(2, 2), QColor(Qt::white)) << "printable area";
  // The corner pixel is at x = 499, to the right of the 495 pixels that the sheet takes up.
  EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(128, 128, 128)) << "outside the sheet";
  EXPECT_EQ(at(8, 6.5), QColor(0, 0, 255)) << "the plot in its frame at (3 cm, 4 cm), 10 x 5 cm";
  EXPECT_EQ(at(2.5, 6.5), QColor(Qt::white));
  EXPECT_EQ(at(16, 16), QColor(255, 0, 0)) << "the box's fill";
  EXPECT_EQ(at(14, 16), QColor(Qt::black)) << "the box's frame";

  // Moving the mouse shows the page position.
  const platform::Point p = g.PagePixel(5, 7);
  preview->Image1MouseMove(p.x, p.y);
  const QString shown = preview->ShowCoordinates->item(0)->text();
  ASSERT_TRUE(shown.startsWith("x: ")) << shown.toStdString();
  // mid(3) skips the leading "x: ". The mouse stands on a whole pixel, so the position may differ
  // from 5 cm by one pixel's width.
  EXPECT_NEAR(shown.mid(3).toDouble(), 5, 1 / (PrinterMetrics.PrinterPixelsPerCmX * g.PreviewScale));
}

// The preview with one box dragged from (2 cm, 12 cm) to (10 cm, 16 cm), selected.
class PreviewBoxTest : public PrintPreviewTest {
 protected:
  void SetUp() override {
    PrintPreviewTest::SetUp();
    preview_ = OpenPreview();
    // The box starts at 12 cm, below the plot frame's end at 9 cm, so the probed pixels show only
    // paper and box. A failed ASSERT in SetUp keeps the test body from running without a selected
    // box.
    Drag(*preview_, 2, 12, 10, 16);
    ASSERT_EQ(Page().BoxCount, 1);
    ASSERT_EQ(preview_->BoxNumberEdit->value(), 1);
  }
  const QImage& Picture() const { return preview_->Image1->Picture().Image(); }
  QColor At(double xCm, double yCm) const {
    const platform::Point p = preview_->Geometry().PagePixel(xCm, yCm);
    return Picture().pixelColor(p.x, p.y);
  }
  // Answers the next run of the colour dialog with `color`, or cancels it.
  void AnswerColorDialog(std::optional<QColor> color) {
    QColorDialog* dialog = preview_->ColorDialog1;
    // The dialog blocks its caller in an event loop of its own, so the answer must be armed before
    // the click that opens it; the zero timer then fires inside that loop.
    QTimer::singleShot(0, dialog, [dialog, color] {
      ASSERT_TRUE(dialog->isVisible());
      if (color) {
        dialog->setCurrentColor(*color);
        dialog->accept();
      } else {
        dialog->reject();
      }
    });
  }
  // A picture file of 40 x 20 pixels: green on the left half, blue on the right.
  std::string WriteLogo() {
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(QColor(0, 200, 0));
    for (int y = 0; y < 20; ++y) {
      for (int x = 20; x < 40; ++x) logo.setPixelColor(x, y, QColor(0, 0, 220));
    }
    const std::string path = folder_ / "logo.png";
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(logo.save(QString::fromStdString(path)));
    return path;
  }

  std::unique_ptr<TPrintPreviewForm> preview_;
};

TEST_F(PreviewBoxTest, ArrowsStepTheSelectedBoxAndItsLinesByTheChangeSize) {
  preview_->ChangeSizeEdit->setText("0.5");
  const float x = Page().BoxX[1];
  const float width = Page().BoxWidth[1];
  // Through the arrow buttons themselves: up adds, down subtracts.
  preview_->XPosUpDown->UpArrow()->click();
  EXPECT_FLOAT_EQ(Page().BoxX[1], x + 0.5F);
  EXPECT_EQ(preview_->XposEdit->text(), QString::fromStdString(FloatToTextGeneral(x + 0.5F, 7)));
  preview_->WidthUpDown->DownArrow()->click();
  EXPECT_FLOAT_EQ(Page().BoxWidth[1], width - 0.5F);

  using platform::UpDownButton;
  struct LineStep {
    platform::UpDownButtons* arrows;
    UpDownButton button;
    float expectedX3;
    float expectedY3;
  };
  const LineStep steps[] = {
      {preview_->YPosUpDowns[3], UpDownButton::Up, 0, 0.5F},
      {preview_->XPosUpDowns[3], UpDownButton::Up, 0.5F, 0.5F},
      {preview_->YPosUpDowns[3], UpDownButton::Down, 0.5F, 0},
      {preview_->XPosUpDowns[2], UpDownButton::Up, 0.5F, 0},  // another line
  };
  for (const LineStep& step : steps) {
    preview_->XPosUpDown1Click(step.arrows, step.button);
    EXPECT_FLOAT_EQ(Page().BoxTexts[1].LineX[3], step.expectedX3);
    EXPECT_FLOAT_EQ(Page().BoxTexts[1].LineY[3], step.expectedY3);
  }
  EXPECT_FLOAT_EQ(Page().BoxTexts[1].LineX[2], 0.5F);
  EXPECT_EQ(preview_->YPosEdits[3]->text(), "0");

  // Without a selected box the arrows change nothing.
  preview_->resetAllHeadersClick();
  // A box is drawn again so that box 1 exists while none is selected; a step that wrongly fell
  // back to it would show in the values compared below.
  Drag(*preview_, 2, 12, 4, 14);
  const TPrintPageComments before = Page();
  {
    // The number is set to 0 with its signals blocked, so no handler reacts to the change. The
    // inner block ends the blocking before the arrows are tried.
    const QSignalBlocker quiet(preview_->BoxNumberEdit);
    preview_->BoxNumberEdit->setValue(0);
  }
  preview_->XPosUpDownClick(preview_->HeightUpDown, UpDownButton::Up);
  preview_->XPosUpDown1Click(preview_->XPosUpDowns[1], UpDownButton::Up);
  EXPECT_FLOAT_EQ(Page().BoxHeight[1], before.BoxHeight[1]);
  EXPECT_FLOAT_EQ(Page().BoxTexts[1].LineX[1], before.BoxTexts[1].LineX[1]);
}

TEST_F(PreviewBoxTest, AFontChosenForALineLandsInTheRecordAndIsDrawn) {
  preview_->TextEdits[2]->setText("HHHH");
  // A red line 2, as a loaded page could bring it.
  Page().BoxTexts[1].FontColors[2] = static_cast<int32_t>(platform::RgbColor(255, 0, 0));
  ApplyPageFonts();
  preview_->DrawPreview(false, true);
  const auto redHeight = [this] {
    QRect red;
    const QImage& image = Picture();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > 180 && c.green() < 100 && c.blue() < 100) red |= QRect(x, y, 1, 1);
      }
    }
    return red.height();
  };
  const int smallHeight = redHeight();
  ASSERT_GT(smallHeight, 0) << "line 2 in the program's text font";

  QFontDialog* dialog = preview_->FontDialog1;
  QTimer::singleShot(0, dialog, [dialog] {
    // Starting from the dialog's current font keeps the family, so only size and weight change.
    QFont chosen = dialog->currentFont();
    chosen.setPointSize(28);
    chosen.setBold(true);
    dialog->setCurrentFont(chosen);
    dialog->accept();
  });
  preview_->TextFont1Click(2);
  const QFont selected = dialog->selectedFont();
  const TBoxTextRecord& text = Page().BoxTexts[1];
  EXPECT_EQ(text.FontSizes[2], 28);
  // The dialog confirms the nearest style the system has.
  EXPECT_EQ(text.FontStyles[2], selected.bold() ? platform::fsBold : 0);
  // The record keeps at most 40 characters of the family name.
  EXPECT_EQ(std::string(text.FontNames[2].View()), selected.family().toStdString().substr(0, 40));
  EXPECT_EQ(text.FontColors[2], static_cast<int32_t>(platform::RgbColor(255, 0, 0))) << "the colour stays";
  EXPECT_EQ(PageCommentPages.BoxFonts[1][2].size, 28);
  EXPECT_EQ(text.FontSizes[1], shell::Globals.TextFont.size) << "only line 2";
  // The preview sets the line at its printed size: 28 points against the text font's.
  EXPECT_GT(redHeight(), smallHeight * 2);

  // Cancelled: the line keeps its font.
  QTimer::singleShot(0, dialog, [dialog] {
    dialog->setCurrentFont(QFont(dialog->currentFont().family(), 9));
    dialog->reject();
  });
  preview_->TextFont1Click(2);
  EXPECT_EQ(text.FontSizes[2], 28);
}

TEST_F(PreviewBoxTest, FrameAndFillColoursLandInTheRecordAndShowInTheBox) {
  AnswerColorDialog(QColor(0, 160, 0));
  preview_->BoxFrameColorClick();
  AnswerColorDialog(QColor(255, 200, 0));
  preview_->BoxFillColorClick();
  EXPECT_EQ(Page().FrameColor[1], static_cast<int32_t>(platform::RgbColor(0, 160, 0)));
  EXPECT_EQ(Page().FillColor[1], static_cast<int32_t>(platform::RgbColor(255, 200, 0)));
  EXPECT_EQ(preview_->BoxFillColor->palette().color(QPalette::Button), QColor(255, 200, 0));
  EXPECT_EQ(preview_->BoxFrameColor->palette().color(QPalette::ButtonText), QColor(0, 160, 0));

  EXPECT_EQ(At(6, 14), QColor(255, 200, 0)) << "the fill inside the box";
  const platform::Point corner = preview_->Geometry().PagePixel(2, 14);
  // A point on the left edge at x = 2 cm, halfway down the box, where the frame is drawn over the
  // fill.
  EXPECT_EQ(Picture().pixelColor(corner.x, corner.y), QColor(0, 160, 0)) << "the frame on its left edge";
  EXPECT_EQ(At(1, 14), QColor(Qt::white)) << "outside the box";

  // Cancelled: the colour stays.
  AnswerColorDialog(std::nullopt);
  preview_->BoxFillColorClick();
  EXPECT_EQ(Page().FillColor[1], static_cast<int32_t>(platform::RgbColor(255, 200, 0)));
}

TEST_F(PreviewBoxTest, APictureBoxShowsItsPictureUntilItIsCleared) {
  const std::string logo = WriteLogo();
  prompter_.QueueOpenFiles({logo});
  preview_->BoxPCXFileBox->click();
  ASSERT_FALSE(prompter_.FileDialogs().empty());
  EXPECT_EQ(prompter_.FileDialogs().back().folder, shell::Globals.ProjectDir);
  EXPECT_NE(prompter_.FileDialogs().back().filter.find("*.png"), std::string::npos);
  EXPECT_EQ(Page().HasPicture[1], 1);
  EXPECT_EQ(std::string(Page().BoxTexts[1].Lines[6].View()), logo);
  EXPECT_EQ(preview_->TextEdits[6]->text().toStdString(), logo);
  EXPECT_TRUE(preview_->TextEdits[6]->isReadOnly());
  EXPECT_TRUE(prompter_.Messages().empty());
  // The picture fills the box, within its frame: green on the left, blue on the right.
  EXPECT_EQ(At(3, 14), QColor(0, 200, 0));
  EXPECT_EQ(At(9, 14), QColor(0, 0, 220));

  preview_->BoxPCXFileBox->click();
  EXPECT_EQ(Page().HasPicture[1], 0);
  EXPECT_TRUE(Page().BoxTexts[1].Lines[6].Empty());
  EXPECT_FALSE(preview_->TextEdits[6]->isReadOnly());
  EXPECT_EQ(At(3, 14), QColor(Qt::white)) << "the box's fill again";
}

TEST_F(PreviewBoxTest, AnUnreadablePictureIsReportedAndTheBoxLosesIt) {
  const std::string broken = folder_ / "broken.png";
  {
    std::ofstream out(broken);
    out << "not a picture";
  }
  // A cancelled choice leaves the box as it was.
  prompter_.QueueOpenFiles({});
  // The click has already checked the box when the file dialog is cancelled, so the handler must
  // uncheck it again.
  preview_->BoxPCXFileBox->click();
  EXPECT_FALSE(preview_->BoxPCXFileBox->isChecked());
  EXPECT_EQ(Page().HasPicture[1], 0);

  prompter_.QueueOpenFiles({broken});
  preview_->BoxPCXFileBox->click();
  const std::vector<platform::ShownMessage> expected = {
      {platform::MessageKind::Error, "picture could not be loaded - please check format"}};
  EXPECT_EQ(prompter_.Messages(), expected);
  EXPECT_FALSE(preview_->BoxPCXFileBox->isChecked());
  EXPECT_EQ(Page().HasPicture[1], 0);
  EXPECT_TRUE(Page().BoxTexts[1].Lines[6].Empty());
  EXPECT_TRUE(preview_->TextEdits[6]->text().isEmpty());
  // Told once: the next drawing has no picture left to read.
  preview_->DrawPreview(false, true);
  EXPECT_EQ(prompter_.Messages().size(), 1U);
}

TEST_F(PrintPreviewTest, ZoomEnlargesThePictureToTheRubberBandAndResetGivesItBack) {
  // High enough that the first zoom is not cut down by the bitmap limit; the limit is lowered
  // further on.
  shell::Globals.MaxBitmapPixels = 50'000'000;
  auto preview = OpenPreview();
  const QSize view = preview->ScrollBox1->viewport()->size();
  const QImage& image = preview->Image1->Picture().Image();
  ASSERT_EQ(image.size(), QSize(500, 700));
  preview->ZoomButton->click();
  ASSERT_TRUE(preview->ZoomMode());

  // The band is drawn with an inverting pen: white turns black, and drawing the band elsewhere
  // gives the old place back.
  preview->Image1MouseDown(100, 100);
  preview->Image1MouseMove(180, 140);
  // A point on the left edge of the band 100 .. 180 by 100 .. 140. After the next move, (180, 120)
  // lies only on the old right edge and must be white again.
  EXPECT_EQ(image.pixelColor(100, 120), QColor(Qt::black));
  preview->Image1MouseMove(150, 170);
  EXPECT_EQ(image.pixelColor(100, 160), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(180, 120), QColor(Qt::white));
  preview->Image1MouseUp(150, 170);

  // The band of 50 x 70 pixels is to fill the view less 4 pixels, so each side of the 500 x 700
  // picture grows by view side / band side.
  const int width = (view.width() - 4) * 500 / 50;
  const int height = (view.height() - 4) * 700 / 70;
  const QImage& zoomed = preview->Image1->Picture().Image();
  EXPECT_EQ(zoomed.size(), QSize(width, height));
  EXPECT_FALSE(preview->ZoomMode());
  EXPECT_FALSE(preview->ZoomButton->isChecked());
  EXPECT_FLOAT_EQ(preview->Geometry().PreviewScale,
                  std::min(static_cast<float>(width) / 1240.0F, static_cast<float>(height) / 1754.0F));
  // The band's corner was at 100 of 500 pixels, a fifth of the width, and scrolling to a fifth of
  // the new width brings it to the view's edge.
  EXPECT_EQ(preview->ScrollBox1->horizontalScrollBar()->value(), 100 * width / 500) << "the band's corner";
  EXPECT_EQ(preview->ScrollBox1->verticalScrollBar()->value(), 100 * height / 700);
  EXPECT_TRUE(prompter_.Messages().empty());

  // A band without width changes nothing and keeps the zoom on.
  preview->ZoomButton->click();
  preview->Image1MouseDown(40, 40);
  preview->Image1MouseUp(40, 90);
  EXPECT_EQ(preview->Image1->Picture().Image().size(), QSize(width, height));
  EXPECT_TRUE(preview->ZoomMode());

  // A band too small for the bitmap limit is enlarged, and the user is told.
  shell::Globals.MaxBitmapPixels = 4'000'000;
  // A band of 2 x 2 pixels asks for a picture far above 4 million pixels. The zoom goes as far as
  // the limit allows, which is still wider than before.
  preview->Image1MouseDown(40, 40);
  preview->Image1MouseUp(42, 42);
  const QSize limited = preview->Image1->Picture().Image().size();
  EXPECT_LE(static_cast<int64_t>(limited.width()) * limited.height(), 4'000'000);
  EXPECT_GT(limited.width(), width);
  const std::vector<platform::ShownMessage> expected = {
      {platform::MessageKind::Information, "choosen zoom range too small - range has been automatically enlarged"}};
  EXPECT_EQ(prompter_.Messages(), expected);

  preview->ResetPlotButtonClick();
  EXPECT_EQ(preview->Image1->Picture().Image().size(), QSize(view.width() - 4, view.height() - 4));
  EXPECT_EQ(preview->ScrollBox1->horizontalScrollBar()->value(), 0);
}

}  // namespace
}  // namespace plot
