/*
 * Reads the import report IMPORT.REP of the project folder, either into list items that fit a
 * given width or into a text copy under a name the user chooses. Both ways take the lines through
 * ReadReportLine from a stream opened in binary mode, so reports with LF and CR LF line ends give
 * the same lines. The report is opened anew on each call and nothing is kept in between.
 */
#include "io/import/ImportReportView.h"

#include <ctime>
#include <filesystem>
#include <fstream>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/state/ShellState.h"
#include "shell/text/DateTimeTexts.h"

namespace io {

namespace {

// The next line of a text file without its line end; false at the end.
bool ReadReportLine(std::ifstream& file, std::string& line) {
  if (!std::getline(file, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// "dd.mm.yyyy hh:mm:ss" of now.
std::string NowText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return shell::FormatDateDdMmYyyy(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) + " " +
         shell::FormatTimeHhMmSs(local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace

std::string ImportReportPath() { return platform::JoinPath(shell::Globals.ProjectDir, "IMPORT.REP"); }

bool ImportReportItems(const std::function<bool(const std::string& text)>& fitsListWidth,
                       std::vector<std::string>& items,
                       const std::function<std::string(const std::string& line)>& listedText) {
  items.clear();
  std::ifstream report(ImportReportPath(), std::ios::binary);
  if (!report) return false;
  std::string line;
  while (ReadReportLine(report, line)) {
    if (listedText) {
      line = listedText(line);
    } else {
      // For a line of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
      // whole line is erased.
      line.erase(line.find_last_not_of(' ') + 1);
    }
    if (fitsListWidth(line)) {
      items.push_back(line);
    } else {
      // The cut is by character count, not at a word: 101 characters give items of 50 and 51.
      items.push_back(line.substr(0, line.size() / 2));
      items.push_back(line.substr(line.size() / 2));
    }
  }
  return true;
}

void SaveImportReport() {
  if (shell::Globals.Quick2DMode || shell::Globals.CrossholeMode) return;
  platform::FileDialogRequest request;
  request.folder = platform::JoinPath(shell::Globals.ProjectDir, "ASCII");
  request.filter = "text file(*.txt)|*.txt";
  std::optional<std::string> target = platform::CurrentPrompter().ChooseSaveFile(request);
  if (!target) return;
  if (!std::filesystem::path(*target).has_extension()) *target += ".TXT";

  std::ifstream report(ImportReportPath(), std::ios::binary);
  platform::AtomicFileWriter copy;
  // The report is tested first, so without one the copy is never begun.
  if (!report || !copy.Begin(*target)) return;
  std::string line;
  bool first = true;
  while (ReadReportLine(report, line)) {
    // The report's own first line is replaced by a heading with the time of saving.
    if (first) line = "Report for digital converion from " + NowText();
    first = false;
    copy.File().Bytes().Write(line + "\r\n");
  }
  if (!copy.Commit()) copy.IoResult();  // the chosen file stays as it was
}

}  // namespace io
