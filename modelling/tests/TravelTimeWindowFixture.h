#pragma once
// A travel-time window on a test project: pick files of shots written into its LINEDATA folder,
// a scripted prompter answering its dialogs, and the picture it shows.
#include <QApplication>
#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "modelling/ModellingState.h"
#include "modelling/forms/TravelTimeAnalysisForm.h"
#include "pickfiles/PickFile.h"
#include "platform/ScriptedPrompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/state/GlobalSettings.h"
#include "shell/state/LayerShowSettings.h"
#include "shell/state/ShellState.h"

namespace modelling::testsupport {

// One pick of a shot at (sourceX, 0) with its receiver at (receiverX, 0).
inline picks::LineGraphValueRecord ShotPick(double sourceX, double receiverX, double time, int32_t code = 0) {
  picks::LineGraphValueRecord e{};
  e.SourceX = sourceX;
  e.ReceiverX = receiverX;
  e.Distance = receiverX;
  e.Time = time;
  e.Code = code;
  return e;
}

class TravelTimeWindowTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::InitLayerShowColors();
    shell::SelectModDefDistDim(0);  // METER
    shell::Globals.ProjectDir = folder_.Path();
    std::filesystem::create_directories(folder_ / "LINEDATA");
    std::filesystem::create_directories(folder_ / "ASCII");
  }

  // Writes a pick file LINEDATA/<name>.PCK of `entries` in the given units; its path.
  std::string WritePickFile(const std::string& name, std::vector<picks::LineGraphValueRecord> entries,
                            const std::string& timeUnit = "ms", const std::string& distanceUnit = "METER") {
    picks::TotalLineGraphRecord set;
    set.LineGraphHeader.TimeDimension = timeUnit;
    set.LineGraphHeader.DistanceDimension = distanceUnit;
    set.LineGraphValues = std::move(entries);
    int32_t count = static_cast<int32_t>(set.LineGraphValues.size());
    bool failed = false;
    picks::SavePickFile(count, set, failed, name);
    EXPECT_FALSE(failed);
    return folder_ / ("LINEDATA/" + name + ".PCK");
  }

  // A shot at sourceX with receivers at 10, 20, ..., 100 m and times growing 0.5 ms per metre
  // away from the shot.
  std::string WriteShot(const std::string& name, double sourceX) {
    std::vector<picks::LineGraphValueRecord> entries;
    for (int r = 10; r <= 100; r += 10) entries.push_back(ShotPick(sourceX, r, std::abs(r - sourceX) * 0.5));
    return WritePickFile(name, entries);
  }

  // The window shown and laid out.
  void Open() {
    window_.show();
    QApplication::processEvents();
    window_.FormResize();
  }

  void Load(const std::vector<std::string>& files, int filterIndex = 1) {
    prompter_.QueueOpenFiles(files, filterIndex);
    window_.loadtraveltimes1Click();
  }

  QImage Picture() const { return window_.Image1->Picture().Image().copy(); }

  int32_t Count() const { return TravelTimeData.TravelTimeCount(); }

  platform::testsupport::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter scopedPrompter_{prompter_};
  TTravelTimeAnalysisForm window_;
};

}  // namespace modelling::testsupport
