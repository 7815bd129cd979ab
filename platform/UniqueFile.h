#pragma once
// Creation of a new, uniquely named file, so that two programs or two operations never share it.
#include <string>

namespace platform {

// Creates an empty file `prefix` + six random letters or digits + `extension` in `folder`,
// failing when the name exists (another name is then tried). Returns its path, or "" with
// `ioResult` set when the file could not be created (e.g. IoPathNotFound for a missing folder).
std::string CreateUniqueFile(const std::string& folder, const std::string& prefix, const std::string& extension,
                             int& ioResult);

// Creates a new, empty folder `prefix` + six random letters or digits in `folder` the same way.
// Returns its path, or "" with `ioResult` set.
std::string CreateUniqueFolder(const std::string& folder, const std::string& prefix, int& ioResult);

}  // namespace platform
