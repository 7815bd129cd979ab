#pragma once
// The name of the profile an NMO run writes: asked for, and placed in the project's PROCDATA
// folder as <name>.00t.
#include <optional>
#include <string>

namespace velocity {

struct StackOutputName {
  std::string Name{};    // as entered, without its extension
  std::string DataFile{};  // <project>/PROCDATA/<name>.00t
};

// Asks "enter filename of the stack/NMO-correct data file" (caption "stack") until the name is
// taken: an existing output is confirmed with "file already exists - overwrite", whose No asks
// for the name again. Nothing after Cancel of either question or an empty name; a name holding
// a folder ("/", "\" or "..") is refused with its message.
std::optional<StackOutputName> AskStackOutputName();

}  // namespace velocity
