#pragma once
// Fixture of the model tests: a fresh project folder with its MODEL folder, a scripted prompter,
// the shared state at its start-up values and the model allocated.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "modelling/ModelFile.h"
#include "modelling/ModelFolder.h"
#include "platform/FileSystem.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/state/ShellState.h"

namespace modelling::testing {

class ModelProjectTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::Globals.ProjectDir = project_.Path();
    platform::CreateFolder(project_ / "MODEL");
    platform::SetPrompter(&prompter_);
    AllocateModelData();
  }
  void TearDown() override {
    platform::SetPrompter(nullptr);
    SharedStateTest::TearDown();
  }

  std::string ModelPath(const std::string& name) const { return project_ / ("MODEL/" + name); }
  std::string ReadModelFile(const std::string& name) const { return project_.Read("MODEL/" + name); }
  std::string WriteModelFolderFile(const std::string& name, const std::string& content) const {
    return project_.Write("MODEL/" + name, content);
  }

  platform::testsupport::TempFolder project_;
  platform::ScriptedPrompter prompter_;
};

// A value of type T put into `bytes` at `offset`.
template <typename T>
void Put(std::string& bytes, std::size_t offset, T value) {
  ASSERT_LE(offset + sizeof value, bytes.size());
  std::memcpy(bytes.data() + offset, &value, sizeof value);
}

}  // namespace modelling::testing
