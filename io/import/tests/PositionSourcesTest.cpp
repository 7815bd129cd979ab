// The position files searched for each position source: candidate names in order, the reader,
// its kind and flags, and the choice of the first candidate that can be opened.
#include "io/import/PositionSources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/TempFolder.h"

namespace io {
namespace {

// Compares the search plan that PlanPositionSource builds from a request with tables of expected
// names, kinds and flags. The table test fills a PositionSourceRequest per row and hands the plan
// to ExpectPlan, which strips the folder before comparing, so the rows hold bare file names. The
// other tests cover names too short to be cut, the companion file of a Proceq run, the request for
// a single file, and ChoosePositionCandidate, which picks one entry of a candidate list by trying
// files on disk. The planning tests use paths that need not exist; the last test works in a
// temporary folder.
struct Expected {
  PositionReader reader;
  std::vector<std::string> names;  // without the folder
  std::vector<int32_t> kinds;      // one for all, or one per name
  bool interpolate = false;
  bool noDegree = false;
  bool blankLines = false;
};

// Works only for plans made of candidates in `folder`: the prefix is checked and then cut off by
// its length. The companion-file and one-file plans are therefore checked by hand in their own
// test.
void ExpectPlan(const PositionSourcePlan& plan, const Expected& e, const std::string& folder) {
  EXPECT_EQ(plan.Reader, e.reader);
  std::vector<std::string> names;
  std::vector<int32_t> kinds;
  for (const PositionCandidate& c : plan.Candidates) {
    // With search position 0, rfind can match only at the very start, so this is a prefix test and
    // not a search for the folder anywhere in the path.
    EXPECT_EQ(c.Path.rfind(folder + "/", 0), 0U) << c.Path;
    names.push_back(c.Path.substr(folder.size() + 1));
    kinds.push_back(c.Kind);
  }
  EXPECT_EQ(names, e.names);
  // A single expected kind is compared with the kind of the first candidate. The min keeps an
  // empty list empty; a plain resize to 1 would add a kind 0 to a plan without candidates.
  if (e.kinds.size() == 1) kinds.resize(std::min<size_t>(kinds.size(), 1));
  EXPECT_EQ(kinds, e.kinds);
  EXPECT_EQ(plan.Interpolate, e.interpolate);
  EXPECT_EQ(plan.NoDegreeConversion, e.noDegree);
  EXPECT_EQ(plan.ConsiderBlankLines, e.blankLines);
  EXPECT_FALSE(plan.AskForOneFile);
}

TEST(PositionSourcesTest, EverySourceSearchesItsCandidatesInOrderForItsReaderAndKind) {
  using R = PositionReader;
  const std::string f = "/data/in";
  struct Case {
    int32_t source;
    const char* format;
    const char* input;
    bool blank;
    bool noDegree;
    Expected expected;
  };
  // Flags left out at the end of a row are false. Repeated names are intended: a plan keeps its
  // fixed order of rules even when trimming underscores changes nothing, as with L1.csv twice. The
  // "less n" rules count the extension too: DAT_0012_A1.cor has 15 characters, so less 6 leaves
  // DAT_0012_ and less 8 leaves DAT_001.
  const std::vector<Case> cases = {
      {2, "PULSEEKKO", "LINE_01__.DT1", false, false, {R::GeometryFile, {"LINE_01__.dst", "LINE_01.dst"}, {0}}},
      {3, "PULSEEKKO", "LINE_01__.DT1", false, false,
       {R::GeometryFile, {"LINE_01__.dst", "LINE_01.dst"}, {0}, true}},
      // RAMAC: plain, trimmed, trimmed less 6, plain less 8, last character '1'.
      {4, "MALA RD3", "DAT_0012_A1.rd3", false, false,
       {R::GpsCoordinateFile,
        {"DAT_0012_A1.cor", "DAT_0012_A1.cor", "DAT_0012_.cor", "DAT_001.cor", "DAT_0012_A1.cor"}, {0}}},
      {4, "MALA RD3", "PROF__.rd3", true, false,
       {R::GpsCoordinateFile, {"PROF__.corc", "PROF.corc", "PRO.corc", "PRO.corc", "PROF_1.corc"}, {0}}},
      {5, "IMPULSERADAR", "DAT_0012_A01.iprb", false, false,
       {R::GpsCoordinateFile,
        {"DAT_0012_A01.tsp", "DAT_0012_A01.tsp", "DAT_0012_A.tsp", "DAT_0012.tsp", "DAT_0012_A01.tsp"}, {1}}},
      // WSKTRANS: .utm, .ut, trimmed .utm, the input name less 9 with .utm, then the .pos names.
      {5, "RADAN", "GRID_A_0001.DZT", false, false,
       {R::GpsCoordinateFile,
        {"GRID_A_0001.utm", "GRID_A_0001.ut", "GRID_A_0001.utm", "GRID_A.utm", "GRID_A_0001.pos", "GRID_A_G01.pos",
         "GRID_A_0001_G01.pos"},
        {1}}},
      {6, "SEGY", "L1.sgy", false, true, {R::GpsCoordinateFile, {"L1.csv", "L1.csv"}, {2}, false, true}},
      // IDS: '1' at the fourth character, then also '0' at the third and trimmed.
      {7, "IDS", "LID9925_.dt", true, true,
       {R::GpsFile, {"LID9925_.gps", "LID1925_.gps", "LI01925.gps"}, {0}, false, true, true}},
      // PulseEkko: the .gps names with kind 1, else the .gp2 names with kind 10.
      {8, "PULSEEKKO", "LINE2_.DT1", false, false,
       {R::GpsFile, {"LINE2_.gps", "LINE2.gps", "LINE2_.gp2", "LINE2.gp2"}, {1, 1, 10, 10}}},
      {9, "UTSI", "U1.dat", false, false, {R::GpsFile, {"U1.gps", "U1.gps"}, {4}}},
      // GPS times: NMEA .gps, GPX, then the trimmed and IDS names as NMEA.
      {10, "IDS", "LID9925_.dt", false, false,
       {R::GpsTimes, {"LID9925_.gps", "LID9925_.gpx", "LID9925.gps", "LID1925_.gps", "LI01925_.gps"}, {0, 3, 0, 0, 0},
        true}},
      {11, "RADAN", "A.DZT", true, true,
       {R::GpsTimes, {"A.gps", "A.gpx", "A.gps", "A.gps", "A.gps"}, {0, 3, 0, 0, 0}, false, true, true}},
      {12, "RADAN", "A.DZT", false, true, {R::GpsCoordinateFile, {"A.nwi", "A.nwi"}, {4}}},
      {13, "SEG2", "A.sg2", false, false, {R::GpsFile, {"A.log", "A.log"}, {2}}},
      {14, "RADAN", "A.DZT", false, false, {R::GpsFile, {"A.dzg", "A.dzg"}, {3}}},
      {15, "RADAN", "A.DZT", false, false, {R::GpsFile, {"A.gps", "A.gps"}, {5}}},
      {16, "IDS", "LID9925_.dt", false, true,
       {R::GpsCoordinateFile, {"LID9925_.geox", "LID9925.geox"}, {6}, false, true}},
      {17, "IDS", "LID9925_.dt", false, false,
       {R::GpsCoordinateFile, {"LID9925_.gec", "LID1925_.gec", "LI01925.gec"}, {7}}},
      // An extension of five characters stays part of the name unless the format is IMPULSERADAR.
      {2, "RADAN", "A.longx", false, false, {R::GeometryFile, {"A.longx.dst", "A.longx.dst"}, {0}}},
      {0, "RADAN", "A.DZT", false, false, {R::None, {}, {}}},
      {1, "RADAN", "A.DZT", false, false, {R::None, {}, {}}},
  };
  for (const Case& c : cases) {
    // The source number doubles as the index into PositionSourceNames, so a new row needs a number
    // that has an entry there.
    SCOPED_TRACE(std::string(PositionSourceNames[static_cast<size_t>(c.source)]) + " " + c.input);
    PositionSourceRequest request;
    request.Source = c.source;
    request.Format = c.format;
    // The input lies in another folder than the one searched, so a candidate built from the
    // input's own folder fails the prefix check in ExpectPlan.
    request.InputFilePath = "/data/raw/" + std::string(c.input);
    request.Folder = f;
    request.ConsiderBlankLines = c.blank;
    request.NoDegreeConversion = c.noDegree;
    ExpectPlan(PlanPositionSource(request, false), c.expected, f);
  }
}

TEST(PositionSourcesTest, ShortNamesAreNeverCutIntoTheirFolder) {
  // The extension counts: ABCDEFGH.cor has 12 characters, and 6 of them remain.
  EXPECT_EQ(CutFileName("/data/in/ABCDEFGH.cor", 6), "/data/in/ABCDEF");
  // AB.cor has exactly 6 characters. Nothing of the name would remain, so the result is empty and
  // not the bare folder path.
  EXPECT_EQ(CutFileName("/data/in/AB.cor", 6), "");
  EXPECT_EQ(CutFileName("/data/in/ABCDEF", 6), "");
  PositionSourceRequest request;
  request.Source = 4;
  request.InputFilePath = "/data/raw/AB.rd3";
  request.Folder = "/data/in";
  std::vector<std::string> names;
  for (const PositionCandidate& c : PlanPositionSource(request, false).Candidates) names.push_back(c.Path);
  // Source 4 has five rules, but AB.cor is too short for the cuts by 6 and by 8, so these two
  // candidates drop out. The plain name, the trimmed name and the one with its last character set
  // to 1 remain.
  EXPECT_EQ(names, (std::vector<std::string>{"/data/in/AB.cor", "/data/in/AB.cor", "/data/in/A1.cor"}));
}

TEST(PositionSourcesTest, TheTimeFileOfAProceqRunIsItsCompanionAndOneFileIsAskedFor) {
  PositionSourceRequest request;
  request.Source = GpsTimesSpatialSource;
  request.Format = "SEGY";
  request.InputFilePath = "/data/raw/scan.sgy";
  request.Folder = "/data/in";
  request.ProceqTimeStamp = true;
  request.CompanionFileName = "/data/raw/scan.csv";
  const PositionSourcePlan plan = PlanPositionSource(request, false);
  ASSERT_EQ(plan.Candidates.size(), 1U);
  // The name comes from CompanionFileName with _GNSS put before the extension, and it keeps that
  // file's folder; request.Folder plays no part here.
  EXPECT_EQ(plan.Candidates[0].Path, "/data/raw/scan_GNSS.csv");
  EXPECT_EQ(plan.Candidates[0].Kind, 4);

  // The request is reused with ProceqTimeStamp still set. With another source and true as second
  // argument, the plan asks for one file and lists no candidates.
  request.Source = 5;
  request.Format = "RADAN";
  const PositionSourcePlan one = PlanPositionSource(request, true);
  EXPECT_TRUE(one.AskForOneFile);
  EXPECT_TRUE(one.Candidates.empty());
  EXPECT_EQ(PositionSourceIndex("IDS-GEC"), 17);
  EXPECT_EQ(PositionSourceIndex("3D-Radar-GPS"), -1);
}

TEST(PositionSourcesTest, TheFirstCandidateThatOpensWinsIgnoringCaseElseTheLastUntested) {
  platform::testsupport::TempFolder folder;
  folder.Write("line_01.dst", "1 0\n");
  // The kinds 0, 1 and 2 differ only to show which entry was chosen.
  const std::vector<PositionCandidate> candidates = {
      {folder / "LINE_01__.dst", 0}, {folder / "LINE_01.dst", 1}, {folder / "LINE.dst", 2}};
  std::string path;
  const PositionCandidate* chosen = ChoosePositionCandidate(candidates, path);
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->Kind, 1);
  // The path comes back as spelled on disk, not as spelled in the candidate, so it can be opened
  // where file names are case-sensitive.
  EXPECT_EQ(path, folder / "line_01.dst");

  std::filesystem::remove(folder / "line_01.dst");
  chosen = ChoosePositionCandidate(candidates, path);
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->Kind, 2);
  // With no file left to open, the last candidate is returned with its own spelling. The caller
  // gets a name to report, not a promise that the file exists.
  EXPECT_EQ(path, folder / "LINE.dst");
  EXPECT_EQ(ChoosePositionCandidate({}, path), nullptr);
}

}  // namespace
}  // namespace io
