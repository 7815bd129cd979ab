// The layer-show dialog in its three modes: pick-file choice and creation, reports from Start
// and from the batch, the distance edits, the report settings file, the per-layer velocity
// settings and a velocity file; its size and what it shows.
#include "picks/forms/LayerShowForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "pickfiles/LayerShowIo.h"
#include "pickfiles/PickState.h"
#include "pickfiles/tests/LayerPickFilesFixture.h"
#include "picks/forms/PickFormsState.h"
#include "platform/FileSystem.h"
#include "platform/ScriptedSerialPort.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/WindowPlacement.h"
#include "platform/testing/WindowFit.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

// The form gets its mode and the current layer-show name through the LayerShowHandOver hooks,
// which are bound here to plain members. A test therefore sets mode_ or layerShow_ before opening
// the dialog, and afterwards reads layerShow_ and replots_ to see what the dialog handed back.
class LayerShowFormTest : public testsupport::LayerPickFilesTest {
 protected:
  void SetUp() override {
    LayerPickFilesTest::SetUp();
    // This has to follow the base SetUp, because folder_ and the shared state belong to the base
    // fixture. The report and velocity files are later looked for in the ASCII folder below it.
    shell::Globals.ProgramDir = folder_.Path();
    shell::FileHeader.DistanceDimension = "METER";
    shell::FileHeader.VelocityDimension = "m/ns";
    shell::FileHeader.ProfileStart = 0;
    shell::FileHeader.TraceIncrement = 0.5F;
    // With a start of 0 and an increment of 0.5, 21 traces end at 0 + 20 * 0.5 = 10. That is the
    // end position the create mode has to offer.
    shell::FileHeader.NumberOfTraces = 21;
    LayerShowHandOverHooks& hooks = LayerShowHandOver;
    hooks.Mode = [this] { return mode_; };
    hooks.LayerShowFileName = [this] { return layerShow_; };
    hooks.SetLayerShowFileName = [this](const std::string& name) { layerShow_ = name; };
    hooks.Replot = [this] { ++replots_; };
    // The form is built after the header and the hooks are set, so anything it reads from them
    // already has the test's values.
    form_ = std::make_unique<TLayerShowForm>();
    qApp->installEventFilter(&placement_);
  }
  // The order matters: the filter is a member of this fixture and must leave the application
  // before it is destroyed, and the form goes while its hooks can still be called. The hooks
  // capture this, so they are emptied before the fixture ends.
  void TearDown() override {
    qApp->removeEventFilter(&placement_);
    form_.reset();
    LayerShowHandOver = {};
    LayerPickFilesTest::TearDown();
  }

  void Open(LayerShowMode mode) {
    // Qt sends no show event to a widget that is already visible. Hiding first makes a second Open
    // in one test go through the show handling again with the new mode.
    form_->hide();
    mode_ = mode;
    form_->show();
    QApplication::processEvents();
  }

  // A layer show in LINEDATA with layers 1 and 4 at positions 0..9.
  std::string WriteLayerShow(const std::string& name) {
    // Layer 1 gets a depth but no time, layer 4 gets both. The report mode still offers "1,4", so
    // a depth alone is enough for a layer to be listed.
    LayerShowHeader header{};
    header.RecordFormat = 1;
    header.Increment = 1;
    LayerShowWriter writer;
    const std::string path = PathOf("LINEDATA/" + name);
    EXPECT_TRUE(writer.Begin(path, header));
    for (int32_t i = 1; i <= 10; ++i) {
      LayerShowRecord record{};
      record.Position = static_cast<float>(i - 1);
      record.Layers[1].Depth = 1;
      record.Layers[4].Time = 20;
      record.Layers[4].Depth = 2;
      EXPECT_TRUE(writer.Append(record));
    }
    EXPECT_TRUE(writer.Commit());
    return path;
  }

  // The colour of the dialog's picture in a blank part of `widget`: halfway down its right edge.
  QColor ColourInside(const QWidget& widget) {
    const QImage picture = form_->grab().toImage();
    // The picture is taken of the whole form, so the point in the widget is mapped to form
    // coordinates before the pixel is read. Staying 6 pixels inside the right edge avoids the
    // frame.
    const QPoint at = widget.mapTo(form_.get(), QPoint(widget.width() - 6, widget.height() / 2));
    return picture.pixelColor(at);
  }

  // The group boxes of the style shade their inside a little.
  static void ExpectNear(const QColor& shown, const QColor& expected) {
    // Each channel may differ by up to 6, so 192 passes as anything from 186 to 198. The colour
    // name is printed on failure because a single channel says little.
    EXPECT_NEAR(shown.red(), expected.red(), 6) << shown.name().toStdString();
    EXPECT_NEAR(shown.green(), expected.green(), 6) << shown.name().toStdString();
    EXPECT_NEAR(shown.blue(), expected.blue(), 6) << shown.name().toStdString();
  }

  std::unique_ptr<TLayerShowForm> form_;
  LayerShowMode mode_ = LayerShowMode::None;
  std::string layerShow_ = "KEPT.LAY";
  int replots_ = 0;
  platform::WindowPlacementFilter placement_;
};

// The 600 chosen files are never written to disk. Choosing them tests the cut to 500 and the list
// captions; starting with them tests that a failed creation neither changes the layer-show name
// nor asks for a replot.
TEST_F(LayerShowFormTest, CreateModeKeepsFiveHundredPickFilesAndSetsTheLayerShowOnlyWhenCreated) {
  Open(LayerShowMode::Create);
  EXPECT_TRUE(form_->CreateGroupBox1->isVisible());
  EXPECT_FALSE(form_->ReportOutput->isVisible());
  EXPECT_EQ(form_->IncrementEdit->text(), "0.5");
  EXPECT_EQ(form_->EndPosEdit->text(), "10");
  std::vector<std::string> chosen;
  for (int i = 1; i <= 600; ++i) chosen.push_back(PathOf("LINEDATA/p" + std::to_string(i) + ".pck"));
  prompter_.QueueOpenFiles(chosen);
  form_->PickFileChoiceClick(form_->PickFileChoice);
  EXPECT_EQ(shows_.LayerShowPickFiles.size(), 500U);
  EXPECT_EQ(form_->PickFilesListBox->count(), 500);
  EXPECT_EQ(form_->PickFilesListBox->item(0)->text(), "P1.PCK");

  form_->FileNameEdit->setText("NEW");
  form_->StartButtonClick();  // the last pick file cannot be read: the creation fails
  EXPECT_EQ(layerShow_, "KEPT.LAY");
  EXPECT_EQ(replots_, 0);

  // Emptying the shared list leaves B1 as the one pick file, so the same form, with the same
  // output name, now succeeds.
  shows_.LayerShowPickFiles.clear();
  AddPickFile("B1", {.layer = 1, .code = "", .layerVelocity = 0.1F, .offset = 0}, {{2, 20}, {4, 40}});
  prompter_.Clear();
  form_->StartButtonClick();
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_EQ(layerShow_, PathOf("LINEDATA/NEW.LAY"));
  EXPECT_TRUE(platform::FileExists(layerShow_));
  EXPECT_EQ(replots_, 1);
  // The existence label is worked out by this handler. Calling it again after the creation makes
  // it find the NEW.LAY that was just written.
  form_->FileNameEditChange();
  EXPECT_EQ(form_->FileNameExistLabel->text(), "file already exists");
}

// One form goes through three outputs in turn: a file from Start, a file from the batch and a
// serial device. The later steps build on the name, separator and replot count left by the earlier
// ones.
TEST_F(LayerShowFormTest, ReportModeWritesCsvFromStartAndRepFromTheBatch) {
  layerShow_ = WriteLayerShow("SHOW.LAY");
  Open(LayerShowMode::Report);
  EXPECT_TRUE(form_->ReportOutput->isVisible());
  EXPECT_FALSE(form_->CreateGroupBox1->isVisible());
  EXPECT_EQ(form_->ReportLayerEdit->text(), "1,4");
  EXPECT_EQ(form_->IncrementEdit->text(), "1");
  // The separator decides the extension that Start uses: with "Comma" the name rep becomes
  // REP.CSV, and no REP.REP may appear.
  form_->SeparatorGroupBox->SetItemIndex(2);  // "Comma"
  form_->FileNameEdit->setText("rep");
  form_->StartButtonClick();
  EXPECT_TRUE(platform::FileExists(PathOf("ASCII/REP.CSV")));
  EXPECT_FALSE(platform::FileExists(PathOf("ASCII/REP.REP")));
  EXPECT_FALSE(form_->ListBox1->isHidden());
  EXPECT_EQ(form_->ListBox1->item(0)->text().toStdString(), "output on file " + PathOf("ASCII/REP.CSV"));
  form_->FileNameEditChange();
  EXPECT_EQ(form_->FileNameExistLabel->text(), "");  // the label tests the .REP name
  form_->ExitListBox1Click();
  EXPECT_TRUE(form_->ListBox1->isHidden());

  const std::string other = WriteLayerShow("OTHER.LAY");
  prompter_.QueueOpenFiles({other});
  // The comma separator is still selected, yet the batch writes a .REP file named after the layer
  // show it was given. The current layer show must be SHOW.LAY again afterwards, and the replot
  // count covers Start and the batch together.
  form_->BatchStartClick();
  EXPECT_TRUE(platform::FileExists(PathOf("ASCII/OTHER.REP")));
  EXPECT_EQ(layerShow_, PathOf("LINEDATA/SHOW.LAY"));
  EXPECT_EQ(replots_, 1);

  // A device name sends the report to the device: COM1 is the first serial port.
  platform::ScriptedSerialPorts ports;
  // Declared after ports, this is destroyed before it, so the installed ports are never left
  // pointing at a dead object.
  const platform::ScopedSerialPorts installed{ports};
  ports.AddPort(1, "/dev/ttyUSB0");
  form_->FileNameEdit->setText("com1");
  prompter_.Clear();
  form_->StartButtonClick();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  const std::string& sent = ports.Port(1).Written;
  // A fatal check, because size() - 3 would wrap around on a shorter text. The report to a device
  // must end with a line end and a form feed.
  ASSERT_GT(sent.size(), 3U);
  EXPECT_EQ(sent.substr(sent.size() - 3), "\r\n\f");
  EXPECT_FALSE(platform::FileExists(PathOf("ASCII/com1.REP")));
}

// The form reacts to the text change itself; no handler is called here. With an increment of 2 an
// average of 5 is written back as 2, and a lone "-", which is no number, leaves the stored average
// at 2.
TEST_F(LayerShowFormTest, AverageIsCutBackToTheIncrementAtOnce) {
  Open(LayerShowMode::Report);
  form_->IncrementEdit->setText("2");
  form_->AverageEdit->setText("5");
  EXPECT_EQ(form_->AverageEdit->text(), "2");
  EXPECT_FLOAT_EQ(shows_.LayerShowAverage, 2);
  form_->AverageEdit->setText("-");
  EXPECT_FLOAT_EQ(shows_.LayerShowAverage, 2);
}

TEST_F(LayerShowFormTest, ReportSettingsRoundTripAndAShortFileLeavesTheRestUnchecked) {
  Open(LayerShowMode::Report);
  for (QCheckBox* box : {form_->ReportThickness, form_->ReportTravelTimes, form_->SummaryConstructionRezero})
    box->setChecked(true);
  form_->TotalDigitNumberEdit->setValue(12);
  form_->DecimalPointNumberEdit->setValue(4);
  form_->AmplitudeOutput->SetItemIndex(1);
  form_->SeparatorGroupBox->SetItemIndex(2);
  form_->SummaryAverageBox->SetItemIndex(2);
  form_->SaveLayerShowReportSettingsClick();
  std::string content;
  ASSERT_EQ(platform::ReadWholeFile(LayerShowReportSettingsFileName(), content), 0);
  // The file holds one value per line: the check boxes as 0 or 1 with the thickness first, then
  // the two digit numbers 12 and 4, then the radio-group indexes 1, 2 and 2. Reading goes by line
  // position, so a changed order would misread existing settings files.
  EXPECT_EQ(content,
            "1\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n12\r\n"
            "4\r\n1\r\n2\r\n2\r\n");
  // The form is moved away from the saved state in both directions, one box cleared and one set,
  // so that loading has to write zeros as well as ones.
  form_->ReportThickness->setChecked(false);
  form_->ReportVelocity->setChecked(true);
  form_->TotalDigitNumberEdit->setValue(9);
  form_->GetLayerShowReportSettingsClick();
  EXPECT_TRUE(form_->ReportThickness->isChecked());
  EXPECT_FALSE(form_->ReportVelocity->isChecked());
  EXPECT_TRUE(form_->SummaryConstructionRezero->isChecked());
  EXPECT_EQ(form_->TotalDigitNumberEdit->value(), 12);
  EXPECT_EQ(form_->SummaryAverageBox->ItemIndex(), 2);

  // A file with two lines sets the first two boxes, thickness off and amplitudes on. What the
  // missing lines would have set falls back to unchecked or index 0 instead of keeping the values
  // loaded before.
  ASSERT_EQ(platform::WriteFileAtomically(LayerShowReportSettingsFileName(), "0\r\n1\r\n"), 0);
  form_->GetLayerShowReportSettingsClick();
  EXPECT_FALSE(form_->ReportThickness->isChecked());
  EXPECT_TRUE(form_->ReportAmplitudes->isChecked());
  EXPECT_FALSE(form_->ReportTravelTimes->isChecked());
  EXPECT_FALSE(form_->SummaryConstructionRezero->isChecked());
  EXPECT_EQ(form_->SeparatorGroupBox->ItemIndex(), 0);
}

// Index 1 of LayerVelocity is put back to 0 for layer 1 but accepted for layer 2. Taking the
// choice over to all layers skips that restriction, so layer 1 ends with type 1 too.
TEST_F(LayerShowFormTest, AmplitudeCalibrationOnlyBelowLayerOneExceptThroughApplyOnAllLayers) {
  Open(LayerShowMode::Velocity);
  EXPECT_TRUE(form_->LayerVelocityGroupBox->isVisible());
  EXPECT_FALSE(form_->VelGroupBox1->isVisible());
  form_->LayerShowColorEdit->setValue(1);
  form_->LayerVelocity->SetItemIndex(1);
  form_->LayerVelocityClick();
  EXPECT_EQ(form_->LayerVelocity->ItemIndex(), 0);
  EXPECT_EQ(shows_.LayerVelocityTypes[1], 0);
  form_->LayerShowColorEdit->setValue(2);
  // VelocityType is moved to 1 first, so that the 0 expected below shows that choosing the
  // calibration switched it back.
  form_->VelocityType->SetItemIndex(1);
  form_->LayerVelocity->SetItemIndex(1);
  form_->LayerVelocityClick();
  EXPECT_EQ(shows_.LayerVelocityTypes[2], 1);
  EXPECT_EQ(form_->VelocityType->ItemIndex(), 0);  // layer velocities
  EXPECT_TRUE(form_->VelGroupBox1->isVisible());
  EXPECT_FALSE(form_->LayerVelocityEdit->isEnabled());
  form_->LayerVelocityTakeOverAllClick();
  EXPECT_EQ(shows_.LayerVelocityTypes[1], 1);
  EXPECT_EQ(shows_.LayerVelocityTypes[100], 1);
}

TEST_F(LayerShowFormTest, VelocityModeWritesTheManualVelocities) {
  Open(LayerShowMode::Velocity);
  form_->LayerShowColorEdit->setValue(1);
  form_->LayerVelocityEdit->setText("0.12");
  form_->LayerVelocityEditChange();
  EXPECT_FLOAT_EQ(shows_.LayerVelocities[1], 0.12F);
  form_->FileNameEdit->setText("VEL");
  // 1.2 / 0.5 = 2.4 trace increments, which rounds to 2, and 2 * 0.5 gives the 1 shown after
  // Start.
  form_->IncrementEdit->setText("1.2");  // snapped to whole trace increments: 1
  form_->StartButtonClick();
  EXPECT_EQ(form_->IncrementEdit->text(), "1");
  EXPECT_TRUE(platform::FileExists(PathOf("ASCII/VEL.VLA")));
  EXPECT_FALSE(form_->ListBox1->isHidden());
}

TEST_F(LayerShowFormTest, FitsTheSmallestScreenInEveryModeAndShowsItsGroupColours) {
  layerShow_ = WriteLayerShow("SHOW.LAY");
  // The same form is reopened for each mode, so a size or visibility left over from the previous
  // mode would show up here as well.
  for (const LayerShowMode mode : {LayerShowMode::Create, LayerShowMode::Report, LayerShowMode::Velocity}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Open(mode);
    platform::testsupport::ExpectFitsWithWholeCaptions(*form_);
    QApplication::processEvents();
    platform::testsupport::ExpectPlacedOnScreen(*form_);
    ExpectNear(ColourInside(*form_->ControlPanel), QColor(0, 255, 255));
  }
  Open(LayerShowMode::Report);
  ExpectNear(ColourInside(*form_->ReportOutput), QColor(192, 220, 192));
  ExpectNear(ColourInside(*form_->DistanceGroupBox), QColor(215, 228, 242));
  form_->FileNameEdit->setText("SHOWN");
  // The sampled point stays the same: it was the green of ReportOutput before Start and must be
  // aqua once the result list lies over it.
  form_->StartButtonClick();
  // The written report covers the dialog in its aqua list.
  ExpectNear(ColourInside(*form_->ReportOutput), QColor(0, 255, 255));
}

}  // namespace
}  // namespace picks
