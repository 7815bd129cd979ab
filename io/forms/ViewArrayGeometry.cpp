/*
 * Draws the plan of an antenna array in a chart window and shows the cursor position in chart
 * coordinates below it. Each show event leads through FormShow to ViewCorrectOffsetGeometry, which
 * reads the offset file anew and redraws, so edits to that file appear the next time the window is
 * shown. The axis ranges and the label distance come from ArrayGeometryPlan. The channel limit
 * comes from the shared file header, so the plan also depends on the header loaded at that moment.
 */
#include "io/forms/ViewArrayGeometry.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "io/forms/NumberTexts.h"
#include "io/headertables/ArrayGeometryPlan.h"
#include "platform/Prompter.h"
#include "platform/qt/LineChart.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/OffsetFile.h"
#include "shell/text/NumberFormat.h"

namespace io {

TViewArrayGeometry::TViewArrayGeometry(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ViewArrayGeometry"));
  setWindowTitle(QStringLiteral("ViewArrayGeometry"));
  ViewGeometry = new platform::LineChart(this);
  ViewGeometry->setObjectName(QStringLiteral("ViewGeometry"));
  ViewGeometry->SetCaption(QStringLiteral("geometry view of the array"));
  Button1 = new QPushButton(QStringLiteral("close"), this);
  MouseCoordinates = new QLineEdit(this);
  MouseCoordinates->setReadOnly(true);
  // The sample text has two negative numbers with exponents, so the field is wide enough for long
  // readouts in the current font.
  MouseCoordinates->setMinimumWidth(MouseCoordinates->fontMetrics().horizontalAdvance("x: -0.000000E-00   y: -0.000000E-00") + 12);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(MouseCoordinates, 1);
  bottom->addWidget(Button1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ViewGeometry, 1);
  layout->addLayout(bottom);
  resize(520, 560);
  connect(Button1, &QPushButton::clicked, this, &TViewArrayGeometry::Button1Click);
  connect(ViewGeometry, &platform::LineChart::MouseMoveInChart, this, &TViewArrayGeometry::ViewGeometryMouseMoveInChart);
}

TViewArrayGeometry::~TViewArrayGeometry() {
  // The shared pointer is cleared only when it refers to this object, so destroying another
  // instance leaves it in place.
  if (ViewArrayGeometry == this) ViewArrayGeometry = nullptr;
}

void TViewArrayGeometry::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FormShow();
}

void TViewArrayGeometry::FormShow() {
  bool error = false;
  ViewCorrectOffsetGeometry(error);
}

void TViewArrayGeometry::ViewCorrectOffsetGeometry(bool& error) {
  error = false;
  headers::ArrayGeometryPlan plan;
  if (!headers::ReadArrayGeometryPlan(shell::CorrectOffsetFileName(), shell::FileHeader.ChannelNumber, plan)) {
    platform::ShowWarning("error during assigning Correct offset file CorrectOffset.txt");
    error = true;
    // Leaving before ClearDrawing keeps the earlier drawing on the chart when the file cannot be
    // read.
    return;
  }
  platform::LineChart& chart = *ViewGeometry;
  chart.ClearDrawing();
  chart.SetXRange(plan.ChartXLow(), plan.ChartXHigh());
  chart.SetYRange(plan.ChartYLow(), plan.ChartYHigh());
  chart.SetScaleCaptions(QStringLiteral("perpendicular to profile direction"), QStringLiteral("profile direction"));
  chart.SetDataColor(Qt::red);
  chart.Mark(0, 0, 25);
  chart.Text(0, -plan.LabelDrop(), QStringLiteral("gps"), 10);
  chart.SetDataColor(Qt::black);
  for (const headers::ArrayChannelPoint& point : plan.Channels) {
    chart.Mark(point.X, point.Y, 34);
    // The label sits a tenth of the plan height below its mark, so a plan 2 high puts it 0.2
    // lower.
    chart.Text(point.X, point.Y - plan.LabelDrop(), QString::number(point.Channel), 10);
  }
}

void TViewArrayGeometry::Button1Click() { close(); }

void TViewArrayGeometry::ViewGeometryMouseMoveInChart(double x, double y) {
  MouseCoordinates->setText(QStringLiteral("x: ") + GeneralText7(x) +
                            QStringLiteral("   y: ") + GeneralText7(y));
}

}  // namespace io
