// The 3D data interpretation window's print command: the windows and cube views printed as their
// picture, drawn at the printer's resolution and sent in strips; every other view printed as
// the cut (or every cut of the scroll range) through the 2D window's profile print.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/BackgroundPrintWork.h"
#include "platform/FileSystem.h"
#include "platform/ParallelParts.h"
#include "platform/Printer.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/qt/CanvasRecording.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtPicture.h"
#include "plot/AxisTitles.h"
#include "plot/BitmapTools.h"
#include "plot/ColorBar.h"
#include "plot/PlotState.h"
#include "plot/PrinterMetrics.h"
#include "plot/forms/PlotFormsState.h"
#include "plot/forms/SonvexPrint.h"
#include "shell/WindowUtilities.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/RefinedCopies.h"
#include "shell/state/ShellState.h"
#include "threed/PicturePrintLayout.h"
#include "threed/forms/Snv3DAnalysis.h"

namespace threed {
namespace {

// The print dialog's caller code of this window.
constexpr int32_t kPrintCaller3DWindow = 2;
// Compared with the bits per pixel of the display before the print dialog opens.
constexpr int32_t kLowestPrintColorDepth = 16;
// Limits the enlargement of the fonts: a printer of 2400 dpi and a screen of 96 would give 25, and
// 20 is used.
constexpr double kLargestFontFactor = 20;
// The picture print appends its own words to this hint and puts the plain text back after the
// dialog.
const char* const kSeveralFilesHint =
    "if activated several files with the same printer attributes and printer lengths are printed";
const char* const kCancelComment =
    "comment: if the printing is cancelled printing will continue until the actual printing is finished";

// The 2D window's display settings replaced by the 3D window's for as long as it lives.
class DisplaySettingsSwapped {
 public:
  // The old settings are copied before they are overwritten. The depth axis needs both the 3D
  // window's setting and the permission for the loaded data.
  DisplaySettingsSwapped() : saved_(plot::PlotGlobals.AnalysisViewSettings) {
    plot::PlotGlobals.AnalysisViewSettings = plot::PlotGlobals.View3DSettings;
    plot::PlotGlobals.AnalysisViewSettings.DepthAxis =
        plot::PlotGlobals.View3DSettings.DepthAxis && Analysis3D.DepthAxisAllowed3D;
  }
  // Runs on every way out of the scope, also on the early return when there is no file to load.
  ~DisplaySettingsSwapped() { plot::PlotGlobals.AnalysisViewSettings = saved_; }
  // A copy would write the saved settings back a second time, perhaps over newer ones.
  DisplaySettingsSwapped(const DisplaySettingsSwapped&) = delete;
  DisplaySettingsSwapped& operator=(const DisplaySettingsSwapped&) = delete;

 private:
  plot::ViewSettings saved_;
};

// The sizes of the three fonts and the length of the cube's axis cross.
struct PrintFontSizes {
  int32_t Text = 0;
  int32_t Number = 0;
  int32_t Symbol = 0;
  // Scaled along with the fonts, so that the axis cross keeps its proportion to the lettering.
  int32_t RotationAxesLength = 0;
};

// To be taken before the first SetFontSizes. Later factors multiply this snapshot and not the
// sizes in force, so they don't pile up, and a factor of 1 restores the screen's sizes.
PrintFontSizes CurrentFontSizes() {
  const shell::GlobalState& s = shell::Globals;
  return {s.TextFont.size, s.NumberFont.size, s.SymbolFont.size, CubeOverlays.RotationAxesLength};
}

// The sizes multiplied by `factor`, and the axis margins from the fonts.
void SetFontSizes(const PrintFontSizes& sizes, double factor) {
  shell::GlobalState& s = shell::Globals;
  // Halves go to the even number: size 10 at a factor of 6.25 gives 62.5 and becomes 62.
  s.TextFont.size = shell::RoundHalfEven(sizes.Text * factor);
  s.NumberFont.size = shell::RoundHalfEven(sizes.Number * factor);
  s.SymbolFont.size = shell::RoundHalfEven(sizes.Symbol * factor);
  CubeOverlays.RotationAxesLength = shell::RoundHalfEven(sizes.RotationAxesLength * factor);
  // A picture of one pixel is enough, as its canvas serves only to measure text.
  platform::QtPicture measure(1, 1);
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::UpdatePlotMarginsFromFonts(measure.GetCanvas(), g.DefaultMarginLeft, g.DefaultMarginTop);
}

// The print's large pictures, kept from one print to the next: the strip's bitmap and the
// pictures the page's recording makes of it. A repeated print then works in memory it has
// touched before instead of allocating it anew.
struct PicturePrintBuffers {
  platform::PaletteSurface Strip{0, 0};
  platform::RecordingPictures PagePictures;
};

// Made on the first call and kept until the program ends. The buffers are shared by successive
// pages, so a page still being replayed must be finished before the next recording takes them.
PicturePrintBuffers& KeptPrintBuffers() {
  static PicturePrintBuffers buffers;
  return buffers;
}

// Rows `top`..`top + height - 1` of the surface as a bitmap of their own in `strip` (white below
// the surface's end).
void CopyStrip(const platform::PaletteSurface& surface, int32_t top, int32_t height, platform::PaletteSurface& strip) {
  // Strips of one print have equal size, so the bitmap is allocated once and then reused.
  if (strip.Width() != surface.Width() || strip.Height() != height) strip.Resize(surface.Width(), height);
  strip.SetPalette(surface.Palette());
  // Both keep their rows bottom up and of the same stride, so the strip's rows on the surface are
  // one block of memory: picture row `top + y` is memory row Height() - 1 - (top + y).
  const size_t stride = static_cast<size_t>(strip.RowStride());
  // The number of strip rows that lie on the surface. With a surface of 1000 rows and strips of
  // 300, the strip at 900 has 100 rows, and one starting beyond the end has 0.
  const int32_t rows = std::clamp(surface.Height() - top, 0, height);
  const size_t below = static_cast<size_t>(height - rows) * stride;
  // With rows stored bottom up, the missing lower part of the picture is the first part of the
  // strip's memory. In the example above, 200 rows are filled before the copy starts.
  std::fill_n(strip.Bits(), below, uint8_t{0});
  // The lowest copied picture row comes first in memory: for top 0 and 300 rows of 1000 the block
  // starts at memory row 700. The limit at 0 holds for a strip beyond the surface's end.
  const uint8_t* source = surface.Bits() + static_cast<size_t>(std::max(surface.Height() - top - rows, 0)) * stride;
  const size_t bytes = static_cast<size_t>(rows) * stride;
  const int parts = platform::ParallelWidth();
  platform::RunParallelParts(parts, [&](int part) {
    // Neighbouring parts share their bound, so nothing is left out or copied twice: 10 bytes in 3
    // parts give 0-3, 3-6 and 6-10.
    const size_t from = bytes * static_cast<size_t>(part) / static_cast<size_t>(parts);
    const size_t to = bytes * static_cast<size_t>(part + 1) / static_cast<size_t>(parts);
    std::copy(source + from, source + to, strip.Bits() + below + from);
  });
}

// What the Effects or the cube's shading laid over the surface, rows `top`.. of the strip, as a
// picture of the image's width (white where nothing lies).
QImage OverlayStripOf(platform::PaletteSurfaceWidget& image, int32_t top, int32_t height) {
  QImage strip(image.DIBSurface().Width(), height, QImage::Format_RGB32);
  // The strip is later combined by And, where white leaves what is below unchanged.
  strip.fill(Qt::white);
  QPainter painter(&strip);
  // Shifted up by the strip's first row; what falls outside the strip is clipped by the painter.
  painter.drawImage(image.TrueColorOverlayPlace().translated(0, -top), image.TrueColorOverlay());
  return strip;
}

// The print dialog set up for the picture print while it is shown.
bool ConfirmPicturePrint(bool windowsView) {
  plot::TSonvexPrint& d = *plot::SonvexPrint;
  plot::PrintOptionGlobals& o = plot::PrintSettings;
  // Cleared first, so a dialog closed without confirmation counts as a refusal and not as the
  // answer of an earlier print.
  o.PrintConfirmed = false;
  o.XScaleForOutput = o.YScaleForOutput = false;
  for (QWidget* control : std::initializer_list<QWidget*>{d.FastPrint, d.PageBlocking, d.PrintFrame, d.XScaleOutput,
                                                          d.YScaleOutput, d.PrintFileName, d.PrintHeaderBoxes}) {
    control->setEnabled(false);
  }
  // Several files can be chosen in the windows view alone; the cube prints one picture.
  d.PrintSeveralFiles->setEnabled(windowsView);
  d.PrintSeveralFiles->setToolTip(QString::fromLatin1(kSeveralFilesHint) +
                                  QStringLiteral(" using the actual window combination"));
  d.PrintComment->setEnabled(Analysis3D.Primary3DFileLoaded);
  d.ControlFontsize->show();
  d.PreviewButton->hide();
  plot::PageCommentPages.PrintHostKind = kPrintCaller3DWindow;
  d.exec();
  // The dialog object is shared with the section print, so its controls are put back. This list
  // also holds the two controls that were enabled by condition above.
  for (QWidget* control :
       std::initializer_list<QWidget*>{d.FastPrint, d.PageBlocking, d.PrintSeveralFiles, d.PrintFrame, d.XScaleOutput,
                                       d.YScaleOutput, d.PrintFileName, d.PrintComment, d.PrintHeaderBoxes}) {
    control->setEnabled(true);
  }
  d.PrintSeveralFiles->setToolTip(QString::fromLatin1(kSeveralFilesHint));
  d.ControlFontsize->hide();
  d.PreviewButton->show();
  return o.PrintConfirmed;
}

// The printer in the orientation of the print settings until the print ends.
class PrinterOrientationKept {
 public:
  // The present orientation is read before the new one is set, for the destructor to restore.
  PrinterOrientationKept() : printer_(platform::CurrentPrinter()), landscape_(printer_.Landscape()) {
    printer_.SetLandscape(plot::PrintSettings.LandscapePrint);
  }
  ~PrinterOrientationKept() { printer_.SetLandscape(landscape_); }
  PrinterOrientationKept(const PrinterOrientationKept&) = delete;
  PrinterOrientationKept& operator=(const PrinterOrientationKept&) = delete;

 private:
  // Must stay declared before landscape_: members are initialised in this order, and landscape_ is
  // read through the reference.
  platform::PrinterDevice& printer_;
  bool landscape_;
};

// A size in cm as the question shows it: seven places, one decimal.
std::string OneDecimal(double value) {
  // snprintf cuts the text at the buffer's size and ends it with a zero; 12.34 becomes three
  // blanks and "12.3".
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%7.1f", value);
  return text.data();
}

}  // namespace

// Asks for the print options, computes the size on paper and has it confirmed, then prints block
// by block. For each block the picture is drawn enlarged in the window, recorded as strips, and
// replayed to the printer by a background worker while the window goes on. Global fonts, margins
// and the scroll box are changed on the way, so the order of scaling and restoring matters.
void TSnv3DAnalysis::PrintPicture() {
  Analysis3DState& a = Analysis3D;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  plot::PrintOptionGlobals& o = plot::PrintSettings;
  if (shell::Display.DisplayBitsPerPixel < kLowestPrintColorDepth) {
    platform::ShowError("printing in windows mode only allowed for high color (16 bit) graphics - please change");
    return;
  }
  if (plot::SonvexPrint == nullptr || !ConfirmPicturePrint(a.WindowsMode)) return;
  const plot::TSonvexPrint& dialog = *plot::SonvexPrint;
  const bool severalFiles = dialog.PrintSeveralFiles->isChecked() && a.WindowsMode;
  const bool controlFonts = dialog.ControlFontsize->isChecked();
  std::vector<std::string> files;
  int32_t blocks = 1;
  if (severalFiles) {
    platform::FileDialogRequest request;
    request.folder = shell::Globals.ProjectDir;
    request.filter = "data(*.??t)|*.??t|00-Ext.|*.00t|01-Ext.|*.01t|02-Ext.|*.02t|03-Ext.|*.03t|04-Ext.|*.04t";
    request.multiSelect = true;
    files = platform::CurrentPrompter().ChooseOpenFiles(request);
    // Returning here is still free of side effects on fonts, printer and window.
    if (files.empty()) return;
    // Sorting makes the blocks follow the file names and not the order of selection.
    std::sort(files.begin(), files.end());
    platform::CancelProcessing = false;
    blocks = PictureBlockCount(static_cast<int32_t>(files.size()), a.IntChoiceFileCount);
    if (blocks < 1) return;
  }

  // Set before the metrics are read, since page size and offsets depend on the orientation. The
  // old one comes back on each return below, and at the end after the last page is written.
  const PrinterOrientationKept orientation;
  bool unusable = false;
  plot::GetPrinterMetrics(unusable);
  if (unusable) {
    platform::ShowError("error in printer device");
    return;
  }
  const plot::PrinterMetricGlobals& m = plot::PrinterMetrics;
  const PrintFontSizes screenFonts = CurrentFontSizes();
  const int32_t screenPpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
  // The fonts are enlarged for a moment because the size on paper depends on the margins, and
  // SetFontSizes derives those from the fonts. A printer of 600 dpi and a screen of 96 give a
  // factor of 6.25.
  if (controlFonts) SetFontSizes(screenFonts, std::min(double(m.PrinterDpiX) / screenPpi, kLargestFontFactor));
  // The cube is one picture, so the size is computed for a single window.
  if (a.CubeMode) a.WindowRows = a.WindowColumns = 1;
  PicturePrintRequest request;
  request.XAxisLengthCm = o.PrintXLength;
  request.YAxisLengthCm = o.PrintYLength;
  request.MarginLeft = g.DefaultMarginLeft;
  request.MarginTop = g.DefaultMarginTop;
  request.PixelsPerCmX = m.PrinterPixelsPerCmX;
  request.PixelsPerCmY = m.PrinterPixelsPerCmY;
  request.Rows = a.WindowRows;
  request.Columns = a.WindowColumns;
  request.ShowAxis = g.ShowAxis;
  request.DepthAxis = g.DepthAxis;
  const PicturePrintSize size = PicturePrintSizeOf(request);
  // Back to the screen's sizes before the question appears; the request has already taken the
  // margins.
  SetFontSizes(screenFonts, 1);
  // A refusal replots the view, and nothing has been sent to the printer yet.
  if (!platform::AskYesNo("total size: x: " + OneDecimal(size.WidthCm) + " cm - y: " + OneDecimal(size.HeightCm) +
                          " cm - okay?")) {
    PlotButtonClick(print1);
    return;
  }

  // Splits the picture into strips with one height on the screen and another on paper, and gives
  // the font factor that belongs to this enlargement.
  const PicturePrintStrips strips = PlanPicturePrintStrips(size.WidthPx, size.HeightPx, screenPpi, m.PrinterDpiX);
  // Enlarged before the drawing loop; Reset1Click after the loop replots the view for the screen.
  ScrollBox1->resize(strips.ScreenWidth, strips.ScreenHeight);
  PicturePagePlacement placement;
  placement.WidthPx = size.WidthPx;
  placement.HeightPx = strips.PaperHeight;
  placement.PixelsPerCmX = m.PrinterPixelsPerCmX;
  placement.PixelsPerCmY = m.PrinterPixelsPerCmY;
  placement.PageWidth = m.PrinterPhysicalWidth;
  placement.PageHeight = m.PrinterPhysicalHeight;
  placement.OffsetX = m.PrinterOffsetX;
  placement.OffsetY = m.PrinterOffsetY;
  placement.AutomaticCenter = o.AutoCenterPrint;
  // The same check box later decides whether PrintPictureStrips draws the bar, so placement and
  // drawing agree.
  placement.ColorBar = ShowColorBars->isChecked();
  const PicturePageRect page = PlacePictureOnPage(placement, o.PrintLeftBorder, o.PrintUpperBorder);

  platform::Progress& progress = platform::CurrentProgress();
  const char* const caption = blocks < 2 ? "print one file block" : "print several file blocks";
  progress.Start(caption, blocks);
  progress.SetPosition(0);
  platform::PrinterDevice& printer = platform::CurrentPrinter();
  platform::BackgroundPrintWork printerWork;
  for (int32_t block = 1; block <= blocks; ++block) {
    // The fonts are large only while the block is drawn; they are reset before the strips are
    // recorded.
    if (controlFonts) SetFontSizes(screenFonts, strips.FontFactor);
    progress.SetText(caption);
    if (blocks >= 2) {
      progress.SetText("block " + std::to_string(block) + " of " + std::to_string(blocks) + " blocks");
      progress.SetText(kCancelComment);
    }
    // Lets a click on cancel be handled, which can set CancelProcessing.
    progress.ProcessPendingEvents();
    // A cancel seen here doesn't drop the block: it is still printed and the loop ends after it.
    const bool lastBlock = platform::CancelProcessing;
    if (severalFiles) {
      const std::vector<std::string> names = FilesOfBlock(files, block, a.IntChoiceFileCount);
      // The window's file names start at index 1, so names[0] goes to entry 1. The second
      // condition stops at the end of the table.
      for (size_t k = 0; k < names.size() && k + 1 < a.TwoDFileNames.size(); ++k) a.TwoDFileNames[k + 1] = names[k];
    }
    // The printer begins the job (after the page before) while the picture is drawn.
    bool begun = false;
    // The worker writes to begun by reference; the flag may be read only after Wait, which also
    // keeps the variable alive long enough.
    printerWork.Start([&printer, &begun] { begun = printer.BeginDoc(); });
    DrawPictureForPrint();
    SetFontSizes(screenFonts, 1);
    // Besides the start of the job, this waits for the replay of the page before, whose pictures
    // lie in the kept buffers that the new recording takes over.
    printerWork.Wait();
    if (!begun) {
      platform::ShowError("error in printer device");
      break;
    }
    // The page keeps copies of the strips and of all else it shows, so that the window may draw
    // again (the next block, or its screen picture) while the page is coded and written.
    auto recording =
        std::make_shared<platform::CanvasRecording>(*printer.PageCanvas(), &KeptPrintBuffers().PagePictures);
    PrintPictureStrips(*recording, page, strips);
    // The shared pointer is captured by value, so the recording outlives this pass of the loop.
    // Replay and EndDoc form one task, which closes the job after the whole page is on it.
    printerWork.Start([&printer, recording] {
      recording->Replay();
      printer.EndDoc();
    });
    progress.SetPosition(block);
    if (lastBlock || platform::CancelProcessing) break;
  }
  // The screen is redrawn while the last page may still be written; the recording has its own
  // copies.
  Reset1Click(print1);
  // The worker uses the printer and the kept buffers, so it must be done before the orientation is
  // restored.
  printerWork.Wait();
  progress.Finish();
  // Cleared so that a cancelled print doesn't stop a later process that asks for the same flag.
  platform::CancelProcessing = false;
}

// Windows are simply replotted at the enlarged size. For the cube the three scale boxes are raised
// by a whole factor, the picture is plotted, and the boxes get their values back.
void TSnv3DAnalysis::DrawPictureForPrint() {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  if (!Analysis3D.CubeMode) {
    PlotButtonClick(print1);
    return;
  }
  // The cube enlarged by the whole factor that fills the enlarged image, then its scales back.
  Show3DStateInControls();
  const std::array<QSpinBox*, 4> edits{Cube3DScaleXEdit, Cube3DScaleYEdit, Cube3DScaleZEdit, Cube3DMagn};
  const std::array<int32_t, 4> saved{edits[0]->value(), edits[1]->value(), edits[2]->value(), edits[3]->value()};
  // Projects the cube at its present scales, so that cubeProjection_ holds the width and height
  // the factor is computed from.
  RedrawCubes(false);
  const CubeProjection& cube = cubeProjection_;
  // The smaller of the two ratios, so the cube fits both ways. With 1950 pixels for a width of 390
  // and 1440 for a height of 360, the ratios are 5 and 4, and 4 is taken.
  const double fit = std::min(static_cast<double>(Image1->width() - g.DefaultMarginLeft) / (cube.Width + 1),
                              static_cast<double>(Image1->height() - g.DefaultMarginTop) / (cube.Height + 1));
  // Truncated, since rounding up would push the cube over the edge; a ratio below 1 leaves the
  // scales as they are.
  const int32_t k = std::max(static_cast<int32_t>(std::trunc(fit)), 1);
  // setValue makes each box signal its change; the flag is up during these steps and down again
  // before the one plot that is wanted.
  cubeRedrawBusy_ = true;
  // The first three boxes are the scales. The fourth, Cube3DMagn, is not multiplied, though it is
  // saved and restored with them.
  for (size_t i = 0; i < 3; ++i) edits[i]->setValue(k * saved[i]);
  cubeRedrawBusy_ = false;
  PlotButtonClick(print1);
  cubeRedrawBusy_ = true;
  for (size_t i = 0; i < edits.size(); ++i) edits[i]->setValue(saved[i]);
  cubeRedrawBusy_ = false;
}

// Puts one page on the canvas: strips first, then the comments, the frame and the colour bar, so
// the later items lie over the picture. The surface is read from Image1 as DrawPictureForPrint
// left it.
void TSnv3DAnalysis::PrintPictureStrips(platform::Canvas& canvas, const PicturePageRect& page,
                                        const PicturePrintStrips& strips) {
  const plot::PrinterMetricGlobals& m = plot::PrinterMetrics;
  const plot::PrintOptionGlobals& o = plot::PrintSettings;
  const platform::PaletteSurface& surface = Image1->DIBSurface();
  const bool overlay = !Image1->TrueColorOverlay().isNull();
  const int32_t width = page.Right - page.Left;
  for (int32_t k = 0; k < strips.Count; ++k) {
    // Strip k starts at k strip heights on both sides, but in different units: with 600 rows on
    // paper for 100 on the screen, strip 2 takes picture rows from 200 and lands 1200 below the
    // page rectangle's top.
    const int32_t top = page.Top + k * strips.PaperStripHeight;
    const int32_t screenTop = k * strips.ScreenStripHeight;
    // The same bitmap is refilled for each strip, so the canvas has to keep its own copy of what
    // it was given.
    platform::PaletteSurface& strip = KeptPrintBuffers().Strip;
    CopyStrip(surface, screenTop, strips.ScreenStripHeight, strip);
    // The target takes unsigned 16-bit values; a border of -5 would turn into 65531, hence the
    // limit at 0.
    plot::StretchBitmapToDC(canvas, static_cast<uint16_t>(std::max(page.Left, 0)), static_cast<uint16_t>(std::max(top, 0)),
                            static_cast<uint16_t>(width), static_cast<uint16_t>(strips.PaperStripHeight), strip,
                            platform::CopyMode::And);
    // Without effects or shading the strip is complete. Otherwise the overlay goes onto the same
    // place, again by And.
    if (!overlay) continue;
    QImage picture = OverlayStripOf(*Image1, screenTop, strips.ScreenStripHeight);
    const platform::QtCanvas source(picture);
    canvas.StretchCopy({page.Left, top, page.Left + width, top + strips.PaperStripHeight}, source,
                       {0, 0, picture.width(), picture.height()}, platform::CopyMode::And);
  }
  // An empty brush keeps the frame drawn below from filling over the picture.
  canvas.brush.style = platform::BrushStyle::Clear;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  if (o.PrintFileComment && Analysis3D.Primary3DFileLoaded) {
    canvas.font = shell::Globals.TextFont;
    const float ppcmY = m.PrinterPixelsPerCmY;
    // The room below the picture in cm, 3.2 text heights. At a text height of 80 and 236 pixels
    // per cm this is about 1.08 cm; the test avoids a division by zero.
    double s = ppcmY > 0 ? canvas.TextHeight("H") * 3.2 / ppcmY : 1;
    // A second comment line needs more room: 1.08 times 1.5 is 1.63 and is rounded to 2 cm.
    if (!h.CommentText[2].empty()) s = ppcmY > 0 ? shell::RoundHalfEven(s * 1.5) : s * 2;
    const int32_t x = page.Left + shell::RoundHalfEven(0.2 * m.PrinterPixelsPerCmX);
    const int32_t below = page.Bottom + shell::RoundHalfEven(s * ppcmY);
    // Placed upwards from the lower edge of that room. With one line and a text height of 80 the
    // edge is 256 below the picture and the text starts 192 higher, 64 below the picture.
    canvas.TextOut(x, below - shell::RoundHalfEven(canvas.TextHeight(h.CommentText[1]) * 2.4), h.CommentText[1]);
    if (!h.CommentText[2].empty()) {
      canvas.TextOut(x - CutView.PlotMarginLeft3D, below - shell::RoundHalfEven(canvas.TextHeight(h.CommentText[2]) * 1.2),
                     h.CommentText[2]);
    }
  }
  if (o.PrintWithGeneralComment) {
    canvas.font = shell::Globals.TextFont;
    const float ppcmY = m.PrinterPixelsPerCmY;
    const double s = ppcmY > 0 ? 2.0 * canvas.TextHeight("H") / ppcmY : 1;
    // Starts two text heights above the picture, which leaves about one height free between text
    // and frame.
    canvas.TextOut(page.Left, page.Top - shell::RoundHalfEven(s * ppcmY),
                   plot::SonvexPrint->GeneralCommentEdit->text().toStdString());
  }
  canvas.pen = {platform::clBlack, 1, platform::PenStyle::Solid, platform::PenMode::Copy};
  canvas.Rectangle(page.Left, page.Top, page.Right, page.Bottom);
  if (ShowColorBars->isChecked()) {
    const PicturePrintBar bar = PictureColorBar(page, m.PrinterPixelsPerCmX, m.PrinterPixelsPerCmY, o.PrintYLength);
    plot::DrawColorBar(canvas, platform::clWhite, bar.Left, bar.Top, bar.Width, bar.Height, "AMPLITUDE");
  }
}

// Prints the cut shown, or every cut of the track bar's range, by handing each as a data file to
// the 2D window through its hooks. The global name DataFileNames[1] is borrowed for this and put
// back on both ways out after it has been changed.
void TSnv3DAnalysis::PrintSections() {
  Analysis3DState& a = Analysis3D;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const AnalysisWindowPrintHooks& analysis = AnalysisWindowPrint;
  // Loading and printing are needed; the Close hook is optional and tested at each use.
  if (plot::SonvexPrint == nullptr || !analysis.LoadForPrint || !analysis.PrintShownProfile) return;
  const std::string savedFile = h.DataFileNames[1];
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const int32_t plotWidth = Image1->width() - g.PlotMarginRight - CutView.PlotMarginLeft3D;
  // The 3D window's display settings hold just for the loading and are back when the lambda
  // returns. An empty file name means there is nothing to print.
  const auto loadIntoAnalysisWindow = [&] {
    const DisplaySettingsSwapped swapped;
    const std::string file = SectionPrintFile();
    if (file.empty()) return false;
    h.DataFileNames[1] = file;
    analysis.LoadForPrint();
    return true;
  };
  // The cut is loaded once before the dialog, so the dialog opens with its profile data in place;
  // without a file the dialog isn't shown.
  bool loaded = loadIntoAnalysisWindow();
  if (analysis.Close) analysis.Close();
  plot::PrintSettings.PrintConfirmed = false;
  plot::PageCommentPages.PrintHostKind = kPrintCaller3DWindow;
  if (loaded) plot::SonvexPrint->exec();
  // Nothing to print or not confirmed: the borrowed file name goes back before leaving.
  if (!loaded || !plot::PrintSettings.PrintConfirmed) {
    h.DataFileNames[1] = savedFile;
    return;
  }
  const bool everyCut = plot::SonvexPrint->PrintSeveralFiles->isChecked();
  int32_t count = 1;
  if (everyCut) {
    // Starts at the first cut. A range of 0 to 24 gives 25 prints, and the bar is left at the last
    // cut reached.
    TrackBar2->setValue(TrackBar2->minimum());
    count = TrackBar2->maximum() - TrackBar2->minimum() + 1;
  }
  platform::Progress& progress = platform::CurrentProgress();
  progress.Start("print several files", count);
  progress.SetPosition(0);
  for (int32_t i = 1; i <= count; ++i) {
    // Replotted with the 3D window's own settings, before they are laid over the 2D window's
    // below.
    Replot3DWindows(0, true, Image1, SliceAwarePrimaryData(), 1);
    // Declared outside the inner block because it is needed after the settings have been restored.
    bool last = false;
    {
      const DisplaySettingsSwapped swapped;
      const std::string file = SectionPrintFile();
      // Cleared just before events are processed, so the value read afterwards tells of a cancel
      // in this pass. The current cut is still printed.
      platform::CancelProcessing = false;
      progress.SetText("file " + std::to_string(i) + " of " + std::to_string(count) + " files");
      progress.SetText("actual file: " + file);
      progress.SetText(kCancelComment);
      progress.ProcessPendingEvents();
      last = platform::CancelProcessing;
      // A cut that yields no file is passed over and the loop goes on with the next.
      if (!file.empty()) {
        h.DataFileNames[1] = file;
        analysis.LoadForPrint();
        std::string title;
        if (a.Primary3DFileLoaded) {
          FormatCutPositionText(TrackBar2->value() * a.CutStep, title);
          title = CutView.CutLabel1;
        } else {
          title = plot::ExtractFileNameOnly(CutView.CurrentDataFileName);
        }
        analysis.PrintShownProfile(title, ShowColorBars->isChecked(), plotWidth);
      }
    }
    if (analysis.Close) analysis.Close();
    progress.ProcessPendingEvents();
    // Catches a cancel that came while the cut was printed.
    if (platform::CancelProcessing) {
      progress.SetText("batch printing cancelled - actual printing is still completed");
      last = true;
    }
    progress.SetPosition(i);
    if (last) break;
    // No step after the last cut, which is already at the end of the bar.
    if (i < count) TrackBar2->setValue(TrackBar2->value() + 1);
  }
  progress.Finish();
  platform::CancelProcessing = false;
  h.DataFileNames[1] = savedFile;
}

// Names the file the 2D window is to load, or returns an empty string. Cuts of a 3D file are
// written to DUMMYDAT in the project folder, as are refined copies of a 2D file; another 2D file
// is used directly. Each call overwrites the previous dummy, so a cut must be printed before the
// next is fetched.
std::string TSnv3DAnalysis::SectionPrintFile() {
  const std::string dummyData = platform::JoinPath(shell::Globals.ProjectDir, "DUMMYDAT.DAT");
  const std::string dummyHeader = platform::JoinPath(shell::Globals.ProjectDir, "DUMMYDAT.PAR");
  if (Analysis3D.Primary3DFileLoaded) {
    // The writer isn't given a path, so the global output names are set before it is called.
    shell::Globals.OutputFileName = dummyData;
    shell::FileHeader.OutputHeaderFileName = dummyHeader;
    return WriteCutGridAsDataFile(1, 1) ? dummyData : std::string();
  }
  CutViewState& v = CutView;
  const bool refined = v.TraceInterpolationFactor > 1 || v.SampleInterpolationFactor > 1;
  // A refined copy is needed only in point mode with a factor above 1, for example 2 for traces
  // and 1 for samples.
  if (shell::FileHeader.PlotMode != "Pointmode" || !refined) return v.CurrentDataFileName;
  shell::Globals.OutputFileName = dummyData;
  shell::FileHeader.OutputHeaderFileName = dummyHeader;
  shell::AutoInterpolateDataFile(v.CurrentDataFileName, dummyData, v.TraceInterpolationFactor,
                                 v.SampleInterpolationFactor, 2, false);
  return platform::FileExists(dummyData) ? dummyData : std::string();
}

// Menu entry and tool button lead to the same handler; the effects handler is told which of the
// two was used.
void TSnv3DAnalysis::ConnectEffectsAndPrint() {
  connect(Effects, &QToolButton::clicked, this, [this] { EffectsClick(Effects); });
  connect(Effects1, &QAction::triggered, this, [this] { EffectsClick(Effects1); });
  connect(print1, &QAction::triggered, this, [this] { print1Click(); });
  connect(SpeedButton13, &QToolButton::clicked, this, [this] { print1Click(); });
}

// The windows view and the cube exist only as pictures; the other views show one cut, which can be
// printed as a profile.
void TSnv3DAnalysis::print1Click() {
  if (Analysis3D.WindowsMode || Analysis3D.CubeMode) {
    PrintPicture();
  } else {
    PrintSections();
  }
}

}  // namespace threed
