// The comment-marker editor of the 2D window: loads, the kind toggle in the table, resets,
// sorting, saving into the trace headers (read back field by field), the marker files, the
// creations, the move, the table file, the safe rewrite, the full list and the marker boxes.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>

#include "analysis/forms/CommentMarkerList.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "headers/CommentMarkerCodes.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/WindowFit.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScanState.h"

namespace analysis {
namespace {

// The marker list is global: shell::EditValues holds trace numbers, distances and kinds, and
// CommentMarkers the texts, both filled from index 1 to Count. The table shows row n of the list
// in its row n, with the headings in row 0. A kind of -1 is a distance marker and 1 a comment
// marker.
class DataAnalysisCommentMarkersTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    // Marker files are written to and looked for in this folder, so it has to exist before a test
    // starts.
    platform::CreateFolder(folder_ / "proj/ASCII");
  }

  // The code of comment `text` in the project's comment file.
  uint16_t CodeOf(const std::string& text, const std::string& dataFile) {
    // The call takes the text by reference, so it works on a copy. Tests count on a text keeping
    // its code, since they ask for it both before and after saving.
    std::string t = text;
    uint16_t code = 0;
    io::GetCommentMarkerCode(t, code, "", dataFile);
    return code;
  }

  // A profile of `traces` traces whose trace t carries markers[t] (0 where none), loaded as the
  // primary profile.
  std::string MarkedProfile(const std::string& name, int32_t traces, const std::map<int32_t, uint16_t>& markers,
                            double profileStart = 0) {
    const std::string path =
        Profile(name, traces, 20, Flat, "Pointmode", profileStart, [&](int32_t t, shell::TTraceRecord& r) {
      // A trace that is not in the map gets 0, which means no marker.
      const auto m = markers.find(t);
      r.Marker = m == markers.end() ? 0 : m->second;
      // These fields differ from trace to trace, so that a save which mixed up headers would be
      // noticed. Trace 3, for example, has shot number 21, time stamp 300, RecX 103.25 and RecY
      // 197.5.
      r.ShotNumber = 7 * t;
      r.TimeStamp = 100 * t;
      r.RecX = 100.25 + t;
      r.RecY = 200.5 - t;
      r.ShotZ = 0.5 * t;
      r.TimeCollect = 3600.5 + t;
    });
    Open(window_.procdata1, {path});
    return path;
  }

  // One trace as read from the file, reduced to what the tests compare, with sample 5 standing for
  // its data.
  struct Trace {
    int32_t traceNumber;
    float distance;
    uint16_t marker;
    float sample;
    shell::TTraceHeader header;  // every field as stored
  };
  // The stored fields of `a` and `b` but their markers are the same.
  static bool SameButMarker(const Trace& a, const Trace& b) {
    // Works on copies, so that the markers can be set to 0 before the comparison. The fields are
    // compared byte by byte, which means that floating point values must be identical and not just
    // close.
    shell::TTraceHeader x = a.header;
    shell::TTraceHeader y = b.header;
    x.Marker = y.Marker = 0;
    return std::memcmp(&x, &y, shell::TraceHeaderFieldBytes) == 0 && a.sample == b.sample;
  }
  // Every trace header of `dataFile` read back.
  std::vector<Trace> ReadBack(const std::string& dataFile) {
    // Reading goes through the global file header, which afterwards describes `dataFile` and no
    // longer the primary profile. Checks on shell::FileHeader therefore have to come before a call
    // of ReadBack.
    shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(dataFile);
    shell::ReadFileHeader(1, 1, 0);
    platform::RecordFile file;
    std::vector<Trace> traces;
    EXPECT_TRUE(shell::OpenTraceFile(file, dataFile));
    shell::TraceGlobals& t = shell::Traces;
    for (int32_t k = 1; k <= shell::FileHeader.NumberOfTraces; ++k) {
      EXPECT_TRUE(shell::ReadTrace(file, t.TraceBuffer, shell::FileHeader.NumberOfSamples));
      // The header and the buffer are globals which the next ReadTrace overwrites, so the values
      // are copied out at once.
      traces.push_back({t.TraceHeader.TraceNumber, static_cast<float>(t.TraceHeader.Distance), t.TraceHeader.Marker,
                        t.TraceBuffer[5], static_cast<const shell::TTraceHeader&>(t.TraceHeader)});
    }
    file.Close();
    return traces;
  }

  void OpenEditor() {
    // The menu item toggles. Triggering it while the editor is open would close it, and the
    // assertion below catches that.
    window_.editcommentmarker1->trigger();
    ASSERT_TRUE(window_.editcommentmarker1->isChecked());
  }

  QString Cell(int row, int column) const {
    // A cell without an item reads as empty text, just like a cell that has been cleared.
    const QTableWidgetItem* item = window_.EditStringGrid1->item(row, column);
    return item == nullptr ? QString() : item->text();
  }

  // Runs one creation by its place in the radio box: 0 is equidistant, 1 distance files, 2 XY
  // files, 4 file names and 5 start and end. Files for a dialog have to be queued before the call.
  void Create(int item, const std::string& edit = "") {
    window_.CreateCommentMarkersRadioBox->SetItemIndex(item);
    window_.CreateCommentMarkersRadioBoxClick();
    // The text is filled in after the choice has been handled, so it is what the creation finds.
    window_.CreateCommentMarkersEdit->setText(QString::fromStdString(edit));
    window_.CreateCommentMarkers->click();
  }

  static std::vector<float> Distances() {
    std::vector<float> d;
    // The list starts at index 1 and ends at Count. The result starts at 0, so row 1 is its first
    // element.
    for (int32_t i = 1; i <= shell::EditValues.Count; ++i) d.push_back(shell::EditValues.Values[static_cast<size_t>(i)]);
    return d;
  }
  static std::vector<int32_t> TraceNumbers() {
    std::vector<int32_t> t;
    for (int32_t i = 1; i <= shell::EditValues.Count; ++i) t.push_back(shell::EditValues.TraceNumbers[static_cast<size_t>(i)]);
    return t;
  }
};

TEST_F(DataAnalysisCommentMarkersTest, LoadingTwiceListsEveryMarkerTwiceAndResetEmptiesTheList) {
  const std::string file = folder_ / "proj/PROCDATA/L1.00T";
  const uint16_t gps = CodeOf("gps", file);
  // Marker 5 has no comment behind it and counts as a distance marker, so opening the editor does
  // not list trace 8.
  MarkedProfile("L1.00T", 20, {{3, gps}, {8, 5}, {12, gps}});
  OpenEditor();
  EXPECT_EQ(shell::EditValues.Count, 2);  // the comment markers, loaded on opening
  EXPECT_EQ(Cell(0, 0), "trace no");
  // The "x" behind the trace number marks a comment marker. Trace 8 further down is a distance
  // marker and goes without it.
  EXPECT_EQ(Cell(1, 0), "3 x");
  EXPECT_EQ(Cell(1, 3), "gps");
  EXPECT_EQ(Cell(2, 2), "9");  // increment: distance 11 - 2
  // Loading appends to the list and does not look for rows that are already there.
  window_.LoadCommentMarkers->click();
  EXPECT_EQ(TraceNumbers(), (std::vector<int32_t>{3, 12, 3, 12}));
  window_.LoadDistanceMarkers->click();
  // The four comment rows stay, and the one distance marker becomes row 5.
  EXPECT_EQ(shell::EditValues.Count, 5);
  EXPECT_EQ(Cell(5, 0), "8");
  prompter_.QueueYesNo(true);
  window_.ResetMarkers->click();
  EXPECT_EQ(prompter_.Questions().back(), "you want to reset all comment markers ?");
  EXPECT_EQ(shell::EditValues.Count, 0);
}

TEST_F(DataAnalysisCommentMarkersTest, AClickOnTheTraceCellTogglesTheKindAndClearsTheComment) {
  const std::string file = folder_ / "proj/PROCDATA/L1.00T";
  MarkedProfile("L1.00T", 20, {{4, CodeOf("pole", file)}});
  OpenEditor();
  ASSERT_EQ(Cell(1, 3), "pole");
  // A click on column 0 changes the kind of the row, here from comment to distance marker.
  window_.CommentMarkerTableMouseDown(1, 0);
  EXPECT_EQ(Cell(1, 0), "4");
  EXPECT_EQ(Cell(1, 3), "");
  EXPECT_EQ(shell::EditValues.EditValueFlags[1], -1);
  EXPECT_TRUE(AnalysisWindow.MarkersChanged);
  std::string mask;
  window_.EditStringGrid1GetEditMask(3, 1, mask);
  EXPECT_EQ(mask, " ");  // no comment can be typed for a distance marker
  // Changing back restores the kind but not the comment, which was lost with the first click.
  window_.CommentMarkerTableMouseDown(1, 0);
  EXPECT_EQ(Cell(1, 0), "4 x");
  EXPECT_EQ(Cell(1, 3), "");
}

TEST_F(DataAnalysisCommentMarkersTest, ResetWithATextRemovesExactlyItsRowsAndSortingRecomputesTheIncrements) {
  MarkedProfile("L1.00T", 30, {});
  OpenEditor();
  // The arguments are trace number, kind, distance and comment. The rows are out of order on
  // purpose, to give the sorting something to do.
  AppendCommentMarker(20, 1, 19, "gps");
  AppendCommentMarker(5, -1, 4, "");
  AppendCommentMarker(9, 1, 8, "gps");
  AppendCommentMarker(2, 1, 1, "pole");
  window_.ResetMarkersString->setText(QStringLiteral("gps"));
  prompter_.QueueYesNo(true);
  // With a text given, only rows with that comment go. Rows 1 and 3 are removed, and the remaining
  // two close up in their old order together with their kinds and distances.
  window_.ResetMarkers->click();
  EXPECT_EQ(prompter_.Questions().back(), "you want to reset all comment markers with text gps?");
  EXPECT_EQ(TraceNumbers(), (std::vector<int32_t>{5, 2}));
  EXPECT_EQ(shell::EditValues.EditValueFlags[1], -1);
  EXPECT_EQ(Distances(), (std::vector<float>{4, 1}));
  AppendCommentMarker(12, 1, 11, "x");
  window_.SortMarkers->click();
  EXPECT_EQ(TraceNumbers(), (std::vector<int32_t>{2, 5, 12}));
  // The increment is the distance to the row before: 11 - 4 = 7 for trace 12. The first row has
  // none before it and shows 0.
  EXPECT_EQ(Cell(3, 2), "7");
  EXPECT_EQ(Cell(1, 2), "0");
}

TEST_F(DataAnalysisCommentMarkersTest, SavingWritesTheMarkersIntoTheTraceHeadersWithAndWithoutReplaceAll) {
  const std::string file = folder_ / "proj/PROCDATA/L1.00T";
  const uint16_t old = CodeOf("old", file);
  struct Case {
    bool replaceAll;
    uint16_t distanceMarkerAfter;
  };
  // Without "replace all" the distance marker 5 on trace 6, which is not in the table, survives
  // the save. With it, trace 6 ends up with 0.
  for (const Case c : {Case{false, 5}, Case{true, 0}}) {
    SCOPED_TRACE(c.replaceAll);
    MarkedProfile("L1.00T", 12, {{2, old}, {6, 5}});
    // The editor stays open from the first turn, and triggering the menu item again would close
    // it.
    if (!window_.editcommentmarker1->isChecked()) OpenEditor();
    // Drops the markers loaded from the profile, so that the old comment marker on trace 2 is
    // missing from the table and has to vanish from the file.
    ResetCommentMarkerList();
    AppendCommentMarker(9, 1, 8, "new");
    AppendCommentMarker(10, 1, 9, "");
    window_.UpdateAllMarkers->setChecked(c.replaceAll);
    // Taken just before saving, as the reference for the fields that must not change.
    const std::vector<Trace> before = ReadBack(file);
    prompter_.QueueYesNo(true);
    window_.SaveMarkers->click();
    EXPECT_EQ(prompter_.Questions().back(), "save comment markers for file " + file + "?");
    EXPECT_FALSE(AnalysisWindow.MarkersChanged);
    const std::vector<Trace> back = ReadBack(file);
    ASSERT_EQ(back.size(), 12U);
    for (int32_t k = 1; k <= 12; ++k) {
      const Trace& t = back[static_cast<size_t>(k - 1)];
      EXPECT_EQ(t.traceNumber, k);
      EXPECT_FLOAT_EQ(t.distance, static_cast<float>(k - 1));
      EXPECT_FLOAT_EQ(t.sample, 100);
      EXPECT_TRUE(SameButMarker(t, before[static_cast<size_t>(k - 1)])) << "trace " << k;
      // Trace 9 gets the code of its comment and trace 10, a comment marker without text, the code
      // 1. Trace 2 falls under the final 0 in both cases.
      const uint16_t expected = k == 9 ? CodeOf("new", file) : k == 10 ? 1 : k == 6 ? c.distanceMarkerAfter : 0;
      EXPECT_EQ(t.marker, expected) << "trace " << k;
    }
  }
  // The rewrite leaves no file behind outside the project folder.
  EXPECT_TRUE(FilesOtherThan({"proj"}).empty());
}

TEST_F(DataAnalysisCommentMarkersTest, DistanceBasedSavingOntoASecondProfileMarksOneTracePerRow) {
  MarkedProfile("L1.00T", 12, {});
  OpenEditor();
  // The trace number is 0 in these rows, because this way of saving goes by the distance alone.
  // With traces one unit apart, 3.2 and 3.4 both lead to trace 4 at distance 3, and 7.6 leads to
  // trace 9 at distance 8.
  AppendCommentMarker(0, -1, 3.2F, "");
  AppendCommentMarker(0, -1, 3.4F, "");  // the same trace: only the first row marks it
  AppendCommentMarker(0, -1, 7.6F, "");
  const std::string second = Profile("L2.00T", 12, 20, Flat);
  window_.SaveMarkersOn2ProfilebasedOnDistancies->setChecked(true);
  prompter_.QueueOpenFiles({second});
  prompter_.QueueYesNo(true);
  window_.SaveMarkersOn2Profile->click();
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "data(*.??t)|*.??t");
  EXPECT_EQ(prompter_.Questions().back(), "save comment markers for all selected files?");
  std::vector<int32_t> marked;
  for (const Trace& t : ReadBack(second)) {
    if (t.marker != 0) marked.push_back(t.traceNumber);
  }
  EXPECT_EQ(marked, (std::vector<int32_t>{4, 9}));
}

TEST_F(DataAnalysisCommentMarkersTest, AFailedSaveLeavesTheDataFileUnchanged) {
  const std::string file = MarkedProfile("L1.00T", 12, {{6, 5}});
  OpenEditor();
  AppendCommentMarker(3, 1, 2, "c");
  // Set by hand, so that the test can see whether the failed save leaves the flag alone.
  AnalysisWindow.MarkersChanged = true;
  const std::string before = Contents(file);
  // The directory is listed in no fixed order, so the names are sorted before the two lists are
  // compared.
  const auto entries = [this] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / "proj/PROCDATA")) names.push_back(entry.path());
    std::sort(names.begin(), names.end());
    return names;
  };
  const std::vector<std::string> files = entries();
  {
    // The disk fills up halfway through the new traces.
    const platform::testsupport::FileSizeLimit full(before.size() / 2);
    prompter_.QueueYesNo(true);
    window_.SaveMarkers->click();
  }
  EXPECT_EQ(prompter_.LastMessageText(), "disk full");
  // The changes still count as unsaved after the failure.
  EXPECT_TRUE(AnalysisWindow.MarkersChanged);
  EXPECT_EQ(Contents(file), before);
  EXPECT_EQ(entries(), files);  // nothing left beside it
}

TEST_F(DataAnalysisCommentMarkersTest, MarkerFilesGiveTheirDistancesAndTraces) {
  MarkedProfile("L1.00T", 30, {}, 10);
  OpenEditor();
  // The second column is the step to the next row, starting at the profile start of 10: the rows
  // lie at 10, 10 + 2 = 12 and 12 + 3 = 15, which are traces 1, 3 and 6. The first column does not
  // enter the distances.
  const std::string mar = folder_.Write("proj/ASCII/a.MAR", "5 2.0 first\r\n9 3.0\r\n12 0 last one\r\n");
  prompter_.QueueOpenFiles({mar});
  Create(1);
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "comment markers distance files (*.*)|*.*");
  EXPECT_EQ(Distances(), (std::vector<float>{10, 12, 15}));
  EXPECT_EQ(TraceNumbers(), (std::vector<int32_t>{1, 3, 6}));
  EXPECT_EQ(CommentMarkers.Comments[1], "first");
  // A row without a text gets the construction change marker as its comment.
  EXPECT_EQ(CommentMarkers.Comments[2], shell::GlobalSettings.ConstructionChangeMarker);
  EXPECT_EQ(CommentMarkers.Comments[3], "last one");

  // No such file has been written, so opening it has to fail with a message.
  prompter_.QueueOpenFiles({folder_ / "proj/ASCII/none.txt"});
  Create(1);
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening Ascii-file " + folder_ / "proj/ASCII/none.txt");
}

TEST_F(DataAnalysisCommentMarkersTest, CreationsFromFileNamesSpacingPicksAndEnds) {
  const std::string file = folder_ / "proj/PROCDATA/L1.00T";
  MarkedProfile("L1.00T", 30, {{1, 5}, {21, 7}});
  OpenEditor();
  // The file is never created, since the name alone is used. Its digits give trace 42, even though
  // the profile has 30 traces, and the name in capitals becomes the comment.
  prompter_.QueueOpenFiles({folder_ / "proj/cam_00000042.jpg"});
  Create(4);
  EXPECT_EQ(TraceNumbers(), std::vector<int32_t>{42});
  EXPECT_EQ(CommentMarkers.Comments[1], "CAM_00000042.JPG");

  // The profile's distance markers at 0 and 20 are taken as fixed points, and the gap is filled at
  // 5, 10 and 15. The new rows come behind the two loaded ones, and the earlier row for trace 42
  // is gone.
  Create(0, "5");  // distance markers at 0 and 20
  EXPECT_EQ(Distances(), (std::vector<float>{0, 20, 5, 10, 15}));
  EXPECT_EQ(TraceNumbers(), (std::vector<int32_t>{1, 21, 6, 11, 16}));
  Create(0, "0");  // no increment: nothing happens
  EXPECT_EQ(shell::EditValues.Count, 5);

  // Start and end are traces 1 and 30, at distances 0 and 29. They replace the five rows, as
  // nothing is to be kept yet.
  Create(5);
  EXPECT_EQ(TraceNumbers(), (std::vector<int32_t>{1, 30}));
  EXPECT_EQ(Distances(), (std::vector<float>{0, 29}));
  window_.CreateCommentMarkersKeepExisting->setChecked(true);
  // With the existing rows kept, the same two positions are made a second time and reported as
  // double.
  Create(5);
  EXPECT_EQ(prompter_.LastMessageText(), "double markers at the same position found - please check within the table");
}

TEST_F(DataAnalysisCommentMarkersTest, MoveShiftsByTracesOfTheIncrementAndTheTableFileHasItsLayout) {
  MarkedProfile("L1.00T", 30, {});
  OpenEditor();
  // At an increment of 0.5 a shift of 1.0 is two traces: trace 4 at 1.5 goes to trace 6 at 2.5,
  // and trace 10 at 4.5 to trace 12 at 5.5.
  shell::FileHeader.TraceIncrement = 0.5F;
  AppendCommentMarker(4, -1, 1.5F, "");
  AppendCommentMarker(10, 1, 4.5F, "gps");
  window_.CreateCommentMarkersEdit->setText(QStringLiteral("1.0"));
  window_.MoveCommentMarkers->click();
  EXPECT_EQ(TraceNumbers(), (std::vector<int32_t>{6, 12}));
  EXPECT_EQ(Distances(), (std::vector<float>{2.5F, 5.5F}));
  // The row was a distance marker, and moving has made it a comment marker.
  EXPECT_EQ(Cell(1, 0), "6 x");
  // Turned back into a distance marker, so that the table file has a row of either kind.
  shell::EditValues.EditValueFlags[1] = -1;
  const std::string tab = folder_ / "proj/ascii/t.tab";
  // The table goes into a lower case folder, which is a different one from ASCII where the file
  // system tells case apart.
  platform::CreateFolder(folder_ / "proj/ascii");
  prompter_.QueueSaveFile(tab);
  window_.SaveMarkerTable->click();
  EXPECT_EQ(Contents(tab),
            "       trace no        distance       increment comment\r\n"
            "              6             2.5               0 \r\n"
            "             12  5.50000000E+00  3.00000000E+00 gps\r\n");
}

TEST_F(DataAnalysisCommentMarkersTest, ABatchOverThreeProfilesSavesIntoEachAndRestoresThePrimary) {
  const std::string main = MarkedProfile("MAIN.00T", 15, {{2, 5}});
  OpenEditor();
  // The marker on trace 10 is in none of the marker files and shows what a batch does with markers
  // it finds.
  const std::string l1 = Profile("L1.00T", 12, 20, Flat, "Pointmode", 0, [](int32_t t, shell::TTraceRecord& r) {
    r.Marker = t == 10 ? 5 : 0;
  });
  const std::string l2 = Profile("L2.00T", 14, 20, Flat);
  const std::string l3 = Profile("L3.00T", 16, 20, Flat);
  // In a batch the marker file is found by the profile's name in the ASCII folder. In these files
  // the first number is the distance itself: 3 is trace 4, 7.0 is trace 8, and 0.6 in the file for
  // L3 leads to trace 2.
  folder_.Write("proj/ASCII/L1.txt", "3 first\r\n7.0\r\n");
  folder_.Write("proj/ASCII/L3.txt", "0.6 third\r\n");  // L2 has no marker file
  const std::string l2Before = Contents(l2);
  window_.BatchCreateCommentMarkers->setChecked(true);
  const size_t questions = prompter_.Questions().size();
  prompter_.QueueOpenFiles({l1, l2, l3});
  Create(1);
  EXPECT_EQ(prompter_.FileDialogs().back().title, "multiple file choice");
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "Sonvexw data(*.??t)|*.??t");
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening Ascii-file " + folder_ / "proj/ASCII/L2.txt");
  EXPECT_EQ(prompter_.Questions().size(), questions);  // saved without questions
  // The former primary profile is back with its header, the list empty.
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], main);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 15);
  EXPECT_EQ(shell::EditValues.Count, 0);
  const auto markersOf = [&](const std::string& file) {
    std::map<int32_t, uint16_t> marked;
    for (const Trace& t : ReadBack(file)) {
      if (t.marker != 0) marked[t.traceNumber] = t.marker;
    }
    return marked;
  };
  const uint16_t cc = CodeOf(shell::GlobalSettings.ConstructionChangeMarker, l1);
  // Trace 10 keeps its distance marker, because "replace all" was not on in this run.
  EXPECT_EQ(markersOf(l1), (std::map<int32_t, uint16_t>{{4, CodeOf("first", l1)}, {8, cc}, {10, 5}}));
  EXPECT_EQ(Contents(l2), l2Before);  // no markers made, nothing saved
  EXPECT_EQ(markersOf(l3), (std::map<int32_t, uint16_t>{{2, CodeOf("third", l3)}}));

  // "move" in a batch: comment and distance markers of each profile move and all become comment
  // markers; "replace all exist." clears what the table does not hold.
  window_.CreateCommentMarkersEdit->setText(QStringLiteral("2.0"));
  // The batch goes through the two profiles that have markers, and L2 is left out.
  prompter_.QueueOpenFiles({l1, l3});
  window_.MoveCommentMarkers->click();
  // The move switches this on by itself. The markers would otherwise remain at their old traces as
  // well.
  EXPECT_TRUE(window_.UpdateAllMarkers->isChecked());
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], main);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 15);
  // A shift of 2.0 takes trace 4 to 6, 8 to 10 and 10 to 12. The distance marker 5 has become a
  // comment marker without text, which is stored as 1.
  EXPECT_EQ(markersOf(l1), (std::map<int32_t, uint16_t>{{6, CodeOf("first", l1)}, {10, cc}, {12, 1}}));
  EXPECT_EQ(markersOf(l3), (std::map<int32_t, uint16_t>{{4, CodeOf("third", l3)}}));
  EXPECT_EQ(markersOf(main), (std::map<int32_t, uint16_t>{{2, 5}}));  // the primary profile is untouched

  // XY files: the kind is asked first; "start/end" needs no file.
  int asked = 0;
  // The kind is asked for through a hook, which here counts its calls and answers 1.
  AskCommentMarkerXYKind = [&asked] {
    ++asked;
    return 1;
  };
  prompter_.QueueOpenFiles({l2});
  Create(2);
  EXPECT_EQ(asked, 1);
  // The hook refers to the local counter and is removed once it is no longer needed.
  AskCommentMarkerXYKind = nullptr;
  prompter_.QueueOpenFiles({l2});
  Create(5);
  // L2 has 14 traces, so its start and end are traces 1 and 14.
  EXPECT_EQ(markersOf(l2), (std::map<int32_t, uint16_t>{{1, 1}, {14, 1}}));
  window_.CreateCommentMarkersEdit->clear();
  Create(0);  // "equidistant" without an increment: no dialog, nothing runs
  // The last creation must not add to the number of dialogs.
  EXPECT_EQ(prompter_.FileDialogs().size(), 5U);
}

TEST_F(DataAnalysisCommentMarkersTest, AListBeyond32000MarkersIsReportedOnce) {
  std::map<int32_t, uint16_t> markers;
  // Three markers more than the list can hold.
  for (int32_t t = 1; t <= 32003; ++t) markers[t] = 5;
  MarkedProfile("BIG.00T", 32003, markers);
  OpenEditor();
  // Clears the earlier messages, so that the count below covers the load alone. One message has to
  // report all the dropped markers together.
  prompter_.Clear();
  window_.LoadDistanceMarkers->click();
  EXPECT_EQ(shell::EditValues.Count, 32000);
  ASSERT_EQ(prompter_.Messages().size(), 1U);
  EXPECT_EQ(prompter_.LastMessageText(), "too many comment markers - only the first 32000 are kept (3 dropped)");
}

TEST_F(DataAnalysisCommentMarkersTest, MarkerBoxesStandAboveTheirTracesAquaForCommentMarkers) {
  const std::string file = folder_ / "proj/PROCDATA/L1.00T";
  MarkedProfile("L1.00T", 40, {{10, CodeOf("c", file)}, {30, 5}});
  OpenEditor();
  window_.LoadDistanceMarkers->click();
  // Counts the pixels of a colour in the top 12 rows, up to 6 columns to either side of the trace.
  // The mask leaves the alpha byte out of the comparison.
  const auto countNear = [&](int32_t trace, QRgb rgb) {
    const QPoint at = PixelOf(1, trace, 1);
    int n = 0;
    for (int y = 0; y < 12; ++y)
      for (int dx = -6; dx <= 6; ++dx) n += (Picture(1).pixel(at.x() + dx, y) & 0xFFFFFF) == (rgb & 0xFFFFFF);
    return n;
  };
  EXPECT_GT(countNear(10, qRgb(0, 255, 255)), 5);
  EXPECT_EQ(countNear(30, qRgb(0, 255, 255)), 0);
  EXPECT_EQ(countNear(20, qRgb(0, 255, 255)), 0);
  // The trace at distance 19 is trace 20.
  window_.EditCommentMarkerAtMouse(19, 0, 20);  // "set": a comment marker at trace 20
  EXPECT_GT(countNear(20, qRgb(0, 255, 255)), 5);
  window_.RemoveButton->setChecked(true);
  // In remove mode the row nearest to the distance goes. 18.7 is 0.3 away from the marker at 19,
  // while the others lie at 9 and 29.
  window_.EditCommentMarkerAtMouse(18.7F, 0, 19);  // the nearest, trace 20, goes
  EXPECT_EQ(countNear(20, qRgb(0, 255, 255)), 0);
  EXPECT_EQ(shell::EditValues.Count, 2);
}

TEST_F(DataAnalysisCommentMarkersTest, ClosingAsksToSaveChangesAndThePanelIsWholeInTheWindow) {
  const std::string file = MarkedProfile("L1.00T", 12, {});
  // Both a wide and a narrow window have to show the whole panel. The editor is closed at the end
  // of each turn, so OpenEditor opens it again in the next.
  for (const int width : {1362, 900}) {
    window_.resize(width, 700);
    window_.move(0, 0);
    OpenEditor();
    // Lets the pending layout and show events run before the visibility and the captions are
    // checked.
    QApplication::processEvents();
    SCOPED_TRACE(width);
    EXPECT_TRUE(window_.CommentMarkerPanel->isVisible());
    EXPECT_TRUE(window_.EditStringGrid1->isVisible());
    for (const std::string& cut : platform::testsupport::CutCaptions(*window_.CommentMarkerPanel)) ADD_FAILURE() << cut;
    platform::testsupport::ExpectPlacedOnScreen(window_);
    // Sets a marker, so that there is a change which closing has to ask about.
    window_.EditCommentMarkerAtMouse(3, 0, 4);
    prompter_.QueueYesNo(true);
    window_.CloseMarkers->click();
    EXPECT_EQ(prompter_.Questions().back(), "comment markers have been change but not saved - save comment markers?");
    EXPECT_FALSE(window_.CommentMarkerPanel->isVisible());
    EXPECT_FALSE(window_.EditStringGrid1->isVisible());
    // Index 3 is trace 4, where the marker was set. It has no text and is therefore stored as 1.
    EXPECT_EQ(ReadBack(file)[3].marker, 1);
  }
}

}  // namespace
}  // namespace analysis
