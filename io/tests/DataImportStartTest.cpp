// The start of a conversion from the data import dialog: the refusals and their messages, the
// input dialog each sequence opens, the input-file list it builds, the conversion with the
// module windows disabled, the trace-header table after a shot conversion, and the file named
// on the command line converted without dialogs.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "io/forms/TraceHeaderTabellaForm.h"
#include "io/import/tests/ImportRunFixture.h"
#include "io/import/tests/RadarFixtures.h"
#include "io/tests/DataImportFixture.h"
#include "platform/FileSystem.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/TempFolder.h"
#include "shell/project/ProjectState.h"
#include "shell/state/CommandLine.h"
#include "shell/state/ShellState.h"

namespace io {
namespace {

using testsupport::DataImportTest;

// Leaves the window ready for a conversion that raises no message, so a test changes just what it
// is about and then starts.
class DataImportStartTest : public DataImportTest {
 protected:
  // The base set-up comes first because the lines after it fill the controls of its window and
  // overwrite global state. Input and project get separate folders, so a test can tell from the
  // path which of the two the dialog used.
  void SetUp() override {
    DataImportTest::SetUp();
    std::filesystem::create_directories(folder_ / "input");
    std::filesystem::create_directories(folder_ / "project/ROHDATA");
    std::filesystem::create_directories(folder_ / "project/ASCII");
    shell::Globals.ProjectDir = folder_ / "project";
    shell::GlobalSettings.ImportDir = folder_ / "input";
    // A FREE 16-bit line of 4 traces of 5 samples, named after its input file, nothing asked.
    ChooseFormat("FREE XXBIT");
    // Index 1 is the 16-bit layout that InputFile() writes. Index -1 would leave no layout chosen,
    // and the start then refuses the format.
    window_->FreeBitGroup->SetItemIndex(1);
    Choose(window_->FileNameSpecBox, &TDataImport::FileNameSpecBoxChange, "original name");
    ChooseSequence("no");
    // The first entry spells out std::pair because the element type of the list is deduced from
    // it; the plain braces after it could not supply one. Five samples match InputFile(), and 0 to
    // 3 spans its four traces at a spacing of 1.
    for (auto [edit, text] : {std::pair{window_->FileHeaderEdit, "16"}, {window_->TraceHeaderEdit, "8"},
                              {window_->SampleNumberEdit, "5"}, {window_->TimeIncrementEdit, "0.5"},
                              {window_->XStartEdit, "0"}, {window_->XEndEdit, "3"}}) {
      edit->setText(QString::fromLatin1(text));
    }
    window_->CheckExistingFilesButton->setChecked(false);
    // The arguments are global to the process. A file name left there by another test could be
    // taken for one to convert, so they are cleared here and again in TearDown().
    shell::SetCommandLineArguments({});
  }
  void TearDown() override {
    shell::SetCommandLineArguments({});
    DataImportTest::TearDown();
  }

  // Returns the path of the written file. Sample s of trace t holds 100 * t + s, so trace 3 reads
  // 301 to 305. The five samples per trace must agree with SampleNumberEdit from SetUp().
  std::string InputFile(const std::string& name, int32_t traces = 4) {
    return folder_.Write("input/" + name, importtest::Free16BitFile(traces, 5));
  }
  // Starts with `files` chosen in the input dialog (none: the dialog is cancelled).
  void Start(std::vector<std::string> files = {}) {
    if (!files.empty()) prompter_.QueueOpenFiles(std::move(files));
    window_->StartConversionClick();
  }
  // Entry 0 of the list is not used: with a count of 3 the names are entries 1 to 3. Entries
  // behind the count are left out, as they need not belong to the last start.
  std::vector<std::string> FileList() const {
    const ImportConversionState& c = ImportConversion;
    return {c.ImportFileList.begin() + 1, c.ImportFileList.begin() + 1 + c.ImportFileCount};
  }

  // A fixture of the import tests.
  static std::filesystem::path ImportFixture(const std::string& name) {
    // Goes up two levels from the data folder of these tests and down into that of the import
    // tests: a/tests/data becomes a/import/tests/data.
    return std::filesystem::path(SV_TEST_DATA_DIR).parent_path().parent_path() / "import/tests/data" / name;
  }
  // A SEG-Y file of the import tests (3 traces of 6 IEEE samples, big-endian).
  static std::filesystem::path SegyFixture() { return ImportFixture("segy_5_big.sgy"); }
  // The samples of trace `trace` of a written data file, with its header in the header globals.
  static std::vector<float> WrittenTrace(const std::string& dataFile, int32_t trace) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    // The header is read before the traces because ReadTrace() needs its number of samples. This
    // replaces the global header, so a check of shell::FileHeader after this call sees what was
    // written to disk, not what the conversion left in memory.
    h.HeaderFileName2 = shell::HeaderFileNameFor(dataFile);
    shell::ReadFileHeader(1, shell::HeaderModeAll, 1);
    platform::RecordFile file;
    if (!shell::OpenTraceFile(file, dataFile)) return {};
    // Traces are counted from 1 and read in sequence, each overwriting the buffer, so the wanted
    // one is there when the loop ends. A failed open or read gives an empty vector, which no
    // expected trace equals.
    for (int32_t t = 1; t <= trace; ++t) {
      if (!shell::ReadTrace(file, shell::Traces.TraceBuffer, h.NumberOfSamples)) return {};
    }
    // The samples start at index 1 of the buffer.
    const float* samples = &shell::Traces.TraceBuffer[1];
    return {samples, samples + h.NumberOfSamples};
  }

  // Belongs to the test object, so the loops that call TearDown() and SetUp() by hand keep the
  // same folder, and files from one pass are still there in the next.
  platform::testsupport::TempFolder folder_;
};

TEST_F(DataImportStartTest, RefusalsShowTheirMessagesAndStartNothing) {
  using Self = DataImportStartTest;
  // A count of 0 file dialogs means the start was refused before asking for input; 1 means the
  // reason came up after the input dialog, or that dialog was cancelled. The messages are compared
  // in order and in full.
  struct Case {
    const char* what;
    std::function<void(Self&)> setUp;
    std::vector<std::string> messages;
    size_t fileDialogs;
  };
  // This file is never written: the cases that choose it are refused because of the format. With
  // ".lst" added it is the list file that cannot be opened.
  const std::string chosen = folder_ / "input/x.bin";
  auto sorry = [](const std::string& name) { return "sorry format " + name + " is not implemented until now"; };
  const Case cases[] = {
      {"multichannel without original names",
       [](Self& t) {
         t.ChooseSequence("multichannel");
         t.Choose(t.window_->FileNameSpecBox, &TDataImport::FileNameSpecBoxChange, "automatic name");
       },
       {"file naming must be set to original name for multichannel data - please change"}, 0},
      {"no format", [](Self& t) { t.ChooseFormat(""); },
       {"no input format specified - please enter wanted input format"}, 0},
      {"direction equals constant",
       [](Self& t) {
         // The two boxes differ in case, "Y" and "y", and must still count as the same axis.
         // Format names are stricter: "segy" is refused further down.
         t.Choose(t.window_->ProfDirBox, &TDataImport::ProfDirBoxChange, "Y");
         t.Choose(t.window_->ProfConstBox, &TDataImport::ProfConstBoxChange, "y");
       },
       {"profile direction = profile constant - please change"}, 0},
      {"shot along z",
       [](Self& t) {
         t.ChooseDataType(1);
         t.Choose(t.window_->ProfDirBox, &TDataImport::ProfDirBoxChange, "Z");
       },
       {"profile direction must be x or y - please change"}, 0},
      {"unknown units",
       [](Self& t) {
         // Both units are wrong at once, to show that the first message does not end the checks:
         // the distance message comes first, then the time message of the same start.
         t.Choose(t.window_->DistDimBox, &TDataImport::DistDimBoxChange, "FURLONG");
         t.Choose(t.window_->TimeDimBox, &TDataImport::TimeDimBoxChange, "hours");
       },
       {"distance dimension not specified - please change", "time dimension not specified - please change"}, 0},
      {"text in a number edit", [](Self& t) { t.window_->XEndEdit->setText(QStringLiteral("abc")); },
       {"'abc' is not a valid floating point value"}, 0},
      {"3D file of IDS", [](Self& t) {
         // This is a correction and not a refusal. The start reports the changed sequence and goes
         // on to the input dialog, hence one file dialog, which the empty choice then cancels.
         t.ChooseFormat("IDS");
         t.ChooseSequence("3D-file equidistant");
         t.prompter_.QueueOpenFiles({});  // cancelled
       },
       {"conversion sequence has been automatically changed from 3D-file equidistant to multichannel"}, 1},
      {"unknown format", [&](Self& t) { t.ChooseFormat("NO-SUCH-FORMAT"); t.prompter_.QueueOpenFiles({chosen}); },
       {sorry("NO-SUCH-FORMAT")}, 1},
      {"format in other capitals", [&](Self& t) { t.ChooseFormat("segy"); t.prompter_.QueueOpenFiles({chosen}); },
       {sorry("segy")}, 1},
      {"free layout without bits",
       [&](Self& t) {
         // With no layout chosen the format name is known but there is nothing to convert with, so
         // it ends in the same message as an unknown format.
         t.window_->FreeBitGroup->SetItemIndex(-1);
         t.prompter_.QueueOpenFiles({chosen});
       },
       {sorry("FREE XXBIT")}, 1},
      {"unreadable list", [&](Self& t) { t.ChooseSequence("several lines"); t.prompter_.QueueOpenFiles({chosen + ".lst"}); },
       {"error during assigning list file " + chosen + ".lst"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the state of SetUp(). The calls stay paired: the first TearDown() here
    // closes the SetUp() made by the test framework, and the framework's own TearDown() closes the
    // last one.
    TearDown();
    SetUp();
    // Comes after SetUp(), so that nothing the choices made there may have recorded is counted as
    // a message of the case.
    prompter_.Clear();
    c.setUp(*this);
    // Puts the button in the state a mouse press leaves. A refused start has to release it as
    // well, or it would stay drawn as pressed.
    window_->StartConversion->setDown(true);
    window_->StartConversionClick();
    EXPECT_EQ(prompter_.MessageTexts(), c.messages);
    EXPECT_EQ(prompter_.FileDialogs().size(), c.fileDialogs);
    EXPECT_FALSE(window_->StartConversion->isDown());
    // The folder outlives the passes, so output written by one case would fail the cases after it
    // too.
    EXPECT_TRUE(importtest::DataFilesIn(folder_ / "project/ROHDATA").empty());
  }
}

TEST_F(DataImportStartTest, TheInputDialogFollowsSequenceAndFormat) {
  struct Case {
    const char* format;
    const char* sequence;
    std::string folder;
    std::string filter;
    bool multiSelect;
  };
  // The cases differ in folder as well as filter: the geometry file list is looked for in ASCII of
  // the project, the others in the import folder. For "parallel lines" the format decides whether
  // a list file and several files can be chosen.
  const std::string input = folder_ / "input";
  const std::string ascii = folder_ / "project/ASCII";
  const std::string segy = "SEGY-files|*.sgy;*.seg;*.segy|original data|*.*";
  const Case cases[] = {
      {"SEGY", "no", input, segy, false},
      {"SEGY", "parallel lines", input, segy + "|file list|*.lst", true},
      {"3D-Radar", "parallel lines", input, "3D-Radar volume files|*.vol|original data|*.*", false},
      {"SEGY", "multi components", input, "multi components geometry files|multicomponents.*", false},
      {"SEGY", "geometry filelist", ascii, "geometry files|geometry.*", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " " + c.sequence);
    prompter_.Clear();
    ChooseFormat(c.format);
    window_->SwapBytesBoolean->setChecked(false);  // "3dr-format" for 3D-Radar
    // The answer has to be queued before ChooseSequence(), because the question comes up while the
    // sequence is being chosen and not at the start.
    prompter_.QueueYesNo(false);  // keep "read traceincr." (asked for the geometry sequences)
    ChooseSequence(c.sequence);
    // An empty choice cancels the dialog, so no file is needed and the recorded request is all
    // there is to check.
    prompter_.QueueOpenFiles({});
    window_->StartConversionClick();
    // Must be an ASSERT, since front() on an empty list is undefined.
    ASSERT_EQ(prompter_.FileDialogs().size(), 1U);
    const platform::FileDialogRequest& dialog = prompter_.FileDialogs().front();
    EXPECT_EQ(dialog.folder, c.folder);
    EXPECT_EQ(dialog.filter, c.filter);
    EXPECT_EQ(dialog.multiSelect, c.multiSelect);
  }
  // The sequence "geometry file" asks for the geometry file first; cancelling it ends the start.
  prompter_.Clear();
  prompter_.QueueYesNo(false);
  ChooseSequence("geometry file");
  prompter_.QueueOpenFiles({});
  window_->StartConversionClick();
  ASSERT_EQ(prompter_.FileDialogs().size(), 1U);
  EXPECT_EQ(prompter_.FileDialogs().front().filter, "geometry files|geometry.*");
}

TEST_F(DataImportStartTest, ChosenFilesAndListFilesMakeTheInputList) {
  ChooseFormat("NO-SUCH-FORMAT");  // builds the list, then ends with the "not implemented" warning
  const std::string sorry = "sorry format NO-SUCH-FORMAT is not implemented until now";
  const std::string question = "filenames have different lengths - sorting may be incorrect - resort based on filenamelengths?";
  ChooseSequence("combine lines/shots");
  const std::string in = folder_ / "input";
  // As text, "B10.DZT" comes before "B9.DZT" because '1' is less than '9'. Sorted by length, the
  // six-character names B1 and B9 come first and the seven-character B10 last. The files are
  // chosen in neither order, so an unsorted list fails both passes.
  for (bool byLength : {false, true}) {
    prompter_.Clear();
    prompter_.QueueYesNo(byLength);
    Start({in + "/B10.DZT", in + "/B9.DZT", in + "/B1.DZT"});
    const std::vector<std::string> expected =
        byLength ? std::vector<std::string>{"B1.DZT", "B9.DZT", "B10.DZT"} : std::vector<std::string>{"B1.DZT", "B10.DZT", "B9.DZT"};
    EXPECT_EQ(FileList(), expected);
    EXPECT_EQ(prompter_.Questions(), std::vector<std::string>{question});
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{sorry});
  }
  // The list holds bare names; the folder they were chosen from is kept in ImportDir.
  EXPECT_EQ(shell::GlobalSettings.ImportDir, in);

  // A list of 6000 lines and a choice of 5001 files both give 5000 entries and one warning.
  std::string lines;
  for (int i = 1; i <= 6000; ++i) lines += "L" + std::to_string(i) + ".DZT\r\n";
  std::vector<std::string> many;
  // Counting from 10000 gives names of equal length, F10000 to F15000, so differing lengths play
  // no part in this choice. 5001 is the smallest number above the limit.
  for (int i = 0; i < 5001; ++i) many.push_back(in + "/F" + std::to_string(10000 + i) + ".DZT");
  // The ending ".LST" in capitals must be recognised as a list file too.
  for (const std::vector<std::string>& choice : {std::vector<std::string>{folder_.Write("input/lines.LST", lines)}, many}) {
    prompter_.Clear();
    Start(choice);
    EXPECT_EQ(ImportConversion.ImportFileCount, 5000);
    EXPECT_EQ(prompter_.MessageTexts(), (std::vector<std::string>{"max number of 5000 datasets reached", sorry}));
  }

  // A list naming a file outside the input folder is refused before anything is converted.
  prompter_.Clear();
  // The first name is acceptable and the second climbs out of the folder, so one bad line refuses
  // the whole list. The "not implemented" message is absent because the start ends before it looks
  // at the format.
  Start({folder_.Write("input/bad.lst", "a.dzt\n../../etc/passwd\n")});
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"file name leaves the input folder - please check ../../etc/passwd"});

  // With the sequence "no" a list file is a data file like any other.
  ChooseSequence("no");
  prompter_.Clear();
  // Uses the list written above. If it were still read as a list, 5000 names would appear here and
  // not its own.
  Start({in + "/lines.LST"});
  EXPECT_EQ(FileList(), std::vector<std::string>{"lines.LST"});
}

TEST_F(DataImportStartTest, AConversionDisablesTheModuleWindowsAndListsItsOutput) {
  QWidget moduleWindow;
  // The null entry stands for a module window that does not exist; the conversion has to pass over
  // it.
  window_->ModuleWindows = [&] { return std::vector<QWidget*>{&moduleWindow, nullptr}; };
  bool enabledDuringConversion = true;
  // This hand-over is called while the conversion runs, so it serves as a probe for the state of
  // the module window. The flag starts as true, so the test also fails if the hand-over is never
  // called.
  ImportHandOver.LoadInto2DWindow = [&](const std::string&, int32_t) {
    enabledDuringConversion = moduleWindow.isEnabled();
    return true;
  };
  window_->resize(1000, 700);
  Start({InputFile("line7.bin")});

  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  // The output name is the input name in capitals, filled up with underscores to eight characters:
  // "line7" becomes "LINE7___".
  const std::string output = folder_ / "project/ROHDATA/LINE7___.DAT";
  EXPECT_EQ(WrittenTrace(output, 3), (std::vector<float>{301, 302, 303, 304, 305}));
  // Relies on WrittenTrace() having just loaded the header of the output file.
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 4);
  EXPECT_FALSE(enabledDuringConversion);
  EXPECT_TRUE(moduleWindow.isEnabled());
  // The report view lists the output.
  ASSERT_TRUE(window_->ListBox1->isVisibleTo(window_.get()));
  const QList<QListWidgetItem*> listed = window_->ListBox1->findItems(QStringLiteral("LINE7___"), Qt::MatchContains);
  EXPECT_FALSE(listed.isEmpty());
}

// A 32-bit HCD line is converted as scaled floats; the window then shows the chosen scaling and
// output format again, and a 16-bit line converted next keeps its samples.
TEST_F(DataImportStartTest, TheScaledFloatsOfAThirtyTwoBitHcdLineHoldForThatLineOnly) {
  for (const char* file : {"LINE5.HAD", "LINE5.HCD", "LINE16.HAD", "LINE16.HCD"}) {
    std::filesystem::copy_file(ImportFixture(file), folder_ / ("input/" + std::string(file)));
  }
  ChooseFormat("HCD");
  // Both settings are given explicitly, because the checks below compare the controls with exactly
  // these values after the 32-bit line.
  window_->OutputFormatBox->setCurrentText(QStringLiteral("new 16 bit integer"));
  window_->InputScalingEdit->setText(QStringLiteral("1"));
  Start({folder_ / "input/LINE5.HCD"});
  // The chosen 16-bit format must be back in the header as well as in the controls, or the next
  // line would be converted as floats too.
  EXPECT_EQ(shell::FileHeader.DataFormat, 2);
  EXPECT_EQ(window_->InputScalingEdit->text(), QStringLiteral("1"));
  EXPECT_EQ(window_->OutputFormatBox->currentText(), QStringLiteral("new 16 bit integer"));

  Start({folder_ / "input/LINE16.HCD"});
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(WrittenTrace(folder_ / "project/ROHDATA/LINE16__.DAT", 2),
            (std::vector<float>{32760, -32760, 200, -2, 3, 0}));  // 16-bit records stop at 32760
  // Here the value comes from the written file, whose header WrittenTrace() has loaded.
  EXPECT_EQ(shell::FileHeader.DataFormat, 2);
}

TEST_F(DataImportStartTest, AShotConversionOpensTheTraceHeaderTable) {
  // The table is expected after data types 1 and 7. The last case has no input file, so its
  // conversion fails and nothing may open.
  struct Case {
    int dataType;
    const char* sequence;
    bool inputThere;
    bool tableShown;
  };
  const Case cases[] = {
      {1, "no", true, true},   {7, "combine lines/shots", true, true}, {0, "no", true, false},
      {5, "parallel lines", true, false}, {6, "no", false, false},  // the conversion failed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dataType) + " " + c.sequence);
    TearDown();
    SetUp();
    prompter_.Clear();
    ChooseDataType(c.dataType);
    ChooseSequence(c.sequence);
    const std::string file = c.inputThere ? InputFile("shot.bin") : folder_ / "input/none.bin";
    bool shown = false;
    bool buttonsShown = false;
    int32_t rows = 0;
    if (c.tableShown) {
      // Has to be set before Start(), because a modal dialog holds up the caller until it is
      // closed. It is left out where no table is expected.
      platform::testsupport::HandleNextModalDialog([&](QWidget* dialog) {
        // Gives null for a dialog of another class. The results then keep their failing values,
        // and the dialog is closed all the same so the test can go on.
        auto* table = qobject_cast<TTraceHeaderTabellaForm*>(dialog);
        shown = table != nullptr && table->windowTitle().startsWith(QStringLiteral("edit trace header coordinates"));
        buttonsShown = table != nullptr && table->ActualizeFileHeader->isVisibleTo(table) &&
                       table->ActualizeFromFileheader->isVisibleTo(table);
        rows = table != nullptr ? table->Table.TraceCount() : 0;
        dialog->close();
      });
    }
    Start({file});
    // Lets events still waiting after the start run before the results are checked.
    QApplication::processEvents();
    EXPECT_EQ(shown, c.tableShown);
    EXPECT_EQ(buttonsShown, c.tableShown);
    EXPECT_EQ(rows, c.tableShown ? 4 : 0);  // the four traces of the new profile
    EXPECT_EQ(TraceHeaderTabellaForm, nullptr);  // freed when it closed
    EXPECT_EQ(TabellaMode, 0);
  }
}

TEST_F(DataImportStartTest, ParallelLinesKeepTheWindowsHeaderAsTheNextTemplate) {
  ChooseSequence("parallel lines");
  window_->LineDistanceEdit->setText(QStringLiteral("2.5"));
  Start({InputFile("p1.bin"), InputFile("p2.bin")});
  ASSERT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(importtest::DataFilesIn(folder_ / "project/ROHDATA"), (std::vector<std::string>{"P1______.DAT", "P2______.DAT"}));

  // Wipes the header in memory, so the values checked below can come from nowhere but the
  // template.
  shell::SetFileHeaderDefaults();
  // The window must be hidden first: show() on a visible window does nothing.
  window_->hide();
  window_->show();  // an ordinary show reads the template
  EXPECT_FLOAT_EQ(shell::FileHeader.LineIncrement, 2.5F);
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 5);
}

TEST_F(DataImportStartTest, ACommandLineFileIsConvertedIntoItsProject) {
  struct Case {
    const char* folder;       // of the file, under the test folder
    const char* projectDir;   // expected
  };
  // A file in a folder "ascii", in small letters too, belongs to the project above it; in another
  // folder, that folder itself becomes the project. Neither has a ROHDATA folder yet, so the
  // conversion must create it.
  const Case cases[] = {{"P/ascii", "P"}, {"D", "D"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    std::filesystem::create_directories(folder_ / c.folder);
    const std::string file = folder_ / (std::string(c.folder) + "/x.sgy");
    std::filesystem::copy_file(SegyFixture(), file);
    // The first argument is the program name, the second the file to convert.
    shell::SetCommandLineArguments({"Sonvexw", file});
    // Code 20 selects SEGY. It has to be set before show(), which runs the whole conversion, and
    // again in each pass because closing the window resets it to 0.
    ImportConversion.DirectImportFormatCode = 20;
    window_->show();
    EXPECT_TRUE(prompter_.FileDialogs().empty());
    EXPECT_EQ(shell::Globals.ProjectDir, folder_ / c.projectDir);
    EXPECT_EQ(shell::GlobalSettings.ImportDir, folder_ / c.folder);
    EXPECT_EQ(importtest::DataFilesIn(folder_ / (std::string(c.projectDir) + "/ROHDATA")),
              std::vector<std::string>{"X_______.DAT"});
    // Closes the window, which also makes the show() of the next pass a real one.
    window_->FormMouseMove();
    EXPECT_FALSE(window_->isVisible());
  }
}

TEST_F(DataImportStartTest, ThreeDRadarIsConvertedByItsOwnImportWithItsNavigationFile) {
  const std::filesystem::path fixtures = SegyFixture().parent_path();
  // The navigation file is copied next to the volume but not chosen in the dialog, so the import
  // has to find it by itself.
  for (const char* name : {"R3D32.vol", "R3D32.nav"}) {
    std::filesystem::copy_file(fixtures / name, folder_ / ("input/" + std::string(name)));
  }
  ChooseFormat("3D-Radar");
  ChooseSequence("multichannel");
  Start({folder_ / "input/R3D32.vol"});
  EXPECT_TRUE(prompter_.MessageTexts().empty()) << prompter_.LastMessageText();
  EXPECT_FALSE(window_->ImportAborted);
  EXPECT_EQ(importtest::DataFilesIn(folder_ / "project/ROHDATA"),
            (std::vector<std::string>{"R3D32000.DAT", "R3D32001.DAT", "R3D32002.DAT"}));
  // The expected values are 1000 * channel + 10 * trace + sample: channel 3, trace 5 gives 3051 to
  // 3054.
  EXPECT_EQ(WrittenTrace(folder_ / "project/ROHDATA/R3D32002.DAT", 5),
            (std::vector<float>{3051, 3052, 3053, 3054}));
  // File names count the channels from 000 and the header counts from 1, so R3D32002 carries
  // channel 3. The header is the one WrittenTrace() has just read.
  EXPECT_FLOAT_EQ(shell::FileHeader.ChannelNumber, 3.0F);
}

}  // namespace
}  // namespace io
