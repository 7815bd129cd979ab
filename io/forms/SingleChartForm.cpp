#include "io/forms/SingleChartForm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "io/forms/NumberTexts.h"
#include "io/forms/TraceHeaderTabellaForm.h"
#include "io/headertables/SingleChartEdits.h"
#include "platform/qt/LineChart.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"

namespace io {

namespace {


double TraceIncrement() { return shell::FileHeader.TraceIncrement; }

// The values of the table column while the table is open.
std::vector<double>* TableValues() {
  return TraceHeaderTabellaForm != nullptr ? &TraceHeaderTabellaForm->TabellaColumnValues : nullptr;
}

}  // namespace

TSingleChartForm::TSingleChartForm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("SingleChartForm"));
  setWindowFlag(Qt::Window);
  setWindowTitle(QStringLiteral("SingleChartForm"));
  ActualChart = new platform::LineChart(this);
  ActualChart->setObjectName(QStringLiteral("ActualChart"));

  ButtonPanel = new QFrame(this);
  auto* buttons = new QHBoxLayout(ButtonPanel);
  Replot = new QPushButton(QStringLiteral("replot"), ButtonPanel);
  Replot->setToolTip(QStringLiteral("replot histograms with actual parameters"));
  SpeedButton7 = new QPushButton(QStringLiteral("copy"), ButtonPanel);
  SpeedButton7->setToolTip(QStringLiteral("copy sum spectrum to clipboard"));
  MouseCoordinates = new QLineEdit(ButtonPanel);
  MouseCoordinates->setReadOnly(true);
  MouseCoordinates->setMinimumWidth(MouseCoordinates->fontMetrics().horizontalAdvance("trace 000000 x: -0.000000E-00 y: -0.000000E-00"));
  Grid = new QCheckBox(QStringLiteral("grid"), ButtonPanel);
  ZoomGroupBox = new platform::RadioGroup(QStringLiteral("zoom/move"), ButtonPanel);
  ZoomGroupBox->SetItems({QStringLiteral("no"), QStringLiteral("zoom"), QStringLiteral("pan"), QStringLiteral("window")});
  ZoomGroupBox->SetColumns(4);
  ZoomGroupBox->SetItemIndex(0);
  buttons->addWidget(Replot);
  buttons->addWidget(SpeedButton7);
  buttons->addWidget(MouseCoordinates, 1);
  buttons->addWidget(Grid);
  buttons->addWidget(ZoomGroupBox);

  CoordinatePanel = new QFrame(this);
  auto* editing = new QHBoxLayout(CoordinatePanel);
  Interpolate = new QPushButton(QStringLiteral("interpolate"), CoordinatePanel);
  Interpolate->setCheckable(true);
  InterpolateGroupBox = new platform::RadioGroup(QStringLiteral("interpolate choice"), CoordinatePanel);
  InterpolateGroupBox->SetItems({QStringLiteral("first value"), QStringLiteral("sec. value")});
  InterpolateGroupBox->SetColumns(2);
  InterpolateGroupBox->SetItemIndex(0);
  BlockShift = new QCheckBox(QStringLiteral("shift"), CoordinatePanel);
  BlockShiftValue = new QLineEdit(CoordinatePanel);
  BlockShiftValue->setMaximumWidth(BlockShiftValue->fontMetrics().horizontalAdvance("-0000.0000") + 12);
  Smooth = new QPushButton(QStringLiteral("smooth"), CoordinatePanel);
  SmoothFactorValue = new QLineEdit(QStringLiteral("5"), CoordinatePanel);
  SmoothFactorValue->setMaximumWidth(SmoothFactorValue->fontMetrics().horizontalAdvance("00000") + 12);
  editing->addWidget(Interpolate);
  editing->addWidget(InterpolateGroupBox);
  editing->addWidget(BlockShift);
  editing->addWidget(BlockShiftValue);
  editing->addWidget(Smooth);
  editing->addWidget(new QLabel(QStringLiteral("factor f.smooth:"), CoordinatePanel));
  editing->addWidget(SmoothFactorValue);
  editing->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ActualChart, 1);
  layout->addWidget(ButtonPanel);
  layout->addWidget(CoordinatePanel);
  resize(std::max(sizeHint().width(), 900), 560);

  connect(Replot, &QPushButton::clicked, this, [this] { ReplotClick(false); });
  connect(SpeedButton7, &QPushButton::clicked, this, &TSingleChartForm::SpeedButton7Click);
  connect(Grid, &QCheckBox::toggled, this, [this] { ReplotClick(true); });
  connect(ZoomGroupBox, &platform::RadioGroup::Clicked, this, &TSingleChartForm::ZoomGroupBoxClick);
  connect(Smooth, &QPushButton::clicked, this, &TSingleChartForm::SmoothClick);
  connect(ActualChart, &platform::LineChart::Clicked, this, &TSingleChartForm::ActualChartClick);
  connect(ActualChart, &platform::LineChart::MouseMoveInChart, this, &TSingleChartForm::ActualChartMouseMoveInChart);
  connect(ActualChart, &platform::LineChart::MouseDownInChart, this, &TSingleChartForm::ActualChartMouseDown);
}

TSingleChartForm::~TSingleChartForm() {
  if (SingleChartForm == this) SingleChartForm = nullptr;
}

void TSingleChartForm::FormShow(const QObject* sender) {
  const QString name = sender != nullptr ? sender->objectName() : QString();
  SingleChartMode = name == QStringLiteral("CMPCoverage") ? 1 : name == QStringLiteral("SavePick") ? 2 : 0;
  CoordinatePanel->setVisible(SingleChartMode == 0);
  setWindowTitle(SingleChartMode == 0 ? QStringLiteral("view graph traceheader coordinate")
                                      : QStringLiteral("view graph"));
}

void TSingleChartForm::ShowSingleChart(std::span<const double> values, bool resetScale) {
  const int32_t column = TraceHeaderTabellaForm != nullptr ? TraceHeaderTabellaForm->TabellaColumn : 0;
  ActualChart->SetCaption(QString::fromLatin1(headers::TableColumnTitle(column)));
  const double increment = TraceIncrement();
  const auto count = static_cast<int32_t>(values.size());
  if (resetScale) {
    ActualChart->SetXRange(0, (count - 1) * increment);
    ActualChart->SetYRange(0, 1);
  }
  ActualChart->SetGrid(Grid->isChecked());
  ActualChart->ClearDrawing();
  const headers::ValueRange range = headers::ColumnValueRange(values);
  if (resetScale) ActualChart->SetYRange(range.Low, range.High);
  ActualChart->SetDataColor(Qt::black);
  ActualChart->SetLineWidth(1);
  ActualChart->MoveTo(0, 0);
  for (int32_t i = 1; i <= count; ++i) ActualChart->DrawTo((i - 1) * increment, values[static_cast<size_t>(i - 1)]);
  MouseCoordinates->clear();
}

void TSingleChartForm::ShowSingleChart01(int32_t minX, int32_t maxX, double deltaX, std::span<const float> values,
                                         const std::string& caption) {
  ActualChart->SetCaption(platform::FromWin1252(caption));
  ActualChart->SetXRange(minX * deltaX, maxX * deltaX);
  ActualChart->SetYRange(0, 1);
  ActualChart->SetGrid(Grid->isChecked());
  ActualChart->ClearDrawing();
  const headers::ValueRange range = headers::EntryValueRange(values, minX, maxX);
  ActualChart->SetYRange(range.Low, range.High);
  ActualChart->SetDataColor(Qt::black);
  ActualChart->SetLineWidth(1);
  ActualChart->MoveTo(0, 0);
  const int32_t last = std::min(maxX, static_cast<int32_t>(values.size()) - 1);
  for (int32_t i = std::max(minX, 0); i <= last; ++i) ActualChart->DrawTo(i * deltaX, values[static_cast<size_t>(i)]);
  MouseCoordinates->clear();
}

void TSingleChartForm::ShowSingleChart02(int32_t minX, int32_t maxX, std::span<const float> xs,
                                         std::span<const float> values, const std::string& caption) {
  velocities_.assign(xs.begin(), xs.end());
  depths_.assign(values.begin(), values.end());
  velocityCaption_ = caption;
  const int32_t first = std::max(minX, 0);
  const int32_t last = std::min({maxX, static_cast<int32_t>(xs.size()) - 1, static_cast<int32_t>(values.size()) - 1});
  ActualChart->SetCaption(platform::FromWin1252(caption));
  const headers::ValueRange xRange = headers::EntryValueRange(xs, first, last);
  const headers::ValueRange yRange = headers::EntryValueRange(values, first, last);
  ActualChart->SetYRange(yRange.High, yRange.Low);  // depth grows downwards
  ActualChart->SetGrid(Grid->isChecked());
  ActualChart->SetScaleCaptions(QStringLiteral("velocity [m/s]"), QStringLiteral("depth [m]"));
  const double widen = 0.1 * (xRange.High - xRange.Low);
  ActualChart->SetXRange(xRange.Low - widen, xRange.High + widen);
  ActualChart->ClearDrawing();
  ActualChart->SetDataColor(Qt::black);
  ActualChart->SetLineWidth(1);
  ActualChart->MoveTo(0, 0);
  for (int32_t i = first; i <= last; ++i) {
    ActualChart->DrawTo(xs[static_cast<size_t>(i)], values[static_cast<size_t>(i)]);
  }
  MouseCoordinates->clear();
}

void TSingleChartForm::ReplotClick(bool keepScale) {
  Replot->setDown(true);
  if (SingleChartMode == 0) {
    if (std::vector<double>* values = TableValues()) ShowSingleChart(*values, !keepScale);
  } else if (SingleChartMode == 2 && !velocities_.empty()) {
    const std::vector<float> xs = velocities_, depths = depths_;
    ShowSingleChart02(1, static_cast<int32_t>(xs.size()) - 1, xs, depths, velocityCaption_);
  }
  Replot->setDown(false);
}

void TSingleChartForm::ActualChartClick() { ActualChart->CopyToClipboard(true); }

void TSingleChartForm::SpeedButton7Click() { ActualChart->CopyToClipboard(false); }

void TSingleChartForm::ActualChartMouseMoveInChart(double x, double y) {
  if (SingleChartMode != 0) {
    MouseCoordinates->setText(QStringLiteral("x: ") + GeneralText7(x) + QStringLiteral("   y: ") + GeneralText7(y));
    return;
  }
  MouseCoordinates->setText(QStringLiteral("trace %1 x: ").arg(headers::ChartTraceNumber(x, TraceIncrement())) +
                            GeneralText7(x) + QStringLiteral(" y: ") + GeneralText7(y));
}

void TSingleChartForm::ActualChartMouseDown(Qt::MouseButton button, double x, double y) {
  if (SingleChartMode != 0 || !Interpolate->isChecked()) return;
  if (ZoomGroupBox->ItemIndex() > 0 && button != Qt::RightButton) return;
  if (InterpolateGroupBox->ItemIndex() != 1) {
    FirstX = x, FirstY = y;
    ActualChart->SetDataColor(Qt::black);
    ActualChart->Mark(x, y, 8);
    InterpolateGroupBox->SetItemIndex(1);
    return;
  }
  SecondX = x, SecondY = y;
  ActualChart->Mark(x, y, 4);
  if (std::vector<double>* values = TableValues()) {
    headers::TwoPointEdit edit{FirstX, FirstY, SecondX, SecondY, TraceIncrement(), BlockShift->isChecked(), 0};
    if (edit.Shift) edit.ShiftValue = shell::TextToFloat(platform::ToWin1252(BlockShiftValue->text())).value_or(0.0);
    const headers::TraceSpan changed = headers::ApplyTwoPointEdit(*values, edit);
    WriteBackToTable(changed.First, changed.Last);
  }
  InterpolateGroupBox->SetItemIndex(0);
  Interpolate->setChecked(false);
  ReplotClick(true);
}

void TSingleChartForm::SmoothClick() {
  std::vector<double>* values = TableValues();
  if (SingleChartMode != 0 || values == nullptr) return;
  int32_t factor = 0;
  shell::TextToInteger(platform::ToWin1252(SmoothFactorValue->text()), factor);
  const headers::TraceSpan changed =
      headers::SmoothVisibleValues(*values, ActualChart->XLow(), ActualChart->XHigh(), TraceIncrement(), factor);
  if (changed.Last < changed.First) return;
  WriteBackToTable(changed.First, changed.Last);
  ReplotClick(true);
}

void TSingleChartForm::WriteBackToTable(int32_t first, int32_t last) {
  TTraceHeaderTabellaForm* table = TraceHeaderTabellaForm;
  if (table == nullptr) return;
  const bool alsoShotZ = table->TabellaColumn == headers::ColumnRecZ && table->SmoothShotCoordinates->isChecked();
  for (int32_t i = first; i <= last; ++i) {
    const double value = table->TabellaColumnValues[static_cast<size_t>(i - 1)];
    table->SetCellValue(table->TabellaColumn, i, value);
    if (alsoShotZ) table->SetCellValue(headers::ColumnShotZ, i, value);
  }
  table->TabellaChanged = true;
}

void TSingleChartForm::ZoomGroupBoxClick() {
  using Action = platform::LineChart::MouseAction;
  switch (ZoomGroupBox->ItemIndex()) {
    case 1: ActualChart->SetMouseAction(Action::DragZoom); break;
    case 2: ActualChart->SetMouseAction(Action::Pan); break;
    case 3: ActualChart->SetMouseAction(Action::ZoomWindow); break;
    default:
      ActualChart->SetMouseAction(Action::None);
      ReplotClick(false);
      break;
  }
}

void TSingleChartForm::FormClose() {
  if (SingleChartMode == 0 && TraceHeaderTabellaForm != nullptr) TraceHeaderTabellaForm->ViewColumn->setChecked(false);
}

void TSingleChartForm::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);
}

}  // namespace io
