// The data import dialog adapts its captions, hints, visibility and enabling to the input
// format, the data type and the conversion sequence.
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

#include "io/tests/DataImportFixture.h"
#include "platform/qt/RadioGroup.h"

namespace io {
namespace {

using testsupport::DataImportTest;

// Drives a live dialog the way a user would and compares what it then shows, enables and stores
// with fixed expectations. A combo box choice sets the text and calls the change handler by hand,
// while ticking a check box reaches its handler through the toggle itself. AdaptWindow brings the
// controls in line with the shared settings, and ApplyControls carries the controls back into
// those settings. Each test gets a fresh window and header defaults, but the rows of a table share
// one window, so a row starts from whatever the row before it left behind.
class DataImportAdaptTest : public DataImportTest {};

// Follows the dependency in both directions: ticking the swap option reveals the IBM choice and
// ticks the header swap, and unticking it takes both back. The last part shows that format control
// overrides the kept setting.
TEST_F(DataImportAdaptTest, SegyOffersTheIbmChoiceOnlyWhileSwapBytesIsTicked) {
  ChooseFormat("SEGY");
  TDataImport& w = *window_;
  // Format control has to be off here, because together with the file header it ticks the swap
  // option by itself, as the end of this test shows.
  w.ControlFormatBoolean->setChecked(false);
  // Called directly so that the starting state is checked after a full refresh. The ticks further
  // down need no such call, since their handlers update the window.
  w.AdaptWindow();
  EXPECT_FALSE(w.SwapBytesBoolean->isChecked());
  EXPECT_FALSE(Shown(w.IEEEBoolean));
  EXPECT_TRUE(Shown(w.SwapHeader));

  w.SwapBytesBoolean->setChecked(true);  // the user ticks "swap bytes"
  EXPECT_TRUE(Shown(w.IEEEBoolean));
  EXPECT_TRUE(w.IEEEBoolean->isEnabled());
  EXPECT_TRUE(w.SwapHeader->isChecked());  // header values swap with the samples

  w.SwapBytesBoolean->setChecked(false);
  EXPECT_FALSE(Shown(w.IEEEBoolean));
  EXPECT_FALSE(w.SwapHeader->isChecked());

  // With the file header read under format control the samples are swapped whatever was kept.
  w.ReadFileHeader->setChecked(true);
  w.ControlFormatBoolean->setChecked(true);
  // The kept setting is put to false on purpose: the box can then end up ticked only because
  // AdaptWindow decided it, not because an old value was shown again.
  ImportSettings.SwapBytes = false;
  w.AdaptWindow();
  EXPECT_TRUE(w.SwapBytesBoolean->isChecked());
  EXPECT_TRUE(Shown(w.IEEEBoolean) && w.IEEEBoolean->isEnabled());
}

// Covers the link between the two header options and the path of a hand-picked sample format from
// the combo box into the import settings.
TEST_F(DataImportAdaptTest, TheSegySampleFormatIsChosenByHandOnlyWithoutTheFileHeader) {
  ChooseFormat("SEGY");
  TDataImport& w = *window_;
  // A precondition rather than a result: with the file header already unticked, the change below
  // would toggle nothing and its handler would not run.
  ASSERT_TRUE(w.ReadFileHeader->isChecked());
  EXPECT_FALSE(Shown(w.SEGYDataFormat));
  EXPECT_TRUE(Shown(w.ReadTraceHeader));

  // Unticked first, so that finding it ticked again afterwards proves that dropping the file
  // header forces the trace headers on.
  w.ReadTraceHeader->setChecked(false);
  w.ReadFileHeader->setChecked(false);
  EXPECT_TRUE(Shown(w.SEGYDataFormat) && Shown(w.SEGYDataFormatLabel));
  EXPECT_TRUE(w.ReadTraceHeader->isChecked());  // the trace headers are then read
  EXPECT_FALSE(Shown(w.ReadTraceHeader));

  // The position in the list is not the stored value: index 5 is turned into sample format code 8,
  // the SEG-Y code for one-byte integers, when the controls are applied.
  w.SEGYDataFormat->setCurrentIndex(5);  // "1 byte integer"
  ASSERT_TRUE(w.ApplyControls());
  EXPECT_EQ(SeismicImport.ChosenSampleFormat, 8);
}

// Captions, hints, visibility and enabling of the option boxes for a table of formats.
TEST_F(DataImportAdaptTest, EachFormatLabelsAndOffersItsOwnOptions) {
  // A row pairs a format name with its own checks, because the formats differ in which controls
  // matter. The checks get the fixture passed in since Shown needs the window. They call it
  // through a DataImportAdaptTest reference and not through the test's own class, so Shown has to
  // be public in the fixture; protected access would not compile.
  struct Case {
    const char* format;
    std::function<void(DataImportAdaptTest&, TDataImport&)> check;
  };
  // The order of the rows carries meaning. RADAN shows the marker fields and renames the swap
  // option, so the RADAN_ANALOG row after it also proves that those fields disappear and the plain
  // caption returns. RADAN_TAPE comes last because it hides whole groups, which the step after the
  // loop expects to see again.
  const std::vector<Case> cases = {
      {"RADAN",
       [](DataImportAdaptTest& t, TDataImport& w) {
         EXPECT_TRUE(t.Shown(w.MinMarkerEdit) && t.Shown(w.MaxMarkerEdit));
         EXPECT_EQ(Text(w.MinMarkerLabel), "min.marker");
         EXPECT_EQ(Text(w.MaxMarkerLabel), "max.marker");
         EXPECT_EQ(Hint(w.MinMarkerEdit), "enter the 16 bit or 8 bit min.value for the marker detection");
         // Choosing the format also fills in the two marker limits; nothing in this test types
         // them.
         EXPECT_EQ(Text(w.MinMarkerEdit), "57471");
         EXPECT_EQ(Text(w.MaxMarkerEdit), "61184");
         EXPECT_EQ(Text(w.ReadMarkerEvent), "marker autodetect");
         EXPECT_EQ(Text(w.SwapBytesBoolean), "single header");
         EXPECT_TRUE(w.SwapBytesBoolean->isEnabled());
         EXPECT_EQ(Text(w.ReadTraceHeader), "GPS mark/times");
         // The same check box serves a different purpose per format: here it is about the second
         // trace increment, in the IDS row it stands for the old system. Code that reads it has to
         // look at the format too.
         EXPECT_EQ(Text(w.ReadFileHeader), "ignore 2.traceincr.");
         EXPECT_TRUE(t.Shown(w.Ignore32BitWheelMarker) && t.Shown(w.UseDZXMarkers));
         EXPECT_FALSE(w.CommentMemo->isEnabled());
         EXPECT_TRUE(w.MaxTracesLineEdit->isEnabled());
       }},
      {"RADAN_ANALOG",
       [](DataImportAdaptTest& t, TDataImport& w) {
         EXPECT_FALSE(t.Shown(w.MinMarkerEdit) || t.Shown(w.MaxMarkerEdit) || t.Shown(w.Ignore32BitWheelMarker));
         EXPECT_FALSE(t.Shown(w.ReadMarkerEvent));
         EXPECT_EQ(Text(w.SwapBytesBoolean), "swap bytes");
         EXPECT_TRUE(w.ReadStartTimeBoolean->isEnabled());
         EXPECT_TRUE(w.ReadTraceInc->isEnabled());
       }},
      {"PULSEEKKO",
       [](DataImportAdaptTest& t, TDataImport& w) {
         EXPECT_TRUE(t.Shown(w.ReadTraceHeader) && w.ReadTraceHeader->isEnabled());
         // This caption matters beyond the display: with PULSEEKKO the state of this box decides
         // which default input scaling is chosen, 1 when ticked and 10000 when not.
         EXPECT_EQ(Text(w.ReadTraceHeader), "16 bit data");
         EXPECT_TRUE(w.ReadCoordinates->isEnabled());
         EXPECT_FALSE(w.SwapBytesBoolean->isEnabled());
       }},
      {"IDS",
       [](DataImportAdaptTest& t, TDataImport& w) {
         EXPECT_EQ(Text(w.ReadFileHeader), "old IDS-system");
         EXPECT_EQ(Text(w.SwapBytesBoolean), "anten.array-coord.");
         EXPECT_EQ(Hint(w.SwapBytesBoolean), "");
         EXPECT_FALSE(w.ReadFileHeader->isEnabled());  // only while coordinates are read
         EXPECT_EQ(Text(w.UseSweepLengthInsteadSampleNumber), "read times from file");
       }},
      {"FREE XXBIT",
       [](DataImportAdaptTest& t, TDataImport& w) {
         EXPECT_TRUE(t.Shown(w.FreeBitGroup));
         EXPECT_TRUE(t.Shown(w.IEEEBoolean));
         // The loop runs over the common base class so that one check serves all four edits; the
         // object name in the failure text tells which of them was disabled.
         for (QWidget* edit : {w.TimeIncrementEdit, w.SampleNumberEdit, w.FileHeaderEdit, w.TraceHeaderEdit}) {
           EXPECT_TRUE(edit->isEnabled()) << edit->objectName().toStdString();
         }
         EXPECT_FALSE(w.MaxTracesLineEdit->isEnabled());
       }},
      {"ASCII-MATRIX",
       [](DataImportAdaptTest& t, TDataImport& w) {
         EXPECT_EQ(Text(w.FileHeaderEdit), "0");  // the format's defaults
         EXPECT_EQ(Hint(w.TraceHeaderEdit), "enter the number of comment lines at the beginning of each trace line");
         // The opposite of the FREE XXBIT row just before, where the sample number is open for
         // input and the bit group is shown.
         EXPECT_FALSE(w.SampleNumberEdit->isEnabled());
         EXPECT_FALSE(t.Shown(w.FreeBitGroup));
       }},
      {"UTSI",
       [](DataImportAdaptTest& t, TDataImport& w) {
         EXPECT_EQ(Text(w.SampleNumberEdit), "256");
         // The label of the lower marker field is reused for a single distance marker, which is
         // why the field for the upper limit is hidden.
         EXPECT_EQ(Text(w.MinMarkerLabel), "dist.marker");
         EXPECT_FALSE(t.Shown(w.MaxMarkerEdit));
       }},
      {"TRS2000",
       [](DataImportAdaptTest& t, TDataImport& w) {
         EXPECT_EQ(Text(w.TimeIncrementLabel), "trace length[ns]");
         EXPECT_EQ(Text(w.SwapBytesBoolean), "auto mode");
       }},
      {"RADAN_TAPE",
       [](DataImportAdaptTest& t, TDataImport& w) {
         EXPECT_FALSE(t.Shown(w.ConversionMode) || t.Shown(w.FilenameSpec) || t.Shown(w.HeaderInput));
         EXPECT_FALSE(w.OutputFormatBox->isEnabled());
         EXPECT_EQ(w.StartConversion->text().toStdString(), "open SCSI-menu");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    ChooseFormat(c.format);
    // Checked before the captions, so that a name the handler did not take is reported as such and
    // not as a series of wrong labels.
    EXPECT_EQ(ImportSettings.InputFormatName.Str(), c.format);
    c.check(*this, *window_);
  }
  // Back to a plain format: the special captions are gone.
  ChooseFormat("SEG2");
  // SEG2 follows the tape format, so these lines check that hidden groups come back and that the
  // start button gets its normal caption again, not just that a new window starts out well.
  EXPECT_FALSE(Shown(window_->MinMarkerEdit));
  EXPECT_TRUE(Shown(window_->ConversionMode));
  EXPECT_EQ(window_->StartConversion->text().toStdString(), "Convert to Sonvex");
  EXPECT_EQ(Text(window_->ReadMarkerEvent), "ignore stringlengths");
}

// A format can act on the sequence in two ways: FD-total wavefield sets "no" and locks the box,
// while 3D-Radar sets "multichannel" but leaves the box open for another choice.
TEST_F(DataImportAdaptTest, SomeFormatsForceTheirConversionSequence) {
  // Starts from a sequence other than "no", so that the forced value is a real change in both the
  // setting and the box.
  ChooseSequence("parallel lines");
  ChooseFormat("FD-total wavefield");
  EXPECT_EQ(ImportConversion.ConversionSequence, "no");
  EXPECT_EQ(window_->ConvSequBox->currentText().toStdString(), "no");
  EXPECT_FALSE(window_->ConvSequBox->isEnabled());

  ChooseFormat("3D-Radar");
  // The lock belongs to the format before, so it has to be lifted when the format changes;
  // otherwise the user would be stuck with one sequence.
  EXPECT_TRUE(window_->ConvSequBox->isEnabled());
  EXPECT_EQ(ImportConversion.ConversionSequence, "multichannel");
  EXPECT_EQ(window_->ConvSequBox->currentText().toStdString(), "multichannel");
  EXPECT_FALSE(window_->UpdateTraceHeaders->isEnabled());
  EXPECT_EQ(Text(window_->SwapBytesBoolean), "3dr-format");
  EXPECT_EQ(Text(window_->LineDistanceLabel), "swath offset:");
  EXPECT_EQ(Text(window_->TraceIncrementLabel), "antenna offset");
  EXPECT_TRUE(Shown(window_->UseCorrectOffsetFile));

  ChooseSequence("3D-file equidistant");  // kept for 3D-Radar, but without traces per 2D line
  EXPECT_EQ(ImportConversion.ConversionSequence, "3D-file equidistant");
  EXPECT_TRUE(window_->TraceIncrementEdit->isEnabled());
  // With the formats that do not interfere, the same sequence does open this field, as the
  // equidistant row of TheSequenceEnablesItsFields expects.
  EXPECT_FALSE(window_->TraceNrPer2DLineEdit->isEnabled());
  EXPECT_FALSE(Shown(window_->UseCorrectOffsetFile));
}

TEST_F(DataImportAdaptTest, TheSequenceEnablesItsFields) {
  // The expected flags depend on the sequence and the data type together. With "inline lines",
  // type 0 lets the receivers move but not the shots, whereas type 1 lets both move.
  struct Case {
    const char* sequence;
    int dataType;
    bool lineDistance, traceIncrement, perLine, meandering, moveReceivers, moveShots;
  };
  const Case cases[] = {
      {"no", 0, false, false, false, false, false, false},
      {"parallel lines", 0, true, false, false, true, false, false},
      {"inline lines", 0, true, false, false, false, true, false},
      {"inline lines", 1, true, false, false, false, true, true},
      {"3D-file equidistant", 0, true, true, true, false, false, false},
      {"geometry file", 0, false, false, false, false, false, false},
  };
  // A geometry sequence may ask whether the trace increment option can be switched off. The answer
  // is queued ahead because the question would come up inside the handler, in the last row.
  prompter_.QueueYesNo(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sequence) + " " + std::to_string(c.dataType));
    // The type is set before the sequence, so that the sequence handler runs last and decides with
    // both values of the row in place.
    ChooseDataType(c.dataType);
    ChooseSequence(c.sequence);
    TDataImport& w = *window_;
    EXPECT_EQ(w.LineDistanceEdit->isEnabled(), c.lineDistance);
    EXPECT_EQ(w.LineDistanceLabel->isEnabled(), c.lineDistance);
    EXPECT_EQ(w.TraceIncrementEdit->isEnabled(), c.traceIncrement);
    EXPECT_EQ(w.TraceNrPer2DLineEdit->isEnabled(), c.perLine);
    EXPECT_EQ(w.Meandering->isEnabled(), c.meandering);
    EXPECT_EQ(w.MoveReceivers->isEnabled(), c.moveReceivers);
    EXPECT_EQ(w.MoveShots->isEnabled(), c.moveShots);
    // The caption stays the same for all these sequences; the "swath offset:" wording comes from
    // the 3D-Radar format.
    EXPECT_EQ(Text(w.LineDistanceLabel), "line distance:");
  }
}

TEST_F(DataImportAdaptTest, EachDataTypeLabelsAndShowsItsCoordinates) {
  // The same few coordinate fields are reused for different quantities, so a row lists captions,
  // hints and visibility together. For type 5, for instance, the start field holds the receiver
  // offset and the last field the shot position.
  struct Case {
    int dataType;
    const char* xStart;
    const char* xStartHint;
    const char* zEnd;
    bool letters, xEnd, yStart, yEnd, zStart, zEndShown;
    const char* direction;
    const char* thirdLetter;
  };
  const Case cases[] = {
      {0, "XStart:", "enter the start coordinate in x-direction", "ZEnd:", true, true, true, true, true, true, "Z",
       "Z"},
      {1, "rec.start", "enter the coordinate of the first receiver", "shot lat.offset", false, true, true, false, true,
       true, "X", ""},
      {2, "increment", "enter the trace increment", "ZEnd:", false, false, false, false, false, false, "X", ""},
      {3, "XStart:", "enter the start coordinate in x-direction", "ZEnd:", true, false, true, false, true, false, "X",
       "Z"},
      {4, "XStart:", "enter the start coordinate in x-direction", "ZEnd:", true, true, false, false, true, true, "X",
       "Z"},
      {5, "offset", "enter the offset of the receivers", "shot-position", false, false, true, true, true, true, "Y",
       ""},
      {7, "rec. x-pos", "enter the x-coordinate of the receiver borehole", "rec. z-end", false, true, true, true, true,
       true, "Z", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataType);
    // The direction is preset so that forced changes become visible. Types 1 to 4 keep the X given
    // here, while type 5 turns it into Y and type 7 into Z; type 0 starts with Z and keeps it.
    shell::FileHeader.ProfileDirection = c.dataType == 0 ? "Z" : "X";
    ChooseDataType(c.dataType);
    TDataImport& w = *window_;
    EXPECT_EQ(shell::FileHeader.DataType, c.dataType);
    EXPECT_EQ(Text(w.XStart), c.xStart);
    EXPECT_EQ(Hint(w.XStartEdit), c.xStartHint);
    // The label carries the same hint as its edit, so both have to be updated when the type
    // changes.
    EXPECT_EQ(Hint(w.XStart), c.xStartHint);
    EXPECT_EQ(Text(w.ZEnd), c.zEnd);
    EXPECT_EQ(Shown(w.ProfDirBox), c.letters);
    EXPECT_EQ(Shown(w.ProfConst), c.letters);
    EXPECT_EQ(Shown(w.XEndEdit), c.xEnd);
    EXPECT_EQ(Shown(w.YStartEdit), c.yStart);
    EXPECT_EQ(Shown(w.YEndEdit), c.yEnd);
    EXPECT_EQ(Shown(w.ZStartEdit), c.zStart);
    EXPECT_EQ(Shown(w.ZEndEdit), c.zEndShown);
    EXPECT_TRUE(Shown(w.NumberEdit));
    // Type 2 uses the first field for the trace increment itself, and the option to read the
    // increment is hidden there.
    EXPECT_EQ(Shown(w.ReadTraceInc), c.dataType != 2);
    EXPECT_EQ(shell::FileHeader.ProfileDirection.Str(), c.direction);
    EXPECT_EQ(w.ProfDirBox->itemText(2).toStdString(), c.thirdLetter);
    EXPECT_EQ(Shown(w.TimeDimBox), c.dataType != 4);
  }
}

TEST_F(DataImportAdaptTest, SeveralShotsShowTheTraceIncrementInTheFirstField) {
  shell::FileHeader.TraceIncrement = 0.25F;
  // A value that must not appear: if the field still showed the start coordinate, it would read 7
  // and not 0.25.
  shell::FileHeader.XStart = 7;
  ChooseDataType(2);
  EXPECT_EQ(Text(window_->XStartEdit), "0.25");
  window_->XStartEdit->setText(QStringLiteral("0.5"));
  // The way back has to follow the same rule as the display, so the typed 0.5 must land in the
  // trace increment.
  ASSERT_TRUE(window_->ApplyControls());
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 0.5F);

  // The borehole xyz data keep the shot depth in the number field.
  shell::FileHeader.ShotPosition = 12;
  ChooseDataType(7);
  EXPECT_EQ(Text(window_->number), "shot z-pos");
  EXPECT_EQ(Text(window_->NumberEdit), "12");
  // The shot depth is rounded to a whole number when taken: 14.6 becomes 15, where cutting off the
  // decimals would give 14.
  window_->NumberEdit->setText(QStringLiteral("14.6"));
  ASSERT_TRUE(window_->ApplyControls());
  EXPECT_FLOAT_EQ(shell::FileHeader.ShotPosition, 15);
}

TEST_F(DataImportAdaptTest, TheFileNamingEnablesNameFactorAndDotSearch) {
  // The name field opens where the user supplies text, and the factor where numbering is
  // automatic; "manual/automatic2" needs both. With "original name" the typed text is a prefix,
  // hence the other label, and the dot search becomes available.
  struct Case {
    const char* spec;
    bool name, factor, dotSearch;
    const char* label;
  };
  const Case cases[] = {
      {"automatic name", false, true, false, "filename:"},
      {"manual input", true, false, false, "filename:"},
      {"manual/automatic2", true, true, false, "filename:"},
      {"original name", true, false, true, "prefix:"},
      {"automatic long name", false, true, false, "filename:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spec);
    Choose(window_->FileNameSpecBox, &TDataImport::FileNameSpecBoxChange, c.spec);
    // The choice is stored by the handler itself, without a call to ApplyControls.
    EXPECT_EQ(shell::FileHeader.FileNameSpec.Str(), c.spec);
    EXPECT_EQ(window_->FileNameEdit->isEnabled(), c.name);
    EXPECT_EQ(window_->FileNameFactorEdit->isEnabled(), c.factor);
    EXPECT_EQ(window_->ReverseDotSearch->isEnabled(), c.dotSearch);
    EXPECT_EQ(Text(window_->FileNameLabel), c.label);
  }
}

}  // namespace
}  // namespace io
