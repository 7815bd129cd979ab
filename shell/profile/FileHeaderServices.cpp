#include "shell/profile/FileHeaderServices.h"

#include "platform/ServiceLocator.h"

namespace shell {
namespace {

// File-local: reached only through SetFileHeaderServices; its installer removes it, so no reset may clear it.
constinit platform::ServiceLocator<FileHeaderServices> fileHeaderServices;

}  // namespace

FileHeaderServices& CurrentFileHeaderServices() { return fileHeaderServices.Current(); }

void SetFileHeaderServices(FileHeaderServices* services) { fileHeaderServices.Install(services); }

}  // namespace shell
