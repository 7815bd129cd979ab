// The 3D data interpretation window's exports: the cut of window 1 as a profile, a Surfer grid,
// a TIFF with its world file, a PNG and a KML file, the group "export single cuts" with its KML
// settings, and the data-export dialog.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "headers/IoState.h"
#include "io/export/AsciiExport.h"
#include "io/export/KmlExport.h"
#include "io/forms/DataExport.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/PictureFileWriter.h"
#include "platform/Prompter.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/HeaderBackup.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "threed/CutGridProfile.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"

namespace threed {
namespace {

// Writes the cut of window 1 to disk in the format chosen in ExportItems, on the export button or,
// while the automatic box is ticked, after a redraw of that window. Data formats pass through
// WriteCutGridAsDataFile, which turns cutGrid_ into a profile; for ASCII and KML that profile is a
// scratch file, read back and converted. Picture formats take the window's image and pass through
// WritePictureFile. The steps hand file names and headers to each other through shared globals, so
// the order of assignments matters, and two guard classes put header and plot settings back.
constexpr int32_t kFormatAscii = 0;
constexpr int32_t kFormatProfile = 1;
constexpr int32_t kFormatPicture = 2;  // "GeoTiff", "PNG" while the export is automatic
constexpr int32_t kFormatKml = 3;
// Index of "create single icons" in KMLCreateBox; any other index leads to the image overlay
// export.
constexpr int32_t kKindIcons = 1;

// The wait cursor and the saved header globals, given back however the export ends.
class ExportRunning {
 public:
  // Saving the header globals first lets an export overwrite them with the header of the profile
  // it writes or reads.
  ExportRunning() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    shell::SaveFileHeaderGlobals();
  }
  ~ExportRunning() {
    shell::RestoreFileHeaderGlobals();
    QApplication::restoreOverrideCursor();
  }
  // A copy would restore the header globals and pop the override cursor a second time.
  ExportRunning(const ExportRunning&) = delete;
  ExportRunning& operator=(const ExportRunning&) = delete;
};

// Despite the name, the TIFF, PNG and KML files go here too. WritePictureFile and
// ExportToASCIIClick create the folder before they write.
std::string AsciiFolderName(const std::string& base) {
  return platform::JoinPath(shell::ProjectSubfolder(shell::Globals.ProjectDir, "ASCII"), base);
}

std::string ProjectFileName(const char* name) { return platform::JoinPath(shell::Globals.ProjectDir, name); }

// The grid, TIFF, PNG and KML exports share this base name, so the files of one cut stay together;
// ExportToSonvexClick builds its name with CutProfileBaseName instead.
std::string CutBaseName() { return CutExportBaseName(Analysis3D.Data3DFileNames[1], CutView.CutLabel1); }

// `picture` encoded as `format` ("TIF", "PNG") into `file`, in a folder made when missing; false
// after the error message.
bool WritePictureFile(const QImage& picture, const char* format, const std::string& file) {
  // Format_RGB32 stores one 32-bit QRgb per pixel, which the cast of the scan line below relies
  // on.
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  std::vector<platform::Color> pixels;
  pixels.reserve(static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) pixels.push_back(platform::RgbColor(qRed(line[x]), qGreen(line[x]), qBlue(line[x])));
  }
  std::string bytes;
  platform::CreateFolder(platform::FolderOfPath(file));
  // The write runs only when the encoding succeeded, so a failed encoding leaves an existing file
  // as it was.
  if (!platform::CurrentPictureFileWriter().Encode(format, image.width(), image.height(), pixels, bytes) ||
      platform::WriteFileAtomically(file, bytes) != 0) {
    platform::ShowError("error during writing outputfile " + file);
    return false;
  }
  return true;
}

// The plot options of a picture for geographic programs, no axes and the y axis rising, while it
// exists.
class GeoPictureOptions {
 public:
  // The members take the user's settings before the body overwrites them. The changed options show
  // only in what is drawn while they are in force, so a redraw has to follow before the picture is
  // grabbed.
  GeoPictureOptions() : flip_(plot::PlotGlobals.FlipYAxis), axis_(plot::PlotGlobals.ShowAxis) {
    plot::PlotGlobals.FlipYAxis = true;
    plot::PlotGlobals.ShowAxis = false;
  }
  ~GeoPictureOptions() { Restore(); }
  // May run more than once, since it writes the same saved values each time: ExportToKMLStartClick
  // calls it early to redraw with the user's options, and the destructor then repeats it.
  void Restore() const {
    plot::PlotGlobals.FlipYAxis = flip_;
    plot::PlotGlobals.ShowAxis = axis_;
  }
  GeoPictureOptions(const GeoPictureOptions&) = delete;
  GeoPictureOptions& operator=(const GeoPictureOptions&) = delete;

 private:
  bool flip_;
  bool axis_;
};

}  // namespace

// Builds the controls, fills them from KmlExportControls and then connects them. ScrollGroupBox
// and SpeedButton0 must exist before the call, as the first is used as parent and the second is
// connected here.
void TSnv3DAnalysis::CreateCopyAndExportControls(QVBoxLayout* column) {
  QMenu* copy = menuBar()->addMenu(QStringLiteral("&Copy"));
  CopyToClipboard1 = copy->addAction(QStringLiteral("ClipBoard"));
  Image1ToClipboard1 = copy->addAction(QStringLiteral("Image&1ToClipboard"));
  CopyToFile1 = copy->addAction(QStringLiteral("File"));
  QMenu* analyse = menuBar()->addMenu(QStringLiteral("&Analyse"));
  createMPEGfile1 = analyse->addAction(QStringLiteral("&create MPEG-file"));
  createMPEGfile1->setCheckable(true);
  export1 = analyse->addAction(QStringLiteral("e&xport"));

  ExportGroupBox = new QGroupBox(QStringLiteral("export single cuts"), ScrollGroupBox);
  auto* grid = new QGridLayout(ExportGroupBox);
  grid->setContentsMargins(4, 2, 4, 2);
  ExportManual = new QPushButton(QStringLiteral("export"), ExportGroupBox);
  ExportAuto = new QCheckBox(QStringLiteral("automatic"), ExportGroupBox);
  ExportItems = new platform::RadioGroup(QStringLiteral("format"), ExportGroupBox);
  // The order has to match kFormatAscii to kFormatKml, because the handlers switch on the item
  // index: "GeoTiff" is the third entry and so index 2.
  ExportItems->SetItems({"ASCII", "Sonvexw", "GeoTiff", "KML"});
  ExportItems->SetColumns(2);
  ExportItems->SetItemIndex(kFormatProfile);
  grid->addWidget(ExportManual, 0, 0);
  grid->addWidget(ExportAuto, 0, 1);
  grid->addWidget(ExportItems, 1, 0, 1, 2);
  column->addWidget(ExportGroupBox);

  KMLGroupBox = new QGroupBox(QStringLiteral("KML"), ScrollGroupBox);
  auto* kml = new QGridLayout(KMLGroupBox);
  kml->setContentsMargins(4, 2, 4, 2);
  KMLLatitudeCoordinate = new platform::RadioGroup(QStringLiteral("latitude"), KMLGroupBox);
  KMLLatitudeCoordinate->SetItems({"x-coord", "y-coord"});
  KMLLatitudeCoordinate->SetColumns(2);
  KMLLatitudeCoordinate->setToolTip(QStringLiteral("specifies where the latitude has been stored during importing gps coordinates"));
  KMLCreateBox = new platform::RadioGroup(QStringLiteral("creation type"), KMLGroupBox);
  KMLCreateBox->SetItems({"image overlay", "create single icons"});
  KMLCreateIcons = new QGroupBox(QStringLiteral("create single icons"), KMLGroupBox);
  auto* icons = new QGridLayout(KMLCreateIcons);
  icons->setContentsMargins(4, 2, 4, 2);
  KLMIconSize = new QSpinBox(KMLCreateIcons);
  KLMIconSize->setRange(1, 1000);
  KMLIgnoreZeroValues = new QCheckBox(QStringLiteral("ignore zero values"), KMLCreateIcons);
  KMLUseTraceHeaderCoordinates = new QCheckBox(QStringLiteral("use traceheader coord."), KMLCreateIcons);
  icons->addWidget(new QLabel(QStringLiteral("icon size"), KMLCreateIcons), 0, 0);
  icons->addWidget(KLMIconSize, 0, 1);
  icons->addWidget(KMLIgnoreZeroValues, 1, 0, 1, 2);
  icons->addWidget(KMLUseTraceHeaderCoordinates, 2, 0, 1, 2);
  KMLUtmToDegreeConversion = new QCheckBox(QStringLiteral("UtmToDegree"), KMLGroupBox);
  KMLUtmToDegreeZoneCombo = new QComboBox(KMLGroupBox);
  for (int zone = 1; zone <= 60; ++zone) {
    for (const char hemisphere : {'n', 's'}) {
      // Zone 7 gives "utm07n" and "utm07s": the number is padded to two digits. The stored zone
      // text is matched against this spelling.
      KMLUtmToDegreeZoneCombo->addItem(QStringLiteral("utm%1%2").arg(zone, 2, 10, QLatin1Char('0')).arg(QLatin1Char(hemisphere)));
    }
  }
  KMLUtmToDegreeZoneCombo->setToolTip(QStringLiteral("choose the wanted utm zone from the list"));
  ExportToKMLStart = new QPushButton(QStringLiteral("start"), KMLGroupBox);
  ExportToKMLClose = new QPushButton(QStringLiteral("close"), KMLGroupBox);
  kml->addWidget(KMLLatitudeCoordinate, 0, 0, 1, 2);
  kml->addWidget(KMLCreateBox, 1, 0, 1, 2);
  kml->addWidget(KMLCreateIcons, 2, 0, 1, 2);
  kml->addWidget(KMLUtmToDegreeConversion, 3, 0);
  kml->addWidget(KMLUtmToDegreeZoneCombo, 3, 1);
  kml->addWidget(ExportToKMLStart, 4, 0);
  kml->addWidget(ExportToKMLClose, 4, 1);
  column->addWidget(KMLGroupBox);
  // The controls show the state the writer reads.
  const KmlExportControlsState& state = KmlExportControls;
  KMLLatitudeCoordinate->SetItemIndex(state.KMLLatitudeCoordinate);
  KMLCreateBox->SetItemIndex(state.KMLCreateBox);
  KLMIconSize->setValue(state.KLMIconSize);
  KMLIgnoreZeroValues->setChecked(state.KMLIgnoreZeroValues);
  KMLUseTraceHeaderCoordinates->setChecked(state.KMLUseTraceHeaderCoordinates);
  KMLUtmToDegreeConversion->setChecked(state.KMLUtmToDegreeConversion);
  // A text that matches no entry leaves the selection where it is, on the first entry, "utm01n".
  KMLUtmToDegreeZoneCombo->setCurrentText(QString::fromStdString(state.KMLUtmToDegreeZoneCombo));
  KMLCreateIcons->setVisible(state.KMLCreateBox == kKindIcons);
  // Stays hidden until ExportManualClick shows it for the KML format.
  KMLGroupBox->hide();

  for (QAction* item : {CopyToClipboard1, Image1ToClipboard1, CopyToFile1}) {
    // The item is passed on as sender, since the three menu entries and SpeedButton0 share one
    // handler.
    connect(item, &QAction::triggered, this, [this, item] { SpeedButton0Click(item); });
  }
  connect(SpeedButton0, &QToolButton::clicked, this, [this] { SpeedButton0Click(SpeedButton0); });
  connect(createMPEGfile1, &QAction::triggered, this, [this] { createMPEGfile1Click(); });
  connect(export1, &QAction::triggered, this, [this] { export1Click(); });
  connect(ExportManual, &QPushButton::clicked, this, [this] { ExportManualClick(ExportManual); });
  // Connected to clicked, which setChecked does not emit, so ExportToKMLStartClick can untick the
  // box for a while without relabelling the formats or enabling the export button.
  connect(ExportAuto, &QCheckBox::clicked, this, [this] { ExportAutoClick(); });
  connect(KMLCreateBox, &platform::RadioGroup::Clicked, this, [this] { KMLCreateBoxClick(); });
  connect(ExportToKMLStart, &QPushButton::clicked, this, [this] { ExportToKMLStartClick(ExportToKMLStart); });
  connect(ExportToKMLClose, &QPushButton::clicked, this, [this] { ExportToKMLCloseClick(); });
  // The hook may be unset, and then nothing is registered. Otherwise it gets this window with four
  // callbacks: read the movie tick, clear it, run the copy handler with createMPEGfile1 as sender,
  // and end the recording through the menu handler.
  if (MovieRecorder3D.Register) {
    MovieRecorder3D.Register(
        *this, [this] { return createMPEGfile1->isChecked(); }, [this] { createMPEGfile1->setChecked(false); },
        [this] { SpeedButton0Click(createMPEGfile1); },
        [this] {
          // setChecked does not emit triggered, so the handler is called by hand once the tick is
          // gone.
          createMPEGfile1->setChecked(false);
          createMPEGfile1Click();
        });
  }
}

// Gathers the geometry of window 1 and writes cutGrid_ to the names the caller has put in
// shell::Globals.OutputFileName and shell::FileHeader.OutputHeaderFileName. On false the user has
// already been told, so callers show no message of their own.
bool TSnv3DAnalysis::WriteCutGridAsDataFile(int32_t traceFactor, int32_t sampleFactor) {
  const CutViewState& v = CutView;
  CutProfileGeometry geometry;
  geometry.Direction = CurrentDirection();
  geometry.IncrementX = v.CutIncrementX;
  geometry.IncrementY = v.CutIncrementY;
  geometry.OriginX = v.WindowXOrigin[1];
  geometry.OriginY = v.WindowYOrigin[1];
  geometry.CutPosition = v.WindowCutPositions[1];
  // Factors below 1 are raised to 1, which keeps the points as they are.
  geometry.TraceFactor = std::max(traceFactor, 1);
  geometry.SampleFactor = std::max(sampleFactor, 1);
  // The profile's description is the first line of the memo as it stands at the moment of export.
  geometry.Description = ScrollMemo->document()->firstBlock().text().toStdString();
  if (cutGrid_.PointsX() < 1 || cutGrid_.PointsY() < 1) {
    platform::ShowError("no cut shown for the export");
    return false;
  }
  // An oversized cut is refused here, before the writer is called.
  if (RefinedSampleCount(cutGrid_, geometry) > shell::MaxNumberOfSamples) {
    platform::ShowError("the cut has more than 65500 samples per trace - the profile cannot be written");
    return false;
  }
  // The writer tells of a failed trace or header itself.
  return threed::WriteCutGridAsDataFile(cutGrid_, geometry);
}

void TSnv3DAnalysis::export1Click() {
  io::TDataExportForm dialog(this);
  dialog.exec();
}

void TSnv3DAnalysis::ExportManualClick(QObject* sender) {
  switch (ExportItems->ItemIndex()) {
    case kFormatAscii:
      ExportToASCIIClick(sender);
      break;
    case kFormatProfile:
      ExportToSonvexClick(sender);
      break;
    case kFormatPicture:
      ExportToGeotiffClick(sender);
      break;
    case kFormatKml:
      if (Analysis3D.SlicesMode) {
        // KML is the one format that does not export at once: the button opens the settings, and
        // their start button runs ExportToKMLStartClick.
        KMLGroupBox->show();
      } else {
        platform::ShowError("KML-export only possible for Slices");
      }
      break;
    default:
      break;
  }
}

// Index 2 has two meanings: the button writes a GeoTIFF, the automatic export a PNG, and the label
// follows the tick. The button is disabled while the automatic export is on.
void TSnv3DAnalysis::ExportAutoClick() {
  const bool automatic = ExportAuto->isChecked();
  ExportItems->SetItemText(kFormatPicture, automatic ? QStringLiteral("PNG") : QStringLiteral("GeoTiff"));
  ExportItems->SetItemText(kFormatKml, QStringLiteral("KML"));
  ExportManual->setEnabled(!automatic);
}

void TSnv3DAnalysis::FinishCutReplot(int32_t windowIndex) {
  const Analysis3DState& a = Analysis3D;
  // Outside WindowsMode each replotted window gives a movie frame, unless SpeedButton25 is down;
  // then only window 1 does, so a redraw of several windows counts once.
  if (!a.WindowsMode && (!SpeedButton25->isChecked() || windowIndex == 1)) GrabMovieFrame();
  if (!ExportAuto->isChecked() || windowIndex != 1 || a.WindowsMode) return;
  switch (ExportItems->ItemIndex()) {
    case kFormatKml:
      // ExportAuto as sender marks the run as automatic, so the KML export skips the question for
      // the scale factor.
      ExportToKMLStartClick(ExportAuto);
      break;
    case kFormatPicture:
      ExportCutImageAsPng();
      break;
    case kFormatProfile:
      ExportToSonvexClick(ExportManual);
      break;
    default:
      ExportToASCIIClick(ExportManual);
      break;
  }
}

// Works in two stages: the cut is written as a scratch profile in the project folder, then its
// header is read back and the profile converted to a Surfer grid or KML. The chosen format decides
// which, not the sender. ExportRunning covers the early returns as well.
void TSnv3DAnalysis::ExportToASCIIClick(QObject* sender) {
  const ExportRunning running;
  const bool kml = ExportItems->ItemIndex() == kFormatKml;
  // Has to be read before the scratch name replaces it below. After an image overlay export it
  // holds the path of the PNG just written.
  const std::string imageName = kml ? shell::Globals.OutputFileName : std::string();
  const std::string scratch = ProjectFileName("DUMMYDAT.DAT");
  shell::Globals.OutputFileName = scratch;
  shell::FileHeader.OutputHeaderFileName = ProjectFileName("DUMMYDAT.PAR");
  if (!WriteCutGridAsDataFile(1, 1)) return;
  io::ExportRun.OutputFileName = AsciiFolderName(CutBaseName() + (kml ? ".KML" : ".GRD"));
  platform::CreateFolder(platform::FolderOfPath(io::ExportRun.OutputFileName));
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = h.HeaderFileName4 = ProjectFileName("DUMMYDAT.PAR");
  // The converters get only the file name, so the header globals must describe the scratch profile
  // before they run.
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  if (h.HeaderReadError) return;
  if (kml) {
    // Carries the current settings into KmlExportControls, which the KML writer reads.
    TakeKmlControls();
    io::ExportKmlFile(scratch, imageName);
    return;
  }
  // The Surfer grid needs one fixed sorting; the user's choice from the data-export settings is
  // put back after the conversion.
  const int32_t keptSorting = io::ExportControls.ASCIIGrdSorting;
  io::ExportControls.ASCIIGrdSorting = 1;  // "x-(distance)-direction"
  io::ExportAsciiFormat(scratch, io::AsciiSurferGridCode);
  io::ExportControls.ASCIIGrdSorting = keptSorting;
}

// Writes the same kind of profile that ExportToASCIIClick uses as scratch, but under a lasting
// name in ROHDATA. Data and header file share one base name.
void TSnv3DAnalysis::ExportToSonvexClick(QObject* sender) {
  const ExportRunning running;
  const std::string base = platform::JoinPath(shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA"),
                                              CutProfileBaseName(Analysis3D.Data3DFileNames[1], CutView.CutLabel1));
  shell::Globals.OutputFileName = base + ".DAT";
  shell::FileHeader.OutputHeaderFileName = base + ".PAR";
  WriteCutGridAsDataFile(1, 1);
}

void TSnv3DAnalysis::ExportToGeotiffClick(QObject* sender) {
  QImage picture;
  {
    // The inner block ends the changed plot options before the redraws at the end of the function,
    // so the window returns to the user's axes and y direction.
    const GeoPictureOptions geo;
    Reset1Click(sender);
    Reset1Click(sender);
    picture = Image1->grab().toImage();
  }
  const std::string base = AsciiFolderName(CutBaseName());
  const CutViewState& v = CutView;
  if (WritePictureFile(picture, "TIF", base + ".tif")) {
    // The world file is written only beside a finished TIFF. It takes the size of the grabbed
    // picture in pixels, so it belongs to exactly this picture and not to another size of the
    // window.
    const std::string world = CutWorldFileText(picture.width(), picture.height(), v.CutPointsX, v.CutPointsY,
                                               v.CutIncrementX, v.CutIncrementY, v.WindowXOrigin[1], v.WindowYOrigin[1]);
    if (platform::WriteFileAtomically(base + ".tfw", world) != 0) {
      platform::ShowError("error during writing outputfile " + base + ".tfw");
    }
  }
  Reset1Click(sender);
  Reset1Click(sender);
}

// Runs from FinishCutReplot, after the cut has been drawn, and so takes the picture without the
// Reset1Click redraws of the GeoTIFF export.
void TSnv3DAnalysis::ExportCutImageAsPng() {
  const std::string name = AsciiFolderName(CutBaseName() + ".png");
  shell::Globals.OutputFileName = name;
  WritePictureFile(CopyPicture(false, platform::clWhite), "PNG", name);
}

// The reverse of the loading in CreateCopyAndExportControls: a setting added there has to be
// stored here too, or the writer keeps its old value.
void TSnv3DAnalysis::TakeKmlControls() {
  KmlExportControlsState& state = KmlExportControls;
  state.KMLLatitudeCoordinate = KMLLatitudeCoordinate->ItemIndex();
  state.KMLCreateBox = KMLCreateBox->ItemIndex();
  state.KLMIconSize = KLMIconSize->value();
  state.KMLIgnoreZeroValues = KMLIgnoreZeroValues->isChecked();
  state.KMLUseTraceHeaderCoordinates = KMLUseTraceHeaderCoordinates->isChecked();
  state.KMLUtmToDegreeConversion = KMLUtmToDegreeConversion->isChecked();
  state.KMLUtmToDegreeZoneCombo = KMLUtmToDegreeZoneCombo->currentText().toStdString();
}

void TSnv3DAnalysis::KMLCreateBoxClick() { KMLCreateIcons->setVisible(KMLCreateBox->ItemIndex() == kKindIcons); }

void TSnv3DAnalysis::ExportToKMLCloseClick() { KMLGroupBox->hide(); }

void TSnv3DAnalysis::ExportToKMLStartClick(QObject* sender) {
  // Checked again although ExportManualClick does so, because the automatic export comes here
  // directly and the mode can change while the settings are open.
  if (!Analysis3D.SlicesMode) {
    platform::ShowError("KML-export only possible for Slices");
    return;
  }
  // Icons need no picture, so this path goes straight to the data export.
  if (KMLCreateBox->ItemIndex() == kKindIcons) {
    ExportToASCIIClick(sender);
    KMLGroupBox->hide();
    return;
  }
  ClipboardScaleFactor = std::max(ClipboardScaleFactor, 1.0F);
  if (sender != ExportAuto && !AskClipboardScaleFactor()) return;
  const GeoPictureOptions geo;
  // The redraws below end in FinishCutReplot, which would start this export again while the box is
  // ticked.
  ExportAuto->setChecked(false);
  EnlargeWindow1ForPicture(sender, 0, "chosen scale factor too big - factor has been automatically decreased");
  const std::string picture = AsciiFolderName(CutBaseName() + ".png");
  const bool written = WritePictureFile(Image1->grab().toImage(), "PNG", picture);
  // Hands the picture's path to ExportToASCIIClick, which reads this global as the KML's image
  // name.
  shell::Globals.OutputFileName = picture;
  // Needed before the redraw, as the destructor would run only after it.
  geo.Restore();
  Reset1Click(sender);
  // Ticked again only for an automatic run, and only after the last redraw.
  ExportAuto->setChecked(sender == ExportAuto);
  // The KML refers to the picture, so it is left out when the picture could not be written.
  if (written) ExportToASCIIClick(sender);
  KMLGroupBox->hide();
}

}  // namespace threed
