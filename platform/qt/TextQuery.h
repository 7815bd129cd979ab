#pragma once
// The one-line text question used for names and filters everywhere.
#include <string>

namespace platform {

// Shows a one-line text question with `caption`, `prompt` and the current `value` (8-bit
// texts). OK stores the entered text into `value` and gives true; Cancel gives false and leaves
// `value` unchanged.
bool InputQueryText(const std::string& caption, const std::string& prompt, std::string& value);

}  // namespace platform
