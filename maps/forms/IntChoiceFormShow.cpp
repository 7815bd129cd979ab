// Opening the line map: the common steps of every showing, the mode of the request and its
// panels, and the window's size.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <algorithm>

#include "headers/IoState.h"
#include "maps/MapState.h"
#include "maps/forms/IntChoiceForm.h"
#include "pickfiles/PickState.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "platform/qt/WindowPlacement.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace maps {

// Prepares the line map window for each kind of request and fills its lists, panels and range. A
// show event runs FormShow with a default request; an opener's own request goes through the same
// common steps and then to one of four mode methods. Those methods choose ChoiceMode, decide which
// controls are visible and load the lines or the pick range. The common steps must come first,
// because the modes override part of what they reset, such as margins and panels. ChoiceMode,
// Request and View outlast a showing, so a plain one carries on with the last mode.
void TIntChoiceForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FormShow(LineMapRequest{});
  // Shown at its size: the map is fitted to it, as at every resize.
  if (ChoiceMode != 0) SpeedButton5Click();
}

// Takes every opener through the same reset before its mode method runs. The order matters:
// ShowPickProjectionMode, for example, shows ProjectPickPanel again and hides ProfileLinePanel1,
// which would be undone if the reset came later.
void TIntChoiceForm::FormShow(const LineMapRequest& request) {
  // The two boxes over the map stand out in the colour of an active caption.
  CoordinateScalingBox->setAutoFillBackground(true);
  QPalette boxColour = CoordinateScalingBox->palette();
  boxColour.setColor(QPalette::Window, QColor(185, 209, 234));
  CoordinateScalingBox->setPalette(boxColour);
  // ActualizeCurrentPicks clears this flag while its own redraw runs; each showing starts with it
  // set.
  RedrawBeforeCurrentPicks = true;
  // ShowChoiceMode returns early for this opener without choosing a mode, so mode and folder are
  // set here.
  if (request.Opener == LineMapOpener::ThreeDLinesGenerate) {
    ChoiceMode = 8;
    ChoiceFolder = request.Generation3DFolder;
  }
  // A map that follows the time slices keeps its size.
  if (!(LoadBackgroundBitmapAutomatic->isChecked() && BackgroundShown())) ApplyStoredSize();
  // Margins are reset before the mode is chosen, since ShowProfileLineMode may then set them all
  // to zero.
  FormActivate();
  // The button's handler hangs on clicked, which setChecked does not emit, so no file dialog opens
  // here.
  ShowXYData->setChecked(false);
  XYDataFileName.clear();
  KMLLatitudeCoordinate->SetItemIndex(io::ImportSettings.LatLongStoreCode);
  DXFLatitudeCoordinate->SetItemIndex(io::ImportSettings.LatLongStoreCode);
  ExportToKml->setChecked(false);
  ExportToDXF->setChecked(false);
  KMLExportGroupBox->hide();
  DXFGroupBox->hide();
  profileLineShowOtherLines->setVisible(true);
  ProfileLineShowFilenames->setVisible(true);
  ProjectPickPanel->hide();
  ProfileLinePanel1->show();
  ProfileLinePanel2->show();

  switch (request.Opener) {
    case LineMapOpener::Window:
      // A plain showing ends here and keeps the Request, the mode and the lines of the last
      // opener.
      return;
    case LineMapOpener::DataAnalysis:
    case LineMapOpener::ThreeDAnalysis:
    case LineMapOpener::ThreeDLinesGenerate:
      Request = request;
      ShowChoiceMode(request);
      break;
    case LineMapOpener::ProfileLine:
    case LineMapOpener::FixedArrayProfileLine:
      Request = request;
      ShowProfileLineMode(request);
      break;
    case LineMapOpener::CompleteGeometry:
    case LineMapOpener::TraceHeaderTable:
      Request = request;
      ShowGeometryMode(request);
      break;
    case LineMapOpener::ThreeDPickProjection:
    case LineMapOpener::TravelTimePicks:
      Request = request;
      ShowPickProjectionMode(request);
      break;
  }
  // The other lines of the last choice stay on the map while "show other lines" is down.
  if (profileLineShowOtherLines->isChecked()) {
    // ShowProfileLineMode leaves out its own redraw while this button is down, so that the map is
    // drawn here once the other lines have been added.
    AppendOtherLines(otherLineFiles_);
    SpeedButton5Click();
  }
}

// Leaves room for axes at the left and the bottom only, and drops a zoom that was armed or half
// dragged, so that it cannot go on in the new showing.
void TIntChoiceForm::FormActivate() {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  View.MarginTop = 0;
  View.MarginRight = 0;
  View.MarginLeft = g.DefaultMarginLeft;
  View.MarginBottom = g.DefaultMarginTop;
  UpdatePlaneLetters();
  ManualZoomArmed = ZoomDragging = false;
}

// Derives the axis letters from the chosen plane and writes them into the direction choices. Index
// 1 gives X and Z, so the second direction's first letter becomes Z and the rest of its text
// stays. The clamp turns an index of -1, with nothing chosen, into the X/Y plane.
void TIntChoiceForm::UpdatePlaneLetters() {
  static const char* const letters[][2] = {{"X", "Y"}, {"X", "Z"}, {"Y", "Z"}};
  const int plane = std::clamp(PlaneGroup->ItemIndex(), 0, 2);
  PlaneAxis1 = letters[plane][0];
  PlaneAxis2 = letters[plane][1];
  for (int k = 0; k < 2; ++k) {
    QString text = DirectionGroup->ItemText(k);
    // An empty caption has no first letter to replace.
    if (!text.isEmpty()) text[0] = QChar::fromLatin1(letters[plane][k][0]);
    DirectionGroup->SetItemText(k, text);
  }
}

// Restores the stored window size within the limits of the display. A stored width or height of
// zero or less counts as not stored, and the present one is used instead.
void TIntChoiceForm::ApplyStoredSize() {
  const MapSettingsState& stored = MapSettings;
  int w = stored.IntChoiceWindowWidth > 0 ? stored.IntChoiceWindowWidth : width();
  int h = stored.IntChoiceWindowHeight > 0 ? stored.IntChoiceWindowHeight : height();
  const QScreen* screen = this->screen() != nullptr ? this->screen() : QApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1366, 768);
  const shell::DisplayCapabilityState& display = shell::Display;
  // The display size known to the shell goes before the free area of the screen; the latter stands
  // in where the former is not positive.
  const int limitW = display.DisplayWidth > 0 ? display.DisplayWidth : area.width();
  const int limitH = display.DisplayHeight > 0 ? display.DisplayHeight : area.height();
  w = std::min(w, limitW);
  h = std::min(h, limitH);
  // Only a size that reaches both limits means maximised. On a display of 1920 x 1080 a stored
  // 2000 x 1100 is cut to the limits and maximises the window, while 1920 x 900 goes on to the
  // resize below.
  if (w == limitW && h == limitH) {
    setWindowState(windowState() | Qt::WindowMaximized);
    return;
  }
  // A window that is not maximised keeps its frame and title bar inside the free screen area.
  const QMargins frame = platform::WindowFrameAllowance();
  w = std::min(w, area.width() - frame.left() - frame.right());
  h = std::min(h, area.height() - frame.top() - frame.bottom());
  // The maximised state of an earlier showing has to go before the resize, so that the size
  // applies to a normal window.
  if (windowState() & Qt::WindowMaximized) setWindowState(windowState() & ~Qt::WindowMaximized);
  // The lower bounds win over the screen limits: the width never falls below the minimum hint nor
  // the height below 200, even on a smaller screen area.
  resize(std::max(w, minimumSizeHint().width()), std::max(h, 200));
}

// Sets up the choice of lines for three openers. The 3D generation only shows its given lines and
// hides the choice controls; the data analysis starts from the loaded files and allows 4 lines;
// the remaining opener starts from the request's lines and allows 25.
void TIntChoiceForm::ShowChoiceMode(const LineMapRequest& request) {
  const auto showChoiceControls = [this](bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{Panel4, DirectionGroup, SetRemoveGroup, PlaneGroup, PlotProfiles, Panel5}) {
      w->setVisible(on);
    }
  };
  Panel1->show();
  if (request.Opener == LineMapOpener::ThreeDLinesGenerate) {
    setWindowTitle(QStringLiteral("show lines for 3D-generation"));
    showChoiceControls(false);
    SetInputItems(request.GenerationLines);
    UseTraceHeaderCoordinates->setChecked(request.GenerationUsesTraceHeaderCoordinates);
    UpdateInteractiveChoice(true, false, PlaneAxis1, PlaneAxis2, 0);
    return;
  }
  showChoiceControls(true);
  OutputListBox->clear();
  // ChosenCount has to match the rows of OutputListBox, so it is zeroed with the list and taken
  // from it again after filling.
  ChosenCount = 0;
  if (request.Opener == LineMapOpener::DataAnalysis) {
    ChoiceMode = 1;
    setWindowTitle(QStringLiteral("interactive 2D-line choice"));
    ProfileLinePanel->hide();
    LoadBackgroundBitmap1->setChecked(false);
    MaxChosenLines = 4;
    const std::string& filter = shell::FileFilters.ProcessingFileFilter;
    // An empty filter leaves the box's text alone. Setting the text also runs the textChanged
    // handler, which writes it back to ProcessingFileFilter.
    if (!filter.empty()) FileFilter->setText(platform::FromWin1252(filter));
    const auto& names = shell::FileHeader.DataFileNames;
    // File names are counted from 1. A slot above DataSlotCount is passed over even if it still
    // holds a name: with a count of 2 and names in slots 1 and 3, only the first is listed and
    // ChosenCount becomes 1.
    for (int32_t i = 1; i <= 4; ++i) {
      if (i <= plot::PlotGlobals.DataSlotCount && !names[static_cast<std::size_t>(i)].empty()) {
        OutputListBox->addItem(platform::FromWin1252(names[static_cast<std::size_t>(i)]));
      }
    }
    ChosenCount = OutputListBox->count();
    return;
  }
  ChoiceMode = 2;
  setWindowTitle(QStringLiteral("interactive 2D-line choice"));
  MaxChosenLines = 25;
  for (const std::string& line : request.Lines3DFileNames) OutputListBox->addItem(platform::FromWin1252(line));
  ChosenCount = OutputListBox->count();
  ShowAllLinesClick();
}

// The number of the 2D window's own lines: the shown display slots, the second one only while it
// is shown.
static int32_t ShownPrimaryLineCount() {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // ShowSecondLine matters for exactly two slots: 2 without the second line gives 1, but 3 slots
  // give 3 whatever the switch says.
  return g.DataSlotCount == 2 && !g.ShowSecondLine ? 1 : g.DataSlotCount;
}

// Shows where the loaded lines, or those of a fixed array, lie. The items keep their full names
// here, whereas ShowGeometryMode lists them without their folder.
void TIntChoiceForm::ShowProfileLineMode(const LineMapRequest& request) {
  ChoiceMode = 3;
  setWindowTitle(QStringLiteral("show line(s) position"));
  ProfileLinePanel->setVisible(!NoPanelDisplay->isChecked());
  ProfileLinePanel2->show();
  // Without panels the map gets no margins; this overrides what FormActivate has just set.
  if (NoPanelDisplay->isChecked()) View.MarginLeft = View.MarginRight = View.MarginTop = View.MarginBottom = 0;
  UseTraceHeaderCoordinates->setChecked(true);
  DistortionFree->setChecked(ProfileLineDistortionFree->isChecked());
  LoadBackgroundBitmap->setChecked(false);
  LoadBackgroundBitmapGroupBox->hide();
  ShowCoordinateScalings->setChecked(false);
  CoordinateScalingBox->hide();
  CoordManualScaling->setChecked(false);
  profileLineShowOtherLines->show();
  Panel1->hide();
  MaxChosenLines = 0;
  if (shell::FileHeader.DataType == 3) ProfileLineUseLineparts->setChecked(true);
  const auto& names = shell::FileHeader.DataFileNames;
  ChoiceFolder = FolderOf(names[1]);
  std::vector<std::string> items;
  if (request.Opener == LineMapOpener::ProfileLine) {
    PrimaryLineCount = ShownPrimaryLineCount();
    // Empty slots are skipped without being counted. With a count of 2 and names in slots 1 and 3,
    // both are listed.
    for (std::size_t i = 1; i < names.size() && static_cast<int32_t>(items.size()) < PrimaryLineCount; ++i) {
      if (!names[i].empty()) items.push_back(names[i]);
    }
  } else {
    profileLineShowOtherLines->hide();
    ProfileLineShowFilenames->hide();
    for (const std::string& line : request.FixedArrayLineFiles) {
      if (!line.empty()) items.push_back(line);
    }
  }
  SetInputItems(items);
  // With the button down, FormShow redraws after it has added the other lines.
  if (!profileLineShowOtherLines->isChecked()) SpeedButton5Click();
}

// Serves two openers that differ in ChoiceMode: in mode 7 a click on the map goes to
// TraceHeaderTableClick, in mode 5 to the search for the nearest line.
void TIntChoiceForm::ShowGeometryMode(const LineMapRequest& request) {
  ChoiceMode = request.Opener == LineMapOpener::CompleteGeometry ? 5 : 7;
  setWindowTitle(QStringLiteral("show shot/receiver geometry"));
  ProfileLinePanel->show();
  ProfileLinePanel2->hide();
  UseTraceHeaderCoordinates->setChecked(true);
  DistortionFree->setChecked(ProfileLineDistortionFree->isChecked());
  LoadBackgroundBitmap->setChecked(false);
  LoadBackgroundBitmap1->setChecked(false);
  LoadBackgroundBitmapGroupBox->hide();
  ShowCoordinateScalings->setChecked(false);
  CoordinateScalingBox->hide();
  CoordManualScaling->setChecked(false);
  Panel1->hide();
  MaxChosenLines = 0;
  const auto& names = shell::FileHeader.DataFileNames;
  ChoiceFolder = FolderOf(names[1]);
  // Mode 5 counts the lines anew, while mode 7 works with the count left by the mode before it.
  if (ChoiceMode == 5) PrimaryLineCount = ShownPrimaryLineCount();
  std::vector<std::string> items;
  // The count may stem from an earlier showing, so it is capped at the number of slots before it
  // serves as an index.
  for (int32_t i = 1; i <= std::min<int32_t>(PrimaryLineCount, shell::NumberOfDataSlots); ++i) {
    const std::string& name = names[static_cast<std::size_t>(i)];
    // Items are stored without their folder and ChoiceFolder holds just one, so a file from
    // another folder could not be found again and is left out.
    if (!name.empty() && FolderOf(name) == ChoiceFolder) items.push_back(FileNameOf(name));
  }
  // Lowered only after the list has been built with the full count: 3 becomes 1, and 0 stays 0.
  if (ChoiceMode == 7) PrimaryLineCount = std::min(PrimaryLineCount, 1);
  SetInputItems(items);
  SpeedButton5Click();
}

// Shows picks instead of lines, so the line lists and counts are emptied and the map's range must
// come from elsewhere: from the picks themselves for travel times, otherwise from the range in the
// request.
void TIntChoiceForm::ShowPickProjectionMode(const LineMapRequest& request) {
  const bool travelTimes = request.Opener == LineMapOpener::TravelTimePicks;
  ChoiceMode = travelTimes ? 6 : 4;
  setWindowTitle(QStringLiteral("show pick xy-projection"));
  UseTraceHeaderCoordinates->setChecked(false);
  Panel1->hide();
  ShowPicks->setChecked(true);
  ProfileLinePanel->show();
  if (travelTimes) {
    ProfileLinePanel2->hide();
    PickInterpolation->setChecked(false);
  } else {
    ProjectPickPanel->show();
    ProfileLinePanel1->hide();
    ProfileLinePanel2->hide();
    PickInterpolation->setChecked(ProjectPickInterpolation->isChecked());
  }
  MaxChosenLines = 0;
  ChoiceFolder = FolderOf(shell::FileHeader.DataFileNames[1]);
  InputListBox->clear();
  OutputListBox->clear();
  ChosenCount = 0;
  LineChoice.ChoiceLineCount = 0;
  if (travelTimes) {
    const picks::PickSetGlobals& p = picks::PickSets;
    const int32_t count = picks::ValidPickCount(p.ActLineGraphPointCount, p.ActLineGraph);
    for (int32_t k = 0; k < count; ++k) {
      const picks::LineGraphValueRecord& pick = p.ActLineGraph.LineGraphValues[static_cast<std::size_t>(k)];
      // The first receiver starts the range, which then grows over all receivers and sources. A
      // single pick with receiver (2, 0) and source (10, 0) gives x from 2 to 10 and y from 0 to
      // 0. Without picks the earlier range stays.
      if (k == 0) {
        View.MapXMin = View.MapXMax = pick.ReceiverX;
        View.MapYMin = View.MapYMax = pick.ReceiverY;
      }
      for (const auto& [x, y] : {std::pair<double, double>{pick.ReceiverX, pick.ReceiverY}, {pick.SourceX, pick.SourceY}}) {
        View.MapXMin = std::min(View.MapXMin, x);
        View.MapXMax = std::max(View.MapXMax, x);
        View.MapYMin = std::min(View.MapYMin, y);
        View.MapYMax = std::max(View.MapYMax, y);
      }
    }
  } else {
    View.MapXMin = request.View3DXStart;
    View.MapXMax = request.View3DXEnd;
    View.MapYMin = request.View3DYStart;
    View.MapYMax = request.View3DYEnd;
  }
  // Picks along one line (all at one y, as refraction lines mostly are) still give a map.
  if (!View.RangeUnset()) View.SpreadEqualEnds();
  // Saved after the spreading, so that the stored range is the one the map is drawn with.
  View.SaveRange();
  UpdateInteractiveChoice(true, false, PlaneAxis1, PlaneAxis2, 0);
}

// Keeps a single line map window and reuses it for every opener; `owner` counts only when the
// window is first created. The action is checked after the closing, so that its mark holds
// whatever the closing does to it. Showing the window and passing the request are left to the
// caller.
TIntChoiceForm& PrepareLineMapFor(QWidget* owner, QAction* opener) {
  if (IntChoiceForm != nullptr) {
    IntChoiceForm->close();
    opener->setChecked(true);
  } else {
    IntChoiceForm = new TIntChoiceForm(owner);
  }
  IntChoiceForm->InputListBox->setFixedWidth(2 * TIntChoiceForm::InputListBoxDesignWidth);
  return *IntChoiceForm;
}

}  // namespace maps
