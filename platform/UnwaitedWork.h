#pragma once
// Work the caller does not wait for, such as closing a large file or starting the write-out of
// a file's data: each piece runs on a thread of its own. When the program ends, it waits for
// the pieces still running, so that none is cut off half-way and no thread of ours is still
// going while the last clean-up of the process runs.
#include <functional>

namespace platform {

// Runs `work` on a thread of its own and returns at once; runs it here when no thread can be
// started. `work` must not throw.
void RunUnwaited(std::function<void()> work);

// Waits until every piece begun so far has ended. The end of the program calls it.
void WaitForUnwaitedWork();

}  // namespace platform
