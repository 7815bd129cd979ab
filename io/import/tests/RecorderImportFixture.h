#pragma once
// A conversion run of the recorder, sub-bottom and seismograph readers over the fixtures of
// tests/data written by make_recorder_fixtures.py.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "io/import/tests/SeismicImportFixture.h"
#include "platform/Prompter.h"

namespace io::importtest {

class RecorderImportFixture : public SeismicImportFixture {
 protected:
  // Copies `fixtures` into the input folder, chooses the first and converts it; the result is
  // `aborted`.
  bool ConvertFixtures(int32_t code, std::initializer_list<std::string> fixtures) {
    for (const std::string& name : fixtures) CopyFixture(name, name);
    ChooseFiles({*fixtures.begin()});
    return Convert(code);
  }

  // The trace headers of OnlyOutput.
  std::vector<shell::TTraceHeader> Headers() const { return ReadOnlyOutput().headers; }
};

}  // namespace io::importtest
