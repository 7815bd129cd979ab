#include "platform/Prompter.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {

const char* MessageKindLabel(MessageKind kind) {
  switch (kind) {
    case MessageKind::Plain: return "message";
    case MessageKind::Information: return "information";
    case MessageKind::Warning: return "warning";
    case MessageKind::Error: return "error";
  }
  return "message";
}

// Used until the program or a test installs a prompter: nobody can answer, so every
// question gets No and every dialog is cancelled.
class StandardErrorPrompter : public Prompter {
 public:
  void ShowMessage(MessageKind kind, const std::string& text) override {
    std::fprintf(stderr, "[%s] %s\n", MessageKindLabel(kind), text.c_str());
  }
  bool AskYesNo(const std::string& text) override {
    std::fprintf(stderr, "[question, answered no] %s\n", text.c_str());
    return false;
  }
  std::vector<std::string> ChooseOpenFiles(const FileDialogRequest& request) override {
    std::fprintf(stderr, "[open dialog, cancelled] %s\n", request.title.c_str());
    return {};
  }
  std::optional<std::string> ChooseSaveFile(const FileDialogRequest& request) override {
    std::fprintf(stderr, "[save dialog, cancelled] %s\n", request.title.c_str());
    return std::nullopt;
  }
  std::optional<std::string> ChooseFolder(const std::string& title, const std::string&) override {
    std::fprintf(stderr, "[folder dialog, cancelled] %s\n", title.c_str());
    return std::nullopt;
  }
  std::optional<std::string> AskText(const std::string&, const std::string& prompt, const std::string&) override {
    std::fprintf(stderr, "[text question, cancelled] %s\n", prompt.c_str());
    return std::nullopt;
  }
};

// File-local: the stateless fallback of CurrentPrompter.
StandardErrorPrompter standardErrorPrompter;
// File-local: reached only through SetPrompter; its installer removes it, so no reset may clear it.
Prompter* installedPrompter = nullptr;
// File-local: read only through ShownMessageCount, as the difference of two counts.
long shownMessages = 0;

}  // namespace

Prompter& CurrentPrompter() {
  return installedPrompter != nullptr ? *installedPrompter : standardErrorPrompter;
}

void SetPrompter(Prompter* prompter) { installedPrompter = prompter; }

void ShowError(const std::string& text) {
  ++shownMessages;
  CurrentPrompter().ShowMessage(MessageKind::Error, text);
}
void ShowWarning(const std::string& text) {
  ++shownMessages;
  CurrentPrompter().ShowMessage(MessageKind::Warning, text);
}
void ShowInformation(const std::string& text) {
  ++shownMessages;
  CurrentPrompter().ShowMessage(MessageKind::Information, text);
}
void ShowPlainMessage(const std::string& text) {
  ++shownMessages;
  CurrentPrompter().ShowMessage(MessageKind::Plain, text);
}
bool AskYesNo(const std::string& text) {
  ++shownMessages;
  return CurrentPrompter().AskYesNo(text);
}

bool AskText(const std::string& caption, const std::string& prompt, std::string& value) {
  ++shownMessages;
  std::optional<std::string> typed = CurrentPrompter().AskText(caption, prompt, value);
  if (!typed) return false;
  value = std::move(*typed);
  return true;
}

long ShownMessageCount() { return shownMessages; }

}  // namespace platform
