/*
 * Checks where the lock files go and what ClaimInstanceLock answers when a name is free, held or
 * unusable. Environment guards point the lock folder at a temporary one for each claim, and
 * ForeignLockHolder plays the part of another process. No test releases a lock it has taken
 * through ClaimInstanceLock, so a test that needs a free name must use one that was not claimed
 * before.
 */
#include "platform/InstanceLock.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

using testsupport::TempFolder;

// Sets or removes an environment variable for one test and restores it afterwards.
class LockEnvironmentGuard {
 public:
  LockEnvironmentGuard(const char* name, const char* value) : name_(name) {
    // The old value is copied into a string first, because the setenv or unsetenv below may
    // invalidate the pointer from getenv.
    if (const char* old = std::getenv(name)) previous_ = old;
    if (value != nullptr) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~LockEnvironmentGuard() {
    if (previous_) ::setenv(name_, previous_->c_str(), 1);
    else ::unsetenv(name_);
  }
  LockEnvironmentGuard(const LockEnvironmentGuard&) = delete;
  LockEnvironmentGuard& operator=(const LockEnvironmentGuard&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the guard; the string literals used here
  // do.
  const char* name_;
  // Without a value the variable did not exist before, and the destructor removes it again rather
  // than leaving it set to an empty text.
  std::optional<std::string> previous_;
};

// Holds a lock file the way another process would: its own open file and flock.
class ForeignLockHolder {
 public:
  explicit ForeignLockHolder(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_CREAT, 0600)) {
    // An flock belongs to the open file and not to the process, so this separate open conflicts
    // with a lock taken elsewhere in the same program. LOCK_NB makes a held lock fail at once
    // instead of blocking the test.
    locked_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
  }
  ~ForeignLockHolder() {
    // Closing the descriptor gives up the lock, but the lock file itself stays on disk.
    if (fd_ >= 0) ::close(fd_);
  }
  ForeignLockHolder(const ForeignLockHolder&) = delete;
  ForeignLockHolder& operator=(const ForeignLockHolder&) = delete;
  bool Locked() const { return locked_; }

 private:
  int fd_;
  bool locked_ = false;
};

TEST(InstanceLock, FolderComesFromOverrideThenRuntimeFolderThenTmp) {
  const std::string perUser = "/tmp/sonvex-" + std::to_string(::geteuid());
  struct Case {
    const char* overrideDir;
    const char* runtimeDir;
    std::string expected;
  };
  // An empty variable counts like a missing one. The override is used as it stands, the runtime
  // folder gets "/sonvex" added, and the last resort carries the effective user id so that users
  // do not share a folder.
  const Case cases[] = {
      {"/some/where", "/run/user/7", "/some/where"},
      {"", "/run/user/7", "/run/user/7/sonvex"},
      {nullptr, "/run/user/7", "/run/user/7/sonvex"},
      {nullptr, "", perUser},
      {nullptr, nullptr, perUser},
  };
  for (const Case& c : cases) {
    LockEnvironmentGuard overrideGuard("SV_INSTANCE_LOCK_DIR", c.overrideDir);
    LockEnvironmentGuard runtimeGuard("XDG_RUNTIME_DIR", c.runtimeDir);
    EXPECT_EQ(InstanceLockFolder(), c.expected);
  }
}

TEST(InstanceLock, FirstClaimTakesTheLockInAPrivateFolderAndLaterClaimsFindItHeld) {
  TempFolder temp;
  const std::string folder = temp / "locks";
  LockEnvironmentGuard guard("SV_INSTANCE_LOCK_DIR", folder.c_str());

  // The folder "locks" does not exist yet, so the claim has to create it.
  EXPECT_EQ(ClaimInstanceLock("Sonvexw"), InstanceLockClaim::Taken);
  struct stat info {};
  ASSERT_EQ(::stat(folder.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  // Held by this process: a second claim of the same name is refused, as is anyone else's.
  EXPECT_EQ(ClaimInstanceLock("Sonvexw"), InstanceLockClaim::AlreadyHeld);
  ForeignLockHolder other(folder + "/Sonvexw.lock");
  EXPECT_FALSE(other.Locked());
  // Another name is independent.
  EXPECT_EQ(ClaimInstanceLock("Sonvexw_"), InstanceLockClaim::Taken);
}

TEST(InstanceLock, LockHeldElsewhereIsReportedAndFreedWhenItsHolderLetsGo) {
  TempFolder temp;
  LockEnvironmentGuard guard("SV_INSTANCE_LOCK_DIR", temp.Path().c_str());
  {
    ForeignLockHolder other(temp / "Sonvexw__.lock");
    ASSERT_TRUE(other.Locked());
    EXPECT_EQ(ClaimInstanceLock("Sonvexw__"), InstanceLockClaim::AlreadyHeld);
  }
  // The lock file still exists at this point, so the claim must go by the lock and not by the
  // presence of the file.
  EXPECT_EQ(ClaimInstanceLock("Sonvexw__"), InstanceLockClaim::Taken);
}

TEST(InstanceLock, UnusableFolderOrNameFailsWithoutHoldingAnything) {
  TempFolder temp;
  const std::string file = temp.Write("plain-file", "x");
  const std::string realFolder = temp / "real";
  std::filesystem::create_directory(realFolder);
  const std::string link = temp / "link";
  std::filesystem::create_directory_symlink(realFolder, link);

  // A plain file, a link to a usable folder and a folder whose parent is missing are all refused.
  for (const std::string& folder : {file, link, temp / "missing/below"}) {
    LockEnvironmentGuard guard("SV_INSTANCE_LOCK_DIR", folder.c_str());
    EXPECT_EQ(ClaimInstanceLock("Sonvexw"), InstanceLockClaim::Failed) << folder;
  }
  // The folder behind the link must stay untouched, which shows that the refusal came before any
  // lock file was made.
  EXPECT_FALSE(std::filesystem::exists(realFolder + "/Sonvexw.lock"));

  LockEnvironmentGuard guard("SV_INSTANCE_LOCK_DIR", temp.Path().c_str());
  // The folder is usable this time, so the names alone cause the failure; "a/b" would lead into
  // another folder.
  for (const char* name : {"", ".", "..", "a/b"}) {
    EXPECT_EQ(ClaimInstanceLock(name), InstanceLockClaim::Failed) << name;
  }
}

}  // namespace
}  // namespace platform
