/*
 * Lays out the tool window and hands each plot request to PlotHodogram, which draws on the canvas
 * of Image1's picture. The 3-component settings come from plot::PlotHost and the point and line
 * choices from the check boxes, both read afresh at each plot. Toggling a box therefore redraws
 * nothing by itself and shows at the next plot. An event filter on Image1 keeps the picture as
 * large as the control.
 */
#include "analysis/forms/HodogramForm.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/Hodogram.h"
#include "platform/qt/ImageControl.h"
#include "plot/PlotState.h"

namespace analysis {
namespace {

// The size of the hodogram picture the window opens with: wider than high, so that the label of
// the horizontal axis beside the axis's right end has room.
constexpr int kHodogramWidth = 400;
constexpr int kHodogramHeight = 320;

}  // namespace

THodogramForm::THodogramForm(QWidget* parent) : QMainWindow(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setWindowTitle(QStringLiteral("Hodogram"));
  exit1 = menuBar()->addAction(QStringLiteral("&close"));
  auto* client = new QWidget(this);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Panel1 = new QFrame(client);
  auto* panel = new QHBoxLayout(Panel1);
  panel->setContentsMargins(4, 2, 4, 2);
  panel->setSpacing(8);
  ShowPoints = new QCheckBox(QStringLiteral("show points"), Panel1);
  ShowPoints->setChecked(true);
  ShowLine = new QCheckBox(QStringLiteral("show line"), Panel1);
  ShowLine->setChecked(true);
  panel->addWidget(ShowPoints);
  panel->addWidget(ShowLine);
  panel->addStretch();
  layout->addWidget(Panel1);
  Image1 = new platform::ImageControl(client);
  Image1->setMinimumSize(64, 64);
  layout->addWidget(Image1, 1);
  setCentralWidget(client);
  Image1->installEventFilter(this);
  connect(exit1, &QAction::triggered, this, [this] { exit1Click(); });
  // The menu bar and panel heights are added so that about kHodogramHeight is left for Image1, the
  // only stretching item of the layout.
  resize(std::max(kHodogramWidth, Panel1->sizeHint().width()),
         kHodogramHeight + Panel1->sizeHint().height() + menuBar()->sizeHint().height());
  // Sizes the picture before the first plot, because Qt holds back resize events of a hidden
  // widget until it is shown.
  FormResize();
}

void THodogramForm::PlotHodogramAndTracesIntoImage(const std::string& InputDatafile, double HodogramWindow,
                                                   double ActTime, int32_t& ActTraceNumber, int32_t /*ActPlane*/,
                                                   int32_t ActWindow, int32_t Actcomp) {
  const plot::PlotHostState& host = plot::PlotHost;
  HodogramOptions options;
  options.Analysis = host.ThreeCompAnalysis;
  // The sort index counts only while the three-component mode is on.
  options.SortedByComponents = host.ThreeCompMode && host.ThreeCompSortBoxIndex == 1;
  options.ShowPoints = ShowPoints->isChecked();
  options.ShowLine = ShowLine->isChecked();
  PlotHodogram(Image1->Picture().GetCanvas(), InputDatafile, HodogramWindow, ActTime, ActTraceNumber, ActWindow,
               Actcomp, options);
  Image1->Picture().Repaint();
}

void THodogramForm::FormResize() {
  Image1->Picture().SetSize(Image1->width(), Image1->height());
  Image1->update();
}

// Closing only hides the window, as WA_DeleteOnClose is not set here, so the check boxes keep
// their states.
void THodogramForm::exit1Click() { close(); }

bool THodogramForm::eventFilter(QObject* watched, QEvent* event) {
  // Qt updates the geometry before it sends the resize event, so FormResize already reads the new
  // size.
  if (watched == Image1 && event->type() == QEvent::Resize) FormResize();
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace analysis
