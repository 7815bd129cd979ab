#include "app/forms/QueryDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <initializer_list>

#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "shell/profile/ProfileState.h"

namespace shell {

namespace {

QPushButton* QueryButton(const char* caption, QWidget* parent) {
  return new QPushButton(QString::fromLatin1(caption), parent);
}

// A row of buttons at the bottom of a group, pushed to the right.
QHBoxLayout* QueryButtonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout();
  row->addStretch();
  for (QPushButton* button : buttons) row->addWidget(button);
  return row;
}

// Spin box of a raster size in points.
QSpinBox* RasterSpin(QWidget* parent) {
  auto* spin = new QSpinBox(parent);
  spin->setRange(1, 99999999);
  return spin;
}

}  // namespace

TInputQueryForm::TInputQueryForm(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("InputQueryForm"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  BuildMax3DGroup();
  BuildSmallGroups();
  BuildExportLayerShowGroup();
  BuildPickGroups();
  for (QGroupBox* group : {Max3DDataPointsGroupBox, CreateMarkerCommentsFileType, ExportLayerShow,
                           markerinterpolation, ModellingDataPicksTimeDimension, PickTraceCheck,
                           GenerateSinglePickFiles}) {
    layout->addWidget(group);
    group->hide();
  }
}

TInputQueryForm::~TInputQueryForm() {
  if (InputQueryForm == this) InputQueryForm = nullptr;
}

void TInputQueryForm::BuildMax3DGroup() {
  Max3DDataPointsGroupBox = new QGroupBox(QStringLiteral("max. 3D-datapoints reached"), this);
  Max3DXLabel = new QLabel(QStringLiteral("x"), Max3DDataPointsGroupBox);
  Max3DYLabel = new QLabel(QStringLiteral("y"), Max3DDataPointsGroupBox);
  Max3DZLabel = new QLabel(QStringLiteral("z"), Max3DDataPointsGroupBox);
  Max3DRescale = QueryButton("rescale", Max3DDataPointsGroupBox);
  Max3DSubdivide = QueryButton("subdivide", Max3DDataPointsGroupBox);
  Max3DCancel = QueryButton("cancel", Max3DDataPointsGroupBox);
  auto* layout = new QVBoxLayout(Max3DDataPointsGroupBox);
  for (QLabel* label : {Max3DXLabel, Max3DYLabel, Max3DZLabel}) layout->addWidget(label);
  layout->addLayout(QueryButtonRow({Max3DRescale, Max3DSubdivide, Max3DCancel}));

  connect(Max3DRescale, &QPushButton::clicked, this, &TInputQueryForm::Max3DRescaleClick);
  connect(Max3DSubdivide, &QPushButton::clicked, this, &TInputQueryForm::Max3DSubdivideClick);
  connect(Max3DCancel, &QPushButton::clicked, this, &TInputQueryForm::Max3DCancelClick);
}

void TInputQueryForm::BuildSmallGroups() {
  // A group of one radio group and its close button; the radio group starts at its first item.
  const auto radioQuestion = [this](const char* caption, const QStringList& items,
                                    platform::RadioGroup*& radio, QPushButton*& close) {
    auto* group = new QGroupBox(QString::fromLatin1(caption), this);
    radio = new platform::RadioGroup(QString(), group);
    radio->SetItems(items);
    radio->SetItemIndex(0);
    close = QueryButton("close", group);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(radio);
    layout->addLayout(QueryButtonRow({close}));
    return group;
  };
  CreateMarkerCommentsFileType =
      radioQuestion("", {QStringLiteral("XY-coord. files"), QStringLiteral("Hypack files")},
                    CreateMarkerCommentsFileTypeBox, CreateMarkerCommentsFileTypeClose);
  markerinterpolation = radioQuestion(
      "", {QStringLiteral("equidistant"), QStringLiteral("read from one markerfile"),
           QStringLiteral("read from profile markerfile")},
      Markerincrements, ClosetMarkerinterpolation);
  ModellingDataPicksTimeDimension =
      radioQuestion("time dimension", {QStringLiteral("ms"), platform::FromWin1252("\xB5s")},
                    RadioModellingDataPicksTimeDimension, CloseModellingDataPicksTimeDimension);

  connect(CreateMarkerCommentsFileTypeClose, &QPushButton::clicked, this,
          &TInputQueryForm::CreateMarkerCommentsFileTypeCloseClick);
  connect(ClosetMarkerinterpolation, &QPushButton::clicked, this,
          &TInputQueryForm::ClosetMarkerinterpolationClick);
  connect(CloseModellingDataPicksTimeDimension, &QPushButton::clicked, this,
          &TInputQueryForm::CloseModellingDataPicksTimeDimensionClick);
}

void TInputQueryForm::BuildExportLayerShowGroup() {
  ExportLayerShow = new QGroupBox(this);
  auto* fileNameLabel = new QLabel(QStringLiteral("filename: "), ExportLayerShow);
  ExportLayerShowFileNameEdit = new QLineEdit(ExportLayerShow);
  ExportLayerShowSonvexwFile = new QCheckBox(QStringLiteral("generate Sonvexw rasterfile"), ExportLayerShow);
  ExportLayerShowXRasterLabel = new QLabel(QStringLiteral("x-points:"), ExportLayerShow);
  ExportLayerShowXRasterEdit = RasterSpin(ExportLayerShow);
  ExportLayerShowYRasterLabel = new QLabel(QStringLiteral("y-points:"), ExportLayerShow);
  ExportLayerShowYRasterEdit = RasterSpin(ExportLayerShow);
  ExportLayerShowHorizontalExtrapolation = new QCheckBox(QStringLiteral("horizontal extrapolation"), ExportLayerShow);
  ExportLayerShowPinchedOutLayers = new QCheckBox(QStringLiteral("pinching out layers"), ExportLayerShow);
  ExportLayerShowPinchedOutLayers->setToolTip(QStringLiteral("if activated the layer is not assumed to be continuous"));
  ExportLayerUseDefaultVelocity = new QCheckBox(QStringLiteral("default velocity f. last layer"), ExportLayerShow);
  ExportLayerUseDefaultVelocity->setToolTip(QStringLiteral(
      "use default velocity for lowermost layer if deactivated the velocity from the upper layer will be used"));
  ExportLayerShowStart = QueryButton("start", ExportLayerShow);
  ExportLayerShowCancel = QueryButton("cancel", ExportLayerShow);
  for (QCheckBox* box : {ExportLayerShowSonvexwFile, ExportLayerShowHorizontalExtrapolation, ExportLayerUseDefaultVelocity}) {
    box->setChecked(true);
  }

  auto* layout = new QGridLayout(ExportLayerShow);
  layout->addWidget(fileNameLabel, 0, 0);
  layout->addWidget(ExportLayerShowFileNameEdit, 0, 1, 1, 3);
  layout->addWidget(ExportLayerShowSonvexwFile, 1, 0, 1, 4);
  layout->addWidget(ExportLayerShowXRasterLabel, 2, 0);
  layout->addWidget(ExportLayerShowXRasterEdit, 2, 1);
  layout->addWidget(ExportLayerShowYRasterLabel, 2, 2);
  layout->addWidget(ExportLayerShowYRasterEdit, 2, 3);
  layout->addWidget(ExportLayerShowHorizontalExtrapolation, 3, 0, 1, 4);
  layout->addWidget(ExportLayerShowPinchedOutLayers, 4, 0, 1, 4);
  layout->addWidget(ExportLayerUseDefaultVelocity, 5, 0, 1, 4);
  layout->addLayout(QueryButtonRow({ExportLayerShowStart, ExportLayerShowCancel}), 6, 0, 1, 4);

  connect(ExportLayerShowSonvexwFile, &QCheckBox::toggled, this, &TInputQueryForm::ExportLayerShowSonvexwFileClick);
  connect(ExportLayerShowStart, &QPushButton::clicked, this, &TInputQueryForm::ExportLayerShowStartClick);
  connect(ExportLayerShowCancel, &QPushButton::clicked, this, &TInputQueryForm::ExportLayerShowCancelClick);
}

void TInputQueryForm::BuildPickGroups() {
  PickTraceCheck = new QGroupBox(this);
  PickTraceCheckLabel = new QLabel(QStringLiteral("pick tracenos do not match tracenumbers of the profile"), PickTraceCheck);
  PickTraceCheckUpdateTraceNo = QueryButton("update trace numbers", PickTraceCheck);
  PickTraceCheckUpdateDistance = QueryButton("update distancies", PickTraceCheck);
  PickTraceCheckCancel = QueryButton("cancel", PickTraceCheck);
  auto* checkLayout = new QVBoxLayout(PickTraceCheck);
  checkLayout->addWidget(PickTraceCheckLabel);
  checkLayout->addLayout(QueryButtonRow({PickTraceCheckUpdateTraceNo, PickTraceCheckUpdateDistance, PickTraceCheckCancel}));

  GenerateSinglePickFiles = new QGroupBox(this);
  PickFileNames = new platform::RadioGroup(QString(), GenerateSinglePickFiles);
  PickFileNames->SetItems({QStringLiteral("automatic naming"), QStringLiteral("from original data")});
  PickFileNames->SetItemIndex(0);
  PickFileNameScalingLabel = new QLabel(QStringLiteral("name-scaling:"), GenerateSinglePickFiles);
  PickFileNameScaling = new QLineEdit(GenerateSinglePickFiles);
  PickFileIgnoreZeroTraveltimes = new QCheckBox(QStringLiteral("ignore zero traveltimes"), GenerateSinglePickFiles);
  PickFileIgnoreZeroTraveltimes->setChecked(true);
  StartGeneratePickfile = QueryButton("start", GenerateSinglePickFiles);
  CancelGeneratePickfile = QueryButton("cancel", GenerateSinglePickFiles);
  auto* pickFileLayout = new QGridLayout(GenerateSinglePickFiles);
  pickFileLayout->addWidget(PickFileNames, 0, 0, 1, 2);
  pickFileLayout->addWidget(PickFileNameScalingLabel, 1, 0);
  pickFileLayout->addWidget(PickFileNameScaling, 1, 1);
  pickFileLayout->addWidget(PickFileIgnoreZeroTraveltimes, 2, 0, 1, 2);
  pickFileLayout->addLayout(QueryButtonRow({StartGeneratePickfile, CancelGeneratePickfile}), 3, 0, 1, 2);

  connect(PickTraceCheckUpdateTraceNo, &QPushButton::clicked, this, &TInputQueryForm::PickTraceCheckUpdateTraceNoClick);
  connect(PickTraceCheckUpdateDistance, &QPushButton::clicked, this, &TInputQueryForm::PickTraceCheckUpdateDistanceClick);
  connect(PickTraceCheckCancel, &QPushButton::clicked, this, &TInputQueryForm::PickTraceCheckCancelClick);
  connect(PickFileNames, &platform::RadioGroup::Clicked, this, &TInputQueryForm::PickFileNamesClick);
  connect(StartGeneratePickfile, &QPushButton::clicked, this, &TInputQueryForm::StartGeneratePickfileClick);
  connect(CancelGeneratePickfile, &QPushButton::clicked, this, &TInputQueryForm::CancelGeneratePickfileClick);
}

void TInputQueryForm::showEvent(QShowEvent* event) {
  FormShow();
  FormActivate();
  QDialog::showEvent(event);
}

void TInputQueryForm::FormActivate() {
  // The layout fits the window to the group shown, 2 pixels inside its edges.
  adjustSize();
  EnableRasterControls();
}

void TInputQueryForm::FormShow() {
  const auto limitText = QString::number(Max3DPointsPerDirection);
  const bool inLine = InputQueryShared.TracesPerLine > Max3DPointsPerDirection;
  const bool acrossLine = InputQueryShared.NumberOfLines > Max3DPointsPerDirection;
  const bool inTime = FileHeader.NumberOfSamples > Max3DPointsPerDirection;
  Max3DXLabel->setText(QStringLiteral("max. traces of ") + limitText + QStringLiteral(" reached in line direction"));
  Max3DYLabel->setText(QStringLiteral("max. traces of ") + limitText +
                       QStringLiteral(" reached perpendicular to line drection"));
  Max3DZLabel->setText(QStringLiteral("max. sample points of ") + limitText + QStringLiteral(" reached in time direction"));
  Max3DXLabel->setVisible(inLine);
  Max3DYLabel->setVisible(acrossLine);
  Max3DZLabel->setVisible(inTime);
  // Subdividing splits the set along the line only.
  Max3DSubdivide->setEnabled(inLine && !acrossLine && !inTime);
}

void TInputQueryForm::EnableRasterControls() {
  const bool rasterFile = ExportLayerShowSonvexwFile->isChecked();
  for (QWidget* control : std::initializer_list<QWidget*>{ExportLayerShowXRasterLabel, ExportLayerShowXRasterEdit,
                                                          ExportLayerShowYRasterLabel, ExportLayerShowYRasterEdit,
                                                          ExportLayerShowHorizontalExtrapolation}) {
    control->setEnabled(rasterFile);
  }
}

void TInputQueryForm::Max3DRescaleClick() {
  InputQueryShared.Rescale3DChosen = true;
  close();
}

void TInputQueryForm::Max3DSubdivideClick() {
  InputQueryShared.Subdivide3DChosen = true;
  close();
}

void TInputQueryForm::Max3DCancelClick() { close(); }

void TInputQueryForm::ExportLayerShowSonvexwFileClick() { EnableRasterControls(); }

void TInputQueryForm::ExportLayerShowStartClick() {
  InputQueryShared.ExportLayerShowStart = true;
  close();
}

void TInputQueryForm::ExportLayerShowCancelClick() {
  ExportLayerShow->hide();
  close();
}

void TInputQueryForm::PickTraceCheckUpdateTraceNoClick() {
  if (InputQueryShared.RecalcPickTraceNumbers) InputQueryShared.RecalcPickTraceNumbers();
  close();
}

void TInputQueryForm::PickTraceCheckUpdateDistanceClick() {
  if (InputQueryShared.RecalcPickDistances) InputQueryShared.RecalcPickDistances();
  close();
}

void TInputQueryForm::PickTraceCheckCancelClick() { close(); }
void TInputQueryForm::CreateMarkerCommentsFileTypeCloseClick() { close(); }
void TInputQueryForm::ClosetMarkerinterpolationClick() { close(); }
void TInputQueryForm::CloseModellingDataPicksTimeDimensionClick() { close(); }
void TInputQueryForm::StartGeneratePickfileClick() { close(); }

void TInputQueryForm::CancelGeneratePickfileClick() {
  // The caller takes the hidden group for "cancelled".
  GenerateSinglePickFiles->hide();
  close();
}

void TInputQueryForm::PickFileNamesClick() {
  // Names taken from the original data need no scaling.
  const bool scaled = PickFileNames->ItemIndex() != 1;
  PickFileNameScalingLabel->setEnabled(scaled);
  PickFileNameScaling->setEnabled(scaled);
}

TInputQueryForm* CreateInputQueryForm(QWidget* owner) {
  if (InputQueryForm == nullptr) InputQueryForm = new TInputQueryForm(owner);
  return InputQueryForm;
}

void FreeInputQueryForm() {
  delete InputQueryForm;  // the destructor empties the variable
}

}  // namespace shell
