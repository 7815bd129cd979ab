#include "io/export/RecordFormatExport.h"

#include "io/IoState.h"
#include "platform/Prompter.h"

namespace io {

// No record-format writer is built yet: every format refuses with a message.
bool ExportRecordFormat(const std::string& /*dataFileName*/, int32_t /*recordExportCode*/) {
  platform::ShowError("sorry format " + ExportSettings.ExportOutputFormat + " is not implemented until now");
  return false;
}

}  // namespace io
