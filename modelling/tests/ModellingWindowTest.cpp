// The modelling window's frame and model commands, driven through its handlers offscreen:
// loading, drawing, saving and resetting a model, its layout and life cycle, its palette and
// the panel switches.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <cmath>
#include <filesystem>

#include "modelling/tests/ModellingWindowFixture.h"
#include "platform/FileSystem.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/ScrolledForm.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "shell/state/GlobalSettings.h"
#include "shell/state/ShellState.h"

namespace modelling::testing {
namespace {

namespace fit = platform::testsupport;

// Presses the modelling window's buttons and menu items offscreen, then compares widgets, shared
// records, saved files and single pixels with fixed values. A typical test lays down the flat
// layer, opens the window and, where no file was loaded, copies the model's bounds into the plot
// state before a redraw. Dialog answers come from a queue, so each is queued ahead of the step
// that asks. Model, FD record, plot state and settings are globals that the window reads too, so a
// test has to write them before the step that uses them.
bool IsRed(QRgb pixel) { return qRed(pixel) == 255 && qGreen(pixel) == 0 && qBlue(pixel) == 0; }

TEST_F(ModellingWindowTest, LoadingAnOldFormatModelShowsItsNameRecordsAndRedLayer) {
  // The model in memory is emptied once the file is written, so the values checked further down
  // can have come only from the load.
  const std::string path = SaveOldFormatFixture("demo");
  // The saving test expects the same size with the old-format box checked and 5061511 without it,
  // so the size alone tells the two layouts apart.
  EXPECT_EQ(std::filesystem::file_size(path), 4059511U);
  TModellingForm& w = Open();
  LoadThroughDialog(path);

  ASSERT_EQ(prompter_.FileDialogs().size(), 1U);
  EXPECT_EQ(prompter_.FileDialogs()[0].filter, "model datafiles(*.dat,*.MOD)|*.dat;*.mod");
  EXPECT_EQ(w.FileNameEdit->text().toStdString(), "DEMO");
  EXPECT_EQ(w.DeltaXEdit->text().toStdString(), "0.05") << "the FD record behind the model";
  EXPECT_EQ(w.NomFrequencyEdit->text().toStdString(), "100");
  EXPECT_EQ(w.XMaxEdit->text().toStdString(), "10");
  EXPECT_EQ(ActLayer, 1);
  EXPECT_TRUE(ModelTableForm != nullptr && ModelTableForm->isVisible());

  // Layer 1 (the actual layer, made the model top) drawn red at the pixels its points map to.
  const QImage picture = ModelPicture();
  // Checked with ASSERT because the loop below reads pixels, and an empty or tiny picture would
  // make those positions meaningless.
  ASSERT_GT(picture.width(), 100);
  const TLayerRecord& layer = ModelData->Layers[1];
  ASSERT_EQ(layer.NumberOfPoints, 11);
  // Points count from 1, and the loop leaves out 1 and 11, which lie on the model's side bounds.
  // The scale is model units per pixel: at 0.01, point 2 with X 1 would fall in column 100. Depths
  // are read back from the model because drawing may have moved the layer to the top.
  for (int i = 2; i <= 10; ++i) {
    const int x = static_cast<int>(std::lround((layer.Points[i].X - ModelPlot.PlotXMin) / ModelPlot.PlotXScale));
    const int y = static_cast<int>(std::lround((layer.Points[i].Z - ModelPlot.PlotZMin) / ModelPlot.PlotZScale));
    EXPECT_TRUE(IsRed(picture.pixel(x, std::min(y, picture.height() - 1)))) << "point " << i;
  }
  // The centre lies at half the depth range, away from the layer, so this fails if red has flooded
  // the picture.
  EXPECT_FALSE(IsRed(picture.pixel(picture.width() / 2, picture.height() / 2)));

  // The FD panel with the stability figures of permittivity 9 at 100 MHz.
  w.FDButton->click();
  EXPECT_FALSE(w.FDGroupBox->isHidden());
  // With permittivity 9 a wave runs at 0.3 / sqrt(9) = 0.1 m/ns, so a period of 10 ns is a
  // wavelength of 1 m. The expected 0.125 is an eighth of that, and 0.625 equals 0.125 / (2 *
  // 0.1).
  EXPECT_EQ(w.CriticalDeltaXLabel->text().toStdString(), "deltaX crit.: 0.125");
  EXPECT_EQ(w.CriticalDeltaTLabel->text().toStdString(), "deltaT crit.: 0.625");
  fit::ExpectPlacedOnScreen(w);
  fit::ExpectFrameFitsFreeArea(w);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

TEST_F(ModellingWindowTest, EveryPanelFitsTheSmallestScreenWithItsCaptions) {
  TModellingForm& w = Open();
  fit::ExpectFitsWithWholeCaptions(w);
  // Each click replaces the panel of the click before, so every panel is measured alone beside the
  // pictures.
  for (QToolButton* button : {w.FDButton, w.TomographyButton, w.RayButton}) {
    SCOPED_TRACE(button->text().toStdString());
    button->click();
    fit::ExpectFrameFitsFreeArea(w);
    fit::ExpectPlacedOnScreen(w);
    fit::ExpectFitsWithWholeCaptions(w);
    EXPECT_GT(w.PictureWidth, 300) << "the pictures keep room beside the panel";
  }
}

TEST_F(ModellingWindowTest, PanelButtonsShowOnePanelAtMostAndMirrorTheMenu) {
  TModellingForm& w = Open();
  w.FDButton->click();
  w.RayButton->click();
  EXPECT_FALSE(w.FDButton->isChecked()) << "pressing one releases the others";
  EXPECT_TRUE(w.FDGroupBox->isHidden());
  EXPECT_FALSE(w.RayGroupBox->isHidden());
  EXPECT_TRUE(w.rayParameter1->isChecked());
  EXPECT_FALSE(w.FDParameter1->isChecked());

  // "&ray-Parameter" while the FD panel is shown raises "FD" and checks only itself.
  w.FDButton->click();
  w.rayParameter1->trigger();
  EXPECT_TRUE(w.RayButton->isChecked());
  EXPECT_FALSE(w.FDButton->isChecked());
  EXPECT_TRUE(w.rayParameter1->isChecked());
  EXPECT_FALSE(w.FDParameter1->isChecked());
  EXPECT_FALSE(w.TomographyParameter1->isChecked());

  // All may be up.
  w.rayParameter1->trigger();
  // Triggering the checked item a second time releases its button, which leaves the group with
  // none pressed.
  EXPECT_FALSE(w.RayButton->isChecked());
  for (QGroupBox* panel : {w.FDGroupBox, w.TomographyGroupBox, w.RayGroupBox}) EXPECT_TRUE(panel->isHidden());
}

TEST_F(ModellingWindowTest, StoredSizesAreKeptOrMaximiseAtTheScreenSize) {
  {
    // The inner block ends the life of this reference together with the window, which is deleted
    // on its last line.
    TModellingForm& w = Open();
    EXPECT_EQ(w.size(), QSize(1200, 660)) << "a stored size of 0 keeps the created size";
    EXPECT_FALSE(w.isMaximized());
    // The QPointer turns null here, so the next Open can store another window and TearDown does
    // not delete this one again.
    delete window_.data();
  }
  // Neither created through FormCreate nor shown; it serves to ask how much room a form has on
  // this screen.
  TModellingForm probe;
  const QSize room = platform::FormRoomOnScreen(probe);
  // Both settings must be in place before Open, where they take effect. A width 500 beyond the
  // room and a height equal to it together count as screen size.
  ModellingSettings.ModellingWindowWidth = room.width() + 500;  // cut to the screen
  ModellingSettings.ModellingWindowHeight = room.height();
  EXPECT_TRUE(Open().isMaximized());
}

TEST_F(ModellingWindowTest, ClosingFreesTheWindowsAndARelaunchShowsTheLastModel) {
  MakeFlatLayerModel();
  TModellingForm& w = Open();
  ShowModelWindow();
  ActLayer = 1;
  // Differs from the created size of 1200 x 660, so the 1000 x 600 found in the settings later
  // must have been stored at closing.
  w.resize(1000, 600);
  QApplication::processEvents();
  ASSERT_NE(ModelTableForm, nullptr);
  // A QPointer follows the object itself and turns null only when the table is really destroyed.
  QPointer<TModelTableForm> table = ModelTableForm;
  w.close();
  // Deferred deletes are not delivered by a plain processEvents outside a running event loop, so
  // they are sent explicitly. From here on the reference w is dangling and must not be used.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window_.isNull()) << "freed after the close has run";
  EXPECT_TRUE(table.isNull());
  EXPECT_EQ(ModellingForm, nullptr);
  EXPECT_EQ(ModellingSettings.ModellingWindowWidth, 1000);
  EXPECT_EQ(ModellingSettings.ModellingWindowHeight, 600);

  // Nothing is loaded for this second window; what it shows comes from the records that outlived
  // the first.
  TModellingForm& again = Open();
  EXPECT_EQ(again.XMaxEdit->text().toStdString(), "10");
  EXPECT_EQ(ModelData->Layers[1].NumberOfPoints, 11);
  EXPECT_FLOAT_EQ(FDParameters.DeltaX, 0.05F) << "the records stay with the model";
  EXPECT_EQ(again.DeltaXEdit->text().toStdString(), "0.05");
  ActLayer = 1;
  again.ResetPlotButtonClick(nullptr);
  const QImage picture = ModelPicture();
  // Row 0 is the picture's upper edge, where the layer lies once the redraw has made it the model
  // top.
  EXPECT_TRUE(IsRed(picture.pixel(picture.width() / 2, 0))) << "drawn in the new picture";
}

TEST_F(ModellingWindowTest, ResizingRebuildsTheLayoutUnlessMinimised) {
  MakeFlatLayerModel();
  TModellingForm& w = Open();
  ShowModelWindow();
  // Paints over the picture, so that a later redraw gives itself away by removing the black.
  const auto blacken = [&w] {
    platform::Canvas& canvas = w.Image1->Picture().GetCanvas();
    canvas.brush = {platform::clBlack, platform::BrushStyle::Solid};
    canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
  };
  // One pixel near the corner stands for the picture: black until something repaints it.
  // ModelPicture takes a fresh copy at each call.
  const auto blackened = [this] { return ModelPicture().pixel(3, 3) == qRgb(0, 0, 0); };

  // "ColorBars" without a size change still rebuilds and redraws, with the bar beside.
  blacken();
  const int widthBefore = w.Image1->width();
  w.ShowColorBars->trigger();
  EXPECT_FALSE(blackened());
  EXPECT_FALSE(w.ColorBarsImage->isHidden());
  EXPECT_EQ(w.ColorBarsImage->width(), 100);
  EXPECT_LT(w.Image1->width(), widthBefore);
  const QImage bar = w.ColorBarsImage->Picture().Image();
  int colours = 0;
  // Looks at every fourth row of column 10 and counts those unlike the corner pixel; a bar filled
  // with one colour would count 0.
  for (int y = 0; y < bar.height(); y += 4) colours += bar.pixel(10, y) != bar.pixel(0, 0) ? 1 : 0;
  EXPECT_GT(colours, 10) << "the colour bar is drawn";

  // A height below the top area leaves no picture height.
  w.resize(w.width(), 60);
  QApplication::processEvents();
  w.FormResize();
  // The height stops at 0 and does not go negative when the window is lower than its top area.
  EXPECT_EQ(w.PictureHeight, 0);

  // A minimised window rebuilds nothing.
  w.resize(1100, 600);
  QApplication::processEvents();
  w.showMinimized();
  QApplication::processEvents();
  // One call comes before the painting and one after it, so black at the end shows that a repeated
  // call on a minimised window leaves the picture alone.
  w.FormResize();
  blacken();
  w.FormResize();
  EXPECT_TRUE(blackened());
  EXPECT_EQ(w.PictureHeight, 0);
}

TEST_F(ModellingWindowTest, ActivationClearsThePlotSwitchesAndBuildsThePalette) {
  // The switches start at the opposite of what is expected, otherwise the checks would pass
  // without any activation.
  plot::PlotOptionControls.FlipXAxis.Checked = true;
  plot::PlotGlobals.Rotate90Degree = true;
  shell::GlobalSettings.PlotDelay = 0;
  plot::TColorTable& table = plot::Palettes.ColorTable;
  // Three different values, so that swapped colour channels would be noticed.
  table.Red[0] = 11;
  table.Green[0] = 12;
  table.Blue[0] = 13;
  table.Red[235] = 21;
  TModellingForm& w = Open();
  w.FormActivate();
  EXPECT_FALSE(plot::PlotOptionControls.FlipXAxis.Checked);
  EXPECT_FALSE(plot::PlotGlobals.Rotate90Degree);
  EXPECT_EQ(shell::GlobalSettings.PlotDelay, 2);

  const platform::PaletteTable& palette = w.Dpb1->DIBSurface().Palette();
  // These are the ends of the two white blocks. Colour table entry i lies at palette position i +
  // 10, so entry 0 is found at 10 and entry 235 at 245.
  for (int i : {0, 9, 246, 255}) {
    EXPECT_EQ(palette[static_cast<std::size_t>(i)], (platform::PaletteEntry{255, 255, 255, 1})) << i;
  }
  EXPECT_EQ(palette[10], (platform::PaletteEntry{11, 12, 13, 1}));
  EXPECT_EQ(palette[245].red, 21);
}

TEST_F(ModellingWindowTest, OpenedByTheWavefrontInversion) {
  MakeFlatLayerModel();
  // Moved off 0 so that the bounds in the plot state can be traced to the model; ShowModelWindow
  // is not called here, as opening has to set them.
  ModelData->XMin = 2;
  ModellingOpenMode = 2;
  Open();
  EXPECT_EQ(ModellingOpenMode, 0);
  EXPECT_EQ(ActLayer, 1);
  EXPECT_FLOAT_EQ(ModelPlot.ModelXMin, 2);
  EXPECT_FLOAT_EQ(ModelPlot.PlotXMin, 2);
  EXPECT_FLOAT_EQ(ModelPlot.PlotZMax, 5);
  EXPECT_EQ(window_->XMinEdit->text().toStdString(), "2");
  // The first window goes before the fixture empties the model it shows, and before Open stores
  // its successor in the same pointer.
  delete window_.data();

  // Mode 1: the user loads the model for the inversion; the ray panel shows the method.
  const std::string path = SaveOldFormatFixture("inversion");
  ModellingOpenMode = 1;
  // Queued before Open because in this mode the file dialog comes up while the window is opening.
  prompter_.QueueOpenFiles({path});
  TModellingForm& w = Open();
  EXPECT_EQ(w.FileNameEdit->text().toStdString(), "INVERSION");
  EXPECT_TRUE(w.RayButton->isChecked());
  EXPECT_FALSE(w.RayGroupBox->isHidden());
  EXPECT_EQ(w.RayTracingType->currentText().toStdString(), "wavefront-inversion");
  EXPECT_EQ(ModellingOpenMode, 1) << "kept until the ray run has used it";
}

TEST_F(ModellingWindowTest, SavingAsksAndWritesEitherLayout) {
  MakeFlatLayerModel();
  TModellingForm& w = Open();
  const std::string shown = project_.Path() + "/model/first.MOD";

  w.FileNameEdit->setText(QStringLiteral("first"));
  prompter_.QueueYesNo(true);
  w.SaveButton->click();
  // Compared letter for letter, so a change to the question's wording has to be made here as well.
  EXPECT_EQ(prompter_.Questions().back(), "saving the acutal model under " + shown + "?");
  EXPECT_EQ(std::filesystem::file_size(ModelPath("first.MOD")), 5061511U);

  prompter_.QueueYesNo(true);
  // Same name, other layout: the size drops from 5061511 to 4059511, which shows that the file was
  // replaced.
  w.OldFormatBox->setChecked(true);
  w.savemodel1->trigger();
  EXPECT_EQ(prompter_.Questions().back(), "saving the acutal model under " + shown + "? - file already exists");
  EXPECT_EQ(std::filesystem::file_size(ModelPath("first.MOD")), 4059511U);

  // No answer Yes: nothing is written.
  w.FileNameEdit->setText(QStringLiteral("second"));
  prompter_.QueueYesNo(false);
  w.savemodel1->trigger();
  EXPECT_FALSE(platform::FileExists(ModelPath("second.MOD")));

  w.FileNameEdit->clear();
  // With Yes at hand, only the empty name can stop the save.
  prompter_.QueueYesNo(true);
  w.savemodel1->trigger();
  EXPECT_EQ(prompter_.LastMessageText(), "no filename given");
}

TEST_F(ModellingWindowTest, ResettingAsksAndUndoReturnsTheEmptyModel) {
  MakeFlatLayerModel();
  TModellingForm& w = Open();
  ShowModelWindow();
  prompter_.QueueYesNo(false);
  w.ResetButton->click();
  EXPECT_EQ(prompter_.Questions().back(),
            "you want to reset the model - all actual model parameters will be lost - okay?");
  EXPECT_EQ(ModelData->Layers[1].NumberOfPoints, 11) << "No keeps the model";

  // Switched on so that the reset has something to switch off.
  w.showadditionalmodel1->setChecked(true);
  prompter_.QueueYesNo(true);
  w.resetmodel1->trigger();
  // The undo copy has 0 points while the model below has 2, so it mirrors the emptied state
  // without the top that the redraw adds.
  EXPECT_EQ(UndoModelData->Layers[1].NumberOfPoints, 0) << "Undo gives the empty model";
  // The redraw of the reset gives the empty model its flat top again.
  const TLayerRecord& top = ModelData->Layers[1];
  ASSERT_EQ(top.NumberOfPoints, 2);
  EXPECT_FLOAT_EQ(top.Points[1].Z, 0);
  EXPECT_FLOAT_EQ(top.Points[2].Z, 0);
  EXPECT_FLOAT_EQ(ModelData->XMax, 10) << "the bounds survive";
  EXPECT_FALSE(w.showadditionalmodel1->isChecked());
  EXPECT_EQ(ActLayer, 1);
  EXPECT_EQ(w.LayerNumberEdit->text().toStdString(), "1");
}

TEST_F(ModellingWindowTest, PlotResetShowsTheModelWindowAndTheTravelTimeRange) {
  MakeFlatLayerModel();
  TModellingForm& w = Open();
  ShowModelWindow();
  // A narrow section inside 0..10, so the reset has to widen the view again.
  ModelPlot.PlotXMin = 3;
  ModelPlot.PlotXMax = 4;
  w.ResetPlotButton->setChecked(true);
  ModelView.DataTravelTimes = true;
  picks::TotalLineGraphRecord& data = ModelTravelTimes.DataTravelTimes;
  data.LineGraphValues.resize(2);
  data.LineGraphValues[0].Time = 20;
  data.LineGraphValues[1].Time = 40;
  data.LineGraphValues[1].ReceiverX = 100;
  // The count is kept beside the vector and has to be set along with it.
  ModelTravelTimes.DataTravelTimeCount = 2;

  w.Reset1->trigger();
  EXPECT_FLOAT_EQ(ModelPlot.PlotXMin, 0);
  EXPECT_FLOAT_EQ(ModelPlot.PlotXMax, 10);
  EXPECT_FLOAT_EQ(ModelPlot.TimeMin, 0);
  // The largest time plus five percent, 40 * 1.05 = 42; the axis starts at 0 although the smallest
  // time is 20.
  EXPECT_FLOAT_EQ(ModelPlot.TimeMax, 42);
  EXPECT_FALSE(w.ResetPlotButton->isChecked());

  // With the reduction velocity on, the reduced times: 40 - 100 / velocity.
  plot::PlotGlobals.UseReductionVelocity = true;
  w.CalcTravelTimeAxisRange();
  ASSERT_GT(ModelPlot.ReductionVelocity, 0);
  // A velocity of 10 would give 40 - 10 = 30 and an axis end of 31.5; at 4 the second time falls
  // to 15, so the unreduced 20 wins and the end is 21.
  const float reduced = 40 - 100 / ModelPlot.ReductionVelocity;
  EXPECT_FLOAT_EQ(ModelPlot.TimeMax, std::max(20.0F, reduced) * 1.05F);
}

TEST_F(ModellingWindowTest, SmallSwitchesOfTheWindow) {
  MakeFlatLayerModel();
  // The fixture turns the axes off for the pixel checks; this test reads a plot margin and turns
  // them on again.
  plot::PlotGlobals.ShowAxis = true;
  TModellingForm& w = Open();
  ShowModelWindow();

  // "altitude": the head's flag, the margin of the next redraw; the tomography data file is
  // forgotten.
  TomographyDataFileName = "/data/shots.TOM";
  w.AltitudeBox->click();
  EXPECT_EQ(ModelData->Altitude, 1);
  EXPECT_TRUE(TomographyDataFileName.empty());
  w.ResetPlotButtonClick(nullptr);
  // The right margin takes the width normally given to the left one.
  EXPECT_EQ(ModelPlot.ModelMarginRight, plot::PlotGlobals.DefaultMarginLeft);

  // "close" of the report list.
  w.ListBox1->addItem(QStringLiteral("report"));
  // Shown by hand, because on hidden widgets the checks below would pass without the button doing
  // its work.
  w.ListBox1->show();
  w.ExitListBox1->show();
  w.ExitListBox1->click();
  EXPECT_EQ(w.ListBox1->count(), 0);
  EXPECT_TRUE(w.ListBox1->isHidden());
  EXPECT_TRUE(w.ExitListBox1->isHidden());

  // The language items the global settings check.
  w.german1->trigger();
  EXPECT_EQ(plot::PlotGlobals.AxisLanguage, 1);
  EXPECT_FALSE(w.english1->isChecked());

  // The model table opens from its button after being closed, and shows the object kind
  // chosen in the window.
  ModelTableForm->close();
  w.ModelTableButton->click();
  EXPECT_TRUE(ModelTableForm->isVisible());
  ModelTableForm->close();
  w.LayerTypeBox->setCurrentText(QStringLiteral("circle"));
  // Setting the text does not emit activated, which Qt keeps for a choice by the user, so the
  // signal is sent by hand with the index of the new entry.
  emit w.LayerTypeBox->activated(1);
  EXPECT_EQ(ModellingControls.LayerTypeBox, 1);
  EXPECT_TRUE(ModelTableForm->isVisible());
}

}  // namespace
}  // namespace modelling::testing
