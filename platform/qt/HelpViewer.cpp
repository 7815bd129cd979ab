/*
 * Hands an existing file to the desktop as a file URL, its byte path decoded as a file name.
 */
#include "platform/qt/HelpViewer.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

#include "platform/FileSystem.h"

namespace platform {

void OpenHelpFile(const std::string& helpFile) {
  if (FileExists(helpFile)) QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(helpFile.c_str())));
}

}  // namespace platform
