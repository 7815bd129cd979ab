// The change and click handlers of the data import dialog's choices and options: they store the
// choice, adapt the dialog and keep pairs of options consistent.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "headers/IoState.h"
#include "io/forms/DataImport.h"
#include "io/forms/DataImportSupport.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "shell/profile/FileHeaderServices.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectState.h"

namespace io {

// Takes the choices made in the import dialog into shared state (ImportSettings, ImportConversion,
// shell::FileHeader and shell::FileNaming) and then adjusts the widgets that depend on them.
// Choices that affect the layout go through ApplyControls, and AdaptWindow follows only when that
// call returns true. The interlock handlers change other widgets directly, so that options which
// exclude or require each other stay in step. Several of them branch on the stored InputFormatName
// and not on the box, so InputFormatBoxChange has to store the name before they can act for the
// new format.
void TDataImport::TakeAndAdapt() {
  if (ApplyControls()) AdaptWindow();
}

// --- Choices ------------------------------------------------------------------------------------

void TDataImport::InputFormatBoxChange() {
  // The name is stored before ApplyControls runs. If that call returns false, the point scale, the
  // format defaults and the layout are not touched here, although the new name is already in
  // ImportSettings.
  ImportSettings.InputFormatName = ImportWinText(InputFormatBox->currentText());
  if (!ApplyControls()) return;
  shell::CurrentFileHeaderServices().SetPointScaleForFormat();
  SetImportFormatDefaults();
  AdaptWindow();
}

void TDataImport::ConvSequBoxChange() {
  ImportConversion.ConversionSequence = ImportWinText(ConvSequBox->currentText());
  if (!ApplyControls()) return;
  AdaptWindow();
  const std::string& sequence = ImportConversion.ConversionSequence;
  // Only the two geometry sequences ask. Answering no leaves the trace increment option as it is
  // and keeps the chosen sequence, which was stored above.
  if ((sequence == "geometry file" || sequence == "geometry filelist") &&
      platform::AskYesNo("option read trace increment will be deactivated - ok?")) {
    ReadTraceInc->setChecked(false);
  }
}

void TDataImport::FileNameSpecBoxChange() {
  const QString text = FileNameSpecBox->currentText();
  // An exact match with a list entry counts as a naming rule and is stored as such. Other text,
  // say "line7", turns the rule into "manual input" and "line7" goes into FileNameEdit, whose
  // handler FileNameEditChange writes ManualFileName.
  if (FileNameSpecBox->findText(text, Qt::MatchExactly) >= 0) {
    shell::FileHeader.FileNameSpec = ImportWinText(text);
    TakeAndAdapt();
    return;
  }
  // A name typed into the box is the output name.
  shell::FileHeader.FileNameSpec = "manual input";
  FileNameEdit->setText(text);
}

void TDataImport::FileNameEditChange() { shell::FileNaming.ManualFileName = ImportWinText(FileNameEdit->text()); }

void TDataImport::DataTypeBoxChange() { TakeAndAdapt(); }

void TDataImport::ManualSampleNumberClick() { TakeAndAdapt(); }

void TDataImport::DistDimBoxChange() {
  shell::FileHeader.DistanceDimension = ImportWinText(DistDimBox->currentText());
  // The title call takes no argument, so the new dimension must already be in the shared header
  // when it runs.
  shell::CurrentFileHeaderServices().SetDistanceAxisTitle();
}

void TDataImport::ProfDirBoxChange() { shell::FileHeader.ProfileDirection = ImportWinText(ProfDirBox->currentText()); }

void TDataImport::ProfConstBoxChange() {
  shell::FileHeader.ProfileConstant = ImportWinText(ProfConstBox->currentText());
}

void TDataImport::TimeDimBoxChange() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string text = ImportWinText(TimeDimBox->currentText());
  // This entry stands for the current distance dimension and is resolved at once: with "m" as
  // distance dimension, "m" is stored and not the entry's text. CheckProfileGeometrySettings
  // accepts a time dimension equal to the distance dimension even if the time box does not list
  // it.
  if (text == "distance-dim.") {
    h.TimeDimension = h.DistanceDimension;
  } else {
    h.TimeDimension = text;
  }
  shell::CurrentFileHeaderServices().SetTimeAxisTitle();
}

void TDataImport::TimeIncrementEditChange() {
  // While the flag is false, code can fill the edits without the label being recomputed after each
  // change.
  if (TimeRangeUpdateEnabled) UpdateTimeRangeLabel(true);
}

void TDataImport::SampleNumberEditChange() {
  if (TimeRangeUpdateEnabled) UpdateTimeRangeLabel(true);
}

void TDataImport::GPSLatitudeCoordinateClick() {
  // The stored code is the position of the selected button, so reordering the buttons changes what
  // a stored value means.
  ImportSettings.GPSLatitudeCoordinateStoreCode = GPSLatitudeCoordinate->ItemIndex();
}

void TDataImport::UTMLatitudeCoordinateClick() { ImportSettings.LatLongStoreCode = UTMLatitudeCoordinate->ItemIndex(); }

void TDataImport::ReverseDotSearchClick() { shell::FileNaming.ReverseDotSearch = ReverseDotSearch->isChecked() ? 1 : 0; }

// The target is 1 or 2; RunDirectConversion tests for 2 when it decides whether to show the second
// line.
void TDataImport::PrimaryFileClick() { ImportResult.ImportTarget = PrimaryFile->isChecked() ? 1 : 2; }

// --- Option interlocks ----------------------------------------------------------------------------

void TDataImport::ReadTraceIncClick() {
  // Trace increment and coordinates exclude each other: ticking one clears the other here and in
  // ReadCoordinatesClick, while both may be off. The end coordinate can be fixed only while the
  // increment is read.
  if (ReadTraceInc->isChecked()) {
    ReadCoordinates->setChecked(false);
    FixEndCoordinate->setEnabled(true);
  } else {
    FixEndCoordinate->setEnabled(false);
  }
}

void TDataImport::ReadCoordinatesClick() {
  if (ReadCoordinates->isChecked()) ReadTraceInc->setChecked(false);
  // For "IDS" the options form a chain: coordinates enable the file header, and an enabled, ticked
  // file header enables byte swapping. The order matters because the second line reads the enabled
  // state the first has just set; with coordinates off, swapping is disabled even if the file
  // header is still ticked.
  if (ImportSettings.InputFormatName == "IDS") {
    ReadFileHeader->setEnabled(ReadCoordinates->isChecked());
    SwapBytesBoolean->setEnabled(ReadFileHeader->isChecked() && ReadFileHeader->isEnabled());
  }
}

void TDataImport::SwapBytesBooleanClick() {
  const bool swap = SwapBytesBoolean->isChecked();
  IEEEBoolean->setEnabled(swap);
  // The SEGY formats hide the IEEE option without swapping; other formats only disable it.
  if (ImportWinIsOneOf(ImportSettings.InputFormatName.View(), {"SEGY", "SEGY-PRISM"})) IEEEBoolean->setVisible(swap);
  SwapHeader->setChecked(swap);
  // Swapping for "IDS" depends on coordinates being read, see ReadCoordinatesClick, so ticking it
  // ticks them too.
  if (ImportSettings.InputFormatName == "IDS" && swap) ReadCoordinates->setChecked(true);
}

void TDataImport::ReadFileHeaderClick() {
  const std::string_view format = ImportSettings.InputFormatName.View();
  if (format == "SEGY") {
    const bool read = ReadFileHeader->isChecked();
    ShowImportWinPair(SEGYDataFormatLabel, SEGYDataFormat, !read);
    // Without the file header the trace header option is forced on before it is hidden, so it
    // cannot stay off where the user no longer sees it. The sample format is then chosen by hand
    // in SEGYDataFormat.
    if (!read) ReadTraceHeader->setChecked(true);
    ReadTraceHeader->setVisible(read);
  } else if (format == "IDS") {
    SwapBytesBoolean->setEnabled(ReadFileHeader->isChecked() && ReadFileHeader->isEnabled());
  }
}

void TDataImport::IgnoreCoordinateScalerClick() {
  const bool ignore = IgnoreCoordinateScaler->isChecked();
  ShowImportWinPair(MinMarkerLabel, MinMarkerEdit, ignore);
  ShowImportWinPair(MaxMarkerLabel, MaxMarkerEdit, ignore);
  // Both limits go back to 1 on every click, whether the option is ticked or cleared, so typed
  // values last only until the next click.
  MinMarkerEdit->setText(QStringLiteral("1"));
  MaxMarkerEdit->setText(QStringLiteral("1"));
}

void TDataImport::SEGYProceqTimeStampClick() {
  // Only ticking has an effect; clearing the option leaves the caption, the time unit and the
  // picosecond option as they are.
  if (!SEGYProceqTimeStamp->isChecked()) return;
  ReadCoordinates->setText(QStringLiteral("read coordinates"));
  shell::FileHeader.TimeDimension = "ns";
  SetImportWinComboText(TimeDimBox, "ns");
  TimeIncrementInPs->setChecked(true);
}

void TDataImport::CorrectForOffsetClick() {
  if (!CorrectForOffset->isChecked() || ImportConversion.ConversionSequence != "3D-file equidistant") return;
  platform::ShowError(
      "correct for offset not supported for conversion sequence 3D-file equidistant - please change to e.g. "
      "multichannel");
  CorrectForOffset->setChecked(false);
}

void TDataImport::DefaultImportScalingClick() {
  SetImportWinComboText(OutputFormatBox, "new 32 bit floating point");
  const std::string_view format = ImportSettings.InputFormatName.View();
  // The order of the cases matters: "PULSEEKKO" with its trace header read, and "SEGY" without the
  // Proceq time stamp, fall through to the last case and get 1. "SEG2" keeps its scaling but still
  // gets the floating point output format set above.
  if (format == "MALA RD7") {
    InputScalingEdit->setText(QStringLiteral("0.00002"));
  } else if (format == "PULSEEKKO" && !ReadTraceHeader->isChecked()) {
    InputScalingEdit->setText(QStringLiteral("10000"));
  } else if (format == "SEG2") {
    // the scaling stays
  } else if (format == "SEGY" && SEGYProceqTimeStamp->isChecked()) {
    InputScalingEdit->setText(QStringLiteral("10000"));
    TimeIncrementInPs->setChecked(true);
  } else {
    InputScalingEdit->setText(QStringLiteral("1"));
  }
  ApplyControls();
}

// --- Trace-header update ---------------------------------------------------------------------------

void TDataImport::UpdateTraceHeadersChange() {
  // Both options are hidden first, so the branches below only have to show them for the sources
  // that use them.
  NoDegreeConversion->setVisible(false);
  ConsiderBlankGPSLines->setVisible(false);
  if (ImportSettings.InputFormatName == "3D-Radar") {
    UTMLatitudeCoordinate->setVisible(true);
    UTMConversion->setEnabled(true);
    SetImportWinComboText(UpdateTraceHeaders, "3D-Radar-GPS");
    OffsetOnXPostition->setVisible(false);
    return;
  }
  const std::string update = ImportWinText(UpdateTraceHeaders->currentText());
  // This list decides who is offered the degree option; the list behind gps below decides who gets
  // the coordinate choices. They differ on purpose of use: "RAMAC-GPS", "WSKTRANS-GPS", "NWI-GPS"
  // and "3D-Radar" appear only in the second, so a new source may need an entry in both.
  if (ImportWinIsOneOf(update, {"IDS-GPS", "PulseEkko-GPS", "UTSI-GPS", "Geode-GPS", "GSSI-GPS", "GPS-times",
                                "CSV-GPS", "IDS-GEOX", "IDS-GEC", "GPS-times spatial interpol.", "Marker-GPS"})) {
    NoDegreeConversion->setVisible(true);
    if (update == "IDS-GPS") {
      // One checkbox serves three different options. Its caption and tool tip are rewritten for
      // the blank lines, the time deviation or the corc file, depending on the source.
      ConsiderBlankGPSLines->setVisible(true);
      ConsiderBlankGPSLines->setText(QStringLiteral("consider blank lines"));
      ConsiderBlankGPSLines->setToolTip(
          QStringLiteral("if activated blank lines within the gps-file will be considered to be associated with a "
                         "GPS-mark within the radar datafile"));
    } else if (update == "GPS-times" || update == "GPS-times spatial interpol.") {
      ConsiderBlankGPSLines->setVisible(true);
      ConsiderBlankGPSLines->setText(QStringLiteral("max.dev.time 1s"));
      ConsiderBlankGPSLines->setToolTip(
          QStringLiteral("if activated acquisition times and GPS times are not synchronized if the deviation "
                         "between them is more than 1 sec"));
    }
  }
  const bool gps = ImportWinIsOneOf(
      update, {"RAMAC-GPS", "WSKTRANS-GPS", "CSV-GPS", "IDS-GEOX", "IDS-GEC", "IDS-GPS", "UTSI-GPS", "PulseEkko-GPS",
               "GPS-times", "GPS-times spatial interpol.", "NWI-GPS", "Geode-GPS", "GSSI-GPS", "3D-Radar",
               "Marker-GPS"});
  GPSLatitudeCoordinate->setVisible(gps);
  UTMLatitudeCoordinate->setVisible(gps);
  UTMConversion->setEnabled(true);
  GPSReadFromoneSingleFile->setVisible(update == "WSKTRANS-GPS");
  if (update == "RAMAC-GPS") {
    ConsiderBlankGPSLines->setVisible(true);
    ConsiderBlankGPSLines->setText(QStringLiteral("corc-file"));
    ConsiderBlankGPSLines->setToolTip(
        QStringLiteral("if activated the profile cartesian coordinates *.corc file is searched"));
  }
  const int32_t dataType = shell::FileHeader.DataType;
  OffsetOnXPostition->setVisible(update == "fileheader" && (dataType == 1 || dataType == 5 || dataType == 6));
}

}  // namespace io
