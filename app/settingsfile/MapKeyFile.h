#pragma once
// The web-map key of the GPS map: kept in a file of its own in the user's configuration folder
// ($XDG_CONFIG_HOME/sonvex, else ~/.config/sonvex), readable and writable by the user only. It
// is never written into Sonvexw.Ini, a file that users copy and pass on; a key found there by
// an older version is moved into this file at the next write of the settings.
#include <string>

namespace shell {

// Path of the key file; "" when the user has no configuration folder.
std::string MapKeyFilePath();

// The key of the key file (its first line without surrounding blanks) into `key`; false, with
// `key` unchanged, when there is no file or it holds no key.
bool ReadMapKeyFile(std::string& key);

// Writes `key` as the key file with permissions 0600 in a folder of permissions 0700; an empty
// key removes the file. False when that could not be done.
bool WriteMapKeyFile(const std::string& key);

}  // namespace shell
