// The modelling window's model picture under the mouse: setting, moving and removing points of
// the actual layer, choosing a layer, the "edit current layer" options, placing bodies, the
// manual zoom with its rectangle, the scroll bars of a zoomed picture, and the choice of the
// actual layer by "layer nr." and "new".
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "modelling/AdditionalModels.h"
#include "modelling/BoundaryShaping.h"
#include "modelling/LayerPointEdit.h"
#include "modelling/LayerPoints.h"
#include "modelling/LayerSearch.h"
#include "modelling/ModelObjects.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModelPicture.h"
#include "modelling/forms/ModelTableForm.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/ZoomScrollBar.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/Win1252.h"
#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

// The options of "edit current layer".
enum EditLayerOption {
  // These values are compared directly with the current index of EditOptionBox, so they must
  // follow the order of its entries.
  RemoveLayerOption = 0,
  AverageOption = 1,
  RunningMeanOption = 2,
  VerticalMoveOption = 3,
  HorizontalMoveOption = 4,
  CombineAdditionalOption = 5,
  RandomizeOption = 6,
  PolynomialOption = 7,
  ReplaceByAdditionalOption = 8,
};

// Layers count from 1 to MaxLayers; anything else must not be used as an index into the layers.
bool ActLayerInModel() { return ModelData && ActLayer >= 1 && ActLayer <= MaxLayers; }

}  // namespace

// Hands the press, move and release events of the two pictures to their handlers. Returning true
// ends the event there; all others take the normal way.
bool TModellingForm::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == Image1 &&
      (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease)) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint p = mouse->position().toPoint();
    if (type == QEvent::MouseButtonPress) Image1MouseDown(Image1, mouse->button(), p.x(), p.y());
    if (type == QEvent::MouseMove) Image1MouseMove(p.x(), p.y());
    if (type == QEvent::MouseButtonRelease) Image1MouseUp(p.x(), p.y());
    return true;
  }
  if (watched == Image2 &&
      (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease)) {
    const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (type == QEvent::MouseButtonPress) Image2MouseDown(p.x(), p.y());
    if (type == QEvent::MouseMove) Image2MouseMove(p.x(), p.y());
    if (type == QEvent::MouseButtonRelease) Image2MouseUp(p.x(), p.y());
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

// --- Mouse ---------------------------------------------------------------------------------------

void TModellingForm::Image1MouseDown(QObject* sender, Qt::MouseButton button, int32_t X, int32_t Y) {
  if (!ModelData) return;
  // The undo record is allocated once and then overwritten at each press. It is taken before the
  // panels are read, so it holds the model without the entries still waiting there.
  if (!UndoModelData) UndoModelData = std::make_unique<TModelRecord>();
  *UndoModelData = *ModelData;
  if (!GetParametersFromPanels()) return;
  if (!ModelTableForm || ModelTableForm->isHidden()) OpenModelTable();
  // The right button only brings the model table to the front or sends it behind, in turn, and
  // never edits the model.
  if (button == Qt::RightButton) {
    if (ModelTableForm) {
      if (ModelTableActive) {
        ModelTableForm->lower();
      } else {
        ModelTableForm->raise();
      }
    }
    ModelTableActive = !ModelTableActive;
    return;
  }
  float x = 0;
  float z = 0;
  ShowCursorPosition(1, X, Y, x, z);
  // A waiting zoom goes before all editing. The press only fixes the anchor corner; the last
  // position starts there too, since the move erases the rectangle at that place.
  if (mouse_.ManualZoomActive) {
    mouse_.AnchorX = mouse_.LastX = X;
    mouse_.AnchorY = mouse_.LastY = Y;
    mouse_.ZoomDragging = true;
    return;
  }
  const int32_t kind = LayerTypeBox->currentIndex();
  // The body types are compared as one closed range, so they have to stay next to each other
  // between CircleObject and LensObject.
  if (kind >= CircleObject && kind <= LensObject) {
    PlaceObjectAt(x, z);
    return;
  }
  // A false answer means the option did not handle the press, and it goes on to the point editing
  // below.
  if (SetChangeBox->currentIndex() == EditLayerMode && ApplyEditLayerOption(sender, x, z)) return;
  // Only the change mode makes a drag; in the other modes the moves and the release leave the
  // points alone.
  mouse_.PointDragging = SetChangeBox->currentIndex() == ChangePointMode;
  if (SetChangeBox->currentIndex() == ChooseLayerMode) {
    // A table entry that is refused ends the press before another layer is chosen, so the user can
    // still correct it.
    if (!TakeTableAndChooseLayer(nullptr, x, z, 1)) return;
    ShowEditedModel(false);
    return;
  }
  EditActLayerPointOnPicture(x, z, true, true, true);
}

void TModellingForm::Image1MouseMove(int32_t X, int32_t Y) {
  float x = 0;
  float z = 0;
  ShowCursorPosition(1, X, Y, x, z);
  if (mouse_.ManualZoomActive && mouse_.ZoomDragging) {
    // The first call erases the rectangle drawn at the last position, the second draws the new
    // one. This works because the pen inverts what lies under it.
    DrawZoomRectangle(mouse_.LastX, mouse_.LastY);
    DrawZoomRectangle(X, Y);
  } else if (mouse_.PointDragging) {
    // While dragging, the table is neither read nor refreshed; the release does the refresh once.
    EditActLayerPointOnPicture(x, z, false, false, true);
  }
  // Stored only after the drawing, which still needs the former position for erasing.
  mouse_.LastX = X;
  mouse_.LastY = Y;
}

void TModellingForm::Image1MouseUp(int32_t X, int32_t Y) {
  float x = 0;
  float z = 0;
  ShowCursorPosition(1, X, Y, x, z);
  if (mouse_.ManualZoomActive && mouse_.ZoomDragging) {
    // Takes the last rectangle off the picture. The zoom then uses the position of the last move,
    // not that of the release.
    DrawZoomRectangle(mouse_.LastX, mouse_.LastY);
    mouse_.ZoomDragging = false;
    // The zoom serves for one rectangle; the flag is cleared here and the button is unchecked to
    // match.
    mouse_.ManualZoomActive = false;
    ZoomToRectangle();
    ManualZoomButton->setChecked(false);
  } else if (mouse_.PointDragging) {
    EditActLayerPointOnPicture(x, z, false, true, true);
    mouse_.PointDragging = false;
  }
}

// Changes a point of the actual layer in the way the set/change box says. The flags let the press
// read the table first and let the moves skip its refresh.
void TModellingForm::EditActLayerPointOnPicture(float x, float z, bool takeTable, bool refreshTable, bool redraw) {
  if (!ActLayerInModel()) return;
  if (takeTable && ModelTableForm) {
    // Entries typed into the table go into the model before the edit; if one is refused, the point
    // is not touched.
    if (!ModelTableForm->GetParametersFromStringGrid1(true) || !ModelTableForm->TakePointDefaults()) return;
  }
  EditActLayerPoint(*ModelData, SetChangeBox->currentIndex(), x, z, PointDefaults);
  if (refreshTable && ModelTableForm) ModelTableForm->ActualizeStringGrid1(false);
  if (redraw) RedrawModel(false, refreshTable, false, true);
}

// The model table does the placing, so without it, or if it refuses, the panels and the picture
// stay as they are.
void TModellingForm::PlaceObjectAt(float x, float z) {
  KeepControlsCurrent();
  if (!ModelTableForm || !ModelTableForm->PlaceObjectAt(x, z)) return;
  ActualizeParameterPanels();
  RedrawModel(false, true, false, true);
}

// --- "edit current layer" ------------------------------------------------------------------------

bool TModellingForm::TakeTableAndChooseLayer(QObject* sender, float x, float z, int32_t startLayer) {
  if (ModelTableForm && !ModelTableForm->GetParametersFromStringGrid1(true)) return false;
  // The apply button has no mouse position and passes 0, 0, so the actual layer is kept. A press
  // in the picture picks the boundary nearest to the pointer, weighed with the plot scales and
  // searched from startLayer on.
  if (sender != ApplyLayer) {
    const ModelPlotState& v = ModelPlot;
    SelectNearestLayerBoundary(*ModelData, x, z, v.PlotXScale, v.PlotZScale, true, startLayer);
  }
  return true;
}

void TModellingForm::ShowEditedModel(bool removeOutside) {
  ActualizeParameterPanels();
  if (ModelTableForm) ModelTableForm->ActualizeStringGrid1(false);
  RedrawModel(removeOutside, true, false, true);
}

// Returns true when the press is dealt with, also after a refused entry, so that no point is
// edited by mistake. False passes the press on to the point editing.
bool TModellingForm::ApplyEditLayerOption(QObject* sender, float x, float z) {
  const int option = EditOptionBox->currentIndex();
  const bool additional = option == CombineAdditionalOption || option == ReplaceByAdditionalOption;
  // The two options that use additional models need them to be shown; without them the press
  // counts as a normal one.
  if (additional && !showadditionalmodel1->isChecked()) return false;
  // Removing searches from layer 2 on, so a press cannot pick the first layer for removal.
  if (!TakeTableAndChooseLayer(sender, x, z, option == RemoveLayerOption ? 2 : 1)) return true;
  if (!ActLayerInModel()) return true;
  if (option == RemoveLayerOption) {
    // Shows the layer just chosen as the actual one before it goes; the second call shows the
    // model without it.
    ShowEditedModel(false);
    RemoveModelLayer(*ModelData, ActLayer);
    ShowEditedModel(false);
    return true;
  }
  if (additional) {
    std::vector<const TModelRecord*> models;
    // The list holds pointers into the model cache and no copies, and is used only for the call
    // below.
    for (const std::string& file : ModelView.AdditionalModelFiles) models.push_back(CachedAdditionalModel(file));
    TakeLayerFromAdditionalModels(*ModelData, ActLayer, models, option == ReplaceByAdditionalOption);
    ShowEditedModel(true);
    return true;
  }
  if (!TakePanelNumber(amountNumber_)) return true;
  const bool twoNumbers = option == RandomizeOption || option == PolynomialOption;
  // Randomising and the polynomial need a second number; the other options ignore that field, so a
  // bad entry there does not stop them.
  if (twoNumbers && !TakePanelNumber(xSizeNumber_)) return true;
  TLayerRecord& layer = ModelData->Layers[ActLayer];
  switch (option) {
    case AverageOption:
    case RunningMeanOption: {
      // Rounds to a whole number, with halves going to the even one in the usual rounding mode:
      // 2.5 gives 2, and 0.5 gives 0 and is refused.
      const double n = std::nearbyint(static_cast<double>(moveAmount_));
      if (n < 1) {
        platform::ShowError("average value must be greater or equal 1");
        return true;
      }
      // The cap keeps the conversion inside the integer range; an entry of 3000000000 becomes
      // 1000000.
      const auto count = static_cast<int32_t>(std::min(n, 1.0e6));
      if (option == AverageOption) {
        ReduceLayerPoints(layer, count);
      } else {
        SmoothLayerBoundary(layer, count);
      }
      break;
    }
    case VerticalMoveOption:
      // The shift is given as x, then z: here the amount goes into the depth, in the next case
      // into x.
      MoveLayerPoints(layer, 0, moveAmount_);
      break;
    case HorizontalMoveOption:
      MoveLayerPoints(layer, moveAmount_, 0);
      break;
    case RandomizeOption:
      InsertRandomLayerPoints(layer, moveAmount_, randomXSize_);
      break;
    case PolynomialOption:
      FitPolynomialLayerBoundary(*ModelData, ActLayer, moveAmount_, randomXSize_);
      break;
    // An index outside the list, such as -1 with nothing selected, is not handled here. The table
    // has been taken and the layer chosen by then.
    default:
      return false;
  }
  ShowEditedModel(true);
  return true;
}

// Runs the normal left press with the button as sender, so undo copy, panels and table are treated
// the same way. Outside the edit mode it does nothing.
void TModellingForm::ApplyLayerClick() {
  if (SetChangeBox->currentIndex() == EditLayerMode) Image1MouseDown(ApplyLayer, Qt::LeftButton, 0, 0);
}

// --- Zoom and scrolling --------------------------------------------------------------------------

void TModellingForm::ManualZoomButtonClick() { mouse_.ManualZoomActive = ManualZoomButton->isChecked(); }

void TModellingForm::DrawZoomRectangle(int32_t x, int32_t y) {
  platform::Canvas& canvas = Image1->Picture().GetCanvas();
  canvas.brush.style = platform::BrushStyle::Clear;
  // The inverting pen lets a second call with the same corner restore the picture. Pen width and
  // anchor must therefore be the same for drawing and erasing.
  canvas.pen = {platform::clBlack, 2, platform::PenStyle::Solid, platform::PenMode::Not};
  canvas.Rectangle(x, y, mouse_.AnchorX, mouse_.AnchorY);
  // The canvas is that of the picture itself, so the pen mode and brush are put back for whatever
  // is drawn next.
  canvas.pen.mode = platform::PenMode::Copy;
  canvas.brush.style = platform::BrushStyle::Solid;
  Image1->update();
}

void TModellingForm::ZoomToRectangle() {
  const int32_t left = std::min(mouse_.AnchorX, mouse_.LastX);
  const int32_t right = std::max(mouse_.AnchorX, mouse_.LastX);
  const int32_t top = std::min(mouse_.AnchorY, mouse_.LastY);
  const int32_t bottom = std::max(mouse_.AnchorY, mouse_.LastY);
  // A click without a drag gives no width or height, and zooming to it would leave an empty range.
  if (left == right || top == bottom || !ModelData) return;
  ModelPlotState& v = ModelPlot;
  const ModelMargins margins = ModelPictureMargins();
  // The old origin is kept aside, because PlotXMin is overwritten before PlotXMax is worked out
  // from it.
  const float x0 = v.PlotXMin;
  const float z0 = v.PlotZMin;
  // Pixels become model units from the left margin on: with an origin of 10, a margin of 50 and a
  // scale of 0.5, pixel 150 gives 10 + 100 * 0.5 = 60 and pixel 250 gives 110.
  v.PlotXMin = x0 + static_cast<float>(left - margins.Left) * v.PlotXScale;
  v.PlotXMax = x0 + static_cast<float>(right - margins.Left) * v.PlotXScale;
  v.PlotZMin = z0 + static_cast<float>(top - margins.Top) * v.PlotZScale;
  v.PlotZMax = z0 + static_cast<float>(bottom - margins.Top) * v.PlotZScale;
  // The scroll bars cover the whole model while the plot range is the part shown. The step stored
  // for each bar is what its scroll handler later multiplies by.
  SetUpZoomScrollBar(*HorScrollBar1, v.ModelXMin, v.ModelXMax, v.PlotXMin, v.PlotXMax, mouse_.XScrollStep);
  SetUpZoomScrollBar(*VerScrollBar1, v.ModelZMin, v.ModelZMax, v.PlotZMin, v.PlotZMax, mouse_.ZScrollStep);
  RedrawModel(false, true, false, true);
}

void TModellingForm::HorScrollBar1Scroll(QScrollBar* sender, bool thumbHeld) {
  // While the thumb is held nothing is redrawn; the view follows once it is let go.
  if (thumbHeld || sender == nullptr) return;
  ModelPlotState& v = ModelPlot;
  // The width is taken before the left edge moves, so scrolling shifts the view and keeps the
  // zoom.
  const float width = v.PlotXMax - v.PlotXMin;
  // With a model start of 0, a bar starting at 0, position 30 and a step of 0.5 the view begins at
  // 15; a width of 20 ends it at 35.
  v.PlotXMin = v.ModelXMin + static_cast<float>(sender->sliderPosition() - HorScrollBar1->minimum()) * mouse_.XScrollStep;
  v.PlotXMax = v.PlotXMin + width;
  RedrawModel(false, true, false, true);
}

void TModellingForm::VerScrollBar1Scroll(QScrollBar* sender, bool thumbHeld) {
  if (thumbHeld || sender == nullptr) return;
  ModelPlotState& v = ModelPlot;
  // As with the horizontal bar, the shown height is kept and only the upper edge is worked out
  // from the position.
  const float height = v.PlotZMax - v.PlotZMin;
  v.PlotZMin = v.ModelZMin + static_cast<float>(sender->sliderPosition() - VerScrollBar1->minimum()) * mouse_.ZScrollStep;
  v.PlotZMax = v.PlotZMin + height;
  RedrawModel(false, true, false, true);
}

// --- The actual layer ----------------------------------------------------------------------------

void TModellingForm::LayerNumberEditChange() {
  const std::string text = platform::ToWin1252(LayerNumberEdit->text());
  // The field is empty for a moment while a number is being retyped, so that is passed over
  // without a message.
  if (text.empty() || !ModelData) return;
  OpenModelTable();
  // The table still shows the former layer, so its entries are taken before ActLayer changes;
  // otherwise they would be lost or land in the wrong layer.
  if (ModelTableForm && !ModelTableForm->GetParametersFromStringGrid1(true)) return;
  int32_t number = 0;
  if (!shell::TextToInteger(text, number)) {
    platform::ShowError("'" + text + "' is not a valid integer value");
    return;
  }
  // The highest number allowed is one past the last layer, which starts a new one. With 4 layers
  // in use, 5 gives 5, 9 also gives 5, and 0 is raised to 1.
  SetActLayerToLastLayer(*ModelData);
  ++ActLayer;
  if (number <= ActLayer) ActLayer = number;
  ActLayer = std::clamp(ActLayer, 1, MaxLayers);
  // Writes back the number really used, which can differ from the one typed.
  LayerNumberEdit->setText(QString::number(ActLayer));
  PointDefaults = ModelData->Layers[ActLayer].Points[1];
  if (ModelTableForm) {
    ModelTableForm->ActualizeStringGrid1(false);
    ModelTableForm->ActualizeStringGrid2();
  }
  RedrawModel(false, true, false, true);
}

// Starts a layer behind the last one and switches to setting points, so the next press in the
// picture adds to it. The box's handler is called by hand to follow the new index.
void TModellingForm::NewLayerClick() {
  SetChangeBox->setCurrentIndex(SetPointMode);
  SetChangeBoxClick();
  if (!GetParametersFromPanels() || !ModelData) return;
  SetActLayerToLastLayer(*ModelData);
  TableLayer = 0;
  // With all layers in use the last one stays the actual layer, and no new one is begun.
  if (ActLayer < MaxLayers) ++ActLayer;
  ActualizeParameterPanels();
  OpenModelTable();
  if (ModelTableForm) ModelTableForm->ActualizeStringGrid1(false);
  ResetPlotButtonClick(NewLayer);
}

}  // namespace modelling
