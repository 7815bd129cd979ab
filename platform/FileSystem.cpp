#include "platform/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/AtomicFileWriter.h"
#include "platform/BinaryFile.h"
#include "platform/IoResult.h"
#include "platform/LargeFileRelease.h"

namespace platform {
namespace {

bool IsPathSeparatorChar(char c) { return c == '/' || c == '\\'; }

char FoldAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool LessByFoldedName(const std::string& a, const std::string& b) {
  const auto fold = [](char x, char y) {
    return static_cast<unsigned char>(FoldAsciiLetter(x)) < static_cast<unsigned char>(FoldAsciiLetter(y));
  };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), fold)) return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), fold)) return false;
  return a < b;  // names equal ignoring case: keep a fixed order
}

// Calls `visit` with every name in `folder` except "." and ".."; false when it cannot be read.
template <typename Visit>
bool ForEachFolderEntry(const std::string& folder, Visit visit) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return false;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    visit(name);
  }
  ::closedir(dir);
  return true;
}

// Wildcard match of the whole name against the mask; a mismatch after a star retries with the
// star taking one more character.
bool MatchWildcardWhole(std::string_view name, std::string_view mask) {
  std::size_t n = 0, m = 0, starMask = std::string_view::npos, starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && mask[m] == '*') {
      starMask = m++;
      starName = n;
    } else if (m < mask.size() && (mask[m] == '?' || FoldAsciiLetter(mask[m]) == FoldAsciiLetter(name[n]))) {
      ++m;
      ++n;
    } else if (starMask != std::string_view::npos) {
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

FileTime FileTimeOf(const timespec& time) {
  const auto sinceEpoch = std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
  return FileTime(std::chrono::duration_cast<FileTime::duration>(sinceEpoch));
}

}  // namespace

std::string ToForwardSlashes(std::string_view path) {
  std::string result(path);
  std::replace(result.begin(), result.end(), '\\', '/');
  return result;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  std::string result(folder);
  while (result.size() > 1 && IsPathSeparatorChar(result.back())) result.pop_back();
  if (!IsPathSeparatorChar(result.back())) result += '/';
  std::size_t skip = 0;
  while (skip < name.size() && IsPathSeparatorChar(name[skip])) ++skip;
  result += name.substr(skip);
  return result;
}

std::string FolderOfPath(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  if (slash == std::string_view::npos) return {};
  if (slash == 0) return std::string(path.substr(0, 1));
  return std::string(path.substr(0, slash));
}

std::string FileNameOfPath(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldAsciiLetter(a[i]) != FoldAsciiLetter(b[i])) return false;
  }
  return true;
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FolderExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool CreateFolder(const std::string& path) {
  if (path.empty()) return false;
  // Create each missing folder from the top down.
  for (std::size_t i = 1; i <= path.size(); ++i) {
    if (i < path.size() && path[i] != '/') continue;
    const std::string part = path.substr(0, i);
    if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return false;
  }
  return FolderExists(path);
}

bool DeleteFile(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
  int content = HoldLargeFileContent(path);
  const bool deleted = ::unlink(path.c_str()) == 0;
  ReleaseHeldContent(content);
  return deleted;
}

bool RenameFile(const std::string& from, const std::string& to) {
  struct stat info {};
  if (::lstat(from.c_str(), &info) != 0) return false;
  // Only a change of case of the same entry may "replace" an existing name.
  struct stat existing {};
  if (::lstat(to.c_str(), &existing) == 0 && (existing.st_ino != info.st_ino || existing.st_dev != info.st_dev)) {
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool CopyFile(const std::string& from, const std::string& to, bool overwrite) {
  if (!overwrite && ::access(to.c_str(), F_OK) == 0) return false;
  const std::optional<FileTime> time = FileModificationTime(from);
  BinaryFile source;
  if (!time || !source.Open(from, OpenMode::ReadOnly)) return false;
  AtomicFileWriter writer;
  if (!writer.Begin(to)) return false;
  std::vector<char> block(1 << 20);
  for (;;) {
    const std::int64_t got = source.ReadSome(block.data(), block.size());
    if (got < 0) return false;  // the writer abandons the copy
    if (got == 0) break;
    if (!writer.File().Bytes().Write(block.data(), static_cast<std::size_t>(got))) return false;
  }
  // Set the time on the temporary file so that the copy appears complete with it.
  if (!writer.File().Flush() || !SetFileModificationTime(writer.TemporaryPath(), *time)) return false;
  return writer.Commit();
}

std::optional<FileTime> FileModificationTime(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileTimeOf(info.st_mtim);
}

std::optional<FileStamp> FileStampOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileStamp{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                   static_cast<std::int64_t>(info.st_size), FileTimeOf(info.st_mtim), FileTimeOf(info.st_ctim)};
}

bool SetFileModificationTime(const std::string& path, FileTime time) {
  const auto nanoseconds =
      std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
  timespec times[2];
  times[0].tv_sec = 0;
  times[0].tv_nsec = UTIME_OMIT;  // access time unchanged
  times[1].tv_sec = static_cast<time_t>(nanoseconds / 1000000000);
  times[1].tv_nsec = static_cast<long>(nanoseconds % 1000000000);
  if (times[1].tv_nsec < 0) {
    times[1].tv_nsec += 1000000000;
    times[1].tv_sec -= 1;
  }
  return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

std::int64_t FreeSpace(const std::string& path) {
  if (path.empty()) return -1;
  std::string probe = path;
  for (;;) {
    struct stat info {};
    if (::stat(probe.c_str(), &info) == 0) break;
    if (errno != ENOENT && errno != ENOTDIR) return -1;
    const std::string parent = FolderOfPath(probe);
    probe = parent.empty() ? std::string(".") : parent;
  }
  struct statvfs fs {};
  if (::statvfs(probe.c_str(), &fs) != 0) return -1;
  return static_cast<std::int64_t>(fs.f_bavail) * static_cast<std::int64_t>(fs.f_frsize);
}

std::string ExecutablePath() {
  char buffer[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer) return {};
  return std::string(buffer, static_cast<std::size_t>(length));
}

std::optional<std::string> FindEntryInFolder(const std::string& folder, const std::string& name) {
  if (name.empty()) return std::nullopt;
  struct stat info {};
  if (::lstat(JoinPath(folder.empty() ? "." : folder, name).c_str(), &info) == 0) return name;
  std::optional<std::string> found;
  ForEachFolderEntry(folder, [&](const std::string& entry) {
    if (EqualsIgnoreCase(entry, name) && (!found || LessByFoldedName(entry, *found))) found = entry;
  });
  return found;
}

std::optional<std::string> ResolvePathIgnoringCase(const std::string& path) {
  const std::string text = ToForwardSlashes(path);
  if (text.empty()) return std::nullopt;
  std::string resolved = text[0] == '/' ? "/" : "";
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('/', start);
    if (end == std::string::npos) end = text.size();
    const std::string component = text.substr(start, end - start);
    start = end + 1;
    if (component.empty()) continue;
    if (component == "." || component == "..") {
      resolved = JoinPath(resolved, component);
      continue;
    }
    const std::optional<std::string> found = FindEntryInFolder(resolved, component);
    if (!found) return std::nullopt;
    resolved = JoinPath(resolved, *found);
  }
  return resolved;
}

bool MatchesWildcard(std::string_view name, std::string_view mask) {
  if (MatchWildcardWhole(name, mask)) return true;
  // As on Windows, "x.*" also matches "x" without any extension.
  if (mask.size() >= 2 && mask.substr(mask.size() - 2) == ".*") {
    return name.find('.') == std::string_view::npos && MatchWildcardWhole(name, mask.substr(0, mask.size() - 2));
  }
  return false;
}

std::vector<std::string> FindEntries(const std::string& folder, std::string_view mask, EntryKind kind) {
  std::vector<std::string> names;
  ForEachFolderEntry(folder, [&](const std::string& name) {
    if (!MatchesWildcard(name, mask)) return;
    if (kind != EntryKind::FilesAndFolders) {
      const bool isFolder = FolderExists(JoinPath(folder.empty() ? "." : folder, name));
      if (isFolder != (kind == EntryKind::Folders)) return;
    }
    names.push_back(name);
  });
  std::sort(names.begin(), names.end(), LessByFoldedName);
  return names;
}

int ReadWholeFile(const std::string& path, std::string& content) {
  content.clear();
  BinaryFile file;
  if (!file.Open(path, OpenMode::ReadOnly)) return file.IoResult();
  const std::int64_t size = file.Size();
  if (size < 0) return file.IoResult();
  content.resize(static_cast<std::size_t>(size));
  const std::int64_t got = file.ReadSome(content.data(), content.size());
  if (got < 0) {
    content.clear();
    return file.IoResult();
  }
  content.resize(static_cast<std::size_t>(got));
  return 0;
}

}  // namespace platform
