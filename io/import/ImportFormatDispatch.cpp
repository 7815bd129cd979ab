// The reader of each input format the conversion knows.
#include "io/import/ConvertImportFiles.h"
#include "io/import/FreeLayoutImport.h"
#include "io/import/Seg2Import.h"
#include "io/import/SegyImport.h"
#include "io/import/MalaImport.h"
#include "io/import/PulseEkkoImport.h"
#include "io/import/RadanImport.h"
#include "io/import/RecorderImport.h"
#include "io/import/ShotRecordImport.h"
#include "io/import/SubBottomImport.h"

namespace io {

std::unique_ptr<ImportFormatReader> MakeImportFormatReader(int32_t formatCode) {
  if (IsFreeLayoutFormat(formatCode)) return MakeFreeLayoutReader(formatCode);
  if (formatCode == SegyFormatCode || formatCode == SegyPrismFormatCode) return MakeSegyReader(formatCode);
  if (formatCode == Seg2FormatCode) return MakeSeg2Reader();
  if (formatCode == PulseEkkoFormat) return MakePulseEkkoReader();
  if (IsMalaFamilyFormat(formatCode)) return MakeMalaReader(formatCode);
  if (formatCode == RadanFormat) return MakeRadanReader();
  if (formatCode == YokogawaFormat) return MakeYokogawaReader();
  if (formatCode == SesFormat) return MakeSesReader();
  if (formatCode == KgsFormat) return MakeKgsReader();
  if (formatCode == JsfFormat) return MakeJsfReader();
  if (formatCode == Ps3SonneFormat) return MakePs3SonneReader();
  if (IsShotRecordFormat(formatCode)) return MakeShotRecordReader(formatCode);
  return nullptr;
}

}  // namespace io
