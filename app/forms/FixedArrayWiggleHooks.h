#pragma once
// The wiggle window as the fixed-array window follows it with the cursor trace.

namespace shell {

// Installs threed::FixedArrayWiggleWindow on the wiggle window; called at start-up by every program.
void InstallFixedArrayWiggleHooks();

}  // namespace shell
