#include "shell/profile/FileHeaderServices.h"

namespace shell {
namespace {

FileHeaderServices baseFileHeaderServices;
FileHeaderServices* installedFileHeaderServices = nullptr;

}  // namespace

FileHeaderServices& CurrentFileHeaderServices() {
  return installedFileHeaderServices != nullptr ? *installedFileHeaderServices : baseFileHeaderServices;
}

void SetFileHeaderServices(FileHeaderServices* services) { installedFileHeaderServices = services; }

}  // namespace shell
