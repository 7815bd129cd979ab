// The edit panel's buttons that fill the edit list (trace groups, coordinate rectangles, zero
// traces, picks, ensembles, normalisation factors, marker increments), the marker settings,
// and "batch save", which writes the marker files of many profiles.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <optional>

#include "pickfiles/PickEditValues.h"
#include "pickfiles/PickState.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "plot/SectionOverlays.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/EditPointTable.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "signal/EditCurveFiles.h"
#include "signal/MarkerFiles.h"
#include "signal/ProcessingState.h"
#include "signal/TraceScans.h"

namespace processing {

namespace {

// Fills the edit-value table from scans, picks and parameters, and stores the marker settings in
// the current step. The list buttons share one path: the table is filled, copied to the grid, then
// read back from it, which sorts the entries and draws the overlay. The marker-increment button
// starts from the grid instead. Batch saving borrows the global file header and the same table for
// each chosen profile, then restores the file name and reads its header again.
shell::ProcessingStep& MarkerSettingsStep() { return shell::StepGlobals.CurrentStep; }

// The result refers to the global header itself, so it follows any change of entry 1.
const std::string& EditListDataFile() { return shell::FileHeader.DataFileNames[1]; }

// The text of an integer edit as its value; none for a text that is no integer.
std::optional<int32_t> MarkerSettingValue(const QString& text) {
  // Blanks around the number are accepted: " 12 " gives 12, while "2.5" or an empty text gives no
  // value.
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  return ok ? std::optional<int32_t>(value) : std::nullopt;
}

}  // namespace

void TTraceInterpolationProcessing::InterpolateGroupsClick() {
  // The same parameter slots hold a coordinate rectangle for "extract" and distances and group
  // sizes otherwise, so the step has to be tested before a slot is read.
  const std::array<float, 5>& p = MarkerSettingsStep().FloatParams;
  if (IsChecked("extract")) {
    GetTraceRangesInsideCoordinates(EditListDataFile(), p[ExtractParams::MinX], p[ExtractParams::MaxX],
                                    p[ExtractParams::MinY], p[ExtractParams::MaxY]);
  } else {
    GenerateEditTraceGroups(false, p[InterpolateParams::StartDistance], p[InterpolateParams::EndDistance],
                            p[InterpolateParams::GroupInterval], p[InterpolateParams::GroupLength]);
  }
  // The order matters: ReadEditGrid empties the table and rebuilds it from the grid, so without
  // this copy the new entries would be lost.
  SetEditToStringGrid();
  ReadEditGrid(InterpolateGroups);
}

void TTraceInterpolationProcessing::GetZeroTracesButtonClick() {
  // "extract" shows this button as "read marker".
  if (IsChecked("extract")) {
    ReadMarkerClick();
    return;
  }
  GetZeroTraceRanges(EditListDataFile());
  SetEditToStringGrid();
  ReadEditGrid(GetZeroTracesButton);
}

void TTraceInterpolationProcessing::LoadPickDataClick() {
  // The hook can be unset; the copy below then takes whatever picks ActLineGraph already holds.
  if (AnalysisWindowHandOver.LoadPicks) AnalysisWindowHandOver.LoadPicks();
  picks::PickSetGlobals& p = picks::PickSets;
  picks::CopyPicksToEditValues(p.ActLineGraphPointCount, p.ActLineGraph, true);
  SetEditToStringGrid();
  ReadEditGrid(LoadPickData);
}

void TTraceInterpolationProcessing::GetFactorsFor3DFileClick() {
  // "split file" shows this button as "read ensembles".
  if (IsChecked("split file")) {
    GetEnsembleStartTraces(EditListDataFile());
  } else {
    GetNormalizeFactorsFor3DFile(EditListDataFile());
  }
  SetEditToStringGrid();
  ReadEditGrid(GetFactorsFor3DFile);
}

void TTraceInterpolationProcessing::CalcMarkerIncClick() {
  // Takes over typed changes first and brings the markers into trace order, on which the
  // differences below depend.
  ReadEditGrid(CalcMarkerInc);
  shell::EditPointTable& table = shell::EditValues;
  const float increment = shell::FileHeader.TraceIncrement;
  QTableWidget& grid = *StringGrid1;
  writingTexts_ = true;
  const auto setCell = [&grid](int row, int column, const QString& text) {
    if (grid.item(row, column) == nullptr) {
      grid.setItem(row, column, new QTableWidgetItem(text));
    } else {
      grid.item(row, column)->setText(text);
    }
  };
  // Each marker's increment is the distance to the next one; the last marker keeps its value.
  for (int r = 1; r <= grid.rowCount() - 2 && r + 1 <= table.Count; ++r) {
    // A pair with a trace number of zero or less is passed over, and its row keeps the value it
    // had.
    if (table.TraceNumbers[r] <= 0 || table.TraceNumbers[r + 1] <= 0) continue;
    // For example, markers at traces 11 and 31 with a trace increment of 0.05 give 20 * 0.05 = 1.
    table.Values[r] = static_cast<float>(table.TraceNumbers[r + 1] - table.TraceNumbers[r]) * increment;
    setCell(r, 0, QString::number(r));
    setCell(r, 1, QString::number(table.TraceNumbers[r]));
    setCell(r, 2, platform::FromWin1252(shell::FormatGeneral(table.Values[r], 10)));
  }
  writingTexts_ = false;
  // The running sums depend on the increments just written: 1 and 2.5 in the first two rows give
  // 0, 1 and 3.5 in the first three.
  UpdateCumulativeMarkers();
}

void TTraceInterpolationProcessing::CommentMarkerClick() {
  MarkerSettingsStep().IntParams[MarkerInterpolParams::CommentMarkers] = CommentMarker->isChecked() ? 1 : 0;
}

void TTraceInterpolationProcessing::MarkerExtremaNrChange() {
  // An emptied field leaves the stored value alone, so the user can clear it and type a new
  // number.
  if (MarkerExtremaNr->text().isEmpty()) return;
  const std::optional<int32_t> value = MarkerSettingValue(MarkerExtremaNr->text());
  // A text that is no integer stores 2, and the parameter display is then refreshed.
  MarkerSettingsStep().IntParams[MarkerInterpolParams::MinExtrema] = value.value_or(2);
  if (!value) ShowParameterValues();
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

void TTraceInterpolationProcessing::MarkerDiffScaleChange() {
  if (MarkerDiffScale->text().isEmpty()) return;
  const std::optional<int32_t> value = MarkerSettingValue(MarkerDiffScale->text());
  // Works like the extrema number, with 5 as the value for a text that is no integer.
  MarkerSettingsStep().IntParams[MarkerInterpolParams::Contrast] = value.value_or(5);
  if (!value) ShowParameterValues();
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

void TTraceInterpolationProcessing::LastTraceMarkerClick() {
  // Both boxes go into one number: none gives 0, last only 1, first only 2, both 3.
  MarkerSettingsStep().FloatParams[MarkerInterpolParams::EndFix] =
      (LastTraceMarker->isChecked() ? 1.0F : 0.0F) + (FirstTraceMarker->isChecked() ? 2.0F : 0.0F);
}

void TTraceInterpolationProcessing::FixEndCoordinateClick() {
  MarkerSettingsStep().FloatParams[MarkerInterpolParams::FixEndCoordinate] = FixEndCoordinate->isChecked() ? 1.0F : 0.0F;
}

void TTraceInterpolationProcessing::KeepAllDistanceMarkersClick() {
  MarkerSettingsStep().IntParams[MarkerInterpolParams::KeepAllMarkers] = KeepAllDistanceMarkers->isChecked() ? 1 : 0;
}

void TTraceInterpolationProcessing::BatchSaveMarkerFileClick() {
  platform::FileDialogRequest request;
  request.title = "multi files choice";
  request.folder = shell::Globals.ProjectDir;
  request.filter = "data(*.??t)|*.??t";
  request.multiSelect = true;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // A copy is needed, because the loop overwrites this entry with each chosen name.
  const std::string kept = h.DataFileNames[1];
  const std::vector<std::string> names = platform::CurrentPrompter().ChooseOpenFiles(request);
  const shell::ProcessingStep& step = MarkerSettingsStep();
  shell::EditPointTable& table = shell::EditValues;
  std::vector<std::string> notWritten;
  for (const std::string& name : names) {
    // The name must be in entry 1 before the header is read, since the reader is given only that
    // entry's number.
    h.DataFileNames[1] = name;
    const std::string markerFile = MarkerFileNameFor(name);
    shell::ReadListedFileHeader(1);
    // Markers read with another profile's header would be wrong: the reader has said why.
    if (h.HeaderReadError) {
      notWritten.push_back(markerFile);
      continue;
    }
    ReadMarkersOfFile(name, step.FloatParams[MarkerInterpolParams::SearchStart],
                      step.FloatParams[MarkerInterpolParams::SearchEnd], step.IntParams[MarkerInterpolParams::SkipTraces],
                      step.IntParams[MarkerInterpolParams::MinExtrema], step.IntParams[MarkerInterpolParams::Contrast],
                      CommentMarker->isChecked());
    // Entries count from 1, so the count is raised before it serves as the index; a full table
    // takes no further entry.
    const auto appendFix = [&table](int32_t trace) {
      if (table.Count >= shell::EditPointCapacity) return;
      ++table.Count;
      table.TraceNumbers[table.Count] = trace;
      table.Values2[table.Count] = 1;
    };
    if (FirstTraceMarker->isChecked()) appendFix(1);
    // The trace count comes from the header read in this pass, so the mark falls on this profile's
    // own last trace.
    if (LastTraceMarker->isChecked()) appendFix(h.NumberOfTraces);
    const std::string text =
        MarkerFileText(table, step.FloatParams[MarkerInterpolParams::MarkerIncrement], [&name](int32_t marker) {
          std::string comment;
          plot::GetCommentMarkerText(comment, marker, name);
          return comment;
        });
    // A failed write is noted and the remaining profiles are still handled.
    if (platform::WriteFileAtomically(markerFile, text) != 0) notWritten.push_back(markerFile);
  }
  h.DataFileNames[1] = kept;
  // The loop leaves the last profile's header loaded; reading again brings back the trace
  // increment and units that belong to the restored name. This also runs when no file was chosen.
  shell::ReadListedFileHeader(1);
  if (notWritten.empty()) return;
  // All failures, from unreadable headers and failed writes alike, are reported in one message
  // after the header is restored.
  std::string message = "the following marker files could not be written:";
  for (const std::string& file : notWritten) message += "\n" + file;
  platform::ShowError(message);
}

}  // namespace processing
