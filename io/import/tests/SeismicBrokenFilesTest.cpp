// Broken SEG-Y and SEG-2 files: sizes that are not headers plus whole traces, implausible
// headers and counts, missing block identifiers and blocks reaching past the end give a message
// and convert only what is whole; a run of mutated fixtures (fixed seed) converts under the
// sanitizers without a fault and writes only whole traces of its input.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "io/import/Seg2Import.h"
#include "io/import/SegyImport.h"
#include "io/import/tests/Seg2TestFiles.h"
#include "io/import/tests/SegyTestFiles.h"
#include "io/import/tests/SeismicImportFixture.h"
#include "io/import/tests/WholeTraceCheck.h"
#include "shell/profile/TraceFile.h"

namespace io {
namespace {

using importtest::SegyFileHeader;
using importtest::SegyTrace;

// Builds damaged SEG-Y and SEG-2 inputs in memory, runs them through the fixture's Convert and
// compares the messages and the profiles read back. The hand-made files are cut or overwritten at
// offsets counted from known block lengths, while the last test alters stored fixtures and takes a
// conversion of the unaltered bytes as its reference. The output folder and the prompter carry
// over from one conversion to the next, so a loop empties what it is about to check, writes and
// chooses the input, converts and only then reads. Import options are shared globals and have to
// be set before Convert.
class SeismicBrokenFilesTest : public importtest::SeismicImportFixture {
 protected:
  void SetUp() override {
    SeismicImportFixture::SetUp();
    ImportSettings.ReadFileHeaderValues = true;
  }

  // The data files the last run wrote, each with its trace count.
  std::vector<std::string> Outputs() const {
    // The order of a directory iteration is unspecified, so callers may rely on the number and
    // names of the entries but not on their sequence. The extension is compared with its case.
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(rawDataDir_)) {
      if (entry.path().extension() == ".DAT") found.push_back(entry.path().string());
    }
    return found;
  }

  // Deletes the whole folder rather than the .DAT files alone, so nothing else a conversion left
  // there reaches the next one. The folder has to be created again at once because Outputs
  // iterates over it and would throw if it were missing.
  void ClearOutputs() const {
    std::filesystem::remove_all(rawDataDir_);
    std::filesystem::create_directories(rawDataDir_);
  }
};

TEST_F(SeismicBrokenFilesTest, SegyFilesEndingInsideATraceGiveTheWholeTracesAndAMessage) {
  SeismicImport.SwapHeaderBytes = ImportSettings.SwapBytes = true;
  const std::string whole = SegyFileHeader(3, 3) + SegyTrace({}, {1, 2, 3}) + SegyTrace({}, {4, 5, 6});
  // A whole trace here is 246 bytes, a 240-byte header and three 2-byte samples. The cuts
  // therefore end inside the header (100), one byte into the samples (241) and one byte before the
  // end (245).
  for (size_t extra : {size_t{100}, size_t{241}, size_t{245}}) {
    ClearOutputs();
    prompter_.Clear();
    // A third trace cut after `extra` of its bytes.
    InputFile("broken.sgy", whole + SegyTrace({}, {7, 8, 9}).substr(0, extra));
    ChooseFiles({"broken.sgy"});

    // A cut last trace is reported through the message only: Convert still returns false, unlike
    // the runs below that convert nothing.
    ASSERT_FALSE(Convert(SegyFormatCode)) << extra;

    // ReadOnlyOutput also expects exactly one .DAT file, which is why the folder is emptied in
    // each pass.
    const auto result = ReadOnlyOutput();
    ASSERT_EQ(result.profile.traces.size(), 2U) << extra;
    EXPECT_EQ(result.profile.traces[1], (std::vector<float>{4, 5, 6})) << extra;
    EXPECT_EQ(prompter_.MessageTexts(),
              std::vector<std::string>{"incomplete last trace in " + inputDir_ + "/broken.sgy - it is not converted"})
        << extra;
  }
}

// Both inputs must be refused before an output is created. The folder is not cleared between them,
// so a file written by the first case would also fail the second.
TEST_F(SeismicBrokenFilesTest, ImplausibleSegyHeadersConvertNothing) {
  SeismicImport.ControlFormat = true;
  struct Case {
    std::string bytes;
    std::string message;
  };
  const std::string badFormat = SegyFileHeader(3, 300) + SegyTrace({}, {1, 2, 3});
  // The first case stores 300 as its sample format. The second keeps 3000 bytes, which ends inside
  // the 3200-byte text header, so the binary header with the format is not there to be checked.
  for (const Case& c : {Case{badFormat, "error during checking fileheader values - please check format"},
                        Case{badFormat.substr(0, 3000), "error during assigning import file " + inputDir_ + "/implausible.sgy"}}) {
    prompter_.Clear();
    InputFile("implausible.sgy", c.bytes);
    ChooseFiles({"implausible.sgy"});

    EXPECT_TRUE(Convert(SegyFormatCode));

    EXPECT_TRUE(Outputs().empty());
    // The reader's own reason is the only message.
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{c.message});
  }
}

TEST_F(SeismicBrokenFilesTest, BrokenSeg2BlocksGiveAMessageAndConvertOnlyWholeTraces) {
  using importtest::Seg2File;
  const std::string file = Seg2File(2, {{{}, {1, 2}}, {{}, {3, 4}}});
  // Counting back from the end keeps the offset right whatever the length of the blocks in front.
  // Two 2-byte samples make the 4 data bytes, so a trace takes 36 bytes.
  const size_t secondTrace = file.size() - 36;  // its descriptor (32 bytes) and data (4 bytes)
  struct Case {
    std::string bytes;
    size_t converted;
    std::string message;
  };
  std::string noIdentifier = file;
  // A SEG-2 trace descriptor starts with the identifier 4422 hex, so replacing both byte values
  // leaves none to find. Starting at 32 spares the beginning of the file descriptor, which must
  // still be recognised as SEG-2.
  for (size_t i = 32; i < noIdentifier.size(); ++i) {
    if (noIdentifier[i] == '\x22' || noIdentifier[i] == '\x44') noIdentifier[i] = '\x11';
  }
  std::string hugeSampleCount = file;
  // The count is stored low byte first, so 2 becomes 0x7F02 = 32514 samples, far more than the 4
  // data bytes left in the file.
  hugeSampleCount[secondTrace + 8] = '\x7F';  // the sample count's second byte
  // Ten bytes of the descriptor remain, which ends the file in the middle of the sample count at
  // bytes 8 to 11.
  const std::string cutDescriptor = file.substr(0, secondTrace + 10);
  for (const Case& c : {Case{noIdentifier, 0,
                             "error during checking fileheader values - please check format or set change option "
                             "swap bytes"},
                        Case{hugeSampleCount, 1, "incomplete last trace in " + inputDir_ + "/broken.sg2 - it is not converted"},
                        Case{cutDescriptor, 1, "error during reading traceheader"}}) {
    ClearOutputs();
    prompter_.Clear();
    InputFile("broken.sg2", c.bytes);
    ChooseFiles({"broken.sg2"});

    // The return value is left unchecked here; the outputs and the first message decide the case.
    Convert(Seg2FormatCode);

    const std::vector<std::string> outputs = Outputs();
    // Zero traces means no file at all, and ReadOnlyOutput would report a failure for an empty
    // folder, so this case is checked on its own.
    if (c.converted == 0) {
      EXPECT_TRUE(outputs.empty());
    } else {
      const auto result = ReadOnlyOutput();
      ASSERT_EQ(result.profile.traces.size(), c.converted);
      EXPECT_EQ(result.profile.traces[0], (std::vector<float>{1, 2}));
    }
    const std::vector<std::string> messages = prompter_.MessageTexts();
    // Calling front on an empty vector is undefined, so the test has to stop here when there is no
    // message. Only the first message is compared; others may follow it.
    ASSERT_FALSE(messages.empty()) << c.message;
    EXPECT_EQ(messages.front(), c.message);
  }
}

TEST_F(SeismicBrokenFilesTest, ASegyHeaderCountThatDoesNotFitGivesWayToTheTraceHeadersOrConvertsNothing) {
  SeismicImport.SwapHeaderBytes = ImportSettings.SwapBytes = true;
  struct Case {
    int64_t traceHeaderCount;  // stored in every trace header
    size_t converted;
    std::string message;
  };
  const std::string path = inputDir_ + "/damaged.sgy";
  // With 65535 samples one trace would need 240 + 131070 bytes, but the 30 traces together have 30
  // * 246 = 7380. A trace header count of 3 fits and replaces it; a count of 0 offers no
  // replacement, so not even the first trace is whole.
  const Case cases[] = {
      {3, 30, "number of samples 65535 does not fit " + path + " - the traceheader's number 3 is taken"},
      {0, 0, "incomplete last trace in " + path + " - it is not converted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.traceHeaderCount);
    ClearOutputs();
    prompter_.Clear();
    std::string file = SegyFileHeader(65535, 3);
    // The override puts the count into the two bytes at position 115 of the trace header, counted
    // from 1. The first two samples depend on t, so a trace read from a wrong position shows up in
    // the values.
    for (int16_t t = 1; t <= 30; ++t) file += SegyTrace({{115, 2, c.traceHeaderCount}}, {t, static_cast<int16_t>(-t), 7});
    InputFile("damaged.sgy", file);
    ChooseFiles({"damaged.sgy"});

    Convert(SegyFormatCode);

    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{c.message});
    if (c.converted == 0) {
      EXPECT_TRUE(Outputs().empty());
      continue;
    }
    const auto result = ReadOnlyOutput();
    EXPECT_EQ(result.profile.header.NumberOfSamples, 3);
    ASSERT_EQ(result.profile.traces.size(), c.converted);
    // The last trace is the one to check: an error in the trace length adds up over the 29 traces
    // before it.
    EXPECT_EQ(result.profile.traces[29], (std::vector<float>{30, -30, 7}));
  }
}

TEST_F(SeismicBrokenFilesTest, Seg2SampleCountsAndBlockSizesBeyondTheFileGiveAMessage) {
  using importtest::Seg2File;
  const std::string file = Seg2File(2, {{{}, {1, 2}}, {{}, {3, 4}}});
  const size_t secondTrace = file.size() - 36;  // its descriptor (32 bytes) and data (4 bytes)
  const size_t firstTrace = secondTrace - 36;
  const std::string path = inputDir_ + "/broken.sg2";
  struct Case {
    std::string bytes;
    size_t converted;
    std::string message;
  };
  // Overwrites four bytes in a fresh copy and never inserts, so the offsets computed from `file`
  // stay valid and the cases do not affect one another. The word is stored in the byte order of
  // the machine.
  const auto withWord = [&file](size_t offset, uint32_t value) {
    std::string bytes = file;
    std::memcpy(bytes.data() + offset, &value, sizeof value);
    return bytes;
  };
  // In a trace descriptor the data block size is at byte 4 and the sample count at byte 8.
  // 0x80000000 read as a signed number is -2147483648, which ends the conversion at that trace. A
  // wrong block size alone loses nothing, since the next trace can be searched for by its
  // identifier, so both traces are expected.
  const Case cases[] = {
      {withWord(firstTrace + 8, 0x80000000U), 0,
       "number of samples -2147483648 of trace 1 in " + path + " is not possible - the traces before it are converted"},
      {withWord(secondTrace + 8, 0x80000000U), 1,
       "number of samples -2147483648 of trace 2 in " + path + " is not possible - the traces before it are converted"},
      {withWord(secondTrace + 4, 1000000), 2,
       "data block size of trace 2 in " + path + " reaches past the end of the file - the traces are found by their identifiers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ClearOutputs();
    prompter_.Clear();
    InputFile("broken.sg2", c.bytes);
    ChooseFiles({"broken.sg2"});

    Convert(Seg2FormatCode);

    // The whole list is compared, so a second message about the same damage would fail the case.
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{c.message});
    if (c.converted == 0) {
      EXPECT_TRUE(Outputs().empty());
      continue;
    }
    const auto result = ReadOnlyOutput();
    ASSERT_EQ(result.profile.traces.size(), c.converted);
    EXPECT_EQ(result.profile.traces[0], (std::vector<float>{1, 2}));
  }
}

// Changes a copy of a fixture the way damaged or foreign files differ: random bytes, a count
// at its limits, a cut, a repeated stretch.
void MutateFixture(std::string& bytes, std::mt19937& random) {
  // Gives an index from 0 to size - 1. The size must not be 0, because the unsigned subtraction
  // would wrap round to the largest value.
  const auto at = [&](size_t size) { return std::uniform_int_distribution<size_t>(0, size - 1)(random); };
  switch (random() % 4) {
    case 0:
      // Changes one to eight bytes. Positions can repeat and a new value can equal the old one, so
      // a run may alter fewer.
      for (int i = 0, n = 1 + static_cast<int>(random() % 8); i < n; ++i) bytes[at(bytes.size())] = static_cast<char>(random());
      break;
    case 1: {
      // Drawing from size - 1 keeps offset + 1 inside the string, which needs at least two bytes.
      // Read high byte first, the pairs are 65535 (or -1), 32767, 0 and -32768.
      const size_t offset = at(bytes.size() - 1);
      const char limits[][2] = {{'\xFF', '\xFF'}, {'\x7F', '\xFF'}, {'\0', '\0'}, {'\x80', '\0'}};
      const auto& limit = limits[random() % 4];
      bytes[offset] = limit[0];
      bytes[offset + 1] = limit[1];
      break;
    }
    case 2:
      // The new length is below the old one, so at least one byte goes, and it can be 0, which
      // makes an empty input file.
      bytes.resize(at(bytes.size()));
      break;
    default: {
      const size_t start = at(bytes.size());
      // Repeats 1 to 64 bytes in front of themselves, fewer near the end where substr stops. What
      // follows moves back, so later headers are no longer where the counts put them. This is the
      // only change that makes the file longer, which the test below relies on.
      bytes.insert(start, bytes.substr(start, 1 + at(64)));
      break;
    }
  }
}

TEST_F(SeismicBrokenFilesTest, MutatedFixturesConvertWithoutFaultAndWriteOnlyWholeTraces) {
  struct Source {
    const char* fixture;
    int32_t code;
    bool swapBytes;
  };
  const Source sources[] = {{"segy_1_big.sgy", SegyFormatCode, true},    {"segy_3_little.sgy", SegyFormatCode, false},
                            {"segy_5_big.sgy", SegyPrismFormatCode, true}, {"segy_8_big.sgy", SegyFormatCode, false},
                            {"seg2_3_little.sg2", Seg2FormatCode, false},  {"seg2_1_big.sg2", Seg2FormatCode, true},
                            {"seg2_4_little.sg2", Seg2FormatCode, false},  {"seg2_5_big.sg2", Seg2FormatCode, true}};
  // The traces of each output a run converts `bytes` into, by output name.
  const auto convert = [this](const std::string& bytes, int32_t code) {
    ClearOutputs();
    prompter_.Clear();
    // The input name is the same for damaged and undamaged bytes, so the outputs of both runs can
    // be matched by name.
    InputFile("mutated.bin", bytes);
    ChooseFiles({"mutated.bin"});
    Convert(code);
    std::map<std::string, importtest::TraceSet> outputs;
    for (const std::string& output : Outputs()) {
      const importtest::WrittenProfile profile = ReadProfile(output);
      // The file must be exactly as long as its trace count says, so a partly written record at
      // its end is noticed even though the profile reads well.
      EXPECT_EQ(std::filesystem::file_size(output),
                static_cast<uintmax_t>(profile.header.NumberOfTraces) * static_cast<uintmax_t>(shell::TraceRecordLength()));
      outputs[std::filesystem::path(output).filename().string()] = {profile.header.NumberOfSamples, profile.traces};
    }
    return outputs;
  };
  // One generator serves the whole loop, so the damage of a run depends on the draws of the runs
  // before it. Skipping runs or adding a draw changes the later ones.
  std::mt19937 random(24);
  for (int run = 0; run < 320; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const Source& source = sources[run % std::size(sources)];
    const std::string original = FileContent(std::string(SV_TEST_DATA_DIR) + "/" + source.fixture);
    std::string bytes = original;
    MutateFixture(bytes, random);
    ImportSettings.SwapBytes = SeismicImport.SwapHeaderBytes = source.swapBytes;
    // The options change with different periods to mix with the eight sources. Periods 5, 3 and 7
    // share no factor with 8, so each source meets both values. The periods 2 and 4 divide 8:
    // trace headers are read for the sources at even positions, and marker events for those at
    // positions 1 and 5. Moving a source in the table changes what it is tested with.
    ImportSettings.ReadFileHeaderValues = run % 5 != 0;
    SeismicImport.ControlFormat = run % 3 != 0;
    ImportConversion.ReadTraceHeader = run % 2 == 0;
    ImportConversion.ReadMarkerEvent = run % 4 == 1;
    SeismicImport.TimeResampling = run % 7 == 0 ? 3 : 1;

    // Both conversions use the same options, and the reference is kept in memory because the
    // second call empties the output folder.
    std::map<std::string, importtest::TraceSet> undamaged = convert(original, source.code);
    for (const auto& [name, damaged] : convert(bytes, source.code)) {
      // An output the undamaged run did not write gets an empty reference from operator[], which
      // is why the map is not const. The last argument tells the check that a stretch was
      // repeated.
      EXPECT_EQ(importtest::NotWholeTraces(damaged, undamaged[name], bytes.size() > original.size()), "") << name;
    }
  }
}

}  // namespace
}  // namespace io
