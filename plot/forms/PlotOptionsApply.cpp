// Applying the plot options to the window the dialog works for, closing, and the layout that the
// dialog takes for that window.
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotOptionTransfer.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotOptions.h"
#include "plot/forms/PlotOptionsHosts.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "velocity/VelocityState.h"

namespace plot {
namespace {

// The settings each window keeps for itself although the globals are shared.
void KeepViewSettings(ViewSettings& settings) {
  // Each window keeps its own copy of these values, taken when the options are applied, because
  // the globals are overwritten once the dialog works for another window.
  const PlotOptionGlobals& g = PlotGlobals;
  settings.ManualScaling = g.ManualScaling;
  settings.DepthAxis = g.DepthAxis;
  settings.ShowAxis = g.ShowAxis;
  // Of the X and Y increments just element 1 is kept; the Z increment is a single value.
  settings.AxisIncrementX = g.AxisIncrementX[1];
  settings.AxisIncrementY = g.AxisIncrementY[1];
  settings.AxisIncrementZ = g.AxisIncrementZ;
  settings.PaletteIndex = Palettes.ColorPaletteIndex;
}

// A child widget does not paint its own Window colour unless auto-fill is on, so setting the
// palette alone would leave the group looking unchanged.
void PaintGroupBackground(QWidget* group, platform::Color color) {
  QPalette palette = group->palette();
  palette.setColor(QPalette::Window, QColor(platform::RedOf(color), platform::GreenOf(color), platform::BlueOf(color)));
  group->setPalette(palette);
  group->setAutoFillBackground(true);
}

}  // namespace

// ReadPlotOptions comes first because everything below works on the globals it fills. When it
// fails, the change flags stay set, so a later apply with readable numbers still redraws the
// window.
bool TPlotOptions::ApplyPlotOptions(QObject* Sender) {
  PlotOptionDialogState& dialog = PlotOptionDialog;
  if (!ReadPlotOptions()) return false;
  if (dialog.DepthVelocityChanged) {
    // The new depth-axis velocity is the hyperbola tool's velocity too.
    velocity::HyperbolaParameters.HyperbolaVelocity = PlotGlobals.DepthAxisVelocity;
    // The analysis window is looked up whatever window the dialog works for, since the hyperbola
    // velocity is shown there; the lookup may give null and the routine may be empty.
    const PlotOptionsHostWindow* analysis = PlotOptionsHostFor(HostDataAnalysis);
    if (PlotHost.MainFormName != "Snv3DScanForm" && analysis != nullptr && analysis->ShowHyperbolaVelocity) {
      analysis->ShowHyperbolaVelocity();
    }
  }
  // With a reduction velocity in use, a new depth-axis velocity counts as a plot change by itself.
  // This must run before the flags are cleared below.
  if (PlotGlobals.UseReductionVelocity && dialog.DepthVelocityChanged) dialog.PlotOptionsChanged = true;
  if (dialog.ColorTableEdited) {
    // Sender is not the SavePalette button here, so the palette is stored in the table in memory
    // and the palette file is not written. Cancelling the name prompt does not stop the apply.
    SavePaletteClick(Sender);
    dialog.PlotOptionsChanged = true;
  }
  if (dialog.PlotOptionsChanged && dialog.PlotOptionsHost != HostNoReplot) ApplyToHost(Sender);
  // The flags are cleared even when no window was redrawn, so one set of changes is applied once.
  dialog.PlotOptionsChanged = dialog.PlotScaleChanged = dialog.PlotAxesChanged = false;
  dialog.DepthVelocityChanged = dialog.ColorTableEdited = false;
  return true;
}

void TPlotOptions::ApplyToHost(QObject* Sender) {
  PlotOptionDialogState& dialog = PlotOptionDialog;
  const PlotOptionsHostWindow* host = PlotOptionsHostFor(dialog.PlotOptionsHost);
  if (host == nullptr) return;
  // The routines of a host window are optional; an empty one is skipped instead of being called.
  auto call = [](const auto& routine, auto... arguments) {
    if (routine) routine(arguments...);
  };
  switch (dialog.PlotOptionsHost) {
    case HostDataAnalysis:
      KeepViewSettings(PlotGlobals.AnalysisViewSettings);
      call(host->CreateAppPalette);
      // Changed axes outrank a changed scale: with both flags set, ResetPlot runs alone, without
      // the replot and the scrolling of the scale branch.
      if (dialog.PlotAxesChanged) {
        call(host->ResetPlot, static_cast<QObject*>(this));
      } else if (dialog.PlotScaleChanged) {
        call(host->Replot, static_cast<QObject*>(this));
        // Replot starts with the flag still set, while ScrollToTop runs with it cleared.
        dialog.PlotScaleChanged = false;
        call(host->ScrollToTop);
      } else {
        call(host->Replot, static_cast<QObject*>(this));
      }
      break;
    case Host3DAnalysis:
      KeepViewSettings(PlotGlobals.View3DSettings);
      call(host->CreateAppPalette);
      call(host->Replot, Sender);
      // Scales free of distortion are set up again for the applied options.
      if (host->ResetsAfterReplot && host->ResetsAfterReplot()) call(host->ResetPlot, Sender);
      break;
    case HostNmo:
      call(host->CreateAppPalette);
      call(host->ResetPlot, Sender);
      break;
    case HostTravelTime:
    case HostModelling:
      call(host->ResetPlot, Sender);
      break;
    default:
      break;
  }
}

void TPlotOptions::UpdateClick() { ApplyPlotOptions(UpdateButton); }

// The options are read here so that the dewow test below sees the current time range. They are
// applied later, when close() leads to closeEvent.
void TPlotOptions::ClosePlotOptionsClick() {
  PlotOptionDialogState& dialog = PlotOptionDialog;
  ReadPlotOptions();
  EndColorDrag();
  InterpolateColors->setChecked(PlotGlobals.InterpolateColorsMode);
  // A colour pair of which just the first cell was picked is forgotten, so the next click after
  // reopening starts a new pair.
  dialog.FirstColorChosen = false;
  dialog.FirstColorIndex = dialog.SecondColorIndex = 0;
  // This only warns: a checked dewow box with a window of 0 still lets the dialog close and the
  // options be applied.
  if (Dewow->isChecked() && PlotGlobals.DewowWindow <= 0) {
    platform::ShowWarning("dewow activated but timerange has been set to 0 - please change");
  }
  close();
}

void TPlotOptions::closeEvent(QCloseEvent* event) {
  // Each way of closing passes here, the title bar included. The result is not used, so an edit
  // without a number does not keep the dialog open.
  ApplyPlotOptions(this);
  event->accept();
}

void TPlotOptions::keyPressEvent(QKeyEvent* event) {
  // Escape takes the same path as the close button and is not passed on to the base class.
  if (event->key() == Qt::Key_Escape) {
    ClosePlotOptionsClick();
    return;
  }
  QWidget::keyPressEvent(event);
}

// The one dialog serves several windows, so the layout is first reset to a common state, then
// narrowed for Sender, then shown. Visibility is set on the widgets at once, while most Enabled
// and Checked values go into the control states first.
void TPlotOptions::FormShow(QObject* Sender) {
  PlotOptionDialogState& dialog = PlotOptionDialog;
  PlotOptionDialogControlState& d = PlotOptionDialogControls;
  PlotOptionControlState& c = PlotOptionControls;
  ShowPlotOptions();
  FillPaletteBoxes();  // the palette table may have changed while the dialog was hidden
  d.PointmodeScale.Enabled = true;
  // This list holds each widget that a branch below may hide; leaving one out would keep it hidden
  // for the next window as well.
  for (QWidget* shown : std::initializer_list<QWidget*>{WiggleGroupBox, ScaleGroupBox, ChooseColors, Gain,
                                                        Plotsuboptions, Isolines, ManXYMinMaxPanel, Depthaxis,
                                                        LoadFromFileHeader, FlipXAxis, TraceGain, Dewow, DewowLabel,
                                                        DewowEdit, ShowSecondLine, DisplaySplitBox,
                                                        SecWiggleColorPanel}) {
    shown->setVisible(true);
  }
  d.FlipYAxis.Enabled = c.FlipXAxis.Enabled = d.ManualScaling.Enabled = c.AutoScale.Enabled = true;
  d.TraceGain.Enabled = false;
  c.ElevationAxis.Enabled = false;
  for (QWidget* hidden : std::initializer_list<QWidget*>{PlotButton, ZAxisName, ZAxisEdit, UseDepthAxis3D,
                                                         FlipYAxisOnlyTimeSlices}) {
    hidden->setVisible(false);
  }
  // A window that no branch below claims keeps this code, and ApplyToHost has no case for it.
  dialog.PlotOptionsHost = HostOther;
  // The elevation axis is offered for a rotated plot, or for a linear depth axis with an unflipped
  // Y axis. A checked Depthaxis with FlipYAxis also checked therefore gives false unless
  // Rotate90Degree is checked.
  const bool elevationByCreationRule =
      c.Rotate90Degree.Checked || (c.Depthaxis.Checked && !c.NonLinearDepthAxis.Checked && !d.FlipYAxis.Checked);
  const int32_t senderCode = PlotOptionsHostCodeOf(Sender);
  if (shell::Globals.Quick2DMode) {
    for (QWidget* hidden : std::initializer_list<QWidget*>{TraceGain, Dewow, DewowLabel, DewowEdit, ShowSecondLine,
                                                           DisplaySplitBox, LoadFromFileHeader, SecWiggleColorPanel}) {
      hidden->setVisible(false);
    }
    // The radio group is hidden in this mode, so its item is fixed at 0 and the matching header
    // options are set by hand.
    d.LoadFromFileHeader.ItemIndex = 0;
    SetHeaderOptionsFromItem(0);
    dialog.PlotOptionsHost = HostDataAnalysis;
    c.ElevationAxis.Enabled = elevationByCreationRule;
  } else {
    HelpButton->setEnabled(true);
    if (senderCode == HostDataAnalysis) {
      d.AutoInterpolation.Enabled = d.UseReductionVelocity.Enabled = true;
      d.TraceGain.Enabled = shell::FileHeader.DataFormat == 2 || shell::FileHeader.DataFormat == 3;
      dialog.PlotOptionsHost = HostDataAnalysis;
      c.ElevationAxis.Enabled = elevationByCreationRule;
    }
    // With this code ApplyPlotOptions still reads the options but redraws nothing.
    if (senderCode == HostNoReplot) dialog.PlotOptionsHost = HostNoReplot;
    switch (senderCode) {
      case HostModelling:
      case HostTravelTime:
        if (senderCode == HostModelling) WiggleGroupBox->setVisible(false);
        ScaleGroupBox->setVisible(false);
        ManXYMinMaxPanel->setVisible(false);
        d.ManualScaling.Enabled = false;
        c.AutoScale.Checked = c.AutoScale.Enabled = false;
        dialog.PlotOptionsHost = senderCode;
        break;
      case HostNmo:
        c.AutoScale.Checked = c.AutoScale.Enabled = false;
        d.AutoInterpolation.Enabled = true;
        d.UseReductionVelocity.Enabled = d.ManualScaling.Enabled = d.FlipYAxis.Enabled = c.FlipXAxis.Enabled = false;
        Isolines->setVisible(false);
        dialog.PlotOptionsHost = HostNmo;
        break;
      // Data analysis, 3D analysis and unlisted windows come here; the branches after the switch
      // then override single settings.
      default:
        d.AutoInterpolation.Enabled = d.PointmodeScale.Enabled = d.ManualScaling.Enabled = true;
        XScaleEdit->setEnabled(true);
        DisplaySplitBox->setVisible(true);
        ShowPlotOptions();
        break;
    }
    if (senderCode == HostFixedArray) {
      FlipYAxisOnlyTimeSlices->setVisible(true);
      FlipXAxis->setVisible(false);
    }
    // This has to follow the switch, whose default branch has just run for the same window.
    if (senderCode == Host3DAnalysis) {
      FlipYAxisOnlyTimeSlices->setVisible(true);
      FlipXAxis->setVisible(false);
      d.AutoInterpolation.Enabled = true;
      d.UseReductionVelocity.Enabled = false;
      ZAxisName->setVisible(true);
      dialog.PlotOptionsHost = Host3DAnalysis;
    }
  }
  // The Enabled and Checked values set above reach the widgets here, so changes to the control
  // states must come before this call.
  ShowControlStates();
  PaintGroupBackground(Plotsettings, platform::clGradientInactiveCaption);
  PaintGroupBackground(WiggleGroupBox, platform::clGradientActiveCaption);
  PaintGroupBackground(Plotsuboptions, platform::clMoneyGreen);
  PaintGroupBackground(ControlPanel, platform::clAqua);
}

}  // namespace plot
