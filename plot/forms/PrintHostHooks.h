#pragma once
// What the print dialog and the print preview ask of the window whose print they prepare: the
// profile print's layout without printing, the picture of the plot that the preview shows, and
// the default plot margins recomputed after the dialog changed the axis fonts.
// The printing window installs them (the 2D data analysis window for its profiles); without one
// the layout keeps the last sizes and the preview shows the page without the plot.
#include <QImage>
#include <cstdint>
#include <functional>

namespace plot {

enum class ProfilePrintLayoutMode {
  SizeOnly,  // "get total print size": TotalPrintWidth and TotalPrintHeight
  Preview,   // the preview: the sizes and PrintPageCount
};

// Runs the layout of the print; `previewWidth` is the preview picture's width in pixels.
using ProfilePrintLayoutHook = std::function<void(ProfilePrintLayoutMode mode, int32_t previewWidth)>;
// The picture of the plot as the printing window shows it (null when there is none).
using PrintPreviewPictureHook = std::function<QImage()>;

// Recomputes the default plot margins from the text and number fonts, measured where the
// printing window draws its sections.
using PlotMarginsFromFontsHook = std::function<void()>;

struct PrintHostHookSet {
  ProfilePrintLayoutHook Layout;
  PrintPreviewPictureHook Picture;
  PlotMarginsFromFontsHook PlotMarginsFromFonts;
};

// The hooks in use; the printing window sets them, tests too.
PrintHostHookSet& PrintHostHooks();

}  // namespace plot
