// The modelling window's small switches driven through their controls: the Podvin option, the
// 3D-tomography and 3D-ray boxes, the raster boxes, the second coordinate and the lists of 2D
// models of a 3D run.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <string>
#include <vector>

#include "modelling/tests/ModellingWindowFixture.h"
#include "platform/testing/WindowFit.h"

namespace modelling::testing {
namespace {

// The row texts from top to bottom, so a comparison with them checks the order of a list as well
// as its content; an empty list gives an empty vector.
std::vector<std::string> Items(const QListWidget& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.count(); ++i) items.push_back(list.item(i)->text().toStdString());
  return items;
}

class ModellingSwitchesTest : public ModellingWindowTest {};

TEST_F(ModellingSwitchesTest, PodvinStaysOnForReflectionsAndTheIterationsFollowIt) {
  TModellingForm& w = Open();
  w.RayButton->click();
  ASSERT_TRUE(w.RayPodvin->isChecked());
  // While reflections are checked the click on the Podvin box has no lasting effect: it is checked
  // again afterwards and the iteration edit stays usable. The same click after the reflections are
  // taken away must clear both.
  w.Reflections_check->setChecked(true);
  w.RayPodvin->click();
  EXPECT_TRUE(w.RayPodvin->isChecked());
  EXPECT_TRUE(w.RayIterationEdit->isEnabled());
  w.Reflections_check->setChecked(false);
  w.RayPodvin->click();
  EXPECT_FALSE(w.RayPodvin->isChecked());
  EXPECT_FALSE(w.RayIterationEdit->isEnabled());
  EXPECT_FALSE(w.RayIterationLabel->isEnabled());
  EXPECT_FALSE(ModellingControls.PodvinCheckBox);
}

TEST_F(ModellingSwitchesTest, ThreeDRaysTakeTheNetworkTracerAndTheCurrentModel) {
  TModellingForm& w = Open();
  ModelFileName = ModelPath("M.DAT");
  w.RayButton->click();
  // Both lists start on the item that the 3D box is expected to leave, 1 for the tracer and 0 for
  // the second coordinate, so the 0 and 1 found below are the work of the click.
  w.RayTracingType->setCurrentIndex(1);
  w.SecCoordBox->setCurrentIndex(0);
  w.Ray3DCheckBox->click();
  EXPECT_EQ(w.RayTracingType->currentIndex(), 0);
  EXPECT_FALSE(w.RayTracingType->isEnabled());
  EXPECT_FALSE(w.Ray3DBox->isHidden());
  EXPECT_TRUE(w.RayCheckRaster->isChecked());
  EXPECT_EQ(Items(*w.Ray3DListBox), std::vector<std::string>{"M.DAT"});
  EXPECT_EQ(w.SecCoordBox->currentIndex(), 1);
  EXPECT_EQ(ModellingSettings.SecondaryCoordinates, 1);  // "sec.coord." keeps its item
  platform::testsupport::ExpectPlacedOnScreen(w);
  // Leaving 3D frees the tracer list but does not bring back item 1, which was chosen before.
  w.Ray3DCheckBox->click();
  EXPECT_EQ(w.RayTracingType->currentIndex(), 0);
  EXPECT_TRUE(w.RayTracingType->isEnabled());
  EXPECT_TRUE(w.Ray3DBox->isHidden());
}

TEST_F(ModellingSwitchesTest, TheModelListsTakeModelsOfTheCurrentModelsFolderOnly) {
  TModellingForm& w = Open();
  ModelFileName = ModelPath("M.DAT");
  // The current model heads the list without being chosen, and b.dat is expected as B.DAT, so
  // names are listed in upper case.
  prompter_.QueueOpenFiles({ModelPath("A.DAT"), ModelPath("b.dat")});
  w.FD3DLoadModels->click();
  EXPECT_EQ(Items(*w.FD3DListBox), (std::vector<std::string>{"M.DAT", "A.DAT", "B.DAT"}));
  prompter_.QueueOpenFiles({ModelPath("A.DAT")});
  w.Ray3DLoadModels->click();
  EXPECT_EQ(Items(*w.Ray3DListBox), (std::vector<std::string>{"M.DAT", "A.DAT"}));
  EXPECT_EQ(w.FD3DListBox->count(), 0);  // both lists are emptied first

  // A.DAT was accepted above from the model's own folder; here the folder alone differs, so it
  // must be the cause of the refusal, which leaves both lists empty.
  prompter_.QueueOpenFiles({project_ / "OTHER/A.DAT"});
  w.FD3DLoadModels->click();
  EXPECT_EQ(w.FD3DListBox->count(), 0);
  EXPECT_EQ(w.Ray3DListBox->count(), 0);
  ASSERT_FALSE(prompter_.Messages().empty());
  EXPECT_EQ(prompter_.Messages().back().text, "file path must be identical to that of the actual model");
  EXPECT_EQ(prompter_.Messages().back().kind, platform::MessageKind::Error);
}

TEST_F(ModellingSwitchesTest, RasterAndThreeDBoxesKeepTheirDependentControls) {
  TModellingForm& w = Open();
  w.CheckDoRaster->click();
  ASSERT_FALSE(w.CheckDoRaster->isChecked());
  EXPECT_FALSE(ModellingSettings.CheckDoRaster);
  w.TomoCheckRaster->click();
  EXPECT_FALSE(ModellingSettings.CheckDoRaster);  // the finite-difference box is remembered
  w.FD3DCheckBox->setVisible(true);
  w.FD3DCheckBox->click();
  EXPECT_TRUE(w.CheckDoRaster->isChecked());
  EXPECT_TRUE(ModellingSettings.CheckDoRaster);

  // 3D tomography takes the curved-ray and beam controls away, and the second click has to give
  // them back, for which the beam box stands as the sample.
  w.Tomo3DCheck->click();
  for (QWidget* control : std::initializer_list<QWidget*>{w.CurvedRay, w.BeamBox, w.BeamWeightBox,
                                                          w.StartCurvedRayEdit, w.StartCurvedRayLabel}) {
    EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
  }
  w.Tomo3DCheck->click();
  EXPECT_TRUE(w.BeamBox->isEnabled());
}

}  // namespace
}  // namespace modelling::testing
