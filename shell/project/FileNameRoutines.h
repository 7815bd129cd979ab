#pragma once
// Taking file names apart and recognising profile data files by their extension.
//
// Paths use '/', but names read from files written on Windows may hold '\': both count as
// folder separators here. Extensions and the names these routines return for comparison are
// upper-cased (ASCII); callers compare them with upper-case texts such as "DAT" or "ROHDATA".
#include <string>

namespace shell {

// The text after the last '.' of the last path component, upper-cased; empty when there is
// none, when the '.' is the first character of the name, or when it is longer than 4
// characters ("x.abcd" -> "ABCD", "x.abcde" -> "").
std::string GetFileExtension(const std::string& fileName);
// As GetFileExtension without the length limit.
std::string GetFileExtensionAnyLength(const std::string& fileName);

// True for the processed data files *.00T .. *.99T (the 'T' in either case).
bool IsNumberedDataExtension(const std::string& fileName);
// With the folder text exactly "/rohdata/" (compared case-sensitively, as callers pass
// "/rohdata/" or "/procdata/"): true for *.DAT. Otherwise IsNumberedDataExtension. Called by the
// line map's line choice (not built yet); the tests reach it directly.
bool IsDataFileName(const std::string& fileName, const std::string& folderText);

// Remove the '.' and the extension when GetFileExtension (GetFileExtensionAnyLength) finds one.
void RemoveFileExtension(std::string& fileName);
void RemoveFileExtensionAnyLength(std::string& fileName);

// The last path component, upper-cased.
std::string ExtractFileNameUpper(const std::string& path);
// The folder part up to the last separator, with or without that separator; empty when the
// path holds no separator ("/a/b.dat" -> "/a/" or "/a").
std::string ExtractDirectory(const std::string& path, bool withSeparator);
// The upper-cased name of the folder that holds the file ("/work/line1/ROHDATA/x.dat" ->
// "ROHDATA") and, in `parentPath`, the path above that folder without a trailing separator
// ("/work/line1"). A path ending in a separator gives an empty name and the path without that
// separator; a path without separator an empty name and parent; "ab/c.dat" gives "AB" and an
// empty parent. An empty path leaves the parent unchanged.
std::string ExtractParentFolderName(const std::string& path, std::string& parentPath);

}  // namespace shell
