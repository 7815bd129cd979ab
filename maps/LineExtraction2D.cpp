/*
 * Picks the traces of one line out of a 3D-file and writes them as a profile of their own.
 * Coordinates are read first, the line test turns them into 1-based trace numbers, and the writer
 * fetches those records again by number. Reading and writing go through the shared header and
 * trace globals, so the input's header must be the current one throughout. The trace record and
 * the header are put back after use.
 */
#include "maps/LineExtraction2D.h"

#include <cmath>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace maps {
namespace {

// Opens the 3D-file (found in another case too) with the current header's record length.
bool OpenInput(platform::RecordFile& file, const std::string& dataFile) {
  // When no match is found the name is used as given, so that opening it fails and leads to the
  // message.
  const std::string path = platform::ResolvePathIgnoringCase(dataFile).value_or(dataFile);
  if (file.Open(path, platform::OpenMode::ReadOnly, shell::TraceRecordLength())) return true;
  file.ClearIoResult();
  platform::ShowError("error during assigning datafile " + dataFile);
  return false;
}

// Keeps the current trace record and gives it back at the end of the scope.
class KeptTraceRecord {
 public:
  // Reading a trace overwrites the shared record, so a function that reads in a loop creates one
  // of these first. Only the trace header is kept, not the sample buffer.
  KeptTraceRecord() : kept_(shell::Traces.TraceHeader) {}
  ~KeptTraceRecord() { shell::Traces.TraceHeader = kept_; }
  KeptTraceRecord(const KeptTraceRecord&) = delete;
  KeptTraceRecord& operator=(const KeptTraceRecord&) = delete;

 private:
  shell::TTraceRecord kept_;
};

// Writes the header of the extracted line: the current header with its trace count and line
// ends; the header globals are the same afterwards.
bool WriteExtractedHeader(const std::string& headerFile, int32_t traceCount, const TraceCoordinates& first,
                          const TraceCoordinates& last) {
  // The header writer takes its values from the globals, so the line's values are placed there for
  // the call and the full copy is put back whether or not writing succeeded.
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const shell::FileHeaderGlobals kept = h;
  h.NumberOfTraces = h.HeaderTraceCount = traceCount;
  h.XStart = first.RecX;
  h.YStart = first.RecY;
  h.XEnd = last.RecX;
  h.YEnd = last.RecY;
  h.OutputHeaderFileName = headerFile;
  const bool written = shell::WriteFileHeader(false);
  h = kept;
  return written;
}

}  // namespace

// An empty list means the file opened but gave no trace; only a failed opening gives no value.
std::optional<std::vector<TraceCoordinates>> ReadTraceCoordinates(const std::string& dataFile) {
  platform::RecordFile file;
  if (!OpenInput(file, dataFile)) return std::nullopt;
  const KeptTraceRecord keptRecord;
  std::vector<TraceCoordinates> traces;
  // A reference, not a copy: each ReadTrace below refreshes what it shows.
  const shell::TTraceRecord& t = shell::Traces.TraceHeader;
  for (int32_t i = 1; i <= shell::FileHeader.NumberOfTraces; ++i) {
    // A file shorter than its header says ends the loop without a message, and the traces read so
    // far are returned.
    if (!shell::ReadTrace(file, shell::Traces.TraceBuffer, shell::FileHeader.NumberOfSamples)) break;
    traces.push_back({t.ShotX, t.ShotY, t.ShotZ, t.RecX, t.RecY, t.RecZ});
  }
  file.Close();
  file.ClearIoResult();
  return traces;
}

std::vector<int32_t> TracesOnLine(const std::vector<TraceCoordinates>& traces, LineOrientation orientation,
                                  float lateralPosition, float maxDeviation) {
  std::vector<int32_t> chosen;
  const float p = lateralPosition;
  const float d = maxDeviation;
  for (std::size_t j = 0; j < traces.size(); ++j) {
    const TraceCoordinates& t = traces[j];
    // The receiver's and the shot's coordinate across the line.
    const auto b = static_cast<float>(orientation == LineOrientation::AlongX ? t.RecY : t.RecX);
    const auto c = static_cast<float>(orientation == LineOrientation::AlongX ? t.ShotY : t.ShotX);
    // With the line at 2 and a deviation of 0.5, a shot at 2.4 passes and one at 1.6 fails,
    // because its difference has the other sign. With deviation 0 the shot must equal the
    // position. The receiver tolerance amounts to equality for ordinary values, since
    // single-precision numbers near 1 lie about 1e-7 apart.
    if (std::fabs(d) >= std::fabs(c - p) && shell::SignOfSingle(c - p) == shell::SignOfSingle(d) &&
        std::fabs(b - p) <= 1e-10F) {
      // Trace numbers start at 1; WriteLineFrom3DFile takes the 1 off again when it seeks.
      chosen.push_back(static_cast<int32_t>(j + 1));
    }
  }
  return chosen;
}

std::optional<ExtractionOutput> ExtractionOutputFor(const std::string& rawDataFolder, const std::string& name,
                                                    const std::string& inputFile) {
  if (name.empty() || name.find_first_of("/\\") != std::string::npos) {
    platform::ShowError("2D-filename " + name + " is no file name - please change");
    return std::nullopt;
  }
  ExtractionOutput output;
  output.DataFile = platform::JoinPath(rawDataFolder, name + ".DAT");
  // Cuts off "DAT" but keeps the dot: line1.DAT gives line1.PAR.
  output.HeaderFile = output.DataFile.substr(0, output.DataFile.size() - 3) + "PAR";
  // Both names are resolved to the spelling on disk before they are compared; an output that does
  // not exist yet keeps its own.
  const std::string input = platform::ResolvePathIgnoringCase(inputFile).value_or(inputFile);
  const std::string target = platform::ResolvePathIgnoringCase(output.DataFile).value_or(output.DataFile);
  // The header is compared as well, since the input's header could be overwritten even where the
  // data file names differ.
  if (platform::EqualsIgnoreCase(target, input) || platform::EqualsIgnoreCase(output.HeaderFile, shell::HeaderFileNameFor(input))) {
    platform::ShowError("inputfile name = output file name - please change 2D-filename");
    return std::nullopt;
  }
  return output;
}

bool WriteLineFrom3DFile(const std::string& inputFile, const std::vector<int32_t>& traces,
                         const ExtractionOutput& output) {
  platform::RecordFile in;
  if (!OpenInput(in, inputFile)) return false;
  const int32_t length = shell::TraceRecordLength();
  platform::AtomicFileWriter out;
  if (!out.Begin(output.DataFile, length)) {
    out.IoResult();
    platform::ShowError("error during writing datafile " + output.DataFile);
    return false;
  }
  const KeptTraceRecord keptRecord;
  const shell::TTraceRecord& t = shell::Traces.TraceHeader;
  // With an empty trace list both stay zero, and so do the line ends in the header.
  TraceCoordinates first, last;
  bool failed = false;
  for (std::size_t k = 0; k < traces.size() && !failed; ++k) {
    shell::SeekRecord64(in, traces[k] - 1);
    if (!shell::ReadTrace(in, shell::Traces.TraceBuffer, shell::FileHeader.NumberOfSamples)) {
      platform::ShowError("error during reading datafile " + inputFile);
      failed = true;
      break;
    }
    (k == 0 ? first : last) = {t.ShotX, t.ShotY, t.ShotZ, t.RecX, t.RecY, t.RecZ};
    // Lets a line of a single trace end where it starts.
    if (k == 0) last = first;
    // Sets failed when the trace cannot be written, which ends the loop.
    shell::WriteTrace(out.File(), shell::Traces.TraceBuffer, shell::Traces.TraceHeader,
                      shell::FileHeader.NumberOfSamples, output.DataFile, length, failed);
  }
  in.Close();
  in.ClearIoResult();
  if (failed) return false;
  // Must be asked before the header is written, because afterwards the file exists in either case.
  const bool headerExisted = platform::FileExists(output.HeaderFile);
  if (!WriteExtractedHeader(output.HeaderFile, static_cast<int32_t>(traces.size()), first, last)) return false;
  if (!out.Commit()) {
    out.IoResult();
    // A header without its data file is no profile.
    if (!headerExisted) platform::DeleteFile(output.HeaderFile);
    platform::ShowError("error during writing datafile " + output.DataFile);
    return false;
  }
  return true;
}

}  // namespace maps
