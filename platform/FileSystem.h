#pragma once
// Paths, folders and file services. Paths use '/'; names that come from files written on
// Windows may hold '\' (see ToForwardSlashes). Name comparisons that ignore case fold ASCII
// letters only; other bytes compare exactly.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// --- Path texts -------------------------------------------------------------------------------

// `path` with every '\' turned into '/'.
std::string ToForwardSlashes(std::string_view path);
// `folder` and `name` joined by exactly one '/' (an empty folder gives `name`, an empty name
// gives the folder with one trailing '/').
std::string JoinPath(std::string_view folder, std::string_view name);
// The folder part of `path` without a trailing '/': "/a/b.dat" -> "/a", "/b.dat" -> "/",
// "b.dat" -> "". Both '/' and '\' count as separators.
std::string FolderOfPath(std::string_view path);
// The last component of `path`: "/a/b.dat" -> "b.dat", "/a/" -> "".
std::string FileNameOfPath(std::string_view path);
// True when `a` and `b` are equal ignoring ASCII case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// --- Queries and changes ----------------------------------------------------------------------

bool FileExists(const std::string& path);    // a regular file (or a link to one)
bool FolderExists(const std::string& path);  // a folder (or a link to one)
// Creates `path` and any missing parent folders; true when the folder exists afterwards.
bool CreateFolder(const std::string& path);
// Deletes a file (not a folder); false when it could not be deleted. The space of a large file
// is freed in the background (LargeFileRelease.h): the call does not wait for it.
bool DeleteFile(const std::string& path);
// Renames or moves a file or folder; fails when `to` already exists.
bool RenameFile(const std::string& from, const std::string& to);
// Copies the content of file `from` to `to` (replaced safely when it exists and `overwrite`
// is set; the copy fails when it exists and `overwrite` is clear). Keeps the modification time.
bool CopyFile(const std::string& from, const std::string& to, bool overwrite);

using FileTime = std::chrono::system_clock::time_point;
std::optional<FileTime> FileModificationTime(const std::string& path);
bool SetFileModificationTime(const std::string& path, FileTime time);

// What tells one state of a file's contents from another without reading them: a file written
// anew (another file renamed over it) or changed in place gets another stamp, except by a change
// within the file system's time granularity after `Changed` (at most 2 seconds).
struct FileStamp {
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;
  std::int64_t Size = 0;
  FileTime Modified{};
  FileTime Changed{};  // the last change of contents or attributes; no call can set it back
  bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> FileStampOf(const std::string& path);

// Free bytes available to this user on the file system that holds `path` (the nearest existing
// folder of it, so a file not yet written can be asked about); -1 when unknown.
std::int64_t FreeSpace(const std::string& path);

// Full path of the running executable ("" when unknown).
std::string ExecutablePath();

// --- Case-insensitive lookup ------------------------------------------------------------------

// The name of the entry of `folder` called `name`: `name` itself when it exists with that
// exact case, otherwise the first entry (in name order) that equals it ignoring case;
// nullopt when there is none.
std::optional<std::string> FindEntryInFolder(const std::string& folder, const std::string& name);
// `path` as it exists on disk: every component that does not exist with its exact case is
// replaced by an entry of its folder that equals it ignoring case. nullopt when some component
// cannot be found. Accepts '\' as separator.
std::optional<std::string> ResolvePathIgnoringCase(const std::string& path);

// --- Wildcard search --------------------------------------------------------------------------

// True when `name` matches `mask`: '*' stands for any run of characters, '?' for exactly one,
// letters compare ignoring case. A mask ending in ".*" also matches names without an
// extension ("*.*" matches every name).
bool MatchesWildcard(std::string_view name, std::string_view mask);

enum class EntryKind { Files, Folders, FilesAndFolders };
// The names (not paths) of the entries of `folder` that match `mask`, sorted ignoring case;
// "." and ".." are never listed. Empty when the folder cannot be read.
std::vector<std::string> FindEntries(const std::string& folder, std::string_view mask,
                                     EntryKind kind = EntryKind::Files);

// --- Whole files ------------------------------------------------------------------------------

// Reads the whole file into `content`; returns the I/O result (0 on success).
int ReadWholeFile(const std::string& path, std::string& content);

}  // namespace platform
