// The BGR recordings converted: time alignment to the earliest start, window gain, offset
// correction, the sample storages, the stack rate, several traces per file, the collected
// header file and the ends of damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/BgrImport.h"
#include "io/import/tests/BgrRecords.h"
#include "io/import/tests/ImportRunFixture.h"
#include "io/import/tests/RadarFixtures.h"

namespace io {
namespace {

using namespace bgrtest;
using importtest::ImportRunFixture;
using importtest::WrittenProfile;

// Consecutive values make a lost, shifted or swapped sample visible: Ramp(4, 11) gives 11, 12, 13,
// 14.
std::vector<int> Ramp(int count, int from = 1) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(from + i);
  return values;
}

std::vector<float> Floats(const std::vector<int>& values) { return {values.begin(), values.end()}; }

class BgrImportTest : public ImportRunFixture {
 protected:
  // With the stack rate off, a stack count in a header leaves the samples as they were stored. A
  // test that wants the multiplication has to switch it on itself.
  void SetUp() override {
    ImportRunFixture::SetUp();
    shell::FileHeader.InputScaling = 1;
    ImportConversion.ReadStackRate = false;
  }

  // Converts the chosen files in `code`; the single profile written, or none.
  WrittenProfile ConvertOne(int32_t code, bool expectAborted = false) {
    // Convert returns true for an aborted run. The messages shown to the user are added to the
    // failure text, because they tell why a run stopped.
    EXPECT_EQ(Convert(code), expectAborted) << testing::PrintToString(prompter_.MessageTexts());
    const std::vector<std::string> written = importtest::DataFilesIn(rawDataDir_);
    // The output directory must hold no data file before the call, so a test that converts
    // repeatedly empties it in between. ASSERT macros need a void function, hence ADD_FAILURE and
    // an empty profile; callers therefore check the number of traces before they index into them.
    if (written.size() != 1) {
      ADD_FAILURE() << written.size() << " outputs";
      return {};
    }
    return ReadProfile(Output(written.front()));
  }
};

TEST_F(BgrImportTest, FixturesOfAllFiveLayoutsGiveTheirSamplesAndGeometry) {
  struct Case {
    const char* file;
    int32_t code;
    size_t traces;
  };
  const Case cases[] = {{"EMR1.EMR", BgrEmrFormat, 1}, {"EMRNEW.NEW", BgrEmrNewFormat, 1}, {"HELI.HEL", BgrEmrHeliFormat, 2},
                        {"DMTKR.DMT", DmtkrFormat, 1}, {"BHRU.BHR", BgrBhruFormat, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::filesystem::remove_all(rawDataDir_);
    std::filesystem::create_directories(rawDataDir_);
    importtest::CopyRadarFixtures(inputDir_, {c.file});
    ChooseFiles({c.file});
    const WrittenProfile profile = ConvertOne(c.code);
    EXPECT_EQ(profile.traces.size(), c.traces);
    const std::string name(c.file);
    // The expected samples are looked up by the file name without its extension, "EMR1" for
    // "EMR1.EMR".
    EXPECT_EQ(importtest::AllSamples(profile), importtest::ExpectedRadarSamples(name.substr(0, name.find('.'))));
  }
  // The geometry of the BGREMR fixture: receiver half the separation behind the distance.
  const shell::TTraceRecord& first = shell::Traces.TraceHeader;
  platform::RecordFile file;
  std::filesystem::remove_all(rawDataDir_);
  std::filesystem::create_directories(rawDataDir_);
  ChooseFiles({"EMR1.EMR"});
  ConvertOne(BgrEmrFormat);
  ASSERT_TRUE(shell::OpenTraceFile(file, Output(importtest::DataFilesIn(rawDataDir_).front())));
  ASSERT_TRUE(shell::ReadTrace(file, shell::Traces.TraceBuffer, 8));
  EXPECT_DOUBLE_EQ(first.Distance, 12.5);
  EXPECT_DOUBLE_EQ(first.RecX, 13.0);
  EXPECT_DOUBLE_EQ(first.ShotX, 11.0);
  EXPECT_EQ(first.Marker, 1);
  EXPECT_FLOAT_EQ(first.TimeDelay, 10.0F);
}

TEST_F(BgrImportTest, CombinedRecordingsAreAlignedToTheEarliestStartTime) {
  ImportConversion.ConversionSequence = "combine lines/shots";
  for (const int start : {10, 12, 14}) {
    InputFile("s" + std::to_string(start) + ".emr", TimedRecord(20, start) + Int16Samples(Ramp(20)));
  }
  ChooseFiles({"s10.emr", "s12.emr", "s14.emr"});
  // Both layouts find the timing at the same places, so one set of input files serves both runs.
  for (const int32_t code : {BgrEmrFormat, BgrEmrNewFormat}) {
    SCOPED_TRACE(code);
    std::filesystem::remove_all(rawDataDir_);
    std::filesystem::create_directories(rawDataDir_);
    const WrittenProfile profile = ConvertOne(code);
    ASSERT_EQ(profile.traces.size(), 3U);
    // The common start is the smallest of 10, 12 and 14, so no trace has to lose samples at its
    // beginning.
    EXPECT_DOUBLE_EQ(profile.header.StartTime, 10.0);
    for (size_t k = 0; k < 3; ++k) {
      // Each recording starts 2 ms after the one before it, which is two samples at 1 ms. The
      // third trace gets four zeros and then 1 to 16; its last four samples drop out because the
      // length stays at 20.
      const size_t shift = 2 * k;
      std::vector<float> expected(shift, 0.0F);
      for (size_t i = 1; i <= 20 - shift; ++i) expected.push_back(static_cast<float>(i));
      EXPECT_EQ(profile.traces[k], expected) << "trace " << k + 1;
    }
  }
}

TEST_F(BgrImportTest, GainWindowAndOffsetCorrectionWorkOnTheirWindows) {
  // One window from 0 to 100 ms at 1 ms with the terms 20, 6 and 6: 20 dB.
  std::string gainRecord = TimedRecord(120);
  Put(gainRecord, GroupsAt, Group(0, 100, 20, 6, 6));
  InputFile("gain.new", gainRecord + Int16Samples(std::vector<int>(120, 3)));
  // The meaning of this switch depends on the format: for BGREMR NEW it turns on the gain
  // correction, for BGREMR it says that a file holds several traces.
  ImportSettings.ReadFileHeaderValues = true;  // "correct gain"
  ChooseFiles({"gain.new"});
  // 20 dB is an amplitude factor of 10 ^ (20 / 20) = 10, so the 3 becomes 30 in the 100 samples of
  // the window. The 20 samples behind the window keep their 3.
  std::vector<float> expected(100, 30.0F);
  expected.resize(120, 3.0F);
  const WrittenProfile gained = ConvertOne(BgrEmrNewFormat);
  ASSERT_EQ(gained.traces.size(), 1U);
  for (size_t i = 0; i < 120; ++i) EXPECT_NEAR(gained.traces[0][i], expected[i], 1e-4) << i;

  // "correct offset" with a window from 0 to 50 subtracts the mean of samples 1..50 from them.
  std::filesystem::remove_all(rawDataDir_);
  std::filesystem::create_directories(rawDataDir_);
  std::string offsetRecord = TimedRecord(60);
  Put(offsetRecord, GroupsAt, Group(0, 50, 0, 0, 0));
  InputFile("offset.new", offsetRecord + Int16Samples(Ramp(60)));
  // The settings are shared and outlast a conversion, so the gain switch has to be cleared before
  // the offset correction is tested alone.
  ImportSettings.ReadFileHeaderValues = false;
  ImportConversion.ReadTraceHeader = true;
  ChooseFiles({"offset.new"});
  const WrittenProfile corrected = ConvertOne(DmtkrFormat);
  ASSERT_EQ(corrected.traces.size(), 1U);
  for (size_t w = 1; w <= 60; ++w) {
    // The mean of 1 to 50 is 1275 / 50 = 25.5. Sample 1 becomes -24.5 and sample 50 becomes 24.5,
    // while sample 51, the first one outside the window, stays 51.
    EXPECT_FLOAT_EQ(corrected.traces[0][w - 1], w <= 50 ? static_cast<float>(w) - 25.5F : static_cast<float>(w)) << w;
  }
}

TEST_F(BgrImportTest, SampleStoragesAndTheStackRate) {
  struct Case {
    const char* name;
    int32_t code;
    std::string file;
    bool stackRate;
    std::vector<float> expected;
  };
  std::string bhru = BlankRecord();
  // BHRU has no sample count to set here: the range 0.03 becomes 30, and 30 / 10 gives the three
  // samples that follow the header.
  Put(bhru, TimeRangeAt, "0.03");
  Put(bhru, 210, "10");
  // The two BGREMR cases share this header but differ in more than the switch. With the stack rate
  // on, the words are stored with the most significant byte first and each is multiplied by 4, so
  // 300 becomes 1200; with it off, they are stored the other way round and the count of 4 has no
  // effect.
  std::string stacked = TimedRecord(3);
  Put(stacked, StackCountAt, "4");
  std::string floats = TimedRecord(2);
  // The letter makes the samples four-byte floats, which arrive unchanged, fractions and sign
  // included. The header tests use a small "f", so either case is accepted.
  Put(floats, FloatLetterAt, "F");
  const Case cases[] = {
      // Unsigned words, most significant byte first, with the zero at 32768.
      {"bhru", BgrBhruFormat, bhru + Int16Samples({0x8000, 0xFFFF, 0}, true), false, {0, 32767, -32768}},
      {"stack rate", BgrEmrFormat, stacked + Int16Samples({1, -2, 300}, true), true, {4, -8, 1200}},
      {"no stack rate", BgrEmrFormat, stacked + Int16Samples({1, -2, 300}), false, {1, -2, 300}},
      {"floats", BgrEmrNewFormat, floats + importtest::BytesOf(std::vector<float>{1.5F, -2.25F}), false, {1.5F, -2.25F}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(rawDataDir_);
    std::filesystem::create_directories(rawDataDir_);
    ImportConversion.ReadStackRate = c.stackRate;
    InputFile("rec.bgr", c.file);
    ChooseFiles({"rec.bgr"});
    const WrittenProfile profile = ConvertOne(c.code);
    ASSERT_EQ(profile.traces.size(), 1U);
    EXPECT_EQ(profile.traces[0], c.expected);
  }
}

TEST_F(BgrImportTest, MultitraceAndHeliFilesHoldSeveralTraces) {
  // BGREMR "multitrace": a header before every trace, each with its own marker.
  std::string marked = TimedRecord(4);
  Put(marked, EmrMarkerAt, " 1");
  const std::string plain = TimedRecord(4);
  InputFile("multi.emr", marked + Int16Samples(Ramp(4)) + plain + Int16Samples(Ramp(4, 11)));
  ImportSettings.ReadFileHeaderValues = true;  // "multitrace"
  ChooseFiles({"multi.emr"});
  const WrittenProfile multi = ConvertOne(BgrEmrFormat);
  ASSERT_EQ(multi.traces.size(), 2U);
  // The second ramp starts at 11, so a reader that took the second header for samples, or read the
  // first trace twice, would fail here.
  EXPECT_EQ(multi.traces[1], Floats(Ramp(4, 11)));
  std::vector<uint16_t> markers;
  platform::RecordFile file;
  ASSERT_TRUE(shell::OpenTraceFile(file, Output(importtest::DataFilesIn(rawDataDir_).front())));
  for (int t = 0; t < 2; ++t) {
    ASSERT_TRUE(shell::ReadTrace(file, shell::Traces.TraceBuffer, 4));
    // The next ReadTrace overwrites the shared trace header, so the marker has to be copied out
    // inside the loop.
    markers.push_back(shell::Traces.TraceHeader.Marker);
    EXPECT_EQ(shell::Traces.TraceHeader.EnsembleNumber, t + 1);
  }
  EXPECT_EQ(markers, (std::vector<uint16_t>{1, 0}));

  // BGREMRHELI: one header, then a time code before every trace; its counter -2 takes the
  // second constants for every sample, (x - 0) * 3 + 1, a counter of one digit (-1) the first,
  // (x - 1) * 2.
  std::filesystem::remove_all(rawDataDir_);
  std::filesystem::create_directories(rawDataDir_);
  std::string heli = TimedRecord(4);
  Put(heli, AmplitudeFactorAt, "2");
  Put(heli, C2At, "1");
  Put(heli, 840, "3");  // second factor
  Put(heli, 862, "1");  // second base
  // Each time code takes 16 characters, eleven for the time and five for the counter:
  // "10:00:00:50" and "000-2", then "10:00:00:51" and "00007". No second header stands between the
  // two traces.
  InputFile("heli.hel", heli + "10:00:00:50000-2" + Int16Samples({1, 2, 3, 4}) + "10:00:00:5100007" +
                            Int16Samples({5, 6, 7, 8}));
  ChooseFiles({"heli.hel"});
  const WrittenProfile heliProfile = ConvertOne(BgrEmrHeliFormat);
  ASSERT_EQ(heliProfile.traces.size(), 2U);
  // With the second constants 1 becomes 1 * 3 + 1 = 4 and 4 becomes 13. In the other trace the
  // first constants turn 5 into (5 - 1) * 2 = 8, so the constants are chosen for each trace, not
  // once for the file.
  EXPECT_EQ(heliProfile.traces[0], (std::vector<float>{4, 7, 10, 13}));
  EXPECT_EQ(heliProfile.traces[1], (std::vector<float>{8, 10, 12, 14}));
}

// In "several lines" of shot data the header coordinates come from the trace headers: the
// first trace gives the shot and the receiver position, the later ones widen the receiver range.
TEST_F(BgrImportTest, SeveralLinesOfShotsTakeTheHeaderCoordinatesFromTheTraces) {
  const auto shot = [](const char* recX, const char* shotX) {
    std::string record = TimedRecord(4);
    Put(record, RecXAt, recX);
    Put(record, ShotXAt, shotX);
    return record + Int16Samples(Ramp(4));
  };
  // The smallest receiver position, 9, is in the middle trace, and the three shots all differ.
  // Taking the receiver from the first or the last trace, or the shot from a later one, would
  // therefore show.
  InputFile("shots.emr", shot("13.0", "11.0") + shot("9.0", "15.0") + shot("17.0", "19.0"));
  ImportSettings.ReadFileHeaderValues = true;  // "multitrace"
  for (const int32_t dataType : {1, 0}) {
    SCOPED_TRACE(dataType);
    std::filesystem::remove_all(rawDataDir_);
    std::filesystem::create_directories(rawDataDir_);
    // The file header is shared by both passes. Without the reset, coordinates from the shot data
    // pass could still stand there when type 0 is expected to leave both at 0.
    shell::FileHeader.DataType = dataType;
    shell::FileHeader.ZStart = 0;
    shell::FileHeader.XStart = 0;
    ImportConversion.ConversionSequence = "several lines";
    ChooseFiles({"shots.emr"});
    const WrittenProfile profile = ConvertOne(BgrEmrFormat);
    ASSERT_EQ(profile.traces.size(), 3U);
    // Only shot data (types 1, 5 and 6) take them; the shot of the first trace stays.
    EXPECT_DOUBLE_EQ(profile.header.ZStart, dataType == 1 ? 11.0 : 0.0);
    EXPECT_DOUBLE_EQ(profile.header.XStart, dataType == 1 ? 9.0 : 0.0) << "the smallest receiver x";
  }
}

TEST_F(BgrImportTest, HeadersOfBgrEmrRunsAreCollectedBesideTheOutput) {
  ImportConversion.ConversionSequence = "combine lines/shots";
  std::string first = TimedRecord(2, 5);
  // Different text at the start of the two headers makes their order visible in the collected
  // file.
  Put(first, 0, "FIRST");
  std::string second = TimedRecord(2, 5);
  Put(second, 0, "SECOND");
  InputFile("a.new", first + Int16Samples({1, 2}));
  InputFile("b.new", second + Int16Samples({3, 4}));
  ChooseFiles({"a.new", "b.new"});
  ASSERT_FALSE(Convert(BgrEmrNewFormat));
  const std::string data = Output(importtest::DataFilesIn(rawDataDir_).front());
  // The collected file has the name of the data file with the three letters of the extension
  // replaced by BGE.
  const std::string headers = data.substr(0, data.size() - 3) + "BGE";
  // The headers are copied byte for byte in the order of the chosen files, with no samples or
  // separators between them.
  EXPECT_EQ(FileContent(headers), first + second);
  // DMTKR collects nothing; a dry run writes nothing.
  std::filesystem::remove_all(rawDataDir_);
  std::filesystem::create_directories(rawDataDir_);
  ASSERT_FALSE(Convert(DmtkrFormat));
  // The second argument false makes this the dry run.
  ASSERT_FALSE(Convert(BgrEmrNewFormat, false));
  // The name still comes from the first run, whose files were deleted above, so a file found here
  // would have been written by one of the two later runs.
  EXPECT_FALSE(std::filesystem::exists(headers));
}

TEST_F(BgrImportTest, ABgrEmrNewRunEndsWithTheMeanAngleAndEnsembleOfEachComponentGroup) {
  ImportConversion.ConversionSequence = "combine lines/shots";
  const char* angles[] = {" 100", "1000", "2000"};  // tenths of a degree: 10, 100 and 200
  for (int k = 0; k < 3; ++k) {
    std::string record = TimedRecord(2);
    // The digits 0, 1 and 2 become the field record numbers 1, 2 and 3, which make the three
    // recordings the components of one group.
    Put(record, RecordDigitAt, std::to_string(k));
    Put(record, CmpxAt, angles[k]);
    InputFile("c" + std::to_string(k) + ".new", record + Int16Samples({k, k}));
  }
  ChooseFiles({"c0.new", "c1.new", "c2.new"});
  ASSERT_FALSE(Convert(BgrEmrNewFormat)) << testing::PrintToString(prompter_.MessageTexts());
  const WrittenProfile profile = ReadProfile(Output(importtest::DataFilesIn(rawDataDir_).front()));
  platform::RecordFile file;
  ASSERT_TRUE(shell::OpenTraceFile(file, Output(importtest::DataFilesIn(rawDataDir_).front())));
  for (int t = 0; t < 3; ++t) {
    ASSERT_TRUE(shell::ReadTrace(file, shell::Traces.TraceBuffer, profile.header.NumberOfSamples));
    // The mean is (10 + 100 + 200) / 3 = 103.3333, and each trace of the group gets it in place of
    // its own angle. This needs all three components, so the early traces must be changed after
    // the last one is known.
    EXPECT_NEAR(shell::Traces.TraceHeader.CMPX, 103.3333, 1e-3) << t;
    EXPECT_EQ(shell::Traces.TraceHeader.EnsembleNumber, 1) << t;
    EXPECT_EQ(shell::Traces.TraceHeader.FieldRecordNumber, t + 1) << t;
    // Both samples of a recording hold its number, so this shows that rewriting the trace headers
    // left the samples and their order alone.
    EXPECT_EQ(shell::Traces.TraceBuffer[1], static_cast<float>(t)) << t;
  }
  EXPECT_TRUE(prompter_.MessageTexts().empty());
}

TEST_F(BgrImportTest, DamagedFilesStopWithAMessageAndWriteNoPartOfATrace) {
  struct Case {
    const char* name;
    std::string file;
    bool multitrace;
    size_t traces;  // written before the damage
    std::string message;
  };
  // The messages quote the path, so it has to be put together exactly as the import does it.
  const std::string path = inputDir_ + "/bad.emr";
  const std::string record = TimedRecord(4);
  // The damage sits at different points: inside the first header (500 of 1024 bytes), inside the
  // samples (3 of 4), inside a later header (10 bytes), and in a later header that is whole but
  // announces 6 samples instead of 4. The last case announces 999999 samples with four present and
  // must end like any other cut-off trace.
  const Case cases[] = {
      {"header cut off", record.substr(0, 500), false, 0,
       "incomplete header in " + path + " - the file ends before its 1024 header bytes"},
      {"trace cut off", record + Int16Samples({1, 2, 3}), false, 0,
       "trace 1 of " + path + " is cut off by the end of the file - the traces before it are converted"},
      {"second header cut off", record + Int16Samples(Ramp(4)) + record.substr(0, 10), true, 1,
       "incomplete header in " + path + " - the file ends before its 1024 header bytes"},
      {"second length differs", record + Int16Samples(Ramp(4)) + TimedRecord(6) + Int16Samples(Ramp(6)), true, 1,
       "number of samples must be equal for all traces of " + path},
      {"absurd sample count", TimedRecord(999999) + Int16Samples(Ramp(4)), false, 0,
       "trace 1 of " + path + " is cut off by the end of the file - the traces before it are converted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(rawDataDir_);
    std::filesystem::create_directories(rawDataDir_);
    // The first message is compared below, so those of the previous case have to go.
    prompter_.Clear();
    ImportSettings.ReadFileHeaderValues = c.multitrace;
    InputFile("bad.emr", c.file);
    ChooseFiles({"bad.emr"});
    Convert(BgrEmrFormat);
    EXPECT_EQ(prompter_.MessageTexts().front(), c.message);
    const std::vector<std::string> written = importtest::DataFilesIn(rawDataDir_);
    // When the damage hits the first trace, no data file may remain, not even an empty one. When
    // it comes later, the file stays and holds the one complete trace before it.
    ASSERT_EQ(written.size(), c.traces == 0 ? 0U : 1U);
    if (c.traces > 0) {
      EXPECT_EQ(ReadProfile(Output(written.front())).traces.size(), c.traces);
    }
  }
}

}  // namespace
}  // namespace io
