#pragma once
// The channel offset file of multichannel radar data, <project>/ASCII/CorrectOffset.txt: one
// line per channel with the channel number, the offset along the profile and the offset
// across it, each offset right-aligned in 12 characters with 6 decimals.
#include <cstdint>
#include <string>

#include "shell/project/ProjectState.h"

namespace shell {

// Full name of the offset file of the current project (an existing ASCII folder is found in
// any case).
std::string CorrectOffsetFileName();

// Writes channels 1..count (at most 128) of the offset tables to the offset file. When the file
// cannot be written, shows a message and sets `failed`, which is never cleared here; the
// previous file then stays as it was.
void WriteCorrectOffsetFile(bool& failed, int32_t count);

// Turns the offset file of a multichannel instrument into the offset file of the project.
// Text mode: fields 3 and 4 of every line (separated by blanks) are the first and the second
// value in the program's number format, and the channels count lines from 0. Otherwise every
// line holds a channel number, the first value, the second value and a number that is ignored.
// Each line becomes: channel + 1, the negated second value, the first value. Lines of blanks
// only are passed over. A source that cannot be read, a line that does not hold its numbers or
// an offset file that cannot be written gives a message and `failed`; the offset file is then
// left as it was.
void ConvertOriginalOffsetFile(const std::string& sourceFile, bool textMode, bool& failed);

}  // namespace shell
