#pragma once
// The prompter of the windowed programs: modal message boxes and file dialogs.
#include <QStringList>

#include "platform/FilterChoosingPrompter.h"
#include "platform/Prompter.h"
#include "platform/YesNoCancelPrompter.h"

namespace platform {

class QtPrompter : public Prompter, public FilterChoosingPrompter, public YesNoCancelPrompter {
 public:
  void ShowMessage(MessageKind kind, const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  YesNoCancel AskYesNoCancel(const std::string& text) override;
  std::vector<std::string> ChooseOpenFiles(const FileDialogRequest& request) override;
  std::vector<std::string> ChooseOpenFilesWithFilter(const FileDialogRequest& request, int& filterIndex) override;
  std::optional<std::string> ChooseSaveFileWithFilter(const FileDialogRequest& request, int& filterIndex) override;
  std::optional<std::string> ChooseSaveFile(const FileDialogRequest& request) override;
  std::optional<std::string> ChooseFolder(const std::string& title, const std::string& folder) override;
  std::optional<std::string> AskText(const std::string& caption, const std::string& prompt,
                                     const std::string& value) override;
};

// The name filters of a file dialog from the windows' filter text "description|patterns|..."
// (patterns separated by ';'): one "description (patterns)" entry per pair, "*.*" meaning every
// file. An empty text gives no filters.
QStringList QtNameFilters(const std::string& filter);

}  // namespace platform
