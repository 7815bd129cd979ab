// The report SEQUENCE.OUT, list files and .SEQ batch files of sequence runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/SequenceBatchFiles.h"
#include "processing/control/SequenceReport.h"
#include "shell/testing/ScanTestProfile.h"

namespace processing {
namespace {

using SequenceFilesTest = shell::scantest::ScanTest;

// The records of a report: each 82 bytes, returned without their CR LF and trailing blanks.
std::vector<std::string> Records(const std::string& content) {
  std::vector<std::string> records;
  for (std::size_t at = 0; at < content.size(); at += 82) {
    std::string record = content.substr(at, 82);
    EXPECT_EQ(record.size(), 82U) << record;
    EXPECT_EQ(record.substr(80), "\r\n") << record;
    record.resize(std::min<std::size_t>(record.size(), 80));
    record.erase(record.find_last_not_of(' ') + 1);
    records.push_back(record);
  }
  return records;
}

TEST_F(SequenceFilesTest, ReportHeaderNamesTheKindTheFlowTheFilesAndTheLabels) {
  for (const auto& [single, labels] : {std::pair{true, "labels: 05 06 07"}, std::pair{false, "labels: 05"}}) {
    SequenceOptions.SingleProcessing = single;
    Sequence.ProcessingLabel = 5;
    Sequence.SequenceStepCount = 3;
    Sequence.SequenceList[1].StepName = "meanfilter";
    Sequence.SequenceList[1].FloatParams[1] = 2.5F;
    Sequence.SequenceList[1].ParamUsed[1] = 1;
    Sequence.SequenceList[2].StepName = "AGC-Gain";
    Sequence.SequenceList[3].StepName = "addition";
    Sequence.ChosenFileNames = {"A.DAT", "B.DAT"};
    const std::string path = PathOf("SEQUENCE.OUT");
    SequenceReport report(path);
    report.AddHeader();
    // A marker line longer than a record is cut to 80 characters.
    report.AddLine("markers for " + std::string(90, 'x') + " found:3" + std::string(20, ' ') + "\r\n");
    ASSERT_TRUE(report.Close());
    const std::vector<std::string> records = Records(Contents(path));
    const std::vector<std::string> expected{
        single ? "single-processing - report to" : "sequence-processing - report to",
        path,
        "",
        "Processing-flow:",
        "meanfilter / 2.5",
        "AGC-Gain",
        "addition",
        "",
        "for the following files:",
        "A.DAT",
        "B.DAT",
        "",
        labels,
        "",
        "markers for " + std::string(68, 'x')};
    EXPECT_EQ(records, expected);
  }
}

TEST_F(SequenceFilesTest, IntermediateLabelsStopAt99) {
  SequenceOptions.IntermediateProcessing = true;
  Sequence.ProcessingLabel = 98;
  Sequence.SequenceStepCount = 3;
  SequenceReport report(PathOf("SEQUENCE.OUT"));
  report.AddHeader();
  ASSERT_TRUE(report.Close());
  const std::vector<std::string> records = Records(Contents(PathOf("SEQUENCE.OUT")));
  EXPECT_EQ(records.front(), "intermediate sequence-processing - report to");
  EXPECT_EQ(records[records.size() - 2], "labels: 98 99 99");
}

TEST_F(SequenceFilesTest, ListFilesSkipEmptyLinesAndLoseBlanks) {
  const std::string list = folder_.Write("list.txt", "A.DAT\r\n\r\n B 2.DAT\t\r\n   \r\nC.DAT\r\n\r\n\r\n");
  std::vector<std::string> names;
  ASSERT_TRUE(ReadChosenFileList(list, names));
  EXPECT_EQ(names, (std::vector<std::string>{"A.DAT", "B2.DAT", "C.DAT"}));
  EXPECT_FALSE(ReadChosenFileList(PathOf("missing.txt"), names));
  EXPECT_EQ(prompter_.LastMessageText(), "error during assigning file " + PathOf("missing.txt"));
}

TEST_F(SequenceFilesTest, ListFilesKeep5000Names) {
  std::string content;
  for (int i = 1; i <= 5002; ++i) content += "F" + std::to_string(i) + ".DAT\n";
  std::vector<std::string> names;
  ASSERT_TRUE(ReadChosenFileList(folder_.Write("list.txt", content), names));
  EXPECT_EQ(names.size(), 5000U);
  EXPECT_EQ(names.back(), "F5000.DAT");
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"max. number 5000 of files reached"});
}

TEST_F(SequenceFilesTest, BatchFilesReadBackAsWritten) {
  const SequenceBatchFile written{"/data/project/ROHDATA", "/data/project/flow.pfl", 7, {"A.DAT", "B.DAT"}};
  const std::string path = PathOf("RUN.SEQ");
  ASSERT_TRUE(WriteSequenceBatchFile(path, written));
  EXPECT_EQ(Contents(path), "/data/project/ROHDATA\r\n/data/project/flow.pfl\r\n7\r\nA.DAT\r\nB.DAT\r\n");
  SequenceBatchFile read;
  ASSERT_TRUE(ReadSequenceBatchFile(path, read));
  EXPECT_EQ(read.Folder, written.Folder);
  EXPECT_EQ(read.FlowFile, written.FlowFile);
  EXPECT_EQ(read.Label, 7);
  EXPECT_EQ(read.Files, written.Files);
}

TEST_F(SequenceFilesTest, BatchFilesWithoutAUsableLabelAreRefused) {
  for (const char* label : {"123", "x", ""}) {
    const std::string path = folder_.Write("BAD.SEQ", std::string("/f\r\n/f/a.pfl\r\n") + label + "\r\nA.DAT\r\n");
    SequenceBatchFile batch;
    EXPECT_FALSE(ReadSequenceBatchFile(path, batch)) << label;
    EXPECT_EQ(prompter_.LastMessageText(), "error during reading file " + path);
  }
}

TEST_F(SequenceFilesTest, EverySecondFileFromTheFirst) {
  for (const auto& [count, kept] : {std::pair{5, std::vector<std::string>{"1", "3", "5"}},
                                    std::pair{4, std::vector<std::string>{"1", "3"}},
                                    std::pair{1, std::vector<std::string>{"1"}}}) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back(std::to_string(i));
    KeepEverySecondFile(names);
    EXPECT_EQ(names, kept) << count;
  }
}

}  // namespace
}  // namespace processing
