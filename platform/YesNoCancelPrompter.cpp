/*
 * Puts the question to the current prompter, in its three-way form when the same object also
 * implements YesNoCancelPrompter.
 */
#include "platform/YesNoCancelPrompter.h"

namespace platform {

YesNoCancel AskYesNoCancel(const std::string& text) {
  Prompter& prompter = CurrentPrompter();
  if (auto* threeWay = dynamic_cast<YesNoCancelPrompter*>(&prompter)) return threeWay->AskYesNoCancel(text);
  return prompter.AskYesNo(text) ? YesNoCancel::Yes : YesNoCancel::Cancel;
}

}  // namespace platform
