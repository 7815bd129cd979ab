/*
 * Checks loading a data file into memory, copying, resampling and rewriting it, and the file size
 * warning, on small profiles written for each test. The sample values encode their origin (10
 * times the trace plus the sample index), so an expected number shows which trace and sample it
 * came from. The functions share the header globals with the fixture: writing or reading a profile
 * sets them, some tests then alter them on purpose, and ReadSection replaces them with those of
 * the file it reads. Refusals are checked through the flags and the messages collected by
 * prompter_.
 */
#include "shell/scans/DataFilesInMemory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/RecordingProgress.h"
#include "platform/SystemMemory.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/profile/ProfileState.h"
#include "shell/testing/ScanTestProfile.h"

namespace shell {
namespace {

using Section = std::vector<std::vector<float>>;

class DataFilesInMemoryTest : public scantest::ScanTest {
 protected:
  // Trace t: samples 10t + i, Distance t, EnsembleNumber (t - 1) / 3, RecX 100t.
  std::string WriteLine(const std::string& name, int32_t traces, uint16_t samples, int32_t format = 3) {
    return WriteProfile(name, {.traces = traces, .samples = samples, .format = format, .traceIncrement = 1},
                        [](int32_t t, TTraceRecord& h, SampleArray& s) {
                          h.Distance = t;
                          h.RecX = 100.0 * t;
                          h.TimeCollect = 0.5 * t;
                          // Integer division puts traces 1 to 3 in ensemble 0, 4 to 6 in ensemble
                          // 1 and so on, so a line of 8 traces ends with an incomplete ensemble of
                          // two.
                          h.EnsembleNumber = (t - 1) / 3;
                          h.TraceNumber = t;
                          for (int i = 1; i <= 65500; ++i) s[i] = 10.0f * t + i;
                        });
  }
  // Header and traces of `data`; the header globals then describe it.
  Section ReadSection(const std::string& data, std::vector<TTraceHeader>* headers = nullptr) {
    Section rows;
    if (!ReadDataFileHeader(data)) return rows;
    // Each trace passes through the one global Traces buffer, so samples and header must be copied
    // inside the callback. Slot 0 of the buffer is skipped: rows[0][0] is sample 1 of trace 1.
    ForEachTrace(data, FileHeader.NumberOfTraces, [&](int32_t) {
      rows.emplace_back(Traces.TraceBuffer.begin() + 1, Traces.TraceBuffer.begin() + 1 + FileHeader.NumberOfSamples);
      if (headers) headers->push_back(Traces.TraceHeader);
    });
    return rows;
  }
  platform::RecordingProgress progress_;
};

TEST_F(DataFilesInMemoryTest, TracesLoadIntoRecordsOfTheirFormat) {
  for (const int32_t format : {2, 3}) {
    SCOPED_TRACE(format);
    const std::string data = WriteLine("LINE.DAT", 3, 4, format);
    RamTraceRecords records16, recordsFloat;
    bool loaded = false;
    int32_t recordLength = 0;
    LoadDataFileIntoRam(data, loaded, records16, recordsFloat, recordLength, progress_, true);
    ASSERT_TRUE(loaded);
    // Four samples take 16 bytes as floats (format 3) and 8 bytes as 16-bit values (format 2),
    // after headers of 158 and 156 bytes.
    EXPECT_EQ(recordLength, format == 3 ? 158 + 16 : 156 + 8);
    const RamTraceRecords& records = format == 3 ? recordsFloat : records16;
    // Three traces give four records because the index is the trace number and slot 0 is unused;
    // records[2] below is therefore trace 2.
    ASSERT_EQ(records.size(), 4U);
    EXPECT_TRUE((format == 3 ? records16 : recordsFloat).empty());
    TTraceHeader header{};
    SampleArray samples{};
    // The 9 is a marker that shows whether the call with two empty records touches the array.
    samples[0] = 9;
    CopyTraceFromRamRecord({}, {}, header, samples);  // an empty record reads nothing
    EXPECT_EQ(samples[0], 9);
    // One of the two record arguments is left empty, and the filled one tells the function which
    // sample format to decode.
    CopyTraceFromRamRecord(format == 3 ? RamTraceRecord{} : records[2], format == 3 ? records[2] : RamTraceRecord{},
                           header, samples);
    EXPECT_EQ(header.TraceNumber, 2);
    EXPECT_EQ(header.NumberOfSamples, 4);
    EXPECT_EQ(header.Distance, 2);
    // Trace 2 holds 10 * 2 + i, so samples 1 to 4 are 21 to 24. The zeros on both sides show that
    // slot 0 loses its marker and that nothing is stored past the last sample.
    EXPECT_EQ(std::vector<float>(samples.begin(), samples.begin() + 6), (std::vector<float>{0, 21, 22, 23, 24, 0}));
  }
  EXPECT_TRUE(progress_.Texts().empty());  // fewer than 500 traces
}

TEST_F(DataFilesInMemoryTest, LoadRefusesMoreTracesThanTheLimit) {
  const std::string data = WriteLine("LINE.DAT", 100, 1, 3);
  // The file really has 100 traces; the count is raised in the global header alone, which the load
  // goes by when its last argument is false. Starting loaded at true proves that the refusal
  // clears it.
  FileHeader.NumberOfTraces = MaxRamTraces + 1;
  RamTraceRecords records16, recordsFloat;
  bool loaded = true;
  int32_t recordLength = 0;
  LoadDataFileIntoRam(data, loaded, records16, recordsFloat, recordLength, progress_, false);
  EXPECT_FALSE(loaded);
  EXPECT_TRUE(recordsFloat.empty());
}

TEST_F(DataFilesInMemoryTest, Matrices) {
  const std::string data = WriteLine("LINE.DAT", 2, 3);
  // The matrix is indexed from 1, so row 0 and column 0 keep their 5. The file's second trace and
  // third sample have no room and are dropped.
  Section matrix(2, std::vector<float>(3, 5.0f));  // room for trace 1 and samples 1..2 only
  ReadDataFileIntoMatrix(data, matrix);
  EXPECT_EQ(matrix, (Section{{5, 5, 5}, {5, 11, 12}}));
}

// A header whose counts ask for more memory than any machine here has is refused with a
// message, before anything is allocated.
TEST_F(DataFilesInMemoryTest, AnAbsurdHeaderIsRefusedBeforeTheAllocation) {
  const std::string data = WriteLine("LINE.DAT", 2, 3);
  FileHeader.NumberOfSamples = 65500;
  // The trace count sits exactly at the limit, so the refusal comes from the memory check and not
  // from the trace limit. The guard below, 60 << 30 or about 64.4 GB, stays under the size asked
  // for.
  FileHeader.NumberOfTraces = MaxRamTraces;  // about 69 GB of records
  ASSERT_LT(platform::PhysicalMemoryBytes(), 60ULL << 30) << "a machine this large needs a larger header here";
  RamTraceRecords records16, recordsFloat;
  bool loaded = true;
  int32_t recordLength = 0;
  LoadDataFileIntoRam(data, loaded, records16, recordsFloat, recordLength, progress_, false);
  EXPECT_FALSE(loaded);
  EXPECT_TRUE(recordsFloat.empty());
  ASSERT_EQ(prompter_.Messages().size(), 1U);
  // The text is compared up to the amount, since the figures after it are not fixed by the test.
  EXPECT_TRUE(prompter_.Messages()[0].text.starts_with("not enough memory to load " + data + ": needed memory of "))
      << prompter_.Messages()[0].text;
}

TEST_F(DataFilesInMemoryTest, CopiesScaleUnlessTheDenominatorIsZero) {
  const std::string data = WriteLine("LINE.DAT", 2, 2);
  struct Case {
    bool scale;
    float denominator;
    float first;
  };
  // Sample 1 of trace 1 is 11, so scaling by 3 / 2 gives 16.5. A zero denominator or scale set to
  // false leaves it at 11.
  for (const Case& c : {Case{true, 2, 16.5f}, Case{true, 0, 11}, Case{false, 2, 11}}) {
    CopyDataFile(data, PathOf("COPY.DAT"), c.scale, 3.0, c.denominator);
    EXPECT_FALSE(Traces.WriteError);
    // ReadSection needs a header file beside the copied traces, so the source's header is put
    // there under the copy's name. Overwriting is required because the loop runs three times.
    std::filesystem::copy_file(HeaderFileNameFor(data), PathOf("COPY.PAR"),
                               std::filesystem::copy_options::overwrite_existing);
    const Section copy = ReadSection(PathOf("COPY.DAT"));
    ASSERT_EQ(copy.size(), 2U);
    EXPECT_EQ(copy[0][0], c.first);
  }
}

TEST_F(DataFilesInMemoryTest, CopyOfATruncatedSourceLeavesTheTarget) {
  const std::string data = WriteLine("LINE.DAT", 3, 2);
  std::ofstream(PathOf("COPY.DAT")) << "old";
  // The cut leaves two whole records while the header still announces three, so the copy fails at
  // the third trace. The target must then still hold its 3 bytes "old".
  std::filesystem::resize_file(data, 2 * static_cast<uintmax_t>(TraceRecordLength()));
  CopyDataFile(data, PathOf("COPY.DAT"), false, 1, 1);
  EXPECT_TRUE(Traces.WriteError);
  EXPECT_EQ(std::filesystem::file_size(PathOf("COPY.DAT")), 3U);
}

TEST_F(DataFilesInMemoryTest, ResampleOntoANewGrid) {
  const std::string data = WriteLine("LINE.DAT", 4, 5);  // traces at 0..3, samples at 0..4
  ResampleDataFile(data, PathOf("SAME.DAT"), 0, 0, 1, 1, 4, 5);
  EXPECT_EQ(ReadSection(PathOf("SAME.DAT")), ReadSection(data));
  // From -1.5 every 1.5 (traces 1, 1, 2, 4, 4), samples from 1 every 0.5 (2, 2, 3).
  ResampleDataFile(data, PathOf("NEW.DAT"), -1.5f, 1.0, 1.5f, 0.5f, 5, 3);
  EXPECT_EQ(InputHeader.InputNumberOfTraces, 4);
  EXPECT_EQ(FileHeader.OutputHeaderFileName, PathOf("NEW.PAR"));
  std::vector<TTraceHeader> headers;
  EXPECT_EQ(ReadSection(PathOf("NEW.DAT"), &headers),
            (Section{{12, 12, 13}, {12, 12, 13}, {22, 22, 23}, {42, 42, 43}, {42, 42, 43}}));
  EXPECT_EQ(headers[3].TraceNumber, 4);
  EXPECT_FLOAT_EQ(FileHeader.TraceIncrement, 1.5f);
  EXPECT_DOUBLE_EQ(FileHeader.ProfileStart, -1.5);
  // The end is the position of the last output trace: -1.5 + 4 * 1.5 = 4.5.
  EXPECT_DOUBLE_EQ(FileHeader.ProfileEnd, 4.5);
  EXPECT_DOUBLE_EQ(FileHeader.StartTime, 1.0);

  // ReadSection left the globals describing NEW.DAT, so the source header is read again before the
  // next resampling. The 65501 samples are one above the highest sample index, 65500, and the
  // request is refused before an output file appears.
  ReadDataFileHeader(data);
  ResampleDataFile(data, PathOf("BAD.DAT"), 0, 0, 1, 1, 4, 65501);
  EXPECT_FALSE(std::filesystem::exists(PathOf("BAD.DAT")));
  EXPECT_EQ(prompter_.Messages().size(), 1U);
}

TEST_F(DataFilesInMemoryTest, LaterEnsemblesTakeTheFirstEnsemblesGeometry) {
  const std::string data = WriteLine("LINE.DAT", 8, 2);  // ensembles of 3 traces
  bool failed = true;
  RepeatFirstEnsembleCoordinates(data, failed);
  EXPECT_FALSE(failed);
  std::vector<TTraceHeader> headers;
  const Section samples = ReadSection(data, &headers);
  ASSERT_EQ(headers.size(), 8U);
  // The last ensemble has two traces and takes the first two positions. Trace numbers and samples
  // must stay those of each trace, as checked in the loop.
  const double expectedDistance[] = {1, 2, 3, 1, 2, 3, 1, 2};
  for (int j = 0; j < 8; ++j) {
    EXPECT_EQ(headers[j].Distance, expectedDistance[j]);
    EXPECT_EQ(headers[j].RecX, 100 * expectedDistance[j]);
    EXPECT_EQ(headers[j].TimeCollect, 0.5 * expectedDistance[j]);
    EXPECT_EQ(headers[j].TraceNumber, j + 1);
    EXPECT_EQ(samples[j][0], 10.0f * (j + 1) + 1);
  }
  RepeatFirstEnsembleCoordinates(PathOf("NONE.DAT"), failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening inputdatafile " + PathOf("NONE.DAT"));
}

TEST_F(DataFilesInMemoryTest, TwoGigabyteWarningCountsWholeHundredByteBlocks) {
  struct Case {
    uintmax_t bytes;
    bool warned;
  };
  // Sizes are compared after dividing by 100 and dropping the remainder: 2147483699 gives 21474836
  // blocks, as 2147483600 does, and stays silent although it is above 2^31, while 2147483700 gives
  // 21474837 and warns.
  for (const Case& c : {Case{2147483700ULL, true}, Case{2147483600ULL, false}, Case{2147483699ULL, false}}) {
    const std::string name = PathOf("BIG.DAT");
    std::ofstream(name).close();
    std::filesystem::resize_file(name, c.bytes);  // sparse
    // Clearing the messages lets each case see its own warning and not one left by the case
    // before.
    prompter_.Clear();
    WarnIfFileOver2GB(name);
    const std::vector<std::string> expected = {
        "filesize exceeds 2GByte - many processing and interpretation options do not work correctly"};
    EXPECT_EQ(prompter_.MessageTexts(), c.warned ? expected : std::vector<std::string>{}) << c.bytes;
  }
}

}  // namespace
}  // namespace shell
