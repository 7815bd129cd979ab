// The controls of the data export window: captions, hints, their start states from the export
// state, the layout, and the signals that keep the export state current.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <initializer_list>
#include <utility>

#include "headers/IoState.h"
#include "io/forms/DataExport.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"

namespace io {

namespace {

template <class TWidget>
TWidget* ExportNamed(TWidget* widget, const char* name, const char* hint = nullptr) {
  widget->setObjectName(QString::fromLatin1(name));
  if (hint != nullptr) widget->setToolTip(QString::fromLatin1(hint));
  return widget;
}

QLabel* NewExportLabel(QWidget* parent, const char* name, const char* caption) {
  return ExportNamed(new QLabel(QString::fromLatin1(caption), parent), name);
}

QLineEdit* NewExportEdit(QWidget* parent, const char* name, const char* text, const char* hint = nullptr) {
  auto* edit = ExportNamed(new QLineEdit(QString::fromLatin1(text), parent), name, hint);
  edit->setMaximumWidth(120);
  return edit;
}

QCheckBox* NewExportCheckBox(QWidget* parent, const char* name, const char* caption, bool checked) {
  auto* box = ExportNamed(new QCheckBox(QString::fromLatin1(caption), parent), name);
  box->setChecked(checked);
  return box;
}

QGroupBox* NewExportGroup(QWidget* parent, const char* name, const char* caption) {
  return ExportNamed(new QGroupBox(QString::fromLatin1(caption), parent), name);
}

platform::RadioGroup* NewExportRadioGroup(QWidget* parent, const char* name, const char* caption,
                                          std::initializer_list<const char*> items, int index) {
  auto* group = ExportNamed(new platform::RadioGroup(QString::fromLatin1(caption), parent), name);
  QStringList texts;
  for (const char* item : items) texts << QString::fromLatin1(item);
  group->SetItems(texts);
  group->SetItemIndex(index);
  return group;
}

// A grid of label/control rows.
QGridLayout* ExportRows(std::initializer_list<std::pair<QWidget*, QWidget*>> rows) {
  auto* grid = new QGridLayout;
  int row = 0;
  for (const auto& [label, control] : rows) {
    if (label != nullptr) grid->addWidget(label, row, 0);
    grid->addWidget(control, row, label != nullptr ? 1 : 0, 1, label != nullptr ? 1 : 2);
    ++row;
  }
  return grid;
}

}  // namespace

void TDataExportForm::BuildControls() {
  const ExportControlsState& c = ExportControls;
  ListBox1 = ExportNamed(new QListWidget(this), "ListBox1");
  ListBox1->setMinimumSize(380, 460);

  ControlPanel = NewExportGroup(this, "ControlPanel", "");
  OutputFormatLabel = NewExportLabel(ControlPanel, "OutputFormatLabel", "output format:");
  OutputFormatBox = ExportNamed(new QComboBox(ControlPanel), "OutputFormatBox");
  OutputFormatBox->setEditable(true);
  OutputFormatBox->setInsertPolicy(QComboBox::NoInsert);
  for (const ExportFormat& format : ExportFormats()) OutputFormatBox->addItem(QString::fromLatin1(format.Name));
  OutputFormatBox->setMaxVisibleItems(static_cast<int>(ExportFormats().size()));
  FilePathLabel = NewExportLabel(ControlPanel, "FilePathLabel", "file path:");
  Filepath = ExportNamed(new QComboBox(ControlPanel), "Filepath");
  Filepath->addItems({QStringLiteral("rawdata"), QStringLiteral("procdata")});
  FileFilterLabel = NewExportLabel(ControlPanel, "FileFilterLabel", "file filter:");
  FileFilterEdit = NewExportEdit(ControlPanel, "FileFilterEdit", "", "enter a filter for the multi file choice");
  FileAdditionLabel = NewExportLabel(ControlPanel, "FileAdditionLabel", "addtion for output filename");
  FileAdditionEdit = NewExportEdit(ControlPanel, "FileAdditionEdit", "");
  ManualOutputName = NewExportCheckBox(ControlPanel, "ManualOutputName", "manual outputfilename", false);
  GenerateExportReport = NewExportCheckBox(ControlPanel, "GenerateExportReport", "generate ASCII report", false);
  StartButton = ExportNamed(new QPushButton(QStringLiteral("start"), ControlPanel), "StartButton");
  CloseButton = ExportNamed(new QPushButton(QStringLiteral("close"), ControlPanel), "CloseButton");
  StartButton->setAutoDefault(false);
  CloseButton->setAutoDefault(false);

  FormatPanel = NewExportGroup(ControlPanel, "FormatPanel", "");
  ScalingFactorLabel = NewExportLabel(FormatPanel, "ScalingFactorLabel", "scaling factor for coordinates: ");
  ScalingFactorEdit = NewExportEdit(FormatPanel, "ScalingFactorEdit", "1");
  InputScaling = NewExportLabel(FormatPanel, "InputScaling", "scaling:");
  InputScalingEdit = NewExportEdit(FormatPanel, "InputScalingEdit", "");

  SegyGroupBox = NewExportGroup(FormatPanel, "SegyGroupBox", "SEGY-Output");
  SEGY_Ibm_format = NewExportCheckBox(SegyGroupBox, "SEGY_Ibm_format", "segy_ibm_format", c.SegyIbmFormat);
  TimeIncrementInPs = NewExportCheckBox(SegyGroupBox, "TimeIncrementInPs", "ps timeincr.", c.TimeIncrementInPs);
  StorePickValues = NewExportCheckBox(SegyGroupBox, "StorePickValues", "load and save pick values", c.StorePickValues);
  Segy_LoadOriginalHeader = NewExportCheckBox(SegyGroupBox, "Segy_LoadOriginalHeader",
                                              "load header(s) from original SEGY-file", c.SegyLoadOriginalHeader);

  PulseEkkoGroupBox = NewExportGroup(FormatPanel, "PulseEkkoGroupBox", "PulseEkko-Output");
  EkkoProjectFormat = NewExportCheckBox(PulseEkkoGroupBox, "EkkoProjectFormat", "Ekko_Project format",
                                        c.EkkoProjectFormat);

  AsciiColums = NewExportRadioGroup(FormatPanel, "AsciiColums", "",
                                    {"fileheader coordinates", "traceheader coordinates"}, c.AsciiColums);

  ASCII3ColumsGroupBox = NewExportGroup(FormatPanel, "ASCII3ColumsGroupBox", "");
  Ascii3DcolumsHeaderLineCheck = NewExportCheckBox(ASCII3ColumsGroupBox, "Ascii3DcolumsHeaderLineCheck", "header line",
                                                   c.Ascii3DcolumsHeaderLineCheck);
  Ascii3DcolumsHeader = NewExportEdit(ASCII3ColumsGroupBox, "Ascii3DcolumsHeader", "");
  Ascii3DcolumsHeader->setText(platform::FromWin1252(c.Ascii3DcolumsHeader));
  Ascii3DcolumsHeader->setMaximumWidth(QWIDGETSIZE_MAX);

  AsciiGeosoft = NewExportGroup(FormatPanel, "AsciiGeosoft", "ASCII-Geosoft");
  ThresholdLabel = NewExportLabel(AsciiGeosoft, "ThresholdLabel", "threshold:");
  ThresholdEdit = NewExportEdit(AsciiGeosoft, "ThresholdEdit", "0");
  XScaleLabel = NewExportLabel(AsciiGeosoft, "XScaleLabel", "xscale:");
  XScaleEdit = NewExportEdit(AsciiGeosoft, "XScaleEdit", "1");
  YScaleLabel = NewExportLabel(AsciiGeosoft, "YScaleLabel", "yscale:");
  YScaleEdit = NewExportEdit(AsciiGeosoft, "YScaleEdit", "1");

  ASCIIGrdSorting = NewExportRadioGroup(FormatPanel, "ASCIIGrdSorting", "first sorting",
                                        {"y-(time)-direction", "x-(distance)-direction"}, c.ASCIIGrdSorting);

  AsciiOutput = NewExportGroup(FormatPanel, "AsciiOutput", "");
  DepthOutput = NewExportRadioGroup(AsciiOutput, "DepthOutput", "depths", {"no", "depths", "altitudes"}, c.DepthOutput);
  AltitudeReferenceLabel = NewExportLabel(AsciiOutput, "AltitudeReferenceLabel", "ref.level");
  AltitudeReferenceEdit = NewExportEdit(AsciiOutput, "AltitudeReferenceEdit", "");
  AltitudeReferenceEdit->setText(platform::FromWin1252(c.AltitudeReferenceEdit));
  VelocityLabel = NewExportLabel(AsciiOutput, "VelocityLabel", "");

  BitmapInput = NewExportGroup(FormatPanel, "BitmapInput", "BitmapOutput");
  BitmapFormatGroup = NewExportRadioGroup(BitmapInput, "BitmapFormatGroup", "", {"bmp", "jpg", "tif", "pcx"},
                                          c.BitmapFormat);
  BitmapFormatGroup->SetColumns(4);
  AutoSize = NewExportCheckBox(BitmapInput, "AutoSize", "auto size", c.AutoSize);
  XSizeLabel = NewExportLabel(BitmapInput, "XSizeLabel", "XSize:");
  XSizeEdit = NewExportEdit(BitmapInput, "XSizeEdit", "", "enter the x-size of the bitmap in pixels");
  YSizeLabel = NewExportLabel(BitmapInput, "YSizeLabel", "YSize:");
  YSizeEdit = NewExportEdit(BitmapInput, "YSizeEdit", "");
  ScaleRelationship = NewExportCheckBox(BitmapInput, "ScaleRelationship", "scale relationship", c.ScaleRelationship);
  ShowFileName = NewExportCheckBox(BitmapInput, "ShowFileName", "show name", c.ShowFileName);
  ShowPicksBox = NewExportCheckBox(BitmapInput, "ShowPicksBox", "ShowPicks", plot::PlotHost.ShowPicksBox);
  AutoInterpolation = NewExportCheckBox(BitmapInput, "AutoInterpolation", "auto interpolation", c.AutoInterpolation);
  AutoInterpolation->setEnabled(false);
  TFWFile = NewExportCheckBox(BitmapInput, "TFWFile", "georeferenced tfw", c.TFWFile);
  XSizeInCm = NewExportLabel(BitmapInput, "XSizeInCm", "");
}

void TDataExportForm::LayOutControls() {
  auto* segy = new QVBoxLayout(SegyGroupBox);
  for (QWidget* box : {SEGY_Ibm_format, TimeIncrementInPs, StorePickValues, Segy_LoadOriginalHeader}) {
    segy->addWidget(box);
  }
  (new QVBoxLayout(PulseEkkoGroupBox))->addWidget(EkkoProjectFormat);
  auto* columns3 = new QHBoxLayout(ASCII3ColumsGroupBox);
  columns3->addWidget(Ascii3DcolumsHeaderLineCheck);
  columns3->addWidget(Ascii3DcolumsHeader, 1);
  AsciiGeosoft->setLayout(
      ExportRows({{ThresholdLabel, ThresholdEdit}, {XScaleLabel, XScaleEdit}, {YScaleLabel, YScaleEdit}}));
  auto* depth = new QGridLayout(AsciiOutput);
  depth->addWidget(DepthOutput, 0, 0, 2, 1);
  depth->addWidget(AltitudeReferenceLabel, 0, 1, Qt::AlignBottom);
  depth->addWidget(AltitudeReferenceEdit, 1, 1, Qt::AlignTop);
  depth->addWidget(VelocityLabel, 2, 0, 1, 2);
  auto* bitmap = new QGridLayout(BitmapInput);
  bitmap->addWidget(BitmapFormatGroup, 0, 0, 1, 2);
  bitmap->addWidget(AutoSize, 1, 0);
  bitmap->addWidget(AutoInterpolation, 1, 1);
  bitmap->addWidget(XSizeLabel, 2, 0);
  bitmap->addWidget(XSizeEdit, 2, 1);
  bitmap->addWidget(XSizeInCm, 3, 0, 1, 2);
  bitmap->addWidget(YSizeLabel, 4, 0);
  bitmap->addWidget(YSizeEdit, 4, 1);
  bitmap->addWidget(ScaleRelationship, 5, 0, 1, 2);
  bitmap->addWidget(ShowFileName, 6, 0);
  bitmap->addWidget(ShowPicksBox, 6, 1);
  bitmap->addWidget(TFWFile, 7, 0, 1, 2);

  auto* format = new QVBoxLayout(FormatPanel);
  format->addLayout(ExportRows({{ScalingFactorLabel, ScalingFactorEdit}, {InputScaling, InputScalingEdit}}));
  for (QWidget* options : std::initializer_list<QWidget*>{SegyGroupBox, PulseEkkoGroupBox, AsciiColums,
                                                          ASCII3ColumsGroupBox, AsciiGeosoft, ASCIIGrdSorting,
                                                          AsciiOutput, BitmapInput}) {
    format->addWidget(options);
  }

  auto* control = new QVBoxLayout(ControlPanel);
  control->addLayout(ExportRows({{OutputFormatLabel, OutputFormatBox},
                                 {FilePathLabel, Filepath},
                                 {FileFilterLabel, FileFilterEdit},
                                 {FileAdditionLabel, FileAdditionEdit},
                                 {nullptr, ManualOutputName},
                                 {nullptr, GenerateExportReport}}));
  control->addWidget(FormatPanel);
  control->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(StartButton);
  buttons->addWidget(CloseButton);
  control->addLayout(buttons);

  auto* window = new QHBoxLayout(this);
  window->addWidget(ListBox1, 1);
  window->addWidget(ControlPanel);
  // The window takes the size of what it shows, 2 pixels around the list and the control panel,
  // so it shrinks and grows with the format options.
  window->setContentsMargins(2, 2, 2, 2);
  window->setSizeConstraint(QLayout::SetFixedSize);
}

void TDataExportForm::ConnectControls() {
  ExportControlsState& c = ExportControls;
  const auto keep = [this](QCheckBox* box, bool& target) {
    connect(box, &QCheckBox::toggled, this, [kept = &target](bool on) { *kept = on; });
  };
  keep(SEGY_Ibm_format, c.SegyIbmFormat);
  keep(TimeIncrementInPs, c.TimeIncrementInPs);
  keep(StorePickValues, c.StorePickValues);
  keep(Segy_LoadOriginalHeader, c.SegyLoadOriginalHeader);
  keep(EkkoProjectFormat, c.EkkoProjectFormat);
  keep(Ascii3DcolumsHeaderLineCheck, c.Ascii3DcolumsHeaderLineCheck);
  keep(ShowFileName, c.ShowFileName);
  keep(AutoInterpolation, c.AutoInterpolation);
  keep(TFWFile, c.TFWFile);
  keep(ShowPicksBox, plot::PlotHost.ShowPicksBox);
  const auto keepIndex = [this](platform::RadioGroup* group, int32_t& target) {
    connect(group, &platform::RadioGroup::Clicked, this, [group, kept = &target] { *kept = group->ItemIndex(); });
  };
  keepIndex(AsciiColums, c.AsciiColums);
  keepIndex(ASCIIGrdSorting, c.ASCIIGrdSorting);
  keepIndex(DepthOutput, c.DepthOutput);
  keepIndex(BitmapFormatGroup, c.BitmapFormat);
  connect(Ascii3DcolumsHeader, &QLineEdit::textChanged, this,
          [](const QString& text) { ExportControls.Ascii3DcolumsHeader = platform::ToWin1252(text); });
  connect(AltitudeReferenceEdit, &QLineEdit::textChanged, this,
          [](const QString& text) { ExportControls.AltitudeReferenceEdit = platform::ToWin1252(text); });
  connect(AutoSize, &QCheckBox::toggled, this, [this](bool on) {
    ExportControls.AutoSize = on;
    AutoSizeClick();
  });
  connect(ScaleRelationship, &QCheckBox::toggled, this, [this](bool on) {
    ExportControls.ScaleRelationship = on;
    ScaleRelationshipClick();
  });

  connect(OutputFormatBox, &QComboBox::textActivated, this, [this] { OutputFormatBoxChange(); });
  connect(FileFilterEdit, &QLineEdit::textChanged, this, [this] { FileFilterEditChange(); });
  connect(FileAdditionEdit, &QLineEdit::textChanged, this, [this] { FileFilterEditChange(); });
  connect(XSizeEdit, &QLineEdit::textChanged, this, [this] { XSizeEditChange(); });
  connect(ManualOutputName, &QCheckBox::toggled, this, [this] { ManualOutputNameClick(); });
  connect(StartButton, &QPushButton::clicked, this, [this] { StartButtonClick(); });
  connect(CloseButton, &QPushButton::clicked, this, [this] { CloseButtonClick(); });
}

}  // namespace io
