// The 3D data interpretation window's copy and single-cut exports driven through its handlers:
// the Surfer grid, the profile in ROHDATA, the TIFF with its world file, the KML of a slice, the
// automatic PNG export, the clipboard picture and the movie frames.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QImage>
#include <QInputDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/CommandOutput.h"
#include "platform/testing/ModalDialogDriver.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "threed/tests/Snv3DWindowFixture.h"

namespace threed {
namespace {

// ExportItems selects the export by index: 0 the Surfer grid, 1 the profile, 2 the TIFF, which
// becomes a PNG while ExportAuto is checked, and 3 the KML. ExportManual runs it once; with
// ExportAuto a move of TrackBar2 runs it. File names join the data file's name and the cut's
// label, with ':' and '.' turned into '_': "x: 0.25000" gives "BLOCK_x_ 0_25000".
class Snv3DAnalysisExportsTest : public Snv3DWindowTest {
 protected:
  void SetUp() override {
    Snv3DWindowTest::SetUp();
    plot::PlotGlobals.View3DSettings.PaletteIndex = 3;
  }
  // The movie test stores functions that refer to its own local variables. They are dropped before
  // the base fixture is taken down, so that nothing later calls into a finished test.
  void TearDown() override {
    MovieRecorder3D = {};
    Snv3DWindowTest::TearDown();
  }
  // The block of 3 lines of 64 traces along x whose sample s holds 100 s, loaded into the shown
  // window, which shows x-cut 2.
  TSnv3DAnalysis& LoadedWindow() {
    // The traces are alike in the whole block, so an x-cut spans 100 to 100 * 128 = 12800. They
    // lie 0.25 apart from x = 0, so track bar position 2 is x = 0.25 and position 3 is x = 0.5.
    const std::string file = ThreeDFile(std::vector<int32_t>(3, 64), 128,
                                        [](int32_t s, int32_t, int32_t) { return float(100 * s); }, "X", "Y",
                                        "ROHDATA/BLOCK.DAT");
    TSnv3DAnalysis& window = Window();
    window.resize(1200, 720);
    window.show();
    prompter_.QueueOpenFiles({file});
    AnswerProcessingDialog(0);
    window.LoadDataClick(window.rohdata1);
    window.TrackBar2->setValue(2);
    // Messages from loading are dropped, so that a test finds in the prompter what its own export
    // said.
    prompter_.Clear();
    return window;
  }
  // The next scale question answered with `answer` (nullopt: cancelled).
  static void AnswerScaleFactor(std::optional<QString> answer) {
    // Has to be set up before the action that asks: the question blocks its caller until it is
    // closed, so a later answer would never be given. `answer` is captured by value because the
    // handler runs after this function has returned.
    platform::testsupport::HandleNextModalDialog([answer](QWidget* widget) {
      auto* dialog = qobject_cast<QInputDialog*>(widget);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->windowTitle(), "clipboard scale factor");
      if (!answer) {
        dialog->reject();
        return;
      }
      dialog->setTextValue(*answer);
      dialog->accept();
    });
  }
  std::string Export(const std::string& name) const { return folder_.Path() + "/ASCII/" + name; }
  static std::string Text(const std::string& path) {
    std::string text;
    platform::ReadWholeFile(path, text);
    return text;
  }
};

TEST_F(Snv3DAnalysisExportsTest, TheProfileExportWritesTheCutShownIntoRohdata) {
  TSnv3DAnalysis& window = LoadedWindow();
  EXPECT_EQ(CutView.CutLabel1, "x: 0.25000");
  window.ExportItems->SetItemIndex(1);
  window.ExportManual->click();
  const std::string data = folder_.Path() + "/ROHDATA/BLOCK_x_ 0_25000.DAT";
  ASSERT_TRUE(platform::FileExists(data)) << prompter_.LastMessageText();
  // ReadFileHeader works on the shared FileHeader, whose file name must be set first. The checks
  // below then read the exported header from that same object.
  shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(data);
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 3);
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 128);
  EXPECT_EQ(shell::FileHeader.ProfileDirection.View(), "Y");
  EXPECT_DOUBLE_EQ(shell::FileHeader.XStart, 0.25);
  platform::RecordFile file;
  ASSERT_TRUE(shell::OpenTraceFile(file, data));
  shell::SampleArray samples{};
  // Samples count from 1, as in the block, so entry 64 holds 6400. The traces are read in
  // sequence, and k serves to name the failing one.
  for (int32_t k = 1; k <= 3; ++k) {
    ASSERT_TRUE(shell::ReadTrace(file, samples, 128));
    for (const int32_t s : {1, 64, 128}) EXPECT_FLOAT_EQ(samples[static_cast<size_t>(s)], 100.0F * s) << k;
  }
}

TEST_F(Snv3DAnalysisExportsTest, TheAsciiExportWritesASurferGridOfTheCut) {
  TSnv3DAnalysis& window = LoadedWindow();
  window.ExportItems->SetItemIndex(0);
  window.ExportManual->click();
  std::istringstream grid(Text(Export("BLOCK_x_ 0_25000.GRD")));
  std::string code;
  int32_t nx = 0;
  int32_t ny = 0;
  double xlo = 0, xhi = 0, ylo = 0, yhi = 0, zlo = 0, zhi = 0;
  // The ASCII grid starts with its mark, the node counts and the limits of x, y and z. The loop
  // below takes the remaining numbers until the stream ends, 3 * 128 = 384 of them.
  grid >> code >> nx >> ny >> xlo >> xhi >> ylo >> yhi >> zlo >> zhi;
  ASSERT_EQ(code, "DSAA") << prompter_.LastMessageText();
  ASSERT_EQ(nx, 3);
  ASSERT_EQ(ny, 128);
  EXPECT_DOUBLE_EQ(zlo, 100);
  EXPECT_DOUBLE_EQ(zhi, 12800);
  // Each row of the grid is one sample of the three traces.
  std::vector<double> values;
  for (double value = 0; grid >> value;) values.push_back(value);
  ASSERT_EQ(values.size(), 3U * 128U);
  for (size_t row = 0; row < 128; ++row) {
    EXPECT_EQ(values[3 * row], values[3 * row + 1]);
    EXPECT_EQ(values[3 * row], values[3 * row + 2]);
  }
  EXPECT_TRUE(platform::FileExists(folder_.Path() + "/DUMMYDAT.DAT"));
}

TEST_F(Snv3DAnalysisExportsTest, TheGeoTiffCornersAreTheOuterEdgesOfTheCut) {
  TSnv3DAnalysis& window = LoadedWindow();
  // Read before the export, which may change these plot options while it draws; the last two
  // checks compare against them.
  const bool flip = plot::PlotGlobals.FlipYAxis;
  const bool axis = plot::PlotGlobals.ShowAxis;
  window.ExportItems->SetItemIndex(2);
  window.ExportManual->click();
  const std::string tif = Export("BLOCK_x_ 0_25000.tif");
  const QImage picture(QString::fromStdString(tif));
  ASSERT_FALSE(picture.isNull()) << prompter_.LastMessageText();
  std::istringstream world(Text(Export("BLOCK_x_ 0_25000.tfw")));
  std::vector<double> v;
  for (double x = 0; world >> x;) v.push_back(x);
  ASSERT_EQ(v.size(), 6U);
  const CutViewState& c = CutView;
  // A world file gives the pixel width in v[0], the signed pixel height in v[3] and the centre of
  // the top left pixel in v[4] and v[5], so half a pixel back is the outer edge. Cells reach half
  // an increment beyond the first and last points: 3 points from 0 at an increment of 0.25 span
  // -0.125 to 0.625.
  EXPECT_NEAR(v[4] - v[0] / 2, c.WindowXOrigin[1] - c.CutIncrementX / 2, 1e-9);
  EXPECT_NEAR(v[4] - v[0] / 2 + picture.width() * v[0], c.WindowXOrigin[1] + (c.CutPointsX - 0.5) * c.CutIncrementX, 1e-6);
  EXPECT_NEAR(v[5] - v[3] / 2 + picture.height() * v[3], c.WindowYOrigin[1] - c.CutIncrementY / 2, 1e-6);
  EXPECT_EQ(plot::PlotGlobals.FlipYAxis, flip) << "the plot options are given back";
  EXPECT_EQ(plot::PlotGlobals.ShowAxis, axis);
}

TEST_F(Snv3DAnalysisExportsTest, KmlIsRefusedOutsideSlicesAndWritesTheOverlayOfASlice) {
  TSnv3DAnalysis& window = LoadedWindow();
  window.ExportItems->SetItemIndex(3);
  window.ExportManual->click();
  EXPECT_EQ(prompter_.LastMessageText(), "KML-export only possible for Slices");
  EXPECT_FALSE(window.KMLGroupBox->isVisibleTo(&window));
  // The start handler is called directly, past the hidden box, and must refuse too: without an
  // ASCII folder no export file can have been written there.
  window.ExportToKMLStartClick(window.ExportToKMLStart);
  EXPECT_FALSE(platform::FolderExists(folder_.Path() + "/ASCII"));

  window.SpeedButton3Click(window.SpeedButton3);
  window.ExportManual->click();
  ASSERT_TRUE(window.KMLGroupBox->isVisibleTo(&window));
  AnswerScaleFactor(QStringLiteral("1"));
  window.ExportToKMLStart->click();
  EXPECT_FALSE(window.KMLGroupBox->isVisibleTo(&window));
  const std::string label = CutView.CutLabel1;
  std::string base = "BLOCK_" + label;
  for (char& c : base) {
    if (c == ':' || c == '.' || c == ',' || c == '/') c = '_';
  }
  const std::string kml = Export(base + ".KML");
  ASSERT_TRUE(platform::FileExists(kml)) << prompter_.LastMessageText();
  EXPECT_FALSE(QImage(QString::fromStdString(Export(base + ".png"))).isNull());
  EXPECT_NE(Text(kml).find(base + ".png"), std::string::npos);
  // With --noout xmllint prints nothing for well-formed XML, so empty output is the pass.
  EXPECT_EQ(platform::testsupport::CommandOutput("xmllint --noout '" + kml + "'"), "");
}

TEST_F(Snv3DAnalysisExportsTest, TheAutomaticKmlAsksNoFactorShrinksOnceAndIconsReachGdal) {
  TSnv3DAnalysis& window = LoadedWindow();
  window.SpeedButton3Click(window.SpeedButton3);
  // Both settings are there to be overruled: the automatic export works with factor 1 instead of
  // the stored 0.5, and 20000 pixels are fewer than the picture needs, so it must shrink and say
  // so.
  window.ClipboardScaleFactor = 0.5F;
  shell::Globals.MaxBitmapPixels = 20000;
  window.ExportItems->SetItemIndex(3);
  window.ExportAuto->setChecked(true);
  window.ExportAutoClick();
  bool asked = false;
  {
    // Any question shown is noted and closed.
    QObject scope;
    // A question would block setValue below, so the timer, which keeps firing inside a modal
    // dialog, closes it and leaves the failure to `asked`. The timer belongs to `scope` and ends
    // with the block, before the later exports.
    auto* watch = new QTimer(&scope);
    QObject::connect(watch, &QTimer::timeout, [&asked] {
      if (QWidget* dialog = QApplication::activeModalWidget()) {
        asked = true;
        dialog->close();
      }
    });
    watch->start(5);
    prompter_.Clear();
    window.TrackBar2->setValue(3);
  }
  EXPECT_FALSE(asked);
  EXPECT_FLOAT_EQ(window.ClipboardScaleFactor, 1);
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"chosen scale factor too big - factor has been automatically decreased"});
  EXPECT_TRUE(window.ExportAuto->isChecked());
  std::string base = "BLOCK_" + CutView.CutLabel1;
  for (char& c : base) {
    if (c == ':' || c == '.' || c == ',' || c == '/') c = '_';
  }
  const QImage overlay(QString::fromStdString(Export(base + ".png")));
  ASSERT_FALSE(overlay.isNull());
  EXPECT_LE(overlay.width() * overlay.height(), 20000);

  window.ExportAuto->setChecked(false);
  window.ExportAutoClick();
  window.KMLCreateBox->SetItemIndex(1);
  EXPECT_FALSE(window.KMLCreateIcons->isHidden());
  window.ExportToKMLStart->click();
  const std::string kml = Export(base + ".KML");
  EXPECT_EQ(KmlExportControls.KMLCreateBox, 1);
  // ogrinfo lists the layers with their feature counts; the icon export has to make one feature
  // for each point of the slice.
  const std::string gdal = platform::testsupport::CommandOutput("ogrinfo -ro -al '" + kml + "'");
  EXPECT_NE(gdal.find("Feature Count: " + std::to_string(CutView.CutPointsX * CutView.CutPointsY)), std::string::npos)
      << gdal;
}

TEST_F(Snv3DAnalysisExportsTest, TheAutomaticPngExportFollowsTheTrackBarIntoANewAsciiFolder) {
  TSnv3DAnalysis& window = LoadedWindow();
  window.ExportAuto->setChecked(true);
  window.ExportAutoClick();
  EXPECT_EQ(window.ExportItems->ItemText(2), "PNG");
  EXPECT_FALSE(window.ExportManual->isEnabled());
  window.ExportItems->SetItemIndex(2);
  // The move of the track bar is the trigger here, as the manual button is disabled. Position 3 is
  // x = 0.5, hence the name with 0_50000.
  window.TrackBar2->setValue(3);
  const QImage png(QString::fromStdString(Export("BLOCK_x_ 0_50000.png")));
  ASSERT_FALSE(png.isNull()) << prompter_.LastMessageText() << " " << CutView.CutLabel1;
  EXPECT_EQ(png.size(), window.Image1->size());
  EXPECT_EQ(png, window.Image1->grab().toImage().convertToFormat(png.format()));
}

TEST_F(Snv3DAnalysisExportsTest, TheClipboardTakesTheWindowsPicturesAtTheChosenScale) {
  TSnv3DAnalysis& window = LoadedWindow();
  const QImage shown = window.Image1->grab().toImage();
  AnswerScaleFactor(QStringLiteral("1"));
  window.CopyToClipboard1->trigger();
  EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            shown.convertToFormat(QImage::Format_RGB32));
  EXPECT_FALSE(window.SpeedButton0->isChecked());

  // Emptied first, since otherwise the picture of the first copy could still be there after the
  // refused factor.
  QApplication::clipboard()->clear();
  AnswerScaleFactor(QStringLiteral("two"));
  window.CopyToClipboard1->trigger();
  EXPECT_EQ(prompter_.LastMessageText(), "'two' is not a valid floating point value");
  EXPECT_TRUE(QApplication::clipboard()->image().isNull());

  AnswerScaleFactor(QStringLiteral("2"));
  window.SpeedButton0Click(window.SpeedButton0);
  const QImage doubled = QApplication::clipboard()->image();
  EXPECT_NEAR(doubled.width(), 2 * shown.width(), 4);
  EXPECT_NEAR(doubled.height(), 2 * shown.height(), 4);
  EXPECT_FLOAT_EQ(window.ClipboardScaleFactor, 2);
  EXPECT_EQ(window.Image1->size(), shown.size()) << "the layout is given back";

  // Beyond the largest bitmap both sides shrink, with the message.
  shell::Globals.MaxBitmapPixels = 40000;
  prompter_.Clear();
  AnswerScaleFactor(QStringLiteral("3"));
  window.CopyToClipboard1->trigger();
  EXPECT_EQ(prompter_.LastMessageText(), "choosen scale factor too big - factor has been automatically decreased");
  EXPECT_LE(QApplication::clipboard()->image().width() * QApplication::clipboard()->image().height(), 40000 + 4000);
}

TEST_F(Snv3DAnalysisExportsTest, FileSavesThePictureAndTheXyzCutsViewIsCopiedAsItStandsWithoutAFactor) {
  TSnv3DAnalysis& window = LoadedWindow();
  const std::string file = folder_.Path() + "/copy.png";
  prompter_.QueueSaveFile(file);
  AnswerScaleFactor(QStringLiteral("1"));
  window.CopyToFile1->trigger();
  const QImage saved(QString::fromStdString(file));
  ASSERT_FALSE(saved.isNull()) << prompter_.LastMessageText();
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), window.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32));

  // The xyz-cuts view: the form right of the options panel, from the top of the images down.
  window.SpeedButton25->setChecked(true);
  window.CopyToClipboard1->trigger();
  const QImage copied = QApplication::clipboard()->image();
  EXPECT_EQ(copied.width(), window.centralWidget()->width() - window.ScrollGroupBox->width());
  EXPECT_EQ(copied.height(), window.centralWidget()->height() - window.ScrollBox1->y());
  // The copy starts at the right edge of the options panel and at the top of ScrollBox1, so a
  // point of the central widget is found in it after subtracting that width and that y.
  const QPoint inside = window.Image1->mapTo(window.centralWidget(), QPoint(window.Image1->width() / 2, 10));
  EXPECT_EQ(copied.pixel(inside.x() - window.ScrollGroupBox->width(), inside.y() - window.ScrollBox1->y()),
            window.Image1->grab().toImage().pixel(window.Image1->width() / 2, 10));

  // "e&xport" runs the data-export dialog.
  QString title;
  platform::testsupport::HandleNextModalDialog([&title](QWidget* dialog) {
    title = dialog->windowTitle();
    dialog->close();
  });
  window.export1->trigger();
  EXPECT_EQ(title, "DataExport");
}

TEST_F(Snv3DAnalysisExportsTest, ACopyOfTheCubeDrawsItWithWholeScalesOfTheFactorAndGivesThemBack) {
  TSnv3DAnalysis& window = LoadedWindow();
  window.SpeedButton19Click(window.SpeedButton19);
  window.Cube3DScaleXEdit->setValue(3);
  std::vector<int> scalesSet;
  // Connected after the scale is set to 3, so that the list holds just what the copy does. Factor
  // 2.7 is cut to 2, the scale goes to 3 * 2 = 6 for the drawing and then back to 3.
  QObject::connect(window.Cube3DScaleXEdit, &QSpinBox::valueChanged, [&scalesSet](int value) { scalesSet.push_back(value); });
  AnswerScaleFactor(QStringLiteral("2.7"));
  window.CopyToClipboard1->trigger();
  EXPECT_FLOAT_EQ(window.ClipboardScaleFactor, 2);
  EXPECT_EQ(scalesSet, (std::vector<int>{6, 3}));
  EXPECT_EQ(window.Cube3DScaleXEdit->value(), 3);
  EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

TEST_F(Snv3DAnalysisExportsTest, MovieFramesAreWholeMacroblocksPaddedInTheWindowsBackground) {
  std::vector<QImage> frames;
  bool playing = true;
  // `playing` is held by reference, so changing it at the end of the test stops the recording
  // without setting up the recorder again.
  MovieRecorder3D.Playing = [&playing] { return playing; };
  MovieRecorder3D.RecordSlide = [&frames](const QImage& picture) { frames.push_back(picture); };
  TSnv3DAnalysis& window = LoadedWindow();
  window.createMPEGfile1->setChecked(true);
  for (const int32_t position : {3, 4, 5}) window.TrackBar2->setValue(position);
  ASSERT_EQ(frames.size(), 3U);
  const QImage shown = window.Image1->grab().toImage();
  const QImage& last = frames.back();
  // Integer division rounds each side up to a multiple of 16: 705 gives 720 / 16 * 16 = 720, and
  // 720 gives 735 / 16 * 16 = 720, so a side that already fits is not padded.
  EXPECT_EQ(last.width(), (shown.width() + 15) / 16 * 16);
  EXPECT_EQ(last.height(), (shown.height() + 15) / 16 * 16);
  // The picture keeps the top left place and the padding lies right of and below it. The bottom
  // left pixel is padding only if the height grew, hence the condition that follows.
  EXPECT_EQ(last.copy(0, 0, shown.width(), shown.height()), shown.convertToFormat(last.format()));
  if (last.height() > shown.height()) {
    EXPECT_EQ(QColor(last.pixel(0, last.height() - 1)), window.palette().color(QPalette::Window));
  }
  playing = false;
  window.TrackBar2->setValue(6);
  EXPECT_EQ(frames.size(), 3U) << "no frame while the recorder does not play";
}

}  // namespace
}  // namespace threed
