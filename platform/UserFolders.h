#pragma once
// Where the program may write: its own folder when the user can write there, else the user's
// folders of the XDG base directories.
#include <string>
#include <string_view>

namespace platform {

// True when this user may create files in `folder` (an existing folder with write access).
bool FolderWritable(const std::string& folder);

// The user's data and configuration folders with `application` appended: $XDG_DATA_HOME and
// $XDG_CONFIG_HOME when they hold an absolute path, else $HOME/.local/share and $HOME/.config.
// Not created here. "" when neither the variable nor HOME gives a folder.
std::string UserDataFolder(std::string_view application);
std::string UserConfigFolder(std::string_view application);

// Gives the process a runtime folder when $XDG_RUNTIME_DIR is not set (a start as root or from
// a plain console): <temporary folder>/runtime-<user name>, made with permissions 0700 when
// missing, or taken when it exists, belongs to this user and nobody else may enter it. The
// folder is put into $XDG_RUNTIME_DIR. The window system then starts without complaint.
// False, with the environment unchanged, when no such folder can be had.
bool EnsureRuntimeFolder();

}  // namespace platform
