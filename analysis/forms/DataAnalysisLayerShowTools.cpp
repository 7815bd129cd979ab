// The layer-show panel's file tools: a layer show loaded under the section, mirrored along the
// profile into a new layer show, and exported as an ASCII layer model (and a velocity profile).
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "io/export/DataExportRun.h"
#include "picks/LayerShowFlip.h"
#include "picks/forms/LayerShowExport.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/TextQuery.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace analysis {
namespace {

// The trailing slash lets callers append a file name directly.
std::string LineDataFolder() { return shell::ProjectSubfolder(shell::Globals.ProjectDir, "LINEDATA") + "/"; }

// A name the user typed for a new file in a project folder: refused with a message when it
// holds a folder separator or "..", as it would write outside that folder.
bool RefusedName(const std::string& what, const std::string& name) {
  // The result is the reverse of the check: true means that the message was shown and the caller
  // must stop.
  if (io::IsPlainFileNamePart(name)) return false;
  platform::ShowError(what + " must be a name without folder: " + name);
  return true;
}

}  // namespace

// Creates the tools as children of LayerShowPanel, which thereby owns them, lays them out in one
// new row and connects them. Actions are push buttons; tools that stay on are checkable tool
// buttons.
void TDataAnalysis::BuildLayerShowTools() {
  const auto button = [this](const char* name, const char* caption) {
    auto* tool = new QPushButton(QString::fromLatin1(caption), LayerShowPanel);
    tool->setObjectName(QString::fromLatin1(name));
    return tool;
  };
  const auto toggle = [this](const char* name, const char* caption, const char* hint) {
    auto* tool = new QToolButton(LayerShowPanel);
    tool->setObjectName(QString::fromLatin1(name));
    tool->setText(QString::fromLatin1(caption));
    tool->setToolTip(QString::fromLatin1(hint));
    tool->setCheckable(true);
    return tool;
  };
  LoadLayerShow = button("LoadLayerShow", "load");
  XFlipLayerShow = button("XFlipLayerShow", "x-flip");
  ExportLayerShow = button("ExportLayerShow", "export");
  Load1To4LayerShows = toggle("Load1To4LayerShows", "view 1.-4.", "up to four layer shows side by side");
  LoadSecLineAndLayerShow =
      toggle("LoadSecLineAndLayerShow", "2. line/lay", "a second profile in window 3, its layer show in window 4");
  LayerShowColor = toggle("LayerShowColor", "colors", "the drawing attributes of each layer");
  auto* row = new QHBoxLayout;
  for (QWidget* control : std::initializer_list<QWidget*>{LoadLayerShow, XFlipLayerShow, ExportLayerShow,
                                                          Load1To4LayerShows, LoadSecLineAndLayerShow, LayerShowColor}) {
    row->addWidget(control);
  }
  // Must come after LayerShowColor has been created, because the colour group connects to that
  // button. The stretch follows it, so the free width lies to the right of the colours and the
  // tools stay together.
  BuildLayerShowColorGroup(row);
  row->addStretch();
  if (auto* rows = qobject_cast<QBoxLayout*>(LayerShowPanel->layout())) rows->addLayout(row);

  connect(LoadLayerShow, &QPushButton::clicked, this, [this] { LoadLayerShowClick(); });
  connect(XFlipLayerShow, &QPushButton::clicked, this, [this] { XFlipLayerShowClick(); });
  connect(ExportLayerShow, &QPushButton::clicked, this, [this] { ExportLayerShowClick(); });
  connect(Load1To4LayerShows, &QToolButton::clicked, this, [this] { Load1To4LayerShowsClick(Load1To4LayerShows); });
  connect(LoadSecLineAndLayerShow, &QToolButton::clicked, this, [this] { LoadSecLineAndLayerShowClick(); });
  // The clicked signal is used so that only a user's click starts an export, not a setChecked from
  // code.
  connect(LayerShowFillWithVelocities, &QCheckBox::clicked, this, [this] { LayerShowFillWithVelocitiesClick(); });
}

void TDataAnalysis::LoadLayerShowClick() {
  const std::vector<std::string> chosen = ChooseLayerShows(false);
  // Without a choice the current layer show and the plot stay as they are.
  if (chosen.empty()) return;
  AnalysisWindow.LayerShowFileName = chosen.front();
  // The replot comes before the export, because the export takes its ranges from
  // plot::PlotGlobals.
  Reset1Click(Reset1);
  if (LayerShowFill->isChecked() && LayerShowFillWithVelocities->isChecked()) ExportLayerShowClick();
}

// Asks for the name and the distance before anything is written, so cancelling either question,
// leaving it empty or typing an invalid number changes nothing. The mirrored layer show goes into
// a new file, which then becomes the current one.
void TDataAnalysis::XFlipLayerShowClick() {
  std::string name;
  if (!platform::InputQueryText("new layer-show name", "enter new layer show name", name) || name.empty()) return;
  // Checked before the path is put together, as the typed name becomes part of it: "LINE1B" gives
  // "LINE1B.LAY" in the LINEDATA folder.
  if (RefusedName("the new layer-show name", name)) return;
  const std::string output = LineDataFolder() + name + ".LAY";
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // The profile's length is offered as the distance: a profile from 10 to 110 suggests "100".
  std::string distanceText = shell::FormatGeneral(h.ProfileEnd - h.ProfileStart, 7);
  if (!platform::InputQueryText("flip distance", "enter flip distance", distanceText) || distanceText.empty()) return;
  // The optional is empty when the text is no number; that is reported instead of flipping with a
  // made-up distance.
  const std::optional<double> distance = shell::TextToFloat(distanceText);
  if (!distance) {
    platform::ShowError("'" + distanceText + "' is not a valid floating point value");
    return;
  }
  bool failed = false;
  picks::XFlipLayerShow(AnalysisWindow.LayerShowFileName, output, failed, static_cast<float>(*distance));
  // The new file becomes current only after a successful flip. Otherwise the window keeps its
  // former layer show and is not replotted.
  if (failed || AnalysisWindow.LayerShowFileName.empty()) return;
  AnalysisWindow.LayerShowFileName = output;
  Reset1Click(Reset1);
}

// Hands the export everything it needs from the global state. The grid has one point per trace and
// sample, so 500 traces of 1024 samples give 500 by 1024 points. The ranges come from window 1,
// but the bottom depth comes from window 2, into which the depth image is drawn.
void TDataAnalysis::ExportLayerShowClick() {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const bool filled = picks::RunLayerShowExport({.LayerShowFile = AnalysisWindow.LayerShowFileName,
                                                 .NameSuffix = "_vel",
                                                 .XPoints = shell::FileHeader.NumberOfTraces,
                                                 .YPoints = shell::FileHeader.NumberOfSamples,
                                                 .XMin = g.ShownXMinValues[1],
                                                 .XMax = g.XMaxValues[1],
                                                 .ZMin = g.ShownYMinValues[1],
                                                 .ZMax = g.ShownYMaxValues[1],
                                                 .BottomDepth = static_cast<float>(g.ShownYMaxValues[2]),
                                                 .DepthAxisVelocity = g.DepthAxisVelocity});
  // A false result means there is no filled layer show to display, so the plot is left alone.
  if (!filled) return;
  // The primary profile's header is made current again before the replot, which depends on it.
  shell::ReadListedFileHeader(1);
  Reset1Click(Reset1);
}

// Exports only with both fill boxes ticked; unticking one therefore does nothing.
// CreateButtonClick calls this too, after its dialog has closed, so the condition must stay in
// here and not in the connection.
void TDataAnalysis::LayerShowFillWithVelocitiesClick() {
  if (LayerShowFill->isChecked() && LayerShowFillWithVelocities->isChecked()) ExportLayerShowClick();
}

}  // namespace analysis
