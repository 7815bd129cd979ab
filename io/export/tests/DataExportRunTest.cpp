// The export run: which writer gets which code for each format, the output names in the
// project's ASCII folder, the progress list, the report and the refusals.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/export/DataExportRun.h"
#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"

namespace io {
namespace {

// One writer call as the run made it.
struct WriterCall {
  std::string writer;  // "record", "ascii" or "bitmap"
  std::string dataFile;
  int32_t code = 0;
  std::string outputFile;
  std::string outputFile2;
  bool segyBigEndian = false;
  // Comparing all fields lets a test check a whole run with one EXPECT_EQ on the vector of calls.
  bool operator==(const WriterCall&) const = default;
};

// The run under test gets writers that only note their arguments and the shared ExportRun state,
// so the tests see what a real writer would be told without any export file being written. Each
// test changes request_ as needed and starts the run through Run.
class DataExportRunTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    project_ = folder_ / "proj";
    shell::Globals.ProjectDir = project_;
    // The empty entry comes first because it creates the project folder that holds the others.
    for (const char* sub : {"", "/ROHDATA", "/PROCDATA", "/ASCII", "/LINEDATA"}) {
      platform::CreateFolder(project_ + sub);
    }
    line1_ = Profile("proj/PROCDATA/LINE1.00T", 3, 4);
    request_.Writers = RecordingWriters(true);
  }

  // Writes a profile whose samples are left as they are, since these tests look only at counts,
  // times and names. The header defaults are set before writing so that nothing from an earlier
  // profile gets into this one.
  std::string Profile(const std::string& name, int32_t traces, uint16_t samples) {
    shell::SetFileHeaderDefaults();
    const std::string path = WriteProfile(name, {.traces = traces, .samples = samples, .timeIncrement = 0.5F},
                                          [](int32_t, shell::TTraceRecord&, shell::SampleArray&) {});
    // Reset again, so that the counts a test later finds in the list or the report must have been
    // read from the profile's own header.
    shell::SetFileHeaderDefaults();
    return path;
  }

  // Builds three writers that append to calls_ and return `succeed`. The inner lambda captures by
  // value because `record` and its arguments are gone once this function returns, while the
  // writers live on in request_.
  ExportWriterSet RecordingWriters(bool succeed) {
    const auto record = [this, succeed](const char* writer) {
      return [this, succeed, writer](const std::string& dataFile, int32_t code) {
        // The output names and byte order are copied at the moment of the call, because ExportRun
        // is shared and the run sets it anew for the next file.
        calls_.push_back({writer, dataFile, code, ExportRun.OutputFileName, ExportRun.OutputFileName2,
                          ExportRun.SegyBigEndian});
        return succeed;
      };
    };
    // The bitmap writer takes no code, so its calls are recorded with 0.
    return {record("record"), record("ascii"),
            [record](const std::string& dataFile) { return record("bitmap")(dataFile, 0); }};
  }

  // Only the format and the file list are replaced; the addition, the report flag, the callbacks
  // and the writers in request_ stay as the test last set them, also across several runs.
  bool Run(const std::string& format, std::vector<std::string> files) {
    ExportSettings.ExportOutputFormat = format;
    request_.DataFiles = std::move(files);
    return RunDataExport(request_);
  }

  std::string Ascii(const std::string& name) const { return project_ + "/ASCII/" + name; }

  std::string project_;
  std::string line1_;
  DataExportRequest request_;
  std::vector<WriterCall> calls_;
};

struct FormatCase {
  const char* format;
  const char* writer;  // "" none
  int32_t code;
  const char* output;  // file name in ASCII/, "" emptied
  const char* output2;
  bool bigEndian;      // SegyBigEndian seen by the writer (true, the start-up value, when unchanged)
};

TEST_F(DataExportRunTest, EachFormatCallsItsWriterWithItsCodeAndOutputNames) {
  // BGREMR expects an empty output name because its writer names one file per trace itself.
  // PULSEEKKO and the two RD3 formats are the ones with a second file.
  const FormatCase cases[] = {
      {"SEGY", "record", 10, "LINE1.SGY", "", true},
      {"SEGY-DOS", "record", 10, "LINE1.SGY", "", false},
      {"SEG2", "record", 12, "LINE1.SG2", "", false},
      {"RADAN 16Bit", "record", 1, "LINE1.DZT", "", true},
      {"RADAN 32Bit", "record", 1, "LINE1.DZT", "", true},
      {"PULSEEKKO", "record", 5, "LINE1.DT1", "LINE1.HD", true},
      {"MALA RD3", "record", 8, "LINE1.RD3", "LINE1.RAD", true},
      {"RAMAC-BOREHOLE", "record", 8, "LINE1.RD3", "LINE1.RAD", true},
      {"BGREMR", "record", 7, "", "", true},
      {"NWF", "record", 11, "LINE1", "", true},
      {"GEOTEL", "record", 2, "LINE1", "", true},
      {"ASCIISYNTH", "ascii", 10, "LINE1.PSV", "", true},
      {"ASCII-3COLUMS", "ascii", 1, "LINE1.ASC", "", true},
      {"ASCII-4COLUMS", "ascii", 2, "LINE1.ASC", "", true},
      {"ASCII-5COLUMS", "ascii", 8, "LINE1.ASC", "", true},
      {"ASCII-MATRIX(TRACE/ROW)", "ascii", 3, "LINE1.ASC", "", true},
      {"ASCII-MATRIX(TRACE/COL)", "ascii", 4, "LINE1.ASC", "", true},
      {"ASCII-GEOSOFT_XYZ", "ascii", 5, "LINE1.XYZ", "", true},
      {"ASCII-GRD", "ascii", 6, "LINE1.GRD", "", true},
      {"ASCII-3D_DATA", "ascii", 7, "LINE1.ASC", "", true},
      {"FREE 32BIT", "record", 13, "LINE1", "", false},
      {"BITMAP", "bitmap", 0, "LINE1.BMP", "", true},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.format);
    calls_.clear();
    // Without this reset a value left by the previous format, such as the false byte order of
    // SEGY-DOS, could show up in a format that does not set it.
    ExportRun = {};
    // An empty expectation must stay empty; passing it through Ascii would turn it into the path
    // of the folder.
    const std::string output = *c.output == '\0' ? "" : Ascii(c.output);
    const std::string output2 = *c.output2 == '\0' ? "" : Ascii(c.output2);
    EXPECT_TRUE(Run(c.format, {line1_}));
    EXPECT_EQ(calls_, (std::vector<WriterCall>{{c.writer, line1_, c.code, output, output2, c.bigEndian}}));
  }
  // Ties the table to the program's format list: a format added there without a row here fails the
  // test.
  EXPECT_EQ(ExportFormats().size(), std::size(cases));
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(DataExportRunTest, TheListShowsEachFileWithItsOwnHeaderInDialogOrder) {
  // The counts differ from the 3 and 4 of line1_, so a header carried over from the first file
  // would show in the second "conversion finished" line.
  const std::string profile = Profile("proj/ROHDATA/PROFILE.DAT", 5, 7);
  request_.FileAddition = "_x";

  Run("SEGY", {line1_, profile});

  EXPECT_EQ(ExportRun.ImportFileCount, 2);
  EXPECT_EQ(ExportRun.ExportDirectory, project_ + "/ASCII");
  EXPECT_EQ(ExportRun.ListLines,
            (std::vector<std::string>{"2 data export to SEGY", "", line1_, Ascii("LINE1_x.SGY"),
                                      "conversion finished - traces: 3  samples: 4", "", profile,
                                      Ascii("PROFILE_x.SGY"), "conversion finished - traces: 5  samples: 7"}));
}

TEST_F(DataExportRunTest, AnAdditionHoldingAFolderIsRefusedBeforeAnythingIsWritten) {
  // ".." is refused although it has no separator, a backslash counts as one, and "_../up" shows
  // that a harmless start does not help.
  for (const char* addition : {"/x", "..", "a\\b", "_../up"}) {
    SCOPED_TRACE(addition);
    prompter_.Clear();
    ExportRun.ListLines.clear();
    request_.FileAddition = addition;
    request_.GenerateReport = true;

    EXPECT_FALSE(Run("SEGY", {line1_}));

    EXPECT_EQ(prompter_.MessageTexts(),
              (std::vector<std::string>{std::string("the addition for the output filename must be a name without "
                                                    "folder: ") + addition}));
    EXPECT_TRUE(ExportRun.ListLines.empty());
  }
  EXPECT_TRUE(calls_.empty());
  // Dots alone are no reason for refusal: a single one inside the name is accepted.
  EXPECT_TRUE(CheckFileAddition("_x.y"));
}

TEST_F(DataExportRunTest, AnExistingOutputIsOnlyReplacedWhenTheUserConfirms) {
  folder_.Write("proj/ASCII/LINE1.SGY", "old");
  // One answer for each of the two runs. The recording writers leave the old file in place, so the
  // question comes up both times.
  prompter_.QueueYesNo(false);
  prompter_.QueueYesNo(true);

  Run("SEGY", {line1_});
  EXPECT_TRUE(calls_.empty());
  Run("SEGY", {line1_});

  EXPECT_EQ(calls_.size(), 1U);
  EXPECT_EQ(prompter_.Questions(), (std::vector<std::string>(2, "outputdatafile " + Ascii("LINE1.SGY") +
                                                                    " already exists")));
}

TEST_F(DataExportRunTest, TheReportListsEveryWrittenFile) {
  request_.GenerateReport = true;
  std::vector<std::string> asked;
  request_.AskText = [&asked](const std::string& caption, const std::string&, std::string& value) {
    asked.push_back(caption);
    // The answer goes back through `value`, and the return value tells whether the user confirmed.
    // "run1" becomes run1.export.txt in the project folder, not in ASCII.
    value = "run1";
    return true;
  };

  Run("ASCII-GRD", {line1_});

  EXPECT_EQ(asked, (std::vector<std::string>{"enter filename for ASCII report"}));
  // Start 0, end 2, start time 0 and the time of sample 4 at 0.5 per sample, then the counts.
  EXPECT_EQ(Contents(project_ + "/run1.export.txt"), Ascii("LINE1.GRD") + "\r\n" +
                                                         "          0.00000000\r\n"
                                                         "          2.00000000\r\n"
                                                         "          0.00000000\r\n"
                                                         "          1.50000000\r\n"
                                                         "                   3\r\n"
                                                         "                   4\r\n");
}

TEST_F(DataExportRunTest, ReportCornerCases) {
  request_.GenerateReport = true;
  // Cancelled: the report takes the empty name; a failing writer leaves its file out.
  request_.AskText = [](const std::string&, const std::string&, std::string&) { return false; };
  request_.Writers = RecordingWriters(false);
  Run("SEGY", {line1_});
  EXPECT_EQ(Contents(project_ + "/.export.txt"), "");
  // The output name is listed before the writer runs and the finish line only after it succeeded,
  // so a failure leaves the name as the last entry.
  EXPECT_EQ(ExportRun.ListLines.back(), Ascii("LINE1.SGY"));  // no "conversion finished"

  // A report that cannot be created ends the run before the files.
  calls_.clear();
  request_.Writers = RecordingWriters(true);
  // The project folder does not exist, so the report cannot be created there; the question is
  // still cancelled, which keeps the name at .export.txt.
  shell::Globals.ProjectDir = folder_ / "missing";
  EXPECT_FALSE(Run("SEGY", {line1_}));
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening output file " + (folder_ / "missing/.export.txt"));
  EXPECT_TRUE(calls_.empty());

  // A report name holding a folder is refused.
  shell::Globals.ProjectDir = project_;
  request_.AskText = [](const std::string&, const std::string&, std::string& value) {
    value = "../outside";
    return true;
  };
  EXPECT_FALSE(Run("SEGY", {line1_}));
  EXPECT_EQ(prompter_.LastMessageText(), "the report filename must be a name without folder: ../outside");
  // From the project folder proj, "../outside" would lead to this path one level up.
  EXPECT_FALSE(platform::FileExists(folder_ / "outside.export.txt"));
}

TEST_F(DataExportRunTest, AManualOutputNameIsAskedForEachFile) {
  request_.ManualOutputName = true;
  request_.FileAddition = "_x";
  // One answer per file: a name of the user's own, a cancel, and a name with a folder.
  std::vector<std::optional<std::string>> answers{"MINE", std::nullopt, "sub/MINE"};
  std::vector<std::string> shown;
  request_.AskText = [&](const std::string& caption, const std::string& prompt, std::string& value) {
    // Noted before the answer is stored, so `shown` holds the name the run suggests: LINE1 with
    // the addition _x.
    shown.push_back(caption + "|" + prompt + "|" + value);
    // A copy, because erasing the front element would leave a reference to it dangling.
    const std::optional<std::string> answer = answers.front();
    answers.erase(answers.begin());
    if (answer) value = *answer;
    return answer.has_value();
  };

  Run("SEG2", {line1_, line1_, line1_});

  EXPECT_EQ(shown, std::vector<std::string>(3, "enter filename (without path and extension)|for LINE1.00T|LINE1_x"));
  ASSERT_EQ(calls_.size(), 2U);  // the third name is refused
  EXPECT_EQ(calls_[0].outputFile, Ascii("MINE.SG2"));
  // Cancelling does not skip the file: it is exported under the suggested name.
  EXPECT_EQ(calls_[1].outputFile, Ascii("LINE1_x.SG2"));
  EXPECT_EQ(prompter_.MessageTexts(),
            (std::vector<std::string>{"the output filename must be a name without folder: sub/MINE"}));
}

TEST_F(DataExportRunTest, FormatsWithoutWriterAndUnreadableFilesAreRefused) {
  // A format from the list whose writer is empty must give the same message as the unknown
  // OYO8BIT.
  request_.Writers.Bitmap = nullptr;
  const std::string noHeader = folder_.Write("proj/PROCDATA/NOHEAD.00T", "x");

  Run("OYO8BIT", {line1_});
  Run("BITMAP", {line1_});
  Run("SEGY", {noHeader});

  EXPECT_TRUE(calls_.empty());
  const std::vector<std::string> messages = prompter_.MessageTexts();
  ASSERT_EQ(messages.size(), 3U);
  EXPECT_EQ(messages[0], "sorry format OYO8BIT is not implemented until now");
  EXPECT_EQ(messages[1], "sorry format BITMAP is not implemented until now");
  // The data file exists, but its header file, which ends in R instead of T, does not; the message
  // has to name the header.
  EXPECT_NE(messages[2].find("NOHEAD.00R"), std::string::npos);
  // The extension lookup also knows formats that have no row in the writer table above. For BITMAP
  // the second argument picks the picture format, here 2 for TIFF.
  EXPECT_EQ(ExportExtension("OYO16BIT", 0), ".DAT");
  EXPECT_EQ(ExportExtension("DISCO", 0), ".DSK");
  EXPECT_EQ(ExportExtension("BITMAP", 2), ".TIF");
}

TEST_F(DataExportRunTest, PickValuesOfTheProfileAreLoadedBeforeItsWriterRuns) {
  picks::PickSetGlobals& p = picks::PickSets;
  p.ActLineGraphPointCount = 2;
  p.ActLineGraph.LineGraphValues.resize(2);
  p.ActLineGraph.LineGraphValues[0].Time = 7.0;
  p.ActLineGraph.LineGraphValues[1].Time = 9.0;
  bool failed = false;
  picks::SavePickFile(p.ActLineGraphPointCount, p.ActLineGraph, failed, "LINE1");
  ASSERT_FALSE(failed);
  // The picks are saved under the profile's base name and then emptied in memory, so whatever the
  // writer sees must have been loaded from the file.
  p.ActLineGraphPointCount = 0;
  p.ActLineGraph.LineGraphValues.clear();
  ExportControls.StorePickValues = true;
  int32_t picksSeen = 0;
  request_.Writers.Record = [&](const std::string&, int32_t) {
    // Read inside the writer, since a check after the run could not tell whether the picks were
    // loaded before or after the call.
    picksSeen = p.ActLineGraphPointCount;
    return true;
  };

  Run("SEGY", {line1_});

  EXPECT_EQ(picksSeen, 2);
  ASSERT_EQ(p.ActLineGraph.LineGraphValues.size(), 2U);
  EXPECT_EQ(static_cast<double>(p.ActLineGraph.LineGraphValues[1].Time), 9.0);
}

TEST_F(DataExportRunTest, TheEditionsExportTheActiveProfileIntoTheChosenFile) {
  // With a chosen output file the run takes the active profile from this slot, and the request's
  // own list, here "ignored", never reaches the writer.
  shell::FileHeader.DataFileNames[1] = line1_;
  request_.ChosenOutputFile = folder_ / "out/field.sgy";
  request_.DataFiles = {"ignored"};
  ExportSettings.ExportOutputFormat = "SEGY";

  // Called directly because Run would overwrite the file list.
  RunDataExport(request_);

  EXPECT_EQ(ExportRun.ExportDirectory, folder_ / "out");
  // Only the file name is put in capitals, field.sgy to FIELD.SGY; the folder keeps its spelling.
  EXPECT_EQ(calls_, (std::vector<WriterCall>{{"record", line1_, 10, folder_ / "out/FIELD.SGY", "", true}}));
}

}  // namespace
}  // namespace io
