#include "shell/forms/ListBoxForm.h"

#include <QFile>
#include <QListWidget>
#include <QPalette>
#include <fstream>

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/Win1252.h"
#include "shell/state/ShellState.h"

namespace shell {

namespace {

// The report font as a widget font: name, size in points, style and colour.
void ListBoxApplyReportFont(QListWidget& listBox) {
  const platform::Font& font = Globals.ReportFont;
  listBox.setFont(platform::ToQFont(font));
  QPalette palette = listBox.palette();
  palette.setColor(QPalette::Text, platform::ToQColor(font.color));
  listBox.setPalette(palette);
}

}  // namespace

void ShowTextFileInListBox(const std::string& fileName, QListWidget& listBox, QWidget& closeControl) {
  std::ifstream file(fileName, std::ios::binary);
  if (!platform::FileExists(fileName) || !file) return;

  listBox.setVisible(true);
  listBox.clear();
  closeControl.setVisible(true);
  ListBoxApplyReportFont(listBox);
  listBox.addItem(QStringLiteral("output on file ") + QFile::decodeName(fileName.c_str()));

  QStringList lines;
  std::string line;
  while (lines.size() < MaxListBoxLines - 1 && std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();  // lines written on Windows
    lines.append(platform::FromWin1252(line));
  }
  listBox.addItems(lines);
  // The limit stopped the reading when more of the file follows.
  if (lines.size() == MaxListBoxLines - 1 && file.peek() != std::ifstream::traits_type::eof()) {
    platform::ShowInformation(
        "data (completely stored) could not be shown completely - use any editor to edit the ASCII-data");
  }
}

}  // namespace shell
