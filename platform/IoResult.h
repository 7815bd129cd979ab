#pragma once
// I/O result codes of the file services. 0 is success; the other values follow the codes
// that the trace, header and settings routines test (file not found 2, read past end 100 ...).
// A file object keeps the first error of a run of operations until the caller takes it.

namespace platform {

constexpr int IoOk = 0;
constexpr int IoFileNotFound = 2;       // the file does not exist
constexpr int IoPathNotFound = 3;       // a folder of the path does not exist or is not a folder
constexpr int IoTooManyOpenFiles = 4;
constexpr int IoAccessDenied = 5;       // no permission, read-only file system, a folder opened as file
constexpr int IoNegativeSeek = 131;     // seek to a negative position
constexpr int IoReadPastEnd = 100;      // fewer bytes or records than asked for were left
constexpr int IoDiskFull = 101;         // no space left (also a write that wrote nothing)
constexpr int IoFileNotOpen = 103;      // operation on a closed file
constexpr int IoNotOpenForInput = 104;  // read from a file that cannot be read
constexpr int IoNotOpenForOutput = 105; // write to a file opened for reading only
// Any other system error is reported as IoSystemErrorBase + errno.
constexpr int IoSystemErrorBase = 1000;

// The I/O result for a system error number (errno). ENOENT gives 2 when the folder of `path`
// exists and 3 when it does not; pass an empty path when no path is involved.
int IoResultFromErrno(int error, const char* path = nullptr);

}  // namespace platform
