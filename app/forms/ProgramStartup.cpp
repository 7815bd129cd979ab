#include "app/forms/ProgramStartup.h"

#include <QAction>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/DataZoomForm.h"
#include "analysis/forms/ShowImageForm.h"
#include "analysis/forms/VideoSynchroForm.h"
#include "analysis/forms/WiggleWindowForm.h"
#include "app/InstanceSlots.h"
#include "app/forms/AboutBox.h"
#include "app/forms/GlobalSettingsForm.h"
#include "app/forms/LayerShowExportQuery.h"
#include "app/forms/MarkerFileKindQuery.h"
#include "app/forms/MarkerIncrementsQuery.h"
#include "app/forms/Max3DDataPointsQuery.h"
#include "app/forms/PickTraceQuery.h"
#include "app/forms/PicksTimeDimensionQuery.h"
#include "app/forms/ProcessingStatus.h"
#include "app/forms/ProjectDirectory.h"
#include "app/forms/SonvexWin.h"
#include "app/forms/WorkingWindowProgramEnd.h"
#include "io/forms/DataImport.h"
#include "io/forms/SingleChartForm.h"
#include "io/forms/TraceHeaderForm.h"
#include "io/forms/ViewArrayGeometry.h"
#include "io/import/PositionUpdate.h"
#include "maps/forms/GPSMapForm.h"
#include "modelling/forms/ModelTableForm.h"
#include "modelling/forms/ModellingFormsState.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/qt/Application.h"
#include "plot/forms/PlotOptions.h"
#include "plot/forms/SonvexPrint.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "processing/forms/YGainManual.h"
#include "processing/steps/StepRoutineInstall.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/ProjectStatisticsForm.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3dEffectsForm.h"
#include "velocity/forms/SnvNmoForm.h"
#include "velocity/forms/VelocityFormsState.h"

namespace shell {

void AddStartupForms(platform::Application& application) {
  application.AddForm(SonvexWin);
  application.AddForm(analysis::DataAnalysis);
  application.AddForm(processing::SequenceProcessing);
  application.AddForm(plot::PlotOptions);
  application.AddForm(io::DataImport);
  application.AddForm(plot::SonvexPrint);
  application.AddForm(processing::TraceInterpolationProcessing);
  application.AddForm(processing::OneDProcessing);
  application.AddForm(ProcessingStatus);
  application.AddForm(analysis::DataZoomForm);
  application.AddForm(processing::YGainManual);
  application.AddForm(analysis::ShowImageForm);
  application.AddForm(GlobalSettingsForm);
  application.AddForm(analysis::WiggleWindowForm);
  application.AddForm(io::TraceHeaderForm);
  application.AddForm(io::SingleChartForm);
  application.AddForm(threed::Snv3dEffectsForm);
  application.AddForm(maps::GPSMapForm);
  application.AddForm(threed::FixedArray3D_Form);
  application.AddForm(threed::ProjectStatisticsForm);
  application.AddForm(io::ViewArrayGeometry);
  application.AddForm(analysis::VideoSynchroForm);
}

bool StartProgram(platform::Application& application) {
  const InstanceSlotClaim slot = ClaimInstanceSlot();
  application.SetTitle(slot.title);
  if (!slot.claimed) {
    platform::ShowPlainMessage(InstanceLimitMessage);
    return false;
  }
  AddStartupForms(application);
  application.CreateForms();
  platform::SetProgress(ProcessingStatus);  // long loops report in the progress window
  // Nothing else can be done while the import window converts.
  io::DataImport->ModuleWindows = [] {
    return std::vector<QWidget*>{analysis::DataAnalysis,           threed::Snv3DAnalysis,
                                 velocity::SnvNmoForm,             processing::TraceInterpolationProcessing,
                                 processing::OneDProcessing,       analysis::WiggleWindowForm};
  };
  InstallPickTraceQuery();
  InstallMax3DDataPointsQuery();
  processing::InstallStepRoutines();
  io::InstallImportFollowUps();
  InstallMarkerIncrementsQuery();
  InstallLayerShowExportQuery();
  InstallMarkerFileKindQuery();
  InstallWorkingWindowProgramEnd();
  InstallPicksTimeDimensionQuery();
  // The velocity analysis window's data windows show their file info as the 2D window's
  // "&FileInfo" asks.
  velocity::NmoHooks.DataFileInfoShown = [] {
    return analysis::DataAnalysis != nullptr && analysis::DataAnalysis->ImageInfo1->isChecked();
  };
  analysis::ShowGlobalSettings = [] { GlobalSettingsForm->show(); };
  modelling::ModellingWindowActivated = [] { analysis::AnalysisActivation.ResetOnNextActivation = true; };
  modelling::InstallModelTableHooks();
  modelling::TravelTimeDialogs = {.ShowProjectDirectory = [](QWidget* owner) { ShowProjectDirectoryDialog(owner); },
                                  .ShowAboutBox = [](QWidget* owner) { ShowAboutBox(owner); },
                                  .ShowGlobalSettings = [] { GlobalSettingsForm->show(); }};
  application.SetHintHidePause(5000);
  application.SetHintPause(500);
  return true;
}

}  // namespace shell
