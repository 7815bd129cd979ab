#pragma once
// A modelling window on a test project: the program's window (ModellingForm) made as the
// launcher makes it, shown offscreen, with a scripted prompter answering its dialogs, and a
// small model of one flat layer to load, draw and save.
#include <QApplication>
#include <QImage>
#include <QPointer>
#include <gtest/gtest.h>
#include <string>

#include "modelling/FDParameters.h"
#include "modelling/ModelFile.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModelTableForm.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/tests/ModelProjectFixture.h"
#include "platform/qt/ImageControl.h"
#include "plot/PlotState.h"

namespace modelling::testing {

class ModellingWindowTest : public ModelProjectTest {
 protected:
  void SetUp() override {
    ModelProjectTest::SetUp();
    plot::PlotGlobals.ShowAxis = false;  // the picture's pixels map straight to the model
    InstallModelTableHooks();
  }
  void TearDown() override {
    delete window_.data();
    QApplication::processEvents();
    ModelProjectTest::TearDown();
  }

  // The window made and shown as the main window's launcher does.
  TModellingForm& Open() {
    window_ = new TModellingForm();
    ModellingForm = window_;
    window_->FormCreate();
    window_->show();
    QApplication::processEvents();
    return *window_;
  }

  // A model of 0..10 x 0..5 with layer 1 a flat boundary at depth 1 of permittivity 9, its FD
  // record for 100 MHz.
  static void MakeFlatLayerModel() {
    TModelRecord& m = *ModelData;
    m.XMin = 0;
    m.XMax = 10;
    m.ZMin = 0;
    m.ZMax = 5;
    m.ModelType = 0;
    TLayerRecord& layer = m.Layers[1];
    for (int i = 1; i <= 11; ++i) {
      layer.Points[i].X = static_cast<float>(i - 1);
      layer.Points[i].Z = 1;
      layer.Points[i].Par[1] = 9;  // epsilon
      layer.Points[i].Par[2] = 1;  // mue
    }
    layer.NumberOfPoints = 11;
    InitFDParameters(FDParameters);
    FDParameters.Period = 10;  // 100 MHz
    FDParameters.DeltaX = 0.05F;
    FDParameters.DeltaT = 0.1F;
  }

  // The flat model saved in the old layout as MODEL/<name>.MOD, then the model in memory
  // emptied and the FD record set back; the file's path.
  std::string SaveOldFormatFixture(const std::string& name) {
    MakeFlatLayerModel();
    EXPECT_TRUE(WriteModelFile(name, true));
    ClearModelLayers(*ModelData, true);
    InitFDParameters(FDParameters);
    return ModelPath(name + ".MOD");
  }

  // The model window and the shown window set to the model's bounds and shown in the panels,
  // as a load leaves them.
  void ShowModelWindow() {
    ModelPlotState& v = ModelPlot;
    v.ModelXMin = v.PlotXMin = ModelData->XMin;
    v.ModelXMax = v.PlotXMax = ModelData->XMax;
    v.ModelZMin = v.PlotZMin = ModelData->ZMin;
    v.ModelZMax = v.PlotZMax = ModelData->ZMax;
    window_->ActualizeParameterPanels();
  }

  // "&load model" answered with `path`.
  void LoadThroughDialog(const std::string& path) {
    prompter_.QueueOpenFiles({path});
    window_->loadmodel1->trigger();
    QApplication::processEvents();
  }

  QImage ModelPicture() const { return window_->Image1->Picture().Image().copy(); }

  QPointer<TModellingForm> window_;
};

}  // namespace modelling::testing
