// The quick loads of the 2D data analysis window: the instrument files of the quick-2D edition
// through the import window, the copy of a profile of this program, the crosshole module's
// lines, and the full program's repeat of the last way of loading.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QToolButton>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/QuickLoadFormats.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "headers/IoState.h"
#include "io/forms/DataImport.h"
#include "platform/qt/Win1252.h"
#include "platform/testing/ModalDialogDriver.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"

namespace analysis {
namespace {

using platform::testsupport::AnswerNextTextQuestion;
using platform::testsupport::TextQuestion;

// A fixture of the import tests.
std::string ImportFixture(const std::string& name) {
  // Climbs three levels from the analysis test data folder to reach the import tests' data, so
  // /src/a/b/c leads to /src/io/import/tests/data. A trailing slash in SV_TEST_DATA_DIR would use
  // up one of the three steps.
  return (std::filesystem::path(SV_TEST_DATA_DIR).parent_path().parent_path().parent_path() / "io/import/tests/data" / name)
      .string();
}

TEST(QuickLoadFormatsTest, TheDialogListsTheFormatsAndTheRememberedNamePresetsTheirEntry) {
  EXPECT_EQ(QuickLoadDialogFilter(),
            "SEGY(*.sgy;*.seg)|*.sgy;*.seg|SEG2(*.sg2)|*.sg2;*.dat;*.rad;*.seg2|Ramac(*.rd3;*.rd7)|*.rd3;*.rd7|"
            "Radan(*.dzt)|*.dzt|PulseEkko(*.dt1)|*.dt1|Utsi(*.hdr)|*.hdr|IDS(*.dt)|*.dt|IMPULSERADAR(*.iprb)|*.iprb|"
            "GEOSCAN32(*.gpr)|*.gpr*|Sonvexw(*.??t)|*.??t");
  // Entries count from 1 in the order of the filter string above, and 0 means that no entry is
  // preset.
  struct Case {
    const char* name;
    int32_t entry;
  };
  // The remembered name has to match a format name, not a filter caption: "RAMAC" gives 0 although
  // the dialog lists Ramac. Of the two names that entry 3 can record, "MALA RD3" leads back to it
  // and "MALA RD7" does not.
  for (const Case& c : {Case{"SEGY", 1}, Case{"SEG2", 2}, Case{"MALA RD3", 3}, Case{"MALA RD7", 0}, Case{"RADAN", 4},
                        Case{"IDS", 7}, Case{"GEOSCAN32", 9}, Case{"SONVEXW", 10}, Case{"RAMAC", 0}, Case{"", 0}}) {
    EXPECT_EQ(QuickLoadEntryOfFormatName(c.name), c.entry) << c.name;
  }
  // Ordered like the dialog entries, so entry 3 (Ramac) is codes[2], which is 8. A new format
  // needs its code here at the same position, since the loop runs to QuickLoadFormatCount and
  // reads the array without a bound of its own.
  const int32_t codes[] = {20, 21, 8, 1, 5, 14, 19, 48, 10, 0};
  for (int32_t index = 1; index <= QuickLoadFormatCount; ++index) {
    EXPECT_EQ(QuickLoadFormatAt(index).FormatCode, codes[index - 1]) << index;
  }
  // Entry 3 covers two file types, so its name depends on the extension as well as on the entry;
  // entry 4 has one name.
  EXPECT_EQ(QuickLoadFormatName(3, "/data/line7.rd7"), "MALA RD7");
  EXPECT_EQ(QuickLoadFormatName(3, "/data/line7.rd3"), "MALA RD3");
  EXPECT_EQ(QuickLoadFormatName(4, "/data/line7.dzt"), "RADAN");
  EXPECT_FLOAT_EQ(RamacSampleScale("line7.rd7"), 0.0001F);
  EXPECT_FLOAT_EQ(RamacSampleScale("line7.RD3"), 1.0F);
}

class DataAnalysisQuickLoadTest : public testsupport::DataAnalysisTest {
 protected:
  // The base fixture goes first because folder_ is used right after it. ImportDir is the folder in
  // which the load dialogs are expected to open.
  void SetUp() override {
    DataAnalysisTest::SetUp();
    in_ = folder_ / "in";
    platform::CreateFolder(in_);
    shell::GlobalSettings.ImportDir = in_;
  }
  // Undoes StartQuick2D in reverse: the window is closed, the global pointer is cleared before the
  // object it points to is destroyed, and the process-wide application name is put back for later
  // tests. import_ is null in tests that never called StartQuick2D.
  void TearDown() override {
    if (import_ != nullptr) import_->close();
    io::DataImport = nullptr;
    import_.reset();
    QApplication::setApplicationName(applicationName_);
    DataAnalysisTest::TearDown();
  }

  // The quick-2D edition, under its title, with its import window.
  void StartQuick2D() {
    // The name decides where a quick load writes: with this one TitleProfile() gives
    // ROHDATA/Sonvex2DQuick.DAT in the project folder. The global io::DataImport only borrows the
    // window; import_ owns it.
    QApplication::setApplicationName(QStringLiteral("Sonvex2DQuick"));
    shell::Globals.Quick2DMode = true;
    import_ = std::make_unique<io::TDataImport>();
    import_->FormCreate();
    io::DataImport = import_.get();
  }
  // The Ramac fixture PROF7 (.RAD and 32-bit .RD7) in the input folder as `base`.
  std::string RamacFile(const std::string& base) {
    // Copies PROF7.RAD and PROF7.RD7 under lower-case extensions, so base "line7" gives line7.rad
    // and line7.rd7. Both need the same base name because the data file is read with its header.
    // copy_file throws if the target exists, so a base can be used once per test.
    for (const char* extension : {".RAD", ".RD7"}) {
      std::string lower = std::string(extension).substr(1);
      // The cast matters because tolower is undefined for negative char values.
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      std::filesystem::copy_file(ImportFixture(std::string("PROF7") + extension), in_ + "/" + base + "." + lower);
    }
    return in_ + "/" + base + ".rd7";
  }
  static std::vector<float> Samples(const std::string& dataFile) { return shell::testprofile::ReadProfileSamples(dataFile); }
  // Reads the application name at the time of the call, so a test must call StartQuick2D first to
  // get the edition's file.
  static std::string TitleProfile() {
    return shell::Globals.ProjectDir + "/ROHDATA/" + platform::ToWin1252(QApplication::applicationName()) + ".DAT";
  }

  std::string in_;
  std::unique_ptr<io::TDataImport> import_;
  // Initialised when the fixture is constructed, before a test body can change the name, so it
  // holds the value TearDown has to restore.
  const QString applicationName_ = QApplication::applicationName();
};

TEST_F(DataAnalysisQuickLoadTest, ARamacFileEndingInSevenIsScaledAndItsFormatPresetsNothingNextTime) {
  StartQuick2D();
  io::ImportSettings.InputFormatName = "MALA RD3";
  const std::string file = RamacFile("line7");
  // The answer is queued before the click because the dialog runs inside it. The second argument
  // is the filter entry the user is taken to have chosen.
  prompter_.QueueOpenFiles({file}, QuickLoadRamacEntry);
  window_.SpeedButton8->click();

  ASSERT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  const platform::FileDialogRequest& dialog = prompter_.FileDialogs().front();
  EXPECT_EQ(dialog.filter, QuickLoadDialogFilter());
  EXPECT_EQ(dialog.filterIndex, QuickLoadRamacEntry);  // from "MALA RD3"
  EXPECT_EQ(dialog.folder, in_);
  EXPECT_EQ(dialog.fileName, "");
  EXPECT_EQ(shell::Globals.AutoImportFileName, file);
  EXPECT_EQ(io::ImportSettings.InputFormatName.Str(), "MALA RD7");
  // The converted profile is the primary one, its samples those of the file times 0.0001.
  const std::string& primary = shell::FileHeader.DataFileNames[1];
  EXPECT_TRUE(platform::EqualsIgnoreCase(primary, TitleProfile())) << primary;
  std::string bytes;
  // The expected file is a plain run of floats without a header, holding the samples before
  // scaling.
  ASSERT_EQ(platform::ReadWholeFile(ImportFixture("PROF7.expected"), bytes), 0);
  std::vector<float> expected(bytes.size() / sizeof(float));
  std::memcpy(expected.data(), bytes.data(), expected.size() * sizeof(float));
  const std::vector<float> written = Samples(primary);
  // Has to stop the test on a mismatch, as the loop below indexes both vectors by the expected
  // size.
  ASSERT_EQ(written.size(), expected.size());
  // The tolerance is one percent of the scaled value: an expected 1000 becomes 0.1 and may be off
  // by 0.001. The 1e-9 leaves a little room where the sample is zero.
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(written[i], expected[i] * 0.0001F, 1e-6F * std::abs(expected[i]) + 1e-9F) << i;
  EXPECT_TRUE(window_.Images[1]->isVisible());

  // "MALA RD7" presets no entry; a cancelled dialog changes nothing.
  prompter_.QueueOpenFiles({});
  window_.SpeedButton8->click();
  EXPECT_EQ(prompter_.FileDialogs().back().filterIndex, 0);
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], primary);
  EXPECT_EQ(io::ImportSettings.InputFormatName.Str(), "MALA RD7");
}

TEST_F(DataAnalysisQuickLoadTest, AFailedConversionLeavesNoPrimaryProfile) {
  StartQuick2D();
  // A profile is opened first so that the empty header checked below shows a reset and not just
  // the starting state.
  Open(window_.procdata1, {Profile("LINE1.00T", 6, 8, Ramp)});
  ASSERT_FALSE(shell::FileHeader.DataFileNames[1].empty());
  // An .rd3 file without its .rad header.
  const std::string file = folder_.Write("in/broken.rd3", std::string(64, '\0'));
  prompter_.QueueOpenFiles({file}, QuickLoadRamacEntry);
  window_.SpeedButton8->click();

  EXPECT_FALSE(prompter_.Messages().empty());
  EXPECT_TRUE(import_->ImportAborted);
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], "");
  EXPECT_EQ(shell::FileHeader.HeaderFileName4, "");
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 0);
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 0);
  // The target file must not remain either, or a half-converted profile could be opened later.
  EXPECT_FALSE(platform::FileExists(TitleProfile()));
}

TEST_F(DataAnalysisQuickLoadTest, AProfileOfThisProgramIsCopiedUnderTheApplicationTitle) {
  StartQuick2D();
  const std::string line = Profile("LINE1.00T", 6, 8, Ramp);
  prompter_.QueueOpenFiles({line}, QuickLoadProfileEntry);
  window_.SpeedButton8->click();

  ASSERT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(io::ImportSettings.InputFormatName.Str(), "SONVEXW");
  // Here the bare file name is recorded, whereas the instrument file above is recorded with its
  // full path.
  EXPECT_EQ(shell::Globals.AutoImportFileName, "LINE1.00T");
  EXPECT_EQ(shell::GlobalSettings.ImportDir, folder_ / "proj");  // the folder above PROCDATA
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], TitleProfile());
  EXPECT_EQ(Samples(TitleProfile()), Samples(line));
  EXPECT_TRUE(platform::FileExists(shell::HeaderFileNameFor(TitleProfile())));
  EXPECT_EQ(FilesOtherThan({"in", "proj"}), std::vector<std::string>{});
  EXPECT_EQ(platform::FindEntries(folder_ / "proj/ROHDATA", "*").size(), 2U);  // no scratch files left
  const QPoint p = PixelOf(1, 3, 4);
  // Two samples of different value must differ in colour; an empty picture would show the same
  // colour at both points.
  EXPECT_NE(Picture(1).pixel(p), Picture(1).pixel(PixelOf(1, 6, 1)));  // the section is drawn
}

TEST_F(DataAnalysisQuickLoadTest, ImportInTheEditionsRunsTheQuickLoad) {
  StartQuick2D();
  // An empty list cancels the dialog. That is enough here, since the filter shows which load the
  // menu item started, and it leaves ImportDir at in_ for the second half.
  prompter_.QueueOpenFiles({});
  window_.import1->trigger();
  ASSERT_EQ(prompter_.FileDialogs().size(), 1U);
  EXPECT_EQ(prompter_.FileDialogs().back().filter, QuickLoadDialogFilter());
  EXPECT_FALSE(import_->isVisible());

  // The crosshole module: up to four raw-data lines of the import folder, which becomes the
  // working folder; two lines are overlaid.
  shell::Globals.Quick2DMode = false;
  shell::Globals.CrossholeMode = true;
  const std::string first = Profile("A.DAT", 6, 8, Ramp, "Wigglemode");
  const std::string second = Profile("B.DAT", 6, 8, Flat, "Wigglemode");
  prompter_.QueueOpenFiles({second, first});
  window_.import1->trigger();
  EXPECT_EQ(prompter_.FileDialogs().back().folder, in_);
  EXPECT_TRUE(prompter_.FileDialogs().back().multiSelect);
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], first);
  EXPECT_EQ(shell::FileHeader.DataFileNames[2], second);
  EXPECT_EQ(window_.import1->text().toStdString(), "load");
  // The dialog opened in in_, but the files were picked in PROCDATA, so both folders move to where
  // the files are.
  EXPECT_EQ(shell::GlobalSettings.ImportDir, folder_ / "proj/PROCDATA");
  EXPECT_EQ(shell::Globals.ProjectDir, folder_ / "proj/PROCDATA");
  EXPECT_TRUE(plot::PlotGlobals.OverlaySplit);
  EXPECT_FALSE(plot::PlotGlobals.VerticalSplit);
}

TEST_F(DataAnalysisQuickLoadTest, TheButtonsRepeatTheLoadTheirCaptionsRecord) {
  const std::string line = Profile("LINE1.00T", 6, 8, Ramp);
  const std::string filtered = Profile("LINE2.01T", 6, 8, Flat);
  Open(window_.procdata1, {line});
  ASSERT_EQ(window_.SpeedButton8->text().toStdString(), "proc");
  TextQuestion shown;
  // Registered before Open because the name filter is asked for while the load runs; the
  // question's text ends up in shown.
  AnswerNextTextQuestion(QStringLiteral("*.01T"), shown);
  Open(window_.procdatafilter2, {filtered});
  ASSERT_EQ(window_.SpeedButton25->text().toStdString(), "procf");

  // "procf" on the second line's button asks for the name filter again while "proc" stays on
  // the primary one.
  prompter_.Clear();
  // Emptied so that the prompt checked below can only come from the repeat, not from the first
  // load.
  shown = {};
  AnswerNextTextQuestion(QStringLiteral("*.01T"), shown);
  prompter_.QueueOpenFiles({filtered});
  window_.SpeedButton25->click();
  EXPECT_EQ(shown.prompt.toStdString(), "enter individual name filter");
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "procdata - filter |*.01T");
  EXPECT_EQ(shell::FileHeader.DataFileNames[2], filtered);
  EXPECT_EQ(window_.SpeedButton8->text().toStdString(), "proc");

  struct Case {
    QToolButton* button;
    const char* caption;
    const char* filter;  // of the dialog the repeat opens; "" for none
  };
  // SpeedButton25 appears with two captions and SpeedButton8 with two others, so the table shows
  // that the caption, not the button, selects the load.
  const Case cases[] = {
      {window_.SpeedButton8, "proc", "procdata(*.??t)|*.??t"},
      {window_.SpeedButton24, "raw", "rohdata(*.dat)|*.dat"},
      {window_.SpeedButton25, "raw", "rohdata(*.dat)|*.dat"},
      {window_.SpeedButton25, "proc", "procdata(*.??t)|*.??t"},
      {window_.SpeedButton8, "load", ""},  // a caption of no load
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.caption) + " " + c.button->toolTip().toStdString());
    // Drops the dialogs of the previous case, so the count of one below belongs to this click.
    prompter_.Clear();
    c.button->setText(QString::fromLatin1(c.caption));
    // Cancelling keeps the loaded profiles unchanged between cases. For "load" no dialog opens and
    // this answer stays unused.
    prompter_.QueueOpenFiles({});
    c.button->click();
    if (*c.filter == '\0') {
      EXPECT_TRUE(prompter_.FileDialogs().empty());
    } else {
      ASSERT_EQ(prompter_.FileDialogs().size(), 1U);
      EXPECT_EQ(prompter_.FileDialogs().back().filter, c.filter);
    }
  }
  // "import" opens the import window.
  io::TDataImport import;
  import.FormCreate();
  // This test never called StartQuick2D, so the button needs a window supplied here.
  io::DataImport = &import;
  window_.SpeedButton24->setText(QStringLiteral("import"));
  window_.SpeedButton24->click();
  // The click has returned while the window is still open, so it is not shown modally.
  EXPECT_TRUE(import.isVisible());
  import.close();
  // Cleared here because the local window is destroyed at the end of this body, before TearDown
  // runs.
  io::DataImport = nullptr;
}

}  // namespace
}  // namespace analysis
