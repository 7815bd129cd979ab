/*
 * Checks reading and writing of trace files made of equally long records, each a trace header
 * followed by its samples. The format and sample count in FileHeader determine the record length,
 * so they must be set before a file is opened with TraceRecordLength(). WriteTrace converts memory
 * samples to the stored type, and the read functions convert them back into Traces or into buffers
 * the caller passes. The same records are also read through a read-ahead file and a mapping, and
 * must give the same result. Failures are reported by return value or flag, and for opening and
 * writing also by a message.
 */
#include "shell/profile/TraceFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/IoResult.h"
#include "platform/MappedReadFile.h"
#include "platform/ReadAheadFile.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// A fresh folder, fresh header and trace globals and a scripted prompter per test.
class TraceFileTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
  }
  void TearDown() override {
    SharedStateTest::TearDown();
  }

  std::string PathOf(const std::string& name) const { return folder_ / name; }

  // Call this before TraceRecordLength() is used, since the record length follows from these
  // globals.
  void UseFormat(int32_t format, uint16_t samples, int32_t traces = 0) {
    FileHeader.DataFormat = format;
    FileHeader.NumberOfSamples = samples;
    FileHeader.NumberOfTraces = traces;
  }

  // Writes `count` traces: trace t has TraceNumber 70000 + t, Distance 0.1 * t and samples
  // t * 1000 + i + 0.25 (i = 1..n).
  void WriteTraces(const std::string& name, int count) {
    // The ASSERT macros return only from this helper, which must therefore be void; a failure here
    // does not by itself stop the calling test.
    platform::RecordFile file;
    ASSERT_TRUE(file.Open(name, platform::OpenMode::Create, TraceRecordLength()));
    const int n = FileHeader.NumberOfSamples;
    SampleArray samples{};
    for (int t = 1; t <= count; ++t) {
      // Starts each trace from a cleared header, so nothing carries over from the one before or
      // from an earlier read.
      ClearTraceRecord();
      Traces.TraceHeader.TraceNumber = 70000 + t;
      Traces.TraceHeader.Distance = 0.1 * t;
      for (int i = 1; i <= n; ++i) samples[i] = t * 1000.0f + i + 0.25f;
      // Starting from true shows that WriteTrace resets the flag on success rather than only
      // setting it on failure.
      bool failed = true;
      WriteTrace(file, samples, Traces.TraceHeader, n, name, 0, failed);
      ASSERT_FALSE(failed);
    }
    ASSERT_TRUE(file.Close());
  }

  std::vector<unsigned char> FileBytes(const std::string& name) const {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Copies the bytes out because a value may start at any offset, such as a double at 46, where a
  // direct read through a cast pointer would be misaligned.
  template <typename T>
  static T ValueAt(const std::vector<unsigned char>& bytes, std::size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
  }

  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter scopedPrompter_{prompter_};
  platform::testsupport::TempFolder folder_;
};

TEST_F(TraceFileTest, EveryFormatStoresItsLayoutAndReadsBack) {
  struct Case {
    int32_t format;
    std::size_t recordLength;
    std::size_t distanceOffset;  // double in the new formats, single in the old ones
    std::size_t sampleOffset;
    bool floatSamples;
    int32_t traceNumberRead;  // trace 2: 70002 in the new formats, its low 16 bits in the old ones
  };
  // The record length is the header plus four samples of 2 or 4 bytes, for example 158 + 16 for
  // format 3. The old formats keep 16 bits of the trace number, so 70002 reads as 70002 - 65536 =
  // 4466. Format 5 is laid out like format 0.
  const Case cases[] = {{0, 62 + 8, 28, 62, false, 4466}, {1, 64 + 16, 28, 64, true, 4466},
                        {2, 156 + 8, 46, 156, false, 70002}, {3, 158 + 16, 46, 158, true, 70002},
                        {5, 62 + 8, 28, 62, false, 4466}};
  for (const Case& c : cases) {
    SCOPED_TRACE("format " + std::to_string(c.format));
    UseFormat(c.format, 4);
    const std::string name = PathOf("LINE" + std::to_string(c.format) + ".00T");
    WriteTraces(name, 2);

    const std::vector<unsigned char> bytes = FileBytes(name);
    ASSERT_EQ(bytes.size(), 2 * c.recordLength);
    const std::size_t second = c.recordLength;  // trace 2
    if (c.distanceOffset == 46) {
      // Trace 2 is used because 0.1 * 2 is exactly the double 0.2, which allows an exact
      // comparison.
      EXPECT_EQ(ValueAt<double>(bytes, second + 46), 0.2);
    } else {
      EXPECT_EQ(ValueAt<float>(bytes, second + 28), 0.2f);
    }
    if (c.floatSamples) {
      EXPECT_EQ(ValueAt<float>(bytes, second + c.sampleOffset), 2001.25f);
    } else {
      // The 16-bit formats lose the fraction, so 2001.25 is stored as 2001.
      EXPECT_EQ(ValueAt<int16_t>(bytes, second + c.sampleOffset), 2001);
    }

    platform::RecordFile file;
    ASSERT_TRUE(file.Open(name, platform::OpenMode::ReadOnly, TraceRecordLength()));
    // A value that was never written to the file, so it is clear afterwards whether the read
    // replaced the gain.
    Traces.TraceHeader.Gain = 7.0f;
    // Record numbers count from 0 and trace numbers from 1, so this is trace 2.
    SeekRecord64(file, 1);
    ASSERT_TRUE(ReadTrace(file, Traces.TraceBuffer, 4));
    EXPECT_EQ(Traces.TraceHeader.TraceNumber, c.traceNumberRead);
    EXPECT_EQ(Traces.TraceHeader.Distance, c.distanceOffset == 46 ? 0.2 : static_cast<double>(0.2f));
    EXPECT_EQ(Traces.TraceBuffer[1], c.floatSamples ? 2001.25f : 2001.0f);
    EXPECT_EQ(Traces.TraceBuffer[4], c.floatSamples ? 2004.25f : 2004.0f);
    // The new formats carry the gain; the old ones leave the one in memory alone.
    EXPECT_EQ(Traces.TraceHeader.Gain, c.distanceOffset == 46 ? 1.0f : 7.0f);
    if (!c.floatSamples) {
      // Samples counts from 0 and TraceBuffer from 1, so index 3 is the fourth sample.
      EXPECT_EQ(Traces.TraceHeader.Samples[3], 2004) << "the stored samples stay in memory";
    }
  }
}

TEST_F(TraceFileTest, ReadingAppliesTheFloatRulesAndWritingTheSixteenBitRules) {
  // The values sit on both sides of each rule: near the limit below which a float counts as zero,
  // not a number, infinite, around the 16-bit limit 32760, and halfway between two integers.
  const std::vector<float> values = {1e-31f, -1e-29f, std::nanf(""), std::numeric_limits<float>::infinity(),
                                     32760.5f, 32759.5f, 2.5f, -40000.0f};
  UseFormat(DataFormatNewFloat, static_cast<uint16_t>(values.size()));
  SampleArray samples{};
  // Samples start at index 1; index 0 is not a sample.
  std::copy(values.begin(), values.end(), samples.begin() + 1);
  for (const int32_t format : {DataFormatNewFloat, DataFormatNew16Bit}) {
    FileHeader.DataFormat = format;
    const std::string name = PathOf("RULES.0" + std::to_string(format) + "T");
    platform::RecordFile file;
    ASSERT_TRUE(file.Open(name, platform::OpenMode::Create, TraceRecordLength()));
    bool failed = true;
    WriteTrace(file, samples, Traces.TraceHeader, static_cast<int32_t>(values.size()), name, 0, failed);
    ASSERT_FALSE(failed);
    SeekRecord64(file, 0);
    ASSERT_TRUE(ReadTrace(file, Traces.TraceBuffer, static_cast<int32_t>(values.size())));
    const auto& read = Traces.TraceBuffer;
    if (format == DataFormatNewFloat) {
      EXPECT_EQ(read[1], 0.0f);
      // -1e-29 is kept while 1e-31 becomes 0, so the limit for tiny values lies between the two
      // and applies to the size, not the sign.
      EXPECT_EQ(read[2], -1e-29f);
      EXPECT_EQ(read[3], 0.0f);
      // Float data keeps infinity, whereas 16-bit data limits it to 32760 below.
      EXPECT_TRUE(std::isinf(read[4]));
      EXPECT_EQ(read[5], 32760.5f);
    } else {
      EXPECT_EQ(read[1], 0.0f);
      EXPECT_EQ(read[3], 0.0f);
      EXPECT_EQ(read[4], 32760.0f);
      EXPECT_EQ(read[5], 32760.0f);
      // Halves go to the even neighbour: 32759.5 becomes 32760 and 2.5 becomes 2. Rounding halves
      // up would turn the second into 3.
      EXPECT_EQ(read[6], 32760.0f);
      EXPECT_EQ(read[7], 2.0f);
      EXPECT_EQ(read[8], -32760.0f);
    }
  }
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(TraceFileTest, ReadingPastTheEndOrAnAbsurdRecordLengthReadsNothing) {
  UseFormat(DataFormatNewFloat, 8);
  const std::string name = PathOf("SHORT.00T");
  WriteTraces(name, 1);
  fs::resize_file(name, TraceRecordLength() + TraceRecordLength() / 2);  // half a second record

  platform::RecordFile file;
  ASSERT_TRUE(file.Open(name, platform::OpenMode::ReadOnly, TraceRecordLength()));
  ASSERT_TRUE(ReadTrace(file, Traces.TraceBuffer, 8));
  EXPECT_EQ(Traces.TraceBuffer[8], 1008.25f);
  EXPECT_FALSE(ReadTrace(file, Traces.TraceBuffer, 8));  // the partial record
  // A partial record must not be converted piece by piece, so the last sample still belongs to the
  // trace read before.
  EXPECT_EQ(Traces.TraceBuffer[8], 1008.25f) << "no sample of a partial record is taken";
  EXPECT_FALSE(ReadTrace(file, Traces.TraceBuffer, 8));  // at the end
  EXPECT_EQ(file.PendingIoResult(), 0) << "read errors are cleared";

  // More samples than the array or a trace can hold, and a record longer than any trace.
  std::vector<float> small(4, -1.0f);
  SeekRecord64(file, 0);
  ASSERT_TRUE(ReadTrace(file, small, 65535));
  EXPECT_EQ(small[3], 1003.25f);
  platform::RecordFile huge;
  // A record length of 1 MiB exceeds what any trace needs, and the read is refused instead of
  // filling the trace records with it.
  ASSERT_TRUE(huge.Open(name, platform::OpenMode::ReadOnly, 1 << 20));
  EXPECT_FALSE(ReadTrace(huge, Traces.TraceBuffer, 65535));
  EXPECT_TRUE(prompter_.Messages().empty());
}

// Reading on from a record through a ReadAheadFile, taking some records and skipping others,
// gives what ReadTrace and record seeks on the record file give: the result, the samples and
// every record in memory, up to a record cut short at the end and records beyond it. The records
// taken include those that straddle a MiB of the bytes read ahead. Taking each of them from the
// file's mapping gives the same, also into record buffers of its own, which leaves Traces alone.
TEST_F(TraceFileTest, ReadAheadMappedAndHeaderReadsGiveTheSameTracesAsTheRecordFile) {
  constexpr int64_t kMiB = int64_t{1} << 20;
  // before holds the memory state ahead of a read, expected the state after reading from the
  // record file, and own a second set of buffers separate from Traces.
  const auto before = std::make_unique<TraceGlobals>();
  const auto expected = std::make_unique<TraceGlobals>();
  const auto own = std::make_unique<TraceGlobals>();
  // Compares the intermediate format records too, not only header and samples, so a reader that
  // leaves different raw data in memory is noticed.
  const auto recordsEqual = [](const TraceGlobals& a, const TraceGlobals& b) {
    return std::memcmp(&a.TraceHeader, &b.TraceHeader, sizeof a.TraceHeader) == 0 && a.TraceBuffer == b.TraceBuffer &&
           std::memcmp(&a.Format3Record, &b.Format3Record, sizeof a.Format3Record) == 0 &&
           std::memcmp(&a.Format0Record, &b.Format0Record, sizeof a.Format0Record) == 0 &&
           std::memcmp(&a.Format1Record, &b.Format1Record, sizeof a.Format1Record) == 0;
  };
  const auto sameRecords = [&] { return recordsEqual(Traces, *expected); };
  for (const int32_t format : {0, 1, DataFormatNew16Bit, DataFormatNewFloat}) {
    SCOPED_TRACE("format " + std::to_string(format));
    UseFormat(format, 500);
    const std::string name = PathOf("AHEAD" + std::to_string(format) + ".00T");
    // The shortest record, 62 + 500 * 2 = 1062 bytes in format 0, gives 2336400 bytes, more than
    // the 2097152 of 2 MiB.
    const int traces = 2200;  // over 2 MiB in every format
    WriteTraces(name, traces);
    const int64_t length = TraceRecordLength();
    // Records 0 to 2198 stay whole and record 2199 is cut to a third; the loop then goes on to
    // 2202, beyond the end.
    fs::resize_file(name, (traces - 1) * length + length / 3);  // the last record cut short

    const int64_t first = 5;  // record number of the first trace read
    const int64_t end = traces + 3;
    platform::RecordFile file;
    ASSERT_TRUE(file.Open(name, platform::OpenMode::ReadOnly, length));
    SeekRecord64(file, first);
    platform::ReadAheadFile ahead;
    ASSERT_TRUE(ahead.Open(name, first * length, (end - first) * length));
    platform::MappedReadFile mapped;
    ASSERT_TRUE(mapped.Open(name));
    platform::RecordFile headerFile;
    ASSERT_TRUE(headerFile.Open(name, platform::OpenMode::ReadOnly, length));
    std::vector<unsigned char> recordBytes;
    for (int64_t record = first; record < end; ++record) {
      SCOPED_TRACE("record " + std::to_string(record));
      const int64_t from = (record - first) * length;
      // True if the first and last byte lie in different MiB blocks counted from where reading
      // ahead began. In format 0 record 992 starts at 987 * 1062 = 1048194 and ends at 1049255,
      // across the boundary at 1048576.
      const bool straddles = from / kMiB != (from + length - 1) / kMiB;
      // Read are two records in every fifty, those that straddle a block, and everything from
      // record 2198 on, which covers the last whole record, the cut one and those beyond.
      if (!straddles && record % 50 > 1 && record < traces - 2) {
        // Both sequential readers have to pass over the same record, or all later comparisons
        // would be between different traces.
        SeekRecord64(file, record + 1);
        ASSERT_EQ(ahead.Skip(static_cast<std::size_t>(length)), static_cast<std::size_t>(length));
        continue;
      }
      *before = Traces;
      const bool read = ReadTrace(file, Traces.TraceBuffer, 500);
      EXPECT_EQ(read, record < traces - 1);
      *expected = Traces;
      // Every reader starts from the same memory state, so fields that a format does not carry, or
      // that a failed read leaves alone, compare equal as well.
      Traces = *before;
      EXPECT_EQ(ReadTrace(ahead, Traces.TraceBuffer, 500), read);
      ASSERT_TRUE(sameRecords());
      Traces = *before;
      EXPECT_EQ(ReadTraceHeaderAt(mapped, record), read);
      // After a failed read the header must still be the one from before, so that is what it is
      // compared with.
      ASSERT_EQ(std::memcmp(&Traces.TraceHeader, read ? &expected->TraceHeader : &before->TraceHeader,
                            TraceHeaderFieldBytes), 0) << "the header alone, as the whole record gives it";
      // This reader uses the file's current position, unlike the mapped calls, which take the
      // record number.
      SeekRecord64(headerFile, record);
      own->TraceHeader = before->TraceHeader;
      EXPECT_EQ(ReadTraceHeaderOf(headerFile, format, recordBytes, own->TraceHeader), read);
      if (read) {
        ASSERT_EQ(std::memcmp(&own->TraceHeader, &expected->TraceHeader, TraceHeaderFieldBytes), 0);
      }
      Traces = *before;
      EXPECT_EQ(ReadTraceAt(mapped, record, Traces.TraceBuffer, 500), read);
      ASSERT_TRUE(sameRecords());
      Traces = *before;
      *own = *before;
      EXPECT_EQ(ReadTraceAt(mapped, record, own->TraceBuffer, 500, *own), read);
      ASSERT_TRUE(recordsEqual(Traces, *before));
      // The comparison works on Traces, so the separate buffers are copied there after Traces has
      // been shown to be untouched.
      Traces = *own;
      ASSERT_TRUE(sameRecords());
    }
    Traces = *before;
    EXPECT_FALSE(ReadTraceAt(mapped, -1, Traces.TraceBuffer, 500));
    // The byte offset of this record would not fit into 64 bits, yet the call has to return false
    // rather than wrap round to a position inside the file.
    EXPECT_FALSE(ReadTraceAt(mapped, std::numeric_limits<int64_t>::max(), Traces.TraceBuffer, 500));
    EXPECT_TRUE(sameRecords()) << "a record outside the file converts nothing";
  }
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(TraceFileTest, OpeningChecksTheFileAgainstItsHeader) {
  UseFormat(DataFormatNew16Bit, 10, 3);
  const std::string name = PathOf("LINE1.00T");
  WriteTraces(name, 3);
  platform::RecordFile file;
  EXPECT_TRUE(OpenTraceFile(file, name));
  EXPECT_TRUE(file.IsOpen());
  EXPECT_TRUE(OpenTraceFile(file, PathOf("line1.00t"))) << "found ignoring case";
  EXPECT_TRUE(prompter_.Messages().empty());

  // One missing byte makes the third record incomplete, so only two whole traces count. The file
  // is closed again and its contents are not changed.
  fs::resize_file(name, 3 * TraceRecordLength() - 1);  // truncated last trace
  const std::vector<unsigned char> before = FileBytes(name);
  EXPECT_FALSE(OpenTraceFile(file, name));
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(prompter_.LastMessageText(), "data file holds 2 of 3 traces - please check " + name);
  EXPECT_EQ(FileBytes(name), before);

  EXPECT_FALSE(OpenTraceFile(file, PathOf("MISSING.00T")));
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening inputfile " + PathOf("MISSING.00T"));

  // The file is still truncated, but the message names the sample count, so that limit is checked
  // before the number of traces.
  FileHeader.NumberOfSamples = 65535;
  EXPECT_FALSE(OpenTraceFile(file, name));
  EXPECT_EQ(prompter_.LastMessageText(), "number of samples 65535 above 65500 - please check " + name);
  for (const platform::ShownMessage& message : prompter_.Messages()) {
    EXPECT_EQ(message.kind, platform::MessageKind::Error);
  }
}

TEST_F(TraceFileTest, FailedWritesAreReportedAndStayPending) {
  UseFormat(DataFormatNewFloat, 16);
  SampleArray samples{};
  bool failed = false;

  platform::RecordFile full;
  // On Linux this device accepts being opened and fails every write as if the disk were full.
  ASSERT_TRUE(full.Open("/dev/full", platform::OpenMode::ReadWrite, TraceRecordLength()));
  WriteTrace(full, samples, Traces.TraceHeader, 16, "/dev/full", 0, failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(prompter_.LastMessageText(), "disk full");
  EXPECT_EQ(full.PendingIoResult(), platform::IoDiskFull);

  const std::string name = PathOf("READONLY.00T");
  WriteTraces(name, 1);
  platform::RecordFile readOnly;
  ASSERT_TRUE(readOnly.Open(name, platform::OpenMode::ReadOnly, TraceRecordLength()));
  WriteTrace(readOnly, samples, Traces.TraceHeader, 16, name, 0, failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(prompter_.LastMessageText(), "error during writing data");
  // The refused write left the file at its one original record.
  EXPECT_EQ(fs::file_size(name), static_cast<uintmax_t>(TraceRecordLength()));
}

TEST_F(TraceFileTest, FreeSpaceCheckStopsTheWriteWhenSwitchedOn) {
  UseFormat(DataFormatNew16Bit, 16);
  const std::string name = PathOf("SPACE.00T");
  platform::RecordFile file;
  ASSERT_TRUE(file.Open(name, platform::OpenMode::Create, TraceRecordLength()));
  SampleArray samples{};
  bool failed = false;
  // No disk can have this much free, so the outcome depends only on whether the check is carried
  // out.
  const int64_t hugeNeed = std::numeric_limits<int64_t>::max();

  WriteTrace(file, samples, Traces.TraceHeader, 16, name, hugeNeed, failed);
  EXPECT_FALSE(failed) << "the check is off";
  FileHeader.CheckDiskSpace = true;
  WriteTrace(file, samples, Traces.TraceHeader, 16, "", hugeNeed, failed);
  EXPECT_FALSE(failed) << "no name, no check";
  WriteTrace(file, samples, Traces.TraceHeader, 16, name, 0, failed);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(prompter_.Messages().empty());

  WriteTrace(file, samples, Traces.TraceHeader, 16, name, hugeNeed, failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(prompter_.LastMessageText(), "not enough space on disk " + folder_.Path() + " available - please check");
  // The three earlier writes each added a record, and the refused one stopped before touching the
  // file.
  EXPECT_EQ(file.Size(), 3) << "nothing written";
}

TEST_F(TraceFileTest, AFailedWriteKeepsThePreviousFileOfAnAtomicWriter) {
  UseFormat(DataFormatNewFloat, 16);
  const std::string name = PathOf("LINE1.00T");
  WriteTraces(name, 2);
  const std::vector<unsigned char> before = FileBytes(name);

  platform::AtomicFileWriter writer;
  // Writing goes to a temporary file; the named file is replaced only by a successful Commit.
  ASSERT_TRUE(writer.Begin(name, TraceRecordLength()));
  SampleArray samples{};
  bool failed = false;
  WriteTrace(writer.File(), samples, Traces.TraceHeader, 16, name, 0, failed);
  ASSERT_FALSE(failed);
  // A record whose end lies beyond the largest file position cannot be written on any file system.
  SeekRecord64(writer.File(), std::numeric_limits<int64_t>::max() / TraceRecordLength());
  WriteTrace(writer.File(), samples, Traces.TraceHeader, 16, name, 0, failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(prompter_.LastMessageText(), "error during writing data");
  EXPECT_FALSE(writer.Commit()) << "a caller that commits anyway does not replace the file";
  EXPECT_EQ(FileBytes(name), before);
  EXPECT_EQ(platform::FindEntries(folder_.Path(), "*").size(), 1u) << "the temporary file is gone";
}

TEST_F(TraceFileTest, RecordSeeksReachBeyondFourGigabytes) {
  // 3,000,000 traces of 1000 float samples: about 12.5 GB, written sparse.
  UseFormat(DataFormatNewFloat, 1000);
  const int64_t lastTrace = 3000000;
  const std::string name = PathOf("BIG.00T");
  platform::RecordFile file;
  ASSERT_TRUE(file.Open(name, platform::OpenMode::Create, TraceRecordLength()));
  SampleArray samples{};
  samples[1000] = 42.0f;
  Traces.TraceHeader.TraceNumber = static_cast<int32_t>(lastTrace);
  bool failed = true;
  // Only the last record is written, and the skipped range becomes a hole, so the test needs a
  // file system with sparse files to stay small.
  SeekRecord64(file, lastTrace - 1);
  WriteTrace(file, samples, Traces.TraceHeader, 1000, name, 0, failed);
  ASSERT_FALSE(failed);
  EXPECT_EQ(FileSizeRecord64(file), lastTrace);
  EXPECT_EQ(FilePosRecord64(file), lastTrace);
  ASSERT_TRUE(file.Flush());  // the record may still be in the write buffer
  // A record takes 158 + 1000 * 4 = 4158 bytes, which makes 12474000000 bytes in all.
  EXPECT_EQ(fs::file_size(name), static_cast<uintmax_t>(lastTrace) * 4158u);

  // This record starts at about 8.3 billion bytes, which a 32-bit offset could not express.
  SeekRecord64(file, 2000000);  // in the hole: zeros
  ASSERT_TRUE(ReadTrace(file, Traces.TraceBuffer, 1000));
  EXPECT_EQ(Traces.TraceHeader.TraceNumber, 0);
  SeekRecord64(file, lastTrace - 1);
  ASSERT_TRUE(ReadTrace(file, Traces.TraceBuffer, 1000));
  EXPECT_EQ(Traces.TraceHeader.TraceNumber, lastTrace);
  EXPECT_EQ(Traces.TraceBuffer[1000], 42.0f);

  // A seek happens while an error is pending, and the error stays.
  EXPECT_FALSE(ReadTrace(file, Traces.TraceBuffer, 1000));
  // Sets an error by hand, because a failed ReadTrace clears its own and would leave nothing
  // pending for the seek to meet.
  file.Bytes().RecordIoError(platform::IoReadPastEnd);
  SeekRecord64(file, 5);
  EXPECT_EQ(FilePosRecord64(file), 5);
  EXPECT_EQ(file.IoResult(), platform::IoReadPastEnd);

  file.Close();
  SeekRecord64(file, 1);
  EXPECT_EQ(file.IoResult(), platform::IoFileNotOpen);
  // On a closed file position and size are -1, which cannot be mistaken for a valid record number
  // or an empty file.
  EXPECT_EQ(FilePosRecord64(file), -1);
  EXPECT_EQ(FileSizeRecord64(file), -1);
}

}  // namespace
}  // namespace shell
