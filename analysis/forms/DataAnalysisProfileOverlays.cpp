// The 2D data analysis window's overlays of the geometry and of the other loaded profiles (the
// trace-header geometry check, the other profile's line or level, the crossing points) with
// their View items, and the items that open the line choice map and choose the geometry view's
// map.
#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QMenu>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/CrossingPoints.h"
#include "analysis/ProfileOverlays.h"
#include "analysis/forms/DataAnalysis.h"
#include "maps/forms/GPSMapForm.h"
#include "maps/forms/IntChoiceForm.h"
#include "platform/Prompter.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"

namespace analysis {
namespace {

QAction* ViewItem(QMenu* view, const char* caption) {
  QAction* item = view->addAction(QString::fromLatin1(caption));
  item->setCheckable(true);
  return item;
}

// The data type of `dataFile`'s header without changing any display slot; -1 when it cannot be
// read. The header is the current one afterwards.
int32_t DataTypeOf(const std::string& dataFile) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.ShowErrorMessages = false;
  const bool read = !dataFile.empty() && shell::ReadDataFileHeader(dataFile, 0);
  h.ShowErrorMessages = true;
  return read ? h.DataType : -1;
}

// How a window showing a profile of `dataType` shows the other profile: as a line on a time
// slice, as a level on a constant-offset profile; -1: not at all.
int32_t OtherLineMode(int32_t dataType) {
  if (dataType == 4) return OtherLineOnTimeSlice;
  if (dataType == 0) return OtherLineOnProfile;
  return -1;
}

}  // namespace

void TDataAnalysis::BuildProfileOverlayItems() {
  QMenu* view = qobject_cast<QMenu*>(crossingpoints1->parent());
  crossingpoints1->setText(QStringLiteral("crossingpoints"));
  ViewGeometryCheck = ViewItem(view, "traceheader geometry check");
  for (QAction* item : {profilelinewithinsecondwindow1, profileline1}) {
    view->addAction(item);
    item->setVisible(true);
  }
  profileline1->setToolTip(
      QStringLiteral("if activated the profileline based on the traceheadercoordinate is shown in a separate window"));
  interactivechoice2 = ViewItem(view, "interactive choice");
  auto* open = qobject_cast<QMenu*>(rohdata1->parent());
  interactivechoice1 = open->addAction(QStringLiteral("&interactive choice"));

  // The map of the CMP panel's geometry view (in its standard geometry box).
  ViewGeometryWithinGPSMap = new QCheckBox(QStringLiteral("use GPS Map"), GeometryPanel);
  ViewGeometryWithinGPSMap->setObjectName(QStringLiteral("ViewGeometryWithinGPSMap"));
  ViewGeometryWithinGPSMap->setToolTip(QStringLiteral("if activated a gps map is underlied"));
  if (auto* grid = qobject_cast<QGridLayout*>(GeometryPanel->layout())) {
    grid->addWidget(ViewGeometryWithinGPSMap, 0, 4, 1, 2);
  }

  connect(ViewGeometryCheck, &QAction::triggered, this, [this] { ViewGeometryCheckClick(); });
  connect(profilelinewithinsecondwindow1, &QAction::triggered, this, [this] { profilelinewithinsecondwindow1Click(); });
  connect(crossingpoints1, &QAction::triggered, this, [this] { crossingpoints1Click(); });
  connect(ViewGeometryWithinGPSMap, &QCheckBox::clicked, this, [this] { ViewGeometryWithinGPSMapClick(); });
  connect(interactivechoice1, &QAction::triggered, this, [this] { interactivechoice1Click(); });
  connect(interactivechoice2, &QAction::triggered, this, [this] { interactivechoice2Click(); });
  connect(profileline1, &QAction::triggered, this, [this] { profileline1Click(); });
}

// The checkable items have toggled when their handlers run.

void TDataAnalysis::ViewGeometryCheckClick() { SpeedButton6Click(ViewGeometryCheck); }

void TDataAnalysis::profilelinewithinsecondwindow1Click() { Reset1Click(profilelinewithinsecondwindow1); }

void TDataAnalysis::crossingpoints1Click() {
  if (crossingpoints1->isChecked()) CalcCrossingPoints();
  SpeedButton6Click(crossingpoints1);
}

void TDataAnalysis::ViewGeometryWithinGPSMapClick() {
  if (!ViewCompleteGeometry->isChecked()) return;
  if (ViewGeometryWithinGPSMap->isChecked()) {
    if (maps::IntChoiceForm != nullptr) maps::IntChoiceForm->close();
  } else if (maps::GPSMapForm != nullptr) {
    maps::GPSMapForm->close();
  }
}

void TDataAnalysis::interactivechoice1Click() {
  SpeedButton8->setText(QStringLiteral("int."));
  if (maps::IntChoiceForm == nullptr) maps::IntChoiceForm = new maps::TIntChoiceForm(this);
  maps::TIntChoiceForm& map = *maps::IntChoiceForm;
  if (map.isVisible()) map.close();
  map.FormShow(LineMapRequestFor(maps::LineMapOpener::DataAnalysis));
  map.show();
  interactivechoice2->setChecked(true);
}

void TDataAnalysis::interactivechoice2Click() {
  if (!interactivechoice2->isChecked()) {
    if (maps::IntChoiceForm != nullptr) maps::IntChoiceForm->close();
    return;
  }
  if (maps::IntChoiceForm == nullptr) maps::IntChoiceForm = new maps::TIntChoiceForm(this);
  maps::TIntChoiceForm& map = *maps::IntChoiceForm;
  if (map.isVisible()) map.close();
  map.FormShow(LineMapRequestFor(maps::LineMapOpener::DataAnalysis));
  map.show();
  map.ShowAllLinesClick();
}

void TDataAnalysis::profileline1Click() {
  const bool on = profileline1->isChecked();
  if (!ShowAmplitudes->isChecked()) ShowAmplitudes->setChecked(on);
  if (!on) {
    if (maps::IntChoiceForm != nullptr) maps::IntChoiceForm->close();
    return;
  }
  ShowAmplitudes->setChecked(true);
  // Twice the list's design width, however often the map is prepared.
  maps::TIntChoiceForm& map = maps::PrepareLineMapFor(this, profileline1);
  map.show();
  map.FormShow(LineMapRequestFor(maps::LineMapOpener::ProfileLine));
  if (map.IntChoiceNoCoordinates) {
    platform::ShowWarning("0 values for traceheadercoordinates found");
    map.close();
    profileline1->setChecked(false);
  }
}

void TDataAnalysis::PlotCrossingPointsInWindow(int32_t window) {
  PlotCrossingPoints(shell::FileHeader.DataFileNames[static_cast<size_t>(window)],
                     Images[static_cast<size_t>(window)]->Picture(), window);
}

void TDataAnalysis::DrawProfileOverlaysAfterLoad() {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const auto& names = shell::FileHeader.DataFileNames;
  const int32_t windows = std::min(g.DataSlotCount, AnalysisWindowCount);
  std::vector<int32_t> drawn;
  if (crossingpoints1->isChecked() && AnalysisWindow.CrossingPointsCount == 0) {
    CalcCrossingPoints();
    for (int32_t n = 1; n <= windows; ++n) {
      PlotCrossingPointsInWindow(n);
      drawn.push_back(n);
    }
  }
  if (profilelinewithinsecondwindow1->isChecked() && g.ShowSecondLine && windows >= 2 && !names[1].empty() &&
      !names[2].empty()) {
    // Each window shows where the other profile lies, as its own data type tells.
    const int32_t firstMode = OtherLineMode(DataTypeOf(names[1]));
    const int32_t secondMode = OtherLineMode(DataTypeOf(names[2]));
    if (firstMode >= 0) PlotOtherProfileLine(names[2], Images[1]->Picture(), 1, firstMode);
    if (secondMode >= 0) PlotOtherProfileLine(names[1], Images[2]->Picture(), 2, secondMode);
    shell::ReadListedFileHeader(1);
    drawn.insert(drawn.end(), {1, 2});
  }
  for (const int32_t n : drawn) {
    CopyIntoWorkCopy(n);
    Images[static_cast<size_t>(n)]->Picture().Repaint();
  }
}

}  // namespace analysis
