// PlotDataAndOverlaysIntoImage: one display window of the 2D data analysis window. It prepares
// the plot settings for the window (header settings, amplitude scale, zoom of the secondary
// windows, the overlay palette of window 2), runs the section plot into the window's picture,
// keeps the work copy, writes the info label and, in overlay display, combines window 2 into
// window 1.
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <cctype>

#include "analysis/AnalysisState.h"
#include "analysis/ProfileAmplitudes.h"
#include "analysis/ProfileOverlays.h"
#include "analysis/forms/DataAnalysis.h"
#include "picks/forms/PickFormsState.h"
#include "platform/FileSystem.h"
#include "platform/qt/Win1252.h"
#include "plot/ColorBar.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotState.h"
#include "plot/ThreeComponentTraces.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"

namespace analysis {
namespace {

// The plot settings a header read with all its settings would change, kept while window 1 of an
// overlay takes the header's plot mode.
struct KeptDisplaySettings {
  float PlotScale = 0;
  float WiggleScale = 0;
  int32_t WiggleFill = 0;
  shell::ShortString PlotMode;
};

KeptDisplaySettings KeepDisplaySettings() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  return {h.PlotScale, h.WiggleScale, h.WiggleFill, h.PlotMode};
}

void RestoreDisplaySettings(const KeptDisplaySettings& kept, bool withPlotMode) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.PlotScale = kept.PlotScale;
  h.WiggleScale = kept.WiggleScale;
  h.WiggleFill = kept.WiggleFill;
  if (withPlotMode) h.PlotMode = kept.PlotMode;
}

// The header of window 1 with its plot mode while window 2 is overlaid; the scales stay. Window
// 1's pass writes it before the passes of the windows drawn over it read it.
// File-local: a cache between this file's plot passes that nothing else reads.
KeptDisplaySettings overlayDisplay;

void CopyPicture(platform::Picture& from, platform::Picture& to, platform::CopyMode mode) {
  const int w = from.Width();
  const int h = from.Height();
  if (mode == platform::CopyMode::Copy) to.SetSize(w, h);
  if (w < 1 || h < 1) return;
  to.GetCanvas().StretchCopy({0, 0, w, h}, from.GetCanvas(), {0, 0, w, h}, mode);
}

std::string UpperFileName(const std::string& path) {
  std::string name = platform::FileNameOfPath(platform::ToForwardSlashes(path));
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

plot::SectionWindowControls TDataAnalysis::ControlsOf(int32_t window) {
  const auto n = static_cast<size_t>(window);
  return {Images[n]->Picture(), windowBitmaps_[n], horzBars_[n],  vertBars_[n],
          dpb1_,                dpbHelp1_,          *AppPalette,   &ColorBarsImages[1]->Picture(),
          &ImageShowSize->Picture()};
}

void TDataAnalysis::SwitchToOverlayPalette() {
  plot::PaletteGlobals& p = plot::Palettes;
  p.ColorPaletteIndex = plot::PlotGlobals.OverlayPaletteIndex;
  if (p.ColorPaletteIndex >= 1 && p.ColorPaletteIndex <= p.ColorPaletteCount) {
    plot::SetColorTableFromPalette(p.ColorPalettes[static_cast<size_t>(p.ColorPaletteIndex)]);
  }
  CreateAppPalette(AppPalette, 0);
}

void TDataAnalysis::SwitchToWindowPalette(int32_t windowPaletteIndex) {
  plot::PaletteGlobals& p = plot::Palettes;
  p.ColorPaletteIndex = windowPaletteIndex;
  if (p.ColorPaletteIndex >= 1 && p.ColorPaletteIndex <= p.ColorPaletteCount) {
    plot::SetColorTableFromPalette(p.ColorPalettes[static_cast<size_t>(p.ColorPaletteIndex)]);
  }
  CreateAppPalette(AppPalette, 0);
}

void TDataAnalysis::DrawSplitColorBar(int32_t window) {
  if (!ShowColorBars->isChecked() || !plot::PlotGlobals.HeaderOptionsAlways || shell::FileHeader.PlotMode != "Pointmode") {
    return;
  }
  platform::Picture& bar = ColorBarsImages[static_cast<size_t>(window)]->Picture();
  plot::DrawColorBar(bar.GetCanvas(), platform::clBtnFace, 0, 0, bar.Width(), bar.Height(), "AMPLITUDE");
  bar.Repaint();
}

void TDataAnalysis::PlotDataAndOverlaysIntoImage(int32_t window, const std::string& dataFile, bool headerOptions,
                                                 bool newFile, bool scrollStep, bool replot) {
  if (window < 1 || window > AnalysisWindowCount) return;
  ThreeCompConvertTextToInput();
  const auto n = static_cast<size_t>(window);
  AnalysisWindowState& w = AnalysisWindow;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const plot::PlotOptionControlState& options = plot::PlotOptionControls;

  // 1. Plot settings from the file header.
  bool fullHeader = headerOptions;
  if (g.HeaderOptionsAlways && (!g.OverlaySplit || window >= 2)) {
    fullHeader = true;
  } else if (g.HeaderOptionsAlways && g.OverlaySplit && window == 1) {
    overlayDisplay = KeepDisplaySettings();
    h.HeaderFileName = shell::HeaderFileNameFor(dataFile);
    h.HeaderFileName4 = h.HeaderFileName;
    shell::ReadFileHeader(1, shell::HeaderModeAll, 0);
    RestoreDisplaySettings(overlayDisplay, false);
    overlayDisplay.PlotMode = h.PlotMode;
    fullHeader = false;
  } else if (!g.HeaderOptionsPrimary) {
    fullHeader = false;
  }

  // 2. Amplitude preparation: the profile's mean amplitude, scanned once per file.
  const bool individualScale = plot::IsChecked(options.IndividualScale);
  const float savedPlotScale = h.PlotScale;
  const bool autoScale = plot::IsChecked(options.AutoScale);
  if (!dataFile.empty() && (plot::IsCheckedAndEnabled(options.ProfileNormalize) || autoScale)) {
    w.WinMeanAmplitude[n] = ProfileMeanAmplitude(dataFile, autoScale, plot::IsChecked(options.AutoScaleSymmetry));
    plot::DisplayProcessing.ProfileMeanAmplitudes[n] = w.WinMeanAmplitude[n];
  }

  // 3. On a three-component display sorted by component the window shows every third trace.
  plot::SelectThreeComponentTraces(window);

  // 4. Zoom of the secondary windows ("zoom sec.files": yes, no, x, y).
  const float savedScales[4] = {g.XScale, g.YScale, g.XPixelScale, g.YPixelScale};
  const int32_t secondaryZoom = options.SecondaryZoomBoxIndex;
  if (!g.PixelsPerTrace && window >= 2) {
    if (secondaryZoom == 1 || secondaryZoom == 3) g.XScale = g.XPixelScale = 1;
    if (secondaryZoom == 1 || secondaryZoom == 2) g.YScale = g.YPixelScale = 1;
  }

  // 5. The window.
  const platform::Color savedWiggleColor = g.WiggleColor;
  const platform::Color savedBackground = g.BackgroundColor;
  const bool overlayOrSingle = !WindowsSplit() && g.DataSlotCount < 3;
  const int32_t windowPalette = plot::Palettes.ColorPaletteIndex;
  if (window == 1 && newFile) {
    shell::ReadListedFileHeader(1);
    SetAdjustTraceGainMode(false);
    g.TraceGain = false;
    adjusttracegain1->setEnabled(h.DataFormat == 2 || h.DataFormat == 3);
  }
  if (window >= 2 && individualScale && ManScalings[n] != nullptr) {
    h.PlotScale = h.PlotScale * 0.01F * static_cast<float>(ManScalings[n]->value());
  }
  if (window == 2 && overlayOrSingle) {
    SwitchToOverlayPalette();
    g.WiggleColor = g.SecWiggleColor;
    g.BackgroundColor = platform::clWhite;
  }

  plot::SectionWindowControls controls = ControlsOf(window);
  plot::SectionPlotRequest request;
  request.FileName = dataFile;
  request.Slot = window;
  request.FullHeader = fullHeader;
  request.ReadHeader = true;
  request.ShowColorBar = ShowColorBars->isChecked();
  request.DataXMin = g.XMinValues[n];
  request.DataXMax = g.XMaxValues[n];
  request.DataYMin = g.YMinValues[n];
  request.DataYMax = g.YMaxValues[n];
  const bool setUpAnew = w.WindowBitmapRenewed[n] || w.PlotScaleChanged;
  if (scrollStep) {
    request.NewPlot = false;
  } else if (replot) {
    request.NewPlot = setUpAnew;
    request.KeepScrollPosition = true;
  }
  plot::PlotSectionInWindow(controls, w.Win[n], request);
  if (request.NewPlot) w.WindowBitmapRenewed[n] = false;
  platform::QtPicture& image = Images[n]->Picture();
  if (window >= 2 && !!WindowsSplit()) DrawSplitColorBar(window);
  if (window == 2 && overlayOrSingle) {
    if (ShowColorBars->isChecked() && g.HeaderOptionsAlways && h.PlotMode == "Pointmode") {
      platform::Picture& bar = ColorBarsImages[1]->Picture();
      plot::DrawColorBar(bar.GetCanvas(), platform::clBtnFace, 0, 0, bar.Width(), bar.Height(), "AMPLITUDE");
      bar.Repaint();
    }
    SwitchToWindowPalette(windowPalette);
  }
  g.WiggleColor = savedWiggleColor;
  // The overlays place their marks by the shown ranges.
  g.ShownXMinValues[n] = w.Win[n].ShownXMin;
  g.ShownYMinValues[n] = w.Win[n].ShownYMin;
  g.ShownYMaxValues[n] = w.Win[n].ShownYMax;
  // ... and the profile's start and trace increment.
  w.WinProfileStart[n] = h.ProfileStart;
  w.WinTraceIncrement[n] = h.TraceIncrement;
  DrawOverSection(window);
  if (ImageInfo1->isChecked()) ShowWindowInfoLabel(window);
  if (window != 2) Images[n]->show();
  g.BackgroundColor = savedBackground;

  // 6. After every window.
  if (g.DataSlotCount < 3) {
    Images[3]->hide();
    InfoLabels[3]->hide();
  }
  if (g.DataSlotCount < 4) {
    Images[4]->hide();
    InfoLabels[4]->hide();
  }
  if (!WindowsSplit() && g.ShowSecondLine && g.OverlaySplit && window == 2 && g.DataSlotCount < 3) {
    platform::QtPicture& first = Images[1]->Picture();
    first.GetCanvas().StretchCopy({0, 0, first.Width(), first.Height()}, WorkImages[2]->GetCanvas(),
                                  {0, 0, first.Width(), first.Height()}, platform::CopyMode::And);
    CopyPicture(first, *WorkImages[1], platform::CopyMode::Copy);
    Images[2]->hide();
  } else if (g.ShowSecondLine) {
    Images[2]->show();
  }
  InfoLabels[2]->setVisible(!Images[2]->isHidden() && ImageInfo1->isChecked());
  for (size_t k = 2; k <= 4; ++k) {
    const bool shown = !InfoLabels[k]->isHidden() && individualScale;
    ManScalings[k]->setVisible(shown);
    if (shown) ManScalings[k]->move(InfoLabels[k]->pos());
  }
  ManScalingFast->setVisible(!ManScalings[2]->isHidden());
  ManScalingFast->move(ManScalings[2]->x() + ManScalings[2]->width() + 1, ManScalings[2]->y());
  if (!g.PixelsPerTrace && secondaryZoom != 0) {
    g.XScale = savedScales[0];
    g.YScale = savedScales[1];
    g.XPixelScale = savedScales[2];
    g.YPixelScale = savedScales[3];
  }
  w.WinTimeIncrement[n] = h.TimeIncrement;
  DrawAdaptationsAfterPlot(window);
  if (window == 2) shell::ReadListedFileHeader(1);  // slot 1 is the current profile again
  if (g.OverlaySplit && window > 1) Images[1]->Picture().Repaint();
  if (g.HeaderOptionsAlways && g.OverlaySplit && window >= 2) RestoreDisplaySettings(overlayDisplay, true);
  if (individualScale) h.PlotScale = savedPlotScale;
  SyncScrollBarWidgets();
  if (window == 1) MoveVideoToTrace(w.Win[1].FirstTrace, true);
  image.Repaint();
}

void TDataAnalysis::DrawOverSection(int32_t window) {
  platform::QtPicture& image = Images[static_cast<size_t>(window)]->Picture();
  if (crossingpoints1->isChecked()) PlotCrossingPointsInWindow(window);
  if (window == 1 && ViewGeometryCheck->isChecked()) PlotGeometryCheck(shell::FileHeader.DataFileNames[1], image, 1);
  if (window == 1) DrawTwoColumnData();
  if (window == 1) DrawTraceHeaderAxisOverWindow1();
  if (window == 1 && SpeedCMPProcessing->isChecked()) {
    ShowCMPNewAxis(image.GetCanvas(), 1, 1, shell::FileHeader.NumberOfTraces);
  }
  CopyPicture(image, *WorkImages[static_cast<size_t>(window)], platform::CopyMode::Copy);
  if (window == 1 && SpeedLayerShow->isChecked()) PlotLayerShowIntoWindow2();
  if (window == 3 && LoadSecLineAndLayerShow->isChecked()) PlotSecondLayerShowIntoWindow4();
  DrawActualPicksAfterPlot(window);
  // The adaptation tool restores the window from its work copy at every step: the picks stay;
  // the cores are drawn anew by the core mode, with the velocities it changed.
  if (SpeedVelAdaptation->isChecked()) CopyPicture(image, *WorkImages[static_cast<size_t>(window)], platform::CopyMode::Copy);
  DrawCoresAfterPlot(window);
  // The borehole window follows the distance range of window 1, in the size the user gave it.
  if (window == 1 && Borehole1->isChecked() && picks::PickForms.BoreholeForm) picks::PickForms.BoreholeForm->FormResize();
}

bool TDataAnalysis::RecolourWindowOne() {
  if (plot::PlotGlobals.ShowSecondLine) return false;
  plot::SectionWindowControls controls = ControlsOf(1);
  plot::SectionPlotRequest request;
  request.Slot = 1;
  request.ShowColorBar = ShowColorBars->isChecked();
  if (!plot::RecolorPointPicture(controls, AnalysisWindow.Win[1], request)) return false;
  DrawOverSection(1);
  Images[1]->Picture().Repaint();
  return true;
}

void TDataAnalysis::ShowWindowInfoLabel(int32_t window) {
  const AnalysisWindowState& w = AnalysisWindow;
  if (w.ScrollInProgress && !AutoScrollNextFile->isChecked()) return;
  const auto n = static_cast<size_t>(window);
  // A window without a profile of its own (a layer show's window) keeps the label its drawing gave it.
  if (window >= 2 && shell::FileHeader.DataFileNames[n].empty()) return;
  QLabel* label = InfoLabels[n];
  const int imageWidth = Images[n]->width();
  const QFontMetrics metrics(label->font());
  std::string name = shell::FileHeader.DataFileNames[n];
  if (metrics.horizontalAdvance(platform::FromWin1252(name + " / traces: 1000 / samples: 1000")) > imageWidth) {
    name = "/.../" + UpperFileName(name);
  }
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string text = std::to_string(window) + ". " + name + " / traces: " + std::to_string(h.NumberOfTraces) +
                           " / samples: " + std::to_string(h.NumberOfSamples);
  label->setText(platform::FromWin1252(text));
  label->resize(std::min(metrics.horizontalAdvance(label->text()) + 4, std::max(imageWidth, 0)), label->height());
  label->show();
}

}  // namespace analysis
