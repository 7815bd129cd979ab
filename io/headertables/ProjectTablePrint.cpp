/*
 * Turns the table rows into plain text lines and prints them from the top of the page down,
 * opening further pages as needed. The print job must have begun before a page canvas is fetched,
 * and each page is set up before it is measured or drawn on.
 */
#include "io/headertables/ProjectTablePrint.h"

#include <algorithm>
#include <cstdint>

#include "platform/Printer.h"
#include "platform/Prompter.h"
#include "shell/state/ShellState.h"

namespace headers {

std::vector<std::string> TablePrintLines(const ProjectHeaderTable& table) {
  std::vector<std::string> lines;
  lines.reserve(table.Rows.size());
  for (const ProjectTableRow& row : table.Rows) {
    std::string line;
    for (const std::string& cell : row) line += " " + cell;
    lines.push_back(std::move(line));
  }
  return lines;
}

bool PrintProjectTable(const ProjectHeaderTable& table) {
  platform::PrinterDevice& printer = platform::CurrentPrinter();
  if (!printer.ConfirmPrint()) return false;
  printer.SetTitle("file header table");
  if (!printer.BeginDoc()) {
    platform::ShowError("no printer available");
    return false;
  }
  const int32_t pageHeight = printer.Capabilities().VertRes;
  platform::Canvas* page = printer.PageCanvas();
  const auto setUp = [](platform::Canvas& canvas) {
    canvas.font = shell::Globals.TextFont;
    canvas.brush.style = platform::BrushStyle::Clear;
  };
  int32_t y = 0;
  for (const std::string& line : TablePrintLines(table)) {
    // Without a canvas the loop ends, but the job is still closed by EndDoc.
    if (page == nullptr) break;
    setUp(*page);
    // At least 1, so that y advances even if the font reports no height.
    const int32_t h = std::max(1, page->TextHeight("H"));
    // A row that would pass the end of the page begins the next one.
    if (y > 0 && y + h > pageHeight) {
      printer.NewPage();
      page = printer.PageCanvas();
      y = 0;
      if (page == nullptr) break;
      setUp(*page);
    }
    page->TextOut(0, y, line);
    // With a page height of 100 and a text height of 20, lines start at 0, 40 and 80; the next
    // would start at 120 and opens a new page.
    y += 2 * h;
  }
  printer.EndDoc();
  return true;
}

}  // namespace headers
