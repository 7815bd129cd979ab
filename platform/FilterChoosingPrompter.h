#pragma once
// Open dialogs that also tell which of their filters the user chose, for the windows whose
// filters choose a file format. The program's and the tests' prompters offer it.
#include <optional>
#include <string>
#include <vector>

#include "platform/Prompter.h"

namespace platform {

class FilterChoosingPrompter {
 public:
  virtual ~FilterChoosingPrompter() = default;
  // As Prompter::ChooseOpenFiles; filterIndex := the 1-based index of the filter chosen.
  virtual std::vector<std::string> ChooseOpenFilesWithFilter(const FileDialogRequest& request, int& filterIndex) = 0;
  // As Prompter::ChooseSaveFile; filterIndex := the 1-based index of the filter chosen.
  virtual std::optional<std::string> ChooseSaveFileWithFilter(const FileDialogRequest& request, int& filterIndex) = 0;
};

// An open dialog of the current prompter; filterIndex := the filter chosen, or the request's
// own when the prompter cannot tell.
std::vector<std::string> ChooseOpenFilesWithFilter(const FileDialogRequest& request, int& filterIndex);
// The same for a save dialog.
std::optional<std::string> ChooseSaveFileWithFilter(const FileDialogRequest& request, int& filterIndex);

}  // namespace platform
