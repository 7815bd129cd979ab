// The floating table of the 2D data analysis window (EditStringGrid1): one string grid over the
// section images that the tools lay out in turn as their tables, dragged with the right mouse
// button; here also its layout as the intercept-time table of the velocity adaptation.
#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>

#include "analysis/AnalysisState.h"
#include "analysis/forms/ControlEventFilter.h"
#include "analysis/forms/DataAnalysis.h"
#include "headers/IoState.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/TraceHeaderForm.h"
#include "platform/qt/Win1252.h"
#include "plot/GeneralNumberFormat.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/ScanState.h"
#include "velocity/InterceptTimes.h"
#include "velocity/VelocityState.h"

namespace analysis {
namespace {

// Editors of the floating table take the edit mask its owner's hook gives for their cell.
class EditMaskDelegate : public QStyledItemDelegate {
 public:
  // The window is also the Qt parent: a table does not own its delegate, so the window deletes it,
  // and the reference stays valid for as long as the delegate lives.
  explicit EditMaskDelegate(TDataAnalysis& window) : QStyledItemDelegate(&window), window_(window) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    std::string mask;
    // The hook takes the column first, then the row.
    window_.EditStringGrid1GetEditMask(index.column(), index.row(), mask);
    // Without a mask, or with an editor that is no line edit, the standard editor is left as it
    // is.
    if (auto* line = qobject_cast<QLineEdit*>(editor); line != nullptr && !mask.empty()) {
      line->setInputMask(QString::fromStdString(mask));
    }
    return editor;
  }

 private:
  TDataAnalysis& window_;
};

QString General7(double value) { return platform::FromWin1252(plot::FloatToTextGeneral(value, 7)); }

}  // namespace

// The filter belongs to its parent; the handler is kept for the filter's whole life, so whatever
// it captures must live as long.
ControlEventFilter::ControlEventFilter(QObject* parent, std::function<bool(QObject*, QEvent*)> handler)
    : QObject(parent), handler_(std::move(handler)) {}

// True from the handler stops the event here, and the watched object does not get it.
bool ControlEventFilter::eventFilter(QObject* watched, QEvent* event) { return handler_(watched, event); }

// The table is a child of the central widget, so its position counts in that widget's coordinates.
// Both header bars are hidden: row 0 carries the captions, and the data rows start at 1 like the
// point tables they show. It stays hidden until a tool lays it out.
void TDataAnalysis::BuildFloatingTable() {
  EditStringGrid1 = new QTableWidget(centralWidget());
  EditStringGrid1->setObjectName(QStringLiteral("EditStringGrid1"));
  EditStringGrid1->verticalHeader()->hide();
  EditStringGrid1->horizontalHeader()->hide();
  ShareFloatingTableHandlers(EditStringGrid1);
  EditStringGrid1->hide();
}

// Gives a grid the edit masks, the mouse handling and the cell selection of the floating table.
// Each grid gets its own delegate, while one event filter, made at the first call, serves all of
// them.
void TDataAnalysis::ShareFloatingTableHandlers(QTableWidget* grid) {
  grid->setItemDelegate(new EditMaskDelegate(*this));
  if (floatingTableFilter_ == nullptr) {
    floatingTableFilter_ = new ControlEventFilter(
        this, [this](QObject* watched, QEvent* event) { return FloatingTableEvent(watched, event); });
  }
  // The filter sits on the viewport because an item view receives its mouse events there, not on
  // the table itself.
  grid->viewport()->installEventFilter(floatingTableFilter_);
  // The signal gives row before column, the handler takes column before row.
  connect(grid, &QTableWidget::currentCellChanged, this,
          [this](int row, int column) { EditStringGrid1SelectCell(column, row); });
}

// Passes mouse presses and moves of the sharing grids to the handlers. The result decides whether
// the grid still sees the event: right-button events end here, the others go on to the normal
// selection and editing.
bool TDataAnalysis::FloatingTableEvent(QObject* watched, QEvent* event) {
  const bool sharingGrid = (EditStringGrid1 != nullptr && watched == EditStringGrid1->viewport()) ||
                           (Crosshole_StringGrid1 != nullptr && watched == Crosshole_StringGrid1->viewport());
  if (!sharingGrid) return false;
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint p = mouse->position().toPoint();
  if (event->type() == QEvent::MouseButtonPress) {
    EditStringGrid1MouseDown(mouse->button(), p.x(), p.y());
  } else {
    EditStringGrid1MouseMove(mouse->buttons(), p.x(), p.y());
  }
  // For a move event button() is empty, so a drag is recognised by the buttons held.
  return mouse->button() == Qt::RightButton || (mouse->buttons() & Qt::RightButton) != 0;
}

void TDataAnalysis::EditStringGrid1MouseDown(Qt::MouseButton, int32_t X, int32_t Y) {
  floatingTableOrigin_ = {X, Y};
}

void TDataAnalysis::EditStringGrid1MouseMove(Qt::MouseButtons Held, int32_t X, int32_t Y) {
  ++Mouse.MouseMoveCount;
  // The trace-header window, when shown, turns to the primary profile and comes to the front.
  if (io::TraceHeaderForm != nullptr && io::TraceHeaderForm->isVisible()) {
    io::TraceHeaderDialog.TraceHeaderFileName = shell::FileHeader.DataFileNames[1];
    io::TraceHeaderForm->raise();
  }
  // Grabbed at (10, 5) with the mouse now at (14, 8), the table moves 4 right and 3 down. The
  // mouse then stands at (10, 5) of the table again, and an event there changes nothing.
  if ((Held & Qt::RightButton) == 0 || QPoint(X, Y) == floatingTableOrigin_) return;
  // The positions are the table's own: moving it by the difference puts the grabbed point back
  // under the mouse, so the origin stays.
  EditStringGrid1->move(EditStringGrid1->pos() + QPoint(X, Y) - floatingTableOrigin_);
}

// Asked each time an editor opens, which already counts as a change of the markers. The mask of
// one blank has no place for input, so a comment-marker row with a negative flag takes no typing.
void TDataAnalysis::EditStringGrid1GetEditMask(int32_t, int32_t row, std::string& mask) {
  AnalysisWindow.MarkersChanged = true;
  const shell::EditPointTable& e = shell::EditValues;
  mask.clear();
  // The row is tested before it serves as index: row 0 holds the captions, and rows beyond Count
  // have no point.
  if (editcommentmarker1->isChecked() && row >= 1 && row <= e.Count && e.EditValueFlags[static_cast<size_t>(row)] < 0) {
    mask = " ";
  }
}

// Starts the table afresh with the captions and one empty row. The point count is set to 0 first,
// so no row is taken for an edit point any more. The VSP layout has 5 columns, without the
// distance.
void TDataAnalysis::ResetEditString1ForInterceptTime(QObject* Sender) {
  shell::EditValues.Count = 0;
  const bool vsp = VSPAdaptation->isChecked();
  QTableWidget* grid = EditStringGrid1;
  grid->clear();
  grid->setColumnCount(vsp ? 5 : 6);
  grid->setRowCount(2);
  grid->setColumnWidth(0, 35);
  for (int c = 1; c < grid->columnCount(); ++c) grid->setColumnWidth(c, 70);
  const QStringList headers = vsp ? QStringList{"no.", "depth", "velocity", "thickness", "time"}
                                  : QStringList{"no.", "depth", "velocity", "intercepttime", "distance", "time"};
  for (int c = 0; c < headers.size(); ++c) {
    auto* item = new QTableWidgetItem(headers[c]);
    // Enabled alone: the captions can be neither selected nor edited.
    item->setFlags(Qt::ItemIsEnabled);
    grid->setItem(0, c, item);
  }
  ResizeEditString1ForInterceptTime(Sender);
  grid->show();
  grid->raise();
}

// Puts the table over the right half of image 1, at the bottom, or at the top with a flipped y
// axis. An image of 800 x 600 without vertical split gives a table of 400 x 150 whose corner lies
// 399 right of and 449 below the image's corner.
void TDataAnalysis::ResizeEditString1ForInterceptTime(QObject*) {
  const platform::ImageControl* image = Images[1];
  const int height = image->height() / (plot::PlotGlobals.VerticalSplit ? 2 : 4);
  const int width = image->width() / 2;
  // The image may lie deeper in the widget tree than the table, so its corner is converted to the
  // central widget's coordinates.
  const QPoint origin = image->mapTo(centralWidget(), QPoint(0, 0));
  const int top = plot::PlotGlobals.FlipYAxis ? origin.y() : origin.y() + image->height() - height - 1;
  EditStringGrid1->setGeometry(origin.x() + width - 1, top, width, height);
}

// Recomputes the intercept times and, unless flag is 0, writes the adaptation points into the
// table. The columns are not set here: they must already be those of
// ResetEditString1ForInterceptTime for the same VSPAdaptation state.
void TDataAnalysis::UpdateInterceptTimeAndEditString1ForInterceptTime(QObject*, int32_t flag) {
  if (!SetButton->isChecked()) {
    SetButtonClick();
    return;
  }
  float velocityFactor = 1;
  float timeFactor = 1;
  plot::GetVelocityUnitAndFactors(velocityFactor, timeFactor, shell::FileHeader.VelocityDimension, true);
  velocity::UpdateInterceptTimes({.Vsp = VSPAdaptation->isChecked(),
                                  .ShotPosition = shell::FileHeader.ShotPosition,
                                  .ShotOffset = shell::FileHeader.ShotOffset,
                                  .VelocityFactor = velocityFactor});
  if (flag == 0) return;
  const velocity::AdaptationState& a = velocity::Adaptations;
  QTableWidget* grid = EditStringGrid1;
  // One row more than points, for the captions: 3 points give 4 rows, and rows left over from a
  // longer list go away.
  grid->setRowCount(a.AdaptationCount + 1);
  const bool vsp = VSPAdaptation->isChecked();
  for (int32_t i = 1; i <= a.AdaptationCount; ++i) {
    const velocity::AdaptationPointRecord& e = a.AdaptationTable.Points[i];
    // The field names differ from the captions: Intercept stands under "thickness" for VSP and
    // under "intercepttime" otherwise, Radius under "distance", and Angle under "time".
    const QStringList cells = vsp ? QStringList{QString::number(i), General7(e.Depth), General7(e.Velocity),
                                                General7(e.Intercept), General7(e.Angle)}
                                  : QStringList{QString::number(i), General7(e.Depth), General7(e.Velocity),
                                                General7(e.Intercept), General7(e.Radius), General7(e.Angle)};
    // The grid owns its items and deletes the one that a new item replaces.
    for (int c = 0; c < cells.size(); ++c) grid->setItem(i, c, new QTableWidgetItem(cells[c]));
  }
}

}  // namespace analysis
