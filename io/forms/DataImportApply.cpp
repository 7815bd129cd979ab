// The data import dialog's controls into the import and header globals, and the helpers its
// files share.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <optional>

#include "headers/IoState.h"
#include "io/forms/DataImport.h"
#include "io/forms/DataImportSupport.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectState.h"
#include "shell/text/NumberFormat.h"

namespace io {

std::string ImportWinText(const QString& text) { return platform::ToWin1252(text); }
QString ImportWinQText(std::string_view text) { return platform::FromWin1252(text); }

void SetImportWinComboText(QComboBox* box, std::string_view text) {
  const QSignalBlocker block(box);
  const QSignalBlocker blockEdit(box->lineEdit());
  box->setCurrentText(ImportWinQText(text));
}

bool ImportWinIsOneOf(std::string_view text, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    if (text == name) return true;
  }
  return false;
}

void ShowImportWinPair(QWidget* label, QWidget* control, bool shown) {
  label->setVisible(shown);
  control->setVisible(shown);
}

void EnableImportWinPair(QWidget* label, QWidget* control, bool enabled) {
  label->setEnabled(enabled);
  control->setEnabled(enabled);
}

void SetImportWinPairHint(QWidget* label, QWidget* control, const char* hint) {
  label->setToolTip(QString::fromLatin1(hint));
  control->setToolTip(QString::fromLatin1(hint));
}

namespace {

// Upper limit of MaxTracesPerFile.
constexpr int32_t ImportWinMaxTracesLimit = 3000000;

// The number in an edit, as the platform's conversion reads it: the half-typed texts "", "-",
// "." and "," give nothing without a message; any other text that is not a number shows the
// conversion error and gives nothing as well, with `failed` set.
std::optional<double> ImportWinNumber(const QLineEdit* edit, bool& failed) {
  const std::string text = ImportWinText(edit->text());
  const std::optional<double> value = shell::TextToFloat(text);
  if (!value) {
    platform::ShowError("'" + text + "' is not a valid floating point value");
    failed = true;
    return std::nullopt;
  }
  if (text.empty() || text == "-" || text == "." || text == ",") return std::nullopt;
  return value;
}

// The rounded number of an edit into an integer of type T, through a 32-bit integer whose low
// bits a smaller T keeps (nothing for half-typed text).
template <class T>
void ImportWinRounded(const QLineEdit* edit, T& target, bool& failed) {
  if (const std::optional<double> value = ImportWinNumber(edit, failed)) {
    const double rounded = std::clamp(std::nearbyint(*value), -2147483648.0, 2147483647.0);
    target = static_cast<T>(static_cast<int32_t>(rounded));
  }
}

template <class T>
void ImportWinReal(const QLineEdit* edit, T& target, bool& failed) {
  if (const std::optional<double> value = ImportWinNumber(edit, failed)) target = static_cast<T>(*value);
}

// Line `index` (from 0) of a memo, "" when it has fewer lines.
std::string ImportWinMemoLine(const QPlainTextEdit* memo, int index) {
  const QTextBlock block = memo->document()->findBlockByNumber(index);
  return block.isValid() ? ImportWinText(block.text()) : std::string();
}

// Sample format codes of the items of SEGYDataFormat.
constexpr int32_t ImportWinSegySampleFormats[] = {1, 2, 3, 4, 5, 8};

}  // namespace

bool TDataImport::UpdateTimeRangeLabel(bool typing) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (typing && (!shell::TextToFloat(ImportWinText(TimeIncrementEdit->text())) ||
                 !shell::TextToFloat(ImportWinText(SampleNumberEdit->text())))) {
    return false;
  }
  bool failed = false;
  ImportWinReal(TimeIncrementEdit, h.TimeIncrement, failed);
  if (failed) return false;
  ImportWinRounded(SampleNumberEdit, h.NumberOfSamples, failed);
  if (failed) return false;
  TimeRangeLabel->setText(QStringLiteral("timerange: ") +
                          ImportWinQText(shell::FormatGeneral(double(h.TimeIncrement) * h.NumberOfSamples, 7)));
  return true;
}

bool TDataImport::ApplyControls() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  bool failed = false;

  // 1. Coordinates, by the data type held so far.
  ImportWinReal(XStartEdit, h.XStart, failed);
  if (failed) return false;
  if (h.DataType == 2) h.TraceIncrement = static_cast<float>(h.XStart);
  ImportWinReal(XEndEdit, h.XEnd, failed);
  if (failed) return false;
  if (h.DataType == 5 || h.DataType == 6) h.XEnd = h.XStart;
  ImportWinReal(YStartEdit, h.YStart, failed);
  if (failed) return false;
  ImportWinReal(YEndEdit, h.YEnd, failed);
  if (failed) return false;
  if (h.DataType == 1) h.YEnd = h.YStart;
  ImportWinReal(ZStartEdit, h.ZStart, failed);
  if (failed) return false;
  ImportWinReal(ZEndEdit, h.ZEnd, failed);
  if (failed) return false;
  if (h.DataType == 6) h.ZEnd = 0;

  // 2. The line number, or the shot position of the borehole xyz data.
  int32_t number = h.DataType == 7 ? static_cast<int32_t>(h.ShotPosition) : h.LineNumber;
  ImportWinRounded(NumberEdit, number, failed);
  if (failed) return false;
  if (h.DataType == 7) {
    h.ShotPosition = static_cast<float>(number);
  } else {
    h.LineNumber = number;
  }

  // 3. Line distance and the header sizes of the free formats.
  ImportWinReal(LineDistanceEdit, h.LineIncrement, failed);
  if (failed) return false;
  ImportWinRounded(FileHeaderEdit, ImportSettings.FreeFileHeaderSize, failed);
  if (failed) return false;
  ImportWinRounded(TraceHeaderEdit, ImportSettings.FreeTraceHeaderSize, failed);
  if (failed) return false;

  // 4. Time increment and samples.
  if (!UpdateTimeRangeLabel()) return false;

  // 5. The lines of a 3D file.
  ImportWinReal(TraceIncrementEdit, ImportRun.LineTraceIncrement, failed);
  if (failed) return false;
  ImportWinRounded(TraceNrPer2DLineEdit, ImportRun.TracesPer2DLine, failed);
  if (failed) return false;

  // 6. Scaling and the factor of automatic names.
  ImportWinReal(InputScalingEdit, h.InputScaling, failed);
  if (failed) return false;
  ImportWinReal(FileNameFactorEdit, shell::FileNaming.FileNameFactor, failed);
  if (failed) return false;

  // 7. Traces per output file, at most 3000000.
  ImportWinRounded(MaxTracesLineEdit, ImportRun.MaxTracesPerFile, failed);
  if (failed) return false;
  if (ImportRun.MaxTracesPerFile > ImportWinMaxTracesLimit) {
    platform::ShowInformation("max.scans/file is restricted to " + std::to_string(ImportWinMaxTracesLimit));
    ImportRun.MaxTracesPerFile = ImportWinMaxTracesLimit;
    AdaptWindow();
  }

  // 8. Data type: the item index, 0 for a text that is none of the items 1..7.
  const QString dataType = DataTypeBox->currentText();
  h.DataType = 0;
  for (int i = 1; i < DataTypeBox->count(); ++i) {
    if (DataTypeBox->itemText(i) == dataType) h.DataType = i;
  }
  h.SortingType = ImportWinText(dataType);

  // 9. Output trace format; any text other than the 32-bit item gives 16-bit integers.
  h.DataFormat = OutputFormatBox->currentText() == QStringLiteral("new 32 bit floating point") ? 3 : 2;

  // 10. Option flags, and the options the readers take from the controls.
  ImportSettingsState& s = ImportSettings;
  ImportConversion.ReadTraceIncrement = ReadTraceInc->isChecked();
  s.ReadStartTime = ReadStartTimeBoolean->isChecked();
  s.ReadCoordinates = ReadCoordinates->isChecked();
  SeismicImport.SwapHeaderBytes = SwapHeader->isChecked();
  SeismicImport.ControlFormat = ControlFormatBoolean->isChecked();
  ImportRun.CheckExistingFiles = CheckExistingFilesButton->isChecked();
  s.ApplyProcessingFlow = ApplyProcessingFlow->isChecked();
  s.PsNsTimeIncrement = TimeIncrementInPs->isChecked();
  s.ReadFileHeaderValues = ReadFileHeader->isChecked();
  s.SEGYProceqTimeStamp = SEGYProceqTimeStamp->isChecked();
  s.SwapBytes = SwapBytesBoolean->isChecked();
  ImportConversion.ReadStackRate = SwapBytesBoolean->isChecked();
  ImportConversion.TrsAutoMode = SwapBytesBoolean->isChecked();
  ImportConversion.TrsTraceLength = h.TimeIncrement;  // TRS2000 shows "trace length[ns]" in that edit
  ImportConversion.ReadMarkerEvent = ReadMarkerEvent->isChecked();
  ImportConversion.ReadTraceHeader = ReadTraceHeader->isChecked();
  ImportConversion.FixEndCoordinate = FixEndCoordinate->isChecked();
  ImportConversion.Meandering = Meandering->isChecked();
  ImportConversion.MoveReceivers = MoveReceivers->isChecked();
  ImportConversion.MoveShots = MoveShots->isChecked();
  ImportConversion.CorrectForOffset = CorrectForOffset->isChecked();
  ImportConversion.UpdateTraceHeaders = ImportWinText(UpdateTraceHeaders->currentText());
  ImportRun.CheckTraceLength = CheckTraceLength->isChecked();
  ImportRun.IbmFloats = IEEEBoolean->isChecked();
  ImportRun.CheckDataForNanValues = CheckDataForNANValues->isChecked();
  SeismicImport.UseSweepLength = UseSweepLengthInsteadSampleNumber->isChecked();
  SeismicImport.ManualSampleNumber = ManualSampleNumber->isChecked();
  SeismicImport.UnsignedSamples = UnsignedBoolean->isChecked();
  SeismicImport.UnsignedCoordinates = UnsignedCoordinates->isChecked();
  SeismicImport.CoordinatesInArcSeconds = CoordSecInDegree->isChecked();
  SeismicImport.IgnoreCoordinateScaler = IgnoreCoordinateScaler->isChecked();
  SeismicImport.IgnoreGroupCoordinates = SEGYIgnoreGroupCoord->isChecked();
  const int sampleFormat = SEGYDataFormat->currentIndex();
  SeismicImport.ChosenSampleFormat = sampleFormat >= 0 && sampleFormat < 6 ? ImportWinSegySampleFormats[sampleFormat] : 1;
  SeismicImport.TimeResampling = TimeResamplingEdit->value();
  // RADAN shows "single header" and "ignore 2.traceincr." in the swap-bytes and file-header boxes.
  RadarImportOptions.SingleHeader = SwapBytesBoolean->isChecked();
  RadarImportOptions.IgnoreFurtherTraceIncrement = ReadFileHeader->isChecked();
  RadarImportOptions.Ignore32BitWheelMarker = Ignore32BitWheelMarker->isChecked();
  RadarImportOptions.UseDzxMarkers = UseDZXMarkers->isChecked();
  RadarImportOptions.UseCorrectOffsetFile = UseCorrectOffsetFile->isChecked();
  RadarImportOptions.DistanceMarkerText = ImportWinText(MinMarkerEdit->text());  // UTSI "dist.marker"
  ImportResult.ImportTarget = SecondaryFile->isChecked() ? 2 : 1;
  shell::FileNaming.ReverseDotSearch = ReverseDotSearch->isChecked() ? 1 : 0;
  s.LatLongStoreCode = UTMLatitudeCoordinate->ItemIndex();
  s.GPSLatitudeCoordinateStoreCode = GPSLatitudeCoordinate->ItemIndex();
  PositionUpdateOptionsState& positions = PositionUpdateOptions;
  positions.UTMConversion = UTMConversion->findText(UTMConversion->currentText());  // -1: a text not offered
  positions.UTMConversionEnabled = UTMConversion->isEnabled();
  positions.UpdateTraceheadersImportDir = UpdateTraceheadersImportDir->isChecked();
  positions.OffsetOnXPostition = OffsetOnXPostition->isChecked();
  positions.NoDegreeConversion = NoDegreeConversion->isChecked();
  positions.ConsiderBlankGPSLines = ConsiderBlankGPSLines->isChecked();
  positions.GPSReadFromoneSingleFile = GPSReadFromoneSingleFile->isChecked();
  positions.CalculateDistancies = CalculateDistancies->isChecked();
  positions.CalculateDistanciesEnabled = CalculateDistancies->isEnabled();
  positions.UpdateCorrectOffsetSmooth = UpdateCorrectOffsetSmooth->value();
  positions.UpdateCorrectOffsetSmoothDirection = UpdateCorrectOffsetSmoothDirection->ItemIndex();

  // 11. Marker values, unless the format uses these edits for other values. For SEG-Y with
  // "ignore scaler" they hold the coordinate and elevation factors.
  const std::string_view format = s.InputFormatName.View();
  if (!ImportWinIsOneOf(format, {"UTSI", "MALA RD3", "MALA RD7"})) {
    ImportWinRounded(MinMarkerEdit, s.MinMarkerValue, failed);
    if (failed) return false;
    ImportWinRounded(MaxMarkerEdit, s.MaxMarkerValue, failed);
    if (failed) return false;
  }
  if (SeismicImport.IgnoreCoordinateScaler) {
    ImportWinReal(MinMarkerEdit, SeismicImport.CoordinateFactor, failed);
    if (failed) return false;
    ImportWinReal(MaxMarkerEdit, SeismicImport.ElevationFactor, failed);
    if (failed) return false;
  }

  // 12. Comments: two lines of six 20-character pieces each.
  for (int line = 1; line <= 2; ++line) h.CommentText[line] = ImportWinMemoLine(CommentMemo, line - 1);
  for (int piece = 1; piece <= shell::NumberOfCommentPieces; ++piece) h.CommentLines[piece].Clear();
  for (int line = 1; line <= 2; ++line) {
    const std::string& text = h.CommentText[line];
    for (int i = 1; i <= 6; ++i) {
      const size_t from = static_cast<size_t>(20 * (i - 1));
      if (from < text.size()) h.CommentLines[6 * (line - 1) + i] = text.substr(from, 20);
    }
  }

  // 13. The typed output name.
  if (FileNameEdit->isEnabled()) shell::FileNaming.ManualFileName = ImportWinText(FileNameEdit->text());
  return true;
}

}  // namespace io
