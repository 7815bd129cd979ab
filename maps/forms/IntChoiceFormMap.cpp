// The line map's table, drawing and marks: rebuilding the table from the listed lines, the
// redraw, fit and replot, the current position and the cursor read-out.
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <set>

#include "maps/MapState.h"
#include "maps/forms/IntChoiceForm.h"
#include "maps/forms/LineMapDrawing.h"
#include "maps/forms/LineTraceCache.h"
#include "pickfiles/PickState.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace maps {
namespace {

// `from` copied over the whole of `to` (same size).
void CopyMapPicture(platform::QtPicture& from, platform::QtPicture& to) {
  // One rectangle serves as source and target, so nothing is scaled as long as the callers compare
  // the sizes first.
  const platform::Rect whole{0, 0, from.Width(), from.Height()};
  to.GetCanvas().StretchCopy(whole, from.GetCanvas(), whole, platform::CopyMode::Copy);
}

// A control is shown in the window's layout, whether or not the window itself is shown yet.
bool ShownInWindow(const QWidget* control) { return !control->isHidden(); }

}  // namespace

std::vector<std::string> TIntChoiceForm::InputItems() const {
  std::vector<std::string> items;
  for (int k = 0; k < InputListBox->count(); ++k) items.push_back(platform::ToWin1252(InputListBox->item(k)->text()));
  return items;
}

// Rebuilds the list with each entry unchecked. applyingChoice_ is raised meanwhile to mark the
// changes as made by the program, and is then put back to its former value, so that a caller that
// had raised it already is not disturbed.
void TIntChoiceForm::SetInputItems(const std::vector<std::string>& items) {
  const bool applying = applyingChoice_;
  applyingChoice_ = true;
  InputListBox->clear();
  for (const std::string& name : items) {
    auto* item = new QListWidgetItem(platform::FromWin1252(name), InputListBox);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  applyingChoice_ = applying;
}

std::vector<std::string> TIntChoiceForm::OutputItems() const {
  std::vector<std::string> items;
  for (int k = 0; k < OutputListBox->count(); ++k) items.push_back(platform::ToWin1252(OutputListBox->item(k)->text()));
  return items;
}

// Rebuilds the line table from the controls and the listed lines, then redraws the map. The
// request is filled completely before UpdateLineTable changes View, rows_, the cache and possibly
// the list. Read errors are reported but do not stop the drawing of the remaining lines.
void TIntChoiceForm::UpdateInteractiveChoice(bool ResetProfileNumber, bool OnlyPlaneNormal, const std::string& Direction1,
                                             const std::string& Direction2, float PlaneNormal) {
  if (ResetProfileNumber) {
    ChosenCount = 0;
    OutputListBox->clear();
  }
  // The map keeps the size it has; before its first fit it takes the view's.
  if (Image1->Picture().Width() <= 1 || Image1->Picture().Height() <= 1) FitImageToScrollBox();
  LineTableRequest request;
  request.ChoiceMode = ChoiceMode;
  request.Direction1 = Direction1.substr(0, 20);
  request.Direction2 = Direction2.substr(0, 20);
  request.OnlyPlaneNormal = OnlyPlaneNormal;
  request.PlaneNormal = PlaneNormal;
  request.UseTraceHeaderCoordinates = UseTraceHeaderCoordinates->isChecked();
  // The z-choice counts only while its panel is shown; DrawOptions applies the same test, so that
  // table and drawing agree.
  request.UseZ = UseZCoordinates->isChecked() && ShownInWindow(ProfileLinePanel);
  // Any one of the three is enough: crosshole mode, mode 5 or the shot position check.
  request.WidenByShots = shell::Globals.CrossholeMode || ChoiceMode == 5 || ShowShotPositions->isChecked();
  request.DistortionFree = DistortionFree->isChecked();
  request.ImageWidth = Image1->Picture().Width();
  request.ImageHeight = Image1->Picture().Height();
  request.ChosenLines = OutputItems();
  request.StartFromImageRange = BackgroundShown() && LoadBackgroundBitmapAutomatic->isChecked();
  std::vector<std::string> items = InputItems();
  const std::size_t listed = items.size();
  const LineTableOutcome outcome = UpdateLineTable(request, items, ChoiceFolder, View, rows_, *cache_);
  // UpdateLineTable may change the items. The list box is rebuilt only if their number differs,
  // which also spares the loss of its check marks.
  if (items.size() != listed) SetInputItems(items);
  applyingChoice_ = true;
  // This has to follow SetInputItems, which clears the check marks; the indexes refer to the list
  // as it stands now.
  for (const int32_t k : outcome.CheckedItems) InputListBox->item(k)->setCheckState(Qt::Checked);
  applyingChoice_ = false;
  if (!outcome.UnreadableHeaders.empty()) {
    std::string names;
    for (const std::string& name : outcome.UnreadableHeaders) names += (names.empty() ? "" : ", ") + name;
    platform::ShowError("error during reading parameterfile " + names);
  }
  for (const std::string& file : outcome.UnopenableDataFiles) platform::ShowError("error during assigning datafile " + file);
  // Modes 4 and 6 go on without any line, because RedrawLineMap fetches picks for them that can be
  // drawn alone. In the other modes no new map is drawn, and Image1Work keeps the last finished
  // one.
  if (LineChoice.ChoiceLineCount == 0 && ChoiceMode != 4 && ChoiceMode != 6) {
    platform::QtPicture& picture = Image1->Picture();
    picture.SetSize(picture.Width(), picture.Height());
    picture.Repaint();
    return;
  }
  // The files reported above are passed on, so that a failure on the same file while drawing does
  // not bring a second message.
  const std::set<std::string> reported(outcome.UnopenableDataFiles.begin(), outcome.UnopenableDataFiles.end());
  RedrawLineMap(reported);
  // The current picks come last, since the redraw would otherwise paint over them.
  if (ShowCurrentPicks->isChecked() && ShownInWindow(Panel5)) {
    ActualizeCurrentPicks(0, CurrentPickColor(), 2);
  }
}

void TIntChoiceForm::RedrawLineMap(const std::set<std::string>& reported) {
  // Manual scalings must be in View before the drawing area is fitted and the lines are drawn.
  ReadCoordinateScalingEdits();
  platform::QtPicture& picture = Image1->Picture();
  picture.SetSize(picture.Width(), picture.Height());
  View.FitDrawingArea(picture.Width(), picture.Height());
  // In these modes the picks are taken anew from the pick state at each redraw, so changes made
  // there show up without a separate call.
  if (ChoiceMode == 4 || ChoiceMode == 6) {
    const picks::PickSetGlobals& p = picks::PickSets;
    MapPicks = p.ActLineGraph;
    MapPickCount = picks::ValidPickCount(p.ActLineGraphPointCount, p.ActLineGraph);
  }
  const LineMapDrawOptions options = DrawOptions();
  if (BackgroundShown() && !View.RangeUnset()) {
    // The background is placed by the map's scale, so the scale is worked out first. The bitmap
    // has to be drawn before DrawLineMap, or it would cover the lines.
    View.ComputeUnitsPerPixel();
    ShowBackgroundBitmap(picture.GetCanvas(), {View.MarginLeft, View.MarginTop, View.MarginLeft + View.DrawWidth,
                                               View.MarginTop + View.DrawHeight});
  }
  const LineMapDrawResult result =
      DrawLineMap(picture.GetCanvas(), View, options, rows_, *cache_, MapPicks, MapPickCount);
  IntChoiceNoCoordinates = result.ZeroCoordinatesFound;
  if (!result.Completed) {
    if (reported.count(result.UnopenableDataFile) == 0) {
      platform::ShowError("error during assigning datafile " + result.UnopenableDataFile);
    }
    // The map drawn before stays.
    if (Image1Work->Width() == picture.Width() && Image1Work->Height() == picture.Height()) {
      CopyMapPicture(*Image1Work, picture);
    }
    picture.Repaint();
    return;
  }
  // Keeps a copy of the finished map without position marks. ActualizeActPosition restores the
  // picture from it, so nothing temporary may be drawn before this line.
  Image1Work = std::make_unique<platform::QtPicture>(picture.Image());
  picture.Repaint();
}

// Collects what DrawLineMap needs from the controls and the global state in one value, so that the
// drawing itself does not reach into the form.
LineMapDrawOptions TIntChoiceForm::DrawOptions() const {
  const shell::GlobalSettingsState& settings = shell::GlobalSettings;
  LineMapDrawOptions options;
  options.ChoiceMode = ChoiceMode;
  options.PrimaryLineCount = PrimaryLineCount;
  options.Direction1 = PlaneAxis1;
  options.Direction2 = PlaneAxis2;
  options.ProfileLinePanelVisible = ShownInWindow(ProfileLinePanel);
  options.ProfileLinePanel2Visible = ShownInWindow(ProfileLinePanel2);
  options.UseLayerShowColors = UseLayerShowColors->isChecked();
  options.UseTraceHeaderCoordinates = UseTraceHeaderCoordinates->isChecked();
  options.UseZ = UseZCoordinates->isChecked() && options.ProfileLinePanelVisible;
  options.UseLineparts = ProfileLineUseLineparts->isChecked();
  options.ShowAllCoordinates = ProfileLineShowAllCoordinates->isChecked();
  options.ViewAsPoints = ProfileLineViewAsPoints->isChecked();
  options.ShowFilenames = ShowFilenames->isChecked();
  options.ProfileLineShowFilenames = ProfileLineShowFilenames->isChecked();
  options.ShowOtherLinesDown = profileLineShowOtherLines->isChecked();
  options.CrossholeMode = shell::Globals.CrossholeMode;
  options.ShowPicks = ShowPicks->isChecked();
  options.PickInterpolation = PickInterpolation->isChecked();
  // In mode 4 the opener decides. In modes 1 and 3 both pick settings must be on, and in the other
  // modes the result is false.
  options.PicksByCode = ChoiceMode == 4 ? Request.UsePickCode
                                        : (ChoiceMode == 1 || ChoiceMode == 3) && settings.PickUseLayerShowColors &&
                                              settings.PickUseCode;
  options.ShowXYData = ShowXYData->isChecked();
  options.XYDataFileName = XYDataFileName;
  options.ManualScaling = CoordManualScaling->isChecked();
  // The file slots count from 1; element 0 is not filled.
  for (std::size_t i = 1; i <= 4; ++i) options.DataFileNames[i] = shell::FileHeader.DataFileNames[i];
  options.DataSlotCount = plot::PlotGlobals.DataSlotCount;
  return options;
}

void TIntChoiceForm::FitImageToScrollBox() {
  // A pending layout would leave the viewport with its old size, and the map would be fitted to
  // that.
  if (layout() != nullptr) layout()->activate();
  const QSize area = ScrollBox1->viewport()->size();
  // A viewport 604 pixels wide gives a map of 600, and one of 3 pixels gives 1 instead of a
  // negative width. UpdateInteractiveChoice takes a size of 1 as not fitted yet.
  const int w = std::max(area.width() - 4, 1);
  const int h = std::max(area.height() - 4, 1);
  Image1->resize(w, h);
  Image1->Picture().SetSize(w, h);
}

// Fits the map to the window and replots it. The fit comes first, because UpdateInteractiveChoice
// takes the picture size into its request.
void TIntChoiceForm::SpeedButton5Click() {
  FitImageToScrollBox();
  UpdateInteractiveChoice(false, false, PlaneAxis1, PlaneAxis2, 0);
  if (ShowCurrentPicks->isChecked() || ShowActualPicks->isChecked()) {
    // The flag is lowered just for the calls below and is afterwards true, whatever it was before.
    RedrawBeforeCurrentPicks = false;
    const shell::TTraceRecord& t = shell::Traces.TraceHeader;
    // The red mark shows the receiver position of the current trace header. It is drawn with a
    // reset of the picture, so it must come before the current picks.
    ActualizeActPosition(t.RecX, t.RecY, true, platform::clRed, 3);
    ActualizeCurrentPicks(0, CurrentPickColor(), 2);
    RedrawBeforeCurrentPicks = true;
  }
  Image1->update();
  SpeedButton5->setChecked(false);
}

void TIntChoiceForm::ActualizeActPosition(double x, double y, bool resetImage, platform::Color color, int32_t size) {
  // Until a map has been scaled there are no units per pixel, and a position cannot be turned into
  // a pixel.
  if (View.XUnitsPerPixel <= 0 || View.YUnitsPerPixel <= 0) return;
  platform::QtPicture& picture = Image1->Picture();
  // Copying the stored map back wipes the former mark. Without resetImage the marks add up, and a
  // stored map of another size is left alone.
  if (resetImage && Image1Work->Width() == picture.Width() && Image1Work->Height() == picture.Height()) {
    CopyMapPicture(*Image1Work, picture);
  }
  DrawPositionMark(picture.GetCanvas(), View, x, y, color, size);
  // The position goes through whole pixels and back, as it does for the mouse, so the text can
  // differ slightly from x and y.
  ShowCursorCoordinates(View.PixelX(x), View.PixelY(y));
  picture.Repaint();
  Image1->update();
}

void TIntChoiceForm::ShowCursorCoordinates(int32_t px, int32_t py) {
  ShowCoordinates->item(0)->setText(QStringLiteral("xc: ") + platform::FromWin1252(CursorCoordinateText(View.XOfPixel(px))));
  ShowCoordinates->item(1)->setText(QStringLiteral("yc: ") + platform::FromWin1252(CursorCoordinateText(View.YOfPixel(py))));
}

void TIntChoiceForm::DistortionFreeClick() {
  UpdateInteractiveChoice(false, false, PlaneAxis1, PlaneAxis2, 0);
  Image1->update();
}

void TIntChoiceForm::ProfileLineDistortionFreeClick() {
  // UpdateInteractiveChoice reads only DistortionFree, so the state of the panel's own check is
  // copied there before the replot.
  DistortionFree->setChecked(ProfileLineDistortionFree->isChecked());
  DistortionFreeClick();
}

void TIntChoiceForm::PlaneGroupClick() {
  UpdatePlaneLetters();
  ShowAllLinesClick();
}

void TIntChoiceForm::NoPanelDisplayClick() {
  if (NoPanelDisplay->isChecked()) {
    ProfileLinePanel->hide();
    // With no margins the map can use the whole picture. Hiding the panel also switches off the
    // z-choice, which counts only while the panel is shown.
    View.MarginLeft = View.MarginRight = View.MarginTop = View.MarginBottom = 0;
  } else {
    ProfileLinePanel->show();
    // This branch sets no margins itself; FormActivate runs before the replot, so whatever it sets
    // up is used there.
    FormActivate();
  }
  SpeedButton5Click();
}

// Takes the Delete key of the output list and the mouse on the map. Delete is consumed, so the
// list box does not see it; the mouse events are handled here and then passed on to the base
// class.
bool TIntChoiceForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == OutputListBox && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Delete) {
      OutputListBoxKeyDown(key);
      return true;
    }
  }
  if (watched == Image1) {
    // The cast holds only for mouse events, so the position is worked out on call, inside branches
    // that have already tested the event type.
    const auto at = [event] { return static_cast<QMouseEvent*>(event)->position().toPoint(); };
    if (event->type() == QEvent::MouseMove) {
      Image1MouseMove(at().x(), at().y());
    } else if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      Image1MouseDown(at().x(), at().y());
    } else if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      Image1MouseUp(at().x(), at().y());
    } else if (event->type() == QEvent::MouseButtonDblClick && NoPanelDisplay->isChecked()) {
      // A double click leaves the display without panels, which has hidden the panel. The check is
      // cleared first because NoPanelDisplayClick acts on its state. Qt sends a press and a
      // release before the double click, so Image1MouseDown and Image1MouseUp have already run
      // once.
      NoPanelDisplay->setChecked(false);
      NoPanelDisplayClick();
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TIntChoiceForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Before the window is visible or a mode is set there is no map to replot. Otherwise each change
  // of size fits the map anew and rebuilds the table.
  if (isVisible() && ChoiceMode != 0) SpeedButton5Click();
}

}  // namespace maps
