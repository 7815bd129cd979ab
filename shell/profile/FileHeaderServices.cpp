#include "shell/profile/FileHeaderServices.h"

#include "platform/ServiceLocator.h"

namespace shell {
namespace {

constinit platform::ServiceLocator<FileHeaderServices> fileHeaderServices;

}  // namespace

FileHeaderServices& CurrentFileHeaderServices() { return fileHeaderServices.Current(); }

void SetFileHeaderServices(FileHeaderServices* services) { fileHeaderServices.Install(services); }

}  // namespace shell
