#pragma once
// Messages, questions and file dialogs shown to the user. The program installs the Qt prompter,
// tests a scripted one, so that every text the user would see can be asserted.
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class MessageKind {
  Plain,        // plain message box, OK
  Information,  // information symbol, OK
  Warning,      // warning symbol, OK
  Error,        // error symbol, a single Abort button
};

struct FileDialogRequest {
  std::string title;
  std::string folder;       // initial folder, may be empty
  std::string fileName;     // initial file name, may be empty
  std::string filter;       // "description|*.ext;*.ext2|description|*.*" as the windows give it
  int filterIndex = 1;      // 1-based index of the filter shown first
  bool multiSelect = false; // open dialogs only
};

class Prompter {
 public:
  virtual ~Prompter() = default;
  virtual void ShowMessage(MessageKind kind, const std::string& text) = 0;
  // Modal yes/no question; true for Yes.
  virtual bool AskYesNo(const std::string& text) = 0;
  // File dialogs: the chosen names, empty when the user cancelled.
  virtual std::vector<std::string> ChooseOpenFiles(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> ChooseSaveFile(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> ChooseFolder(const std::string& title, const std::string& folder) = 0;
  // Modal one-line text question showing `value`: the typed text, none when cancelled.
  virtual std::optional<std::string> AskText(const std::string& caption, const std::string& prompt,
                                             const std::string& value) = 0;
};

// The prompter in use. Until one is installed, a prompter that writes messages to the standard
// error stream and answers No / cancel is used. SetPrompter(nullptr) returns to it; the
// prompter installed is not owned and must outlive its installation.
Prompter& CurrentPrompter();
void SetPrompter(Prompter* prompter);

// Shorthands for the common message boxes.
void ShowError(const std::string& text);
void ShowWarning(const std::string& text);
void ShowInformation(const std::string& text);
void ShowPlainMessage(const std::string& text);
bool AskYesNo(const std::string& text);
// The text question: OK stores the typed text into `value` and gives true; Cancel gives false
// and leaves `value` as it was.
bool AskText(const std::string& caption, const std::string& prompt, std::string& value);

// Messages and questions shown through the shorthands so far: a caller compares two counts to
// learn whether a routine it called has already told the user why it failed.
long ShownMessageCount();

}  // namespace platform
