// The save-picks form driven offscreen: its state at creation, its size for every format, the
// free-format handlers and the hooks it installs while it exists.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <filesystem>
#include <memory>
#include <string>

#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "picks/forms/PickFormsState.h"
#include "picks/forms/PickSaveForm.h"
#include "platform/ScriptedPrompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

using Q = FreeAsciiQuantity;

// Holds a form without a parent in a temporary project folder, with a scripted prompter in place.
// The form is declared last and so destroyed first, while the folder and the prompter still exist.
class PickSaveFormTest : public platform::testsupport::SharedStateTest {
 protected:
  // The folders are set before the form is created, so that its constructor already finds this
  // test's paths.
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::Globals.ProgramDir = folder_.Path();
    shell::Globals.ProjectDir = folder_.Path();
    std::filesystem::create_directory(folder_ / "LINEDATA");
    form_ = std::make_unique<TPickSave>();
  }
  // The boxes and their place labels are indexed by the same enum, so Click and Place with one
  // quantity refer to the same column.
  void Click(Q q) { form_->FreeFormatBoxes[static_cast<size_t>(q)]->click(); }
  QLabel* Place(Q q) { return form_->FreeFormatPlaces[static_cast<size_t>(q)]; }

  platform::testsupport::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter scopedPrompter_{prompter_};
  std::unique_ptr<TPickSave> form_;
};

TEST_F(PickSaveFormTest, StateAtCreation) {
  EXPECT_EQ(form_->windowTitle(), "save picks");
  EXPECT_EQ(form_->FormatGroup->ItemIndex(), 0);
  EXPECT_EQ(form_->FormatGroup->Count(), 11);
  EXPECT_EQ(form_->FormatGroup->ItemText(8), "DXF");
  EXPECT_TRUE(form_->CheckForShotReceiversPositions->isChecked());
  EXPECT_FALSE(form_->OldFormat->isChecked());
  EXPECT_EQ(form_->NThPickEdit->value(), 1);
  EXPECT_EQ(form_->SeparatorGroupBox->ItemText(form_->SeparatorGroupBox->ItemIndex()), "Tab");
  EXPECT_EQ(form_->AddMeridianStripesValue->value(), 3);
  EXPECT_EQ(form_->KLMIconSize->value(), 5);
  // Sixty zones, each north and south, make 120 entries, so the last index is 119.
  EXPECT_EQ(form_->KMLUtmToDegreeZoneCombo->count(), 120);
  EXPECT_EQ(form_->KMLUtmToDegreeZoneCombo->itemText(119), "utm60s");
  EXPECT_EQ(form_->KMLUtmToDegreeZoneCombo->currentText(), "zone");
  EXPECT_EQ(form_->KMLCoordinateWaypoints->ItemIndex(), 0);
  EXPECT_TRUE(form_->KMLViewPicksWithCoordinates->isChecked());
  // Ticked but disabled: the box keeps its value while waypoint choice 0 gives it no effect.
  EXPECT_FALSE(form_->KMLViewPicksWithCoordinates->isEnabled());
  EXPECT_EQ(form_->KMLDepths->ItemText(form_->KMLDepths->ItemIndex()), "depths");
  EXPECT_EQ(form_->KMLElevationReferenceEdit->text(), "0");
  EXPECT_TRUE(form_->KMLUseTraceHeaderElevations->isChecked());
  EXPECT_EQ(form_->DXFOutputType->ItemIndex(), 0);
  EXPECT_TRUE(form_->DXFUsePickCode->isChecked());
  EXPECT_FALSE(form_->DXFLatitudeCoordinate->isEnabled());
  EXPECT_EQ(form_->DXFRadius->text(), "1");
  EXPECT_EQ(form_->SpinEdit4->value(), 9999);
  EXPECT_TRUE(form_->GVUseRotationAroundZ->isChecked());
  EXPECT_TRUE(form_->UseTraceHeaderElevations->isChecked());
  EXPECT_FALSE(form_->UseTraceHeaderElevations->isEnabled());
  // These two are shared settings, not controls; creating the form is what fills them.
  EXPECT_EQ(PickSaveShared.GVAmplitudeClass, 9);
  EXPECT_EQ(PickSaveShared.GVReferenceAmplitude, 2048);
  // The form is not shown yet, so isVisible would be false for any control. isVisibleTo tells
  // whether the list would appear with the form.
  EXPECT_FALSE(form_->ListBox1->isVisibleTo(form_.get()));
}

TEST_F(PickSaveFormTest, EveryFormatFitsTheSmallestScreenWithWholeCaptions) {
  for (int item = 0; item < form_->FormatGroup->Count(); ++item) {
    SCOPED_TRACE(form_->FormatGroup->ItemText(item).toStdString());
    form_->FormatGroup->SetItemIndex(item);
    platform::testsupport::ExpectFitsWithWholeCaptions(*form_);
    // A title bar above the upper screen edge could not be reached, so the frame must not start at
    // a negative position.
    EXPECT_GE(form_->frameGeometry().top(), 0);
  }
  form_->FormatGroup->SetItemIndex(1);
  EXPECT_TRUE(form_->Ascii_FreeFormat_GroupBox->isVisible());
  EXPECT_FALSE(form_->SonvexGroupBox->isVisible());
  form_->FormatGroup->SetItemIndex(6);
  EXPECT_TRUE(form_->TomoUseYAsZCoord->isVisible());
  EXPECT_FALSE(form_->ExportSeveralPickFiles1->isVisible());
}

TEST_F(PickSaveFormTest, FreeFormatBoxesGivePlacesAndTheParameterFileRestoresThem) {
  form_->FormatGroup->SetItemIndex(1);
  // The labels are tested with isVisible, which is true only in a form that is shown.
  form_->show();
  Click(Q::TraceNumber);
  Click(Q::TravelTimes);
  Click(Q::ShotX);
  EXPECT_EQ(Place(Q::ShotX)->text(), "place 3");
  // Unticking the second of three quantities closes the gap: ShotX moves from place 3 to place 2
  // and the column count falls to 2.
  Click(Q::TravelTimes);
  EXPECT_EQ(Place(Q::ShotX)->text(), "place 2");
  EXPECT_FALSE(Place(Q::TravelTimes)->isVisible());
  EXPECT_TRUE(Place(Q::TraceNumber)->isVisible());
  EXPECT_EQ(PickTexts.FreeAscii.FreeAsciiColumnCount, 2);
  form_->SeparatorGroupBox->SetItemIndex(2);
  Click(Q::Elevations);
  EXPECT_TRUE(form_->UseTraceHeaderElevations->isEnabled());
  EXPECT_FALSE(form_->ElevationReferenceEdit->isEnabled());
  // The box starts ticked, so this click unticks it and frees the edit for the reference
  // elevation.
  form_->UseTraceHeaderElevations->click();
  EXPECT_TRUE(form_->ElevationReferenceEdit->isEnabled());
  form_->SaveAsciiFreeParameters->click();
  // The reset comes between saving and loading, so the values seen afterwards can come only from
  // the parameter file: three columns with the elevations at place 3, and separator 2.
  form_->ResetFreeAsciiFormat->click();
  EXPECT_EQ(PickTexts.FreeAscii.FreeAsciiColumnCount, 0);
  EXPECT_FALSE(form_->FreeFormatBoxes[0]->isChecked());
  form_->GetAsciiFreeParameters->click();
  EXPECT_EQ(PickTexts.FreeAscii.FreeAsciiColumnCount, 3);
  EXPECT_EQ(Place(Q::Elevations)->text(), "place 3");
  EXPECT_TRUE(form_->FreeFormatBoxes[static_cast<size_t>(Q::ShotX)]->isChecked());
  EXPECT_EQ(form_->SeparatorGroupBox->ItemIndex(), 2);
}

TEST_F(PickSaveFormTest, LoadedFileNamesShowAndOldFormatWritesEightyByteEntries) {
  TotalLineGraphRecord picks;
  picks.LineGraphValues.resize(3);
  int32_t count = 3;
  bool failed = true;
  // The click sets the shared option that SavePickFile follows; the form's own save handler is not
  // used here.
  form_->OldFormat->click();
  SavePickFile(count, picks, failed, "line7");
  ASSERT_FALSE(failed);
  // Three picks give 145 + 3 * 80 = 385 bytes.
  EXPECT_EQ(std::filesystem::file_size(folder_ / "LINEDATA/line7.PCK"), 145U + 3 * 80);
  std::string name = folder_ / "LINEDATA/line7.PCK";
  // ShowName passes the name to the form through its hook, which shows it without folder and
  // extension and in capitals.
  LoadPickFile(count, picks, failed, name, {.ShowName = true});
  EXPECT_EQ(form_->FileNameEdit->text(), "LINE7");
  // A free-format read loads the column choice, and the form shows it.
  FreeAsciiColumns columns;
  columns.TickedOf(Q::Depths) = true;
  // Places are numbered after ticking and before saving, so that the stored file gives the depths
  // a valid column.
  RenumberFreeAsciiPlaces(columns);
  SaveFreeAsciiParameters(columns, folder_.Path());
  std::string text = folder_.Write("free.PCK", "1.5\n");
  LoadPickFile(count, picks, failed, text, {.ShowName = true, .Format = 8});
  EXPECT_TRUE(form_->FreeFormatBoxes[static_cast<size_t>(Q::Depths)]->isChecked());
  EXPECT_EQ(form_->FileNameEdit->text(), "FREE");
  // Destroying the form has to withdraw its hooks and the old-format option; a later load would
  // otherwise call into a form that is gone.
  form_.reset();
  EXPECT_FALSE(PickSets.ShowPickFileName);
  EXPECT_FALSE(PickTexts.FreeAsciiFormatLoaded);
  EXPECT_FALSE(PickSets.PickSaveOldFormat);
}

TEST_F(PickSaveFormTest, CreatedOnceAndCloseAfterSavingMirrorsTheSetting) {
  // The fixture's form is removed first, so that EnsurePickSave has to create one. The setting is
  // changed before that, because the box takes its state from it at creation.
  form_.reset();
  PickSettings.PickSaveClose = 1;
  QWidget owner;
  // The second call has to return the same form. It belongs to the owner widget, which deletes it
  // at the end of the test.
  TPickSave& first = EnsurePickSave(&owner);
  EXPECT_EQ(&EnsurePickSave(&owner), &first);
  EXPECT_TRUE(first.CloseAfterSaving->isChecked());
  first.CloseAfterSaving->click();
  EXPECT_EQ(PickSettings.PickSaveClose, 0);
}

}  // namespace
}  // namespace picks
