/*
 * Turns the trace headers of data files into text tables and keeps the chosen column layout in a
 * small text file. For each profile the header is read into the header globals, then the traces
 * are read in file order, formatted as one line or record each and handed to the output object.
 * That object gathers text in memory and writes it in large pieces, and its Close commits the
 * file. One output can take several profiles when the first call opens it and the last one closes
 * it. The output being open is the state that steers the loop: a failed write closes it and ends
 * the table.
 */
#include "io/headertables/TraceHeaderAsciiTable.h"

#include <algorithm>
#include <cmath>

#include "headers/TextLineInput.h"
#include "platform/FileSystem.h"
#include "platform/IoResult.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/scans/ScratchRewrite.h"
#include "shell/text/FieldTexts.h"
#include "shell/text/TextRoutines.h"

namespace headers {

// A newly ticked column takes the next place after the current count. With shot-x at 1, rec-x at 2
// and distance at 3, unticking shot-x moves rec-x to 1 and distance to 2 and leaves a count of 2.
void UpdateColumnPlaces(const std::array<bool, AsciiColumnTotal + 1>& ticked, AsciiColumnPlaces& places) {
  for (int32_t c = 1; c <= AsciiColumnTotal; ++c) {
    int32_t& place = places.Place[static_cast<size_t>(c)];
    if (ticked[static_cast<size_t>(c)] && place == 0) {
      place = ++places.Count;
    } else if (!ticked[static_cast<size_t>(c)] && place != 0) {
      --places.Count;
      // The columns behind the one leaving close the gap.
      if (places.Count > 0) {
        for (int32_t& other : places.Place) {
          // The leaving column is skipped because place is a reference into the same array:
          // lowering it here would change the value that the remaining entries are compared with.
          // Entry 0 holds 0 and so stays below any place in use.
          if (other >= place && &other != &place) --other;
        }
      }
      place = 0;
    }
  }
}

// --- Output ---------------------------------------------------------------------------------

namespace {
constexpr std::size_t kAsciiFlushSize = std::size_t{1} << 20;
}  // namespace

bool TraceHeaderAsciiOutput::Open(const std::string& path) {
  // A file begun earlier and not closed is dropped together with its unwritten text, so that
  // nothing of it reaches the new one.
  writer_.Abandon();
  pending_.clear();
  path_ = path;
  if (writer_.Begin(path)) return true;
  writer_.IoResult();
  platform::ShowError("error during opening outputdatafile " + path);
  return false;
}

// Shared by Append and Close. Once the writer is abandoned, later Append calls return at their
// IsOpen test, which keeps the message to one per file.
void TraceHeaderAsciiOutput::Fail() {
  writer_.Abandon();
  writer_.IoResult();
  pending_.clear();
  platform::ShowError("error during writing outputdatafile " + path_);
}

void TraceHeaderAsciiOutput::Append(const std::string& text) {
  if (!IsOpen()) return;
  pending_ += text;
  // Text collects until it reaches 1 MiB and is then written in one piece; what remains below that
  // size is written by Close.
  if (pending_.size() < kAsciiFlushSize) return;
  if (!writer_.File().Bytes().Write(pending_)) {
    Fail();
    return;
  }
  pending_.clear();
}

bool TraceHeaderAsciiOutput::Close() {
  if (!IsOpen()) return false;
  if (!writer_.File().Bytes().Write(pending_) || !writer_.Commit()) {
    Fail();
    return false;
  }
  pending_.clear();
  return true;
}

// --- Tables ---------------------------------------------------------------------------------

namespace {

// Reads the header of `dataFile` quietly and opens it; false when either cannot be read.
bool OpenAsciiSource(const std::string& dataFile, platform::RecordFile& file) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = shell::HeaderFileNameFor(dataFile);
  h.HeaderFileName4 = h.HeaderFileName;
  // Error display is off just for this read and then restored, since the caller shows its own
  // message for an unreadable profile.
  const bool showing = h.ShowErrorMessages;
  h.ShowErrorMessages = false;
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  h.ShowErrorMessages = showing;
  return !h.HeaderReadError && shell::OpenRewriteSource(file, dataFile);
}

// The receiver x and y come before the shot z here, unlike the column order of the free layout.
// WriteShotGeometryFile passes its values in this same order.
void AppendDstRecord(std::string& line, int32_t n, const shell::TTraceRecord& t) {
  line += std::to_string(n);
  for (const double value : {static_cast<double>(t.Distance), static_cast<double>(t.ShotX), static_cast<double>(t.ShotY),
                             static_cast<double>(t.RecX), static_cast<double>(t.RecY), static_cast<double>(t.ShotZ),
                             static_cast<double>(t.RecZ)}) {
    line += ' ';
    shell::AppendScientificField(line, value, 14);
  }
  line += "\r\n\r\n";
}

// The trace number has a fixed width of 6 whatever layout.Places says, and the profile name is
// neither padded nor cut. Column 0, which stands for a place that no column claims, adds nothing.
void AppendColumn(std::string& line, int32_t column, int32_t n, const shell::TTraceRecord& t,
                  const TraceHeaderAsciiLayout& layout, const std::string& profileName) {
  const auto real = [&](double value) { shell::AppendFixedField(line, value, layout.Places, layout.Decimals); };
  const auto integer = [&](int64_t value) { line += shell::IntegerField(value, layout.Places); };
  switch (column) {
    case AsciiTraceNumber: line += shell::IntegerField(n, 6); break;
    case AsciiDistance: real(t.Distance); break;
    case AsciiShotX: real(t.ShotX); break;
    case AsciiShotY: real(t.ShotY); break;
    case AsciiShotZ: real(t.ShotZ); break;
    case AsciiRecX: real(t.RecX); break;
    case AsciiRecY: real(t.RecY); break;
    case AsciiRecZ: real(t.RecZ); break;
    case AsciiCMPX: real(t.CMPX); break;
    case AsciiCMPY: real(t.CMPY); break;
    case AsciiEnsembleNr: integer(t.EnsembleNumber); break;
    case AsciiFieldRecord: integer(t.FieldRecordNumber); break;
    case AsciiMarker: integer(t.Marker); break;
    case AsciiTimeCollect: real(t.TimeCollect); break;
    case AsciiProfileName: line += profileName; break;
    default: break;
  }
}

void AppendFreeLine(std::string& line, int32_t n, const shell::TTraceRecord& t, const TraceHeaderAsciiLayout& layout,
                    const std::array<int32_t, AsciiColumnTotal + 1>& columnAt, const std::string& profileName) {
  for (int32_t place = 1; place <= layout.Columns.Count; ++place) {
    AppendColumn(line, columnAt[static_cast<size_t>(place)], n, t, layout, profileName);
    // Separators stand between places and not after the last, so three columns give two
    // separators.
    if (place < layout.Columns.Count) line += layout.Separator;
  }
  line += "\r\n";
}

}  // namespace

bool SaveTraceHeaderCoordinates(bool openOutput, bool closeOutput, const std::string& dataFile,
                                const std::string& outputPath, const TraceHeaderAsciiLayout& layout,
                                TraceHeaderAsciiOutput& output) {
  const std::string profileName = platform::FileNameOfPath(dataFile);
  platform::RecordFile file;
  const bool readable = OpenAsciiSource(dataFile, file);
  if (!readable) platform::ShowError("error during opening inputdatafile " + dataFile);
  // The first profile of a common file that cannot be read leaves the file to the others.
  const bool opened = openOutput && (readable || !closeOutput) && output.Open(outputPath);
  if (!readable) {
    // Earlier profiles may have written their tables into this output, so the last one still
    // closes it even when its own data cannot be read.
    if (closeOutput) output.Close();
    return false;
  }
  if (openOutput && !opened) {
    file.Close();
    file.ClearIoResult();
    return false;
  }
  // The column at each place.
  std::array<int32_t, AsciiColumnTotal + 1> columnAt{};
  for (int32_t c = 1; c <= AsciiColumnTotal; ++c) {
    const int32_t place = layout.Columns.Place[static_cast<size_t>(c)];
    if (place >= 1 && place <= AsciiColumnTotal) columnAt[static_cast<size_t>(place)] = c;
  }
  const int32_t every = std::max(layout.NthTrace, 1);
  std::string line;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  for (int32_t n = 1; n <= h.NumberOfTraces && output.IsOpen(); ++n) {
    // Traces are read one after the other, so the skipped ones must be read as well to reach the
    // next. NthTrace 3 writes traces 3, 6, 9; values below 1 count as 1, which also keeps the
    // remainder from dividing by zero.
    if (!shell::ReadTrace(file, shell::Traces.TraceBuffer, h.NumberOfSamples)) break;
    if (n % every != 0) continue;
    line.clear();
    const shell::TTraceRecord& t = shell::Traces.TraceHeader;
    if (layout.Dst) {
      AppendDstRecord(line, n, t);
    } else {
      AppendFreeLine(line, n, t, layout, columnAt, profileName);
    }
    output.Append(line);
  }
  file.Close();
  file.ClearIoResult();
  if (!output.IsOpen()) return false;
  // Without closeOutput a true result means that the lines were accepted, not that the file is in
  // place yet.
  return !closeOutput || output.Close();
}

// --- Layout file ----------------------------------------------------------------------------

std::string AsciiLayoutFileName(const std::string& folder) {
  return platform::JoinPath(folder, "TraceHeaderAsciiFormat.txt");
}

bool WriteAsciiLayoutFile(const std::string& path, int32_t separatorIndex, const AsciiColumnPlaces& places) {
  std::string text = std::to_string(separatorIndex) + "\r\n";
  for (int32_t c = 1; c <= AsciiColumnTotal; ++c) {
    shell::AppendScientificField(text, places.Place[static_cast<size_t>(c)], 14);
    text += "\r\n";
  }
  return platform::WriteFileAtomically(path, text) == 0;
}

bool ReadAsciiLayoutFile(const std::string& path, int32_t& separatorIndex,
                         std::array<int32_t, AsciiColumnTotal + 1>& places) {
  io::TextLineInput input;
  if (!input.Open(path)) return false;
  std::array<double, AsciiColumnTotal + 1> numbers{};
  std::string line;
  for (double& number : numbers) {
    const std::vector<double> found = input.ReadLine(line) ? io::LeadingNumbers(line, 1) : std::vector<double>{};
    // The limit of 1000 keeps the later conversion to int32_t in range. All 16 numbers are
    // gathered in a local array first, so a bad line leaves the caller's values alone. Whether the
    // places lie in 0..15 and follow each other without gaps is not tested here.
    if (found.empty() || !std::isfinite(found.front()) || std::fabs(found.front()) > 1000) return false;
    number = found.front();
  }
  separatorIndex = static_cast<int32_t>(std::nearbyint(numbers[0]));
  for (int32_t c = 1; c <= AsciiColumnTotal; ++c) {
    places[static_cast<size_t>(c)] = static_cast<int32_t>(std::nearbyint(numbers[static_cast<size_t>(c)]));
  }
  return true;
}

// --- Batches --------------------------------------------------------------------------------

AsciiBatch AsciiBatchOf(const std::vector<std::string>& chosen) {
  AsciiBatch batch;
  if (chosen.empty()) return batch;
  batch.Folder = shell::ExtractDirectory(chosen.front(), true);
  batch.Truncated = chosen.size() > static_cast<size_t>(MaxAsciiBatchFiles);
  // The cut comes before the sorting, so the names kept are the first 5000 as chosen, not the
  // first 5000 by alphabet. The stable sort leaves names that differ just in case in their chosen
  // order.
  const size_t count = std::min(chosen.size(), static_cast<size_t>(MaxAsciiBatchFiles));
  for (size_t i = 0; i < count; ++i) batch.Names.push_back(platform::FileNameOfPath(chosen[i]));
  std::stable_sort(batch.Names.begin(), batch.Names.end(), [](const std::string& a, const std::string& b) {
    return shell::UpperCaseText(a) < shell::UpperCaseText(b);
  });
  return batch;
}

std::string AsciiBatchOutputName(const std::string& dataFileName, bool dst) {
  std::string name = shell::ExtractFileNameUpper(dataFileName);
  shell::RemoveFileExtension(name);
  return name + (dst ? ".dst" : ".txt");
}

}  // namespace headers
