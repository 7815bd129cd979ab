#pragma once
// Fixture of the tests that drive the start-up windows as the program creates them, with a
// scripted prompter answering every message and no command-line file.
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "platform/ScriptedPrompter.h"
#include "platform/qt/Application.h"
#include "platform/testing/SharedStateTest.h"
#include "app/forms/ProgramStartup.h"
#include "app/forms/SonvexWin.h"
#include "shell/state/CommandLine.h"

namespace shell {

class StartedProgramTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    SetCommandLineArguments({});
  }
  void TearDown() override {
    application_.reset();
    SetCommandLineArguments({});
    SharedStateTest::TearDown();
  }

  // The start-up windows as the program creates them, under the given application title.
  void Start(const std::string& title = "Sonvexw") {
    application_ = std::make_unique<platform::Application>();
    application_->SetTitle(title);
    AddStartupForms(*application_);
    application_->CreateForms();
    ASSERT_NE(SonvexWin, nullptr);
  }

  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter installed_{prompter_};
  std::unique_ptr<platform::Application> application_;
};

}  // namespace shell
