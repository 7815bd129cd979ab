#include "io/export/AsciiExport.h"

#include "io/IoState.h"
#include "platform/Prompter.h"

namespace io {

// No ASCII writer is built yet: every format refuses with a message.
bool ExportAsciiFormat(const std::string& /*dataFileName*/, int32_t /*asciiExportCode*/) {
  platform::ShowError("sorry format " + ExportSettings.ExportOutputFormat + " is not implemented until now");
  return false;
}

}  // namespace io
