// The trace-header update options of the project file-header table: which options each choice
// shows, and the interlocks between them.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "headers/IoState.h"
#include "io/forms/ProjectFileHeaders.h"
#include "platform/qt/RadioGroup.h"

namespace io {
namespace {

enum Entry {
  FileHeaderEntry = 1,
  AsciiInterpolatedEntry = 3,
  RamacEntry = 4,
  WsktransEntry = 5,
  CsvEntry = 6,
  IdsGpsEntry = 7,
  PulseEkkoEntry = 9,
  UtsiEntry = 10,
  GpsTimesEntry = 11,
  GpsTimesSpatialEntry = 12,
  IdsGeoxEntry = 17,
  OffsetEntry = 18,
  SubtractEntry = 19,
  TopographyEntry = 22
};

}  // namespace

void TProjectFileHeadersForm::UpdateTraceHeadersChange() {
  const int entry = UpdateTraceHeaders->currentIndex();
  const bool allSingleShot = Table.SameDataType && Table.CommonDataType == 1;
  for (QWidget* control : std::initializer_list<QWidget*>{
           UpdateCorrectOffsetLabel, UpdateCorrectOffsetEdit, UpdateCorrectLatOffsetLabel, UpdateCorrectLatOffsetEdit,
           UpdateCorrectOffsetSmoothLabel, UpdateCorrectOffsetSmooth, UpdateCorrectOffsetSmoothDirection,
           UpdateCorrectReadFromAsciiFile, GPSLatitudeCoordinate, GPSReadFromoneSingleFile, AsciiInterpolUseDistancies,
           NoDegreeConversion, ConsiderBlankGPSLines, TopographyPanel}) {
    control->hide();
  }
  UTMLatitudeCoordinate->show();
  UTMConversion->setEnabled(true);
  CalculateDistancies->setEnabled(true);

  if (entry >= RamacEntry && entry <= IdsGeoxEntry) GPSLatitudeCoordinate->show();
  if (entry == WsktransEntry || entry == GpsTimesEntry || entry == GpsTimesSpatialEntry) GPSReadFromoneSingleFile->show();
  if (entry == IdsGpsEntry || entry == PulseEkkoEntry || entry == UtsiEntry || entry == GpsTimesEntry ||
      entry == CsvEntry || entry == IdsGeoxEntry || entry == GpsTimesSpatialEntry) {
    NoDegreeConversion->show();
  }
  const auto blankLines = [this](const char* caption, const char* hint) {
    ConsiderBlankGPSLines->setText(QString::fromUtf8(caption));
    ConsiderBlankGPSLines->setToolTip(QString::fromUtf8(hint));
    ConsiderBlankGPSLines->show();
  };
  if (entry == IdsGpsEntry) {
    blankLines("consider blank lines",
               "if activated blank lines within the gps-file will be considered to be associated with a GPS-mark "
               "within the radar datafile");
  } else if (entry == GpsTimesEntry || entry == GpsTimesSpatialEntry) {
    blankLines("max.dev.time 1s",
               "if activated acquisition times and GPS times are not synchronized if the deviation between them is "
               "more than 1 sec");
  } else if (entry == RamacEntry) {
    blankLines("corc-file", "if activated the profile cartesian coordinates *.corc file is searched");
  }
  if (entry == AsciiInterpolatedEntry) AsciiInterpolUseDistancies->show();

  if (entry == OffsetEntry || CorrectForOffset->isChecked()) {
    if (!allSingleShot) {
      UpdateCorrectOffsetLabel->setText(QStringLiteral("offset:"));
      UpdateCorrectLatOffsetLabel->setText(QStringLiteral("lat. offset:"));
      for (QWidget* control : std::initializer_list<QWidget*>{
               UpdateCorrectOffsetLabel, UpdateCorrectOffsetEdit, UpdateCorrectLatOffsetLabel, UpdateCorrectLatOffsetEdit,
               UpdateCorrectOffsetSmoothLabel, UpdateCorrectOffsetSmooth, UpdateCorrectOffsetSmoothDirection,
               UpdateCorrectReadFromAsciiFile}) {
        control->show();
      }
    }
  } else if (entry == SubtractEntry) {
    UpdateCorrectOffsetLabel->setText(QStringLiteral("x-value:"));
    UpdateCorrectLatOffsetLabel->setText(QStringLiteral("y-value:"));
    for (QWidget* control : std::initializer_list<QWidget*>{UpdateCorrectOffsetLabel, UpdateCorrectOffsetEdit,
                                                             UpdateCorrectLatOffsetLabel, UpdateCorrectLatOffsetEdit}) {
      control->show();
    }
  } else if (entry == TopographyEntry) {
    TopographyPanel->show();
  }

  OffsetOnXPostition->setVisible(allSingleShot && entry == FileHeaderEntry);
  if (allSingleShot && entry == FileHeaderEntry) {
    UTMLatitudeCoordinate->hide();
    UTMConversion->setEnabled(false);
  }
}

void TProjectFileHeadersForm::CorrectForOffsetClick() {
  UpdateTraceHeadersChange();
  if (CorrectForOffset->isChecked() && UpdateTraceHeaders->currentIndex() == OffsetEntry) {
    UpdateTraceHeaders->setCurrentIndex(0);
  }
}

void TProjectFileHeadersForm::CorrectLatencyCheckClick() { CorrectLatency->setEnabled(CorrectLatencyCheck->isChecked()); }

void TProjectFileHeadersForm::UpdateCorrectReadFromAsciiFileClick() {
  if (UpdateCorrectReadFromAsciiFile->isChecked()) UpdateCorrectReadFromFileHeader->setChecked(false);
  const bool typed = !UpdateCorrectReadFromAsciiFile->isChecked() && !UpdateCorrectReadFromFileHeader->isChecked();
  UpdateCorrectOffsetEdit->setEnabled(typed);
  UpdateCorrectLatOffsetEdit->setEnabled(typed);
}

void TProjectFileHeadersForm::UpdateCorrectReadFromFileHeaderClick() {
  if (UpdateCorrectReadFromFileHeader->isChecked()) UpdateCorrectReadFromAsciiFile->setChecked(false);
  UpdateCorrectReadFromAsciiFileClick();
}

void TProjectFileHeadersForm::UTMConversionChange() {
  const bool degrees = UTMConversion->currentIndex() == 2;
  UtmToDegreeZoneCombo->setEnabled(degrees);
  UtmToDegreeZoneLabel->setEnabled(degrees);
}

void TProjectFileHeadersForm::UTMLatitudeCoordinateClick() {
  ImportSettings.LatLongStoreCode = UTMLatitudeCoordinate->ItemIndex();
}

}  // namespace io
