#pragma once
// Names of the files that belong to a model in the project's MODEL folder: the model file, its
// finite-difference parameters (.FDR), its tomography parameters (.TOR) and its rasters.
#include <string>

namespace modelling {

// The project's MODEL folder: found ignoring case, else <project>/MODEL.
std::string ModelFolder();

// True when a typed name for a new file of a project folder holds no folder separator and no
// "..", so that the file stays in that folder.
bool IsPlainModelName(const std::string& name);

// path := <MODEL folder>/<modelName><extension>. False for an empty name (no message, the
// callers have their own) and for a name holding a folder separator or "..", which is refused
// with the message "invalid model name " + name + " - a model name must not hold a folder".
bool ModelFolderFile(const std::string& modelName, const std::string& extension, std::string& path);

// `path` itself when it exists, else the entry of its folder that equals its name ignoring case,
// else `path` unchanged (companion files written on other systems differ in case).
std::string ExistingCompanionFile(const std::string& path);

}  // namespace modelling
