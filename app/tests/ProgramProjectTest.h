#pragma once
// Fixture of the program tests that work in a project: the start-up windows made as the program
// makes them, no command-line file, and the project folder "proj" with ROHDATA and PROCDATA in
// the test's scratch folder.
#include <gtest/gtest.h>
#include <memory>

#include "app/forms/ProgramStartup.h"
#include "platform/FileSystem.h"
#include "platform/qt/Application.h"
#include "shell/state/CommandLine.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"

namespace shell {

class ProgramProjectTest : public scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    SetCommandLineArguments({});
    application_ = std::make_unique<platform::Application>();
    application_->SetTitle("Sonvexw");
    AddStartupForms(*application_);
    application_->CreateForms();
    Globals.FirstActivation = false;
    Globals.ProjectDir = folder_ / "proj";
    for (const char* sub : {"proj", "proj/ROHDATA", "proj/PROCDATA"}) platform::CreateFolder(folder_ / sub);
  }
  void TearDown() override {
    application_.reset();
    SetCommandLineArguments({});
    ScanTest::TearDown();
  }

  std::unique_ptr<platform::Application> application_;
};

}  // namespace shell
