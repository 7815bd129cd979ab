#pragma once
// The project directory tree: a project folder with the subfolders ROHDATA (raw profiles from
// the import, *.DAT with *.PAR), PROCDATA (processed profiles, *.NNT with *.NNR), ASCII (text
// exports, imports and reports), LINEDATA (picks and layer shows), MODEL (models and modelling
// files) and ORIGINAL (instrument files as recorded). A subfolder is found by its exact name
// first and then ignoring case, so a tree made elsewhere ("procdata") is used as it is.
#include <string>

namespace shell {

// The path of subfolder `name` ("PROCDATA", ...) of `projectDir`: the existing folder of that
// name, found ignoring case, or projectDir + "/" + name when there is none.
std::string ProjectSubfolder(const std::string& projectDir, const std::string& name);

// Creates the missing subfolders of an existing project folder (failures are ignored) and sets
// FileNaming.RawDataDir to its raw-data folder with a trailing '/'. Does nothing in crosshole
// mode entered at program start (CrossholeMode set, CrossholeProjectTree not).
void CreateProjectSubdirectories(const std::string& folder);

// `missing` := one of ROHDATA, PROCDATA, ASCII, LINEDATA and MODEL does not exist in `folder`.
void CheckProjectSubdirectories(const std::string& folder, bool& missing);

}  // namespace shell
