// The reader of each input format the conversion knows.
#include "io/import/ConvertImportFiles.h"
#include "io/import/FreeLayoutImport.h"
#include "io/import/Seg2Import.h"
#include "io/import/SegyImport.h"
#include "io/import/MalaImport.h"
#include "io/import/PulseEkkoImport.h"
#include "io/import/RadanImport.h"
#include "io/import/BgrImport.h"

namespace io {

std::unique_ptr<ImportFormatReader> MakeImportFormatReader(int32_t formatCode) {
  if (IsFreeLayoutFormat(formatCode)) return MakeFreeLayoutReader(formatCode);
  if (formatCode == SegyFormatCode || formatCode == SegyPrismFormatCode) return MakeSegyReader(formatCode);
  if (formatCode == Seg2FormatCode) return MakeSeg2Reader();
  if (formatCode == PulseEkkoFormat) return MakePulseEkkoReader();
  if (IsMalaFamilyFormat(formatCode)) return MakeMalaReader(formatCode);
  if (formatCode == RadanFormat) return MakeRadanReader();
  if (IsBgrFormat(formatCode)) return MakeBgrReader(formatCode);
  return nullptr;
}

}  // namespace io
