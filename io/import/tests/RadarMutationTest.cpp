// The radar readers on damaged files: every fixture set is converted again and again with one
// of its files changed at random (bytes overwritten, extreme counts, numbers in text headers
// replaced, the file cut short), with a fixed seed. Run under AddressSanitizer this finds reads
// outside the buffers; the profiles that are written must read back whole and hold only whole
// traces of their input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/BgrImport.h"
#include "io/import/ConvertImportFiles.h"
#include "io/import/DecodImport.h"
#include "io/import/Geoscan32Import.h"
#include "io/import/GsfImport.h"
#include "io/import/HcdImport.h"
#include "io/import/IdsImport.h"
#include "io/import/InfrasenseImport.h"
#include "io/import/MalaImport.h"
#include "io/import/OsuDz2Import.h"
#include "io/import/PulseEkkoImport.h"
#include "io/import/RadanImport.h"
#include "io/import/RadsysImport.h"
#include "io/import/RecorderImport.h"
#include "io/import/SaraDrmImport.h"
#include "io/import/ShotRecordImport.h"
#include "io/import/SubBottomImport.h"
#include "io/import/ThreeDRadarImport.h"
#include "io/import/Trs2000Import.h"
#include "io/import/UtsiImport.h"
#include "io/import/UwbMeodatImport.h"
#include "io/import/ViyImport.h"
#include "io/import/tests/ImportRunFixture.h"
#include "io/import/tests/RadarFixtures.h"
#include "io/import/tests/WholeTraceCheck.h"

namespace io {
namespace {

using importtest::ImportRunFixture;

struct FixtureSet {
  const char* formatName;
  int32_t code;
  std::vector<std::string> files;  // the first is chosen
  // With "correct for baseline": the baseline file (one of `files`) the run is given.
  const char* baseline = nullptr;
  // The headers carry amplitude scales or sample counts that, changed, may rightly make a trace
  // all zeros.
  bool headerScalesSamples = false;
};

const std::vector<FixtureSet>& FixtureSets() {
  static const std::vector<FixtureSet> sets = {
      {"PULSEEKKO", PulseEkkoFormat, {"LINE1.DT1", "LINE1.HD"}},
      {"MALA RD3", MalaFormat, {"PROF1.RD3", "PROF1.RAD", "PROF1.MRK"}},
      {"MALA RD3", MalaFormat, {"PROF1.RD3", "PROF1.RAD", "PROF1.MRK", "PROF1.obm"}, "PROF1.obm"},
      {"MALA RD3", MalaFormat, {"MULTI.RD3", "MULTI.RAD", "MULTI.MRK"}},
      {"MALA RD7", MalaFormat, {"PROF7.RD7", "PROF7.RAD"}},
      {"MALA RD6", MalaRd6Format, {"AREA_1.RD6", "AREA.RAD", "AREA.RHD"}},
      {"IMPULSERADAR", ImpulseRadarFormat, {"SCAN.iprb", "SCAN.iprh", "SCAN.MRK"}},
      {"RADAN", RadanFormat, {"RADAN16.DZT", "RADAN16.TMF"}},
      {"RADAN", RadanFormat, {"RADAN8.DZT"}},
      {"RADAN", RadanFormat, {"RADAN2CH.DZT"}},
      {"RADAN", RadanFormat, {"RADANMIX.DZT"}},
      {"RADAN", RadanFormat, {"RADAN32.DZT", "RADAN32.DZX"}},
      {"YOKOGAWA", YokogawaFormat, {"WAVE.WVF", "WAVE.HDR"}, nullptr, true},
      {"SES", SesFormat, {"SES2CH.SES"}},
      {"KGS", KgsFormat, {"kgs_float_little.kgs"}},
      {"KGS", KgsFormat, {"kgs_int_big.kgs"}},
      {"JSF", JsfFormat, {"sonar_little.jsf"}, nullptr, true},
      {"PS3-Sonne", Ps3SonneFormat, {"sonne.ps3"}},
      {"NICOLET", NicoletFormat, {"SHOT500.DAT"}, nullptr, true},
      {"CSP", CspFormat, {"shot.csp"}},
      {"BISON-2", Bison2Format, {"bisonf.bsn"}},
      {"BISON-2", Bison2Format, {"bisonl.bsn"}},
      {"ABEM", AbemFormat, {"shot.abm"}},
      {"NWF", NwfFormat, {"shot.nwf"}},
      {"IDS", IdsFormat, {"LID10001.dt", "mark0001.txt"}},
      {"IDS", IdsFormat, {"LINE0001.DT", "MARK0001.TXT"}},
      {"GEOSCAN32", Geoscan32Format, {"GS32V1.prd"}},
      {"GEOSCAN32", Geoscan32Format, {"GS32V2.prd"}},
      {"INFRASENSE", InfrasenseFormat, {"INFRA.dat"}},
      {"UWB-MEODAT", UwbMeodatFormat, {"UWB.dat"}},
      {"DECOD", DecodFormat, {"DECOD2.dat"}},
      {"DECOD", DecodFormat, {"DECOD4.dat"}},
      {"BGREMR", BgrEmrFormat, {"EMR1.EMR"}},
      {"BGREMRNEW", BgrEmrNewFormat, {"EMRNEW.NEW"}},
      {"BGREMRHELI", BgrEmrHeliFormat, {"HELI.HEL"}},
      {"DMTKR", DmtkrFormat, {"DMTKR.DMT"}},
      {"BGRBHRU", BgrBhruFormat, {"BHRU.BHR"}},
      {"TRS2000", Trs2000Format, {"LINE01.DAT", "LINE01.IXC"}, nullptr, true},
      {"UTSI", UtsiFormat, {"UTSI16.DAT", "UTSI16.HDR"}, nullptr, true},
      {"UTSI", UtsiFormat, {"UTSI32.DAT", "UTSI32.HDR"}, nullptr, true},
      {"OSU DZ2", OsuDz2Format, {"OSU1.DZ2"}, nullptr, true},
      {"SARA DRM", SaraDrmFormat, {"SARA1.DRM"}},
      {"RADSYS", RadsysFormat, {"RADSYS1.RSY"}, nullptr, true},
      {"GEOSCANNERS_GSF", GsfFormat, {"GSF2CH.gsf"}, nullptr, true},
      {"VIY", ViyFormat, {"LINE.sgpr"}, nullptr, true},
      {"HCD", HcdFormat, {"LINE5.HCD", "LINE5.HAD", "LINE5.HCM"}, nullptr, true},
  };
  return sets;
}

bool IsTextFile(const std::string& name) {
  const std::string extension = std::filesystem::path(name).extension().string();
  for (const char* text : {".HD", ".RAD", ".RHD", ".MRK", ".iprh", ".DZX", ".obm", ".HDR", ".txt", ".TXT", ".IXC", ".HAD", ".HCM"}) {
    if (extension == text) return true;
  }
  return false;
}

// Changes `bytes` in one of four ways chosen by `random`.
void Mutate(std::string& bytes, bool text, std::mt19937& random) {
  if (bytes.empty()) return;
  const auto anywhere = [&](size_t size) { return std::uniform_int_distribution<size_t>(0, size - 1)(random); };
  // Headers lie at the start: half of the changes go to the first 1024 bytes.
  const auto position = [&]() { return random() % 2 == 0 ? anywhere(std::min<size_t>(bytes.size(), 1024)) : anywhere(bytes.size()); };
  switch (random() % 4) {
    case 0: {
      const uint32_t extremes[] = {0, 1, 0xFFFF, 0x8000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x7F7FFFFF};
      const uint32_t value = extremes[random() % std::size(extremes)];
      const size_t at = position();
      const size_t width = std::min<size_t>(random() % 2 == 0 ? 2 : 4, bytes.size() - at);
      std::memcpy(bytes.data() + at, &value, width);
      break;
    }
    case 1:
      bytes.resize(anywhere(bytes.size()));
      break;
    case 2:
      if (text) {
        const char* numbers[] = {"0", "-1", "70000", "4294967296", "99999999999999999999", "1e300", "nan", ","};
        const size_t digit = bytes.find_first_of("0123456789", position());
        if (digit != std::string::npos) {
          const size_t end = bytes.find_first_not_of("0123456789.", digit);
          bytes.replace(digit, (end == std::string::npos ? bytes.size() : end) - digit, numbers[random() % std::size(numbers)]);
          break;
        }
      }
      [[fallthrough]];
    default:
      for (uint32_t k = random() % 8 + 1; k > 0; --k) bytes[position()] = static_cast<char>(random());
      break;
  }
}

// Reads every trace of `path` as the conversion's trace loop does, without writing anything.
importtest::TraceSet ReadAllTraces(int32_t code, const std::string& path) {
  std::unique_ptr<ImportFormatReader> reader = MakeImportFormatReader(code);
  ImportFrame frame;
  frame.FormatCode = code;
  importtest::TraceSet read;
  if (!reader->OpenInput(path, frame)) return read;
  if (frame.ChannelCount < 1 || frame.ChannelCount > 32) frame.ChannelCount = 1;
  read.samplesPerTrace = std::min<int32_t>(shell::FileHeader.NumberOfSamples, 65500);
  while (!reader->AtEnd()) {
    ++frame.TraceCounter;
    ++frame.FileTraceCounter;
    if (!reader->ReadTrace(frame)) break;
    const float* samples = &shell::Traces.TraceBuffer[1];
    read.traces.emplace_back(samples, samples + read.samplesPerTrace);
  }
  reader->CloseInput();
  return read;
}

class RadarMutationTest : public ImportRunFixture {
 protected:
  // The state of a run over the files of `set` with the import options drawn in `options`.
  void StartRun(const FixtureSet& set, uint32_t options) {
    platform::ResetSharedState();
    shell::Globals.ProjectDir = projectDir_;
    shell::FileNaming.RawDataDir = rawDataDir_ + "/";
    shell::GlobalSettings.ImportDir = inputDir_;
    shell::FileHeader.DataFormat = 3;
    shell::FileHeader.FileNameSpec = "original name";
    shell::FileHeader.ProfileDirection = "X";
    shell::FileHeader.InputScaling = 1;
    ImportRun.CheckExistingFiles = false;
    ImportResult.ImportCaller = -1;
    ImportSettings.InputFormatName = set.formatName;
    ImportConversion.ReadTraceIncrement = (options & 1) != 0;
    // For the MALA formats the option asks for a baseline file: only the sets that have one use it.
    ImportConversion.ReadMarkerEvent = set.baseline != nullptr ||
                                       ((options & 2) != 0 && set.code != MalaRd6Format && set.code != MalaFormat);
    ImportConversion.ReadTraceHeader = (options & 4) != 0;
    RadarImportOptions.SingleHeader = (options & 8) != 0;
    RadarImportOptions.UseDzxMarkers = (options & 16) != 0;
    ImportSettings.ReadCoordinates = (options & 32) != 0;
    ImportSettings.SwapBytes = (options & 64) != 0;
    ImportSettings.ReadFileHeaderValues = (options & 128) != 0;

    std::filesystem::remove_all(rawDataDir_);
    std::filesystem::create_directories(rawDataDir_);
    for (const std::string& file : set.files) importtest::CopyRadarFixtures(inputDir_, {file});
    ChooseFiles({set.files[0]});
    prompter_.Clear();
    if (set.baseline) {
      // A damaged baseline file may miss the line or contradict its angles: the run goes on.
      prompter_.QueueOpenFiles({inputDir_ + "/" + set.baseline});
      prompter_.QueueYesNo(false);
      prompter_.QueueYesNo(false);
    }
  }
};

TEST_F(RadarMutationTest, DamagedFilesConvertSafelyAndGiveOnlyWholeTraces) {
  constexpr int kMutationsPerSet = 30;  // 30 damaged files per set
  std::mt19937 random(20261217);
  for (const FixtureSet& set : FixtureSets()) {
    for (int m = 0; m < kMutationsPerSet; ++m) {
      SCOPED_TRACE(set.files[0] + " mutation " + std::to_string(m));
      const uint32_t options = random();
      const std::string& victim = set.files[random() % set.files.size()];
      const std::string original = FileContent(importtest::RadarFixturePath(victim));
      std::string bytes = original;
      Mutate(bytes, IsTextFile(victim), random);
      // Most runs drive the reader alone (a conversion's files cost the time); every tenth
      // converts and writes the outputs, and every run does that reads a baseline.
      const bool converted = m % 10 == 0 || set.baseline;
      // The traces of the set with `victimBytes` in place of the victim's file, by output.
      const auto traces = [&](const std::string& victimBytes) {
        StartRun(set, options);
        InputFile(victim, victimBytes);
        std::map<std::string, importtest::TraceSet> outputs;
        if (!converted) {
          outputs[""] = ReadAllTraces(set.code, inputDir_ + "/" + set.files[0]);
          return outputs;
        }
        Convert(set.code);
        for (const auto& entry : std::filesystem::directory_iterator(rawDataDir_)) {
          if (entry.path().extension() != ".DAT") continue;
          const importtest::WrittenProfile profile = ReadProfile(entry.path().string());
          EXPECT_EQ(static_cast<int32_t>(profile.traces.size()), profile.header.NumberOfTraces);
          outputs[entry.path().filename().string()] = {profile.header.NumberOfSamples, profile.traces};
        }
        return outputs;
      };
      std::map<std::string, importtest::TraceSet> undamaged = traces(original);
      for (const auto& [name, damaged] : traces(bytes)) {
        EXPECT_EQ(importtest::NotWholeTraces(damaged, undamaged[name], bytes.size() > original.size(), set.headerScalesSamples),
                  "")
            << name;
      }
    }
  }
}

TEST_F(RadarMutationTest, DamagedThreeDRadarFilesConvertSafelyAndGiveOnlyWholeTraces) {
  constexpr int kMutations = 60;
  std::mt19937 random(20261218);
  const std::vector<std::string> files{"R3D32.vol", "R3D32.nav"};
  for (int m = 0; m < kMutations; ++m) {
    SCOPED_TRACE("mutation " + std::to_string(m));
    const std::string& victim = files[random() % files.size()];
    const std::string original = FileContent(importtest::RadarFixturePath(victim));
    std::string bytes = original;
    Mutate(bytes, victim == "R3D32.nav", random);
    const std::string sequence = random() % 2 == 0 ? "no" : "multichannel";
    const auto traces = [&](const std::string& victimBytes) {
      StartRun({"3D-Radar", 0, files}, 0);
      ImportConversion.ConversionSequence = sequence;
      InputFile(victim, victimBytes);
      bool error = false;
      Import3DRadarData(error);
      importtest::TraceSet all;
      for (const std::string& name : importtest::DataFilesIn(rawDataDir_)) {
        const importtest::WrittenProfile profile = ReadProfile(rawDataDir_ + "/" + name);
        EXPECT_EQ(static_cast<int32_t>(profile.traces.size()), profile.header.NumberOfTraces);
        all.samplesPerTrace = profile.header.NumberOfSamples;
        all.traces.insert(all.traces.end(), profile.traces.begin(), profile.traces.end());
      }
      return all;
    };
    const importtest::TraceSet undamaged = traces(original);
    const importtest::TraceSet damaged = traces(bytes);
    EXPECT_EQ(importtest::NotWholeTraces(damaged, undamaged, bytes.size() > original.size()), "");
  }
}

}  // namespace
}  // namespace io
