// The file header dialog driven through its handlers: the controls by data type, taking them
// back and saving, cancelling, the data-format conversion, the marker relocation, the trace
// header dialog opened from it, and the window on the screen.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/forms/FileHeaderForm.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/TraceHeaderForm.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotOptionsHosts.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"

namespace io {
namespace {

// Each test writes a small profile into a temporary project with Line, shows the dialog on it with
// Open, types into its edits and calls its handlers directly. Results are checked in three places:
// the controls, the shell::FileHeader globals that the dialog works on, and the files on disk,
// which ReadBack loads into those same globals. Line leaves its file in path_, and Open, ReadBack
// and FirstSamples work on whatever path_ holds, so Line must come first. Answers for the prompter
// are queued before the handler that asks, since the handler runs to its end within the call.
class FileHeaderFormTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    // The project folder is the temporary folder itself, so the profiles Line writes under ROHDATA
    // lie inside the project and handlers that start from the project folder find them.
    shell::Globals.ProjectDir = folder_.Path();
    platform::CreateFolder(folder_ / "ROHDATA");
  }
  void TearDown() override {
    // As a fixture member the dialog would otherwise live until after TearDown, and so be
    // destroyed when ScanTest::TearDown has already run.
    dialog_.reset();
    // TraceHeaderForm is a global, not owned by the fixture. A trace header dialog opened by one
    // test is removed here so that the next test does not meet it.
    delete TraceHeaderForm;
    ScanTest::TearDown();
  }

  // ROHDATA/<name> of `traces` traces of 4 samples (value(t, i)) along x from 10 in steps of 2,
  // of data type `type`, in format `format`; markers in the trace headers on `markers`.
  std::string Line(int32_t traces, int32_t type = 0, int32_t format = 3, float value = 1,
                   std::vector<int32_t> markers = {}, const std::string& name = "LINE.DAT") {
    // The type and units go into the header globals before WriteProfile, because they have to
    // reach the header file: Open reads them back from there and not from these assignments.
    shell::FileHeader.DataType = type;
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.DistanceDimension = "METER";
    shell::FileHeader.FormatMarkerMode = markers.empty() ? 0 : 1;
    path_ = WriteProfile("ROHDATA/" + name,
                         {.traces = traces, .samples = 4, .format = format, .traceIncrement = 2, .profileStart = 10},
                         [&](int32_t t, shell::TTraceRecord& h, auto& s) {
                           // Keeps a marker already set by an earlier entry of the list; a plain
                           // assignment would let the last entry clear it. Trace numbers count
                           // from 1, so {6, 15} marks the sixth and the fifteenth trace.
                           for (const int32_t m : markers) h.Marker = m == t ? 1 : h.Marker;
                           // Samples sit at indices 1 to 4 and alternate in sign: odd ones are
                           // -value, even ones +value. FirstSamples relies on index 2 being
                           // positive, and the nominal frequency test on the sign changes.
                           for (int i = 1; i <= 4; ++i) s[static_cast<size_t>(i)] = value * (i % 2 == 0 ? 1 : -1);
                         });
    shell::FileHeader.DataFileNames[1] = path_;
    return path_;
  }

  // The dialog as its openers show it, for the file last written.
  TFileHeader& Open() {
    TraceHeaderDialog.TraceHeaderFileName = path_;
    shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(path_);
    shell::FileHeader.HeaderFileName4 = shell::FileHeader.HeaderFileName;
    // Loads the header from disk, which discards unsaved values that an earlier dialog left in the
    // globals. The dialog is built afterwards, so it starts from the file's state.
    shell::ReadFileHeader(1, shell::HeaderModeAll, 0);
    // Destroys the old dialog before the new one is constructed; assigning make_unique alone would
    // have both alive for a moment. A reference returned by an earlier Open is invalid from here
    // on.
    dialog_.reset();
    dialog_ = std::make_unique<TFileHeader>();
    dialog_->show();
    return *dialog_;
  }

  // The header globals as the header file holds them.
  void ReadBack() {
    shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(path_);
    shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  }

  // Confirms and saves; false when the dialog refused to close.
  bool Save(TFileHeader& dialog) {
    // The yes is queued for the confirmation question. When a check of the input refuses the save,
    // the dialog stays visible without an accepted result and this returns false.
    prompter_.QueueYesNo(true);
    dialog.SaveFileHeaderClick();
    return dialog.result() == QDialog::Accepted && !dialog.isVisible();
  }

  static void Type(QLineEdit* edit, const char* text) { edit->setText(QString::fromLatin1(text)); }

  // Collects sample 2 of each trace, which is +value as Line writes it. ReadBack runs first
  // because the number of traces comes from the header, and it also leaves the file's DataFormat
  // in the globals for the checks that follow.
  std::vector<float> FirstSamples() {
    std::vector<float> samples;
    ReadBack();
    shell::ForEachTrace(path_, shell::FileHeader.NumberOfTraces,
                        [&](int32_t) { samples.push_back(shell::Traces.TraceBuffer[2]); });
    return samples;
  }

  std::string path_;
  std::unique_ptr<TFileHeader> dialog_;
};

// Walks through data types 0 to 7 with a new profile and dialog for each, and compares labels,
// visibility and enabled state with a table. A new data type needs its own row here.
TEST_F(FileHeaderFormTest, EachDataTypeShowsItsLabelsEditsAndAxisBoxes) {
  struct Case {
    int32_t type;
    std::vector<std::string> labels;  // of x start .. z end
    std::string shown;                // x start, x end, y start, y end, z start, z end: 1 shown
    bool axes;
    const char* zItem;
    const char* direction;
  };
  // The labels of the types that rename nothing. Types 1, 5, 6 and 7 replace some of them, and
  // their hidden edits keep the standard caption, as with "YEnd:" for type 1.
  const std::vector<std::string> standard = {"XStart:", "XEnd:", "YStart:", "YEnd:", "ZStart:", "ZEnd:"};
  const std::vector<Case> cases = {
      {0, standard, "111111", true, "Z", "X"},
      {1, {"rec.start", "rec.end", "lat.offset", "YEnd:", "ZStart:", "ZEnd:"}, "111000", false, "", "X"},
      {2, standard, "000000", false, "", "X"},
      {3, standard, "101010", true, "Z", "X"},
      {4, standard, "110011", true, "Z", "X"},
      {5, {"offset", "XEnd:", "rec.start", "rec.end", "ZStart:", "ZEnd:"}, "101100", false, "", "Y"},
      {6, {"offset", "XEnd:", "rec.start", "rec.end", "ZStart:", "ZEnd:"}, "101100", false, "", "Y"},
      {7, {"offset", "XEnd:", "YStart:", "YEnd:", "rec.start", "rec.end"}, "100011", false, "", "Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("data type " + std::to_string(c.type));
    Line(3, c.type);
    TFileHeader& d = Open();
    EXPECT_EQ(d.DataTypeBox->currentIndex(), c.type);
    const QLabel* labels[] = {d.XStartLabel, d.XEndLabel, d.YStartLabel, d.YEndLabel, d.ZStartLabel, d.ZEndLabel};
    const QLineEdit* edits[] = {d.XStartEdit, d.XEndEdit, d.YStartEdit, d.YEndEdit, d.ZStartEdit, d.ZEndEdit};
    std::string shown;
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(labels[i]->text().toStdString(), c.labels[static_cast<size_t>(i)]) << i;
      // isVisibleTo asks whether the control would show once the dialog does, so the result
      // depends on the adaptation to the data type and not on the state of the window. Type 3
      // gives "101010": the three starts without their ends.
      shown += edits[i]->isVisibleTo(&d) ? '1' : '0';
      EXPECT_EQ(labels[i]->isVisibleTo(&d), edits[i]->isVisibleTo(&d));
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(d.ProfDirBox->isVisibleTo(&d), c.axes);
    EXPECT_EQ(d.ProfConstBox->isVisibleTo(&d), c.axes);
    // itemText returns an empty string for an index beyond the last item, so the empty zItem also
    // covers a direction box that has no third entry.
    EXPECT_EQ(d.ProfDirBox->itemText(2).toStdString(), c.zItem);
    EXPECT_EQ(d.ProfDirBox->currentText().toStdString(), c.direction);
    EXPECT_EQ(d.UpdateFileHeaderFromTraceheader->isEnabled(), c.type == 1 || c.type == 5 || c.type == 6);
    EXPECT_EQ(d.TimeDimBox->isVisibleTo(&d), c.type != 4);
    EXPECT_EQ(d.TimeGroup->title().toStdString(), c.type == 4 ? "y-settings" : "time settings");
    EXPECT_EQ(d.SRDistanceEdit->isEnabled(), c.type != 5 && c.type != 6);
    const bool borehole = c.type >= 5;
    EXPECT_EQ(d.ShotPositionLabel->text().toStdString(), borehole ? "shot offset: " : "Shot(CMP)-position: ");
    // The window fits the smallest screen with every caption whole after each adaptation.
    platform::testsupport::ExpectFitsWithWholeCaptions(d);
    platform::testsupport::ExpectPlacedOnScreen(d);
  }
}

// Values above 7 show as "const.offset"; changing the data type in the box adapts the dialog.
TEST_F(FileHeaderFormTest, ChangingTheDataTypeAdaptsTheDialog) {
  // Type 9 lies outside the box's range, so the dialog opens on index 0. The switch to type 4
  // below then changes both the stored type and the captions of the time group.
  Line(3, 9);
  TFileHeader& d = Open();
  EXPECT_EQ(d.DataTypeBox->currentIndex(), 0);
  d.DataTypeBox->setCurrentIndex(4);
  d.DataTypeBoxChange();
  EXPECT_EQ(shell::FileHeader.DataType, 4);
  EXPECT_EQ(d.TimeIncrementLabel->text(), QStringLiteral("y-increment"));
  EXPECT_EQ(d.StartTimeLabel->text(), QStringLiteral("y-start"));
  platform::testsupport::ExpectFitsWithWholeCaptions(d);
}

// The same numbers are typed for five data types, including into edits that the type hides, and
// the saved ends show which of them are taken over and which are derived or dropped.
TEST_F(FileHeaderFormTest, SavingTakesTheEditsBackByTheRulesOfTheDataType) {
  struct Case {
    int32_t type;
    double xEnd, yEnd, zEnd;  // saved
  };
  // Typed: x 1 .. 9, y 2 .. 10, z 3 .. 11, two gaps of 4 between the three traces.
  for (const Case c : {Case{5, 1, 10, 11}, Case{6, 1, 10, 0}, Case{7, 1, 0, 11}, Case{1, 9, 2, 11}, Case{0, 9, 10, 11}}) {
    SCOPED_TRACE("data type " + std::to_string(c.type));
    Line(3, c.type);
    TFileHeader& d = Open();
    Type(d.XStartEdit, "1"), Type(d.XEndEdit, "9"), Type(d.YStartEdit, "2"), Type(d.YEndEdit, "10");
    Type(d.ZStartEdit, "3"), Type(d.ZEndEdit, "11");
    Type(d.TraceIncrementEdit, "4"), Type(d.NominalFrequencyEdit, "250"), Type(d.StartTimeEdit, "-4");
    // The line number is a whole number, so 6.6 is rounded to 7 and not cut to 6.
    Type(d.NumberEdit, "6.6");
    ASSERT_TRUE(Save(d));
    EXPECT_EQ(prompter_.Questions().back(), "you want to save the new fileheader - values");
    EXPECT_TRUE(FileHeaderDialog.FileHeaderSaved);
    ReadBack();
    // A reference to the live globals, so the checks see the values that ReadBack has just loaded.
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    EXPECT_EQ(h.XStart, 1);
    EXPECT_EQ(h.XEnd, c.xEnd);
    EXPECT_EQ(h.YEnd, c.yEnd);
    EXPECT_EQ(h.ZEnd, c.zEnd);
    EXPECT_EQ(h.DataType, c.type);
    EXPECT_FLOAT_EQ(h.TraceIncrement, 4.0F);
    EXPECT_FLOAT_EQ(h.NominalFrequency, 250.0F);
    EXPECT_EQ(h.StartTime, -4);
    EXPECT_EQ(h.LineNumber, 7);
    // The saved header shows again as it was typed.
    TFileHeader& again = Open();
    EXPECT_EQ(again.XStartEdit->text(), QStringLiteral("1"));
    EXPECT_EQ(again.TraceIncrementEdit->text(), QStringLiteral("4"));
    EXPECT_EQ(again.NumberEdit->text(), QStringLiteral("7"));
  }
}

TEST_F(FileHeaderFormTest, IncrementAndDirectionAreCheckedBeforeSaving) {
  Line(2, 0);
  {
    TFileHeader& d = Open();
    // An increment of exactly 0 is refused as well as a negative one. The message is shown, the
    // dialog stays open and FileHeaderSaved stays false.
    Type(d.TraceIncrementEdit, "0");
    EXPECT_FALSE(Save(d));
    EXPECT_EQ(prompter_.LastMessageText(), "traceincrement must not be <= 0");
    EXPECT_FALSE(FileHeaderDialog.FileHeaderSaved);
  }
  // Equal start and end along the profile direction.
  for (int32_t type = 0; type <= 7; ++type) {
    SCOPED_TRACE("data type " + std::to_string(type));
    Line(2, type);
    TFileHeader& d = Open();
    for (QLineEdit* edit : {d.XStartEdit, d.XEndEdit, d.YStartEdit, d.YEndEdit, d.ZStartEdit, d.ZEndEdit}) {
      Type(edit, "5");
    }
    // Drops the message of the previous data type; otherwise a type that saves without complaint
    // would still find the old text in LastMessageText.
    prompter_.Clear();
    // With two traces and 5 in each coordinate, start equals end in every direction. Types 2, 3
    // and 7 save all the same; for the others equality is refused although the message speaks only
    // of a smaller end.
    const bool refused = type == 0 || type == 1 || type == 4 || type == 5 || type == 6;
    EXPECT_EQ(Save(d), !refused);
    EXPECT_EQ(prompter_.LastMessageText(),
              refused ? "endcoordinate in profile direction must not be smaller than startcoordinate" : "");
  }
  // A single trace is not checked; borehole receivers are checked along y.
  Line(1, 0);
  TFileHeader& single = Open();
  // The start is 10, so an end of 3 runs backwards and would be refused with two or more traces of
  // type 0.
  Type(single.XEndEdit, "3");
  EXPECT_TRUE(Save(single));
  Line(3, 5);
  TFileHeader& borehole = Open();
  // Only y runs backwards here, from 9 to 4, while x keeps the values of the file. The refusal
  // therefore comes from the y check.
  Type(borehole.YStartEdit, "9"), Type(borehole.YEndEdit, "4");
  EXPECT_FALSE(Save(borehole));
}

TEST_F(FileHeaderFormTest, CommentLinesAndTheTimeUnitAreTakenBack) {
  Line(3);
  TFileHeader& d = Open();
  // 130 characters are more than the six pieces of 20 that the header has for a comment line, so
  // the last 10 show where the text is cut.
  const std::string line1(130, 'a');
  const std::string line2 = "second line";
  d.CommentMemo->setPlainText(QString::fromStdString(line1 + "\n" + line2 + "\nthird"));
  EXPECT_EQ(d.CommentMemo->toPlainText().toStdString(), line1 + "\n" + line2);  // two lines at most
  // "distance-dim." in the time box stands for the unit in the distance box, so the time unit
  // below becomes CM and the placeholder itself is not stored.
  d.TimeDimBox->setEditText(QStringLiteral("distance-dim."));
  d.DistDimBox->setEditText(QStringLiteral("CM"));
  // Takes the controls into the globals without writing the file, so no question needs an answer
  // here.
  ASSERT_TRUE(d.ConvertTextToInput());
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  EXPECT_EQ(h.CommentText[1], line1);
  EXPECT_EQ(h.CommentText[2], line2);
  // Pieces 1 to 6 hold the first 120 characters of line one, and line two starts at piece 7
  // whatever the length of line one. The remaining 10 characters live only in CommentText[1].
  for (int piece = 1; piece <= 6; ++piece) EXPECT_EQ(h.CommentLines[static_cast<size_t>(piece)], std::string(20, 'a'));
  EXPECT_EQ(h.CommentLines[7], "second line");
  EXPECT_TRUE(h.CommentLines[8].Empty());
  EXPECT_EQ(h.TimeDimension, "CM");
  EXPECT_TRUE(FileHeaderDialog.TimeDimensionChanged);
  EXPECT_TRUE(FileHeaderDialog.DistanceDimensionChanged);
  // A time slice takes the distance unit as its y unit.
  d.DataTypeBox->setCurrentIndex(4);
  d.DistDimBox->setEditText(QStringLiteral("MM"));
  ASSERT_TRUE(d.ConvertTextToInput());
  EXPECT_EQ(h.TimeDimension, "MM");
  ASSERT_TRUE(Save(d));
  ReadBack();
  // The file keeps just the pieces, so after reading back the line has 120 characters where the
  // globals had 130 before the save.
  EXPECT_EQ(h.CommentText[1], std::string(120, 'a'));
  EXPECT_EQ(h.DistanceDimension, "MM");
}

TEST_F(FileHeaderFormTest, CancelEscapeAndADeclinedSaveRestoreTheHeader) {
  Line(3);
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    TFileHeader& d = Open();
    Type(d.XStartEdit, "77");
    Type(d.TraceIncrementEdit, "9");
    // Puts the edits into the globals first. Without this step XStart would still be 10 and the
    // checks for a restored header would pass with nothing restored.
    ASSERT_TRUE(d.ConvertTextToInput());
    ASSERT_EQ(shell::FileHeader.XStart, 77);
    if (way == 0) d.CancelClick();
    if (way == 1) d.FormKeyPress(Qt::Key_Escape);
    if (way == 2) {
      prompter_.QueueYesNo(false);
      d.SaveFileHeaderClick();
      EXPECT_TRUE(d.isVisible());  // the dialog stays open
    } else {
      EXPECT_FALSE(d.isVisible());
    }
    // All three ways bring back the values the dialog was opened with, 10 and 2, even the declined
    // save, after which the dialog is still open.
    EXPECT_EQ(shell::FileHeader.XStart, 10);
    EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 2.0F);
    EXPECT_FALSE(FileHeaderDialog.FileHeaderSaved);
  }
  // The checks in the loop look at the globals; this one shows that the header file was not
  // touched either.
  ReadBack();
  EXPECT_EQ(shell::FileHeader.XStart, 10);
}

TEST_F(FileHeaderFormTest, LeavingACoordinateCompletesTheGeometry) {
  Line(5);
  TFileHeader& d = Open();
  // Without a fixed increment the increment follows the coordinates: 4 gaps over 10 .. 30.
  Type(d.XEndEdit, "30");
  // The handler works from both x edits, whichever was changed: (30 - 10) / 4 gaps = 5.
  d.XStartEditExit();
  EXPECT_EQ(d.TraceIncrementEdit->text(), QStringLiteral("5"));
  // With it the end follows the increment.
  d.FixTraceIncrement->setChecked(true);
  // setChecked does not emit clicked, so the handler of the click is called by hand.
  d.FixTraceIncrementClick();
  EXPECT_TRUE(d.FixEndCoordinate->isEnabled());
  Type(d.TraceIncrementEdit, "1");
  d.TraceIncrementEditExit();
  // The end is start plus gaps times increment, 10 + 4 * 1 = 14, which replaces the 30 typed
  // before.
  EXPECT_EQ(d.XEndEdit->text(), QStringLiteral("14"));
}

TEST_F(FileHeaderFormTest, SaveDataRewritesTheProfileInTheChosenFormat) {
  // 50000 does not fit into a signed 16-bit sample, so the conversion has to limit it; the samples
  // read back are 32760 and not a wrapped negative number.
  Line(3, 0, 3, 50000);
  TFileHeader& d = Open();
  EXPECT_EQ(d.ActDataFormat->text(), QStringLiteral("actual dataformat: new 32 bit floating point"));
  d.OutputFormatBox->setCurrentText(QStringLiteral("new 16 bit integer"));
  prompter_.QueueYesNo(true);
  d.SaveDataWithNewFormat->setChecked(true);
  d.SaveDataWithNewFormatClick();
  EXPECT_EQ(prompter_.Questions().back(), "you want to save the data using a new dataformat");
  // The box works like a button: the handler clears it once the conversion is done, so it can be
  // ticked again.
  EXPECT_FALSE(d.SaveDataWithNewFormat->isChecked());
  EXPECT_EQ(d.ActDataFormat->text(), QStringLiteral("actual dataformat: new 16 bit integer"));
  EXPECT_EQ(FirstSamples(), (std::vector<float>{32760, 32760, 32760}));
  EXPECT_EQ(shell::FileHeader.DataFormat, 2);
  // Three traces, each with 156 bytes of trace header and 4 samples of 2 bytes: 3 * 164 = 492
  // bytes. Left-over bytes of the longer 32-bit traces would show up here.
  EXPECT_EQ(Contents(path_).size(), 3U * (156 + 2 * 4));
  EXPECT_TRUE(FilesOtherThan({"ROHDATA"}).empty());
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(FileHeaderFormTest, BatchSaveDataRewritesEveryChosenProfile) {
  std::vector<std::string> files;
  for (const char* name : {"A.00T", "B.00T", "C.00T"}) files.push_back(Line(2, 0, 3, 7, {}, name));
  // Written last because each call of Line replaces path_, and Open shows the file that path_
  // names. Its format 1 differs from both the 3 of the chosen files and the 0 they are converted
  // to.
  const std::string own = Line(2, 0, 1, 3);
  TFileHeader& d = Open();
  d.OutputFormatBox->setCurrentText(QStringLiteral("old 16 bit integer"));
  prompter_.QueueOpenFiles(files);
  d.BatchSaveDataWithNewFormatClick();
  const platform::FileDialogRequest& request = prompter_.FileDialogs().back();
  EXPECT_TRUE(request.multiSelect);
  EXPECT_EQ(request.filter, "procdata(*.??t)|*.??t");
  EXPECT_EQ(request.folder, folder_ / "ROHDATA");
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    // FirstSamples and ReadBack follow path_, so it is moved to each converted file in turn.
    path_ = file;
    EXPECT_EQ(FirstSamples(), (std::vector<float>{7, 7}));
    EXPECT_EQ(shell::FileHeader.DataFormat, 0);
    // Format 0 has a shorter trace header than format 2: 2 * (62 + 8) = 140 bytes.
    EXPECT_EQ(Contents(file).size(), 2U * (62 + 2 * 4));
  }
  // The dialog's own profile is read again and left in its format.
  path_ = own;
  ReadBack();
  EXPECT_EQ(shell::FileHeader.DataFormat, 1);
}

// The data file and its header are replaced together: when either cannot be written both stay.
TEST_F(FileHeaderFormTest, AFailedConversionLeavesTheProfileAsItWas) {
  const std::string data = Line(40, 0, 3, 5);
  const std::string header = shell::HeaderFileNameFor(data);
  TFileHeader& d = Open();
  d.OutputFormatBox->setCurrentText(QStringLiteral("new 16 bit integer"));
  const std::string dataBefore = Contents(data);
  const std::string headerBefore = Contents(header);
  // The header cannot be written: a folder stands in its place.
  ASSERT_TRUE(platform::DeleteFile(header));
  platform::CreateFolder(header);
  // Called directly and not through the check box, so there is no question to answer first.
  d.ConvertDataFileFormat(data);
  EXPECT_FALSE(prompter_.Messages().empty());
  EXPECT_EQ(Contents(data), dataBefore);
  EXPECT_EQ(shell::FileHeader.DataFormat, 3);
  EXPECT_EQ(d.ActDataFormat->text(), QStringLiteral("actual dataformat: new 32 bit floating point"));
  // rmdir removes only an empty folder, so this also shows that the failed conversion put nothing
  // into it. The header is then written back, as the next case needs a whole profile to start
  // from.
  ASSERT_EQ(::rmdir(header.c_str()), 0);
  ASSERT_EQ(platform::WriteFileAtomically(header, headerBefore), 0);

  // The new traces cannot be written whole.
  prompter_.Clear();
  d.OutputFormatBox->setCurrentText(QStringLiteral("old 32 bit floating point"));
  {
    // Room for a third of the old file, so that writing the 40 traces breaks off part way. The
    // inner block ends the limit before anything else is written.
    platform::testsupport::FileSizeLimit limit(dataBefore.size() / 3);
    d.ConvertDataFileFormat(data);
  }
  EXPECT_FALSE(prompter_.Messages().empty());
  EXPECT_EQ(Contents(data), dataBefore);
  EXPECT_EQ(Contents(header), headerBefore);
  EXPECT_EQ(shell::FileHeader.DataFormat, 3);
  EXPECT_TRUE(FilesOtherThan({"ROHDATA"}).empty());
  // No temporary file stays.
  EXPECT_EQ(platform::FindEntries(folder_ / "ROHDATA", "*", platform::EntryKind::FilesAndFolders).size(), 2U);

  // A file that cannot be opened.
  prompter_.Clear();
  d.ConvertDataFileFormat(folder_ / "ROHDATA/MISSING.DAT");
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening inputdatafile " + folder_ / "ROHDATA/MISSING.DAT");
}

TEST_F(FileHeaderFormTest, MarkerRelocationPutsTheChosenMarkerAtThePosition) {
  Line(20, 0, 3, 1, {6, 15});
  TFileHeader& d = Open();
  Type(d.MarkerRelocateEdit, "100");
  Type(d.MarkerRelocateNumber, "3");  // only two markers: the second, on trace 15
  d.MarkerRelocateClick();
  // Trace 15 lies 14 steps of 2 after the start, so the start becomes 100 - 28 = 72 and the end 72
  // + 38 = 110.
  EXPECT_EQ(shell::FileHeader.XStart, 100 - 14 * 2);
  EXPECT_EQ(shell::FileHeader.XEnd, 100 - 14 * 2 + 19 * 2);
  EXPECT_EQ(d.XStartEdit->text(), QStringLiteral("72"));
  Type(d.MarkerRelocateNumber, "");  // the first
  d.MarkerRelocateClick();
  // Trace 6 lies 5 steps after the start, which gives 90. The result depends on the trace number
  // and the increment, so the earlier relocation leaves no trace in it.
  EXPECT_EQ(shell::FileHeader.XStart, 100 - 5 * 2);

  // Without markers nothing moves.
  Line(20);
  TFileHeader& plain = Open();
  Type(plain.MarkerRelocateEdit, "100");
  plain.MarkerRelocateClick();
  EXPECT_EQ(shell::FileHeader.XStart, 10);
}

TEST_F(FileHeaderFormTest, NominalFrequencyAndCoordinatesComeFromTheProfile) {
  // Type 1 is one of the types, with 5 and 6, for which the update from the trace headers is
  // enabled.
  Line(4, 1);
  TFileHeader& d = Open();
  // Samples -1, 1, -1, 1 of 1 ns: three crossings per trace, a period of 8/3 ns.
  d.GetNominalFrequencyClick();
  // Two crossings make a period, so 4 ns with three crossings give 2 * 4 / 3 = 8/3 ns, and 1000 /
  // (8/3) = 375 MHz.
  EXPECT_NEAR(shell::FileHeader.NominalFrequency, 375, 0.01);
  EXPECT_EQ(d.NominalFrequencyEdit->text(), QStringLiteral("375"));

  prompter_.QueueYesNo(false);
  d.UpdateFileHeaderFromTraceheaderClick();
  EXPECT_EQ(prompter_.Questions().back(),
            "you want to update your fileheader coordinates using the traceheader coordinates");
}

TEST_F(FileHeaderFormTest, TheTraceHeaderDialogOpensInViewModeAndKeepsTheEditsWhenItCloses) {
  Line(3);
  TFileHeader& d = Open();
  // 55 exists only in the edit, while the file holds 10, so the two values tell below which source
  // last filled the globals.
  Type(d.XStartEdit, "55");
  d.ShowTraceHeaderClick();
  ASSERT_NE(TraceHeaderForm, nullptr);
  EXPECT_TRUE(TraceHeaderForm->isVisible());
  EXPECT_EQ(TraceHeaderDialog.TraceHeaderEditable, 0);
  EXPECT_EQ(TraceHeaderDialog.TraceHeaderFileName, path_);
  // The trace header dialog reads the file's header into the globals...
  TraceHeaderForm->FormActivate();
  EXPECT_EQ(shell::FileHeader.XStart, 10);
  // ...and its closing takes the unsaved edits back.
  TraceHeaderForm->CloseButtonClick();
  EXPECT_EQ(shell::FileHeader.XStart, 55);

  // Cancelling closes it without taking the edits again.
  d.ShowTraceHeaderClick();
  // The edit still says 55, so a start of 10 afterwards shows that closing the trace header dialog
  // through Cancel does not take the edits over.
  d.CancelClick();
  EXPECT_FALSE(TraceHeaderForm->isVisible());
  EXPECT_EQ(shell::FileHeader.XStart, 10);
}

TEST_F(FileHeaderFormTest, ThePlotOptionsOpenedFromTheDialogOnlyStore) {
  Line(3);
  TFileHeader& d = Open();
  EXPECT_EQ(plot::PlotOptionsHostCodeOf(&d), plot::HostNoReplot);
  EXPECT_EQ(plot::PlotOptionsHostCodeOf(d.Options1SpeedButton), plot::HostNoReplot);
  QObject* dialog = &d;
  // The host code must go with the dialog; an entry left behind could be matched by a later object
  // at the same address.
  dialog_.reset();
  EXPECT_EQ(plot::PlotOptionsHostCodeOf(dialog), 0);
}

// The values are drawn in their edits on the tinted groups of the dialog.
TEST_F(FileHeaderFormTest, TheDialogDrawsTheHeaderOnItsColouredGroups) {
  Line(3);
  TFileHeader& d = Open();
  // Counts pixels darker than grey 110, which stands for drawn text on the light background of an
  // edit.
  const auto darkPixels = [](const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 110 ? 1 : 0;
    }
    return dark;
  };
  const QImage shown = d.XStartEdit->grab().toImage();  // "10"
  EXPECT_GT(darkPixels(shown), 10);
  d.XStartEdit->clear();
  // An empty edit may still have a few dark pixels, from its frame for instance, so the count is
  // compared with half of the filled one and not with zero.
  EXPECT_LT(darkPixels(d.XStartEdit->grab().toImage()), darkPixels(shown) / 2);

  const QImage window = d.grab().toImage();
  const auto colourInside = [&](QWidget* group) {
    // Takes the pixel 4 to the right of and 4 above the group's bottom left corner, inside the
    // border and away from a title at the top.
    return window.pixelColor(group->mapTo(&d, group->rect().bottomLeft() + QPoint(4, -4)));
  };
  const auto near = [](QColor shownColour, QColor expected) {
    return std::abs(shownColour.red() - expected.red()) <= 6 && std::abs(shownColour.green() - expected.green()) <= 6 &&
           std::abs(shownColour.blue() - expected.blue()) <= 6;
  };
  EXPECT_TRUE(near(colourInside(d.Coordinates), QColor(215, 228, 242))) << colourInside(d.Coordinates).name().toStdString();
  EXPECT_TRUE(near(colourInside(d.FileHeaderInput1), QColor(192, 220, 192)));
  EXPECT_TRUE(near(colourInside(d.ControlPanel), QColor(0, 255, 255)));
}

}  // namespace
}  // namespace io
