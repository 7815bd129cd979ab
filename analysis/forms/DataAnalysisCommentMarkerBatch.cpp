// The "batch" of the comment-marker editor: markers created, or loaded and moved, on several
// profiles in turn and saved into each, the former primary profile shown again afterwards.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include "analysis/forms/CommentMarkerCreation.h"
#include "analysis/forms/CommentMarkerList.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

std::vector<std::string> ChooseBatchProfiles() {
  platform::FileDialogRequest request;
  request.title = "multiple file choice";
  request.folder = shell::Globals.ProjectDir;
  request.filter = "Sonvexw data(*.??t)|*.??t";
  request.multiSelect = true;
  return platform::CurrentPrompter().ChooseOpenFiles(request);
}

}  // namespace

void TDataAnalysis::RunCommentMarkerBatch(const std::vector<std::string>& files,
                                          const std::function<bool()>& markProfile) {
  const std::string former = shell::FileHeader.DataFileNames[1];
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (const std::string& file : files) {
    ResetCommentMarkerList();
    SetPrimaryProfile(file);
    // A profile whose markers could not be made keeps the markers it has.
    if (markProfile()) SaveCommentMarkersInto(file, false);
    Reset1Click(Reset1);
  }
  SetPrimaryProfile(former);
  ResetMarkersClick(BatchCreateCommentMarkers);
  Reset1Click(Reset1);
  QApplication::restoreOverrideCursor();
}

void TDataAnalysis::CreateCommentMarkersInBatch(int32_t item, float number) {
  const auto creation = static_cast<MarkerCreation>(item);
  const bool fromMarkerFile = creation == MarkerCreation::AsciiDistance || creation == MarkerCreation::AsciiXY;
  // "cur. picks" and "filenames" have no batch of their own: they place markers as "equidistant"
  // does, without an increment.
  const MarkerCreation source = fromMarkerFile || creation == MarkerCreation::StartEnd ? creation : MarkerCreation::Equidistant;
  const float increment = creation == MarkerCreation::Equidistant ? number : 0;
  if (creation == MarkerCreation::Equidistant && !(increment > 0)) return;
  MarkerXYKind kind = MarkerXYKind::Coordinates;
  if (creation == MarkerCreation::AsciiXY && AskCommentMarkerXYKind) {
    kind = AskCommentMarkerXYKind() == 2 ? MarkerXYKind::Hypack : MarkerXYKind::Coordinates;
  }
  const std::vector<std::string> files = ChooseBatchProfiles();
  if (files.empty()) return;
  RunCommentMarkerBatch(files, [&] {
    std::vector<std::string> markerFile;
    if (fromMarkerFile) markerFile.push_back(BatchMarkerFileOf(shell::FileHeader.DataFileNames[1]));
    const bool created = CreateCommentMarkersFrom(source, markerFile, kind, increment,
                                                  shell::GlobalSettings.ConstructionChangeMarker, false);
    ReportDroppedCommentMarkers();
    return created;
  });
}

void TDataAnalysis::MoveCommentMarkersInBatch(float shift) {
  const std::vector<std::string> files = ChooseBatchProfiles();
  if (files.empty()) return;
  UpdateAllMarkers->setChecked(true);
  RunCommentMarkerBatch(files, [&] {
    LoadCommentMarkersClick(LoadCommentMarkers);
    LoadCommentMarkersClick(LoadDistanceMarkers);
    ShiftCommentMarkers(shift, shell::FileHeader.TraceIncrement);
    return true;
  });
}

}  // namespace analysis
