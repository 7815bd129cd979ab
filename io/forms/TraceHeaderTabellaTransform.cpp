// The "coordinate transformation" group of the trace-header table window: UTM conversions of the
// data file and the plane projective transformation of the table by four point pairs, for the
// shown profile or for several files.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstdio>

#include "headers/IoState.h"
#include "headers/imports/FileHeaderCoordinates.h"
#include "io/forms/TraceHeaderTabellaControls.h"
#include "io/forms/TraceHeaderTabellaForm.h"
#include "io/forms/TraceHeaderTabellaModel.h"
#include "io/headertables/TableColumnTools.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "processing/control/ProcessingControlState.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace io {

namespace {

using tabella::NamedButton;

// The values are the item positions in TransformationRadioGroup1 and are compared with its
// ItemIndex(), so the two orders have to change together.
enum TransformationMethod { UtmConversion = 0, UtmDegreeConversion = 1, ProjectiveTransformation = 2 };

// Same order as the four numbers of a point pair: grid column 0 is pair entry 0, up to column 3
// for y-out.
constexpr const char* ProjectiveTitles[] = {"x-in", "y-in", "x-out", "y-out"};

platform::RadioGroup* NamedRadioGroup(const char* caption, const QStringList& items, QWidget* parent, const char* name) {
  auto* group = new platform::RadioGroup(QString::fromUtf8(caption), parent);
  group->setObjectName(QString::fromLatin1(name));
  group->SetItems(items);
  // Selects the first item, so ItemIndex() has a usable answer before the user has clicked
  // anything.
  group->SetItemIndex(0);
  return group;
}

// Gives 120 names, from utm01n, utm01s to utm60s. The zone kept in the file header is matched
// against these texts when the group is opened, so the two-digit, lower-case form matters.
QStringList UtmZoneNames() {
  QStringList names;
  for (int zone = 1; zone <= 60; ++zone) {
    for (const char hemisphere : {'n', 's'}) names << QString::asprintf("utm%02d%c", zone, hemisphere);
  }
  return names;
}

}  // namespace

// Builds the group hidden and in a state that fits its first choices: UTM conversion selected, its
// panel in place, the reference points hidden. No signal is connected here, so filling the
// controls does not count as an edit.
QGroupBox* TTraceHeaderTabellaForm::BuildCoordinateTransformationGroup() {
  auto* group = new QGroupBox(QStringLiteral("coordinate transformation"), this);
  group->setObjectName(QStringLiteral("CoordinateTransformationGroup"));
  auto* layout = new QHBoxLayout(group);
  TransformationRadioGroup1 = NamedRadioGroup(
      "", {QStringLiteral("UTM-conversion"), QStringLiteral("UTM degree conversion"),
           QStringLiteral("plane projective transformation")},
      group, "TransformationRadioGroup1");

  UTMPanel = new QFrame(group);
  UTMPanel->setObjectName(QStringLiteral("UTMPanel"));
  auto* utm = new QGridLayout(UTMPanel);
  UTMConversionZone = NamedRadioGroup("zone", {QStringLiteral("automatic"), QStringLiteral("distinct zone")}, UTMPanel,
                                      "UTMConversionZone");
  UTMComboBox = new QComboBox(UTMPanel);
  UTMComboBox->setObjectName(QStringLiteral("UTMComboBox"));
  UTMComboBox->addItems(UtmZoneNames());
  // Matches the initial "automatic" zone; UTMConversionZoneClick changes it later.
  UTMComboBox->setEnabled(false);
  UTMLatitudeCoordinate = NamedRadioGroup("latitude", {QStringLiteral("x-coord"), QStringLiteral("y-coord")}, UTMPanel,
                                          "UTMLatitudeCoordinate");
  UTMConversionDegree = NamedRadioGroup("unit", {QStringLiteral("degree"), QStringLiteral("arcsec")}, UTMPanel,
                                        "UTMConversionDegree");
  UTMActZone = new QLabel(UTMPanel);
  UTMActZone->setObjectName(QStringLiteral("UTMActZone"));
  utm->addWidget(UTMConversionZone, 0, 0);
  utm->addWidget(UTMComboBox, 1, 0);
  utm->addWidget(UTMActZone, 2, 0);
  utm->addWidget(UTMLatitudeCoordinate, 0, 1);
  utm->addWidget(UTMConversionDegree, 1, 1, 2, 1);

  ProjectiveTransformationGroup = new QGroupBox(QStringLiteral("reference points"), group);
  ProjectiveTransformationGroup->setObjectName(QStringLiteral("ProjectiveTransformationGroup"));
  auto* projective = new QVBoxLayout(ProjectiveTransformationGroup);
  ProjectiveTransformationStringGrid = new QTableWidget(4, 4, ProjectiveTransformationGroup);
  ProjectiveTransformationStringGrid->setObjectName(QStringLiteral("ProjectiveTransformationStringGrid"));
  ProjectiveTransformationStringGrid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  // The sample number sets the column width, so coordinates of that length fit at the current
  // font.
  ProjectiveTransformationStringGrid->horizontalHeader()->setDefaultSectionSize(
      fontMetrics().horizontalAdvance(QStringLiteral("-0000000.000")) + 8);
  // Makes room for all four rows and columns. With a row header of 20 pixels and columns of 80 the
  // minimum width is 20 + 4 * 80 + 4 = 344.
  ProjectiveTransformationStringGrid->setMinimumSize(
      ProjectiveTransformationStringGrid->verticalHeader()->sizeHint().width() +
          4 * ProjectiveTransformationStringGrid->horizontalHeader()->defaultSectionSize() + 4,
      ProjectiveTransformationStringGrid->horizontalHeader()->sizeHint().height() +
          4 * ProjectiveTransformationStringGrid->verticalHeader()->defaultSectionSize() + 4);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      // QTableWidget::item() returns null for a cell that was never set, and the load and
      // transform methods use its result directly. Each of the 16 cells therefore needs an item
      // from the start.
      ProjectiveTransformationStringGrid->setItem(row, column, new QTableWidgetItem(QStringLiteral(" ")));
    }
  }
  auto* memo = new QLabel(QStringLiteral("x1/y1   x'1/y'1\n...\nx4/y4   x'4/y'4"), ProjectiveTransformationGroup);
  ProjectiveTransformationLoadPoints =
      NamedButton("load 4 pairs of points", ProjectiveTransformationGroup, "ProjectiveTransformationLoadPoints");
  auto* row = new QHBoxLayout;
  row->addWidget(memo);
  row->addWidget(ProjectiveTransformationLoadPoints, 0, Qt::AlignTop);
  projective->addWidget(ProjectiveTransformationStringGrid);
  projective->addLayout(row);

  ProjectiveTransformationSeveralFiles = new QCheckBox(QStringLiteral("several files"), group);
  ProjectiveTransformationSeveralFiles->setObjectName(QStringLiteral("ProjectiveTransformationSeveralFiles"));
  StartCoordinateTransformation = NamedButton("start", group, "StartCoordinateTransformation");
  auto* left = new QVBoxLayout;
  left->addWidget(TransformationRadioGroup1);
  left->addWidget(ProjectiveTransformationSeveralFiles);
  left->addWidget(StartCoordinateTransformation);
  left->addStretch(1);
  layout->addLayout(left);
  layout->addWidget(UTMPanel, 0, Qt::AlignTop);
  layout->addWidget(ProjectiveTransformationGroup, 0, Qt::AlignTop);
  layout->addStretch(1);
  ProjectiveTransformationGroup->hide();
  group->hide();
  return group;
}

// Needs the controls of BuildCoordinateTransformationGroup to exist. The degree or arcsec choice
// has no handler, as it is simply read when a transformation starts.
void TTraceHeaderTabellaForm::ConnectCoordinateTransformation() {
  using F = TTraceHeaderTabellaForm;
  connect(CoordinateTransformation, &QPushButton::clicked, this, &F::CoordinateTransformationClick);
  connect(TransformationRadioGroup1, &platform::RadioGroup::Clicked, this, &F::TransformationRadioGroup1Click);
  connect(UTMConversionZone, &platform::RadioGroup::Clicked, this, &F::UTMConversionZoneClick);
  connect(UTMLatitudeCoordinate, &platform::RadioGroup::Clicked, this, &F::UTMLatitudeCoordinateClick);
  connect(ProjectiveTransformationLoadPoints, &QPushButton::clicked, this, &F::ProjectiveTransformationLoadPointsClick);
  connect(StartCoordinateTransformation, &QPushButton::clicked, this, &F::StartCoordinateTransformationClick);
  // Edits of the reference points count as table edits.
  connect(ProjectiveTransformationStringGrid, &QTableWidget::cellChanged, this, [this] { TabellaChanged = true; });
}

void TTraceHeaderTabellaForm::CoordinateTransformationClick() {
  CoordinateTransformationGroup->setVisible(CoordinateTransformation->isChecked());
  if (!CoordinateTransformation->isChecked()) return;
  const std::string zone(shell::FileHeader.UtmZone.View());
  // The list is not editable, so a zone text that is not among its entries leaves the selection as
  // it was.
  if (!zone.empty()) UTMComboBox->setCurrentText(QString::fromLatin1(zone.c_str()));
  // Called directly so that the panels fit the selected method each time the group is opened.
  TransformationRadioGroup1Click();
}

// Hides both panels and then shows the one that belongs to the selected method, so the two are not
// visible together.
void TTraceHeaderTabellaForm::TransformationRadioGroup1Click() {
  ProjectiveTransformationGroup->hide();
  UTMPanel->hide();
  switch (TransformationRadioGroup1->ItemIndex()) {
    case ProjectiveTransformation:
      ProjectiveTransformationGroup->show();
      ProjectiveTransformationStringGrid->setHorizontalHeaderLabels(
          {ProjectiveTitles[0], ProjectiveTitles[1], ProjectiveTitles[2], ProjectiveTitles[3]});
      break;
    case UtmConversion:
      UTMPanel->show();
      // Undoes the lock set by the degree conversion. The selection itself is not put back, so
      // "distinct zone" stays chosen after a switch from there.
      UTMConversionZone->setEnabled(true);
      break;
    case UtmDegreeConversion:
      UTMPanel->show();
      // This direction is run with a zone named by the user, so "distinct zone" is selected and
      // the choice locked.
      UTMConversionZone->SetItemIndex(1);
      UTMConversionZone->setEnabled(false);
      UTMLatitudeCoordinate->setToolTip(
          QStringLiteral("specifies where the latitude coordinate has been stored (x or y-position)"));
      break;
    default:
      break;
  }
  // The zone choice may just have been changed by code, so the zone list is enabled or disabled to
  // match it here.
  UTMConversionZoneClick();
}

void TTraceHeaderTabellaForm::UTMConversionZoneClick() { UTMComboBox->setEnabled(UTMConversionZone->ItemIndex() == 1); }

void TTraceHeaderTabellaForm::UTMLatitudeCoordinateClick() {
  // Stored at the moment of the click: 0 for latitude in x, 1 for latitude in y. The
  // transformation itself gets the same choice separately, through TraceHeaderDialog.
  ImportSettings.LatLongStoreCode = UTMLatitudeCoordinate->ItemIndex();
}

void TTraceHeaderTabellaForm::ProjectiveTransformationLoadPointsClick() {
  platform::FileDialogRequest request;
  request.title = "load 4 pairs of points";
  request.folder = shell::Globals.ProjectDir + "/ASCII/";
  request.filter = "transformation point pairs (*.*)|*.*";
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (chosen.empty()) return;
  headers::PointPairs pairs{};
  int32_t read = 0;
  if (!headers::ReadPointPairs(chosen.front(), pairs, read)) return;
  // Rows beyond the pairs that were read keep their old text: with 3 pairs, the fourth row is not
  // touched. The new texts also fire cellChanged, which marks the table as changed.
  for (int32_t row = 0; row < read; ++row) {
    for (int column = 0; column < 4; ++column) {
      const double value = pairs[static_cast<size_t>(row)][static_cast<size_t>(column)];
      ProjectiveTransformationStringGrid->item(row, column)->setText(
          platform::FromWin1252(headers::TableNumberText(value)));
    }
  }
}

// Transforms the loaded table with the selected method and returns false on failure. The
// projective method works on the table in memory and writes dataFile only with writeBack; the UTM
// conversions run on the file itself, so they write it whatever writeBack says. Table must already
// hold the content that belongs to dataFile.
bool TTraceHeaderTabellaForm::TransformTableCoordinates(const std::string& dataFile, bool writeBack) {
  const int method = TransformationRadioGroup1->ItemIndex();
  if (method == ProjectiveTransformation) {
    headers::PointPairs pairs{};
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 4; ++column) {
        const std::string text = platform::ToWin1252(ProjectiveTransformationStringGrid->item(row, column)->text());
        // A cell that does not read as a number counts as 0.
        pairs[static_cast<size_t>(row)][static_cast<size_t>(column)] = shell::TextToFloat(text).value_or(0);
      }
    }
    const headers::ProjectiveTableResult result = headers::TransformTableProjectively(Table, pairs);
    // The four pairs do not define a transformation. Returning here leaves the table unmarked and
    // the file unwritten.
    if (result.Singular) {
      platform::ShowError("plane projective transformation could not be performed - please check the 4 reference points");
      return false;
    }
    TableEdited();
    // Points without an image are reported but do not make the run fail; the other rows are
    // transformed. Rows 3 and 17 appear in the message as "3, 17".
    if (!result.UnmappedRows.empty()) {
      std::string rows;
      for (const int32_t row : result.UnmappedRows) rows += (rows.empty() ? "" : ", ") + std::to_string(row);
      platform::ShowWarning("no projective transformation for the coordinates of tracenumber: " + rows +
                            " - coordinates kept");
    }
    if (!writeBack) return true;
    bool failed = false;
    RewriteDataFileFromTabella(dataFile, failed);
    return !failed;
  }
  bool failed = false;
  // The conversion reads its coordinates from the file, so grid edits have to be written before
  // it. A failed write stops the method before anything is converted.
  RewriteDataFileFromTabella(dataFile, failed);
  if (failed) return false;
  // UpdateTraceHeaders receives just a file and an operation name, so the options are handed over
  // in shared state and must be set before the call.
  TraceHeaderDialog.UTMLatitudeCoordinate = UTMLatitudeCoordinate->ItemIndex();
  TraceHeaderDialog.UTMConversionZone = UTMConversionZone->ItemIndex();
  TraceHeaderDialog.UTMConversionDegree = UTMConversionDegree->ItemIndex();
  TraceHeaderDialog.UTMComboBox = platform::ToWin1252(UTMComboBox->currentText());
  const bool toUtm = method == UtmConversion;
  headerimport::UpdateTraceHeaders(dataFile, toUtm ? "UTM-conversion" : "UTM-DEGREE-conversion", failed);
  // For the conversion to UTM, the zone list and the zone label are refreshed from the shared
  // state after the call.
  if (toUtm) {
    UTMComboBox->setCurrentText(platform::FromWin1252(TraceHeaderDialog.UTMComboBox));
    UTMActZone->setText(platform::FromWin1252(TraceHeaderDialog.UTMActZone));
  }
  // Loads the converted file with TabellaMode at 0 and restores the mode, like
  // ReloadTabellaFromFile, but for dataFile, which in a run over several files need not be the
  // shown profile. This happens even after a failed conversion, so the grid follows the file.
  const int32_t mode = TabellaMode;
  TabellaMode = 0;
  LoadTabellaFromDataFile(dataFile);
  TabellaMode = mode;
  return !failed;
}

void TTraceHeaderTabellaForm::StartCoordinateTransformationClick() {
  if (!ProjectiveTransformationSeveralFiles->isChecked()) {
    // Without writeBack a projective result stays in the table as an unsaved edit that the user
    // can still inspect.
    TransformTableCoordinates(shell::FileHeader.DataFileNames[1], false);
  } else {
    platform::FileDialogRequest request;
    request.title = "several files";
    request.folder = platform::FolderOfPath(shell::FileHeader.DataFileNames[1]);
    // Offers files with the same extension as the shown profile.
    request.filter = "sonvexw data - filter|*." + shell::GetFileExtension(shell::FileHeader.DataFileNames[1]);
    request.multiSelect = true;
    const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
    if (!chosen.empty()) {
      platform::Progress& progress = platform::CurrentProgress();
      const int n = static_cast<int>(chosen.size());
      progress.Start("coordinate transformation", n);
      // Cleared before the loop, because a cancel left over from earlier processing would end it
      // before the first file.
      platform::CancelProcessing = false;
      processing::ProcessingStatus.LogLines.clear();
      // Counts from 1 for the text and the progress position, hence the i - 1 below. For the
      // second of three files the text is "save file 2 from 3 files" and the file is chosen[1].
      for (int i = 1; i <= n && !platform::CancelProcessing; ++i) {
        const std::string line = "save file " + std::to_string(i) + " from " + std::to_string(n) + " files";
        processing::ProcessingStatus.LogLines.push_back(line);
        progress.SetText(line);
        progress.SetPosition(i);
        const std::string& file = chosen[static_cast<size_t>(i - 1)];
        LoadTabellaFromDataFile(file);
        // The first failure ends the run; files finished before it keep their new coordinates.
        if (!TransformTableCoordinates(file, true)) break;
        // Gives the window a chance to react between files; a cancel noted here stops the loop
        // before the next one.
        progress.ProcessPendingEvents();
      }
      progress.Finish();
      // The grid still holds the last file worked on, so the shown profile is loaded again, also
      // after a cancel or a failure.
      ReloadTabellaFromFile();
      TabellaChanged = false;
    }
  }
  // setChecked() does not emit clicked(), so CoordinateTransformationClick is not run and the
  // group has to be hidden explicitly. Both lines are also reached when the file dialog was
  // cancelled.
  CoordinateTransformation->setChecked(false);
  CoordinateTransformationGroup->hide();
}

}  // namespace io
