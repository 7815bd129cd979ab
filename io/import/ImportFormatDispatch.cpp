// The reader of each input format the conversion knows.
#include "io/import/ConvertImportFiles.h"
#include "io/import/FreeLayoutImport.h"
#include "io/import/MalaImport.h"
#include "io/import/PulseEkkoImport.h"
#include "io/import/RadanImport.h"

namespace io {

std::unique_ptr<ImportFormatReader> MakeImportFormatReader(int32_t formatCode) {
  if (IsFreeLayoutFormat(formatCode)) return MakeFreeLayoutReader(formatCode);
  if (formatCode == PulseEkkoFormat) return MakePulseEkkoReader();
  if (IsMalaFamilyFormat(formatCode)) return MakeMalaReader(formatCode);
  if (formatCode == RadanFormat) return MakeRadanReader();
  return nullptr;
}

}  // namespace io
