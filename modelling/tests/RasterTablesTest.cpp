// The five rasters of a model to and from one ASCII table, and two profiles mixed down every
// trace by a layer-number raster.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelling/RasterAsciiTable.h"
#include "modelling/RasterMixing.h"
#include "modelling/tests/RasterConversionFixture.h"
#include "shell/text/FieldTexts.h"

namespace modelling {
namespace {

// Converter tests lay raster files in a project folder, run the export or import and compare the
// text of the files it leaves. The grid comes from the shared FDParameters that SetUp fills; a
// test needing another grid changes it there, and stores it with the model again when it exports.
// NX and NZ count intervals, so a grid has one node more each way. The mixing tests at the end
// work on profile files and pass their output name through the shared file header.
class RasterTablesTest : public testing::RasterConversionTest {
 protected:
  void SetUp() override {
    RasterConversionTest::SetUp();
    FDParameters.XMin = 10;
    FDParameters.ZMin = 0;
    FDParameters.DeltaX = 0.05F;
    FDParameters.NX = 1;
    FDParameters.NZ = 1;
    WriteParameters("M", FDParameters);
  }

  // A table line of the default fields from `values`.
  static std::string TableLine(const std::vector<double>& values) {
    std::string line;
    // Eight values take 8 * 14 characters and 7 blanks, which gives the 119 characters the export
    // test expects of a node line.
    for (std::size_t i = 0; i < values.size(); ++i) line += (i ? " " : "") + shell::FixedField(values[i], 14, 6);
    return line;
  }
  // The counts are nodes, not intervals, and stand in the order x, z, y.
  static std::string TableHead(int32_t nx, int32_t nz, int32_t ny, const std::string& spacing) {
    return shell::IntegerField(nx, 14) + " " + shell::IntegerField(nz, 14) + " " + shell::IntegerField(ny, 14) + " " +
           spacing + "\r\n";
  }
  // A table of NX 0, NZ 0 with one node whose layer value is `layer`.
  std::string WriteOneNodeTable(const std::string& spacing, int32_t ny = 1, double layer = 3) const {
    // The node lies at x = 0 while SetUp puts XMin at 10, and the import still accepts it: the
    // counts and the spacing have to match, not the origin.
    return project_.Write("ASCII/ONE.ras",
                          TableHead(1, 1, ny, spacing) + TableLine({0, 0, 0, 1500, 800, 2, 0, layer}) + "\r\n");
  }
};

TEST_F(RasterTablesTest, TheExportWritesANodeLineOfEveryRasterAndZerosForAMissingOne) {
  WriteRaster("M.FDP", {{1500, 1600}, {1700, 1800}});
  WriteRaster("M.FDS", {{800, 900}, {1000, 1100}});
  WriteRaster("M.FDD", {{2, 2.1F}, {2.2F, 2.3F}}, 8);
  std::string layers;
  AppendRasterColumnIntegers(layers, std::vector<float>{1, 2});
  AppendRasterColumnIntegers(layers, std::vector<float>{1, 3});
  WriteModelFolderFile("M.FDI", layers);
  ASSERT_TRUE(ExportRasterFilesToAscii(ModelPath("M.FDP")));

  const std::vector<std::string> lines = LinesOf(project_.Read("ASCII/M.ras"));
  ASSERT_EQ(lines.size(), 5U);
  EXPECT_EQ(lines[0] + "\r\n", TableHead(2, 2, 1, "      0.050000"));
  for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 119U);
  // Node lines run down z within one x column before the next column starts. The fields are x, a
  // constant 0, z, then the values of FDP, FDS, FDD, FDQ and FDI; M.FDQ does not exist, hence the
  // 0 before the layer number.
  EXPECT_EQ(lines[2], TableLine({10, 0, 0.05, 1600, 900, 2.1, 0, 2}));
  EXPECT_EQ(lines[3], TableLine({10.05, 0, 0, 1700, 1000, 2.2, 0, 1}));
  EXPECT_EQ(lines[4], TableLine({10.05, 0, 0.05, 1800, 1100, 2.3, 0, 3}));
}

TEST_F(RasterTablesTest, ExportAndImportGiveTheSameFiveRasters) {
  // Two columns of eleven nodes: a line of ten and a line of one per column.
  FDParameters.NZ = 10;
  // With source type 0 the import writes layer numbers in scientific fields, the form in which
  // this test builds M.FDI. Another type would make the two texts differ.
  FDParameters.SourceType = 0;
  WriteParameters("M", FDParameters);
  std::vector<std::vector<float>> p, s, d, q;
  std::string layers;
  for (int32_t ix = 0; ix <= 1; ++ix) {
    p.emplace_back();
    s.emplace_back();
    d.emplace_back();
    q.emplace_back();
    for (int32_t iz = 0; iz <= 10; ++iz) {
      // The table keeps six decimals, so the values are chosen to survive it: whole numbers here,
      // steps of 0.25 and 0.5 below.
      p.back().push_back(1500.0F + 10 * ix + iz);
      s.back().push_back(800.0F + iz);
      d.back().push_back(2 + 0.25F * iz);
      q.back().push_back(0.5F * iz);
      // Integer division gives layer 1 for iz 0 to 4, layer 2 for 5 to 9 and layer 3 for 10.
      shell::AppendScientificField(layers, 1 + iz / 5, 3);
      if (iz == 9 || iz == 10) layers += "\r\n";
    }
  }
  WriteRaster("M.FDP", p);
  WriteRaster("M.FDS", s);
  WriteRaster("M.FDD", d, 8);
  WriteRaster("M.FDQ", q, 5);
  WriteModelFolderFile("M.FDI", layers);
  ASSERT_TRUE(ExportRasterFilesToAscii(ModelPath("M.FDP")));
  // Importing under a second name leaves the rasters of M in place for the text comparison.
  ASSERT_TRUE(ImportRasterFilesFromAscii(project_ / "ASCII/M.ras", ModelPath("N.FDP")));
  for (const char* extension : {".FDP", ".FDS", ".FDD", ".FDQ", ".FDI"}) {
    SCOPED_TRACE(extension);
    EXPECT_EQ(ReadModelFile(std::string("N") + extension), ReadModelFile(std::string("M") + extension));
  }
}

TEST_F(RasterTablesTest, TheImportChecksTheCountsAndTheSpacingOfTheTable) {
  FDParameters.NX = 0;
  FDParameters.NZ = 0;
  struct Case {
    std::string spacing;
    int32_t ny;
    bool accepted;
  };
  for (const Case& c : {Case{"      0.050000", 1, true}, Case{"      0.050100", 1, false},
                        Case{"      0.050000", 2, false}}) {
    SCOPED_TRACE(c.spacing + " " + std::to_string(c.ny));
    // The accepted first case leaves an N.FDP behind; without this the refused cases would find it
    // and fail the existence check.
    platform::DeleteFile(ModelPath("N.FDP"));
    prompter_.Clear();
    EXPECT_EQ(ImportRasterFilesFromAscii(WriteOneNodeTable(c.spacing, c.ny), ModelPath("N.FDP")), c.accepted);
    EXPECT_EQ(platform::FileExists(ModelPath("N.FDP")), c.accepted);
    EXPECT_EQ(prompter_.LastMessageText(), c.accepted ? "" : "FD-parameters do not match");
  }
}

TEST_F(RasterTablesTest, TheLayerRasterIsWrittenByTheSourceType) {
  FDParameters.NX = 0;
  FDParameters.NZ = 0;
  const std::string table = WriteOneNodeTable("      0.050000");
  struct Case {
    int32_t sourceType;
    const char* layerLine;
  };
  // Both forms fill a field of 12 characters; source type 0 gives the exponent form and 2 the
  // fixed one.
  for (const Case& c : {Case{0, " 3.000E+0000"}, Case{2, "     3.00000"}}) {
    SCOPED_TRACE(c.sourceType);
    FDParameters.SourceType = c.sourceType;
    ASSERT_TRUE(ImportRasterFilesFromAscii(table, ModelPath("N.FDP")));
    EXPECT_EQ(ReadModelFile("N.FDI"), std::string(c.layerLine) + "\r\n");
  }
  EXPECT_EQ(ReadModelFile("N.FDP"), "   1500.0000\r\n");
  EXPECT_EQ(ReadModelFile("N.FDD"), "  2.00000000\r\n");
}

TEST_F(RasterTablesTest, AFailedImportReplacesNoRaster) {
  FDParameters.NX = 0;
  FDParameters.NZ = 1;  // two nodes: the one-node table ends early
  WriteModelFolderFile("N.FDP", "old");
  // The loop below does not read this table. Once NZ is back at 0 its single node is the whole
  // grid, so the last import gets past the reading and fails on its output.
  const std::string shortTable = WriteOneNodeTable("      0.050000", 1);
  // The head asks for one by two nodes and no node line follows. Its counts fit the grid, so the
  // import passes that check and fails while reading nodes.
  project_.Write("ASCII/TWO.ras", TableHead(1, 2, 1, "      0.050000"));
  struct Case {
    std::string table, message;
  };
  const std::string missing = project_ / "ASCII/NONE.ras";
  for (const Case& c : {Case{missing, "ascii file " + missing + " does not exist"},
                        Case{project_ / "ASCII/TWO.ras", "error during reading " + (project_ / "ASCII/TWO.ras")}}) {
    SCOPED_TRACE(c.table);
    EXPECT_FALSE(ImportRasterFilesFromAscii(c.table, ModelPath("N.FDP")));
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
    EXPECT_EQ(ReadModelFile("N.FDP"), "old");
    EXPECT_FALSE(platform::FileExists(ModelPath("N.FDS")));
  }
  // A raster that cannot be created (a folder stands under its name) stops the import at once.
  platform::CreateFolder(ModelPath("N.FDD"));
  FDParameters.NZ = 0;
  EXPECT_FALSE(ImportRasterFilesFromAscii(shortTable, ModelPath("N.FDP")));
  // Comparing the whole message checks its kind, a warning, along with its text.
  EXPECT_EQ(prompter_.Messages().back(),
            (platform::ShownMessage{platform::MessageKind::Warning, "error during assigning output file"}));
  EXPECT_EQ(ReadModelFile("N.FDP"), "old");
  // The failure at N.FDD must leave no trace of the other rasters either: no new N.FDS, and N.FDP
  // with its old content.
  EXPECT_FALSE(platform::FileExists(ModelPath("N.FDS")));
}

class RasterMixingTest : public testing::RasterConversionTest {};

TEST_F(RasterMixingTest, TheSamplesOfTheDeepestLayerComeFromTheSecondProfile) {
  const std::string a = WriteProfile("A.DAT", 2, 5, [](int32_t, int32_t s) { return 10.0F + s; });
  const std::string b = WriteProfile(
      "B.DAT", 2, 5, [](int32_t, int32_t s) { return 20.0F + s; }, 1, 1, 0, 7);
  // Layer 2.6 counts as layer 3.
  const std::string layers = WriteRaster("L.FDI", {{1, 1, 2, 2, 3}, {3, 1, 2, 2.6F, 3}});
  const std::string output = project_ / "ROHDATA/MIX.DAT";
  // The mixing call has no output argument; it takes the name from this slot, which must be set
  // before the call.
  shell::FileHeader.DataFileNames[7] = output;
  ASSERT_TRUE(MixRasterFileWithLayerBoundaries(a, b, layers));
  std::vector<shell::TTraceRecord> headers;
  // The highest layer number, 3, selects the second profile sample by sample. Trace 2 has layers
  // 3, 1, 2, 2.6, 3, so samples 1, 4 and 5 come from B as 21, 24 and 25, and samples 2 and 3 from
  // A as 12 and 13.
  EXPECT_EQ(TracesOf(output, &headers),
            (std::vector<std::vector<float>>{{11, 12, 13, 14, 25}, {21, 12, 13, 24, 25}}));
  ASSERT_EQ(headers.size(), 2U);
  EXPECT_EQ(headers[1].RecX, 14);  // the trace headers of the second profile
  // The mix also points the shared header name at the parameter file beside its output.
  EXPECT_EQ(shell::FileHeader.HeaderFileName, project_ / "ROHDATA/MIX.PAR");
}

TEST_F(RasterMixingTest, AMissingLayerRasterWritesNothing) {
  // One profile can serve as both inputs, since the run is expected to stop at the layer raster,
  // which is not written here.
  const std::string a = WriteProfile("A.DAT", 1, 2, [](int32_t, int32_t) { return 1.0F; });
  const std::string output = project_ / "ROHDATA/MIX.DAT";
  shell::FileHeader.DataFileNames[7] = output;
  EXPECT_FALSE(MixRasterFileWithLayerBoundaries(a, a, ModelPath("L.FDI")));
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening inputfile " + ModelPath("L.FDI"));
  EXPECT_FALSE(platform::FileExists(output));
}

}  // namespace
}  // namespace modelling
