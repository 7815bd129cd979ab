#pragma once
// "REFLECT.DAT", the file list of a run: the paths of the deck, the P-SV seismogram file and
// the SH seismogram file, one 80-column line each.
#include <string>

namespace stratawave {

struct FileList {
  std::string deck;
  std::string psv;
  std::string sh;
};

// Reads "REFLECT.DAT" in `folder`. Trailing blanks are not part of a path, `\` is taken as a
// folder separator, and a relative path is taken relative to `folder`. A missing file or line,
// or a path longer than its 80 columns, throws InputError.
FileList ReadFileList(const std::string& folder);

}  // namespace stratawave
