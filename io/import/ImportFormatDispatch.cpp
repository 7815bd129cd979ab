// The reader of each input format the conversion knows.
#include "io/import/AsciiTraceImport.h"
#include "io/import/BgrImport.h"
#include "io/import/BitmapImport.h"
#include "io/import/ConvertImportFiles.h"
#include "io/import/DecodImport.h"
#include "io/import/FreeLayoutImport.h"
#include "io/import/FrequencySpectrum.h"
#include "io/import/Geoscan32Import.h"
#include "io/import/GsfImport.h"
#include "io/import/HcdImport.h"
#include "io/import/IdsImport.h"
#include "io/import/InfrasenseImport.h"
#include "io/import/MalaImport.h"
#include "io/import/ModellingOutputImport.h"
#include "io/import/OsuDz2Import.h"
#include "io/import/PulseEkkoImport.h"
#include "io/import/RadanImport.h"
#include "io/import/RadsysImport.h"
#include "io/import/RecorderImport.h"
#include "io/import/SaraDrmImport.h"
#include "io/import/Seg2Import.h"
#include "io/import/SegyImport.h"
#include "io/import/ShotRecordImport.h"
#include "io/import/SubBottomImport.h"
#include "io/import/Trs2000Import.h"
#include "io/import/UtsiImport.h"
#include "io/import/UwbMeodatImport.h"
#include "io/import/ViyImport.h"

namespace io {

// Maps a format code to a new reader that the caller owns. The tests run from top to bottom and
// the first match wins, so a code accepted by two of them goes to the upper one; keep that in mind
// when widening a family test such as IsMalaFamilyFormat. A new format needs a test here as well
// as a name in the table of ImportFileChoice.cpp.
std::unique_ptr<ImportFormatReader> MakeImportFormatReader(int32_t formatCode) {
  // Where one reader serves several codes, the code is passed on to its factory, so that it can
  // tell the variants apart; factories of a single code take no argument.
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
  // For example, the name "IDS" gives code 19 in ImportFormatCodeOfName, which equals IdsFormat,
  // and so ends here.
  if (formatCode == IdsFormat) return MakeIdsReader();
  if (formatCode == Geoscan32Format) return MakeGeoscan32Reader();
  if (formatCode == InfrasenseFormat) return MakeInfrasenseReader();
  if (formatCode == UwbMeodatFormat) return MakeUwbMeodatReader();
  if (formatCode == DecodFormat) return MakeDecodReader();
  if (IsAsciiTraceFormat(formatCode)) return MakeAsciiTraceReader(formatCode);
  if (formatCode == FdSnapshotFormat) return MakeFdSnapshotReader();
  if (formatCode == StratawaveFormat) return MakeStratawaveReader();
  if (formatCode == NetworkAnalyserFormat) return MakeNetworkAnalyserReader();
  if (formatCode == FrequencyMatrixFormat) return MakeFrequencyMatrixReader();
  if (formatCode == BitmapFormat) return MakeBitmapReader();
  if (IsBgrFormat(formatCode)) return MakeBgrReader(formatCode);
  if (formatCode == Trs2000Format) return MakeTrs2000Reader();
  if (formatCode == UtsiFormat) return MakeUtsiReader();
  if (formatCode == OsuDz2Format) return MakeOsuDz2Reader();
  if (formatCode == SaraDrmFormat) return MakeSaraDrmReader();
  if (formatCode == RadsysFormat) return MakeRadsysReader();
  if (formatCode == GsfFormat) return MakeGsfReader();
  if (formatCode == ViyFormat) return MakeViyReader();
  if (formatCode == HcdFormat) return MakeHcdReader();
  // Reached by codes that no test accepts. The caller has to test the pointer before it calls
  // OpenInput.
  return nullptr;
}

}  // namespace io
