#pragma once
// How many files the program may hold open at once.
#include <cstdint>

namespace platform {

// Makes room for `count` more open files beside those open now: the soft limit of open files is
// raised as far as the hard limit allows when needed. False when even then there is no room.
bool EnsureOpenFileRoom(int64_t count);

// The most files the program may hold open at once (its soft limit); -1 when not known.
int64_t OpenFileLimit();

}  // namespace platform
