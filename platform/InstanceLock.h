#pragma once
// Named locks that limit how many copies of a program run at once. A lock is a file in a
// per-user folder, locked with flock; the system releases it when the process ends in any way
// (normal end, crash, kill), so a slot is never left taken by a dead process.
//
// The folder is $SV_INSTANCE_LOCK_DIR when set (tests use it to stay apart from a real running
// program), else $XDG_RUNTIME_DIR/sonvex, else /tmp/sonvex-<uid>; it is created with mode 0700
// and used only when it is a real folder owned by this user.
#include <string>

namespace platform {

enum class InstanceLockClaim {
  Taken,        // this process holds the lock now, for the rest of its life
  AlreadyHeld,  // another holder (another process, or an earlier claim here) has it
  Failed,       // the folder or the lock file could not be used; nothing is held
};

// The folder of the lock files, from the environment at the moment of the call.
std::string InstanceLockFolder();

// Claims the lock of `name` (a plain file name: no '/', not "." or ".."). A lock taken is kept
// until the process ends; there is no release.
InstanceLockClaim ClaimInstanceLock(const std::string& name);

}  // namespace platform
