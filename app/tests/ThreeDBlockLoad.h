#pragma once
// A block of lines along x loaded into the running program's 3D window as a user loads it with
// "&rawdata": the profile's file header says lines along x, 1 apart, and the processing dialog
// the load shows is closed.
#include <QAction>
#include <QWidget>

#include <string>

#include "platform/ScriptedPrompter.h"
#include "platform/testing/ModalDialogDriver.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3DProcessingForm.h"

namespace shell::programtest {

// False, and nothing loaded, when the file header cannot be written.
inline bool LoadLinesAlongX(threed::TSnv3DAnalysis& window, platform::ScriptedPrompter& prompter,
                            const std::string& file) {
  FileHeader.ProfileDirection = "X";
  FileHeader.ProfileConstant = "Y";
  FileHeader.LineIncrement = 1;
  if (!WriteFileHeader(false)) return false;
  prompter.QueueOpenFiles({file});
  platform::testsupport::HandleNextModalDialog([](QWidget*) { threed::Snv3DProcessingForm->CloseButtonClick(); });
  window.rohdata1->trigger();
  return true;
}

}  // namespace shell::programtest
