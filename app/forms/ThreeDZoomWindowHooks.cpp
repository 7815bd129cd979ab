/*
 * Lets the 3D window's magnifiers work with the 2D side's zoom window through a set of lambdas.
 * Each looks the window up when it is called, so installing them does not need it to exist yet.
 * NewPicture takes its size from the image control, so a size change through ResizeImage has to
 * come before it.
 */
#include "app/forms/ThreeDZoomWindowHooks.h"

#include <QScrollArea>

#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/forms/DataZoomForm.h"
#include "platform/qt/ImageControl.h"
#include "threed/forms/ThreeDFormsState.h"

namespace shell {

void InstallThreeDZoomWindowHooks() {
  threed::ZoomWindowHooks& zoom = threed::ZoomWindow3D;
  zoom.Show = [] {
    if (analysis::DataZoomForm != nullptr) analysis::DataZoomForm->show();
  };
  zoom.Close = [] {
    if (analysis::DataZoomForm != nullptr) analysis::DataZoomForm->hide();
  };
  zoom.ImageSize = [](int32_t& width, int32_t& height) {
    // Zeroed first, so the caller gets 0 by 0 when there is no window.
    width = height = 0;
    if (analysis::DataZoomForm == nullptr) return;
    const platform::QtPicture& picture = analysis::DataZoomForm->Image1->Picture();
    width = picture.Width();
    height = picture.Height();
  };
  zoom.ResizeImage = [](int32_t width, int32_t height) {
    analysis::TDataZoomForm* form = analysis::DataZoomForm;
    if (form == nullptr) return;
    const QWidget* image = form->Image1;
    // The form grows by what the image lacks: form 400, image 380 and a wanted 500 give 520,
    // keeping the 20 around it.
    form->resize(form->width() + width - image->width(), form->height() + height - image->height());
  };
  zoom.NewPicture = [] {
    analysis::TDataZoomForm* form = analysis::DataZoomForm;
    if (form == nullptr) return;
    form->Image1->Picture().SetSize(form->Image1->width(), form->Image1->height());
    form->Image1->show();
  };
  zoom.Draw = [](const std::function<void(platform::Canvas&)>& draw) {
    analysis::TDataZoomForm* form = analysis::DataZoomForm;
    if (form == nullptr) return;
    draw(form->Image1->Picture().GetCanvas());
    // Drawing changes just the stored picture; this schedules the repaint that shows it.
    form->Image1->update();
  };
  zoom.MagnifierFactor = [] { return analysis::ZoomFactors.ZoomSquareFactor; };
}

}  // namespace shell
