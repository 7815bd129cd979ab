// The line map's exports: the "KML export" and "DXF export" boxes over the map and the writing
// of the map's lines (and picks) through them.
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "maps/MapState.h"
#include "maps/forms/IntChoiceForm.h"
#include "maps/forms/LineMapExports.h"
#include "maps/forms/MapSpinEdit.h"
#include "pickfiles/PickState.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "shell/state/ShellState.h"

namespace maps {
namespace {

// Builds the two export boxes and turns their settings into the options for WriteLinesAsKml and
// WriteLinesAsDxf. BuildExportBoxes creates both boxes hidden, and the tool buttons of the map
// show or hide them. Each export first demands trace header coordinates, then collects its
// options, asks for a file name through ChooseExportFile and hands over the rows from MapLines.
// Leaving the file dialog without a name ends the export with nothing written. The settings live
// in the controls themselves and are read afresh at each export.
QCheckBox* ExportCheck(const char* caption, const char* name, const char* hint, QWidget* parent) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  if (hint != nullptr) box->setToolTip(QString::fromLatin1(hint));
  return box;
}

// Index 0 means that the latitude is in the x-coordinate; both export methods test for exactly
// that index, so the order of the two items must stay.
platform::RadioGroup* LatitudeGroup(const char* name, QWidget* parent) {
  auto* group = new platform::RadioGroup(QStringLiteral("latitude"), parent);
  group->setObjectName(QString::fromLatin1(name));
  group->SetItems({QStringLiteral("x-coord"), QStringLiteral("y-coord")});
  group->SetItemIndex(0);
  group->SetColumns(2);
  group->setToolTip(QStringLiteral("specifies where the latitude has been stored during importing gps coordinates"));
  return group;
}

QGroupBox* ExportBox(const char* caption, const char* name, QWidget* parent) {
  auto* box = new QGroupBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  // A child widget does not paint its own background by default, so without this the Window colour
  // set below would not fill the box.
  box->setAutoFillBackground(true);
  QPalette colour = box->palette();
  colour.setColor(QPalette::Window, QColor(185, 209, 234));
  box->setPalette(colour);
  box->hide();
  return box;
}

}  // namespace

// ExportToKml, ExportToDXF and ExportToDXF1 must exist before this runs, since their click signals
// are connected at the end. The returned holder is a child of the form and owns both boxes.
QWidget* TIntChoiceForm::BuildExportBoxes() {
  auto* holder = new QWidget(this);
  auto* layout = new QVBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);

  KMLExportGroupBox = ExportBox("KML export", "KMLExportGroupBox", holder);
  KMLNThTraceEdit = new MapSpinEdit(1, 999, 1, KMLExportGroupBox);
  KMLNThTraceEdit->setObjectName(QStringLiteral("KMLNThTraceEdit"));
  KMLNThTraceEdit->setToolTip(QStringLiteral("enter the value n - every n. pick will be output"));
  KMLColor = new QPushButton(QStringLiteral("color"), KMLExportGroupBox);
  KMLColor->setObjectName(QStringLiteral("KMLColor"));
  QPalette red = KMLColor->palette();
  // The text colour of this button is the only store of the KML line colour: KMLColorClick changes
  // it and the export reads it back, so restyling the button changes the exported colour.
  red.setColor(QPalette::ButtonText, Qt::red);
  KMLColor->setPalette(red);
  KMLLatitudeCoordinate = LatitudeGroup("KMLLatitudeCoordinate", KMLExportGroupBox);
  KMLUtmToDegreeConversion =
      ExportCheck("UtmToDegree", "KMLUtmToDegreeConversion",
                  "if activated a utm to degree conversion of the xy-traceheader coordinates will be performed",
                  KMLExportGroupBox);
  KMLUtmToDegreeZoneCombo = new QComboBox(KMLExportGroupBox);
  KMLUtmToDegreeZoneCombo->setObjectName(QStringLiteral("KMLUtmToDegreeZoneCombo"));
  KMLUtmToDegreeZoneCombo->setEditable(true);
  KMLUtmToDegreeZoneCombo->setToolTip(QStringLiteral("choose the wanted utm zone from the list"));
  for (int zone = 1; zone <= 60; ++zone) {
    for (const char* half : {"n", "s"}) {
      // The zone is padded to two digits, so the list runs utm01n, utm01s, utm02n and so on to
      // utm60s, 120 entries in all.
      KMLUtmToDegreeZoneCombo->addItem(QStringLiteral("utm%1%2").arg(zone, 2, 10, QLatin1Char('0')).arg(QLatin1String(half)));
    }
  }
  // This text is not an entry of the list, so an export with the conversion switched on is refused
  // until a zone has been picked or typed.
  KMLUtmToDegreeZoneCombo->setEditText(QStringLiteral("zone"));
  KMLExport = new QPushButton(QStringLiteral("export"), KMLExportGroupBox);
  KMLExport->setObjectName(QStringLiteral("KMLExport"));
  auto* kml = new QGridLayout(KMLExportGroupBox);
  kml->addWidget(new QLabel(QStringLiteral("n. trace: "), KMLExportGroupBox), 0, 0);
  kml->addWidget(KMLNThTraceEdit, 0, 1);
  kml->addWidget(KMLColor, 0, 2);
  kml->addWidget(KMLLatitudeCoordinate, 1, 0, 1, 3);
  kml->addWidget(KMLUtmToDegreeConversion, 2, 0, 1, 2);
  kml->addWidget(KMLUtmToDegreeZoneCombo, 2, 2);
  kml->addWidget(KMLExport, 3, 0, 1, 3);
  layout->addWidget(KMLExportGroupBox);

  DXFGroupBox = ExportBox("DXF export", "DXFGroupBox", holder);
  DXFOutputType = new platform::RadioGroup(QStringLiteral("DXFOutputType"), DXFGroupBox);
  DXFOutputType->setObjectName(QStringLiteral("DXFOutputType"));
  DXFOutputType->SetItems({QStringLiteral("point"), QStringLiteral("line")});
  DXFOutputType->SetItemIndex(0);
  DXFOutputType->SetColumns(2);
  DXFUtmConversion = ExportCheck("utm conversion", "DXFUtmConversion", nullptr, DXFGroupBox);
  DXFLatitudeCoordinate = LatitudeGroup("DXFLatitudeCoordinate", DXFGroupBox);
  // Matches the unchecked utm conversion; DXFUtmConversionClick switches it from then on.
  DXFLatitudeCoordinate->setEnabled(false);
  DXFDifferentColors = ExportCheck("different colors", "DXFDifferentColors",
                                   "if activated the lines will be exported using different colors", DXFGroupBox);
  DXFRadius = new QLineEdit(QStringLiteral("1"), DXFGroupBox);
  DXFRadius->setObjectName(QStringLiteral("DXFRadius"));
  DXFRadius->setToolTip(QStringLiteral("enter the size of the picks"));
  DXFExchangeXY = ExportCheck("InterchangeXY", "DXFExchangeXY",
                              "if activated the xy-coordinates will be interchanged for the dxf export", DXFGroupBox);
  DXFExport = new QPushButton(QStringLiteral("export"), DXFGroupBox);
  DXFExport->setObjectName(QStringLiteral("DXFExport"));
  auto* dxf = new QGridLayout(DXFGroupBox);
  dxf->addWidget(DXFOutputType, 0, 0, 1, 2);
  dxf->addWidget(DXFUtmConversion, 1, 0);
  dxf->addWidget(DXFExchangeXY, 1, 1);
  dxf->addWidget(DXFLatitudeCoordinate, 2, 0, 1, 2);
  dxf->addWidget(DXFDifferentColors, 3, 0, 1, 2);
  dxf->addWidget(new QLabel(QStringLiteral("picksize"), DXFGroupBox), 4, 0);
  dxf->addWidget(DXFRadius, 4, 1);
  dxf->addWidget(DXFExport, 5, 0, 1, 2);
  layout->addWidget(DXFGroupBox);

  // The clicked signal comes from the user's click and not from setChecked, so code that changes
  // one of these buttons has to call the handler itself if the box should follow.
  connect(ExportToKml, &QToolButton::clicked, this, [this] { ExportToKmlClick(); });
  connect(ExportToDXF, &QToolButton::clicked, this, [this] { ExportToDXFClick(); });
  connect(ExportToDXF1, &QToolButton::clicked, this, [this] { ExportToDXF1Click(); });
  connect(KMLColor, &QPushButton::clicked, this, [this] { KMLColorClick(); });
  connect(DXFUtmConversion, &QCheckBox::clicked, this, [this] { DXFUtmConversionClick(); });
  connect(KMLExport, &QPushButton::clicked, this, [this] { WriteAsciiGoogleEarthKMLForAllChosenLines(); });
  connect(DXFExport, &QPushButton::clicked, this, [this] { WriteDXFForAllChosenLines(); });
  return holder;
}

void TIntChoiceForm::ExportToKmlClick() { KMLExportGroupBox->setVisible(ExportToKml->isChecked()); }

// ExportToDXF and ExportToDXF1 share one box, and neither handler looks at the other button, so
// the box follows the one clicked last.
void TIntChoiceForm::ExportToDXFClick() { DXFGroupBox->setVisible(ExportToDXF->isChecked()); }

void TIntChoiceForm::ExportToDXF1Click() { DXFGroupBox->setVisible(ExportToDXF1->isChecked()); }

void TIntChoiceForm::KMLColorClick() {
  const QColor chosen = QColorDialog::getColor(KMLColor->palette().color(QPalette::ButtonText), this);
  // A cancelled colour dialog returns an invalid colour; the old one is then kept.
  if (!chosen.isValid()) return;
  QPalette colour = KMLColor->palette();
  colour.setColor(QPalette::ButtonText, chosen);
  KMLColor->setPalette(colour);
}

// The latitude choice and the exchange of x and y exclude each other: with the conversion on only
// the first can be set, with it off only the second. A check already set in DXFExchangeXY stays
// set while disabled and is still passed to the export.
void TIntChoiceForm::DXFUtmConversionClick() {
  const bool on = DXFUtmConversion->isChecked();
  DXFLatitudeCoordinate->setEnabled(on);
  DXFExchangeXY->setEnabled(!on);
}

// The lines start at row 1 of rows_, so row 0 is left out. The count is limited to the rows
// present: with 6 rows and a ChoiceLineCount of 10 the span covers rows 1 to 5, and a negative
// count gives none. The span points into rows_ and must not be kept across a rebuild of the table.
std::span<const LineTableRow> TIntChoiceForm::MapLines() const {
  const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(std::max(LineChoice.ChoiceLineCount, 0)),
                                                  rows_.empty() ? 0 : rows_.size() - 1);
  // subspan(1, 0) on an empty table would start past its end, which is undefined, so no lines are
  // answered with an empty span of its own.
  return count == 0 ? std::span<const LineTableRow>{} : std::span<const LineTableRow>(rows_).subspan(1, count);
}

std::optional<std::string> TIntChoiceForm::ChooseExportFile(const char* extension) {
  platform::FileDialogRequest request;
  const std::string ascii = shell::Globals.ProjectDir + "/ascii";
  // An existing folder may be spelled with other case, such as ASCII; if none is resolved the
  // plain path is used.
  request.folder = platform::ResolvePathIgnoringCase(ascii).value_or(ascii) + "/";
  request.filter = std::string(extension) + " files (*." + extension + ")|*." + extension;
  std::optional<std::string> name = platform::CurrentPrompter().ChooseSaveFile(request);
  if (!name || name->empty()) return std::nullopt;
  // The default extension of the dialog.
  if (FileNameOf(*name).find('.') == std::string::npos) *name += std::string(".") + extension;
  return name;
}

void TIntChoiceForm::WriteAsciiGoogleEarthKMLForAllChosenLines() {
  if (!UseTraceHeaderCoordinates->isChecked()) {
    platform::ShowInformation("kml export only available with activated option use traceh.coord.");
    return;
  }
  KmlLineExportOptions options;
  options.NthTrace = KMLNThTraceEdit->value();
  const QColor colour = KMLColor->palette().color(QPalette::ButtonText);
  options.Red = colour.red(), options.Green = colour.green(), options.Blue = colour.blue();
  options.LatitudeInX = KMLLatitudeCoordinate->ItemIndex() == 0;
  options.UtmToDegree = KMLUtmToDegreeConversion->isChecked();
  options.UtmZone = platform::ToWin1252(KMLUtmToDegreeZoneCombo->currentText());
  // The combo box can be edited, so its text may be anything. findText compares exactly and with
  // case by default, so "UTM32N" is refused where "utm32n" is taken. The test comes before the
  // file dialog, so that no name is asked for in vain.
  if (options.UtmToDegree && KMLUtmToDegreeZoneCombo->findText(KMLUtmToDegreeZoneCombo->currentText()) < 0) {
    platform::ShowInformation("choose the wanted utm zone from the list");
    return;
  }
  const std::optional<std::string> file = ChooseExportFile("KML");
  if (file) WriteLinesAsKml(*file, MapLines(), options);
}

void TIntChoiceForm::WriteDXFForAllChosenLines() {
  if (!UseTraceHeaderCoordinates->isChecked()) {
    platform::ShowInformation("dxf export only available with activated option use traceh.coord.");
    return;
  }
  DxfLineExportOptions options;
  options.AsLines = DXFOutputType->ItemIndex() == 1;
  options.UtmConversion = DXFUtmConversion->isChecked();
  options.LatitudeInX = DXFLatitudeCoordinate->ItemIndex() == 0;
  options.ExchangeXY = DXFExchangeXY->isChecked();
  options.DifferentColors = DXFDifferentColors->isChecked();
  options.Radius = DxfRadiusOf(platform::ToWin1252(DXFRadius->text()));
  const std::optional<std::string> file = ChooseExportFile("DXF");
  if (!file) return;
  // In mode 3 the actual picks are fetched from the pick state just before writing. They replace
  // MapPicks and MapPickCount for good, so later redraws see them too.
  if (ShowActualPicks->isChecked() && ChoiceMode == 3) {
    const picks::PickSetGlobals& p = picks::PickSets;
    MapPicks = p.ActLineGraph;
    MapPickCount = picks::ValidPickCount(p.ActLineGraphPointCount, p.ActLineGraph);
  }
  const bool withPicks = (ShowPicks->isChecked() || ShowActualPicks->isChecked()) && MapPickCount > 0;
  // A count of 0 tells the writer to leave out the picks, although MapPicks itself is still
  // passed.
  WriteLinesAsDxf(*file, MapLines(), View, MapPicks, withPicks ? MapPickCount : 0, options);
}

}  // namespace maps
