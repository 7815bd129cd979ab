/*
 * Checks header files on disk against the header globals, in both directions and for both record
 * layouts. Two builders make complete records byte by byte at fixed offsets; the tests write them
 * to a folder, read them through ReadFileHeader or its wrappers and compare globals, messages and
 * files. Reads and writes take their file names from the FileHeader globals, so a test sets those
 * names before each call. Refused reads and failed writes are checked for what they leave
 * untouched as well as for their message.
 */
#include "shell/profile/FileHeaderFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/testing/FileHeaderTestSupport.h"

namespace shell {
namespace {

using headertest::Bytes;
using headertest::Get;
using headertest::GetText;
using headertest::Put;
using headertest::PutText;

// A header file of the current layout as an older program version might have written it, with
// values that a read keeps as they are (consistent coordinates, float-exact reals).
Bytes CurrentLayoutHeader() {
  // The size is that of a whole current record: 20 texts 21 bytes apart fill 0 to 419, numbers and
  // tables follow, and 40 processing steps of 61 bytes run from 1128 to the end (1128 + 40 * 61 =
  // 3568).
  Bytes b(3568, 0);
  PutText(b, 0, "LINE1");
  PutText(b, 21, "X");
  PutText(b, 42, "Y");
  PutText(b, 63, "ZERO-OFFSET");
  PutText(b, 105, "09.03.2024 07:05:30");
  PutText(b, 126, "utm32n");
  PutText(b, 168, "Wigglemode");
  PutText(b, 189, "LINIE");
  PutText(b, 210, "automatic name");
  PutText(b, 252, "METER");
  PutText(b, 273, "ns");
  PutText(b, 294, "kept");
  PutText(b, 315, "DISTANCE [METER]");
  PutText(b, 336, "TIME [ns]");
  PutText(b, 357, "AMPLITUDE");
  PutText(b, 378, "FILE0001.DZT");
  Put<int32_t>(b, 420, 512);
  Put<int32_t>(b, 424, 100);
  Put<int32_t>(b, 428, 50);
  Put<int32_t>(b, 432, 4);
  Put<int32_t>(b, 436, 1);
  Put<int32_t>(b, 444, 7);
  Put<int32_t>(b, 448, 80);
  Put<int32_t>(b, 452, 3);
  Put<int32_t>(b, 456, 0x12345678);
  Put<int32_t>(b, 460, 1);
  Put<int32_t>(b, 464, 2);
  Put<int32_t>(b, 472, 20);
  Put<int32_t>(b, 484, 100);
  Put<double>(b, 492, 0.5);    // TraceIncrement
  Put<double>(b, 500, 0.125);  // TimeIncrement
  Put<double>(b, 508, 64.0);   // TimeRange = 512 * 0.125
  Put<double>(b, 516, -2.5);   // StartTime
  Put<double>(b, 532, 0.015625);
  Put<double>(b, 540, 1.0);
  Put<double>(b, 548, 10.0);   // XStart
  Put<double>(b, 556, 3.0);
  Put<double>(b, 564, 0.0);
  Put<double>(b, 572, 59.5);   // XEnd = 10 + 99 * 0.5
  Put<double>(b, 580, 3.0);
  Put<double>(b, 588, 0.0);
  Put<double>(b, 596, 0.0625);
  Put<double>(b, 604, 12.0);
  Put<double>(b, 612, 1.5);
  Put<double>(b, 620, 400.0);
  Put<double>(b, 628, 0.25);
  Put<double>(b, 636, 0.5);
  Put<double>(b, 644, 0.25);
  // Sixteen pairs of lower and upper bounds, 4 bytes a pair, from -800/-700 up to 700/800. They
  // end at 652 + 64 = 716, where the comment lines begin.
  for (int i = 0; i < 16; ++i) {
    Put<int16_t>(b, 652 + 4 * i, static_cast<int16_t>(100 * i - 800));
    Put<int16_t>(b, 654 + 4 * i, static_cast<int16_t>(100 * i - 700));
  }
  PutText(b, 716, "comment one");
  // Comment lines are 21 bytes apart and six of them form one comment text, so the seventh line,
  // at 716 + 126 = 842, begins the second text.
  PutText(b, 716 + 6 * 21, "comment two");
  // The gain table holds eight floats and then eight more from 968 + 32 = 1000. Counted from 1,
  // GainCurve[10] lies at 968 + 9 * 4 = 1004 and is the 12 written below.
  Put<float>(b, 968, 10.0F);
  Put<float>(b, 972, 20.0F);
  Put<float>(b, 1000, 6.0F);
  Put<float>(b, 1004, 12.0F);
  Put<double>(b, 1032, 0.5);
  Put<double>(b, 1040, -1.0);
  Put<double>(b, 1048, 64.0);
  Put<double>(b, 1056, 2.0);
  PutText(b, 1128, "running average");
  Put<int16_t>(b, 1128 + 21, 5);
  Put<int16_t>(b, 1128 + 39, 10);
  Put<float>(b, 1128 + 41, 0.75F);
  b[1128 + 57] = 1;
  PutText(b, 1128 + 61, "fk filter");
  // Within a step the 16-bit parameters start at byte 21, so byte 23 is IntParams[2] of the second
  // step.
  Put<int16_t>(b, 1128 + 61 + 23, -25536);
  return b;
}

// The older 2196-byte layout with the same kind of values; 40000 samples are stored as the
// SmallInt -25536.
Bytes OldLayoutHeader() {
  // This layout has room for 20 processing steps: 976 + 20 * 61 = 2196. The text "twentieth" below
  // fills the last one.
  Bytes b(2196, 0);
  PutText(b, 0, "OLDLINE");
  PutText(b, 21, "Y");
  PutText(b, 42, "X");
  PutText(b, 168, "Pointmode");
  PutText(b, 210, "original name");
  PutText(b, 252, "METER");
  PutText(b, 273, "ms");
  PutText(b, 357, "AMPLITUDE");
  Put<int16_t>(b, 420, -25536);  // 40000 samples
  Put<int16_t>(b, 422, 30);      // 16-bit trace count
  Put<int16_t>(b, 434, 100);     // WiggleClip
  Put<int16_t>(b, 436, 2);       // DataFormat
  Put<int16_t>(b, 442, 1);       // GainCount
  Put<int32_t>(b, 452, 30);      // HeaderTraceCount
  Put<float>(b, 460, 2.0F);      // TraceIncrement
  Put<float>(b, 464, 0.25F);     // TimeIncrement
  Put<float>(b, 468, 10000.0F);  // TimeRange = 40000 * 0.25
  Put<float>(b, 484, 1.0F);      // InputScaling
  Put<float>(b, 492, 5.0F);      // YStart
  Put<float>(b, 504, 63.0F);     // YEnd = 5 + 29 * 2
  Put<float>(b, 512, 1.0F);      // PlotScale
  // An exact power of two (1/8192), so it survives the way through wider or narrower reals
  // unchanged. It must not be zero: a read replaces a zero bin size by 0.0001, and the file
  // written back would then differ.
  Put<float>(b, 536, 0.0001220703125F);  // OffsetBinSize
  // Bounds take 4 bytes a pair, so offset 4 is the lower bound of the second pair,
  // ColorClassBounds[2].Lower.
  Put<int16_t>(b, 540 + 4, -1995);
  Put<float>(b, 856, 5.0F);
  Put<float>(b, 932, 1.0F);      // ChannelNumber
  PutText(b, 976, "agc");
  PutText(b, 976 + 19 * 61, "twentieth");
  return b;
}

class FileHeaderFileTest : public headertest::HeaderTestBase {
 protected:
  // Writes `bytes` as header file `name` and reads it as the primary header.
  void ReadHeaderBytes(const std::string& name, const Bytes& bytes, int32_t mode) {
    WriteBytes(PathOf(name), bytes);
    // ReadFileHeader gets no path; source 0 makes it read the file named in HeaderFileName, so the
    // name has to be set before the call.
    FileHeader.HeaderFileName = PathOf(name);
    ReadFileHeader(1, mode, 0);
  }
};

TEST(HeaderFileNameRule, ReplacesTheExtensionByTheHeaderExtension) {
  struct Case {
    const char* trace;
    const char* header;
  };
  // The cases show two rules: a DAT extension becomes PAR, while a numbered one such as 00T keeps
  // its digits and gets a capital R in place of its last letter, whatever the case. With "a" the
  // last character is replaced although there is no extension, and an empty name stays empty.
  for (const Case& c : {Case{"LINE1.00T", "LINE1.00R"}, Case{"LINE1.DAT", "LINE1.PAR"},
                        Case{"/p/line1.dat", "/p/line1.PAR"}, Case{"/p/LINE1.99t", "/p/LINE1.99R"},
                        Case{"a", "R"}, Case{"", ""}}) {
    EXPECT_EQ(HeaderFileNameFor(c.trace), c.header) << c.trace;
  }
}

TEST_F(FileHeaderFileTest, CurrentLayoutReadsIntoTheGlobalsAndWritesBackByteIdentical) {
  const Bytes original = CurrentLayoutHeader();
  // HeaderModeAll is needed for the round trip: a mode that keeps the display settings would leave
  // the plot mode of the globals in place, and the copy would not match.
  ReadHeaderBytes("LINE1.00R", original, HeaderModeAll);
  ASSERT_FALSE(FileHeader.HeaderReadError);
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_EQ(FileHeader.NumberOfSamples, 512);
  EXPECT_EQ(FileHeader.NumberOfTraces, 100);
  EXPECT_EQ(FileHeader.DataFormat, 3);
  EXPECT_EQ(FileHeader.WiggleClip, 80);
  EXPECT_EQ(FileHeader.ReservedInt2, 0x12345678);
  EXPECT_EQ(FileHeader.TraceIncrement, 0.5F);
  EXPECT_EQ(FileHeader.PlotMode, "Wigglemode");
  EXPECT_EQ(FileHeader.ProfileStart, 10.0);
  EXPECT_EQ(FileHeader.ProfileEnd, 59.5);
  EXPECT_EQ(FileHeader.CommentText[1], "comment one");
  EXPECT_EQ(FileHeader.CommentText[2], "comment two");
  EXPECT_EQ(FileHeader.GainCurve[10], 12.0F);
  // Step parameters stay signed, unlike the sample count of the old layout, where the same 16 bits
  // mean 40000.
  EXPECT_EQ(FileHeader.ProcessingHistory[2].IntParams[2], -25536);

  // With false the header goes to OutputHeaderFileName, so the copy is a new file and the source
  // stays as it was.
  FileHeader.OutputHeaderFileName = PathOf("COPY.00R");
  ASSERT_TRUE(WriteFileHeader(false));
  EXPECT_EQ(ReadBytes(PathOf("COPY.00R")), original);
}

TEST_F(FileHeaderFileTest, OldLayoutReadsIntoTheGlobalsAndWritesBackByteIdentical) {
  const Bytes original = OldLayoutHeader();
  ReadHeaderBytes("OLD.PAR", original, HeaderModeAll);
  ASSERT_FALSE(FileHeader.HeaderReadError);
  EXPECT_EQ(FileHeader.ProfileName, "OLDLINE");
  // The stored -25536 is taken as unsigned: 65536 - 25536 = 40000.
  EXPECT_EQ(FileHeader.NumberOfSamples, 40000);
  EXPECT_EQ(FileHeader.NumberOfTraces, 30);
  EXPECT_EQ(FileHeader.DataFormat, 2);
  EXPECT_EQ(FileHeader.TimeDimension, "ms");
  EXPECT_EQ(FileHeader.ProfileStart, 5.0);
  EXPECT_EQ(FileHeader.ColorClassBounds[2].Lower, -1995);
  EXPECT_EQ(FileHeader.ProcessingHistory[20].StepName, "twentieth");
  // The old record ends with step 20, so the next step of the globals has to come out empty.
  EXPECT_TRUE(FileHeader.ProcessingHistory[21].StepName.Empty());

  FileHeader.OutputHeaderFileName = PathOf("COPY.PAR");
  ASSERT_TRUE(WriteFileHeaderOldFormat(false));
  EXPECT_EQ(ReadBytes(PathOf("COPY.PAR")), original);

  // In the current layout the same header holds the counts in full width.
  ASSERT_TRUE(WriteFileHeader(false));
  // The second write replaced the old-layout file of the same name, so COPY.PAR has grown from
  // 2196 to 3568 bytes.
  const Bytes current = ReadBytes(PathOf("COPY.PAR"));
  ASSERT_EQ(current.size(), 3568U);
  EXPECT_EQ(Get<int32_t>(current, 420), 40000);
  EXPECT_EQ(Get<double>(current, 508), 10000.0);
}

TEST_F(FileHeaderFileTest, FileSizeChoosesTheLayout) {
  // Up to 2198 bytes hold the old layout; a longer file must hold a whole current record.
  Bytes old = OldLayoutHeader();
  // Two bytes more than the old record, the largest size still read as the old layout. The 0xEE
  // filling would show up in the values if the extra bytes were used.
  old.resize(2198, 0xEE);
  ReadHeaderBytes("A.PAR", old, HeaderModeKeepDisplay);
  EXPECT_FALSE(FileHeader.HeaderReadError);
  EXPECT_EQ(FileHeader.ProfileName, "OLDLINE");

  Bytes longer = CurrentLayoutHeader();
  longer.resize(4000, 0xEE);
  ReadHeaderBytes("B.PAR", longer, HeaderModeKeepDisplay);
  EXPECT_FALSE(FileHeader.HeaderReadError);
  EXPECT_EQ(FileHeader.ProfileName, "LINE1");
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(FileHeaderFileTest, BadHeaderFilesAreRefusedWithAMessageAndChangeNothing) {
  Bytes tooManySamples = CurrentLayoutHeader();
  // One above the limit of 65500.
  Put<int32_t>(tooManySamples, 420, 65501);
  Bytes farTooManySamples = CurrentLayoutHeader();
  // Cut to 16 bits this would be 70000 - 65536 = 4464 and pass the limit, so the case shows that
  // the full 32-bit count is tested.
  Put<int32_t>(farTooManySamples, 420, 70000);
  Bytes oldTooManySamples = OldLayoutHeader();
  Put<int16_t>(oldTooManySamples, 420, -1);  // 65535
  struct Case {
    const char* name;
    Bytes bytes;
    const char* message;
  };
  const Bytes current = CurrentLayoutHeader();
  const Bytes old = OldLayoutHeader();
  // 2199 bytes is the first size taken for the current layout and falls 1369 bytes short of it;
  // 2195 is one byte short of the old layout.
  const Case cases[] = {
      {"SHORTNEW.PAR", Bytes(current.begin(), current.begin() + 2199), "incomplete parameterfile "},
      {"SHORTOLD.PAR", Bytes(old.begin(), old.begin() + 2195), "incomplete parameterfile "},
      {"EMPTY.PAR", Bytes(), "incomplete parameterfile "},
      {"MANY.PAR", tooManySamples, "more than 65500 samples per trace in parameterfile "},
      {"MANYMORE.PAR", farTooManySamples, "more than 65500 samples per trace in parameterfile "},
      {"OLDMANY.PAR", oldTooManySamples, "more than 65500 samples per trace in parameterfile "},
  };
  for (const Case& c : cases) {
    // Marker values that no test record holds: if they are still there after the read, the refused
    // record did not reach the globals.
    FileHeader.NumberOfSamples = 77;
    FileHeader.ProfileName = "before";
    prompter_.Clear();
    ReadHeaderBytes(c.name, c.bytes, HeaderModeAll);
    EXPECT_TRUE(FileHeader.HeaderReadError) << c.name;
    // Comparing the whole list also proves that a refused file gives one message and not several.
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{c.message + PathOf(c.name)});
    EXPECT_EQ(FileHeader.NumberOfSamples, 77);
    EXPECT_EQ(FileHeader.ProfileName, "before");
    EXPECT_EQ(ReadBytes(PathOf(c.name)), c.bytes);
  }
}

TEST_F(FileHeaderFileTest, MissingFilesAndNamesFollowTheReadRules) {
  FileHeader.NumberOfSamples = 77;
  FileHeader.HeaderFileName = PathOf("MISSING.PAR");
  ReadFileHeader(1, HeaderModeAll, 0);
  EXPECT_TRUE(FileHeader.HeaderReadError);
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"error during reading parameterfile " + PathOf("MISSING.PAR")});

  prompter_.Clear();
  // Switching the messages off silences the report but not HeaderReadError, which callers still
  // depend on.
  FileHeader.ShowErrorMessages = false;
  ReadFileHeader(1, HeaderModeAll, 0);
  EXPECT_TRUE(FileHeader.HeaderReadError);
  EXPECT_TRUE(prompter_.Messages().empty());
  FileHeader.ShowErrorMessages = true;

  // An empty chosen name or an unknown source reads nothing and is no error.
  FileHeader.HeaderFileName3.clear();
  // Source 2 takes HeaderFileName3, which is empty here. The flag was left true by the failed read
  // above, so false afterwards shows that the call itself resets it.
  ReadFileHeader(1, HeaderModeAll, 2);
  EXPECT_FALSE(FileHeader.HeaderReadError);
  ReadFileHeader(1, HeaderModeAll, 4);
  EXPECT_FALSE(FileHeader.HeaderReadError);
  // Without a primary name nothing is read whatever the source.
  FileHeader.HeaderFileName.clear();
  // Were source 1 tried in spite of the empty primary name, this missing file would give a
  // message; the empty message list below rules that out.
  FileHeader.HeaderFileName2 = PathOf("MISSING.PAR");
  // Cleared first, so that true afterwards can only come from the call, which arms the warning
  // even when it reads nothing.
  FileHeader.MarkerLimitWarningArmed = false;
  ReadFileHeader(1, HeaderModeAll, 1);
  EXPECT_TRUE(FileHeader.HeaderReadError);
  EXPECT_TRUE(FileHeader.MarkerLimitWarningArmed);
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_EQ(FileHeader.NumberOfSamples, 77);
}

TEST_F(FileHeaderFileTest, ReadSourcesChooseTheHeaderName) {
  Bytes second = CurrentLayoutHeader();
  PutText(second, 0, "SECOND");
  WriteBytes(PathOf("FIRST.00R"), CurrentLayoutHeader());
  WriteBytes(PathOf("SECOND.00R"), second);
  FileHeader.HeaderFileName = PathOf("FIRST.00R");
  FileHeader.HeaderFileName4 = PathOf("SECOND.00R");
  ReadFileHeader(1, HeaderModeKeepDisplay, 3);
  EXPECT_EQ(FileHeader.ProfileName, "SECOND");
  // Reading through source 3 must leave HeaderFileName alone, so source 0 still finds the first
  // file.
  ReadFileHeader(1, HeaderModeKeepDisplay, 0);
  EXPECT_EQ(FileHeader.ProfileName, "LINE1");
}

TEST_F(FileHeaderFileTest, CompanionHeaderIsFoundAndRewrittenInTheCaseItHasOnDisk) {
  WriteBytes(PathOf("line1.par"), CurrentLayoutHeader());
  FileHeader.DataFileNames[3] = PathOf("line1.dat");
  ReadListedFileHeader(3);
  ASSERT_FALSE(FileHeader.HeaderReadError);
  // The globals keep the name made by the extension rule, with a capital PAR, although the file
  // found on disk is line1.par.
  EXPECT_EQ(FileHeader.HeaderFileName, PathOf("line1.PAR"));
  EXPECT_EQ(FileHeader.HeaderFileName4, PathOf("line1.PAR"));
  EXPECT_EQ(FileHeader.ProfileName, "LINE1");
  EXPECT_EQ(FileHeader.PlotMode, "Pointmode");  // display settings kept

  ReadListedFileHeaderWithDisplay(3);
  EXPECT_EQ(FileHeader.PlotMode, "Wigglemode");

  FileHeader.ProfileName = "RENAMED";
  // WriteFileHeader(true) writes to HeaderFileName and HeaderFileName2; with the second one empty
  // a single target remains.
  FileHeader.HeaderFileName2.clear();
  ASSERT_TRUE(WriteFileHeader(true));
  // On a file system that tells case apart, writing to the name in the globals would leave a
  // second file, line1.PAR, beside the old one.
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"line1.par"});
  EXPECT_EQ(GetText(ReadBytes(PathOf("line1.par")), 0), "RENAMED");
}

TEST_F(FileHeaderFileTest, WriteTargetsFollowBoth) {
  FileHeader.HeaderFileName = PathOf("A.00R");
  FileHeader.HeaderFileName2 = PathOf("B.00R");
  FileHeader.OutputHeaderFileName = PathOf("OUT.00R");
  FileHeader.CheckDiskSpace = true;  // the test folder has room
  ASSERT_TRUE(WriteFileHeader(true));
  // The listing has no OUT.00R, so with true the output name is not used; the old-format call
  // below, with false, uses just that name.
  EXPECT_EQ(folder_.Entries(), (std::vector<std::string>{"A.00R", "B.00R"}));
  EXPECT_EQ(ReadBytes(PathOf("A.00R")), ReadBytes(PathOf("B.00R")));
  EXPECT_EQ(ReadBytes(PathOf("A.00R")).size(), 3568U);

  ASSERT_TRUE(WriteFileHeaderOldFormat(false));
  EXPECT_EQ(ReadBytes(PathOf("OUT.00R")).size(), 2196U);
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(FileHeaderFileTest, FailedWritesLeaveThePreviousHeaderAndSayWhy) {
  const Bytes previous = CurrentLayoutHeader();
  WriteBytes(PathOf("KEEP.00R"), previous);
  std::filesystem::create_directory(PathOf("FOLDER.00R"));
  FileHeader.ProfileName = "NEW";

  // Two ways for the target to fail: its folder does not exist, or a folder already has its name.
  for (const std::string& target : {PathOf("NOFOLDER/X.00R"), PathOf("FOLDER.00R")}) {
    prompter_.Clear();
    FileHeader.OutputHeaderFileName = target;
    EXPECT_FALSE(WriteFileHeader(false));
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"error during writing parameterfile " + target});
  }

  // A file-size limit makes the write itself fail, as a full disk would.
  prompter_.Clear();
  FileHeader.OutputHeaderFileName = PathOf("KEEP.00R");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process when a write passes the size limit; ignored, it lets the
  // write return an error that WriteFileHeader can report.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // 1000 bytes are fewer than the 3568 of a header, so the write cannot complete. The hard limit
  // stays as it was, which allows the soft one to be raised again.
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept and checked after limit and handler are restored, so that the limit applies
  // to nothing but this call.
  const bool written = WriteFileHeader(false);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"error during writing parameterfile " + PathOf("KEEP.00R")});
  EXPECT_EQ(ReadBytes(PathOf("KEEP.00R")), previous);
  // Nothing else may lie in the folder: a failed write must not leave a partial or temporary file
  // behind.
  EXPECT_EQ(folder_.Entries(), (std::vector<std::string>{"FOLDER.00R", "KEEP.00R"}));
}

TEST_F(FileHeaderFileTest, HeaderAndFirstTraceAreReadTogether) {
  Bytes header = CurrentLayoutHeader();
  Put<int32_t>(header, 420, 4);  // samples
  Put<int32_t>(header, 452, 2);  // new 16-bit format
  WriteBytes(PathOf("LINE9.PAR"), header);
  // Format 2 stores 16-bit samples after a trace header of 156 bytes, so a trace of four samples
  // takes 156 + 2 * 4 = 164 bytes.
  Bytes trace(156 + 2 * 4, 0);
  Put<int32_t>(trace, 0, 7);
  // Gives 10, -20, 30, -40; the changing sign shows that samples are read as signed. They arrive
  // in TraceBuffer[1] to [4], as the buffer counts from 1.
  for (int i = 0; i < 4; ++i) Put<int16_t>(trace, 156 + 2 * i, static_cast<int16_t>(10 * (i + 1) * (i % 2 ? -1 : 1)));
  WriteBytes(PathOf("LINE9.DAT"), trace);

  Traces.TraceBuffer.fill(0.0F);
  ReadHeaderAndFirstTrace(PathOf("LINE9.DAT"));
  EXPECT_EQ(FileHeader.HeaderFileName, PathOf("LINE9.PAR"));
  EXPECT_EQ(FileHeader.NumberOfSamples, 4);
  EXPECT_EQ(Traces.TraceHeader.TraceNumber, 7);
  EXPECT_EQ(Traces.TraceBuffer[1], 10.0F);
  EXPECT_EQ(Traces.TraceBuffer[2], -20.0F);
  EXPECT_EQ(Traces.TraceBuffer[4], -40.0F);

  // Without its header the trace of another profile is not read.
  WriteBytes(PathOf("NOHEAD.00T"), trace);
  // The globals still describe LINE9, whose format fits this trace file, so a read would succeed
  // and fill the buffer. Zeros afterwards prove that the missing header stopped it.
  Traces.TraceBuffer.fill(0.0F);
  ReadHeaderAndFirstTrace(PathOf("NOHEAD.00T"));
  EXPECT_TRUE(FileHeader.HeaderReadError);
  EXPECT_EQ(Traces.TraceBuffer[1], 0.0F);
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"error during reading parameterfile " + PathOf("NOHEAD.00R")});
}

}  // namespace
}  // namespace shell
