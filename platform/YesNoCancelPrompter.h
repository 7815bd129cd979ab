#pragma once
// Questions answered with Yes, No or Cancel, for the callers that treat No and Cancel apart
// (No: ask again, Cancel: stop). The program's and the tests' prompters offer it.
#include <string>

#include "platform/Prompter.h"

namespace platform {

enum class YesNoCancel { Yes, No, Cancel };

class YesNoCancelPrompter {
 public:
  virtual ~YesNoCancelPrompter() = default;
  virtual YesNoCancel AskYesNoCancel(const std::string& text) = 0;
};

// The question through the current prompter; one that cannot tell No from Cancel asks a yes/no
// question, whose No counts as Cancel.
YesNoCancel AskYesNoCancel(const std::string& text);

}  // namespace platform
