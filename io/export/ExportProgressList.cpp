/*
 * Keeps the progress lines in ExportRun.ListLines and calls the ListChanged callback after each
 * change, once the list holds the new text.
 */
#include "io/export/ExportProgressList.h"

#include "headers/IoState.h"

namespace io {

namespace {

void ShowExportList() {
  // Without a callback the lines are still collected.
  if (ExportRun.ListChanged) ExportRun.ListChanged();
}

}  // namespace

void AddExportListLine(const std::string& line) {
  ExportRun.ListLines.push_back(line);
  ShowExportList();
}

void ReplaceLastExportListLine(const std::string& line) {
  if (ExportRun.ListLines.empty()) {
    ExportRun.ListLines.push_back(line);
  } else {
    ExportRun.ListLines.back() = line;
  }
  ShowExportList();
}

}  // namespace io
