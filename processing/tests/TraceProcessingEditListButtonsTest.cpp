// The edit panel's list buttons, the marker settings and "batch save" of the trace-processing
// window driven offscreen: marker increments, the buttons that fill the list, the settings'
// parameter slots and fallbacks, and the marker files of several profiles.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/WindowFit.h"
#include "processing/control/StepParameters.h"
#include "processing/tests/TraceWindowFixture.h"
#include "shell/scans/EditPointTable.h"
#include "signal/MarkerFiles.h"

namespace processing {
namespace {

using testsupport::TraceWindowTest;

class TraceProcessingEditListButtonsTest : public TraceWindowTest {
 protected:
  void SetUp() override {
    TraceWindowTest::SetUp();
    platform::SetPrompter(&prompter_);
    OpenInMode(&ProcessingWindowGroupFlags::TraceGroupInterpolation);
  }
  void TearDown() override {
    platform::SetPrompter(nullptr);
    TraceWindowTest::TearDown();
  }

  // Markers at the traces in the list and in the grid, each with the increment `value`.
  void EnterMarkers(std::initializer_list<int32_t> traces, float value) {
    shell::ResetEditValues();
    for (const int32_t trace : traces) {
      const int32_t i = ++shell::EditValues.Count;
      shell::EditValues.TraceNumbers[i] = trace;
      shell::EditValues.Values[i] = value;
    }
    window_.SetEditToStringGrid();
  }

  QString Cell(int row, int column) const {
    const QTableWidgetItem* item = window_.StringGrid1->item(row, column);
    return item == nullptr ? QString() : item->text();
  }

  static std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // A profile of 40 traces whose trace headers carry the markers `markers` (trace, code).
  std::string MarkedProfile(const std::string& name, std::vector<std::pair<int32_t, uint16_t>> markers) {
    shell::FileHeader.FormatMarkerMode = 1;
    const std::string path =
        WriteProfile(name, {.traces = 40, .samples = 20}, [markers](int32_t t, shell::TTraceRecord& h, shell::SampleArray&) {
          h.TraceNumber = t;
          for (const auto& [trace, code] : markers) {
            if (trace == t) h.Marker = code;
          }
        });
    shell::FileHeader.FormatMarkerMode = 0;
    return path;
  }

  platform::ScriptedPrompter prompter_;
};

TEST_F(TraceProcessingEditListButtonsTest, MarkerIncrementsAreTheDistancesToTheNextMarker) {
  CheckStep("markerinterpol");
  window_.ResetEditGrid(true);
  shell::FileHeader.TraceIncrement = 0.5F;
  struct Case {
    std::initializer_list<int32_t> traces;
    std::array<const char*, 3> increments;  // rows 1..3 afterwards
  };
  // The last marker keeps its value, and so does a row whose trace number is 0 (sorted first).
  for (const Case& c : {Case{{10, 30, 70}, {"10", "20", "99"}}, Case{{0, 10, 30}, {"99", "10", "99"}}}) {
    EnterMarkers(c.traces, 99);
    window_.CalcMarkerInc->click();
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(Cell(r, 2), QString::fromLatin1(c.increments[static_cast<size_t>(r - 1)])) << r;
  }
  EXPECT_EQ(shell::EditValues.Values[2], 10.0F);
  EXPECT_EQ(Cell(3, 3), QStringLiteral("109")) << "the cumulative column follows";
}

TEST_F(TraceProcessingEditListButtonsTest, SettingsStoreTheirSlotsAndBadTextsFallBack) {
  CheckStep("markerinterpol");
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  window_.FirstTraceMarker->click();
  EXPECT_EQ(step.FloatParams[MarkerInterpolParams::EndFix], 2.0F);
  window_.LastTraceMarker->click();
  EXPECT_EQ(step.FloatParams[MarkerInterpolParams::EndFix], 3.0F);
  window_.FirstTraceMarker->click();
  EXPECT_EQ(step.FloatParams[MarkerInterpolParams::EndFix], 1.0F);
  window_.FixEndCoordinate->click();
  EXPECT_EQ(step.FloatParams[MarkerInterpolParams::FixEndCoordinate], 1.0F);
  window_.CommentMarker->click();
  EXPECT_EQ(step.IntParams[MarkerInterpolParams::CommentMarkers], 1);
  window_.KeepAllDistanceMarkers->setEnabled(true);
  window_.KeepAllDistanceMarkers->click();
  EXPECT_EQ(step.IntParams[MarkerInterpolParams::KeepAllMarkers], 1);

  struct Case {
    QLineEdit* edit;
    size_t slot;
    int32_t fallback;
  };
  for (const Case c : {Case{window_.MarkerExtremaNr, MarkerInterpolParams::MinExtrema, 2},
                       Case{window_.MarkerDiffScale, MarkerInterpolParams::Contrast, 5}}) {
    SCOPED_TRACE(c.fallback);
    c.edit->setEnabled(true);
    c.edit->setFocus();
    c.edit->selectAll();
    c.edit->insert(QStringLiteral("7"));
    EXPECT_EQ(step.IntParams[c.slot], 7);
    c.edit->selectAll();
    c.edit->insert(QStringLiteral("x"));
    EXPECT_EQ(step.IntParams[c.slot], c.fallback);
    EXPECT_EQ(c.edit->text(), QString::number(c.fallback)) << "the value used is shown";
    c.edit->clear();
    EXPECT_EQ(step.IntParams[c.slot], c.fallback);
  }
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(TraceProcessingEditListButtonsTest, ListButtonsFillTheGridFromTheProfile) {
  // Traces 5..7 of a profile are zero; "get 0 traces" of "interpolate" finds them.
  const std::string name = WriteProfile("ROHDATA/ZERO.00T", {.traces = 20, .samples = 10},
                                        [](int32_t t, shell::TTraceRecord& h, shell::SampleArray& samples) {
                                          h.TraceNumber = t;
                                          if (t < 5 || t > 7) samples[3] = 10;
                                        });
  shell::FileHeader.DataFileNames[1] = name;
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupEdit);
  CheckStep("interpolate");
  window_.GetZeroTracesButton->click();
  ASSERT_EQ(shell::EditValues.Count, 1);
  EXPECT_EQ(Cell(1, 1), QStringLiteral("5"));
  EXPECT_EQ(Cell(1, 2), QStringLiteral("7"));
  // "generate per.groups" adds groups every 5 traces of 2 traces from distance 0 to 10.
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.FloatParams[InterpolateParams::StartDistance] = 0;
  step.FloatParams[InterpolateParams::EndDistance] = 10;
  step.FloatParams[InterpolateParams::GroupInterval] = 5;
  step.FloatParams[InterpolateParams::GroupLength] = 1;
  window_.InterpolateGroups->click();
  EXPECT_GT(shell::EditValues.Count, 1);
  EXPECT_EQ(Cell(1, 1), QStringLiteral("1")) << "sorted with the zero traces";
  platform::testsupport::ExpectFitsWithWholeCaptions(window_);
}

// The buttons that fill the list from the trace headers or samples of the profile, each in the
// panel of its step: 8 traces from 2 m, 0.5 m apart, of time delay t, receivers at x = t and y =
// 0 but for trace 4, in the lines (ensembles) 1, 1, 1, 2, 2, 2, 3, 3 of amplitudes 10, 20, 40.
TEST_F(TraceProcessingEditListButtonsTest, ListButtonsFillTheGridFromTheTraceHeadersAndSamples) {
  const std::string name =
      WriteProfile("ROHDATA/HEADERS.00T", {.traces = 8, .samples = 10, .traceIncrement = 0.5F, .profileStart = 2},
                   [](int32_t t, shell::TTraceRecord& h, shell::SampleArray& samples) {
                     h.TraceNumber = t;
                     h.TimeDelay = static_cast<float>(t);
                     h.RecX = t;
                     h.RecY = t == 4 ? 9 : 0;
                     const int32_t line = t <= 3 ? 1 : t <= 6 ? 2 : 3;
                     h.EnsembleNumber = line;
                     const auto amplitude = static_cast<float>(5 << line);
                     for (int32_t s = 1; s <= 10; ++s) {
                       samples[static_cast<size_t>(s)] = s % 2 == 0 ? amplitude : -amplitude;
                     }
                   });
  struct Case {
    const char* step;
    bool ProcessingWindowGroupFlags::*mode;
    QPushButton* TTraceInterpolationProcessing::*button;
    const char* caption;
    std::vector<const char*> parameters;  // typed into edits 1, 2, ...
    std::vector<std::array<const char*, 2>> rows;  // grid columns 1 and 2
  };
  using W = TTraceInterpolationProcessing;
  using G = ProcessingWindowGroupFlags;
  const Case cases[] = {
      // Every trace of a short profile: its position and its delay.
      {"static correction", &G::TraceGroupStatic, &W::ApplyOnAllShots, "load trace delays", {},
       {{{"2", "1"}, {"2.5", "2"}, {"3", "3"}, {"3.5", "4"}, {"4", "5"}, {"4.5", "6"}, {"5", "7"}, {"5.5", "8"}}}},
      // The runs of traces whose receivers lie in x 2..6, y -1..1: first and last trace.
      {"extract", &G::TraceGroupEdit, &W::InterpolateGroups, "from xy-tracecoord.", {"2", "6", "-1", "1"},
       {{{"2", "3"}, {"5", "6"}}}},
      // The first trace of every ensemble and the last trace.
      {"split file", &G::TraceGroupInterpolation, &W::GetFactorsFor3DFile, "read ensembles", {},
       {{{"1", "0"}, {"4", "0"}, {"7", "0"}, {"8", "0"}}}},
      // Per line its start and end position with the file's mean amplitude (21.25) over the line's.
      {"manual gain (x)", &G::TraceGroupGain, &W::GetFactorsFor3DFile, "get factors for 3D-file", {"1", "9"},
       {{{"2", "2.125"}, {"3", "2.125"}, {"3.5", "1.0625"}, {"4.5", "1.0625"}, {"5", "0.53125"}, {"5.5", "0.53125"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    shell::FileHeader.DataFileNames[1] = name;
    OpenInMode(c.mode);
    window_.StepButton(c.step)->click();
    for (size_t i = 0; i < c.parameters.size(); ++i) TypeParameter(static_cast<int>(i) + 1, c.parameters[i]);
    QPushButton* button = window_.*c.button;
    ASSERT_FALSE(button->isHidden());
    EXPECT_EQ(button->text().toStdString(), c.caption);
    button->click();
    ASSERT_EQ(shell::EditValues.Count, static_cast<int32_t>(c.rows.size()));
    for (size_t r = 1; r <= c.rows.size(); ++r) {
      const int row = static_cast<int>(r);
      EXPECT_EQ(Cell(row, 1).toStdString(), c.rows[r - 1][0]) << r;
      EXPECT_EQ(Cell(row, 2).toStdString(), c.rows[r - 1][1]) << r;
    }
    EXPECT_TRUE(Cell(static_cast<int>(c.rows.size()) + 1, 1).isEmpty());
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  }
}

TEST_F(TraceProcessingEditListButtonsTest, BatchSaveWritesAMarkerFilePerProfile) {
  // line1.01t: markers 1 at traces 10 and 30 and the comment marker 103 at trace 35;
  // TWO.DAT: a marker at trace 20.
  {
    std::ofstream comments(PathOf("COMMENT.FIL"), std::ios::binary);
    comments << "first\r\nsecond\r\nthird comment\r\n";
  }
  const std::string line1 = MarkedProfile("PROCDATA/line1.01t", {{10, 1}, {30, 1}, {35, 103}});
  ASSERT_TRUE(platform::FileExists(shell::HeaderFileNameFor(line1)));
  const std::string two = MarkedProfile("ROHDATA/TWO.DAT", {{20, 1}});
  ASSERT_EQ(shell::HeaderFileNameFor(two), PathOf("ROHDATA/TWO.PAR"));
  ASSERT_TRUE(platform::FileExists(PathOf("ROHDATA/TWO.PAR")));
  CheckStep("markerinterpol");
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.FloatParams[MarkerInterpolParams::MarkerIncrement] = 12.5F;
  step.IntParams[MarkerInterpolParams::SkipTraces] = 1;
  window_.CommentMarker->setChecked(true);
  window_.FirstTraceMarker->setChecked(true);
  shell::ReadListedFileHeader(1);
  const std::string active = shell::FileHeader.DataFileNames[1];
  const int32_t activeTraces = shell::FileHeader.NumberOfTraces;
  prompter_.QueueOpenFiles({line1, two});
  window_.BatchSaveMarkerFile->click();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();

  const std::string real = " 1.25000000000000E+0001";
  EXPECT_EQ(ReadText(PathOf("LINE1.mar")),
            "10 " + real + "\r\n30 " + real + "\r\n35 " + real + " third comment\r\n1 " + real + "\r\n");
  EXPECT_EQ(ReadText(PathOf("TWO.mar")), "20 " + real + "\r\n1 " + real + "\r\n");
  // The active profile and its header are back.
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], active);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, activeTraces);

  // Python reads every real of the file.
  const std::string check = "python3 -c \"import sys; [float(l.split()[1]) == 12.5 or sys.exit(1) for l in open('" +
                            PathOf("LINE1.mar") + "')]\"";
  EXPECT_EQ(std::system(check.c_str()), 0);
}

TEST_F(TraceProcessingEditListButtonsTest, BatchSaveNamesTheMarkerFilesItCouldNotWrite) {
  const std::string line = MarkedProfile("ROHDATA/LINE2.00T", {{10, 1}});
  // A folder stands where the marker file should go.
  platform::CreateFolder(PathOf("LINE2.mar"));
  CheckStep("markerinterpol");
  prompter_.QueueOpenFiles({line, PathOf("ROHDATA/MISSING.00T")});
  window_.BatchSaveMarkerFile->click();
  const std::string message = prompter_.LastMessageText();
  EXPECT_NE(message.find("LINE2.mar"), std::string::npos) << message;
  EXPECT_NE(message.find("MISSING.mar"), std::string::npos) << message;
  EXPECT_FALSE(platform::FileExists(PathOf("MISSING.mar")));

  // A cancelled dialog writes nothing and keeps the active profile.
  prompter_.Clear();
  prompter_.QueueOpenFiles({});
  window_.BatchSaveMarkerFile->click();
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], input_);
}

TEST_F(TraceProcessingEditListButtonsTest, BatchSaveStopsTheListAt32000Entries) {
  shell::FileHeader.FormatMarkerMode = 1;
  const std::string many = WriteProfile("ROHDATA/MANY.00T", {.traces = 32005, .samples = 1},
                                        [](int32_t t, shell::TTraceRecord& h, shell::SampleArray&) {
                                          h.TraceNumber = t;
                                          h.Marker = 1;
                                        });
  shell::FileHeader.FormatMarkerMode = 0;
  CheckStep("markerinterpol");
  shell::StepGlobals.CurrentStep.IntParams[MarkerInterpolParams::SkipTraces] = 0;
  window_.LastTraceMarker->setChecked(true);
  prompter_.QueueOpenFiles({many});
  window_.BatchSaveMarkerFile->click();
  std::ifstream in(PathOf("MANY.mar"));
  std::string line;
  std::string last;
  int32_t lines = 0;
  while (std::getline(in, line)) {
    ++lines;
    last = line;
  }
  EXPECT_EQ(lines, 32000);
  EXPECT_EQ(last.substr(0, 6), "32000 ") << "no fix entry beyond the limit";
}

TEST(MarkerFilesTest, NameIsTheUpperCaseBaseNameAndAnEmptyCommentIsLeftOut) {
  shell::Globals.ProjectDir = "/proj";
  EXPECT_EQ(MarkerFileNameFor("/proj/PROCDATA/line1.01t"), "/proj/LINE1.mar");
  EXPECT_EQ(MarkerFileNameFor("/proj/ROHDATA/two.DAT"), "/proj/TWO.mar");
  auto table = std::make_unique<shell::EditPointTable>();
  table->Count = 1;
  table->TraceNumbers[1] = 4;
  table->Values2[1] = 101;  // a comment marker without a text
  EXPECT_EQ(MarkerFileText(*table, -0.5F, [](int32_t) { return std::string(); }), "4 -5.00000000000000E-0001\r\n");
  shell::Globals.ProjectDir.clear();
}

}  // namespace
}  // namespace processing
