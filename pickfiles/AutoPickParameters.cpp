/*
 * Moves one settings record between memory and disk as a raw block, so the record's memory layout
 * is the file format. Failures in either direction end in the same message helper, whose false
 * result is passed on.
 */
#include "pickfiles/AutoPickParameters.h"

#include "platform/AtomicFileWriter.h"
#include "platform/BinaryFile.h"
#include "platform/Prompter.h"

namespace picks {
namespace {

bool ReportParameterFileError(const std::string& fileName) {
  platform::ShowError("error during assigning autopick parameterfile " + fileName);
  return false;
}

}  // namespace

bool SaveAutoPickParameterFile(const std::string& fileName, const AutoPickParameterRecord& parameters) {
  platform::AtomicFileWriter out;
  if (!out.Begin(fileName) || !out.File().Bytes().Write(&parameters, sizeof parameters) || !out.Commit()) {
    return ReportParameterFileError(fileName);
  }
  return true;
}

bool LoadAutoPickParameterFile(const std::string& fileName, AutoPickParameterRecord& parameters) {
  platform::BinaryFile file;
  AutoPickParameterRecord loaded;
  // Reading into a local record keeps a short read from half overwriting the caller's settings.
  if (!file.Open(fileName, platform::OpenMode::ReadOnly) || !file.Read(&loaded, sizeof loaded)) {
    return ReportParameterFileError(fileName);
  }
  parameters = loaded;
  return true;
}

}  // namespace picks
