#pragma once
// Fixture of the model and travel-time picture tests: a project with its MODEL and ASCII
// folders, the model allocated, a 0..100 x 0..100 model window, no axes, and two white
// 200 x 200 pictures drawn through the Qt canvas.
#include <QImage>
#include <initializer_list>
#include <string>

#include "modelling/ModellingState.h"
#include "modelling/forms/ModelPicture.h"
#include "modelling/tests/ModelProjectFixture.h"
#include "platform/qt/QtCanvas.h"
#include "plot/PlotState.h"
#include "shell/state/LayerShowSettings.h"

namespace modelling::testing {

struct ModelPointValue {
  float X = 0;
  float Z = 0;
  float Par = 0;
};

// The colour of a pixel of a 32-bit image as a canvas colour.
inline platform::Color PixelOf(const QImage& image, int x, int y) {
  const QRgb rgb = image.pixel(x, y);
  return platform::RgbColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

class ModelPictureTest : public ModelProjectTest {
 protected:
  void SetUp() override {
    ModelProjectTest::SetUp();
    platform::CreateFolder(project_ / "ASCII");
    shell::InitLayerShowColors();
    plot::PlotGlobals.ShowAxis = false;
    SetWindow(0, 100, 0, 100);
    modelImage_.fill(Qt::white);
    travelTimeImage_.fill(Qt::white);
  }

  static void SetWindow(float x0, float x1, float z0, float z1) {
    ModelPlotState& v = ModelPlot;
    v.ModelXMin = v.PlotXMin = x0;
    v.ModelXMax = v.PlotXMax = x1;
    v.ModelZMin = v.PlotZMin = z0;
    v.ModelZMax = v.PlotZMax = z1;
  }

  static void SetLayer(int32_t layer, std::initializer_list<ModelPointValue> points) {
    TLayerRecord& record = ModelData->Layers[layer];
    int32_t i = 0;
    for (const ModelPointValue& p : points) {
      ++i;
      record.Points[i].X = p.X;
      record.Points[i].Z = p.Z;
      record.Points[i].Par[1] = p.Par;
    }
    record.NumberOfPoints = static_cast<int16_t>(i);
  }

  void Redraw(bool drawDataRays = false, bool newPicture = true) {
    platform::QtCanvas model(modelImage_);
    platform::QtCanvas travelTimes(travelTimeImage_);
    RedrawModel(model, travelTimes, false, false, drawDataRays, newPicture);
  }

  platform::Color ModelPixelAt(int x, int y) const { return PixelOf(modelImage_, x, y); }
  platform::Color TravelTimePixelAt(int x, int y) const { return PixelOf(travelTimeImage_, x, y); }

  // Pixels of `color` in the rectangle [x0, x1) x [y0, y1) of an image.
  static int CountPixels(const QImage& image, platform::Color color, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) n += PixelOf(image, x, y) == color ? 1 : 0;
    }
    return n;
  }
  static int CountNotWhite(const QImage& image, int x0, int y0, int x1, int y1) {
    return (x1 - x0) * (y1 - y0) - CountPixels(image, platform::clWhite, x0, y0, x1, y1);
  }

  QImage modelImage_{200, 200, QImage::Format_RGB32};
  QImage travelTimeImage_{200, 200, QImage::Format_RGB32};
};

}  // namespace modelling::testing
