#include "analysis/forms/CommentMarkerSave.h"

#include <cmath>
#include <filesystem>
#include <vector>

#include "analysis/forms/CommentMarkerList.h"
#include "io/CommentMarkerCodes.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScanState.h"
#include "shell/scans/ScratchRewrite.h"
#include "shell/state/ShellState.h"

namespace analysis {

void SaveCommentMarkersIntoFile(const std::string& dataFile, const MarkerSaveOptions& options, bool& failed) {
  failed = false;
  if (dataFile.empty()) return;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = shell::HeaderFileNameFor(dataFile);
  h.HeaderFileName4 = h.HeaderFileName;
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  if (h.HeaderReadError) {
    failed = true;
    return;
  }
  std::error_code error;
  const auto size = static_cast<std::int64_t>(std::filesystem::file_size(dataFile, error));
  if (shell::GlobalSettings.CheckDiskSpaceSetting != 0 && !error &&
      platform::FreeSpace(shell::Globals.ProjectDir) <= size) {
    platform::ShowError("not enough space on disk");
    failed = true;
    return;
  }
  platform::RecordFile in;
  if (!shell::OpenRewriteSource(in, dataFile)) {
    platform::ShowError("error " + std::to_string(in.IoResult()) + " during opening inputdatafile " + dataFile);
    failed = true;
    return;
  }
  shell::ScratchDataFile scratch;
  if (!scratch.Create(shell::Globals.ProjectDir)) {
    in.Close();
    in.ClearIoResult();
    platform::ShowError("error during opening outputdatafile " + scratch.Path());
    failed = true;
    return;
  }
  const shell::EditPointTable& list = shell::EditValues;
  std::vector<bool> unused(static_cast<size_t>(list.Count) + 1, true);
  shell::TraceGlobals& t = shell::Traces;
  t.WriteError = false;
  for (int32_t k = 1; k <= h.NumberOfTraces && !t.WriteError; ++k) {
    if (!shell::ReadTrace(in, t.TraceBuffer, h.NumberOfSamples)) {
      t.WriteError = true;
      break;
    }
    const double d = options.HeaderDistances ? static_cast<double>(t.TraceHeader.Distance)
                                             : h.ProfileStart + (k - 1) * static_cast<double>(h.TraceIncrement);
    int32_t row = 0;
    for (int32_t i = 1; i <= list.Count && row == 0; ++i) {
      const auto r = static_cast<size_t>(i);
      if (options.DistanceBased) {
        if (unused[r] && std::abs(list.Values[r] - d) <= 0.5 * h.TraceIncrement) {
          unused[r] = false;
          row = i;
        }
      } else if (list.EditValueFlags[r] > 0 && list.TraceNumbers[r] == k) {
        row = i;
      }
    }
    if (row > 0) {
      std::string text = CommentMarkers.Comments[static_cast<size_t>(row)];
      uint16_t code = 0;
      io::GetCommentMarkerCode(text, code, "", dataFile);
      t.TraceHeader.Marker = code;
    } else if (t.TraceHeader.Marker > 100 || options.ReplaceAll) {
      t.TraceHeader.Marker = 0;
    }
    shell::WriteTrace(scratch.File(), t.TraceBuffer, t.TraceHeader, h.NumberOfSamples, scratch.Path(),
                      shell::TraceRecordLength(), t.WriteError);
  }
  in.Close();
  in.ClearIoResult();
  if (!scratch.Finish(t.WriteError) || !shell::CopyScratchBack(scratch.Path(), dataFile)) t.WriteError = true;
  failed = t.WriteError;
}

}  // namespace analysis
