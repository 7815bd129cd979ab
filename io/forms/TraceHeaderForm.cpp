// The trace header dialog's controls: captions, hints, layout and the signals that run its
// handlers and keep io::TraceHeaderDialog current.
#include "io/forms/TraceHeaderForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <climits>
#include <initializer_list>
#include <utility>

#include "headers/IoState.h"
#include "io/headertables/UpdateTypeOptions.h"
#include "platform/Canvas.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "shell/numeric/Utm.h"

namespace io {

namespace {

template <class TWidget>
TWidget* Named(TWidget* widget, const char* name, const char* hint = nullptr) {
  widget->setObjectName(QString::fromLatin1(name));
  if (hint != nullptr) widget->setToolTip(QString::fromLatin1(hint));
  return widget;
}

QLineEdit* NewEdit(QWidget* parent, const char* name) {
  auto* edit = Named(new QLineEdit(parent), name);
  // Room for 12 significant digits with sign, point and exponent.
  edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-0.00000000000E-10")) + 8);
  return edit;
}

QCheckBox* NewCheckBox(QWidget* parent, const char* name, const char* caption, const char* hint = nullptr) {
  return Named(new QCheckBox(QString::fromLatin1(caption), parent), name, hint);
}

QPushButton* NewButton(QWidget* parent, const char* name, const char* caption, const char* hint = nullptr) {
  return Named(new QPushButton(QString::fromLatin1(caption), parent), name, hint);
}

platform::RadioGroup* NewRadioGroup(QWidget* parent, const char* name, const char* caption,
                                    std::initializer_list<const char*> items, int index) {
  auto* group = Named(new platform::RadioGroup(QString::fromLatin1(caption), parent), name);
  QStringList texts;
  for (const char* item : items) texts << QString::fromLatin1(item);
  group->SetItems(texts);
  group->SetItemIndex(index);
  return group;
}

QFrame* NewPanel(QWidget* parent, const char* name) {
  auto* panel = Named(new QFrame(parent), name);
  panel->setFrameShape(QFrame::StyledPanel);
  return panel;
}

void Tint(QWidget* widget, const QColor& colour) {
  widget->setAutoFillBackground(true);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
}

}  // namespace

TTraceHeaderForm::TTraceHeaderForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("TraceHeaderForm"));
  setWindowTitle(QStringLiteral("trace header"));
  BuildCoordinates();
  ControlPanel = Named(new QGroupBox(QStringLiteral("ControlPanel"), this), "ControlPanel");
  ApplyButton = NewButton(ControlPanel, "ApplyButton", "apply");
  CloseButton = NewButton(ControlPanel, "CloseButton", "close");
  SaveOnAscii = NewButton(ControlPanel, "SaveOnAscii", "SaveOnAscii", "saves the traceheader coordinates on an ASCII-file");
  auto* control = new QHBoxLayout(ControlPanel);
  control->addWidget(ApplyButton);
  control->addWidget(CloseButton);
  control->addWidget(SaveOnAscii);
  BuildActualize();
  BuildCreate3DEnsembles();

  auto* left = new QVBoxLayout;
  left->addWidget(Coordinates);
  left->addWidget(ControlPanel);
  left->addWidget(Create3DEnsembles);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(Actualize);
  right->addStretch(1);
  auto* window = new QHBoxLayout(this);
  window->addLayout(left);
  window->addLayout(right);
  // The window takes the size of what it shows, 2 pixels around its groups, so that it shrinks
  // and grows with the option controls of the chosen update type.
  window->setContentsMargins(2, 2, 2, 2);
  window->setSizeConstraint(QLayout::SetFixedSize);

  // The coordinates in the gradient colour of an inactive caption, the updates money green.
  Tint(Coordinates, platform::ToQColor(platform::clGradientInactiveCaption));
  Tint(Actualize, platform::ToQColor(platform::clMoneyGreen));
  ConnectOptionControls();
  ShowOptionValues();
  ShowOptionControls(TraceHeaderDialog.UpdateType);
}

void TTraceHeaderForm::BuildCoordinates() {
  Coordinates = Named(new QGroupBox(QStringLiteral("coordinates"), this), "Coordinates");
  TraceNumberSpinEdit = Named(new QSpinBox(Coordinates), "TraceNumberSpinEdit");
  TraceNumberSpinEdit->setRange(INT_MIN, INT_MAX);
  TraceNumberSpinEdit->setValue(1);
  DistanceEdit = NewEdit(Coordinates, "DistanceEdit");
  ShotXEdit = NewEdit(Coordinates, "ShotXEdit");
  ShotYEdit = NewEdit(Coordinates, "ShotYEdit");
  RecXEdit = NewEdit(Coordinates, "RecXEdit");
  RecYEdit = NewEdit(Coordinates, "RecYEdit");
  CMPXEdit = NewEdit(Coordinates, "CMPXEdit");
  CMPYEdit = NewEdit(Coordinates, "CMPYEdit");
  RecZEdit = NewEdit(Coordinates, "RecZEdit");
  ShotZEdit = NewEdit(Coordinates, "ShotZEdit");
  EnsembleNoEdit = NewEdit(Coordinates, "EnsembleNoEdit");
  RecordNoEdit = NewEdit(Coordinates, "RecordNoEdit");
  TimeCollectEdit = NewEdit(Coordinates, "TimeCollectEdit");
  TimeCollectHours = Named(new QLabel(Coordinates), "TimeCollectHours");
  TimeDelayEdit = NewEdit(Coordinates, "TimeDelayEdit");
  ScanDirectionEdit = NewEdit(Coordinates, "ScanDirectionEdit");
  auto* grid = new QGridLayout(Coordinates);
  const std::initializer_list<std::pair<const char*, QWidget*>> rows = {
      {"trace number:", TraceNumberSpinEdit}, {"distance:", DistanceEdit},     {"shot x:", ShotXEdit},
      {"shot y:", ShotYEdit},                 {"receiver x:", RecXEdit},       {"receiver y:", RecYEdit},
      {"CMP x:", CMPXEdit},                   {"CMP y:", CMPYEdit},            {"receiver z:", RecZEdit},
      {"shot z:", ShotZEdit},                 {"Ensemble-nr.:", EnsembleNoEdit}, {"field record nr.: ", RecordNoEdit},
      {"TimeCollect:", TimeCollectEdit},      {"", TimeCollectHours},          {"time delay:", TimeDelayEdit},
      {"scan direction:", ScanDirectionEdit}};
  int row = 0;
  for (const auto& [caption, control] : rows) {
    grid->addWidget(new QLabel(QString::fromLatin1(caption), Coordinates), row, 0);
    grid->addWidget(control, row, 1);
    ++row;
  }
  grid->addWidget(new QLabel(QStringLiteral("(component)"), Coordinates), 11, 2);
}

QFrame* TTraceHeaderForm::BuildCirclePanel() {
  CirclePanel = NewPanel(Actualize, "CirclePanel");
  RadiusLabel = Named(new QLabel(QStringLiteral("radius: "), CirclePanel), "RadiusLabel");
  RadiusEdit = NewEdit(CirclePanel, "RadiusEdit");
  XMidLabel = Named(new QLabel(QStringLiteral("x-mid:"), CirclePanel), "XMidLabel");
  XMidEdit = NewEdit(CirclePanel, "XMidEdit");
  YmidLabel = Named(new QLabel(QStringLiteral("y-mid:"), CirclePanel), "YmidLabel");
  YMidEdit = NewEdit(CirclePanel, "YMidEdit");
  // Sized for their captions of the boreholes, which replace "x-mid:" and "y-mid:".
  for (QLabel* label : {XMidLabel, YmidLabel}) {
    const QString caption = label->text();
    label->setText(QStringLiteral("pos-borehole 1:"));
    label->setMinimumWidth(label->sizeHint().width());
    label->setText(caption);
  }
  auto* grid = new QGridLayout(CirclePanel);
  grid->addWidget(RadiusLabel, 0, 0);
  grid->addWidget(RadiusEdit, 0, 1);
  grid->addWidget(XMidLabel, 1, 0);
  grid->addWidget(XMidEdit, 1, 1);
  grid->addWidget(YmidLabel, 2, 0);
  grid->addWidget(YMidEdit, 2, 1);
  return CirclePanel;
}

QFrame* TTraceHeaderForm::BuildUTMPanel() {
  UTMPanel = NewPanel(Actualize, "UTMPanel");
  UTMActZone = Named(new QLabel(UTMPanel), "UTMActZone");
  UTMConversionZone = NewRadioGroup(UTMPanel, "UTMConversionZone", "", {"automatic", "distinct zone"}, 0);
  UTMConversionDegree = NewRadioGroup(UTMPanel, "UTMConversionDegree", "", {"degree", "arcsec"}, 0);
  UTMComboBox = Named(new QComboBox(UTMPanel), "UTMComboBox");
  UTMComboBox->setEditable(true);
  for (const std::string& zone : shell::UtmZoneNames()) UTMComboBox->addItem(QString::fromStdString(zone));
  auto* grid = new QGridLayout(UTMPanel);
  grid->addWidget(Named(new QLabel(QStringLiteral("UtmZone"), UTMPanel), "UtmZone"), 0, 0);
  grid->addWidget(UTMActZone, 0, 1);
  grid->addWidget(UTMConversionZone, 1, 0);
  grid->addWidget(UTMConversionDegree, 1, 1);
  grid->addWidget(UTMComboBox, 2, 0, 1, 2);
  return UTMPanel;
}

QFrame* TTraceHeaderForm::BuildGPSTimesPanel() {
  GPSTimesPanel = NewPanel(Actualize, "GPSTimesPanel");
  GPSTimesFormat = NewRadioGroup(GPSTimesPanel, "GPSTimesFormat", "", {"NMEA", "ASCII1", "MapSource", "GPX", "Proceq"}, 0);
  GPSTimesLinearInterpolation = NewCheckBox(GPSTimesPanel, "GPSTimesLinearInterpolation", "pure linear interpolation");
  GPSTimesCheckAccelerations = NewCheckBox(GPSTimesPanel, "GPSTimesCheckAccelerations", "check accelerations");
  GPSTimesCheckUseLineParts = NewCheckBox(GPSTimesPanel, "GPSTimesCheckUseLineParts", "use lineparts");
  CheckDeviation = NewCheckBox(GPSTimesPanel, "CheckDeviation", "max.dev.time 1s");
  auto* grid = new QGridLayout(GPSTimesPanel);
  grid->addWidget(GPSTimesFormat, 0, 0, 4, 1);
  grid->addWidget(GPSTimesLinearInterpolation, 0, 1);
  grid->addWidget(GPSTimesCheckAccelerations, 1, 1);
  grid->addWidget(GPSTimesCheckUseLineParts, 2, 1);
  grid->addWidget(CheckDeviation, 3, 1);
  return GPSTimesPanel;
}

QFrame* TTraceHeaderForm::BuildCorrectOffsetPanel() {
  CorrectOffsetPanel = NewPanel(Actualize, "CorrectOffsetPanel");
  CorrectOffsetLabel = Named(new QLabel(QStringLiteral("lateral offset:"), CorrectOffsetPanel), "CorrectOffsetLabel");
  CorrectOffsetEdit = NewEdit(CorrectOffsetPanel, "CorrectOffsetEdit");
  CorrectLatOffsetLabel =
      Named(new QLabel(QStringLiteral("lateral offset:"), CorrectOffsetPanel), "CorrectLatOffsetLabel");
  CorrectLatOffsetEdit = NewEdit(CorrectOffsetPanel, "CorrectLatOffsetEdit");
  CorrectOffsetSmoothTracesLabel =
      Named(new QLabel(QStringLiteral("smooth traces:"), CorrectOffsetPanel), "CorrectOffsetSmoothTracesLabel");
  CorrectOffsetSmoothTraces = Named(new QSpinBox(CorrectOffsetPanel), "CorrectOffsetSmoothTraces");
  CorrectOffsetSmoothTraces->setRange(1, 1000);
  CorrectOffsetSmoothDirection =
      NewRadioGroup(CorrectOffsetPanel, "CorrectOffsetSmoothDirection", "smooth dir.", {"back", "middle", "forward"}, 1);
  CorrectOffsetReadFromFile = NewCheckBox(CorrectOffsetPanel, "CorrectOffsetReadFromFile", "offsets from file");
  CorrectLatency = NewPanel(CorrectOffsetPanel, "CorrectLatency");
  CorrectLatencyCheck = NewCheckBox(CorrectLatency, "CorrectLatencyCheck", "correct latency [s]:");
  CorrectLatencyEdit = NewEdit(CorrectLatency, "CorrectLatencyEdit");
  auto* latency = new QHBoxLayout(CorrectLatency);
  latency->addWidget(CorrectLatencyCheck);
  latency->addWidget(CorrectLatencyEdit);
  auto* grid = new QGridLayout(CorrectOffsetPanel);
  grid->addWidget(CorrectOffsetLabel, 0, 0);
  grid->addWidget(CorrectOffsetEdit, 0, 1);
  grid->addWidget(CorrectLatOffsetLabel, 1, 0);
  grid->addWidget(CorrectLatOffsetEdit, 1, 1);
  grid->addWidget(CorrectOffsetSmoothTracesLabel, 2, 0);
  grid->addWidget(CorrectOffsetSmoothTraces, 2, 1);
  grid->addWidget(CorrectOffsetSmoothDirection, 0, 2, 3, 1);
  grid->addWidget(CorrectOffsetReadFromFile, 3, 0, 1, 2);
  grid->addWidget(CorrectLatency, 4, 0, 1, 3);
  // Sized for its longest labels, which change with the update type.
  CorrectOffsetLabel->setMinimumWidth(CorrectOffsetLabel->sizeHint().width());
  CorrectOffsetLabel->setText(QStringLiteral("offset:"));
  return CorrectOffsetPanel;
}

void TTraceHeaderForm::BuildActualize() {
  Actualize = Named(new QGroupBox(QStringLiteral("Update"), this), "Actualize");
  TypeEdit = Named(new QComboBox(Actualize), "TypeEdit");
  TypeEdit->setEditable(true);
  TypeEdit->setInsertPolicy(QComboBox::NoInsert);
  for (const char* type : headers::UpdateTypeNames()) TypeEdit->addItem(QString::fromLatin1(type));
  TypeEdit->setMaxVisibleItems(20);
  ActualizeButton = NewButton(Actualize, "ActualizeButton", "update");
  ProjectYToXZ = NewButton(Actualize, "ProjectYToXZ", "project y to xz-plane",
                           "project the actual y-coordinates onto the xz-plane");
  ProjectZToXY = NewButton(Actualize, "ProjectZToXY", "project z to xy-plane",
                           "project the actual z-coordinates onto the xy-plane");
  Button1 = NewButton(Actualize, "Button1", "Button1");
  Button1->hide();

  UTMLatitudeCoordinate = NewRadioGroup(Actualize, "UTMLatitudeCoordinate", "latitude", {"x-coord", "y-coord"}, 0);
  NationalConversionBox = NewRadioGroup(Actualize, "NationalConversionBox", "national conversion",
                                        {"RD-conversion (netherlands)", "Swiss CH1903"}, 0);
  CalculateDistanciesPanel = NewPanel(Actualize, "CalculateDistanciesPanel");
  StartDistanceEdit = NewEdit(CalculateDistanciesPanel, "StartDistanceEdit");
  CalculateDistanciesUseZCoordinate =
      NewCheckBox(CalculateDistanciesPanel, "CalculateDistanciesUseZCoordinate", "use z-coordinates");
  auto* distances = new QGridLayout(CalculateDistanciesPanel);
  distances->addWidget(new QLabel(QStringLiteral("start distance: "), CalculateDistanciesPanel), 0, 0);
  distances->addWidget(StartDistanceEdit, 0, 1);
  distances->addWidget(CalculateDistanciesUseZCoordinate, 1, 0, 1, 2);
  Interpolation0DataPanel = NewPanel(Actualize, "Interpolation0DataPanel");
  IgnoreTimeCollect = NewCheckBox(Interpolation0DataPanel, "IgnoreTimeCollect", "ignore time collect");
  (new QVBoxLayout(Interpolation0DataPanel))->addWidget(IgnoreTimeCollect);
  AsciiInterpolUseDistancies = NewCheckBox(Actualize, "AsciiInterpolUseDistancies", "distancies instead of tracenos");
  TopographyPanel = NewPanel(Actualize, "TopographyPanel");
  TopographyShot = NewCheckBox(TopographyPanel, "TopographyShot", "update shot z-pos.");
  TopographyReceiver = NewCheckBox(TopographyPanel, "TopographyReceiver", "update receiver z-pos.");
  TopographyUseXReceiverCoordinates =
      NewCheckBox(TopographyPanel, "TopographyUseXReceiverCoordinates", "use x-traceheadercoord.");
  ApplyXZTopography = NewCheckBox(TopographyPanel, "ApplyXZTopography", "apply x-z topography");
  auto* topography = new QVBoxLayout(TopographyPanel);
  for (QWidget* box : {TopographyShot, TopographyReceiver, TopographyUseXReceiverCoordinates, ApplyXZTopography}) {
    topography->addWidget(box);
  }
  GPSTraceDelayBox = Named(new QGroupBox(QStringLiteral("trace delay"), Actualize), "GPSTraceDelayBox");
  GPSTraceDelay = Named(new QSpinBox(GPSTraceDelayBox), "GPSTraceDelay");
  GPSTraceDelay->setRange(INT_MIN, INT_MAX);
  (new QVBoxLayout(GPSTraceDelayBox))->addWidget(GPSTraceDelay);
  NoDegreeConversion = NewCheckBox(Actualize, "NoDegreeConversion", "NMEA-string no degree");
  ConsiderBlankGPSLines = NewCheckBox(Actualize, "ConsiderBlankGPSLines", "consider blank lines");
  // Sized for its longer caption of "Marker-GPS".
  ConsiderBlankGPSLines->setText(QStringLiteral("M-Master-Format"));
  ConsiderBlankGPSLines->setMinimumWidth(ConsiderBlankGPSLines->sizeHint().width());

  auto* type = new QHBoxLayout;
  type->addWidget(new QLabel(QStringLiteral("type"), Actualize));
  type->addWidget(TypeEdit, 1);
  type->addWidget(ActualizeButton);
  auto* projections = new QHBoxLayout;
  projections->addWidget(ProjectYToXZ);
  projections->addWidget(ProjectZToXY);
  projections->addWidget(Button1);
  auto* layout = new QVBoxLayout(Actualize);
  layout->addLayout(type);
  layout->addLayout(projections);
  for (QWidget* option : std::initializer_list<QWidget*>{
           BuildCirclePanel(), BuildUTMPanel(), UTMLatitudeCoordinate, NationalConversionBox, CalculateDistanciesPanel,
           Interpolation0DataPanel, AsciiInterpolUseDistancies, TopographyPanel, GPSTraceDelayBox, NoDegreeConversion,
           ConsiderBlankGPSLines, BuildGPSTimesPanel(), BuildCorrectOffsetPanel()}) {
    layout->addWidget(option);
  }
  // Added at creation after the two grids of the Netherlands and Switzerland.
  NationalConversionBox->SetItems({QStringLiteral("RD-conversion (netherlands)"), QStringLiteral("Swiss CH1903"),
                                   QStringLiteral("Swiss CH1903+_LV95"), QStringLiteral("Swiss CH1903+_LV03")});
}

void TTraceHeaderForm::BuildCreate3DEnsembles() {
  Create3DEnsembles = Named(new QGroupBox(QStringLiteral("Create(3D)Ensembles"), this), "Create3DEnsembles");
  Create3DTracesLabel = Named(new QLabel(QStringLiteral("nr. traces"), Create3DEnsembles), "Create3DTracesLabel");
  Create3DTraces = Named(new QSpinBox(Create3DEnsembles), "Create3DTraces");
  Create3DTraces->setRange(INT_MIN, INT_MAX);
  Create3DButton = NewButton(Create3DEnsembles, "Create3DButton", "create");
  Create3DEnsemblesRadioGroup =
      NewRadioGroup(Create3DEnsembles, "Create3DEnsemblesRadioGroup", "",
                    {"equidistant", "distance markers", "comment markers", "constr.change markers"}, 0);
  auto* grid = new QGridLayout(Create3DEnsembles);
  grid->addWidget(Create3DTracesLabel, 0, 0);
  grid->addWidget(Create3DTraces, 0, 1);
  grid->addWidget(Create3DButton, 1, 0, 1, 2);
  grid->addWidget(Create3DEnsemblesRadioGroup, 0, 2, 3, 1);
}

void TTraceHeaderForm::ConnectOptionControls() {
  TraceHeaderDialogState& d = TraceHeaderDialog;
  const auto keep = [this](QCheckBox* box, bool& target) {
    connect(box, &QCheckBox::toggled, this, [kept = &target](bool on) { *kept = on; });
  };
  keep(CalculateDistanciesUseZCoordinate, d.CalculateDistanciesUseZCoordinate);
  keep(IgnoreTimeCollect, d.IgnoreTimeCollect);
  keep(AsciiInterpolUseDistancies, d.AsciiInterpolUseDistancies);
  keep(TopographyShot, d.TopographyShot);
  keep(TopographyReceiver, d.TopographyReceiver);
  keep(TopographyUseXReceiverCoordinates, d.TopographyUseXReceiverCoordinates);
  keep(ApplyXZTopography, d.ApplyXZTopography);
  keep(NoDegreeConversion, d.NoDegreeConversion);
  keep(GPSTimesCheckAccelerations, d.GPSTimesCheckAccelerations);
  keep(GPSTimesCheckUseLineParts, d.GPSTimesCheckUseLineParts);
  keep(CheckDeviation, d.CheckDeviation);
  const auto keepNumber = [this](QSpinBox* box, int32_t& target) {
    connect(box, &QSpinBox::valueChanged, this, [kept = &target](int value) { *kept = value; });
  };
  keepNumber(GPSTraceDelay, d.GPSTraceDelay);
  keepNumber(CorrectOffsetSmoothTraces, d.CorrectOffsetSmoothTraces);
  keepNumber(Create3DTraces, d.Create3DTraces);
  const auto keepText = [this](QLineEdit* edit, std::string& target) {
    connect(edit, &QLineEdit::textChanged, this,
            [kept = &target](const QString& text) { *kept = platform::ToWin1252(text); });
  };
  keepText(CorrectOffsetEdit, d.CorrectOffsetEdit);
  keepText(CorrectLatOffsetEdit, d.CorrectLatOffsetEdit);
  keepText(CorrectLatencyEdit, d.CorrectLatencyEdit);
  connect(UTMComboBox, &QComboBox::currentTextChanged, this,
          [](const QString& text) { TraceHeaderDialog.UTMComboBox = platform::ToWin1252(text); });
  connect(UTMConversionDegree, &platform::RadioGroup::Clicked, this,
          [this] { TraceHeaderDialog.UTMConversionDegree = UTMConversionDegree->ItemIndex(); });
  connect(NationalConversionBox, &platform::RadioGroup::Clicked, this, [this] {
    TraceHeaderDialog.NationalConversionBox = platform::ToWin1252(NationalConversionBox->ItemText(NationalConversionBox->ItemIndex()));
  });
  connect(CorrectOffsetSmoothDirection, &platform::RadioGroup::Clicked, this,
          [this] { TraceHeaderDialog.CorrectOffsetSmoothDirection = CorrectOffsetSmoothDirection->ItemIndex(); });

  connect(UTMLatitudeCoordinate, &platform::RadioGroup::Clicked, this, [this] { UTMLatitudeCoordinateClick(); });
  connect(UTMConversionZone, &platform::RadioGroup::Clicked, this, [this] { UTMConversionZoneClick(); });
  connect(GPSTimesFormat, &platform::RadioGroup::Clicked, this, [this] { GPSTimesFormatClick(); });
  connect(GPSTimesLinearInterpolation, &QCheckBox::toggled, this, [this] { GPSTimesLinearInterpolationClick(); });
  connect(ConsiderBlankGPSLines, &QCheckBox::toggled, this, [this] { ConsiderBlankGPSLinesClick(); });
  connect(CorrectLatencyCheck, &QCheckBox::toggled, this, [this] { CorrectLatencyCheckClick(); });
  connect(CorrectOffsetReadFromFile, &QCheckBox::toggled, this, [this] { CorrectOffsetReadFromFileClick(); });
  connect(Create3DEnsemblesRadioGroup, &platform::RadioGroup::Clicked, this, [this] { Create3DEnsemblesRadioGroupClick(); });

  connect(TraceNumberSpinEdit, &QSpinBox::textChanged, this, [this] { TraceNumberSpinEditChange(); });
  connect(TypeEdit, &QComboBox::currentTextChanged, this, [this] { TypeEditChange(); });
  for (QLineEdit* edit : {DistanceEdit, ShotXEdit, ShotYEdit, RecXEdit, RecYEdit, CMPXEdit, CMPYEdit}) {
    connect(edit, &QLineEdit::textEdited, this, [this] { DistanceEditKeyUp(); });
  }
  connect(ApplyButton, &QPushButton::clicked, this, [this] { ApplyButtonClick(); });
  connect(CloseButton, &QPushButton::clicked, this, [this] { CloseButtonClick(); });
  connect(SaveOnAscii, &QPushButton::clicked, this, [this] { SaveOnAsciiClick(); });
  connect(ActualizeButton, &QPushButton::clicked, this, [this] { ActualizeButtonClick(); });
  connect(ProjectYToXZ, &QPushButton::clicked, this, [this] { ProjectYToXZClick(ProjectYToXZ); });
  connect(ProjectZToXY, &QPushButton::clicked, this, [this] { ProjectYToXZClick(ProjectZToXY); });
  connect(Create3DButton, &QPushButton::clicked, this, [this] { Create3DButtonClick(Create3DButton); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

}  // namespace io
