#pragma once
// The text files the trace-header imports read line by line (GPS logs, coordinate lists, their
// companion files): opened read-only, found ignoring case when the exact name does not exist,
// lines ending in CR LF, LF or CR.
#include <string>

#include "platform/BinaryFile.h"

namespace headerimport {

class ImportTextFile {
 public:
  // Opens `path` read-only (an entry whose name differs only in case is taken when the exact
  // name does not exist). False when it cannot be opened.
  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return file_.IsOpen(); }
  // True when no line is left (also after a read error).
  bool AtEnd();
  // The next line without its line end; empty at the end of the file.
  std::string ReadLine();
  // Skips `count` lines (fewer when the file ends first).
  void SkipLines(int count);
  // True when reading has met an I/O error (the end of the file is none).
  bool ReadFailed() const { return file_.PendingIoResult() != 0; }

 private:
  platform::BinaryFile file_;
};

}  // namespace headerimport
