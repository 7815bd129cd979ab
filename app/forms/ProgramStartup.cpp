/*
 * Brings the program up: it claims an instance slot, registers and creates the start-up windows,
 * and then connects the modules to each other. The modules do not call the shell directly but
 * through hooks, global function objects that are filled here with functions of the shell or of
 * another module. StartProgram fixes the order, because the hook installation uses windows that
 * must already exist. Most lambdas capture nothing and look up the window globals when called, so
 * they follow windows that come and go later.
 */
#include "app/forms/ProgramStartup.h"

#include <QAction>
#include <QRadioButton>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/DataZoomForm.h"
#include "analysis/forms/ShowImageForm.h"
#include "analysis/forms/VideoSynchroForm.h"
#include "analysis/forms/WiggleWindowForm.h"
#include "app/InstanceSlots.h"
#include "app/forms/AboutBox.h"
#include "app/forms/CmpVelocityAnalysisHooks.h"
#include "app/forms/Cube3DHooks.h"
#include "app/forms/FixedArrayAnalysisPickHooks.h"
#include "app/forms/FixedArrayCameraHooks.h"
#include "app/forms/FixedArrayWiggleHooks.h"
#include "app/forms/GlobalSettingsForm.h"
#include "app/forms/LayerShowExportQuery.h"
#include "app/forms/LineMapStartup.h"
#include "app/forms/SingleShotPickFilesQuery.h"
#include "app/forms/MarkerFileKindQuery.h"
#include "app/forms/MarkerIncrementsQuery.h"
#include "app/forms/ModellingFillHooks.h"
#include "app/forms/MultiChannelForm.h"
#include "app/forms/Max3DDataPointsQuery.h"
#include "app/forms/PickTraceQuery.h"
#include "app/forms/PicksTimeDimensionQuery.h"
#include "app/forms/ProcessingStatus.h"
#include "app/forms/ProjectDirectory.h"
#include "app/forms/Scan3DWindowHooks.h"
#include "app/forms/SonvexWin.h"
#include "app/forms/ThreeDMovieRecorderHooks.h"
#include "app/forms/ThreeDSectionPrintHooks.h"
#include "app/forms/ThreeDZoomWindowHooks.h"
#include "app/forms/WebMapStartup.h"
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
#include "plot/PlotState.h"
#include "plot/forms/PlotOptions.h"
#include "plot/forms/SonvexPrint.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "processing/forms/YGainManual.h"
#include "processing/steps/StepRoutineInstall.h"
#include "threed/forms/Cube3DForm.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/ProjectStatisticsForm.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3dEffectsForm.h"
#include "velocity/forms/SnvNmoForm.h"
#include "velocity/forms/VelocityFormsState.h"

namespace shell {

// Only registers the windows; the globals can be used after CreateForms has run. A window that
// InstallProgramServices uses without a null test, such as GlobalSettingsForm or DataImport, has
// to stay in this list.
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

// Tries to take one of the slots in the table and returns whether this instance may go on. The
// title is set in either case, before the limit message appears; the caller has to stop when the
// result is false.
bool ClaimInstanceSlotAndTitle(platform::Application& application, std::span<const InstanceSlot> slotTable,
                               const char* limitMessage) {
  const InstanceSlotClaim slot = ClaimInstanceSlot(slotTable);
  application.SetTitle(slot.title);
  if (!slot.claimed) platform::ShowPlainMessage(limitMessage);
  return slot.claimed;
}

// Derives the form name from the Qt class name by removing the namespace and the leading T:
// "shell::TListBoxForm" becomes "TListBoxForm" and then "ListBoxForm". The class needs Q_OBJECT,
// otherwise Qt reports the name of its base class. A null form gives an empty name.
std::string FormNameOf(const QWidget* form) {
  if (form == nullptr) return std::string();
  std::string name = form->metaObject()->className();
  const size_t scope = name.rfind("::");
  if (scope != std::string::npos) name.erase(0, scope + 2);
  // The length test keeps a class named just "T" from ending up with an empty name.
  if (name.size() > 1 && name.front() == 'T') name.erase(0, 1);
  return name;
}

// Must run after CreateForms: it dereferences DataImport at once and passes on ProcessingStatus
// and the main form. Hooks that can fire while a window is absent test its global for null,
// whereas the settings hooks rely on GlobalSettingsForm existing for as long as they can be
// called.
void InstallProgramServices(const platform::Application& application) {
  // The shared code tells the programs apart by the name of their main window.
  plot::PlotHost.MainFormName = FormNameOf(application.MainForm());
  platform::SetProgress(ProcessingStatus);  // long loops report in the progress window
  // Nothing else can be done while the import window converts.
  io::DataImport->ModuleWindows = [] {
    // The list is built anew at each call, so it holds the windows as they are then. Snv3DAnalysis
    // and SnvNmoForm are not among the start-up forms, so their entries can be null.
    return std::vector<QWidget*>{analysis::DataAnalysis,           threed::Snv3DAnalysis,
                                 velocity::SnvNmoForm,             processing::TraceInterpolationProcessing,
                                 processing::OneDProcessing,       analysis::WiggleWindowForm};
  };
  InstallPickTraceQuery();
  InstallMax3DDataPointsQuery();
  processing::InstallStepRoutines();
  io::InstallImportFollowUps();
  // Has an effect only because SequenceProcessing was created before; the hook is stored in that
  // window.
  InstallMarkerIncrementsQuery();
  InstallLayerShowExportQuery();
  InstallModellingFillHooks();
  InstallCmpVelocityAnalysisHooks();
  InstallMarkerFileKindQuery();
  InstallWorkingWindowProgramEnd();
  InstallPicksTimeDimensionQuery();
  // The velocity analysis window's data windows show their file info as the 2D window's
  // "&FileInfo" asks.
  velocity::NmoHooks.DataFileInfoShown = [] {
    // Without a 2D window the file info counts as switched off.
    return analysis::DataAnalysis != nullptr && analysis::DataAnalysis->ImageInfo1->isChecked();
  };
  velocity::NmoHooks.ShowAboutBox = [](QWidget* owner) { ShowAboutBox(owner); };
  velocity::NmoHooks.ShowProjectDirectory = [](QWidget* owner) { ShowProjectDirectoryDialog(owner); };
  velocity::NmoHooks.ShowGlobalSettings = [] { GlobalSettingsForm->show(); };
  velocity::NmoHooks.CurrentPickStyle = [] {
    // The velocity window takes over the pick style of the 2D window, or a default-constructed one
    // while there is none.
    return analysis::DataAnalysis != nullptr ? analysis::DataAnalysis->PickStyle() : picks::PickPlotStyle{};
  };
  analysis::ShowGlobalSettings = [] { GlobalSettingsForm->show(); };
  // Closing the line map unticks the 2D window's map items in the main program.
  maps::LineMapHooks.LineMapClosed = [] {
    // The name is the one set at the top of this function. Under any other main window, closing
    // the line map leaves the 2D window's items alone.
    if (plot::PlotHost.MainFormName == "SonvexWin" && analysis::DataAnalysis != nullptr) {
      analysis::DataAnalysis->LineMapClosed();
    }
  };
  // The line map draws the 2D window's current picks in its pick colour, redrawn first unless
  // the 2D window is setting picks.
  maps::LineMapHooks.PickSettingOn = [] {
    // Without a 2D window nobody can be setting picks, so the answer is false.
    return analysis::DataAnalysis != nullptr && analysis::DataAnalysis->SetButton->isChecked();
  };
  maps::LineMapHooks.CurrentPickColor = [] {
    // Red stands in while there is no 2D window to give a colour.
    return analysis::DataAnalysis != nullptr ? analysis::DataAnalysis->PickPanelColor() : platform::clRed;
  };
  InstallWebMap();
  InstallLineMapHooks();
  InstallCube3DHooks();
  // Activating the modelling window only leaves a note in the shared analysis state; the reset
  // itself is left to the next activation.
  modelling::ModellingWindowActivated = [] { analysis::AnalysisActivation.ResetOnNextActivation = true; };
  modelling::InstallModelTableHooks();
  // The whole struct is assigned, so a member not named here returns to its default. A hook
  // installed separately into this struct would have to come after this statement, or it would be
  // lost. The same holds for ModellingDialogs and ThreeDWindowDialogs below.
  modelling::TravelTimeDialogs = {.ShowProjectDirectory = [](QWidget* owner) { ShowProjectDirectoryDialog(owner); },
                                  .ShowAboutBox = [](QWidget* owner) { ShowAboutBox(owner); },
                                  .ShowGlobalSettings = [] { GlobalSettingsForm->show(); },
                                  .AskSingleShotPickFiles = &AskSingleShotPickFiles,
                                  .OpenModellingWindow = [] {
                                    if (SonvexWin != nullptr) SonvexWin->OpenModellingWindow();
                                  },
                                  .ShowTimeTermsInCube = [](QWidget* owner, const modelling::TimeTermResult& terms) {
                                    // The limits are passed as minimum and maximum pairs in the
                                    // order X, Y, time; the braces carry no names, so the order
                                    // must match the receiving type.
                                    threed::ShowTravelTimePointsInCube(
                                        owner, terms.Terms,
                                        {terms.MinX, terms.MaxX, terms.MinY, terms.MaxY, terms.MinTime, terms.MaxTime});
                                  }};
  modelling::ModellingDialogs = {.ShowProjectDirectory = [](QWidget* owner) { ShowProjectDirectoryDialog(owner); },
                                 .ShowAboutBox = [](QWidget* owner) { ShowAboutBox(owner); },
                                 .ShowGlobalSettings = [] { GlobalSettingsForm->show(); },
                                 .AskPicksTimeDimension = [](QWidget* owner) {
                                   // The second unit here is microseconds, so index 1 means
                                   // microseconds to the modelling window but "ns" to the velocity
                                   // analysis window, which installs its own hook. The character
                                   // is written as an escape, so it does not depend on the
                                   // encoding of the source.
                                   return AskPicksTimeDimension(owner, QString::fromUtf8("\u00B5s"));
                                 },
                                 .ShowTomographyRaysInCube = [](QWidget* owner,
                                                                const modelling::TomographyRaysInCube& rays) {
                                   // Hands over the data file, the colouring with its velocity
                                   // range and the model type one by one, so the 3D function need
                                   // not take the modelling module's own struct.
                                   threed::ShowTomographyRaysInCube(owner, rays.DataFile, rays.Colored,
                                                                    rays.MinVelocity, rays.MaxVelocity,
                                                                    rays.ModelType);
                                 }};
  InstallChannelChoice();
  InstallScan3DWindowHooks();
  threed::ThreeDWindowDialogs = {.ShowProjectDirectory = [](QWidget* owner) { ShowProjectDirectoryDialog(owner); },
                                 .ShowAboutBox = [](QWidget* owner) { ShowAboutBox(owner); },
                                 .ShowGlobalSettings = [] { GlobalSettingsForm->show(); }};
  InstallThreeDZoomWindowHooks();
  InstallThreeDMovieRecorderHooks();
  InstallThreeDSectionPrintHooks();
  InstallFixedArrayWiggleHooks();
  InstallFixedArrayCameraHooks();
  InstallFixedArrayAnalysisPickHooks();
}

// Returns false when no instance slot was free; the caller should then not go on, since no windows
// have been created.
bool StartProgram(platform::Application& application) {
  // Comes first, so that a refused instance shows only the message and builds no windows.
  if (!ClaimInstanceSlotAndTitle(application, InstanceSlots, InstanceLimitMessage)) return false;
  AddStartupForms(application);
  application.CreateForms();
  // Follows CreateForms because the installers need the windows, and ends before the function
  // returns, so the hooks are in place when the caller goes on.
  InstallProgramServices(application);
  application.SetHintHidePause(5000);
  application.SetHintPause(500);
  return true;
}

}  // namespace shell
