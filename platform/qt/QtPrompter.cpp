/*
 * Asks the user through modal message boxes, file dialogs and a text query, and converts texts and
 * paths between the program's strings and Qt's on the way. Message boxes all run through one
 * helper, which returns the button pressed. The open and save dialogs share a builder that sets
 * title, folder, filters and preselected name; the calling method then adds the mode, runs the
 * dialog and translates the result. Filter numbers count from 1 outside and from 0 in Qt's lists.
 */
#include "platform/qt/QtPrompter.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <memory>

#include "platform/qt/TextQuery.h"
#include "platform/qt/Win1252.h"

namespace platform {
namespace {

// Message texts may break lines with a carriage return alone.
QString MessageText(const std::string& text) {
  // Pairs go first, or each would give two breaks: "a\r\nb" becomes "a\nb", where replacing the
  // lone '\r' first would leave "a\n\nb".
  QString result = FromWin1252(text);
  result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return result;
}

// File names travel in the file system's own encoding, so that a chosen name opens as it is.
QString PathToQt(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
std::string PathFromQt(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Returns the StandardButton that closed the box. With no active window the parent is null and the
// box stands on its own.
int RunMessageBox(QMessageBox::Icon icon, const QString& title, const std::string& text,
                  QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, title, MessageText(text), buttons, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);  // a file name is never read as markup
  return box.exec();
}

// A QFileDialog can be neither copied nor moved, hence the pointer; its owner deletes the dialog
// on leaving the calling method instead of leaving it to the parent window.
std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogRequest& request) {
  auto dialog = std::make_unique<QFileDialog>(QApplication::activeWindow(), FromWin1252(request.title),
                                              PathToQt(request.folder));
  const QStringList filters = QtNameFilters(request.filter);
  if (!filters.isEmpty()) {
    dialog->setNameFilters(filters);
    // With three filters, index 2 selects filters[1], while 0 or 4 falls back to the first entry.
    const int index = request.filterIndex >= 1 && request.filterIndex <= filters.size() ? request.filterIndex : 1;
    dialog->selectNameFilter(filters[index - 1]);
  }
  if (!request.fileName.empty()) dialog->selectFile(PathToQt(request.fileName));
  return dialog;
}

}  // namespace

QStringList QtNameFilters(const std::string& filter) {
  const QStringList parts = FromWin1252(filter).split(QLatin1Char('|'));
  QStringList result;
  // Takes the parts two by two: "Text|*.txt;*.dat|All|*.*" gives "Text (*.txt *.dat)" and "All
  // (*)". A last description without patterns is dropped, and an empty text splits into a single
  // part, so the loop does not run.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      const QString trimmed = pattern.trimmed();
      if (!trimmed.isEmpty()) patterns.push_back(trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
    }
    // A pair whose patterns are blank still gets an entry, one that shows every file.
    if (patterns.isEmpty()) patterns.push_back(QStringLiteral("*"));
    // The dialog takes the patterns from the parentheses at the end of the entry.
    const QString description = parts[i].trimmed();
    const QString patternList = QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    // "Text (*.txt)" with the pattern *.txt stays as it is, but "All (*.*)" with *.* becomes "All
    // (*.*) (*)", because the pattern was rewritten above.
    result.push_back(description.endsWith(patternList) ? description : description + QLatin1Char(' ') + patternList);
  }
  return result;
}

void QtPrompter::ShowMessage(MessageKind kind, const std::string& text) {
  switch (kind) {
    case MessageKind::Error: RunMessageBox(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Abort); break;
    case MessageKind::Warning: RunMessageBox(QMessageBox::Warning, QStringLiteral("Warning"), text, QMessageBox::Ok); break;
    case MessageKind::Information:
      RunMessageBox(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::Ok);
      break;
    case MessageKind::Plain:
      RunMessageBox(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok);
      break;
  }
}

bool QtPrompter::AskYesNo(const std::string& text) {
  // Closing the box without an answer counts as no.
  return RunMessageBox(QMessageBox::Question, QStringLiteral("Confirm"), text, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

YesNoCancel QtPrompter::AskYesNoCancel(const std::string& text) {
  const int answer = RunMessageBox(QMessageBox::Question, QStringLiteral("Confirm"), text,
                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  if (answer == QMessageBox::Yes) return YesNoCancel::Yes;
  // Whatever is neither Yes nor No, such as closing the box, counts as Cancel.
  return answer == QMessageBox::No ? YesNoCancel::No : YesNoCancel::Cancel;
}

std::vector<std::string> QtPrompter::ChooseOpenFiles(const FileDialogRequest& request) {
  // Receives the chosen filter number, which this caller has no use for.
  int filterIndex = 0;
  return ChooseOpenFilesWithFilter(request, filterIndex);
}

std::vector<std::string> QtPrompter::ChooseOpenFilesWithFilter(const FileDialogRequest& request, int& filterIndex) {
  auto dialog = MakeFileDialog(request);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(request.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  // Set before the dialog runs, so that after a cancel the caller gets back the requested number,
  // even one outside the list.
  filterIndex = request.filterIndex;
  std::vector<std::string> names;
  if (dialog->exec() != QDialog::Accepted) return names;
  // The selected filter is known only by its text, so it is looked up in the list; of two equal
  // entries the first one counts. Position 0 is reported as 1, and a text that is not found leaves
  // the requested number.
  const qsizetype chosen = dialog->nameFilters().indexOf(dialog->selectedNameFilter());
  if (chosen >= 0) filterIndex = static_cast<int>(chosen) + 1;
  for (const QString& name : dialog->selectedFiles()) names.push_back(PathFromQt(name));
  return names;
}

std::optional<std::string> QtPrompter::ChooseSaveFile(const FileDialogRequest& request) {
  int filterIndex = request.filterIndex;
  return ChooseSaveFileWithFilter(request, filterIndex);
}

std::optional<std::string> QtPrompter::ChooseSaveFileWithFilter(const FileDialogRequest& request, int& filterIndex) {
  auto dialog = MakeFileDialog(request);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  // The windows ask about existing files themselves where they need to.
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  filterIndex = request.filterIndex;
  // The check for an empty selection protects the front() below; both cases reach the caller as no
  // choice.
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  const qsizetype chosen = dialog->nameFilters().indexOf(dialog->selectedNameFilter());
  if (chosen >= 0) filterIndex = static_cast<int>(chosen) + 1;
  return PathFromQt(dialog->selectedFiles().front());
}

std::optional<std::string> QtPrompter::ChooseFolder(const std::string& title, const std::string& folder) {
  QFileDialog dialog(QApplication::activeWindow(), FromWin1252(title), PathToQt(folder));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return PathFromQt(dialog.selectedFiles().front());
}

std::optional<std::string> QtPrompter::AskText(const std::string& caption, const std::string& prompt,
                                               const std::string& value) {
  // The query works on a copy, so a cancelled edit is dropped and an accepted empty text still
  // differs from nullopt.
  std::string typed = value;
  if (!InputQueryText(caption, prompt, typed)) return std::nullopt;
  return typed;
}

}  // namespace platform
