// Two-column data of the 2D window: the View item, the options dialog, the curve after each
// plot of window 1 and the pick-velocity interpolation by two clicks in the strip.
#include <QAction>
#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include "analysis/AnalysisState.h"
#include "analysis/forms/Additional2ColumDataForm.h"
#include "analysis/forms/DataAnalysis.h"
#include "pickfiles/PickState.h"
#include "picks/PickVelocityFile.h"
#include "platform/Prompter.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

// Hands the strip's mouse presses to Add2ColumDataMouseDown.
class StripClickFilter : public QObject {
 public:
  StripClickFilter(TDataAnalysis& window, QObject* parent) : QObject(parent), window_(window) {}

 protected:
  // Mouse positions arrive in the strip's own pixels, which is what Add2ColumDataMouseDown
  // expects. The press is passed on to the base filter, which does not swallow it, so the strip
  // still gets its event.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
      window_.Add2ColumDataMouseDown(p.x(), p.y());
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TDataAnalysis& window_;
};

// The strip's height until the options dialog sets it, in pixels.
constexpr int kInitialStripHeight = 100;

}  // namespace

void TDataAnalysis::BuildTwoColumnControls() {
  add2columdata1->setToolTip(
      QStringLiteral("load an ASCII-file each line consisting of 2 colums - data are shown in a separate window"));
  // The menu toggles the item itself; the handler toggles it as the other callers expect.
  connect(add2columdata1, &QAction::triggered, this, [this](bool checked) {
    add2columdata1->setChecked(!checked);
    add2columdata1Click(add2columdata1);
  });
  Add2ColumData->resize(0, kInitialStripHeight);
  // The strip is the filter's parent, so the filter is deleted together with it and needs no
  // member here.
  Add2ColumData->installEventFilter(new StripClickFilter(*this, Add2ColumData));
}

// Describes the curve for PlotAdd2ColumData. The mouse handler builds the same request to turn a
// click back into data units, so plot and click must keep using one section width and one x range.
// The columns keep their defaults until the options dialog has been created.
TwoColumnPlotRequest TDataAnalysis::TwoColumnRequest(bool strip) const {
  const plot::SectionWindowState& w = AnalysisWindow.Win[1];
  TwoColumnPlotRequest request;
  request.Strip = strip;
  request.Axis = strip;
  request.FlipY = TwoColumnData.FlipY;
  if (Additional2ColumDataForm != nullptr) request.Columns = Additional2ColumDataForm->Columns();
  request.SectionWidth = Images[1]->width();
  request.XStart = w.ShownXMin;
  request.XEnd = w.ShownXMax;
  return request;
}

// Toggles the item itself, so a caller must pass it in its old state: an unticked item ends up
// ticked and runs the dialogs, a ticked one ends up unticked and hides the strip.
void TDataAnalysis::add2columdata1Click(QObject* Sender) {
  add2columdata1->setChecked(!add2columdata1->isChecked());
  if (add2columdata1->isChecked()) {
    // A call from PickMultiOffsetStart asks for no file and goes on with the name already in
    // TwoColumnData.
    if (Sender != PickMultiOffsetStart) {
      platform::FileDialogRequest request;
      request.folder = shell::Globals.ProjectDir + "/ASCII/";
      request.filter = "all data (*.*)|*.*";
      const std::vector<std::string> names = platform::CurrentPrompter().ChooseOpenFiles(request);
      // A cancelled choice gives an empty list and keeps the earlier file name; the options dialog
      // opens all the same.
      if (!names.empty()) TwoColumnData.FileName = names.front();
    }
    if (Additional2ColumDataForm == nullptr) Additional2ColumDataForm = new TAdditional2ColumDataForm(*this);
    // The dialog is modal, so the visibility below is decided with Overlay as it stands once the
    // dialog is closed.
    Additional2ColumDataForm->exec();
  }
  Add2ColumData->setVisible(add2columdata1->isChecked() && !TwoColumnData.Overlay);
  Add2ColumData->move(0, Add2ColumData->y());
  AnalysisWindow.WindowAreaHeight = 0;
  FormResize(add2columdata1);
}

void TDataAnalysis::DrawTwoColumnData() {
  if (!add2columdata1->isChecked()) return;
  const bool strip = !TwoColumnData.Overlay;
  // isHidden() asks whether the strip itself was hidden, not whether the whole window is on
  // screen.
  if (strip && Add2ColumData->isHidden()) return;
  platform::ImageControl* target = strip ? Add2ColumData : Images[1];
  // The strip's picture follows the strip's size. In overlay mode the target already holds the
  // section, so its size is left alone.
  if (strip) target->Picture().SetSize(target->width(), target->height());
  PlotAdd2ColumData(target->Picture(), TwoColumnRequest(strip));
  target->Picture().Repaint();
}

void TDataAnalysis::Add2ColumDataMouseDown(int32_t X, int32_t Y) {
  TwoColumnDataState& data = TwoColumnData;
  if (!InterpolatePickVelocities->isChecked() || !data.ManualScaling) return;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const TwoColumnPlotRequest request = TwoColumnRequest(true);
  const double width = request.SectionWidth - g.PlotMarginLeft - g.PlotMarginRight;
  const double stripHeight = Add2ColumData->height();
  // Keeps the divisions below from a zero range or width; 8 is the sum of the 4 pixel rows left
  // free at the top and bottom of the strip.
  if (width <= 0 || request.XEnd == request.XStart || stripHeight <= 8) return;
  // With a left margin of 50, a width of 500 and a range from 10 to 60, one unit takes 10 pixels,
  // so a click at X = 150 lies at 100 / 10 + 10 = 20.
  const double position = (X - g.PlotMarginLeft) / (width / (request.XEnd - request.XStart)) + request.XStart;
  // In a strip 108 pixels high, Y = 29 gives row 25, or row 75 with FlipY. For values from 0 to 5
  // a unit takes 20 rows, which makes these 1.25 and 3.75.
  const double row = data.FlipY ? stripHeight - Y - 4 : Y - 4;
  const double value =
      row / ((stripHeight - 8) / (static_cast<double>(data.MaxValue) - data.MinValue)) + data.MinValue;
  if (!data.FirstClickSet) {
    data.FirstClickSet = true;
    data.FirstPosition = position;
    data.FirstValue = value;
    return;
  }
  data.FirstClickSet = false;
  // The second click ends the mode even when the pair is rejected below, so a new attempt starts
  // with ticking the item again.
  InterpolatePickVelocities->setChecked(false);
  // The second click must lie to the right of the first and differ in value; otherwise neither
  // picks nor file change.
  if (!(position > data.FirstPosition) || value == data.FirstValue) return;
  picks::PickSetGlobals& p = picks::PickSets;
  picks::InterpolateVelocitiesBetween(p.ActLineGraph, p.ActLineGraphPointCount, data.FirstPosition, data.FirstValue,
                                      position, value);
  // The changed picks go to the file named in TwoColumnData, before the curve is drawn again.
  picks::WritePickVelocityFile(data.FileName, p.ActLineGraph, p.ActLineGraphPointCount);
  DrawTwoColumnData();
}

}  // namespace analysis
