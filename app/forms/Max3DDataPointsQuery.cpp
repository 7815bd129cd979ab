/*
 * Lets the user decide about an oversized 3D block, passing its size to the query dialog and
 * reading the answer through shared state.
 */
#include "app/forms/Max3DDataPointsQuery.h"

#include <QGroupBox>

#include "app/forms/QueryDialog.h"
#include "shell/profile/ProfileState.h"

namespace shell {

threed::Max3DChoice AskMax3DDataPoints(int32_t tracesPerLine, int32_t lines, int32_t samples) {
  InputQuerySharedState& shared = InputQueryShared;
  shared.TracesPerLine = tracesPerLine;
  shared.NumberOfLines = lines;
  // Both start false, so closing the dialog without either button ends in Cancel.
  shared.Rescale3DChosen = shared.Subdivide3DChosen = false;
  // The sample count is lent to the dialog through the global file header and put back after the
  // run.
  const uint16_t headerSamples = FileHeader.NumberOfSamples;
  FileHeader.NumberOfSamples = static_cast<uint16_t>(samples);
  TInputQueryForm* dialog = CreateInputQueryForm(nullptr);
  dialog->Max3DDataPointsGroupBox->show();
  dialog->exec();
  FreeInputQueryForm();
  FileHeader.NumberOfSamples = headerSamples;
  if (shared.Rescale3DChosen) return threed::Max3DChoice::Rescale;
  if (shared.Subdivide3DChosen) return threed::Max3DChoice::Subdivide;
  return threed::Max3DChoice::Cancel;
}

void InstallMax3DDataPointsQuery() { threed::Reader3D.AskMax3DDataPoints = &AskMax3DDataPoints; }

}  // namespace shell
