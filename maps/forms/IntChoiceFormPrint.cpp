// The line map's print through the program's print dialog (at a size or a scale, with frame,
// comment and comment boxes), its copy to the clipboard, the time-slice window opened from it,
// and the tool buttons of these and of the background and the 2D extraction.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>

#include "maps/forms/IntChoiceForm.h"
#include "platform/Printer.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "plot/PrintLayout.h"
#include "plot/SectionPrint.h"
#include "plot/Units.h"
#include "plot/forms/PlotFormsState.h"
#include "plot/forms/SonvexPrint.h"
#include "plot/forms/WindowPrintDialog.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/state/ShellState.h"

namespace maps {
namespace {

// The print dialog's kind of the line map's prints.
constexpr int32_t kLineMapPrintSource = 6;

int32_t RoundPixels(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

QToolButton* ToolButton(const char* caption, const char* name, const char* hint, bool toggle, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText(QString::fromLatin1(caption));
  button->setObjectName(QString::fromLatin1(name));
  if (hint != nullptr) button->setToolTip(QString::fromLatin1(hint));
  button->setCheckable(toggle);
  return button;
}

// `widget` into the next cell of a grid filled column by column in three rows.
void AppendToGrid(QWidget* panel, QWidget* widget) {
  auto* grid = static_cast<QGridLayout*>(panel->layout());
  const int k = grid->count();
  grid->addWidget(widget, k % 3, k / 3);
}

// Runs its routine when it goes out of scope, also when the scope is left by an exception.
class AtScopeEnd {
 public:
  explicit AtScopeEnd(std::function<void()> routine) : routine_(std::move(routine)) {}
  ~AtScopeEnd() { routine_(); }
  AtScopeEnd(const AtScopeEnd&) = delete;
  AtScopeEnd& operator=(const AtScopeEnd&) = delete;

 private:
  std::function<void()> routine_;
};

}  // namespace

void TIntChoiceForm::BuildMapToolButtons() {
  const char* backgroundHint = "if activated a bitmap (also georefenreced with a tfw file) will be plotted as a background";
  LoadBackgroundBitmap = ToolButton("Btm", "LoadBackgroundBitmap", backgroundHint, true, Panel3);
  SpeedButton7 = ToolButton("copy", "SpeedButton7", "copy file  to clipboard", false, Panel3);
  AppendToGrid(Panel3, LoadBackgroundBitmap);
  AppendToGrid(Panel3, SpeedButton7);

  CopyToClipboardButton = ToolButton("copy", "CopyToClipboardButton", "copy file  to clipboard", false, ProfileLinePanel1);
  SpeedButton3 = ToolButton("print", "SpeedButton3", "print actual map", false, ProfileLinePanel1);
  AppendToGrid(ProfileLinePanel1, CopyToClipboardButton);
  AppendToGrid(ProfileLinePanel1, SpeedButton3);

  LoadBackgroundBitmap1 = ToolButton("Btm", "LoadBackgroundBitmap1", backgroundHint, true, ProfileLinePanel2);
  LoadBackgroundBitmapAutomatic = new QCheckBox(QStringLiteral("auto"), ProfileLinePanel2);
  LoadBackgroundBitmapAutomatic->setObjectName(QStringLiteral("LoadBackgroundBitmapAutomatic"));
  LoadBackgroundBitmapAutomatic->setToolTip(QStringLiteral(
      "if activated geo tiff timeslices are automatically loaded and updated when moving the cursor within the primary "
      "profile"));
  CreateTimeSlices = ToolButton("timeslices", "CreateTimeSlices",
                                "allows to create timeslices and the corresponding tif files", true, ProfileLinePanel2);
  ShowExtractFrom3DData = ToolButton("2D from 3D", "ShowExtractFrom3DData",
                                     "writes a 2D-file from the traces of a 3D-file lying on one line", false,
                                     ProfileLinePanel2);
  for (QWidget* w : std::initializer_list<QWidget*>{LoadBackgroundBitmap1, LoadBackgroundBitmapAutomatic,
                                                    CreateTimeSlices, ShowExtractFrom3DData}) {
    AppendToGrid(ProfileLinePanel2, w);
  }

  for (QToolButton* button : {LoadBackgroundBitmap, LoadBackgroundBitmap1}) {
    connect(button, &QToolButton::clicked, this, [this] { LoadBackgroundBitmapClick(); });
  }
  for (QToolButton* button : {CopyToClipboardButton, SpeedButton7}) {
    connect(button, &QToolButton::clicked, this, [this] { CopyToClipboardButtonClick(); });
  }
  connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
  connect(CreateTimeSlices, &QToolButton::clicked, this, [this](bool down) {
    if (down) CreateTimeSlicesClick();
  });
  connect(ShowExtractFrom3DData, &QToolButton::clicked, this, [this] { ShowExtractFrom3DDataClick(); });
}

void TIntChoiceForm::CopyToClipboardButtonClick() {
  // The map as shown, with the current position and picks.
  QApplication::clipboard()->setImage(MapPicture().Image());
}

void TIntChoiceForm::SpeedButton3Click() {
  if (!plot::ConfirmWindowPrint(kLineMapPrintSource, [this] { return MapPicture().Image(); })) return;
  plot::PrintOptionGlobals& o = plot::PrintSettings;
  const float keptXLength = o.PrintXLength;
  const float keptYLength = o.PrintYLength;
  // At a scale the map is as long on paper as the scale makes its range (cm).
  const double cmPerUnit = 100.0 / plot::GetDistanceUnitPerMeter();
  if (o.XScaleForOutput) o.PrintXLength = static_cast<float>((View.MapXMax - View.MapXMin) / o.PrintXScale * cmPerUnit);
  if (o.YScaleForOutput) o.PrintYLength = static_cast<float>((View.MapYMax - View.MapYMin) / o.PrintYScale * cmPerUnit);
  if (const std::optional<bool> keptLandscape = plot::BeginWindowPrintPage()) {
    PrintMapPage();
    platform::CurrentPrinter().SetLandscape(*keptLandscape);
  }
  o.PrintXLength = keptXLength;
  o.PrintYLength = keptYLength;
}

void TIntChoiceForm::PrintMapPage() {
  platform::PrinterDevice& printer = platform::CurrentPrinter();
  platform::Canvas& canvas = *printer.PageCanvas();
  // A print too large for the page has ended the job with its message.
  const plot::PrintPageLayout layout = plot::CalculatePrintLayout(canvas, false, false);
  if (layout.Failed) return;
  const plot::PrintOptionGlobals& o = plot::PrintSettings;
  const plot::PrinterMetricGlobals& m = plot::PrinterMetrics;
  const int32_t left =
      std::max(0, RoundPixels((o.PrintLeftBorder + layout.LeftCm) * m.PrinterPixelsPerCmX) - m.PrinterOffsetX);
  const int32_t top = std::max(0, RoundPixels(o.PrintUpperBorder * m.PrinterPixelsPerCmY) - m.PrinterOffsetY);
  const int32_t width = RoundPixels(o.PrintXLength * m.PrinterPixelsPerCmX);
  const int32_t height = RoundPixels(o.PrintYLength * m.PrinterPixelsPerCmY);

  // The map's range on the paper's rectangle; the axes below and left of it.
  LineMapView page = View;
  page.MarginLeft = left;
  page.MarginTop = top;
  page.MarginRight = 0;
  page.MarginBottom = RoundPixels(layout.TopCm * m.PrinterPixelsPerCmY);
  page.DrawWidth = width;
  page.DrawHeight = height;
  const platform::Rect mapRect{left, top, left + width, top + height};
  if (BackgroundShown()) ShowBackgroundBitmap(canvas, mapRect);
  LineMapDrawOptions options = DrawOptions();
  options.AxisRoomLeft = RoundPixels(layout.LeftCm * m.PrinterPixelsPerCmX);
  DrawLineMap(canvas, page, options, rows_, *cache_, MapPicks, MapPickCount);

  const int32_t frameBottom = layout.OffsetYPx + layout.TotalHeightPx;
  if (o.PrintWithGeneralComment && plot::SonvexPrint != nullptr) {
    canvas.font = shell::Globals.TextFont;
    canvas.brush.style = platform::BrushStyle::Clear;
    const std::string comment = platform::ToWin1252(plot::SonvexPrint->GeneralCommentEdit->text());
    canvas.TextOut(layout.OffsetXPx, frameBottom + 2 * canvas.TextHeight("H"), comment);
  }
  if (o.PrintWithFrame) {
    canvas.pen = {platform::clBlack, 1, platform::PenStyle::Solid, platform::PenMode::Copy};
    canvas.brush.style = platform::BrushStyle::Clear;
    canvas.Rectangle(layout.OffsetXPx, layout.OffsetYPx, layout.OffsetXPx + layout.TotalWidthPx, frameBottom);
  }
  if (o.PrintHeaderBoxesOn) plot::PrintCommentBoxes(canvas);
  printer.EndDoc();
}

void TIntChoiceForm::CreateTimeSlicesClick() {
  // The header, the 2D window and the button come back also when the window fails.
  const AtScopeEnd restore([this] {
    shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
    if (LineMapHooks.ResetDataAnalysis) LineMapHooks.ResetDataAnalysis();
    CreateTimeSlices->setChecked(false);
  });
  if (LineMapHooks.ShowTimeSliceWindow) LineMapHooks.ShowTimeSliceWindow(this);
}

}  // namespace maps
