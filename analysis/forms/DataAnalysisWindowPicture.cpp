// The window picture of the 2D data analysis window: what the display windows show, without the
// tool bar, the tool panels, the scroll bars and the working-info strip, on white. It goes to
// the clipboard, to an image file, to the print preview or, while a movie is recorded, into
// the movie as its next slide.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/WindowPictureGeometry.h"
#include "analysis/forms/CreateMPEGFile.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/StackedButtonPair.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/PictureSaving.h"
#include "plot/ColorBar.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "velocity/CoreBars.h"

namespace analysis {
namespace {

// The button is checkable and stays down after the click; SpeedButton5Click releases it once the
// picture has been taken.
QToolButton* PictureButton(QWidget* parent, const char* caption, const char* hint) {
  auto* button = new QToolButton(parent);
  button->setText(QString::fromLatin1(caption));
  button->setToolTip(QString::fromLatin1(hint));
  button->setCheckable(true);
  return button;
}

// The colour bar of window 1 drawn again on `background`.
void RedrawColorBarOne(platform::ImageControl& bar, platform::Color background) {
  platform::Picture& picture = bar.Picture();
  plot::DrawColorBar(picture.GetCanvas(), background, 0, 0, picture.Width(), picture.Height(), "AMPLITUDE");
  picture.Repaint();
}

}  // namespace

void TDataAnalysis::BuildPictureCommands() {
  SpeedButton5 = PictureButton(Panel1, "copy", "copy image  to clipboard");
  SpeedButton28 = PictureButton(Panel1, "jpg", "copy image to file");
  // One above the other beside "print", so that the tool buttons keep within a narrow window.
  Panel1Tools->insertWidget(Panel1Tools->indexOf(SpeedButton13) + 1, StackedButtonPair(Panel1, SpeedButton5, SpeedButton28));
  // Both buttons share one handler, which tells clipboard from file by the button it is given.
  for (QToolButton* button : {SpeedButton5, SpeedButton28}) {
    connect(button, &QToolButton::clicked, this, [this, button] { SpeedButton5Click(button); });
  }

  auto* copyMenu = new QMenu(QStringLiteral("&CopyToClipboard/File"), file1);
  file1->insertMenu(print1, copyMenu);
  CopyToClipBoard1 = copyMenu->addAction(QStringLiteral("ClipBoard"));
  CopyToFile1 = copyMenu->addAction(QStringLiteral("File"));
  creatempegfile1 = new QAction(QStringLiteral("create mpeg file"), file1);
  creatempegfile1->setCheckable(true);
  // Inserted before the print item after the copy menu, so the order is copy menu, movie item,
  // print.
  file1->insertAction(print1, creatempegfile1);
  for (QAction* item : {CopyToClipBoard1, CopyToFile1}) {
    connect(item, &QAction::triggered, this, [this, item] { SpeedButton5Click(item); });
  }
  connect(creatempegfile1, &QAction::triggered, this, [this] { creatempegfile1Click(); });

  BuildCrossholePanel();

  // Hands the movie recorder the callbacks by which it works this window. They capture this, so
  // they are valid only as long as the window exists. UncheckItem merely clears the tick, while
  // StopRecording also ends the recording.
  RegisterMovieHost(*this, MovieHostKind::TwoD,
                    {.ItemChecked = [this] { return creatempegfile1->isChecked(); },
                     .UncheckItem = [this] { creatempegfile1->setChecked(false); },
                     .TakeSlide = [this] { SpeedButton5Click(creatempegfile1); },
                     .StopRecording =
                         [this] {
                           // The handler branches on the tick: left set, the call would open the
                           // recorder instead of stopping and closing it.
                           creatempegfile1->setChecked(false);
                           creatempegfile1Click();
                         },
                     .CanRecordTotalScreen = true,
                     .ShowsGpsMapOption = false});
}

// Does nothing unless velocity adaptation is on. It first puts back the work copies of both
// windows, so that the marks are not drawn over those of an earlier call, and then draws either
// the cores or the adaptations.
void TDataAnalysis::RedrawAdaptationOverlay() {
  if (!SpeedVelAdaptation->isChecked()) return;
  RestoreFromWorkCopy(2);
  RestoreFromWorkCopy(1);
  if (CoreAdaptation->isChecked()) {
    // Each window's cores are plotted with its own file header current, so the header is read
    // before every plot.
    shell::ReadListedFileHeader(1);
    PlotCoresOfWindow(1, false);
    if (plot::PlotGlobals.DataSlotCount > 1) {
      shell::ReadListedFileHeader(2);
      PlotCoresOfWindow(2, false);
    }
    velocity::ConvertCoreDataToAdaptations(CoreColumns());
    // Slot 1 is the current profile again.
    if (plot::PlotGlobals.DataSlotCount > 1) shell::ReadListedFileHeader(1);
  } else {
    UpdateAndPlotAdaptations({.Window = 1});
  }
}

// Prepares the window for the picture, grabs its client area, cuts out the part that shows the
// displays and puts the window back. The result is a null image for a total-screen movie or when
// no area is left, and callers have to expect that.
QImage TDataAnalysis::WindowPicture(QObject* Sender) {
  RedrawAdaptationOverlay();
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;

  // An overlay of two profiles shows the second profile's colour bar; the window's palette and
  // slot 1's header are current again afterwards.
  const bool overlay = g.OverlaySplit && g.DataSlotCount == 2 && !h.DataFileNames[2].empty();
  // The structures are copied whole, and only for an overlay; otherwise the kept values stay
  // defaults and are never written back.
  const shell::FileHeaderGlobals keptHeader = overlay ? h : shell::FileHeaderGlobals{};
  const plot::PlotOptionGlobals keptPlot = overlay ? g : plot::PlotOptionGlobals{};
  // Taken before the overlay palette is chosen, so that the window's own palette can be selected
  // again at the end.
  const int32_t windowPalette = plot::Palettes.ColorPaletteIndex;
  if (overlay) {
    // Slot 1 temporarily takes the header of the second profile. The name has to be set before
    // ReadFileHeader is called.
    h.HeaderFileName = shell::HeaderFileNameFor(h.DataFileNames[2]);
    h.HeaderFileName4 = h.HeaderFileName;
    shell::ReadFileHeader(1, shell::HeaderModeAll, 0);
    SwitchToOverlayPalette();
  }

  QImage picture;
  // In this case the window is left untouched and the recorder receives a null image.
  const bool totalScreen = Sender == creatempegfile1 && CreateMPEGFile != nullptr &&
                           CreateMPEGFile->MPEGTotalScreen->isChecked();
  if (!totalScreen) {
    if (ShowColorBars->isChecked()) RedrawColorBarOne(*ColorBarsImages[1], platform::clWhite);
    const bool recording = creatempegfile1->isChecked();
    // Noted before the bars are hidden, because window 2 gets back what it had. The higher windows
    // are decided by the number of data slots instead.
    const bool secondBarsShown = !HorScrollBars[2]->isHidden();
    // During a recording the bars and tools stay visible, which avoids hiding and showing them for
    // every slide. The layout is told so through Recording.
    if (!recording) {
      for (int k = 1; k <= AnalysisWindowCount; ++k) {
        HorScrollBars[static_cast<size_t>(k)]->hide();
        VerScrollBars[static_cast<size_t>(k)]->hide();
      }
      WorkingInfo->hide();
      Panel1->hide();
    }
    QWidget* client = centralWidget();
    // Palette and fill flag are kept together: white shows only with the fill on, and both have to
    // return to their former values after the grab.
    const QPalette formPalette = client->palette();
    const bool formFills = client->autoFillBackground();
    QPalette white = formPalette;
    white.setColor(QPalette::Window, Qt::white);
    client->setPalette(white);
    client->setAutoFillBackground(true);
    // grab() paints the widget with its visible children, so anything to be left out must be
    // hidden or cut off. RGB32 matches the format of the picture built below.
    const QImage form = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    client->setPalette(formPalette);
    client->setAutoFillBackground(formFills);

    WindowPictureLayout layout;
    layout.FormWidth = form.width();
    layout.FormHeight = form.height();
    layout.ToolBarHeight = Panel1->height();
    layout.WorkingInfoTop = WorkingInfoPanel->y();
    layout.ScrollBarHeight = HorScrollBars[1]->height();
    layout.Recording = recording;
    for (const QFrame* panel : {HyperbelPanel, PickPanel, CMPProcessingPanel, LayerShowPanel, CommentMarkerPanel,
                                GPSSynchronizationPanel, ThreeCompPanel}) {
      // Only panels on show take up height in the grabbed form, so hidden ones must not count.
      if (!panel->isHidden()) layout.ShownPanelHeights.push_back(panel->height());
    }
    layout.Crosshole = shell::Globals.CrossholeMode;
    layout.CrossholeStripWidth = Crosshole_filehandling->width();
    const WindowPictureArea area = WindowPictureAreaOf(layout);
    // An area without width or height leaves the picture null.
    if (area.Width > 0 && area.Height > 0) {
      picture = QImage(area.Width, area.Height, QImage::Format_RGB32);
      picture.fill(Qt::white);
      // Copies the area unscaled to the top left corner. The painter is a temporary that ends with
      // this statement, so the picture is free to be returned.
      QPainter(&picture).drawImage(0, 0, form, area.Left, area.Top, area.Width, area.Height);
    }

    // The scroll bars of the windows in use come back.
    HorScrollBars[1]->show();
    VerScrollBars[1]->show();
    HorScrollBars[2]->setVisible(secondBarsShown);
    VerScrollBars[2]->setVisible(secondBarsShown);
    for (int k = 3; k <= AnalysisWindowCount; ++k) {
      // With three data slots, window 3 gets its bars back and any higher window keeps them
      // hidden.
      HorScrollBars[static_cast<size_t>(k)]->setVisible(g.DataSlotCount >= k);
      VerScrollBars[static_cast<size_t>(k)]->setVisible(g.DataSlotCount >= k);
    }
    WorkingInfo->show();
    Panel1->show();
  }

  if (overlay) {
    // Header and plot settings come back before the palette is switched, so that the switch works
    // on this window's own state.
    h = keptHeader;
    g = keptPlot;
    SwitchToWindowPalette(windowPalette);
  }
  // Returns the bar from white to the form's grey. It follows the palette switch, so that an
  // overlay's colours do not remain in it.
  if (!totalScreen && ShowColorBars->isChecked()) RedrawColorBarOne(*ColorBarsImages[1], platform::clBtnFace);
  return picture;
}

// One handler for five senders. Any other sender gets no picture, just the adaptation marks drawn
// anew.
void TDataAnalysis::SpeedButton5Click(QObject* Sender) {
  if (!IsSenderOneOf(Sender, {SpeedButton5, CopyToClipBoard1, CopyToFile1, SpeedButton28, creatempegfile1})) {
    RedrawAdaptationOverlay();
    return;
  }
  const QImage picture = WindowPicture(Sender);
  SpeedButton5->setChecked(false);
  SpeedButton28->setChecked(false);
  // A slide is passed on even when it is null, since a total-screen movie gives no window picture.
  // The clipboard and file branches skip a null picture.
  if (Sender == creatempegfile1) {
    if (CreateMPEGFile != nullptr) CreateMPEGFile->RecordSlide(picture, MovieHostKind::TwoD);
  } else if (Sender == CopyToFile1 || Sender == SpeedButton28) {
    SaveWindowPicture(picture);
  } else if (!picture.isNull()) {
    QGuiApplication::clipboard()->setImage(picture);
  }
}

void TDataAnalysis::SaveWindowPicture(const QImage& picture) {
  if (picture.isNull()) return;
  platform::FileDialogRequest request;
  request.folder = shell::Globals.ProjectDir;
  request.filter = platform::PictureSaveFilter;
  const std::optional<std::string> file = platform::CurrentPrompter().ChooseSaveFile(request);
  // A cancelled dialog returns no name, and nothing is written.
  if (!file) return;
  // An empty message means success; anything else is shown to the user.
  const std::string message = platform::SavePictureFile(picture, *file);
  if (!message.empty()) platform::ShowError(message);
}

// Called after the item has changed: ticked opens the recorder for this window, unticked ends a
// running recording and closes the form. The form is created on first use and told its host before
// it is shown.
void TDataAnalysis::creatempegfile1Click() {
  if (creatempegfile1->isChecked()) {
    if (CreateMPEGFile == nullptr) CreateMPEGFile = new TCreateMPEGFile(this);
    CreateMPEGFile->FormShow(MovieHostKind::TwoD);
    CreateMPEGFile->show();
    CreateMPEGFile->FormActivate();
    return;
  }
  if (CreateMPEGFile == nullptr) return;
  // The recording is stopped before the form closes.
  if (CreateMPEGFile->MPEGRecord->isChecked()) CreateMPEGFile->MPEGStopClick();
  CreateMPEGFile->close();
}

// Adds a slide only if the item is ticked, the recorder exists and its MPEGPlay is down; otherwise
// the call has no effect, so it can be made after any plot.
void TDataAnalysis::AddSlideWhileRecording() {
  if (creatempegfile1->isChecked() && CreateMPEGFile != nullptr && CreateMPEGFile->MPEGPlay->isChecked()) {
    SpeedButton5Click(creatempegfile1);
  }
}

// Acts only when the item is ticked, and stops a running recording before the form is closed.
void TDataAnalysis::CloseMovieRecorder() {
  if (CreateMPEGFile == nullptr || !creatempegfile1->isChecked()) return;
  if (CreateMPEGFile->MPEGRecord->isChecked()) CreateMPEGFile->MPEGStopClick();
  CreateMPEGFile->close();
  delete CreateMPEGFile;
}

}  // namespace analysis
