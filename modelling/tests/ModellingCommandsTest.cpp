// The modelling window's small commands driven through their handlers: the whole-model moves
// with their "amount", the clipboard copy, the fonts, the language, the topography box and the
// topography commands, the extrapolation, the edit and layer type boxes, the program's dialogs,
// the topography from tomography data and the table window's layer text import and export.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>
#include <string>

#include "modelling/tests/ModellingWindowFixture.h"
#include "platform/testing/EditTyping.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"

namespace modelling::testing {
namespace {

// Exercises the window's smaller commands on a flat model whose layer 1 is the topography, and
// checks the global model, widget states, prompts and picture colours they leave. The fixture sets
// up model, topography flag, window and redraw in that order, and the tests then change ModelData
// directly where they need a second layer. Some commands are reached by clicking and others by
// calling the handler after setting a widget, because setting a value from code does not count as
// a click in Qt. Dialog answers are queued or armed beforehand, since a command runs to its end
// within the call.
bool IsRedPixel(QRgb pixel) { return qRed(pixel) == 255 && qGreen(pixel) == 0 && qBlue(pixel) == 0; }

class ModellingCommandsTest : public ModellingWindowTest {
 protected:
  // The window on the flat model with layer 1 as the topography, so that it keeps its depth.
  TModellingForm& OpenOnTopography() {
    // The topography number is set in the model before the window opens, and the check box is then
    // brought into line with it. The redraw comes last, so pictures taken by the tests already
    // show layer 1 in red as the actual layer.
    MakeFlatLayerModel();
    ModelData->Topography = 1;
    TModellingForm& w = Open();
    w.TopographyBox->setChecked(true);
    ActLayer = 1;
    ShowModelWindow();
    w.RedrawModel(false, true, false, true);
    return w;
  }
  // The picture row of depth z and column of distance x.
  static QPoint PixelOf(float x, float z) {
    // Valid for the picture drawn last, as the scales are read from the shared plot state when
    // called.
    const ModelPlotState& v = ModelPlot;
    return {static_cast<int>(std::lround((x - v.PlotXMin) / v.PlotXScale)),
            static_cast<int>(std::lround((z - v.PlotZMin) / v.PlotZScale))};
  }
  void Amount(const char* text) {
    // Typing and then leaving the edit takes the path of a user, including the check made on
    // leaving. Putting the text in with setText does not, a difference the first test relies on.
    platform::testsupport::TypeKeyByKey(*window_->AmountEdit, text);
    platform::testsupport::LeaveEdit(*window_->AmountEdit);
  }
};

TEST_F(ModellingCommandsTest, TheWholeModelMovesByTheAmountAndTheCopyShowsIt) {
  TModellingForm& w = OpenOnTopography();
  platform::testsupport::ExpectPlacedOnScreen(w);
  platform::testsupport::ExpectFrameFitsFreeArea(w);
  // Layer 1 has points at x 0, 1, ... 10 at depth 1, so point 6 lies at x 5. Moving by 2 takes its
  // depth from 1 to 3.
  ASSERT_TRUE(IsRedPixel(ModelPicture().pixel(PixelOf(5, 1))));
  Amount("2");
  w.TotalVerMoveButton->click();
  EXPECT_FLOAT_EQ(ModelData->Layers[1].Points[6].Z, 3);
  const QImage moved = ModelPicture();
  EXPECT_TRUE(IsRedPixel(moved.pixel(PixelOf(5, 3)))) << "layer 1 two depth units lower";
  EXPECT_FALSE(IsRedPixel(moved.pixel(PixelOf(5, 1))));
  // The same amount applies sideways, so the first point goes from x 0 to x 2.
  w.TotalHorMoveButton->click();
  EXPECT_FLOAT_EQ(ModelData->Layers[1].Points[1].X, 2);

  // The copy: the pictures below the tool bar, the scroll bars back as they were.
  w.CopyToClipboardButtonClick();
  const QImage copy = QApplication::clipboard()->image();
  // At x 6 the line is red both before and after the sideways move, because it is flat and now
  // starts at x 2. That lets the copy be compared with the picture taken before that move. The
  // offset accounts for the picture's place in the window.
  const QPoint at = PixelOf(6, 3) + QPoint(w.Image1->x() - 1, 0);
  ASSERT_TRUE(copy.rect().contains(at));
  EXPECT_TRUE(IsRedPixel(copy.pixel(at)));
  EXPECT_EQ(copy.pixel(at), moved.pixel(PixelOf(6, 3)));
  EXPECT_FALSE(w.HorScrollBar1->isHidden());
  EXPECT_TRUE(w.HorScrollBar2->isHidden()) << "no travel times shown";

  // A text that is no number is refused and nothing moves; 0 moves nothing but still redraws
  // and drops the points outside the model.
  Amount("x");
  EXPECT_EQ(prompter_.LastMessageText(), "'x' is not a valid floating point value");
  // The message from leaving the edit is removed, so the next check can be met only by the
  // button's own handler, which has to refuse the text again.
  prompter_.Clear();
  w.AmountEdit->setText(QStringLiteral("x"));
  w.TotalVerMoveClick(w.TotalVerMoveButton);
  EXPECT_EQ(prompter_.LastMessageText(), "'x' is not a valid floating point value");
  EXPECT_FLOAT_EQ(ModelData->Layers[1].Points[6].Z, 3);
  Amount("0");
  // The second point at x 50 lies far beyond the model's end at 10. The move by 0 must drop it and
  // keep the one at x 5.
  TLayerRecord& second = ModelData->Layers[2];
  second.NumberOfPoints = 2;
  second.Points[1] = {};
  second.Points[1].X = 5;
  second.Points[1].Z = 4;
  second.Points[2] = second.Points[1];
  second.Points[2].X = 50;
  w.TotalVerMoveClick(w.TotalVerMoveButton);
  EXPECT_EQ(second.NumberOfPoints, 1) << "the point outside the model is gone";
  EXPECT_FLOAT_EQ(ModelData->Layers[1].Points[6].Z, 3);
}

TEST_F(ModellingCommandsTest, FontsLanguageAndTheProgramDialogs) {
  TModellingForm& w = OpenOnTopography();
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  QFont big(QStringLiteral("Sans Serif"), 30);
  // The handler has to be armed before the command, because a modal dialog does not return until
  // it is closed. Any other dialog is closed at once, so that the test fails on its checks instead
  // of hanging.
  const auto answer = [&big] {
    platform::testsupport::HandleNextModalDialog([&big](QWidget* widget) {
      auto* dialog = qobject_cast<QFontDialog*>(widget);
      if (dialog == nullptr) {
        widget->close();
        return;
      }
      dialog->setCurrentFont(big);
      dialog->accept();
    });
  };
  // Starting from small margins makes growth visible: a text font of size 30 needs more room,
  // while the symbol font must leave them at 1.
  g.DefaultMarginLeft = g.DefaultMarginTop = 1;
  answer();
  w.SymbolFont1Click();
  EXPECT_EQ(shell::Globals.SymbolFont.size, 30);
  EXPECT_EQ(g.DefaultMarginLeft, 1) << "the symbol font leaves the margins";
  answer();
  w.Textfont1Click();
  EXPECT_EQ(shell::Globals.TextFont.size, 30);
  EXPECT_GT(g.DefaultMarginLeft, 1);

  w.german1Click();
  EXPECT_TRUE(w.german1->isChecked());
  EXPECT_FALSE(w.english1->isChecked());
  EXPECT_EQ(g.AxisLanguage, 1);

  QWidget* aboutOwner = nullptr;
  bool settingsShown = false;
  // Both dialogs are replaced by recorders, so nothing opens and the owner passed to the about box
  // can be compared with the window.
  ModellingDialogs.ShowAboutBox = [&aboutOwner](QWidget* owner) { aboutOwner = owner; };
  ModellingDialogs.ShowGlobalSettings = [&settingsShown] { settingsShown = true; };
  w.AboutClick();
  w.GlobalSettings1Click();
  EXPECT_EQ(aboutOwner, &w);
  EXPECT_TRUE(settingsShown);
}

TEST_F(ModellingCommandsTest, TheTopographyBoxAsksBeforeItGoesAndTheTopographyShiftsTheLayers) {
  TModellingForm& w = OpenOnTopography();
  // No keeps the box and the model.
  prompter_.QueueYesNo(false);
  w.TopographyBox->setChecked(false);
  // The box is already unchecked when the handler asks, so answering No means that the handler has
  // to check it again.
  w.TopographyBoxClick();
  EXPECT_TRUE(w.TopographyBox->isChecked());
  EXPECT_EQ(ModelData->Topography, 1);
  EXPECT_EQ(w.RayRecZType->currentText().toStdString(), "topog.");

  // "add topog." and "remove top." shift the deeper layers by the topography's depth.
  TLayerRecord& second = ModelData->Layers[2];
  // The whole record is copied, then set to depth 2. Adding the topography at depth 1 gives 3, and
  // removing it gives 2 again.
  second = ModelData->Layers[1];
  for (int32_t i = 1; i <= second.NumberOfPoints; ++i) second.Points[i].Z = 2;
  w.AddTopographyButton->click();
  EXPECT_FLOAT_EQ(second.Points[4].Z, 3);
  w.RemoveTopographyButton->click();
  EXPECT_FLOAT_EQ(second.Points[4].Z, 2);

  // Yes: the topography goes and layer 1 becomes the model top.
  prompter_.QueueYesNo(true);
  // With Yes, layer 1 is flattened from depth 1 to 0 and the source depth choice falls back from
  // the topography to a value.
  w.TopographyBox->setChecked(false);
  w.TopographyBoxClick();
  EXPECT_EQ(ModelData->Topography, 0);
  EXPECT_EQ(w.RaySourceZType->currentText().toStdString(), "value");
  EXPECT_FLOAT_EQ(ModelData->Layers[1].Points[4].Z, 0);
}

TEST_F(ModellingCommandsTest, ExtrapolationAndTheEditAndLayerTypeBoxes) {
  TModellingForm& w = OpenOnTopography();
  TLayerRecord& second = ModelData->Layers[2];
  // The layer spans x 3 to 6 in a model from 0 to 10. Extrapolation keeps the end depths, adding
  // (0, 2) in front and (10, 3) behind, so the old points become numbers 2 and 3.
  second.NumberOfPoints = 2;
  second.Points[1].X = 3;
  second.Points[1].Z = 2;
  second.Points[2].X = 6;
  second.Points[2].Z = 3;
  w.HorExtrapolateButton->click();
  ASSERT_EQ(second.NumberOfPoints, 4);
  EXPECT_FLOAT_EQ(second.Points[1].X, 0);
  EXPECT_FLOAT_EQ(second.Points[1].Z, 2);
  EXPECT_FLOAT_EQ(second.Points[4].X, 10);
  EXPECT_FLOAT_EQ(second.Points[4].Z, 3);

  w.SetChangeBox->setCurrentIndex(4);
  w.SetChangeBoxClick();
  EXPECT_TRUE(w.EditGroupBox->isEnabled()) << "edit layer";
  w.SetChangeBox->setCurrentIndex(1);
  w.SetChangeBoxClick();
  EXPECT_FALSE(w.EditGroupBox->isEnabled());
  w.LayerTypeBox->setCurrentIndex(2);
  w.LayerTypeBoxClick();
  EXPECT_FALSE(w.SetChangeBox->isEnabled()) << "no mouse modes for a rectangle";
  w.LayerTypeBox->setCurrentIndex(0);
  w.LayerTypeBoxClick();
  EXPECT_TRUE(w.SetChangeBox->isEnabled());
}

TEST_F(ModellingCommandsTest, TomographyReceiversBecomeTheTopography) {
  TModellingForm& w = OpenOnTopography();
  w.TopographyBox->setChecked(false);
  TomographyDataFileName = project_ / "missing.tom";
  w.CreateTopographyFromData();
  EXPECT_FALSE(w.TopographyBox->isChecked()) << "an unopenable file changes nothing";
  EXPECT_EQ(ModelData->Layers[1].NumberOfPoints, 11);

  std::string text;
  // Receivers lie at x 0.01 to 6.00, all at depth 0.5. Taking every third gives 0.03, 0.06, ...
  // 6.00, which is 200 points; a point added at the left edge makes 0.03 the second.
  for (int r = 1; r <= 600; ++r) {
    text += "0 0 0 0 0 " + std::to_string(r * 0.01) + " 0 0.5\n";
  }
  TomographyDataFileName = project_.Write("data.tom", text);
  w.SecCoordBox->setCurrentIndex(1);  // "z-coord."
  w.CreateTopographyFromData();
  EXPECT_TRUE(w.TopographyBox->isChecked());
  EXPECT_EQ(ModelData->Topography, 1);
  EXPECT_EQ(w.RaySourceZType->currentText().toStdString(), "topog.");
  const TLayerRecord& top = ModelData->Layers[1];
  ASSERT_GE(top.NumberOfPoints, 200) << "every third receiver, extrapolated to the model edges";
  EXPECT_FLOAT_EQ(top.Points[2].X, 0.03F);
  EXPECT_FLOAT_EQ(top.Points[2].Z, 0.5F);
  EXPECT_FLOAT_EQ(top.Points[2].Par[1], 9) << "the parameters of the old layer 1";
}

TEST_F(ModellingCommandsTest, ALayerGoesOutAsTextAndComesBack) {
  OpenOnTopography();
  TLayerRecord& second = ModelData->Layers[2];
  second = ModelData->Layers[1];
  // Depths run from 2.1 to 3.1 in steps of 0.1, so a lost or shifted point would show in the
  // comparison.
  for (int32_t i = 1; i <= second.NumberOfPoints; ++i) second.Points[i].Z = 2 + 0.1F * i;
  // A copy, not a reference, as the layer itself is emptied before the import.
  const TLayerRecord exported = second;
  ActLayer = 2;
  ModelTableForm->ActualizeStringGrid1(true);
  const std::string file = project_ / "ASCII/layer2.txt";
  platform::CreateFolder(project_ / "ASCII");
  prompter_.QueueSaveFile(file, 1);
  ModelTableForm->StoreToAscii->click();
  ASSERT_TRUE(platform::FileExists(file));
  EXPECT_EQ(prompter_.FileDialogs().back().title, "export x-z data for one layer");

  // Emptying the layer proves that the points come from the file. It also marks the state the undo
  // copy must hold, namely no points.
  second.NumberOfPoints = 0;
  prompter_.QueueOpenFiles({file}, 1);
  ModelTableForm->LoadFromAscii->click();
  ASSERT_EQ(second.NumberOfPoints, exported.NumberOfPoints);
  for (int32_t i = 1; i <= exported.NumberOfPoints; ++i) {
    EXPECT_FLOAT_EQ(second.Points[i].Z, exported.Points[i].Z) << i;
    EXPECT_FLOAT_EQ(second.Points[i].Par[1], exported.Points[i].Par[1]) << i;
  }
  EXPECT_EQ(UndoModelData->Layers[2].NumberOfPoints, 0) << "the model before the import";

  prompter_.QueueOpenFiles({project_ / "ASCII/none.txt"}, 1);
  ModelTableForm->LoadFromAsciiClick();
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening ascii-file " + (project_ / "ASCII/none.txt"));
}

}  // namespace
}  // namespace modelling::testing
