// The 3-component panel of the 2D data analysis window on a profile of three ensembles of the
// components x, y, z: the mode switch, the display of the components over the windows, the
// plane with the hodogram and cube windows, the colouring and the save of the angle and
// linearity profiles.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <string>

#include "analysis/AnalysisState.h"
#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/forms/HodogramForm.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "platform/FileSystem.h"
#include "platform/RecordFile.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/NumericLabel.h"
#include "platform/qt/Rot3DView.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/WindowFit.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/TraceFile.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Cube3DForm.h"

namespace analysis {
namespace {

constexpr int32_t kTraces = 9;
constexpr int32_t kSamples = 40;

// The motion of ensemble e (1..3) as amplitudes of its components x, y, z: along y and z alike,
// along z alone, along y twice as far as along z; x reversed in the second ensemble.
float ComponentAmplitude(int32_t ensemble, int32_t component) {
  static constexpr float kAmplitudes[4][4] = {{}, {0, 1, 1, 1}, {0, -1, 0, 1}, {0, 1, 2, 1}};
  return kAmplitudes[ensemble][component];
}

float Wave(int32_t s) { return 1000.0F * static_cast<float>(std::sin(2 * std::numbers::pi * s / 10.0)); }

class DataAnalysisThreeCompTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    profile_ = Profile(
        "THREE.00T", kTraces, kSamples,
        [](int32_t t, int32_t s) { return ComponentAmplitude((t - 1) / 3 + 1, (t - 1) % 3 + 1) * Wave(s); },
        "Pointmode", 0, [](int32_t t, shell::TTraceRecord& record) {
          record.FieldRecordNumber = (t - 1) % 3 + 1;
          record.EnsembleNumber = (t - 1) / 3 + 1;
        });
    Open(window_.procdata1, {profile_});
  }
  void TearDown() override {
    threed::CloseCube3DForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DataAnalysisTest::TearDown();
  }

  void SwitchOn() { window_.N3componentanalysis1->trigger(); }
  void Click(QAbstractButton* button) { button->click(); }
  static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  std::string Rohdata(const std::string& name) const { return folder_ / ("proj/ROHDATA/" + name); }

  std::string profile_;
};

TEST_F(DataAnalysisThreeCompTest, TheMenuItemSwitchesTheModeWithTheButtonAndShowsThePanel) {
  shell::FileHeader.PlotMode = "Pointmode";
  plot::PlotGlobals.EnergyDecay = true;
  window_.LoadSecPicks->setChecked(true);
  SwitchOn();
  EXPECT_TRUE(window_.Speed3Comp->isChecked());
  EXPECT_TRUE(plot::PlotHost.ThreeCompMode);
  EXPECT_TRUE(window_.ThreeCompPanel->isVisible());
  EXPECT_EQ(shell::FileHeader.PlotMode, "Wigglemode");
  EXPECT_FALSE(plot::PlotGlobals.EnergyDecay);
  EXPECT_EQ(plot::PlotGlobals.DataSlotCount, 2);
  EXPECT_TRUE(window_.ShowAmplitudes->isChecked());
  EXPECT_TRUE(window_.ManualPick->isChecked());
  for (QWidget* off : std::initializer_list<QWidget*>{window_.PhaseFollower, window_.ContinuousPick,
                                                      window_.LoadSecPicks}) {
    EXPECT_FALSE(off->isEnabledTo(off->parentWidget()));
  }
  EXPECT_FALSE(window_.LoadSecPicks->isChecked());
  EXPECT_EQ(window_.ThreeCompAnalysisLength->text(), QStringLiteral("0"));
  EXPECT_TRUE(prompter_.MessageTexts().empty()) << "components 1, 2, 3 in place: no renumbering";
  const int imagesTop = window_.Images[1]->y();

  // The button alone switches it off again; a load from the File menu does so too.
  Click(window_.Speed3Comp);
  EXPECT_FALSE(plot::PlotHost.ThreeCompMode);
  EXPECT_FALSE(window_.ThreeCompPanel->isVisible());
  EXPECT_LT(window_.Images[1]->y(), imagesTop) << "the windows move up into the panel's room";
  EXPECT_TRUE(window_.PhaseFollower->isEnabledTo(window_.PhaseFollower->parentWidget()));
  EXPECT_TRUE(window_.LoadSecPicks->isEnabledTo(window_.LoadSecPicks->parentWidget()));
  SwitchOn();
  Open(window_.procdata1, {profile_});
  EXPECT_FALSE(window_.Speed3Comp->isChecked());
  EXPECT_FALSE(window_.ThreeCompPanel->isVisible());
}

TEST_F(DataAnalysisThreeCompTest, SwitchingOnClosesTheLayerShowAndNumbersTheComponentsOfAPlainProfile) {
  window_.SpeedLayerShow->setChecked(true);
  window_.SpeedLayerShowClick(window_.SpeedLayerShow);
  ASSERT_TRUE(window_.LayerShowPanel->isVisible());
  const std::string plain = Profile("PLAIN.00T", 6, 20, Flat);
  Open(window_.procdata1, {plain});
  SwitchOn();
  EXPECT_FALSE(window_.SpeedLayerShow->isChecked());
  EXPECT_FALSE(window_.LayerShowPanel->isVisible());
  EXPECT_FALSE(window_.LayerShowColors->isVisible());
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"3component traceheader values (ensembleno and component) have been automatically set"});
  shell::ReadListedFileHeader(1);
  platform::RecordFile file;
  ASSERT_TRUE(file.Open(plain, platform::OpenMode::ReadOnly, shell::TraceRecordLength()));
  for (int32_t t = 1; t <= 6; ++t) {
    ASSERT_TRUE(shell::ReadTrace(file, shell::Traces.TraceBuffer, shell::FileHeader.NumberOfSamples));
    EXPECT_EQ(shell::Traces.TraceHeader.FieldRecordNumber, (t - 1) % 3 + 1) << t;
  }
}

TEST_F(DataAnalysisThreeCompTest, ComponentsFillThreeWindowsWithTheirTracesAndEnsemblesOne) {
  SwitchOn();
  window_.ThreeCompSortBox->SetItemIndex(1);
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  EXPECT_EQ(h.DataFileNames[2], profile_);
  EXPECT_EQ(h.DataFileNames[3], profile_);
  EXPECT_EQ(plot::PlotGlobals.DataSlotCount, 3);
  EXPECT_TRUE(window_.ThreeCompView->isEnabled());
  EXPECT_FALSE(window_.InfoLabels[3]->isHidden());
  // Window n shows component n of every ensemble: x (1, -1, 1), y (1, 0, 2) and z (1, 1, 1)
  // times the wave, so the three pictures differ.
  for (size_t n : {1U, 2U, 3U}) ASSERT_TRUE(window_.Images[n]->isVisible()) << n;
  EXPECT_NE(Picture(1), Picture(2));
  EXPECT_NE(Picture(2), Picture(3));
  EXPECT_NE(Picture(1), Picture(3));
  const QImage x = Picture(1);

  window_.ThreeCompSortBox->SetItemIndex(0);
  EXPECT_EQ(plot::PlotGlobals.DataSlotCount, 1);
  EXPECT_FALSE(plot::PlotGlobals.ShowSecondLine);
  EXPECT_FALSE(window_.ThreeCompView->isEnabled());
  EXPECT_TRUE(window_.Images[1]->isVisible());
  EXPECT_TRUE(window_.Images[2]->isHidden() || window_.Images[2]->width() == 0);
  EXPECT_GT(window_.Images[1]->width(), x.width());
  EXPECT_NE(Picture(1), x) << "every trace in one window";
}

TEST_F(DataAnalysisThreeCompTest, TheViewBoxSetsTheSlotsAndSplits) {
  SwitchOn();
  window_.ThreeCompSortBox->SetItemIndex(1);
  struct Case {
    int view;
    int32_t slotCount;
    bool secondLine;
    bool horizontalSplit;
    bool info3;
  };
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  for (const Case& c : {Case{3, 2, true, true, false}, Case{0, 3, true, false, true}, Case{5, 1, false, false, false},
                        Case{1, 2, true, true, false}}) {
    SCOPED_TRACE(c.view);
    shell::FileHeader.DataFileNames[2].clear();
    window_.ThreeCompView->SetItemIndex(c.view);
    EXPECT_EQ(g.DataSlotCount, c.slotCount);
    EXPECT_EQ(g.ShowSecondLine, c.secondLine);
    EXPECT_EQ(g.HorizontalSplit, c.horizontalSplit);
    EXPECT_FALSE(g.VerticalSplit);
    EXPECT_EQ(!window_.InfoLabels[3]->isHidden(), c.info3);
    if (c.secondLine) {
      EXPECT_EQ(shell::FileHeader.DataFileNames[2], profile_);
    }
  }
}

TEST_F(DataAnalysisThreeCompTest, ThePlaneXyzDisablesTheSaveAndTheHodogramButtonShowsTheCube) {
  SwitchOn();
  window_.ThreeCompPlanes->SetItemIndex(3);
  for (QWidget* off : std::initializer_list<QWidget*>{window_.ThreeCompSave, window_.ThreeCompColorAssignment,
                                                      window_.ThreeCompColorTransfer}) {
    EXPECT_FALSE(off->isEnabled());
  }
  EXPECT_FALSE(plot::PlotHost.ThreeCompPlanes);
  Click(window_.ThreeCompHodogram);
  ASSERT_NE(threed::Cube3DForm, nullptr);
  EXPECT_TRUE(threed::Cube3DForm->isVisible());
  EXPECT_EQ(threed::Cube3DForm->windowTitle(), QStringLiteral("Cube3DForm"));
  EXPECT_EQ(threed::CubeViewMode, 2);
  EXPECT_TRUE(HodogramForm == nullptr || !HodogramForm->isVisible());

  // Another plane with the button down: the hodogram in place of the cube.
  window_.ThreeCompPlanes->SetItemIndex(1);
  Settle();
  EXPECT_EQ(threed::Cube3DForm, nullptr);
  ASSERT_NE(HodogramForm, nullptr);
  EXPECT_TRUE(HodogramForm->isVisible());
  EXPECT_TRUE(window_.ThreeCompSave->isEnabled());
  EXPECT_TRUE(plot::PlotHost.ThreeCompPlanes);
  EXPECT_EQ(plot::PlotHost.ThreeCompAnalysis.Plane, 1);
  Click(window_.ThreeCompHodogram);
  EXPECT_FALSE(HodogramForm->isVisible());

  // Closing the cube of "xyz" releases the button.
  window_.ThreeCompPlanes->SetItemIndex(3);
  Click(window_.ThreeCompHodogram);
  ASSERT_NE(threed::Cube3DForm, nullptr);
  platform::testsupport::ExpectFitsSmallestScreen(*threed::Cube3DForm);
  threed::Cube3DForm->close();
  Settle();
  EXPECT_EQ(threed::Cube3DForm, nullptr);
  EXPECT_FALSE(window_.ThreeCompHodogram->isChecked());

  // Closing the 2D window closes both.
  Click(window_.ThreeCompHodogram);
  HodogramForm->show();
  window_.close();
  Settle();
  EXPECT_EQ(threed::Cube3DForm, nullptr);
  EXPECT_FALSE(HodogramForm->isVisible());
}

TEST_F(DataAnalysisThreeCompTest, ColouringOnAndOffGivesTheWiggleFillAndValueUnitBack) {
  SwitchOn();
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.WiggleFill = 2;
  h.PlotMode = "Pointmode";
  Click(window_.ThreeCompColorAssignment);
  EXPECT_EQ(h.WiggleFill, 0);
  EXPECT_EQ(h.PlotMode, "Wigglemode");
  EXPECT_EQ(std::string(h.ValueDimension.View()), std::string("angle \xB0"));
  EXPECT_FLOAT_EQ(h.PlotScale, 22.75F);
  EXPECT_FLOAT_EQ(h.AmplitudeZeroLevel, 0.0F);
  EXPECT_TRUE(window_.ThreeCompColorTransfer->isEnabled());
  EXPECT_TRUE(plot::PlotHost.ThreeCompPolarisation());

  // "dipole/frame": angles about the antenna orientation, and back.
  Click(window_.ThreeCompGPR);
  EXPECT_FLOAT_EQ(h.PlotScale, 11.375F);
  EXPECT_FLOAT_EQ(h.AmplitudeZeroLevel, 180.0F);
  EXPECT_TRUE(plot::PlotHost.ThreeCompAnalysis.DipoleFrame);
  Click(window_.ThreeCompGPR);
  EXPECT_FLOAT_EQ(h.PlotScale, 22.75F);
  EXPECT_FLOAT_EQ(h.AmplitudeZeroLevel, 0.0F);

  Click(window_.ThreeCompColorAssignment);
  EXPECT_EQ(h.WiggleFill, 2);
  EXPECT_EQ(h.ValueDimension, "amplitude");
  EXPECT_FALSE(window_.ThreeCompColorTransfer->isEnabled());
  EXPECT_FALSE(plot::PlotHost.ThreeCompColors());

  // Switching the mode off ends a running colouring the same way.
  window_.ThreeCompGPR->setChecked(true);
  Click(window_.ThreeCompColorAssignment);
  EXPECT_FLOAT_EQ(h.PlotScale, 11.375F);
  EXPECT_FLOAT_EQ(h.AmplitudeZeroLevel, 180.0F);
  Click(window_.Speed3Comp);
  EXPECT_FALSE(window_.ThreeCompColorAssignment->isChecked());
  EXPECT_EQ(h.WiggleFill, 2);
  EXPECT_EQ(h.ValueDimension, "amplitude");
}

// Reads back one saved profile: its header and, per trace, the trace number and the values at
// sample `s`.
struct SavedTrace {
  int32_t traceNumber = 0;
  float value = 0;
};
std::vector<SavedTrace> ReadSaved(const std::string& name, int32_t s) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = shell::HeaderFileNameFor(name);
  shell::ReadFileHeader(1, shell::HeaderModeNoRefresh, 0);
  std::vector<SavedTrace> traces;
  platform::RecordFile file;
  if (h.HeaderReadError || !file.Open(name, platform::OpenMode::ReadOnly, shell::TraceRecordLength())) return traces;
  while (shell::ReadTrace(file, shell::Traces.TraceBuffer, h.NumberOfSamples)) {
    traces.push_back({shell::Traces.TraceHeader.TraceNumber, shell::Traces.TraceBuffer[static_cast<size_t>(s)]});
  }
  return traces;
}

TEST_F(DataAnalysisThreeCompTest, NineTracesSavedInThePlaneYzGiveTwoProfilesOfThreeTraces) {
  SwitchOn();
  window_.ThreeCompPlanes->SetItemIndex(2);
  window_.ThreeCompAnalysisLength->setText(QStringLiteral("4"));
  Click(window_.ThreeCompSave);
  EXPECT_FALSE(window_.ThreeCompSave->isChecked());
  EXPECT_TRUE(prompter_.MessageTexts().empty()) << prompter_.LastMessageText();
  EXPECT_FLOAT_EQ(plot::PlotHost.ThreeCompAnalysisWindow, 4.0F);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, kTraces) << "the primary profile's header again";

  // y and z alike, z alone, y twice z: 45, 0 and atan(2) degrees from z towards y (or half a
  // turn on).
  const std::vector<SavedTrace> angles = ReadSaved(Rohdata("THREE_ang.dat"), 20);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 3);
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 3.0F);
  EXPECT_EQ(shell::FileHeader.PlotMode, "Pointmode");
  ASSERT_EQ(angles.size(), 3U);
  const float expected[3] = {45, 0, 63.434949F};
  for (size_t e = 0; e < 3; ++e) {
    EXPECT_EQ(angles[e].traceNumber, static_cast<int32_t>(3 * e + 2)) << e;
    EXPECT_NEAR(std::fmod(angles[e].value, 180.0F), expected[e], 0.01) << e;
  }
  const std::vector<SavedTrace> linearities = ReadSaved(Rohdata("THREE_lin.dat"), 20);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 3);
  ASSERT_EQ(linearities.size(), 3U);
  for (const SavedTrace& t : linearities) EXPECT_NEAR(t.value, 100.0F, 0.01) << t.traceNumber;
}

TEST_F(DataAnalysisThreeCompTest, AFailedSaveLeavesTheOlderProfilesAsTheyWere) {
  SwitchOn();
  window_.ThreeCompAnalysisLength->setText(QStringLiteral("4"));
  const std::string older = Rohdata("THREE_ang.dat");
  std::ofstream(older) << "older angles";
  // The linearity profile cannot be created: a folder holds its name.
  platform::CreateFolder(Rohdata("THREE_lin.dat"));
  Click(window_.ThreeCompSave);
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening outputdatafile " + Rohdata("THREE_lin.dat"));
  EXPECT_EQ(Contents(older), "older angles");
  EXPECT_FALSE(platform::FileExists(Rohdata("THREE_ang.PAR")));
  EXPECT_FALSE(window_.ThreeCompSave->isChecked());
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, kTraces);

  // An input that cannot be opened writes nothing either.
  prompter_.Clear();
  const std::string primary = shell::FileHeader.DataFileNames[1];
  platform::DeleteFile(primary);
  Click(window_.ThreeCompSave);
  ASSERT_FALSE(prompter_.MessageTexts().empty());
  EXPECT_EQ(prompter_.MessageTexts().front(), "error 2 during opening inputdatafile " + primary);
  EXPECT_EQ(Contents(older), "older angles");
}

// The running program's follower: with the panel on and the hodogram shown, a mouse move over
// window 1 draws the motion of the ensemble under the cursor.
TEST_F(DataAnalysisThreeCompTest, MovingTheMouseOverWindowOneRedrawsTheHodogramOfTheEnsembleUnderIt) {
  shell::GlobalSettings.PlotDelay = 1;
  SwitchOn();
  window_.ThreeCompPlanes->SetItemIndex(2);
  window_.ThreeCompAnalysisLength->setText(QStringLiteral("8"));
  Click(window_.ThreeCompHodogram);
  ASSERT_NE(HodogramForm, nullptr);
  ASSERT_TRUE(HodogramForm->isVisible());
  const auto move = [this](int32_t trace) {
    const QPoint p = PixelOf(1, trace, 20);
    window_.Image1MouseMove(window_.Images[1], Qt::NoButton, p.x(), p.y());
    return HodogramForm->Image1->Picture().Image().copy();
  };
  const QImage before = HodogramForm->Image1->Picture().Image().copy();
  // The y trace of the first ensemble (y and z alike), then the z trace of the second (z alone).
  const QImage diagonal = move(2);
  EXPECT_EQ(CursorReadOut.ReadOutTraceNo, 1) << "the ensemble's first trace";
  const QImage vertical = move(6);
  EXPECT_EQ(CursorReadOut.ReadOutTraceNo, 4);
  EXPECT_NE(diagonal, before);
  EXPECT_NE(vertical, diagonal);
  // The motion along z alone lies on the vertical axis: no dark pixel beside it that the
  // diagonal motion has, a quarter of the radius up and to the right of the centre.
  const QPoint centre(diagonal.width() / 2, diagonal.height() / 2);
  const int quarter = std::min(diagonal.width(), diagonal.height()) / 8;
  const auto darkNear = [&](const QImage& image, QPoint at) {
    for (int dy = -2; dy <= 2; ++dy) {
      for (int dx = -2; dx <= 2; ++dx) {
        if (qGray(image.pixel(at + QPoint(dx, dy))) < 64) return true;
      }
    }
    return false;
  };
  const QPoint offAxis = centre + QPoint(quarter, -quarter);
  EXPECT_TRUE(darkNear(diagonal, offAxis));
  EXPECT_FALSE(darkNear(vertical, offAxis));
}

// The plane "xyz": the mouse over window 1 draws the three components of the ensemble under it
// as points in the 3D cube window.
TEST_F(DataAnalysisThreeCompTest, MovingTheMouseWithThePlaneXyzRedrawsTheHodogramInTheCube) {
  shell::GlobalSettings.PlotDelay = 1;
  SwitchOn();
  window_.ThreeCompPlanes->SetItemIndex(3);
  window_.ThreeCompAnalysisLength->setText(QStringLiteral("8"));
  Click(window_.ThreeCompHodogram);
  ASSERT_NE(threed::Cube3DForm, nullptr);
  threed::TCube3DForm& cube = *threed::Cube3DForm;
  const auto move = [&](int32_t trace) {
    const QPoint p = PixelOf(1, trace, 20);
    window_.Image1MouseMove(window_.Images[1], Qt::NoButton, p.x(), p.y());
    return cube.Rot3D1->Picture();
  };
  const QImage before = cube.Rot3D1->Picture();
  const QImage diagonal = move(2);
  EXPECT_EQ(CursorReadOut.ReadOutTraceNo, 1) << "the ensemble's first trace";
  EXPECT_GT(cube.NrOfPointsFound->Value(), 0);
  const auto bluePixels = [](const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) & 0xFFFFFF) == 0x0000FF;
    }
    return count;
  };
  EXPECT_EQ(bluePixels(before), 0);
  EXPECT_GT(bluePixels(diagonal), 0);
  const QImage other = move(6);
  EXPECT_EQ(CursorReadOut.ReadOutTraceNo, 4);
  EXPECT_NE(other, diagonal);
  platform::testsupport::ExpectFitsSmallestScreen(cube);
}

// With the panel at a 1000-pixel window every control stands whole inside it, and the window
// with the panel keeps room for its display windows on a 1366 x 768 screen.
TEST_F(DataAnalysisThreeCompTest, ThePanelShowsEveryControlWholeInANarrowWindow) {
  SwitchOn();
  window_.setMinimumSize(0, 0);
  window_.resize(1000, 700);
  QApplication::processEvents();
  const QFrame& panel = *window_.ThreeCompPanel;
  for (const QWidget* control : panel.findChildren<const QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!control->isVisibleTo(&panel)) continue;
    const std::string name = control->metaObject()->className() + (" " + control->toolTip().toStdString());
    EXPECT_TRUE(panel.rect().contains(control->geometry())) << name;
    EXPECT_GE(control->width(), std::min(control->sizeHint().width(), control->maximumWidth())) << name;
  }
  window_.resize(1366, 768 - 40);
  QApplication::processEvents();
  EXPECT_GT(AnalysisWindow.WindowAreaHeight, 300);
  EXPECT_LE(window_.minimumSizeHint().height(), 768 - 40);
}

}  // namespace
}  // namespace analysis
