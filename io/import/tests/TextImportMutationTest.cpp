// The text, spectrum, modelling-output and picture readers on damaged files: every fixture is
// read again and again with one change drawn at random (numbers replaced by extreme ones, lines
// dropped or repeated, bytes overwritten, the file cut short), with a fixed seed. Run under
// AddressSanitizer this finds reads and writes outside the buffers; every read must end, keep
// its traces within a trace record, and the profiles a conversion writes must read back whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/AsciiTraceImport.h"
#include "io/import/BitmapImport.h"
#include "io/import/ConvertImportFiles.h"
#include "io/import/FrequencySpectrum.h"
#include "io/import/ModellingOutputImport.h"
#include "io/import/tests/ImportRunFixture.h"
#include "io/import/tests/RadarFixtures.h"

namespace io {
namespace {

using importtest::ImportRunFixture;

// A table of small input files, some built in memory and some read from the test data folder,
// feeds one test that damages a fresh copy 40 times per input. One random generator runs through
// the whole table, so the order of the inputs and the number of draws decide which damage a given
// mutation gets. Most mutations go straight to the format's reader through ReadAll, and every
// tenth goes through a full conversion whose output files are read back. StartRun resets the
// shared import globals and folders in between, so that a failure belongs to the mutation named in
// its trace.
struct Input {
  const char* name;
  int32_t code;
  std::function<std::string()> content;  // the undamaged file
  // Allows the replacement of numbers; where false, that kind of damage becomes overwritten bytes.
  bool text;
};

// Binary mode keeps the CR and CRLF line ends as they are in the file. A file that can't be opened
// gives an empty string, which Damage leaves as it is.
std::string DataFile(const std::string& name) {
  std::ifstream in(std::string(SV_TEST_DATA_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sample i of trace t is 100 * t + i, so the second trace runs from 201 to 220. The 20 in the N
// line has to match the number of value lines.
std::string AlpsText() {
  std::string text;
  for (int trace = 1; trace <= 3; ++trace) {
    text += "ALPS\r\nT40\r\nN20\r\n";
    for (int i = 1; i <= 20; ++i) text += std::to_string(trace * 100 + i) + "\r\n";
    text += "end\r\n";
  }
  return text;
}

std::string QuorvenText() {
  std::string text;
  for (int line = 1; line <= 24; ++line) {
    const char* values[] = {"x0: 0", "x1: 90", "dx: 10", "n: 5", "y0: 0", "y1: 10", "dy: 10"};
    if (line >= 10 && line <= 16) {
      text += std::string(values[line - 10]) + "\n";
    } else if (line == 22) {
      text += "dt: 0.5\n";
    } else if (line == 23) {
      text += "samples: 6\n";
    } else {
      text += "header " + std::to_string(line) + "\n";
    }
  }
  // Six numbers per row, as the samples line says; the last one is the row's own number, 1 to 10.
  for (int trace = 1; trace <= 10; ++trace) text += "1 2 3 4 5 " + std::to_string(trace) + "\n";
  return text;
}

// The 5 and the 4 in the seventh line match the loops below: 4 groups of 5 rows. Row i of group t
// reads "i 2t 10t+i", so t = 3, i = 2 gives "2 6 32".
std::string GeotomcgText() {
  std::string text = "1\n2\n3\n4\n5\n6\nn x x 5 x x 4\nnames\n";
  for (int t = 0; t < 4; ++t) {
    for (int i = 1; i <= 5; ++i) text += std::to_string(i) + " " + std::to_string(2 * t) + " " + std::to_string(t * 10 + i) + "\n";
  }
  return text;
}

std::string SnapshotText() {
  std::string text = "        3        11         0\n";
  text += "    2.500000    1.000000    0.000000    1.600000    0.000000    0.000000    0.050000\n";
  text += "        4    0.000000   49.999996    1.000000\n";
  for (int t = 0; t < 12; ++t) {
    // Eight values here and three in the next line make the 11 of the first header line. The
    // fields are ten characters wide and a minus sign touches the number before it, so blanks
    // alone don't separate them.
    text += " 1.000E+00-2.500E-01 3.000E+02 0.000E+00 1.000E+00-2.500E-01 3.000E+02 0.000E+00\n";
    text += " 4.000E+00 5.000E+00 6.000E+00\n";
  }
  return text;
}

const std::vector<Input>& Inputs() {
  static const std::vector<Input> inputs = {
      {"matrix.txt", AsciiMatrixFormat, [] { return DataFile("matrix_space_crlf.txt"); }, true},
      {"column.txt", AsciiColumnFormat, [] { return DataFile("column_cr.txt"); }, true},
      {"alps.txt", AsciiAlpsFormat, AlpsText, true},
      {"block.txt", QuorvenFormat, QuorvenText, true},
      {"points.txt", AsciiThreeColumnFormat, [] { return DataFile("threecol.txt"); }, true},
      {"tomo.txt", GeotomcgFormat, GeotomcgText, true},
      {"snap.DAT", FdSnapshotFormat, SnapshotText, true},
      {"seis.SH", StratawaveFormat, [] { return DataFile("twolayer.SH"); }, true},
      {"sweep.hpn", NetworkAnalyserFormat, [] { return DataFile("network.hpn"); }, false},
      {"freq.txt", FrequencyMatrixFormat, [] { return DataFile("freqmatrix.txt"); }, true},
      {"picture.png", BitmapFormat, [] { return DataFile("picture.png"); }, false},
  };
  return inputs;
}

// Changes `bytes` in one of four ways chosen by `random`.
void Damage(std::string& bytes, bool text, std::mt19937& random) {
  // With no bytes, size() - 1 below would wrap round to the largest size_t and give positions
  // outside the string.
  if (bytes.empty()) return;
  // Takes the size at the moment of the call, so it may not be called once the string has become
  // empty.
  const auto anywhere = [&]() { return std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(random); };
  switch (random() % 4) {
    case 0:
      if (text) {
        // Among them a count above the 65500 samples of a profile, the first value past int32_t,
        // one past 64 bits, and values beyond the range of a float.
        const char* numbers[] = {"0", "-1", "70000", "2147483648", "99999999999999999999", "1e300", "-1e300", "nan", "", "E"};
        // The search may start inside a number: from the 0 of "T40", the replacement 70000 gives
        // "T470000".
        const size_t digit = bytes.find_first_of("0123456789", anywhere());
        if (digit != std::string::npos) {
          // Sign and exponent are not part of the stretch, so of "-2.500E-01" the "2.500" is
          // replaced and the rest stays.
          const size_t end = bytes.find_first_not_of("0123456789.", digit);
          bytes.replace(digit, (end == std::string::npos ? bytes.size() : end) - digit, numbers[random() % std::size(numbers)]);
          break;
        }
      }
      [[fallthrough]];
    case 1:
      // Overwrites one to eight bytes, possibly the same one twice; the length stays as it was.
      for (uint32_t k = random() % 8 + 1; k > 0; --k) bytes[anywhere()] = static_cast<char>(random());
      break;
    case 2: {
      // A stretch of lines (or bytes) dropped or repeated.
      const size_t from = anywhere();
      const size_t length = std::min<size_t>(bytes.size() - from, random() % 200 + 1);
      const std::string piece = bytes.substr(from, length);
      if (random() % 2 == 0) {
        bytes.erase(from, length);
      } else {
        // The piece goes in before itself, so it stands twice in a row.
        bytes.insert(from, piece);
      }
      break;
    }
    default:
      // The new length is at most size - 1, so at least one byte goes, and the file may end up
      // empty.
      bytes.resize(anywhere());
      break;
  }
}

class TextImportMutationTest : public ImportRunFixture {
 protected:
  // A fresh run: the fixture's state, samples of 100 for the one-column text, no header lines.
  void StartRun() {
    // The test framework calls SetUp and TearDown once per test; calling them here in this order
    // keeps them paired while giving every mutation a new state.
    TearDown();
    SetUp();
    shell::FileHeader.InputScaling = 1;
    shell::FileHeader.NumberOfSamples = 100;
    ImportSettings.FreeFileHeaderSize = 0;
    ImportSettings.FreeTraceHeaderSize = 0;
    // Profiles left by an earlier conversion would otherwise be listed and checked again as output
    // of this one.
    std::filesystem::remove_all(rawDataDir_);
    std::filesystem::create_directories(rawDataDir_);
    prompter_.Clear();
  }

  // Reads every trace of `path` as the trace loop does; the samples per trace it keeps.
  static void ReadAll(int32_t code, const std::string& path) {
    std::unique_ptr<ImportFormatReader> reader = MakeImportFormatReader(code);
    ImportFrame frame;
    frame.FormatCode = code;
    // Refusing a damaged file is a valid outcome.
    if (!reader->OpenInput(path, frame)) return;
    EXPECT_LE(shell::FileHeader.NumberOfSamples, 65500);
    int32_t traces = 0;
    // The cap turns a reader that never reaches its end into a failed check instead of a hanging
    // test.
    while (!reader->AtEnd() && traces < 100000) {
      ++frame.TraceCounter;
      ++frame.FileTraceCounter;
      if (!reader->ReadTrace(frame)) break;
      ++traces;
    }
    EXPECT_LT(traces, 100000) << "the read does not end";
    reader->CloseInput();
  }
};

TEST_F(TextImportMutationTest, DamagedFilesAreReadSafely) {
  constexpr int kMutationsPerInput = 40;
  // The seed fixes the generator's numbers, but uniform_int_distribution may turn them into other
  // positions under another standard library.
  std::mt19937 random(20261218);
  for (const Input& input : Inputs()) {
    const std::string original = input.content();
    for (int m = 0; m < kMutationsPerInput; ++m) {
      SCOPED_TRACE(std::string(input.name) + " mutation " + std::to_string(m));
      std::string bytes = original;
      Damage(bytes, input.text, random);
      StartRun();
      // Written after StartRun, which tears the fixture down and sets it up again.
      InputFile(input.name, bytes);
      // Mutations 0, 10, 20 and 30 take the full conversion, the other 36 the reader alone.
      if (m % 10 != 0) {
        ReadAll(input.code, inputDir_ + "/" + input.name);
        continue;
      }
      ChooseFiles({input.name});
      Convert(input.code);
      // A conversion that writes nothing passes; what it does write must hold as many traces as
      // its header claims.
      for (const std::string& name : importtest::DataFilesIn(rawDataDir_)) {
        const importtest::WrittenProfile profile = ReadProfile(Output(name));
        EXPECT_EQ(static_cast<int32_t>(profile.traces.size()), profile.header.NumberOfTraces) << name;
      }
    }
  }
}

}  // namespace
}  // namespace io
