#pragma once
// Fixture of the tests of what follows a conversion started from the import window: the import
// window as at start-up with the conversion's follow-ups and the step routines installed, an
// input folder and a project, "original name" and the sequence "no" chosen.
#include <QCheckBox>
#include <QComboBox>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "io/import/PositionUpdate.h"
#include "io/import/tests/RadarFixtures.h"
#include "io/tests/DataImportFixture.h"
#include "platform/RecordFile.h"
#include "platform/testing/TempFolder.h"
#include "processing/steps/StepRoutineInstall.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"

namespace io::testsupport {

class ImportFollowUpsWindowTest : public DataImportTest {
 protected:
  void SetUp() override {
    DataImportTest::SetUp();
    InstallImportFollowUps();
    processing::InstallStepRoutines();
    for (const char* sub : {"input", "project/ROHDATA", "project/PROCDATA", "project/ASCII"}) {
      std::filesystem::create_directories(folder_ / sub);
    }
    shell::Globals.ProjectDir = folder_ / "project";
    shell::GlobalSettings.ImportDir = folder_ / "input";
    Choose(window_->FileNameSpecBox, &TDataImport::FileNameSpecBoxChange, "original name");
    ChooseSequence("no");
    window_->CheckExistingFilesButton->setChecked(false);
  }

  // Copies radar fixtures of the import tests into the input folder.
  void CopyRadarFixtures(std::initializer_list<std::string> names) const {
    const std::filesystem::path data =
        std::filesystem::path(SV_TEST_DATA_DIR).parent_path().parent_path() / "import/tests/data";
    for (const std::string& name : names) {
      std::filesystem::copy_file(data / name, folder_ / ("input/" + name),
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
  void Start(const std::string& file) {
    prompter_.QueueOpenFiles({folder_ / ("input/" + file)});
    window_->StartConversionClick();
  }
  // The trace headers of a written profile, with its header in the header globals.
  static std::vector<shell::TTraceHeader> Headers(const std::string& dataFile) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.HeaderFileName2 = shell::HeaderFileNameFor(dataFile);
    shell::ReadFileHeader(1, shell::HeaderModeAll, 1);
    return importtest::ReadTraceHeaders(dataFile, h.NumberOfSamples);
  }
  // The samples of every trace of a written profile, with its header in the header globals.
  static std::vector<std::vector<float>> Samples(const std::string& dataFile) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.HeaderFileName2 = shell::HeaderFileNameFor(dataFile);
    shell::ReadFileHeader(1, shell::HeaderModeAll, 1);
    std::vector<std::vector<float>> traces;
    platform::RecordFile file;
    if (!shell::OpenTraceFile(file, dataFile)) return traces;
    while (shell::ReadTrace(file, shell::Traces.TraceBuffer, h.NumberOfSamples)) {
      const float* samples = &shell::Traces.TraceBuffer[1];
      traces.emplace_back(samples, samples + h.NumberOfSamples);
    }
    return traces;
  }
  std::string Output(const std::string& name) const { return folder_ / ("project/ROHDATA/" + name); }

  platform::testsupport::TempFolder folder_;
};

}  // namespace io::testsupport
