/*
 * Turns each trace into its own file by patching the current sampling into the header block of its
 * recording and appending the 16-bit samples. WriteHeader has to succeed first, because it opens
 * the block file and creates the staging folder that WriteTrace fills. Finish then renames the
 * files listed in staged_ into the export folder. A non-empty stagingFolder_ is the sign that
 * there is still something to clean up, which the destructor relies on when an export stops early.
 */
#include "io/export/BgrEmrExport.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "headers/IoState.h"
#include "headers/RadarHeaderText.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"

namespace io {

namespace {

constexpr size_t kNameCharacters = 8;
constexpr int32_t kNoDecimals = 0;

// Puts the first `width` characters of `text` at `offset` of the block.
void PutBgrField(BgrEmrHeaderBlock& block, size_t offset, size_t width, const std::string& text) {
  // Only the bytes of the text are written, without a terminator. A text shorter than the field
  // would leave old bytes of the block behind it, so callers format to the full field width.
  std::memcpy(&block[offset], text.data(), std::min(width, text.size()));
}

bool IsNameSeparatorOrControl(unsigned char c) { return c == ' ' || c == '/' || c == '\\' || c < 32 || c == 127; }

// Staging folders tried in the export folder before giving up.
constexpr int32_t kStagingAttempts = 100;

// False when a folder, or a file this user may not write, stands at `path`.
bool MayBeReplaced(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) return true;
  using std::filesystem::perms;
  // On POSIX systems a rename needs write permission for the folder, not for the file it replaces,
  // so a write-protected file would be overwritten unless its permission bits are looked at here.
  return std::filesystem::is_regular_file(status) && (status.permissions() & perms::owner_write) != perms::none;
}

}  // namespace

std::string BgrEmrFileName(const BgrEmrHeaderBlock& block) {
  std::string stem(reinterpret_cast<const char*>(block.data()), kNameCharacters);
  for (char& c : stem) {
    if (IsNameSeparatorOrControl(static_cast<unsigned char>(c))) c = '_';
  }
  // No ".." inside the name or with the point of the extension.
  const std::string original = stem;
  // The neighbours are read from the unchanged copy. In "A..B1234" both points become "_", giving
  // "A__B1234"; testing the string being edited would miss the second one. A single point inside
  // the name stays, but one in the last place goes because ".BIN" follows it.
  for (size_t i = 0; i < stem.size(); ++i) {
    const bool pointBefore = i > 0 && original[i - 1] == '.';
    const bool pointAfter = i + 1 == stem.size() || original[i + 1] == '.';
    if (original[i] == '.' && (pointBefore || pointAfter)) stem[i] = '_';
  }
  return stem + ".BIN";
}

void FillBgrEmrSampling(BgrEmrHeaderBlock& block) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  PutBgrField(block, 205, 5, shell::FixedField(h.TimeRange, 5, kNoDecimals));
  // The increment is stored in thousandths as a whole number: 0.2 becomes 200.
  PutBgrField(block, 211, 4, shell::FixedField(h.TimeIncrement * 1000.0, 4, kNoDecimals));
  PutBgrField(block, 631, 6, shell::FixedField(h.StartTime, 6, kNoDecimals));
  PutBgrField(block, 638, 6, shell::IntegerField(h.NumberOfSamples, 6));
}

BgrEmrExportWriter::BgrEmrExportWriter(std::string dataFileName) : dataFileName_(std::move(dataFileName)) {}

// Does nothing after a successful Finish, which has already cleared the folder name.
BgrEmrExportWriter::~BgrEmrExportWriter() { RemoveStagingFolder(); }

bool BgrEmrExportWriter::WriteHeader(platform::BinaryFile&) {
  const std::string rawData = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA");
  const std::string name = std::filesystem::path(dataFileName_).stem().string() + ".BGE";
  headersPath_ = CompanionFilePath(platform::JoinPath(rawData, name));
  if (!headers_.Open(headersPath_, platform::OpenMode::ReadOnly)) {
    platform::ShowError("error during opening BGR header file " + headersPath_);
    return false;
  }
  // Comes last so that a missing header file leaves no empty staging folder behind.
  return CreateStagingFolder();
}

bool BgrEmrExportWriter::CreateStagingFolder() {
  const std::string& folder = ExportRun.ExportDirectory;
  for (int32_t attempt = 0; attempt < kStagingAttempts; ++attempt) {
    const std::string candidate = platform::JoinPath(folder, ".BGREMR.~" + std::to_string(attempt));
    std::error_code error;
    // create_directory gives true only for a folder it made itself. False without an error means
    // that the folder already exists, perhaps from another export, so the next number is tried and
    // its content is never mixed with ours. A real error ends the loop.
    if (std::filesystem::create_directory(candidate, error)) {
      stagingFolder_ = candidate;
      return true;
    }
    if (error) break;
  }
  platform::ShowError("error during opening outputfile " + folder);
  return false;
}

void BgrEmrExportWriter::RemoveStagingFolder() {
  if (stagingFolder_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(stagingFolder_, ignored);
  stagingFolder_.clear();
}

bool BgrEmrExportWriter::ReadBlock(int32_t recording, BgrEmrHeaderBlock& block) {
  // Recordings count from 1: number 3 starts at byte 2048 and needs a file of at least 3072 bytes.
  // The product is formed in 64 bits so that large numbers cannot overflow.
  const int64_t start = (int64_t{recording} - 1) * BgrEmrExportBlockBytes;
  const int64_t size = headers_.Size();
  if (recording < 1 || start + BgrEmrExportBlockBytes > size) return false;
  return headers_.Seek(start) && headers_.Read(block.data(), block.size());
}

std::string BgrEmrExportWriter::UniqueFileName(const BgrEmrHeaderBlock& block, int32_t counter) {
  std::string name = BgrEmrFileName(block);
  // If "ABCDEFGH.BIN" is taken, trace 7 gets "ABCDEFGH_7.BIN", and should that be taken too,
  // "ABCDEFGH_7_7.BIN". Only names of this export count; files already in the folder are simply
  // replaced.
  if (names_.contains(name)) {
    std::string stem = name.substr(0, name.size() - 4);
    do {
      stem += "_" + std::to_string(counter);
    } while (names_.contains(stem + ".BIN"));
    name = stem + ".BIN";
    if (renamed_++ == 0) firstRenamed_ = name;
  }
  names_.insert(name);
  return name;
}

bool BgrEmrExportWriter::WriteTrace(platform::BinaryFile&, const RecordExportTrace& trace) {
  // The block is chosen by the ensemble number in the trace header, not by the trace's place in
  // the export. Traces with the same ensemble number therefore share a block and get their names
  // told apart by UniqueFileName.
  const int32_t recording = shell::Traces.TraceHeader.EnsembleNumber;
  BgrEmrHeaderBlock block{};
  if (!ReadBlock(recording, block)) {
    platform::ShowError("no BGR header for trace " + std::to_string(trace.Counter) + " (recording " +
                        std::to_string(recording) + ") in " + headersPath_);
    return false;
  }
  FillBgrEmrSampling(block);
  const std::string name = UniqueFileName(block, trace.Counter);
  const std::string path = platform::JoinPath(ExportRun.ExportDirectory, name);
  content_.assign(reinterpret_cast<const char*>(block.data()), block.size());
  content_.append(reinterpret_cast<const char*>(trace.Samples16.data()), trace.Samples16.size_bytes());
  // The final place is tested while staging, so a refusal comes before any file in the export
  // folder has been touched.
  if (!MayBeReplaced(path) ||
      platform::WriteFileAtomically(platform::JoinPath(stagingFolder_, name), content_) != 0) {
    platform::ShowError("error during writing outputfile " + path);
    return false;
  }
  // Recorded only after the file is completely written, since Finish renames every name in this
  // list.
  staged_.push_back(name);
  ExportRun.OutputFileName = path;
  return true;
}

bool BgrEmrExportWriter::Finish() {
  for (const std::string& name : staged_) {
    const std::string path = platform::JoinPath(ExportRun.ExportDirectory, name);
    std::error_code error;
    // Replaces an older file of the same name. The staging folder lies inside the export folder,
    // so this is a move within one folder tree and not a copy.
    std::filesystem::rename(platform::JoinPath(stagingFolder_, name), path, error);
    if (error) {
      platform::ShowError("error during writing outputfile " + path);
      return false;
    }
  }
  RemoveStagingFolder();
  if (renamed_ > 0) {
    platform::ShowWarning(std::to_string(renamed_) +
                          " trace(s) repeat the file name of an earlier trace - they got their trace number added, "
                          "the first: " +
                          firstRenamed_);
  }
  return true;
}

}  // namespace io
