/*
 * Replays queued answers and keeps a log of what was asked. Each question is logged first, then
 * the front of the queue for its kind is taken; an empty queue goes through NoteUnscripted and
 * yields a refusing answer. File dialogs use two parallel queues, one for names and one for filter
 * indexes, which must grow and shrink together. The handler for unscripted prompts is shared by
 * all ScriptedPrompter objects in the process.
 */
#include "platform/ScriptedPrompter.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {

void ReportUnscriptedToStandardError(const std::string& what) {
  std::fprintf(stderr, "ScriptedPrompter: no scripted answer for %s\n", what.c_str());
}

// Holding the handler in a function-local static creates it on first use, so it is ready even for
// a call made during another file's static initialisation.
std::function<void(const std::string&)>& UnscriptedPromptHandler() {
  static std::function<void(const std::string&)> handler = ReportUnscriptedToStandardError;
  return handler;
}

}  // namespace

void SetUnscriptedPromptHandler(std::function<void(const std::string&)> handler) {
  // An empty std::function would throw std::bad_function_call when NoteUnscripted calls it, so the
  // default takes its place.
  UnscriptedPromptHandler() = handler ? std::move(handler) : ReportUnscriptedToStandardError;
}

void ScriptedPrompter::QueueYesNo(bool yes) { yesNo_.push_back(yes); }
void ScriptedPrompter::QueueYesNoCancel(YesNoCancel answer) { yesNoCancel_.push_back(answer); }
void ScriptedPrompter::QueueOpenFiles(std::vector<std::string> names) { QueueOpenFiles(std::move(names), 0); }
void ScriptedPrompter::QueueOpenFiles(std::vector<std::string> names, int filterIndex) {
  // Both queues get one entry per answer, a cancelled one included, so that the front entries
  // always belong together.
  openFiles_.push_back(std::move(names));
  openFilterIndexes_.push_back(filterIndex);
}
void ScriptedPrompter::QueueSaveFile(std::optional<std::string> name) { QueueSaveFile(std::move(name), 0); }
void ScriptedPrompter::QueueSaveFile(std::optional<std::string> name, int filterIndex) {
  saveFiles_.push_back(std::move(name));
  saveFilterIndexes_.push_back(filterIndex);
}
void ScriptedPrompter::QueueText(std::optional<std::string> text) { texts_.push_back(std::move(text)); }

void ScriptedPrompter::ShowMessage(MessageKind kind, const std::string& text) {
  messages_.push_back({kind, text});
}

bool ScriptedPrompter::AskYesNo(const std::string& text) {
  questions_.push_back(text);
  if (yesNo_.empty()) {
    NoteUnscripted("question \"" + text + "\"");
    return false;
  }
  const bool answer = yesNo_.front();
  // Taking the answer off the queue makes each one count for a single question; the next question
  // sees the one queued after it.
  yesNo_.pop_front();
  return answer;
}

YesNoCancel ScriptedPrompter::AskYesNoCancel(const std::string& text) {
  questions_.push_back(text);
  if (yesNoCancel_.empty()) {
    NoteUnscripted("question \"" + text + "\"");
    return YesNoCancel::Cancel;
  }
  const YesNoCancel answer = yesNoCancel_.front();
  yesNoCancel_.pop_front();
  return answer;
}

std::vector<std::string> ScriptedPrompter::ChooseOpenFiles(const FileDialogRequest& request) {
  fileDialogs_.push_back(request);
  if (openFiles_.empty()) {
    NoteUnscripted("open dialog \"" + request.title + "\"");
    return {};
  }
  std::vector<std::string> answer = std::move(openFiles_.front());
  openFiles_.pop_front();
  // The index is dropped even when the caller never asked for it; otherwise the next dialog would
  // be paired with this answer's filter.
  openFilterIndexes_.pop_front();
  return answer;
}

std::vector<std::string> ScriptedPrompter::ChooseOpenFilesWithFilter(const FileDialogRequest& request,
                                                                     int& filterIndex) {
  // The index has to be read before ChooseOpenFiles removes it along with the names. With a
  // request filter of 1, a queued index of 2 gives 2, while a queued 0 or an empty queue gives 1.
  filterIndex = openFilterIndexes_.empty() || openFilterIndexes_.front() == 0 ? request.filterIndex
                                                                               : openFilterIndexes_.front();
  return ChooseOpenFiles(request);
}

std::optional<std::string> ScriptedPrompter::ChooseSaveFile(const FileDialogRequest& request) {
  fileDialogs_.push_back(request);
  if (saveFiles_.empty()) {
    NoteUnscripted("save dialog \"" + request.title + "\"");
    return std::nullopt;
  }
  // The answer may itself be nullopt, a scripted cancel; unlike an empty queue, that is not noted
  // as unscripted.
  std::optional<std::string> answer = std::move(saveFiles_.front());
  saveFiles_.pop_front();
  saveFilterIndexes_.pop_front();
  return answer;
}

std::optional<std::string> ScriptedPrompter::ChooseSaveFileWithFilter(const FileDialogRequest& request,
                                                                     int& filterIndex) {
  // As for open dialogs, the front index is looked at here and removed by ChooseSaveFile.
  filterIndex = saveFilterIndexes_.empty() || saveFilterIndexes_.front() == 0 ? request.filterIndex
                                                                              : saveFilterIndexes_.front();
  return ChooseSaveFile(request);
}

std::optional<std::string> ScriptedPrompter::ChooseFolder(const std::string& title, const std::string&) {
  folderTitles_.push_back(title);
  // Folder choices have no queue, so each of them is noted as unscripted, and AllAnswersUsed is
  // not affected by them.
  NoteUnscripted("folder dialog \"" + title + "\"");
  return std::nullopt;
}

std::optional<std::string> ScriptedPrompter::AskText(const std::string&, const std::string& prompt,
                                                     const std::string&) {
  // Only the prompt is logged; the caption and the proposed value are ignored.
  textPrompts_.push_back(prompt);
  if (texts_.empty()) {
    NoteUnscripted("text question \"" + prompt + "\"");
    return std::nullopt;
  }
  std::optional<std::string> answer = std::move(texts_.front());
  texts_.pop_front();
  return answer;
}

std::vector<std::string> ScriptedPrompter::MessageTexts() const {
  std::vector<std::string> texts;
  texts.reserve(messages_.size());
  for (const ShownMessage& message : messages_) texts.push_back(message.text);
  return texts;
}

std::string ScriptedPrompter::LastMessageText() const {
  return messages_.empty() ? std::string() : messages_.back().text;
}

bool ScriptedPrompter::AllAnswersUsed() const {
  // The filter index queues need no check of their own, as they empty together with the file
  // queues.
  return yesNo_.empty() && yesNoCancel_.empty() && openFiles_.empty() && saveFiles_.empty() && texts_.empty();
}

// Assigning a fresh object resets every member, so a queue or log added later is covered too. The
// unscripted-prompt handler lives outside the object and stays installed.
void ScriptedPrompter::Clear() {
  *this = ScriptedPrompter();
}

void ScriptedPrompter::NoteUnscripted(const std::string& what) {
  // The entry is stored before the handler runs, so Unscripted() still has it if the handler
  // throws.
  unscripted_.push_back(what);
  UnscriptedPromptHandler()(what);
}

// The initialiser reads the current prompter before the body replaces it. Guards nest as long as
// they are destroyed in reverse order, and both the given and the previous prompter must outlive
// the guard.
ScopedPrompter::ScopedPrompter(Prompter& prompter) : previous_(&CurrentPrompter()) { SetPrompter(&prompter); }
ScopedPrompter::~ScopedPrompter() { SetPrompter(previous_); }

}  // namespace platform
