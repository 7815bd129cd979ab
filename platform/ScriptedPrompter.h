#pragma once
// Prompter for tests: records every message and question with its exact text and answers
// questions and file dialogs from answers queued by the test. A question or dialog without a
// queued answer is recorded as unscripted, reported to the unscripted-prompt handler and
// answered No / cancelled.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/FilterChoosingPrompter.h"
#include "platform/Prompter.h"
#include "platform/YesNoCancelPrompter.h"

namespace platform {

struct ShownMessage {
  MessageKind kind;
  std::string text;
  bool operator==(const ShownMessage&) const = default;
};

class ScriptedPrompter : public Prompter, public FilterChoosingPrompter, public YesNoCancelPrompter {
 public:
  // Answers, used in the order queued, one queue per kind of question.
  void QueueYesNo(bool yes);
  void QueueYesNoCancel(YesNoCancel answer);
  void QueueOpenFiles(std::vector<std::string> names);  // empty: cancelled
  // An open dialog answered with `names` chosen under filter `filterIndex` (1-based).
  void QueueOpenFiles(std::vector<std::string> names, int filterIndex);
  void QueueSaveFile(std::optional<std::string> name);  // nullopt: cancelled
  // A save dialog answered with `name` chosen under filter `filterIndex` (1-based).
  void QueueSaveFile(std::optional<std::string> name, int filterIndex);
  void QueueText(std::optional<std::string> text);      // nullopt: cancelled

  void ShowMessage(MessageKind kind, const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  // Recorded among the questions; unscripted it is answered Cancel.
  YesNoCancel AskYesNoCancel(const std::string& text) override;
  std::vector<std::string> ChooseOpenFiles(const FileDialogRequest& request) override;
  std::vector<std::string> ChooseOpenFilesWithFilter(const FileDialogRequest& request, int& filterIndex) override;
  std::optional<std::string> ChooseSaveFile(const FileDialogRequest& request) override;
  std::optional<std::string> ChooseSaveFileWithFilter(const FileDialogRequest& request, int& filterIndex) override;
  // No window asks for a folder yet: the choice is recorded and answered as cancelled.
  std::optional<std::string> ChooseFolder(const std::string& title, const std::string& folder) override;
  std::optional<std::string> AskText(const std::string& caption, const std::string& prompt,
                                     const std::string& value) override;

  // What was shown, in order.
  const std::vector<ShownMessage>& Messages() const { return messages_; }
  std::vector<std::string> MessageTexts() const;
  std::string LastMessageText() const;  // "" when none
  const std::vector<std::string>& Questions() const { return questions_; }
  const std::vector<FileDialogRequest>& FileDialogs() const { return fileDialogs_; }
  const std::vector<std::string>& FolderDialogTitles() const { return folderTitles_; }
  // The prompts of the text questions asked.
  const std::vector<std::string>& TextPrompts() const { return textPrompts_; }
  // Questions and dialogs that found no queued answer (their texts or titles).
  const std::vector<std::string>& Unscripted() const { return unscripted_; }
  // True when every queued answer was used.
  bool AllAnswersUsed() const;
  // Forgets what was recorded and drops the queued answers.
  void Clear();

 private:
  void NoteUnscripted(const std::string& what);

  std::deque<bool> yesNo_;
  std::deque<YesNoCancel> yesNoCancel_;
  std::deque<std::vector<std::string>> openFiles_;
  std::deque<int> openFilterIndexes_;  // beside openFiles_; 0: the request's own filter
  std::deque<std::optional<std::string>> saveFiles_;
  std::deque<int> saveFilterIndexes_;  // beside saveFiles_; 0: the request's own filter
  std::deque<std::optional<std::string>> texts_;
  std::vector<ShownMessage> messages_;
  std::vector<std::string> questions_;
  std::vector<FileDialogRequest> fileDialogs_;
  std::vector<std::string> folderTitles_;
  std::vector<std::string> textPrompts_;
  std::vector<std::string> unscripted_;
};

// Called with a description whenever a ScriptedPrompter meets a question without an answer.
// The default (also restored by passing nullptr) writes it to the standard error stream; a
// test main can make it a test failure.
void SetUnscriptedPromptHandler(std::function<void(const std::string&)> handler);

// Installs a prompter for the lifetime of the guard and restores the previous one afterwards.
class ScopedPrompter {
 public:
  explicit ScopedPrompter(Prompter& prompter);
  ~ScopedPrompter();
  ScopedPrompter(const ScopedPrompter&) = delete;
  ScopedPrompter& operator=(const ScopedPrompter&) = delete;

 private:
  Prompter* previous_;
};

}  // namespace platform
