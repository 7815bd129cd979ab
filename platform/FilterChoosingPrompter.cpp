#include "platform/FilterChoosingPrompter.h"

namespace platform {

std::vector<std::string> ChooseOpenFilesWithFilter(const FileDialogRequest& request, int& filterIndex) {
  Prompter& prompter = CurrentPrompter();
  if (auto* choosing = dynamic_cast<FilterChoosingPrompter*>(&prompter)) {
    return choosing->ChooseOpenFilesWithFilter(request, filterIndex);
  }
  filterIndex = request.filterIndex;
  return prompter.ChooseOpenFiles(request);
}

std::optional<std::string> ChooseSaveFileWithFilter(const FileDialogRequest& request, int& filterIndex) {
  Prompter& prompter = CurrentPrompter();
  if (auto* choosing = dynamic_cast<FilterChoosingPrompter*>(&prompter)) {
    return choosing->ChooseSaveFileWithFilter(request, filterIndex);
  }
  filterIndex = request.filterIndex;
  return prompter.ChooseSaveFile(request);
}

}  // namespace platform
