#pragma once
// Reading pick files (.PCK, also .TRV) into a pick set and writing a set as a pick file.
#include <cstdint>
#include <string>

#include "pickfiles/PickRecord.h"

namespace picks {

// How LoadPickFile reads a file. The defaults read a whole file of the binary layouts into an
// emptied set without showing or asking anything.
struct PickFileLoadOptions {
  bool ResetCount = true;
  bool ShowName = false;
  bool HeaderOnly = false;
  int32_t Format = 1;
  bool CheckTraces = false;
};

// Reads the pick file `fileName` into `picks`: the record layouts (145-byte header, then 44-,
// 52-, 80- or 84-byte entries as the file size and the header's NoOfPoints say, 52 when none
// fits), the old block layout (size a multiple of 64137, with its .AMP companion) and the old
// travel-time layout (size a multiple of 28). The entries are appended after the first `count`
// (count := 0 first with ResetCount); HeaderOnly reads only the header of a record file. At
// most MaxPicksPerSet entries are taken; more give "too many picks in file " + fileName.
// Only whole entries are read: a record file that its NoOfPoints does not fill exactly (cut off,
// or longer) is read as far as it holds whole entries, with the warning "pick file " + fileName
// + " is incomplete or damaged - " + n + " whole picks read"; a file cut off in the current
// layout is read in that layout. A NoOfPoints below 0 or above MaxPicksPerSet that fits no
// layout is refused with "wrong number of picks " + n + " in pick file " + fileName.
// `failed` is set, with "error during opening pick file " + fileName, when the file cannot be
// opened or holds no whole header, and with "pick file " + fileName + " is empty" for a file of
// 0 bytes; the set and the count stay then. An empty name fails without a message. ShowName
// shows the file's upper-case name without extension through PickSets.ShowPickFileName;
// CheckTraces (record layouts) asks PickSets.AskPickTraceRepair when the trace numbers do not
// fit the active profile. Formats 2..8 are the text layouts of LoadPickTextFile, which is given
// ResetCount and CheckTraces; format 8 first loads the free ASCII format from the program
// folder. Every other format reads the binary layouts above.
void LoadPickFile(int32_t& count, TotalLineGraphRecord& picks, bool& failed, std::string& fileName,
                  const PickFileLoadOptions& options = {});


// Writes entries 1..count of `picks` as the pick file <ProjectDir>/LINEDATA/<fileName without
// extension>.PCK (the project folder itself in crosshole mode without project tree), with
// 84-byte entries, or 80-byte entries while PickSets.PickSaveOldFormat is set; NoOfPoints :=
// count. LastPickFileName := the full name. `failed` stays set, with "file name not specified"
// for an empty name and "error during opening pick file " / "error during writing pick file "
// + the full name when the file cannot be created or written; an existing file is then kept.
void SavePickFile(int32_t& count, TotalLineGraphRecord& picks, bool& failed, std::string fileName);

// As SavePickFile with 52-byte entries (coordinates, distance and time as singles), always in
// LINEDATA and without changing LastPickFileName.
void SavePickFileShortFormat(int32_t& count, TotalLineGraphRecord& picks, bool& failed, std::string fileName);

}  // namespace picks
