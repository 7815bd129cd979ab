/*
 * RunDeck writes a deck and a REFLECT.DAT that names it and two output files, calls
 * ReflectivityMain, and copies the listing, errors and output files into a DeckRun. Decode then
 * turns the psv or sh text of that DeckRun into traces. A malformed record shows up as a failed
 * gtest expectation or as an exception from std::stof or std::stoi, so callers get no error value
 * to test.
 */
#pragma once
// Whole runs of the program in a temporary folder, and the decoding of the trace records it
// writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engines/stratawave/ReflectivityMain.h"
#include "platform/testing/TempFolder.h"

namespace stratawave::testsupport {

struct DecodedTrace {
  float distance = 0, start = 0, maximum = 0;
  int component = 0;
  std::vector<float> samples;
};

// Decodes every trace record after the header of a coded seismogram file.
inline std::vector<DecodedTrace> Decode(const std::string& file) {
  std::istringstream in(file);
  std::string line;
  while (std::getline(in, line) && line.find("V-R - IN TIME - INC") == std::string::npos) {
  }
  std::vector<DecodedTrace> traces;
  // A line shorter than 35 columns, or the end of the file, ends the records. If the header mark
  // was never found, the stream is already used up and the result is empty.
  while (std::getline(in, line) && line.size() >= 35) {
    DecodedTrace t;
    t.distance = std::stof(line.substr(0, 15));
    t.start = std::stof(line.substr(15, 15));
    t.component = std::stoi(line.substr(30, 5));
    std::getline(in, line);
    const int npts = std::stoi(line.substr(0, 10));
    t.maximum = std::stof(line.substr(15, 15));
    while (static_cast<int>(t.samples.size()) < npts && std::getline(in, line)) {
      EXPECT_LE(line.size(), 80u);
      for (size_t c = 0; c + 5 <= line.size(); c += 5) {
        const float code = static_cast<float>(std::stoi(line.substr(c, 5)));
        // Code 50010 gives 0, 99910 gives +maximum (9.991 - 5.001 = 4.99) and 110 gives -maximum.
        t.samples.push_back((code / 10000.0f - 5.001f) * t.maximum / 4.99f);
      }
    }
    EXPECT_EQ(static_cast<int>(t.samples.size()), npts);
    std::getline(in, line);
    EXPECT_FLOAT_EQ(std::stof(line.substr(0, 15)), t.distance);
    traces.push_back(std::move(t));
  }
  return traces;
}

struct DeckRun {
  int exitCode = -1;
  std::string listing, errors, psv, sh;
  std::string dumps[3];  // the diagnostic units 21, 22 and 23, when written
};

inline DeckRun RunDeck(const std::string& deck, int threads) {
  platform::testsupport::TempFolder folder;
  folder.Write("DECK.RMR", deck);
  folder.Write("REFLECT.DAT", "DECK.RMR\nOUT.PSV\nOUT.SH\n");
  std::ostringstream listing, errors;
  DeckRun run;
  run.exitCode = ReflectivityMain(folder.Path(), listing, errors, threads);
  run.listing = listing.str();
  run.errors = errors.str();
  // An absent file leaves its string empty, so a test cannot tell it from an empty file.
  if (std::filesystem::exists(folder / "OUT.PSV")) run.psv = folder.Read("OUT.PSV");
  if (std::filesystem::exists(folder / "OUT.SH")) run.sh = folder.Read("OUT.SH");
  for (int unit = 21; unit <= 23; ++unit) {
    const std::string name = "REFLECT" + std::to_string(unit) + ".DAT";
    if (std::filesystem::exists(folder / name)) run.dumps[unit - 21] = folder.Read(name);
  }
  return run;
}

}  // namespace stratawave::testsupport
