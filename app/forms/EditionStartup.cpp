/*
 * Starts the two smaller editions, Quick 2D and 3D scan, in one common pattern: settle the title,
 * register the forms, create them, then install the program services. Quick 2D first has to win an
 * instance slot and gives up without one. The 3D scan edition instead sets its mode flags in
 * Globals first. Both work on the application object passed in and report through their result
 * whether the program may run.
 */
#include "app/forms/EditionStartup.h"

#include <QCoreApplication>

#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/DataZoomForm.h"
#include "analysis/forms/ShowImageForm.h"
#include "analysis/forms/Sonvexw2DQuickGeometryProcessing.h"
#include "analysis/forms/WiggleWindowForm.h"
#include "app/InstanceSlots.h"
#include "app/forms/AboutBox.h"
#include "app/forms/GlobalSettingsForm.h"
#include "app/forms/ListBoxForm.h"
#include "app/forms/MultiChannelForm.h"
#include "app/forms/ProcessingStatus.h"
#include "app/forms/ProgramStartup.h"
#include "app/forms/SonvexWin.h"
#include "io/forms/DataImport.h"
#include "io/forms/TraceHeaderForm.h"
#include "maps/forms/GPSMapForm.h"
#include "maps/forms/IntChoiceForm.h"
#include "picks/forms/PickFormsState.h"
#include "platform/qt/Application.h"
#include "platform/qt/Win1252.h"
#include "plot/forms/PlotOptions.h"
#include "plot/forms/SonvexPrint.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "shell/state/ShellState.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3DScanForm.h"
#include "threed/forms/Snv3dEffectsForm.h"

namespace shell {

// Registers the forms of the Quick 2D edition; none is created before StartQuick2DProgram calls
// CreateForms. A form left out here keeps its global pointer unset by this start, so code shared
// between editions has to test such pointers.
void AddQuick2DStartupForms(platform::Application& application) {
  application.AddForm(SonvexWin);
  application.AddForm(analysis::DataAnalysis);
  application.AddForm(GlobalSettingsForm);
  application.AddForm(plot::PlotOptions);
  application.AddForm(processing::OneDProcessing);
  application.AddForm(processing::TraceInterpolationProcessing);
  application.AddForm(io::DataImport);
  application.AddForm(ProcessingStatus);
  application.AddForm(analysis::Sonvexw2DQuickGeometry_Processing);
  application.AddForm(processing::SequenceProcessing);
  application.AddForm(analysis::DataZoomForm);
  application.AddForm(plot::SonvexPrint);
  application.AddForm(analysis::ShowImageForm);
  application.AddForm(AboutBox);
  application.AddForm(maps::IntChoiceForm);
  application.AddForm(picks::PickForms.LayerShowForm);
  application.AddForm(io::TraceHeaderForm);
  application.AddForm(picks::PickForms.PickSave);
  application.AddForm(MultiChannelForm);
  application.AddForm(threed::FixedArray3D_Form);
  application.AddForm(maps::GPSMapForm);
  application.AddForm(analysis::WiggleWindowForm);
}

bool StartQuick2DProgram(platform::Application& application) {
  // A refused start returns before any form is registered or any service installed.
  if (!ClaimInstanceSlotAndTitle(application, Quick2DInstanceSlots, Quick2DInstanceLimitMessage)) return false;
  // The quick load and the import name the working copy of a line after the title, which they
  // take from Qt's application name: so the two instances keep apart files.
  QCoreApplication::setApplicationName(platform::FromWin1252(application.Title()));
  AddQuick2DStartupForms(application);
  application.CreateForms();
  InstallProgramServices(application);
  return true;
}

// Sets the edition's flags in Globals. AboutProgramName, for example, reads Scan3DEditionMode to
// pick the program name.
void PrepareScan3DEdition() {
  GlobalState& g = Globals;
  g.SingleModuleMode = false;
  g.Viewer3DMode = true;
  g.Scan3DEditionMode = true;
  // One element more than the size constant makes the index equal to that constant valid too.
  // Assign also clears whatever the buffer held before.
  g.DistanceWorkBuffer.assign(Scan3DDistanceWorkBufferSize + 1, 0.0f);
}

// This list has no SonvexWin, so code that also runs in this edition must cope without the main
// window, as TAboutBox::FormCreate does.
void AddScan3DStartupForms(platform::Application& application) {
  application.AddForm(threed::Snv3DScanForm);
  application.AddForm(threed::Snv3DAnalysis);
  application.AddForm(analysis::DataAnalysis);
  application.AddForm(plot::PlotOptions);
  application.AddForm(AboutBox);
  application.AddForm(ProcessingStatus);
  application.AddForm(analysis::DataZoomForm);
  application.AddForm(GlobalSettingsForm);
  application.AddForm(plot::SonvexPrint);
  application.AddForm(io::DataImport);
  application.AddForm(ListBoxForm);
  application.AddForm(analysis::ShowImageForm);
  application.AddForm(threed::Snv3dEffectsForm);
  application.AddForm(threed::FixedArray3D_Form);
  application.AddForm(maps::GPSMapForm);
}

bool StartScan3DProgram(platform::Application& application) {
  // The flags and the work buffer are in place before any form is created, so form constructors
  // can already rely on them.
  PrepareScan3DEdition();
  application.SetTitle("Sonvex3DScan");
  AddScan3DStartupForms(application);
  application.CreateForms();
  InstallProgramServices(application);
  // No instance slot is claimed on this path, so the start is never refused here.
  return true;
}

}  // namespace shell
