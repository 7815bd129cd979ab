// The model table window driven through its handlers: the point grid and its take-back, the
// take-over marks and defaults, the layer's random-medium settings, the default grid by object
// type, and the window's size on a small screen.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "modelling/LayerPoints.h"
#include "modelling/ModelObjects.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModelTableForm.h"
#include "modelling/forms/ModellingFormsState.h"
#include "modelling/tests/ModelProjectFixture.h"
#include "platform/testing/EditTyping.h"
#include "platform/testing/WindowFit.h"

namespace modelling {
namespace {

// Gives each test an elastic model whose layer 2 has three points at x 10, 20 and 30 and depth 5,
// and a window that already shows this layer. The window reads and writes the shared ModelData and
// ActLayer, so tests may change the model behind its back and see what it takes.
class ModelTableFormTest : public testing::ModelProjectTest {
 protected:
  void SetUp() override {
    ModelProjectTest::SetUp();
    ModelData->ModelType = 10;  // elastic
    TLayerRecord& layer = ModelData->Layers[2];
    for (int32_t i = 1; i <= 3; ++i) {
      layer.Points[i].X = 10.0F * i;
      layer.Points[i].Z = 5;
      layer.Points[i].Par[1] = 2000;
      layer.Points[i].Par[2] = 1200;
      layer.Points[i].Par[3] = 2;
    }
    layer.NumberOfPoints = 3;
    ActLayer = 2;
    // The model and ActLayer are filled first, because the grid is loaded from them here and does
    // not follow later changes by itself.
    form_ = std::make_unique<TModelTableForm>();
    form_->ActualizeStringGrid1(true);
  }
  // The window goes first, while the state it works on still exists; then the hooks a test may
  // have installed are dropped so that the next test starts without them.
  void TearDown() override {
    form_.reset();
    ModellingHandOver = {};
    ModelProjectTest::TearDown();
  }
  // A cell without an item reads as empty, so an empty result does not tell a missing item from a
  // blank one.
  std::string Cell(QTableWidget& grid, int row, int column) const {
    return grid.item(row, column) ? grid.item(row, column)->text().toStdString() : std::string();
  }
  // Replaces the text of an existing item; a cell without an item must not be passed, as the
  // pointer is used unchecked.
  void Type(QTableWidget& grid, int row, int column, const char* text) {
    grid.item(row, column)->setText(QString::fromLatin1(text));
  }
  const TLayerRecord& Layer(int32_t number) const { return ModelData->Layers[number]; }

  std::unique_ptr<TModelTableForm> form_;
};

// The take-back goes through the rows and packs those with values: row 5 behind the empty row 4
// becomes point 4. An emptied x or a "-" keeps the point's old value, and one unreadable number
// refuses the whole grid.
TEST_F(ModelTableFormTest, TheGridShowsTheLayerAndItsTakeBackKeepsEveryValuedRow) {
  QTableWidget& grid = *form_->StringGrid1;
  EXPECT_EQ(grid.columnCount(), 6);
  EXPECT_EQ(Cell(grid, 0, 1), "x [m]");
  EXPECT_EQ(Cell(grid, 0, 3), "vp[m/s]");
  EXPECT_EQ(Cell(grid, 3, 1), "30");
  for (int r = 4; r <= 250; ++r) ASSERT_EQ(Cell(grid, r, 1), "") << r;
  EXPECT_EQ(form_->ControlBox->title().toStdString(), "act.layer no.: 2");
  // Updating an unedited grid must not change the number of points.
  form_->UpdateButtonClick();
  EXPECT_EQ(PointCount(Layer(2)), 3);

  Type(grid, 1, 3, "-");  // keeps vp
  Type(grid, 2, 1, "");   // an emptied x keeps the old x
  Type(grid, 2, 2, "7.5");
  Type(grid, 5, 1, "60");  // a valued row behind an empty one
  Type(grid, 5, 2, "9");
  ASSERT_TRUE(form_->GetParametersFromStringGrid1(false));
  ASSERT_EQ(PointCount(Layer(2)), 4);
  EXPECT_EQ(Layer(2).Points[1].Par[1], 2000.0F);
  EXPECT_EQ(Layer(2).Points[2].X, 20.0F);
  EXPECT_EQ(Layer(2).Points[2].Z, 7.5F);
  EXPECT_EQ(Layer(2).Points[4].X, 60.0F);

  Type(grid, 1, 2, "1,2x");
  // The bad text is in the z of row 1; the message quotes it and the point keeps its old depth 5.
  EXPECT_FALSE(form_->GetParametersFromStringGrid1(false));
  ASSERT_EQ(prompter_.Messages().size(), 1U);
  EXPECT_EQ(prompter_.Messages()[0].text, "'1,2x' is not a valid floating point value");
  EXPECT_EQ(Layer(2).Points[1].Z, 5.0F) << "nothing is taken";

  // Loading the grid again removes the unreadable text, which would otherwise make the next
  // take-back fail as well.
  form_->ActualizeStringGrid1(true);
  // The window remembers which layer it loaded, so moving ActLayer without a reload must not send
  // the values to layer 3.
  ActLayer = 3;  // the take-back still goes to the layer shown
  Type(grid, 1, 2, "6");
  ASSERT_TRUE(form_->GetParametersFromStringGrid1(false));
  EXPECT_EQ(Layer(2).Points[1].Z, 6.0F);
  EXPECT_EQ(PointCount(Layer(3)), 0);
}

// A click in column 0 marks a row, shown by an x behind its number. Taking over writes the default
// parameters to the marked points, leaves x and z alone and then clears the marks.
TEST_F(ModelTableFormTest, MarkedRowsTakeTheDefaultsAndKeepTheirCoordinates) {
  form_->StringGrid1MouseDown(2, 0);
  form_->StringGrid1MouseDown(3, 0);
  EXPECT_EQ(Cell(*form_->StringGrid1, 2, 0), "2 x");
  EXPECT_EQ(Cell(*form_->StringGrid1, 1, 0), "1");
  // Row 1 of the default grid holds vp, vs and the third parameter. The vp of 0 is not taken as it
  // stands but becomes 1000.
  Type(*form_->StringGrid2, 1, 1, "0");
  Type(*form_->StringGrid2, 1, 2, "800");
  Type(*form_->StringGrid2, 1, 3, "1.8");
  form_->TakeOverButtonClick();
  EXPECT_EQ(Layer(2).Points[1].Par[1], 2000.0F);
  for (const int32_t i : {2, 3}) {
    EXPECT_EQ(Layer(2).Points[i].X, 10.0F * i);
    EXPECT_EQ(Layer(2).Points[i].Par[1], 1000.0F) << "an elastic zero velocity becomes 1000";
    EXPECT_EQ(Layer(2).Points[i].Par[2], 800.0F);
  }
  EXPECT_EQ(Cell(*form_->StringGrid1, 2, 0), "2") << "take over resets the marks";

  // No row is marked any more, so point 1 can get its new value through this box alone.
  form_->TakeOverAll->setChecked(true);
  form_->TakeOverButtonClick();
  EXPECT_EQ(Layer(2).Points[1].Par[2], 800.0F);
  EXPECT_EQ(Layer(2).Points[1].X, 10.0F);
}

// Typing leaves the model unchanged until the edit is finished. On leaving, 0 and 150 both end as
// 100, while 40 is taken as it is.
TEST_F(ModelTableFormTest, RandomSettingsAreTakenWhenTheirEditIsLeft) {
  form_->RandomLayer->setChecked(true);  // a click: the group shows and the model updates
  EXPECT_FALSE(form_->RandomGroupBox->isHidden());
  EXPECT_EQ(Layer(2).RandomLayer, 1);
  // 5 is none of the values typed or expected, so any take-over shows as a change from it.
  ModelData->Layers[2].RandomDensity = 5;
  for (const char* density : {"0", "150"}) {
    platform::testsupport::TypeKeyByKey(*form_->RandomDensity, density);
    EXPECT_EQ(Layer(2).RandomDensity, 5.0F) << "nothing is taken at a key";
    platform::testsupport::LeaveEdit(*form_->RandomDensity);
    // Signals the end of editing once more after the edit was left; the result must still be the
    // limited value.
    form_->RandomDensity->editingFinished();
    EXPECT_EQ(Layer(2).RandomDensity, 100.0F) << density;
    // Back to 5, otherwise the 100 of the first round would pass for the result of the second.
    ModelData->Layers[2].RandomDensity = 5;
  }
  platform::testsupport::TypeKeyByKey(*form_->RandomDensity, "40");
  form_->RandomDensity->editingFinished();
  EXPECT_EQ(Layer(2).RandomDensity, 40.0F);
  // The size is entered before the box is checked, because checking the box takes both the switch
  // and the size into the layer.
  form_->TransitionZoneEdit->setText(QStringLiteral("2.5"));
  form_->TransitionZoneBoolean->setChecked(true);
  EXPECT_EQ(Layer(2).TransitionZone, 1);
  EXPECT_EQ(Layer(2).TransitionZoneSize, 2.5F);
}

// The object type decides which edits are enabled and how many value rows the default grid has: a
// lens has one row for inside and one for below, a plain layer a single row under the header.
TEST_F(ModelTableFormTest, DefaultGridFollowsTheObjectTypeAndTheMarkedColumn) {
  // A click on header column 2 marks vs; MarkedParameterColumn counts from 0, so it becomes 1, and
  // the x moves to that heading.
  form_->StringGrid2MouseDown(0, 2);
  EXPECT_EQ(MarkedParameterColumn, 1);
  EXPECT_EQ(Cell(*form_->StringGrid2, 0, 2), "vs[m/s] x");
  EXPECT_EQ(Cell(*form_->StringGrid2, 0, 1), "vp[m/s]");

  ModellingControls.LayerTypeBox = LensObject;
  form_->ActualizeStringGrid2();
  EXPECT_EQ(form_->slopeLabel->text().toStdString(), "nr.of points");
  EXPECT_TRUE(form_->WidthEdit->isEnabled());
  EXPECT_EQ(Cell(*form_->StringGrid2, 1, 0), "in rectangle");
  EXPECT_EQ(Cell(*form_->StringGrid2, 2, 0), "out(below)");
  ModellingControls.LayerTypeBox = TriangleObject;
  form_->ActualizeStringGrid2();
  EXPECT_FALSE(form_->SlopeEdit->isEnabled());
  ModellingControls.LayerTypeBox = LayerObject;
  // The default grid is not rebuilt by changing the type alone, so it is refreshed after each
  // change.
  form_->ActualizeStringGrid2();
  EXPECT_FALSE(form_->PlaceObject->isEnabled());
  EXPECT_EQ(form_->StringGrid2->rowCount(), 2);

  form_->EditGradients->setChecked(true);
  form_->EditGradientsClick();
  // The three gradients follow the three parameters, which takes the point grid from 6 to 9
  // columns with dvp/dz in column 6.
  EXPECT_EQ(form_->StringGrid1->columnCount(), 9);
  EXPECT_EQ(form_->StringGrid2->columnCount(), 7);
  EXPECT_EQ(Cell(*form_->StringGrid1, 0, 6), "dvp/dz");
}

// Layer 2 is the last one in use, so the circle takes layers 3 and 4. The inside values of row 1
// go to layer 3 and those of row 2 to layer 4, which becomes the actual layer.
TEST_F(ModelTableFormTest, PlaceObjectPutsACircleBehindTheLastLayerAndRefusesAnEmptyCentre) {
  InstallModelTableHooks();
  // The global pointer merely borrows the window that form_ owns, and is set back to null at the
  // end of the test.
  ModelTableForm = form_.get();
  ModellingControls.LayerTypeBox = CircleObject;
  form_->ActualizeStringGrid2();
  form_->LengthEdit->setText(QStringLiteral("10"));
  form_->SlopeEdit->setText(QStringLiteral("10"));
  form_->CenterXEdit->setText(QStringLiteral("50"));
  form_->CenterZEdit->setText(QStringLiteral("20"));
  Type(*form_->StringGrid2, 1, 1, "3000");
  Type(*form_->StringGrid2, 2, 1, "4000");
  form_->PlaceObjectClick();
  EXPECT_EQ(ActLayer, 4);
  ASSERT_EQ(PointCount(Layer(3)), 11);
  EXPECT_EQ(Layer(3).Points[1].Par[1], 3000.0F);
  EXPECT_EQ(Layer(4).Points[6].Par[1], 4000.0F);
  EXPECT_EQ(Cell(*form_->StringGrid1, 11, 0), "11");
  EXPECT_EQ(form_->ControlBox->title().toStdString(), "act.layer no.: 4");
  EXPECT_EQ(ObjectInsideValues.Par[1], 3000.0F);

  // An empty centre is not read as 0: the message quotes the empty text and no layer 5 appears.
  form_->CenterXEdit->clear();
  form_->PlaceObjectClick();
  EXPECT_EQ(PointCount(Layer(5)), 0);
  ASSERT_FALSE(prompter_.Messages().empty());
  EXPECT_EQ(prompter_.Messages().back().text, "'' is not a valid floating point value");
  ModelTableForm = nullptr;
}

// The size is checked twice because the gradient columns make the grids wider.
TEST_F(ModelTableFormTest, WindowFitsTheSmallestScreenAndIsOpenedThroughTheHook) {
  EXPECT_EQ(form_->objectName().toStdString(), "ModelTableForm");
  EXPECT_EQ(form_->windowTitle().toStdString(), "input of model parameters");
  platform::testsupport::ExpectFitsSmallestScreen(*form_);
  form_->EditGradients->setChecked(true);
  form_->EditGradientsClick();
  platform::testsupport::ExpectFitsSmallestScreen(*form_);

  InstallModelTableHooks();
  // The hook opens a window of its own, separate from the fixture's form_, and leaves it in
  // ModelTableForm.
  ModellingHandOver.OpenModelTable();
  ASSERT_NE(ModelTableForm, nullptr);
  EXPECT_TRUE(ModelTableForm->isVisible());
  platform::testsupport::ExpectPlacedOnScreen(*ModelTableForm);
  ModelTableForm->FormActivate();
  EXPECT_TRUE(ModelTableActive);
  EXPECT_FALSE(ModelTableForm->RandomCorrY->isEnabled());
  // Nothing in the fixture owns this second window, so it is deleted here; its end must also clear
  // the global pointer, or later users would reach a deleted window.
  delete ModelTableForm;
  EXPECT_EQ(ModelTableForm, nullptr);
}

}  // namespace
}  // namespace modelling
