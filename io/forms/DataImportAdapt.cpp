// The data import dialog filled from the import and header globals, and adapted to the input
// format, the data type, the conversion sequence and the way output files are named.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>

#include "headers/IoState.h"
#include "io/forms/DataImport.h"
#include "io/forms/DataImportSupport.h"
#include "platform/qt/RadioGroup.h"
#include "shell/profile/FileHeaderServices.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace io {
namespace {

// Turns a number into edit text with the given number of digits. Callers here pass 10 for
// coordinates and 7 for increments, scalings and factors.
QString ImportWinGeneral(double value, int digits) { return ImportWinQText(shell::FormatGeneral(value, digits)); }

// Takes any widget, but writes the caption only to a check box or a label; another control would
// get just the hint. A null hint keeps the current tooltip, while an empty string clears it.
// Visibility and the enabled state are left alone, unlike in the two helpers below.
void SetImportWinCaption(QWidget* control, const char* caption, const char* hint = nullptr) {
  if (auto* box = qobject_cast<QCheckBox*>(control)) box->setText(QString::fromLatin1(caption));
  if (auto* label = qobject_cast<QLabel*>(control)) label->setText(QString::fromLatin1(caption));
  if (hint != nullptr) control->setToolTip(QString::fromLatin1(hint));
}

// Shown and enabled, with a new caption and hint ("" clears the hint).
void OfferImportWinOption(QCheckBox* box, const char* caption = nullptr, const char* hint = nullptr) {
  // Used for boxes that may have been hidden by AdaptOptionReset. A null caption or hint keeps
  // whatever text the reset put there, so a call with the box alone simply offers it under its
  // default name.
  box->setVisible(true);
  box->setEnabled(true);
  if (caption != nullptr) box->setText(QString::fromLatin1(caption));
  if (hint != nullptr) box->setToolTip(QString::fromLatin1(hint));
}

// Enabled (visibility unchanged), with a new caption and hint ("" clears the hint).
void EnableImportWinOption(QCheckBox* box, const char* caption = nullptr, const char* hint = nullptr) {
  // Used where the box is already on screen or where its visibility is decided elsewhere, so that
  // enabling an option does not also force it to appear.
  box->setEnabled(true);
  if (caption != nullptr) box->setText(QString::fromLatin1(caption));
  if (hint != nullptr) box->setToolTip(QString::fromLatin1(hint));
}

// Either of these modes makes the SEG2 branch switch SeismicImport.ControlFormat off and the SEGY
// branch switch it on.
bool ImportWinQuickOrCrosshole() { return shell::Globals.Quick2DMode || shell::Globals.CrossholeMode; }

}  // namespace

// The order of the steps matters because the widgets keep their state between calls. Values and
// data type defaults come first, then the header fields and the option reset, and only then the
// format branches that override them. The conversion sequence comes last, since a format branch
// may still replace the sequence it reads.
void TDataImport::AdaptWindow() {
  AdaptValues();
  AdaptDataType();

  // 5. Units, naming and format.
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // The two letters are read only after AdaptDataType, which writes them into the header for the
  // data types that fix them. Filling the boxes earlier would show the letters of the previous
  // type.
  SetImportWinComboText(ProfDirBox, h.ProfileDirection.View());
  SetImportWinComboText(ProfConstBox, h.ProfileConstant.View());
  SetImportWinComboText(DistDimBox, h.DistanceDimension.View());
  SetImportWinComboText(TimeDimBox, h.TimeDimension.View());
  // Label and hint are put back to the manual naming texts here, because the original name case
  // further down replaces both and nothing else restores them.
  FileNameEdit->setText(ImportWinQText(shell::FileNaming.ManualFileName));
  FileNameLabel->setText(QStringLiteral("filename:"));
  FileNameEdit->setToolTip(
      QStringLiteral("enter the file name if manual input was selected for file naming"));
  SetImportWinComboText(FileNameSpecBox, h.FileNameSpec.View());
  SetImportWinComboText(InputFormatBox, ImportSettings.InputFormatName.View());

  // 6. Output format: the old trace formats are not produced by the import.
  shell::FileHeaderGlobals& hw = shell::FileHeader;
  // The two old codes are mapped onto the new ones in the global header itself, so showing the
  // dialog already changes the stored format: 0 becomes 2 and is shown as 16 bit integer, 1
  // becomes 3 and is shown as 32 bit floating point. Codes 2 and 3 pass through unchanged.
  if (hw.DataFormat == 0) hw.DataFormat = 2;
  if (hw.DataFormat == 1) hw.DataFormat = 3;
  SetImportWinComboText(OutputFormatBox, hw.DataFormat == 3 ? "new 32 bit floating point" : "new 16 bit integer");
  // A first fill from the stored sequence. AdaptFormatOptions sets this box again for the formats
  // that force or restrict the sequence.
  SetImportWinComboText(ConvSequBox, ImportConversion.ConversionSequence);

  // 7. Output file naming.
  const std::string_view spec = h.FileNameSpec.View();
  const bool manual = spec == "manual input";
  const bool mixed = ImportWinIsOneOf(spec, {"manual/automatic1", "manual/automatic2"});
  const bool original = spec == "original name";
  // The name edit serves as a full name, as part of a mixed name or as a prefix, while the factor
  // belongs to the specifications with an automatic part. With "manual/automatic1" both pairs are
  // enabled, with "manual input" only the name, with "original name" the name edit as prefix, and
  // with any other specification only the factor.
  EnableImportWinPair(FileNameLabel, FileNameEdit, manual || mixed || original);
  EnableImportWinPair(FileNameFactorLabel, FileNameFactorEdit, !manual && !original);
  ReverseDotSearch->setEnabled(original);
  if (original) {
    FileNameLabel->setText(QStringLiteral("prefix:"));
    FileNameEdit->setToolTip(
        QStringLiteral("enter a prefix which will be placed in front of the original file name"));
  }

  // AdaptHeaderFields has to run before AdaptFormatOptions: it disables the sample number and the
  // swap bytes box, which some format branches then enable again. In the reverse order those
  // options would stay locked.
  AdaptHeaderFields();
  AdaptOptionReset();
  AdaptFormatOptions();
  AdaptConversionSequence();

  // 13. Comments.
  CommentMemo->setPlainText(ImportWinQText(h.CommentText[1]) + QLatin1Char('\n') + ImportWinQText(h.CommentText[2]));

  // 14. The start button.
  StartConversion->setText(ImportSettings.InputFormatName == "RADAN_TAPE" ? QStringLiteral("open SCSI-menu")
                                                                           : QStringLiteral("Convert to Sonvex"));
}

// 1. Values of the edits.
void TDataImport::AdaptValues() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // For data type 2 the first coordinate edit carries the trace increment instead of a start
  // coordinate. AdaptDataType gives the field the matching caption "increment" and hides the other
  // five coordinate fields.
  XStartEdit->setText(ImportWinGeneral(h.DataType == 2 ? double(h.TraceIncrement) : h.XStart, 10));
  XEndEdit->setText(ImportWinGeneral(h.XEnd, 10));
  YStartEdit->setText(ImportWinGeneral(h.YStart, 10));
  YEndEdit->setText(ImportWinGeneral(h.YEnd, 10));
  ZStartEdit->setText(ImportWinGeneral(h.ZStart, 10));
  ZEndEdit->setText(ImportWinGeneral(h.ZEnd, 10));
  // Data type 7 uses all six coordinate fields for the two boreholes, so the shot position goes
  // into the number edit. The other types show the line number there.
  NumberEdit->setText(h.DataType == 7 ? ImportWinGeneral(h.ShotPosition, 10) : QString::number(h.LineNumber));
  // QLineEdit::setText emits textChanged, so the flag is lowered while the increment and the
  // sample count are replaced one after the other. Between the two calls the edits hold a mix of
  // old and new values.
  TimeRangeUpdateEnabled = false;
  TimeIncrementEdit->setText(ImportWinGeneral(h.TimeIncrement, 7));
  SampleNumberEdit->setText(QString::number(h.NumberOfSamples));
  // The range is the product of increment and sample count, taken from the header and not from the
  // edits: 0.5 times 512 gives 256. The cast makes the multiplication run in double precision.
  TimeRangeLabel->setText(QStringLiteral("timerange: ") +
                          ImportWinGeneral(double(h.TimeIncrement) * h.NumberOfSamples, 7));
  // Raised again only after both edits and the label agree. It ends up true whatever its state was
  // before the call.
  TimeRangeUpdateEnabled = true;
  // These two numbers are header sizes for the free format, but counts of comment lines for
  // "ASCII-MATRIX", where AdaptHeaderFields changes the hints accordingly.
  FileHeaderEdit->setText(QString::number(ImportSettings.FreeFileHeaderSize));
  TraceHeaderEdit->setText(QString::number(ImportSettings.FreeTraceHeaderSize));
  LineDistanceEdit->setText(ImportWinGeneral(h.LineIncrement, 7));
  TraceIncrementEdit->setText(ImportWinGeneral(ImportRun.LineTraceIncrement, 7));
  InputScalingEdit->setText(ImportWinGeneral(h.InputScaling, 7));
  FileNameFactorEdit->setText(ImportWinGeneral(shell::FileNaming.FileNameFactor, 7));
  TraceNrPer2DLineEdit->setText(QString::number(ImportRun.TracesPer2DLine));
  MaxTracesLineEdit->setText(QString::number(ImportRun.MaxTracesPerFile));
}

// 2.-4. Default texts, then the coordinate labels, hints, letters and fields of the data type.
void TDataImport::AdaptDataType() {
  // The header is taken by writable reference because this method does more than display: data
  // types 1, 2, 5, 6 and 7 overwrite the profile direction and constant in the global header.
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Ties a label to its edit together with the default texts, so that caption and hint of a field
  // are changed as one unit.
  struct CoordinateField {
    QLabel* label;
    QLineEdit* edit;
    const char* caption;
    const char* hint;
  };
  // The order of the rows is a contract with relabel, whose lists are matched by position: x
  // start, x end, y start, y end, z start, z end. Swapping two rows would put the captions of each
  // data type on the wrong fields.
  const CoordinateField fields[] = {
      {XStart, XStartEdit, "XStart:", "enter the start coordinate in x-direction"},
      {XEnd, XEndEdit, "XEnd:", "enter the end coordinate in x-direction"},
      {YStart, YStartEdit, "YStart:", "enter the start coordinate in y-direction"},
      {YEnd, YEndEdit, "YEnd:", "enter the end coordinate in y-direction"},
      {ZStart, ZStartEdit, "ZStart:", "enter the start coordinate in z-direction"},
      {ZEnd, ZEndEdit, "ZEnd:", "enter the end coordinate in z-direction"},
  };
  // All six fields return to their defaults before the data type is looked at, since a field that
  // the new type does not rename would otherwise keep the caption of the previous type.
  for (const CoordinateField& f : fields) {
    f.label->setText(QString::fromLatin1(f.caption));
    SetImportWinPairHint(f.label, f.edit, f.hint);
  }
  TimeIncrementLabel->setText(QStringLiteral("time increment"));
  HeaderInput->setTitle(QStringLiteral("Time and comment settings"));
  number->setText(QStringLiteral("number"));
  NumberEdit->setToolTip(QStringLiteral("enter a line number"));
  // Shown again on every call because data type 4 hides the pair below.
  ShowImportWinPair(TimeDim, TimeDimBox, true);
  // The SEGY options rename this box to "calculate tracincr.", so its normal caption has to be
  // restored before the format branches run.
  ReadCoordinates->setText(QStringLiteral("read coordinates"));

  // Captions and hints of the six fields by data type (nullptr: the default stays).
  auto relabel = [&fields](std::initializer_list<const char*> captions, std::initializer_list<const char*> hints) {
    // Both lists are walked in step with the six fields, each with its own pointer, so they may
    // differ in length. A list that ends early leaves the remaining fields at their defaults: data
    // type 2 passes one entry and changes only the first field.
    const char* const* caption = captions.begin();
    const char* const* hint = hints.begin();
    for (const CoordinateField& f : fields) {
      // The end test comes before the dereference, as a short list would otherwise be read past
      // its last entry. A null entry still advances the pointer, which keeps the later captions
      // aligned with their fields.
      if (caption != captions.end()) {
        if (*caption != nullptr) f.label->setText(QString::fromLatin1(*caption));
        ++caption;
      }
      if (hint != hints.end()) {
        if (*hint != nullptr) SetImportWinPairHint(f.label, f.edit, *hint);
        ++hint;
      }
    }
  };
  const std::string& sequence = ImportConversion.ConversionSequence;
  // Data type 3 counts as a 3D-file only with the equidistant sequence or with none. With
  // "parallel lines", for example, it keeps all its end coordinate fields.
  const bool threeDFile = h.DataType == 3 && (sequence == "3D-file equidistant" || sequence == "no");
  bool ownLetters = true;  // the data type fixes the profile letters and drops Z from the list
  switch (h.DataType) {
    case 1:
      // The x fields hold the receiver line and the z fields the shot. The null entry stands for
      // the y end field, which this type hides further down.
      relabel({"rec.start", "rec.end", "lat.offset", nullptr, "shot-pos.", "shot lat.offset"},
              {"enter the coordinate of the first receiver", "enter the coordinate of the last receiver",
               "enter the offset of the receivers", nullptr, "enter the coordinate of the shot",
               "enter the offset of the shot"});
      h.ProfileDirection = "X";
      h.ProfileConstant = "Y";
      break;
    case 5:
    case 6:
      // Here the receivers run along y: the y fields take their start and end, the first x field
      // their offset, and the z fields the shot. The null entry is the x end field, hidden below
      // for both types.
      relabel({"offset", nullptr, "rec.start", "rec.end", "shot-offset", "shot-position"},
              {"enter the offset of the receivers", nullptr,
               "enter the coordinate within the borehole of the first receiver",
               "enter the coordinate of the last receiver", "enter the offset of the shot",
               "enter the position of the shot within the borehole"});
      h.ProfileDirection = "Y";
      h.ProfileConstant = "X";
      break;
    case 7:
      // The receiver borehole in the start fields, the shot borehole in the end fields.
      relabel({"rec. x-pos", "shot x-pos", "rec. y-pos", "shot y-pos", "rec. z-start", "rec. z-end"},
              {"enter the x-coordinate of the receiver borehole", "enter the x-coordinate of the shot borehole",
               "enter the y-coordinate of the receiver borehole", "enter the y-coordinate of the shot borehole",
               "enter the coordinate within the borehole of the first receiver",
               "enter the coordinate within the borehole of the last receiver"});
      // With the six fields taken by the borehole positions and the receiver range, the number
      // field is renamed to hold the shot depth. AdaptValues has already filled it from
      // ShotPosition.
      number->setText(QStringLiteral("shot z-pos"));
      NumberEdit->setToolTip(QStringLiteral("enter the shot coordinates within the borehole"));
      h.ProfileDirection = "Z";
      h.ProfileConstant = "X";
      break;
    case 2:
      relabel({"increment"}, {"enter the trace increment"});
      h.ProfileDirection = "X";
      h.ProfileConstant = "Y";
      break;
    case 4:
      // The sample axis of this type is captioned as y instead of time, so the time dimension is
      // hidden as well. The profile letters stay as the user chose them.
      TimeIncrementLabel->setText(QStringLiteral("y-increment"));
      HeaderInput->setTitle(QStringLiteral("y- and comment settings"));
      ShowImportWinPair(TimeDim, TimeDimBox, false);
      ownLetters = false;
      break;
    default:
      ownLetters = false;
      break;
  }
  // The data type is used directly as an item index, so the order of the list must match the type
  // numbers. A negative or too large value shows item 0; only the display falls back, the header
  // keeps its number.
  const int typeItem = h.DataType >= 0 && h.DataType < DataTypeBox->count() ? h.DataType : 0;
  SetImportWinComboText(DataTypeBox, ImportWinText(DataTypeBox->itemText(typeItem)));
  // The third entry is blanked instead of removed, which keeps the positions of the list stable
  // and lets the letter be written back when a type without fixed letters is chosen.
  ProfDirBox->setItemText(2, ownLetters ? QString() : QStringLiteral("Z"));

  // 4. Which coordinate fields the data type uses.
  bool letters = true, xEnd = true, yStart = true, yEnd = true, zStart = true, zEnd = true, options = true;
  // Every flag starts as true and a type only names what it hides. The first x field has no flag
  // and is not hidden here: for data type 2 it is the only coordinate field left.
  switch (h.DataType) {
    case 1: letters = false, yEnd = false; break;
    case 2: letters = xEnd = yStart = yEnd = zStart = zEnd = options = false; break;
    case 4: yStart = yEnd = false; break;
    case 5:
    case 6: letters = false, xEnd = false; break;
    case 7: letters = false; break;
    default:
      // Applies to data type 3 with a matching sequence, so the result depends on the conversion
      // sequence as well as on the type. The three start fields remain.
      if (threeDFile) xEnd = yEnd = zEnd = false;
      break;
  }
  // The pairs are set with both true and false values, so fields hidden for one data type come
  // back when another is selected.
  ShowImportWinPair(ProfDir, ProfDirBox, letters);
  ShowImportWinPair(ProfConst, ProfConstBox, letters);
  ShowImportWinPair(XEnd, XEndEdit, xEnd);
  ShowImportWinPair(YStart, YStartEdit, yStart);
  ShowImportWinPair(YEnd, YEndEdit, yEnd);
  ShowImportWinPair(ZStart, ZStartEdit, zStart);
  ShowImportWinPair(ZEnd, ZEndEdit, zEnd);
  // Visibility is decided here by data type, whereas the enabled state of both boxes is decided
  // later by format. An option can be used only when both agree.
  ReadTraceInc->setVisible(options);
  ReadCoordinates->setVisible(options);
}

// 8. The header fields that the free and ASCII formats take from the dialog.
void TDataImport::AdaptHeaderFields() {
  const std::string_view format = ImportSettings.InputFormatName.View();
  // Everything is locked first and each format opens just what it needs, so a format without a
  // branch below leaves these fields disabled. The later format options may still open the sample
  // number or the swap bytes box.
  EnableImportWinPair(TimeIncrementLabel, TimeIncrementEdit, false);
  EnableImportWinPair(SampleNumberLabel, SampleNumberEdit, false);
  EnableImportWinPair(FileHeaderLabel, FileHeaderEdit, false);
  EnableImportWinPair(TraceHeaderLabel, TraceHeaderEdit, false);
  SwapBytesBoolean->setEnabled(false);
  FreeBitGroup->setVisible(false);
  // The free format takes the whole layout from the dialog, hence every field, the byte order and
  // the bit group are opened.
  if (format == "FREE XXBIT") {
    EnableImportWinPair(TimeIncrementLabel, TimeIncrementEdit, true);
    EnableImportWinPair(SampleNumberLabel, SampleNumberEdit, true);
    EnableImportWinPair(FileHeaderLabel, FileHeaderEdit, true);
    EnableImportWinPair(TraceHeaderLabel, TraceHeaderEdit, true);
    SwapBytesBoolean->setEnabled(true);
    FreeBitGroup->setVisible(true);
  } else if (format == "BITMAP") {
    EnableImportWinPair(TimeIncrementLabel, TimeIncrementEdit, true);
  } else if (ImportWinIsOneOf(format, {"GEOTEL", "OYO8BIT", "ASCII-OYO8BIT", "ASCII-1COLUM"})) {
    EnableImportWinPair(TimeIncrementLabel, TimeIncrementEdit, true);
    EnableImportWinPair(SampleNumberLabel, SampleNumberEdit, true);
  } else if (format == "ASCII-MATRIX") {
    EnableImportWinPair(TimeIncrementLabel, TimeIncrementEdit, true);
    EnableImportWinPair(FileHeaderLabel, FileHeaderEdit, true);
    EnableImportWinPair(TraceHeaderLabel, TraceHeaderEdit, true);
    // The header size edits are reused as line counts for this text format.
    // SetImportFormatDefaults sets both counts to 0.
    FileHeaderEdit->setToolTip(QStringLiteral("enter the number of comment lines at the beginning of the file"));
    TraceHeaderEdit->setToolTip(
        QStringLiteral("enter the number of comment lines at the beginning of each trace line"));
  } else if (format == "TRS2000") {
    EnableImportWinPair(TimeIncrementLabel, TimeIncrementEdit, true);
    // Replaces the caption set in AdaptDataType, which is restored there on the next call.
    TimeIncrementLabel->setText(QStringLiteral("trace length[ns]"));
  }
}

// 9.-10. Every format option back to its plain state, then the options of the format lists.
void TDataImport::AdaptOptionReset() {
  const std::string_view format = ImportSettings.InputFormatName.View();
  // These boxes are disabled as a group; the format lists at the end of this method and the
  // branches of AdaptFormatOptions enable them individually. Without the reset, an option of the
  // previously selected format would remain usable.
  for (QCheckBox* box : {ReadCoordinates, ReadStartTimeBoolean, ReadTraceInc, ReadFileHeader, ReadTraceHeader}) {
    box->setEnabled(false);
  }
  ControlFormatBoolean->setEnabled(true);
  OutputFormatBox->setEnabled(true);
  // Many formats borrow this box for another purpose, so its caption and hint are restored here.
  // Its enabled state is deliberately not touched, since AdaptHeaderFields has just set it for the
  // free format.
  SwapBytesBoolean->setText(QStringLiteral("swap bytes"));
  SwapBytesBoolean->setToolTip(QStringLiteral("if activated the bytes are swapped (necessary e.g. for Unix-based data)"));
  ReadFileHeader->setText(QStringLiteral("read fileheader"));
  ReadFileHeader->setToolTip(QString());
  ReadFileHeader->setVisible(false);
  ReadTraceHeader->setVisible(true);
  // The marker edits have several uses: marker limits, a distance marker character, or the SEGY
  // scaling factors. They stay hidden until a format branch shows them with the fitting caption.
  ShowImportWinPair(MinMarkerLabel, MinMarkerEdit, false);
  ShowImportWinPair(MaxMarkerLabel, MaxMarkerEdit, false);
  ShowImportWinPair(SEGYDataFormatLabel, SEGYDataFormat, false);
  Ignore32BitWheelMarker->setVisible(false);
  UseDZXMarkers->setVisible(false);
  // The tape format hides these three groups and locks the output format, so they are brought back
  // before the format is examined.
  for (QGroupBox* group : {ConversionMode, FilenameSpec, HeaderInput}) group->setVisible(true);
  ConvSequBox->setEnabled(true);
  // The casts give the braced list a single element type; without them the loop could not deduce
  // one from the different widget classes.
  for (QWidget* control : {static_cast<QWidget*>(TimeIncrementInPs), static_cast<QWidget*>(CoordSecInDegree),
                           static_cast<QWidget*>(UnsignedCoordinates), static_cast<QWidget*>(SEGYCoordinates),
                           static_cast<QWidget*>(UseSweepLengthInsteadSampleNumber),
                           static_cast<QWidget*>(IgnoreCoordinateScaler), static_cast<QWidget*>(ManualSampleNumber),
                           static_cast<QWidget*>(IEEEBoolean), static_cast<QWidget*>(UnsignedBoolean),
                           static_cast<QWidget*>(SwapHeader)}) {
    control->setVisible(false);
  }
  ReadMarkerEvent->setVisible(false);
  // The SEGY branch relies on this default, because it only makes the box visible and does not
  // give it a caption. Other formats replace the text with their own.
  ReadMarkerEvent->setText(QStringLiteral("read marker"));
  ReadMarkerEvent->setToolTip(
      QStringLiteral("if activated marker events stored within the SEGY_traceheaders are used as comment markers"));
  // Both captions and hints are those of parallel lines and 3D-files. AdaptConversionSequence
  // exchanges them for swath and antenna offsets when the sequence is "multichannel".
  TraceIncrementLabel->setText(QStringLiteral("trace incr."));
  TraceIncrementEdit->setToolTip(QStringLiteral("enter the trace increment for each 2D-line within the 3D-file"));
  LineDistanceLabel->setText(QStringLiteral("line distance:"));
  LineDistanceEdit->setToolTip(QStringLiteral("enter the distance between parallel lines"));
  EnableImportWinPair(TimeResamplingLabel, TimeResamplingEdit, false);
  // Opened again only by the sequence "inline lines", the shots additionally depending on the data
  // type.
  MoveReceivers->setEnabled(false);
  MoveShots->setEnabled(false);

  // 10. Options by format lists.
  CommentMemo->setEnabled(!ImportWinIsOneOf(
      format, {"PULSEEKKO", "RAMAC", "RADAN", "RADAN_TAPE", "GEOSCAN32", "UWB-MEODAT", "UTSI", "RADSYS", "MALA RD3",
               "MALA RD6", "MALA RD7", "IMPULSERADAR", "GEOSCANNERS_GSF", "VIY"}));
  // The lists from here on only enable, so a format missing from them keeps its boxes locked
  // unless a branch of AdaptFormatOptions opens them. The comment list above works the other way
  // round: a format it does not name gets an editable comment.
  if (ImportWinIsOneOf(format, {"PULSEEKKO", "RAMAC", "IDS", "RADSYS", "MALA RD3", "MALA RD6", "MALA RD7",
                                "IMPULSERADAR"})) {
    ReadCoordinates->setEnabled(true);
  }
  if (ImportWinIsOneOf(format, {"PULSEEKKO", "RADAN", "RADAN_ANALOG", "RADAN_TAPE", "UTSI", "SEG2", "RADSYS", "KGS",
                                "GEOSCANNERS_GSF", "VIY"})) {
    ReadStartTimeBoolean->setEnabled(true);
  }
  if (ImportWinIsOneOf(format, {"RADAN", "RADAN_ANALOG", "PULSEEKKO", "RAMAC", "SEG2", "SEG2-RADAR", "IDS", "UTSI",
                                "3D-Radar", "MALA RD3", "MALA RD6", "MALA RD7", "GEOSCAN32", "GEOSCANNERS_GSF",
                                "VIY", "IMPULSERADAR", "DECOD", "HCD"})) {
    ReadTraceInc->setEnabled(true);
  }
}

// 11. Captions, hints and states of the options per format.
void TDataImport::AdaptFormatOptions() {
  // Exactly one branch of the long chain applies. The check boxes are shared between formats under
  // different captions, so the meaning of a checked ReadMarkerEvent or SwapBytesBoolean depends on
  // the input format, and code that reads these boxes has to take the format into account.
  const std::string_view format = ImportSettings.InputFormatName.View();
  if (format == "GEOSCANNERS_GSF") {
    OfferImportWinOption(ReadMarkerEvent, "flip channels",
                         "if activated the channels for a dual channel acquisition will be flipped");
  } else if (format == "PULSEEKKO") {
    OfferImportWinOption(ReadTraceHeader, "16 bit data",
                         "if activated the original PulseEkko data are assumed to be saved as 16 bit integer values, "
                         "if deactivated as 32 bit floating point values");
  } else if (ImportWinIsOneOf(format, {"SEG2", "SEG2-RADAR"})) {
    OfferImportWinOption(ReadFileHeader, "correct ampl.");
    OfferImportWinOption(ReadTraceHeader, "ignore blocksize",
                         "if activated the datablocksize within the SEG2-traceheader will not be used for "
                         "discriminating the individual traces");
    // Needed because AdaptHeaderFields has disabled the box for every format but the free one.
    SwapBytesBoolean->setEnabled(true);
    OfferImportWinOption(ReadMarkerEvent, "ignore stringlengths",
                         "if activated the trace strings will be interpreted even if the stringlenghts are set to 0");
    // This is the only format branch that opens the resampling field, which the reset locks.
    EnableImportWinPair(TimeResamplingLabel, TimeResamplingEdit, true);
    if (ImportWinQuickOrCrosshole()) SeismicImport.ControlFormat = false;
  } else if (ImportWinIsOneOf(format, {"SEGY", "SEGY-PRISM"})) {
    AdaptSegyOptions();
  } else if (format == "JSF") {
    CoordSecInDegree->setVisible(true);
    SEGYCoordinates->setVisible(true);
    TimeIncrementInPs->setVisible(true);
  } else if (format == "KGS") {
    TimeIncrementInPs->setVisible(true);
  } else if (format == "PS3-Sonne") {
    ReadStartTimeBoolean->setEnabled(true);
    OfferImportWinOption(ReadMarkerEvent, "ignore 0-delay traces",
                         "if activated traces with a timedelay of 0 will not be imported");
    CoordSecInDegree->setVisible(true);
    SEGYCoordinates->setVisible(true);
    TimeIncrementInPs->setVisible(true);
  } else if (format == "IDS") {
    ReadFileHeader->setVisible(true);
    // The stored setting has to reach the box before the enabling rules below are evaluated,
    // because the last of them reads its checked state.
    ReadFileHeader->setChecked(ImportSettings.ReadFileHeaderValues);
    SetImportWinCaption(ReadFileHeader, "old IDS-system",
                        "if activated the ids data and coordinates are assumed to be from an older version");
    // The options form a chain: this box needs ReadCoordinates to be checked, and the antenna
    // array option needs this box to be both checked and enabled. With ReadCoordinates unchecked,
    // both are locked even if this box still carries its tick.
    ReadFileHeader->setEnabled(ReadCoordinates->isChecked());
    SetImportWinCaption(SwapBytesBoolean, "anten.array-coord.", "");
    SwapBytesBoolean->setEnabled(ReadFileHeader->isChecked() && ReadFileHeader->isEnabled());
    OfferImportWinOption(ReadMarkerEvent, "read marker from file",
                         "if activated the marker are read from the file mark????.txt");
    OfferImportWinOption(UseSweepLengthInsteadSampleNumber, "read times from file",
                         "if activated the gps synchronized times are read from the file info????.txt");
    OfferImportWinOption(ReadTraceHeader, "16 bit data",
                         "if activated the original IDS data are assumed to be saved as 16 bit integer values, if "
                         "deactivated as 32 bit values");
  } else if (format == "BGREMR") {
    EnableImportWinOption(SwapBytesBoolean, "read stackrate", "");
    OfferImportWinOption(ReadFileHeader, "multitrace");
  } else if (format == "UTSI") {
    // Only the first marker field is used here, and as text: it takes a character or string, not a
    // numeric limit.
    ShowImportWinPair(MinMarkerLabel, MinMarkerEdit, true);
    MinMarkerLabel->setText(QStringLiteral("dist.marker"));
    SetImportWinPairHint(MinMarkerLabel, MinMarkerEdit,
                         "enter the character or AnsiString which is interpreted as a distance marker");
  } else if (ImportWinIsOneOf(format, {"MALA RD3", "MALA RD7"})) {
    OfferImportWinOption(ReadMarkerEvent, "correct for baseline",
                         "if activated the profilestart coordinates will be updated based on the entered baseline");
  } else if (format == "MALA RD6") {
    OfferImportWinOption(ReadMarkerEvent, "flip sorting",
                         "if activated the original sorting is assumed to be 1.trace for all cuts, 2. trace for all "
                         "cuts, ...");
  } else if (format == "YOKOGAWA") {
    OfferImportWinOption(ReadFileHeader, "correct ampl.");
    SwapBytesBoolean->setEnabled(true);
  } else if (ImportWinIsOneOf(format, {"BGREMRNEW", "BGREMRHELI", "DMTKR", "BGRBHRU"})) {
    SwapBytesBoolean->setEnabled(true);
    OfferImportWinOption(ReadFileHeader, "correct gain", "");
    OfferImportWinOption(ReadTraceHeader, "correct offset", "");
  } else if (format == "TRS2000") {
    EnableImportWinOption(SwapBytesBoolean, "auto mode", "");
  } else if (format == "INFRASENSE") {
    EnableImportWinOption(SwapBytesBoolean, "read 2.channel", "");
    ReadCoordinates->setEnabled(true);
  } else if (ImportWinIsOneOf(format, {"ABEM", "SARA DRM"})) {
    ReadCoordinates->setEnabled(true);
  } else if (format == "OSU DZ2") {
    EnableImportWinOption(SwapBytesBoolean, "read voltscale", "");
  } else if (format == "FREE XXBIT") {
    IEEEBoolean->setVisible(true);
  } else if (ImportWinIsOneOf(format, {"RADAN", "RADAN_TAPE"})) {
    // Coordinates are enabled here because these formats are absent from the coordinate list in
    // AdaptOptionReset.
    ReadCoordinates->setEnabled(true);
    ShowImportWinPair(MinMarkerLabel, MinMarkerEdit, true);
    ShowImportWinPair(MaxMarkerLabel, MaxMarkerEdit, true);
    MinMarkerLabel->setText(QStringLiteral("min.marker"));
    MaxMarkerLabel->setText(QStringLiteral("max.marker"));
    SetImportWinPairHint(MinMarkerLabel, MinMarkerEdit, "enter the 16 bit or 8 bit min.value for the marker detection");
    SetImportWinPairHint(MaxMarkerLabel, MaxMarkerEdit, "enter the 16 bit or 8 bit max.value for the marker detection");
    // The limits are written from the import settings each time, since the same edits hold other
    // contents for other formats.
    MinMarkerEdit->setText(QString::number(ImportSettings.MinMarkerValue));
    MaxMarkerEdit->setText(QString::number(ImportSettings.MaxMarkerValue));
    Ignore32BitWheelMarker->setVisible(true);
    UseDZXMarkers->setVisible(true);
    OfferImportWinOption(ReadMarkerEvent, "marker autodetect",
                         "if activated the min./max. marker values are automatically determined");
    EnableImportWinOption(SwapBytesBoolean, "single header",
                          "if activated it is assumed that only one single header exists for multichannel data");
    EnableImportWinOption(ReadTraceHeader, "GPS mark/times",
                          "if activated the GPS time markers within the TMF-file will be used");
    OfferImportWinOption(ReadFileHeader, "ignore 2.traceincr.",
                         "if activated traceincrement of the first channel will be used for all channels for a "
                         "multichannel dataset");
  } else if (format == "GEOSCAN32") {
    EnableImportWinOption(SwapBytesBoolean, "read start coord.", "if activated the start coordinates will be read in");
  } else if (format == "ASCII-GEOTOMCG") {
    SetImportWinComboText(TimeDimBox, "distance-dim.");
    // The vertical axis of this format is a distance, so the header's time dimension takes over
    // the distance unit. The axis title is refreshed after the assignment, and the combo text
    // replaces the one AdaptWindow filled in earlier.
    shell::FileHeader.TimeDimension = shell::FileHeader.DistanceDimension;
    shell::CurrentFileHeaderServices().SetTimeAxisTitle();
  }
  // A separate test and not another branch, because the tape format has already matched the marker
  // branch above and needs both sets of changes.
  if (format == "RADAN_TAPE") {  // the tape reads its own settings: no sequence, naming or header values
    for (QGroupBox* group : {ConversionMode, FilenameSpec, HeaderInput}) group->setVisible(false);
    ControlFormatBoolean->setEnabled(false);
    OutputFormatBox->setEnabled(false);
  }

  // One call both enables and disables the pair, so no reset is needed for it elsewhere.
  EnableImportWinPair(MaxTracesLineLabel, MaxTracesLineEdit,
                      ImportWinIsOneOf(format, {"PULSEEKKO", "RAMAC", "RADAN", "RADAN_ANALOG", "IDS", "SEGY",
                                                "SEGY-PRISM", "MALA RD3", "MALA RD6", "MALA RD7", "GEOSCANNERS_GSF",
                                                "VIY", "IMPULSERADAR", "DECOD", "HCD"}));
  UpdateTraceHeaders->setEnabled(true);
  if (format == "FD-total wavefield") {
    // The global is changed along with the box, because AdaptConversionSequence reads the global
    // afterwards and would otherwise open fields for a sequence that is no longer selected.
    ImportConversion.ConversionSequence = "no";
    SetImportWinComboText(ConvSequBox, "no");
    ConvSequBox->setEnabled(false);
  } else if (format == "3D-Radar") {
    std::string& sequence = ImportConversion.ConversionSequence;
    // Only three sequences are accepted for this format. "parallel lines" and "3D-file
    // equidistant" are kept, and anything else, such as "no" or "inline lines", becomes
    // "multichannel" in the global as well as in the box.
    if (sequence != "parallel lines" && sequence != "3D-file equidistant") sequence = "multichannel";
    SetImportWinComboText(ConvSequBox, sequence);
    FixEndCoordinate->setEnabled(false);
    EnableImportWinOption(SwapBytesBoolean, "3dr-format", "");
    UpdateTraceHeaders->setEnabled(false);
  }
}

// The options of "SEGY" and, with fewer of them, "SEGY-PRISM".
void TDataImport::AdaptSegyOptions() {
  const bool prism = ImportSettings.InputFormatName == "SEGY-PRISM";
  if (prism) {
    EnableImportWinOption(ReadTraceHeader, "read 64-bit coordinates",
                          "if activated the 64-bit coordinates will be used instead of the 32 bit values");
  } else {
    // Called without texts, so the caption "read fileheader" from the reset stays.
    OfferImportWinOption(ReadFileHeader);
    EnableImportWinOption(ReadTraceHeader, "read traceheader", "");
    ReadTraceInc->setEnabled(true);
    ReadCoordinates->setEnabled(true);
  }
  ReadStartTimeBoolean->setEnabled(true);
  SwapBytesBoolean->setEnabled(true);
  // The swap box is ticked if the stored setting asks for it or if the file header is read with
  // format control on. With the setting off and both of those boxes checked, it still ends up
  // checked. This must precede the IEEE lines, which follow its state.
  SwapBytesBoolean->setChecked((ReadFileHeader->isChecked() && ControlFormatBoolean->isChecked()) ||
                               ImportSettings.SwapBytes);
  IEEEBoolean->setVisible(SwapBytesBoolean->isChecked());
  IEEEBoolean->setEnabled(SwapBytesBoolean->isChecked());
  for (QWidget* control : {static_cast<QWidget*>(UnsignedBoolean), static_cast<QWidget*>(SwapHeader),
                           static_cast<QWidget*>(TimeIncrementInPs), static_cast<QWidget*>(CoordSecInDegree),
                           static_cast<QWidget*>(UnsignedCoordinates)}) {
    control->setVisible(true);
  }
  // The smaller variant ends here. The remaining SEGY controls keep the hidden state from
  // AdaptOptionReset, and the trace header box stays visible.
  if (prism) {
    OfferImportWinOption(ReadMarkerEvent, "store X-rec.group on distance",
                         "if activated the X receiver group coordinate will be stored on the traceheader distancies "
                         "from which a mean traceincrement will also be calculated");
    return;
  }
  TimeIncrementInPs->setChecked(ImportSettings.PsNsTimeIncrement);
  SEGYCoordinates->setVisible(true);
  ManualSampleNumber->setVisible(true);
  IgnoreCoordinateScaler->setVisible(true);
  ReadMarkerEvent->setVisible(true);
  OfferImportWinOption(UseSweepLengthInsteadSampleNumber, "use sweeplength",
                       "if activated the sweeplength stored within the SEGY-fileheader is used instead of the sample "
                       "number in order to determine the length of the output trace");
  // Reopens the sample number that AdaptHeaderFields locked, but only while the user has chosen to
  // enter it by hand.
  EnableImportWinPair(SampleNumberLabel, SampleNumberEdit, ManualSampleNumber->isChecked());
  // With this setting the time unit is fixed to ns in the header and in the box, which AdaptWindow
  // had already filled. The coordinate option then keeps its normal caption; otherwise it is
  // renamed to the trace increment calculation.
  if (ImportSettings.SEGYProceqTimeStamp) {
    shell::FileHeader.TimeDimension = "ns";
    SetImportWinComboText(TimeDimBox, "ns");
  } else {
    ReadCoordinates->setText(QStringLiteral("calculate tracincr."));
  }
  // Coordinate and elevation factors in the marker edits while the scalers are ignored.
  const bool factors = IgnoreCoordinateScaler->isChecked();
  // The captions below are set even while the pairs are hidden, so they are already right when the
  // pairs appear.
  ShowImportWinPair(MinMarkerLabel, MinMarkerEdit, factors);
  ShowImportWinPair(MaxMarkerLabel, MaxMarkerEdit, factors);
  MinMarkerLabel->setText(QStringLiteral("coord.scaler"));
  MinMarkerEdit->setToolTip(QStringLiteral("enter the coordinate scaling factor"));
  MaxMarkerLabel->setText(QStringLiteral("elevat.scaler"));
  MaxMarkerEdit->setToolTip(QStringLiteral("enter the elevation scaling factor"));
  if (ImportWinQuickOrCrosshole()) SeismicImport.ControlFormat = true;
  SEGYProceqTimeStamp->setChecked(ImportSettings.SEGYProceqTimeStamp);
  // The sample format is chosen by hand while the file header is not read.
  ShowImportWinPair(SEGYDataFormatLabel, SEGYDataFormat, !ReadFileHeader->isChecked());
  // The inverse of the condition above: the user sees either the trace header option or the manual
  // sample format, not both.
  ReadTraceHeader->setVisible(ReadFileHeader->isChecked());
}

// 12. The fields of the conversion sequence.
void TDataImport::AdaptConversionSequence() {
  // Reads the sequence from the global and not from the box, so it sees a sequence that
  // AdaptFormatOptions has just forced.
  const std::string& sequence = ImportConversion.ConversionSequence;
  const std::string_view format = ImportSettings.InputFormatName.View();
  const int32_t dataType = shell::FileHeader.DataType;
  const bool lines = ImportWinIsOneOf(sequence, {"parallel lines", "inline lines", "combine lines/shots"});
  const bool multichannel = sequence == "multichannel";
  const bool equidistant = sequence == "3D-file equidistant";
  // The three pairs open step by step: "parallel lines" uses the line distance alone,
  // "multichannel" adds the trace increment, and "3D-file equidistant" adds the traces per line,
  // except for the one format excluded here. With "no", all three are locked.
  EnableImportWinPair(LineDistanceLabel, LineDistanceEdit, lines || multichannel || equidistant);
  EnableImportWinPair(TraceIncrementLabel, TraceIncrementEdit, multichannel || equidistant);
  EnableImportWinPair(TraceNrPer2DLineLabel, TraceNrPer2DLineEdit, equidistant && format != "3D-Radar");
  if (sequence == "inline lines") {
    MoveReceivers->setEnabled(true);
    // Limited to the data types whose dialog has fields for a shot: 1, 5, 6 and 7.
    MoveShots->setEnabled(dataType == 1 || dataType == 5 || dataType == 6 || dataType == 7);
  }
  if (multichannel) {
    // Only the texts change. The edits still hold LineIncrement and LineTraceIncrement from
    // AdaptValues, so the same two values act as swath and antenna offset.
    LineDistanceLabel->setText(QStringLiteral("swath offset:"));
    LineDistanceEdit->setToolTip(QStringLiteral("enter the offset between two swaths"));
    TraceIncrementLabel->setText(QStringLiteral("antenna offset"));
    TraceIncrementEdit->setToolTip(QStringLiteral("enter the offset for each channel within the 3D-swath"));
  }
  Meandering->setEnabled(ImportWinIsOneOf(sequence, {"parallel lines", "combine lines/shots", "multichannel"}));
  // Sequence and format must both fit, so changing either one can lock the option again.
  CheckTraceLength->setEnabled(sequence == "combine lines/shots" && ImportWinIsOneOf(format, {"SEG2", "NICOLET"}));
  UseCorrectOffsetFile->setVisible(multichannel &&
                                   ImportWinIsOneOf(format, {"MALA RD3", "IMPULSERADAR", "IDS", "3D-Radar"}));
}

// Writes format dependent defaults mainly into the globals. Apart from two check boxes the widgets
// are not updated, so the edits show the new numbers only after AdaptValues has run. AdaptWindow
// does not call this method, which leaves values entered by the user intact when the dialog is
// merely refreshed.
void TDataImport::SetImportFormatDefaults() {
  const std::string_view format = ImportSettings.InputFormatName.View();
  if (ImportWinIsOneOf(format, {"ASCII-MATRIX", "ASCII-MATRIX-FREQ"})) {
    ImportSettings.FreeFileHeaderSize = 0;
    ImportSettings.FreeTraceHeaderSize = 0;
  }
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Formats not named in these three tests keep the sample count already in the header. No format
  // matches more than one of them.
  if (format == "UTSI") h.NumberOfSamples = 256;
  if (format == "INFRASENSE") h.NumberOfSamples = 254;
  if (ImportWinIsOneOf(format, {"ASCII-OYO8BIT", "OYO8BIT"})) h.NumberOfSamples = 1024;
  shell::CurrentFileHeaderServices().SetTimeDimensionForFormat();
  h.FormatMarkerMode = 1;
  if (format == "SEGY-PRISM") {
    // AdaptSegyOptions offers both options for this format but does not set their ticks, so the
    // starting state is given here.
    TimeIncrementInPs->setChecked(true);
    ReadMarkerEvent->setChecked(true);
  }
}

}  // namespace io
