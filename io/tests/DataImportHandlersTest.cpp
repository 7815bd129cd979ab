// The option handlers of the data import dialog: questions, defaults, typed names and the
// interlocks between options.
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <cctype>
#include <string>

#include "io/tests/DataImportFixture.h"
#include "platform/qt/RadioGroup.h"
#include "shell/project/ProjectState.h"

namespace io {
namespace {

using testsupport::DataImportTest;

// Exercises what the handlers do beyond the display: they ask questions, fill in defaults, write
// to the shared header and tick or untick other options. Answers for the scripted prompter must be
// queued before the action that asks, and the questions and messages it collected are compared
// afterwards. Most handlers run through the Choose helpers or a toggle, and ApplyControls is
// called where the values of the edits have to reach the globals. Several tests set a deliberately
// different value first, so that the effect of the handler can be told apart from the starting
// state.
class DataImportHandlersTest : public DataImportTest {};

// Plays both answers to the same question: No leaves the option ticked, Yes unticks it and thereby
// disables the fixed end coordinate.
TEST_F(DataImportHandlersTest, AGeometrySequenceAsksBeforeTheTraceIncrementOptionGoes) {
  ChooseFormat("RADAN");
  window_->ReadTraceInc->setChecked(true);
  ASSERT_TRUE(window_->ReadTraceInc->isEnabled());

  // Must come before the choice, since the handler asks while it runs and needs the answer at that
  // moment.
  prompter_.QueueYesNo(false);
  ChooseSequence("geometry filelist");
  EXPECT_EQ(prompter_.Questions(), std::vector<std::string>{"option read trace increment will be deactivated - ok?"});
  EXPECT_TRUE(window_->ReadTraceInc->isChecked());  // No keeps it

  prompter_.QueueYesNo(true);
  ChooseSequence("geometry file");
  EXPECT_FALSE(window_->ReadTraceInc->isChecked());
  EXPECT_FALSE(window_->FixEndCoordinate->isEnabled());
  // Together with the count of two below, this shows that each geometry choice asked exactly once.
  EXPECT_TRUE(prompter_.AllAnswersUsed());

  ChooseSequence("parallel lines");  // other sequences ask nothing
  EXPECT_EQ(prompter_.Questions().size(), 2U);
}

TEST_F(DataImportHandlersTest, DefaultScalingFollowsTheFormatAndSwitchesTo32BitOutput) {
  // PULSEEKKO appears twice because its default depends on the 16 bit option: 10000 without it and
  // 1 with it. SEG2 brings no default of its own, so the typed 3.5 stays.
  struct Case {
    const char* format;
    bool sixteenBit;  // "16 bit data" of PulseEkko
    const char* scaling;
  };
  const Case cases[] = {
      {"PULSEEKKO", false, "10000"}, {"PULSEEKKO", true, "1"}, {"MALA RD7", false, "0.00002"},
      {"SEG2", false, "3.5"},       {"RADAN", false, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + (c.sixteenBit ? " 16 bit" : ""));
    ChooseFormat(c.format);
    // Output format and scaling are put to other values in each row; otherwise the switch to 32
    // bit done by the previous row would hide a handler that does nothing.
    shell::FileHeader.DataFormat = 2;
    window_->OutputFormatBox->setCurrentText(QStringLiteral("new 16 bit integer"));
    window_->InputScalingEdit->setText(QStringLiteral("3.5"));
    // Set after the format was chosen, because this box gets its "16 bit data" meaning from the
    // format.
    window_->ReadTraceHeader->setChecked(c.sixteenBit);
    window_->DefaultImportScalingClick();
    EXPECT_EQ(Text(window_->InputScalingEdit), c.scaling);
    EXPECT_EQ(window_->OutputFormatBox->currentText().toStdString(), "new 32 bit floating point");
    EXPECT_EQ(shell::FileHeader.DataFormat, 3);
    // The handler has already passed the scaling on to the header, as no ApplyControls comes in
    // between.
    EXPECT_FLOAT_EQ(shell::FileHeader.InputScaling, std::stof(c.scaling));
  }
}

TEST_F(DataImportHandlersTest, ATypedNameInTheFileNamingBoxIsAManualOutputName) {
  // Text that is not one of the naming schemes is taken as the file name itself, and the scheme
  // becomes "manual input".
  Choose(window_->FileNameSpecBox, &TDataImport::FileNameSpecBoxChange, "LINE_A");
  EXPECT_EQ(shell::FileHeader.FileNameSpec.Str(), "manual input");
  EXPECT_EQ(Text(window_->FileNameEdit), "LINE_A");
  EXPECT_EQ(shell::FileNaming.ManualFileName, "LINE_A");
  // The handler leaves the typed text standing in the box; the next AdaptWindow replaces it with
  // the name of the scheme, while the name lives on in its own edit.
  EXPECT_EQ(window_->FileNameSpecBox->currentText().toStdString(), "LINE_A");

  window_->AdaptWindow();
  EXPECT_EQ(window_->FileNameSpecBox->currentText().toStdString(), "manual input");
  EXPECT_TRUE(window_->FileNameEdit->isEnabled());
  EXPECT_EQ(Text(window_->FileNameEdit), "LINE_A");
}

// Typed into the format box and taken with Return: a name that is a format stays as typed, also
// where longer names begin with it; the beginning of a name completes to it.
TEST_F(DataImportHandlersTest, ATypedFormatNameIsTakenAsTypedAndABeginningIsCompleted) {
  // BGREMR is the critical row: it is a format in its own right and also the beginning of
  // BGREMRNEW, so completion must not lengthen it. BGREMRN is no format and has to become
  // BGREMRNEW.
  struct Case {
    const char* typed;
    const char* taken;
  };
  // Names are completed in the box that has the focus.
  QLineEdit* edit = window_->InputFormatBox->lineEdit();
  window_->show();
  window_->activateWindow();
  edit->setFocus();
  // Lets the window activation and the focus change take effect before the first key arrives.
  QApplication::processEvents();
  for (const Case c : {Case{"BGREMR", "BGREMR"}, Case{"ASCII-MATRIX", "ASCII-MATRIX"}, Case{"SEG2", "SEG2"},
                       Case{"BGREMRN", "BGREMRNEW"}}) {
    SCOPED_TRACE(c.typed);
    edit->clear();
    // The name is sent key by key because setting the text in one go would bypass the completion
    // that is being tested.
    for (const char letter : std::string(c.typed)) {
      // The key codes of letters, digits and '-' are their upper-case characters.
      QKeyEvent press(QEvent::KeyPress, std::toupper(letter), Qt::NoModifier, QString(QChar::fromLatin1(letter)));
      // sendEvent delivers at once and does not take ownership, so an event on the stack is fine
      // here.
      QApplication::sendEvent(edit, &press);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    // The setting and the visible text are compared separately, since a completed name could reach
    // one and not the other.
    EXPECT_EQ(ImportSettings.InputFormatName.Str(), c.taken);
    EXPECT_EQ(window_->InputFormatBox->currentText().toStdString(), c.taken);
  }
}

// Ticking one option can set off a chain through others. In the IDS part the swap box ticks the
// coordinates, these untick the trace increment, and that in turn disables the fixed end
// coordinate.
TEST_F(DataImportHandlersTest, OptionInterlocksCascade) {
  ChooseFormat("IDS");
  TDataImport& w = *window_;
  // Unticked and ticked again because Qt reports a toggle only when the state changes; on a box
  // that is already ticked the handler would not run.
  w.ReadTraceInc->setChecked(false);
  w.ReadTraceInc->setChecked(true);
  ASSERT_TRUE(w.FixEndCoordinate->isEnabled());
  // Setting the state from code works on a disabled box too, so this does not depend on the
  // coordinates being ticked first.
  w.ReadFileHeader->setChecked(true);
  w.ReadCoordinates->setChecked(true);
  EXPECT_TRUE(w.SwapBytesBoolean->isEnabled());  // "anten.array-coord." with the old IDS system

  // Brings the options into the state opposite to the expected one: coordinates off and trace
  // increment on, so that both must change through the single tick that follows.
  w.ReadCoordinates->setChecked(false);
  w.ReadTraceInc->setChecked(true);
  w.SwapBytesBoolean->setChecked(true);  // ticks the coordinates, which untick the trace increment
  EXPECT_TRUE(w.ReadCoordinates->isChecked());
  EXPECT_FALSE(w.ReadTraceInc->isChecked());
  EXPECT_FALSE(w.FixEndCoordinate->isEnabled());

  // SEG-Y: ignoring the coordinate scaler offers the two factors, both 1.
  ChooseFormat("SEGY");
  // A leftover marker limit in a field that SEG-Y reuses for the coordinate factor. The tick must
  // replace it with 1, or the coordinates would be multiplied by 57471.
  w.MinMarkerEdit->setText(QStringLiteral("57471"));
  w.IgnoreCoordinateScaler->setChecked(true);
  EXPECT_TRUE(Shown(w.MinMarkerEdit) && Shown(w.MaxMarkerEdit));
  EXPECT_EQ(Text(w.MinMarkerLabel), "coord.scaler");
  EXPECT_EQ(Text(w.MinMarkerEdit), "1");
  w.MaxMarkerEdit->setText(QStringLiteral("0.1"));
  ASSERT_TRUE(w.ApplyControls());
  // The second marker field holds the elevation factor while the scaler is ignored.
  EXPECT_FLOAT_EQ(SeismicImport.ElevationFactor, 0.1F);
  w.IgnoreCoordinateScaler->setChecked(false);
  EXPECT_FALSE(Shown(w.MinMarkerEdit));

  // The time stamps of Proceq files are in ns with increments in ps.
  w.SEGYProceqTimeStamp->setChecked(true);
  EXPECT_EQ(shell::FileHeader.TimeDimension.Str(), "ns");
  EXPECT_TRUE(w.TimeIncrementInPs->isChecked());
  EXPECT_EQ(Text(w.ReadCoordinates), "read coordinates");
}

// The handler reacts to the tick by reporting the conflict and unticking the box again, so the
// option never stays on with this sequence.
TEST_F(DataImportHandlersTest, CorrectForOffsetIsRefusedForEquidistant3DFiles) {
  ChooseSequence("3D-file equidistant");
  window_->CorrectForOffset->setChecked(true);
  EXPECT_FALSE(window_->CorrectForOffset->isChecked());
  EXPECT_EQ(prompter_.LastMessageText(),
            "correct for offset not supported for conversion sequence 3D-file equidistant - please change to e.g. "
            "multichannel");

  ChooseSequence("multichannel");
  window_->CorrectForOffset->setChecked(true);
  EXPECT_TRUE(window_->CorrectForOffset->isChecked());
  // Still the one message from the refusal: neither the automatic unticking nor the accepted tick
  // added another.
  EXPECT_EQ(prompter_.Messages().size(), 1U);
}

TEST_F(DataImportHandlersTest, UnitChoicesSetTheHeaderUnits) {
  Choose(window_->DistDimBox, &TDataImport::DistDimBoxChange, "FOOT");
  // "distance-dim." is no unit by itself but stands for the current distance unit, so the header
  // receives FOOT. The distance unit therefore has to be chosen first.
  Choose(window_->TimeDimBox, &TDataImport::TimeDimBoxChange, "distance-dim.");
  EXPECT_EQ(shell::FileHeader.DistanceDimension.Str(), "FOOT");
  EXPECT_EQ(shell::FileHeader.TimeDimension.Str(), "FOOT");
  Choose(window_->TimeDimBox, &TDataImport::TimeDimBoxChange, "ms");
  EXPECT_EQ(shell::FileHeader.TimeDimension.Str(), "ms");
  Choose(window_->ProfDirBox, &TDataImport::ProfDirBoxChange, "Y");
  Choose(window_->ProfConstBox, &TDataImport::ProfConstBoxChange, "X");
  EXPECT_EQ(shell::FileHeader.ProfileDirection.Str(), "Y");
  EXPECT_EQ(shell::FileHeader.ProfileConstant.Str(), "X");
}

TEST_F(DataImportHandlersTest, TheUpdateTypeShowsItsGpsOptions) {
  // The blank-line box changes its caption with the update type, so a row holds the expected text
  // as well. The text is compared only where the box is shown.
  struct Case {
    const char* update;
    bool noDegree, latitude, blankLines;
    const char* blankCaption;
  };
  const Case cases[] = {
      {"no", false, false, false, ""},
      {"Geode-GPS", true, true, false, ""},
      {"NWI-GPS", false, true, false, ""},
      {"RAMAC-GPS", false, true, true, "corc-file"},
      {"IDS-GPS", true, true, true, "consider blank lines"},
      {"GPS-times", true, true, true, "max.dev.time 1s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.update);
    Choose(window_->UpdateTraceHeaders, &TDataImport::UpdateTraceHeadersChange, c.update);
    EXPECT_EQ(Shown(window_->NoDegreeConversion), c.noDegree);
    EXPECT_EQ(Shown(window_->GPSLatitudeCoordinate), c.latitude);
    EXPECT_EQ(Shown(window_->UTMLatitudeCoordinate), c.latitude);
    EXPECT_EQ(Shown(window_->ConsiderBlankGPSLines), c.blankLines);
    if (c.blankLines) {
      EXPECT_EQ(Text(window_->ConsiderBlankGPSLines), c.blankCaption);
    }
  }
  // The offset goes onto x only for file-header updates of single shots.
  ChooseDataType(1);
  Choose(window_->UpdateTraceHeaders, &TDataImport::UpdateTraceHeadersChange, "fileheader");
  EXPECT_TRUE(Shown(window_->OffsetOnXPostition));
}

// ApplyControls works in steps and gives up at the first edit it cannot read. The bad end
// coordinate comes before the data type and the scaling, so neither of them is taken.
TEST_F(DataImportHandlersTest, ANumberEditHoldingTextGivesAMessageAndTakesNothingBehindIt) {
  window_->XEndEdit->setText(QStringLiteral("12,5"));
  // Set without running the change handler, so that ApplyControls is the only way this choice
  // could reach the header.
  window_->DataTypeBox->setCurrentText(QStringLiteral("timeslice"));
  window_->InputScalingEdit->setText(QStringLiteral("2"));
  EXPECT_FALSE(window_->ApplyControls());
  EXPECT_EQ(prompter_.LastMessageText(), "'12,5' is not a valid floating point value");
  EXPECT_EQ(shell::FileHeader.DataType, 0);  // the later steps did not run
  EXPECT_NE(shell::FileHeader.InputScaling, 2);

  // A handler that takes the controls stops there too: the window is not refilled.
  prompter_.Clear();
  ChooseDataType(1);
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"'12,5' is not a valid floating point value"});
  // A refill would overwrite the faulty text, and the user could no longer see what to correct.
  EXPECT_EQ(Text(window_->XEndEdit), "12,5");

  // Half-typed numbers leave their values alone without a message.
  prompter_.Clear();
  window_->XEndEdit->setText(QStringLiteral("-"));
  EXPECT_TRUE(window_->ApplyControls());
  EXPECT_TRUE(prompter_.Messages().empty());
  // The choice of type 1 was still waiting in the box since the refused attempt, and the first
  // successful pass takes it.
  EXPECT_EQ(shell::FileHeader.DataType, 1);
}

// An excessive count is no reason to stop: ApplyControls still succeeds, and the limit goes into
// both the setting and the edit, so that the two agree.
TEST_F(DataImportHandlersTest, TooManyTracesPerFileAreCutWithAMessage) {
  window_->MaxTracesLineEdit->setText(QStringLiteral("4000000"));
  ASSERT_TRUE(window_->ApplyControls());
  EXPECT_EQ(prompter_.LastMessageText(), "max.scans/file is restricted to 3000000");
  EXPECT_EQ(ImportRun.MaxTracesPerFile, 3000000);
  EXPECT_EQ(Text(window_->MaxTracesLineEdit), "3000000");
}

TEST_F(DataImportHandlersTest, ControlsFillTheHeaderGlobals) {
  TDataImport& w = *window_;
  ChooseDataType(1);
  w.XStartEdit->setText(QStringLiteral("2"));
  w.YStartEdit->setText(QStringLiteral("3"));
  // For type 1 this field is hidden, so its 9 must not reach the header; the end takes the start
  // value 3 instead.
  w.YEndEdit->setText(QStringLiteral("9"));
  w.TimeIncrementEdit->setText(QStringLiteral("0.1"));
  w.SampleNumberEdit->setText(QStringLiteral("512"));
  w.DataTypeBox->setCurrentText(QStringLiteral("my sorting"));  // typed, no item
  const std::string line2(130, 'b');
  w.CommentMemo->setPlainText(QStringLiteral("first comment\n") + QString::fromStdString(line2));
  w.SecondaryFile->setChecked(true);
  ASSERT_TRUE(w.ApplyControls());

  // A reference, not a copy, so the checks read the header as ApplyControls left it.
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  EXPECT_EQ(h.YEnd, 3);  // single shots: the receivers lie on one line
  EXPECT_FLOAT_EQ(h.TimeIncrement, 0.1F);
  EXPECT_EQ(h.NumberOfSamples, 512);
  // The range is increment times samples: 0.1 * 512 = 51.2, and 0.1 * 1000 = 100 after the change
  // at the end.
  EXPECT_EQ(Text(w.TimeRangeLabel), "timerange: 51.2");
  // A typed text that matches no item becomes the sorting name, and the type falls back to 0. The
  // coordinates were taken before that, still under type 1, which is why the end equals the start.
  EXPECT_EQ(h.DataType, 0);
  EXPECT_EQ(h.SortingType.Str(), "my sorting");
  EXPECT_EQ(h.CommentLines[1].Str(), "first comment");
  EXPECT_TRUE(h.CommentLines[2].Empty());
  std::string pieces;
  for (int i = 7; i <= 12; ++i) pieces += h.CommentLines[i].Str();
  EXPECT_EQ(pieces, line2.substr(0, 120));
  EXPECT_EQ(ImportResult.ImportTarget, 2);

  // Typing into the time edits updates the range at once.
  w.SampleNumberEdit->setText(QStringLiteral("1000"));
  EXPECT_EQ(Text(w.TimeRangeLabel), "timerange: 100");
}

}  // namespace
}  // namespace io
