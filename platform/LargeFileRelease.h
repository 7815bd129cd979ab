#pragma once
// Freeing the blocks of a large file whose last name goes away (by a removal or by a rename over
// it) is the dearest part of that step: tens of milliseconds for tens of megabytes, most of a
// second for a gigabyte. Holding the file open over the step and closing it on a thread of its
// own lets the caller go on at once; nothing but the file's space is released later (at the
// latest when the program ends, which waits for it).
#include <string>

namespace platform {

// A descriptor that holds the content of the regular file at `path` when it has 1 MiB or more
// (links are not followed), else -1.
int HoldLargeFileContent(const std::string& path);

// Closes a descriptor of HoldLargeFileContent (when there is one) away from the caller and
// forgets it: `held` is -1 afterwards.
void ReleaseHeldContent(int& held);

}  // namespace platform
