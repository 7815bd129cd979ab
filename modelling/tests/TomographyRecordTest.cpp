// The tomography parameter record: its file written back byte for byte, a model without one
// keeping the previous settings, and the finite-difference grid made from its grid.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "modelling/ModelFile.h"
#include "modelling/ModellingState.h"
#include "modelling/TomographyRecord.h"
#include "modelling/tests/ModelProjectFixture.h"
#include "platform/testing/FileSizeLimit.h"

namespace modelling {
namespace {

using testing::ModelProjectTest;
using TomographyRecordTest = ModelProjectTest;

TEST_F(TomographyRecordTest, TheFileHoldsTheWholeRecordAndAModelWithoutOneKeepsThePreviousSettings) {
  TTomographyRecord written;
  auto* bytes = reinterpret_cast<unsigned char*>(&written);
  // Each byte differs from its neighbours, byte 0 being 3, byte 1 being 10 and byte 37 wrapping
  // from 262 to 6, so a shifted or dropped field shows up.
  for (std::size_t i = 0; i < sizeof written; ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 3);
  written.StartModelName = "START";  // the characters behind the text stay as they were
  written.ExtraNames[4] = "LAST";
  ASSERT_TRUE(WriteTomographyParameterFile(written, "TOMO"));
  // The pointer still views the record, so the expected bytes include both names set after the
  // fill. The literal 334 pins the file length.
  EXPECT_EQ(ReadModelFile("TOMO.TOR"), std::string(reinterpret_cast<const char*>(bytes), 334));

  TTomographyRecord read;
  ReadTomographyParameterFile(read, "TOMO");
  // Comparing raw memory also covers the bytes behind the short names, which a comparison of the
  // texts would miss.
  EXPECT_EQ(std::memcmp(&read, &written, sizeof read), 0);
  EXPECT_EQ(read.StartModelName.Str(), "START");

  // A model without a .TOR keeps the settings of the model before it.
  TomographyParameters = written;
  ModellingControls.FileNameEdit = "PLAIN";
  ASSERT_TRUE(WriteModelFile("PLAIN", false));
  ASSERT_TRUE(LoadModelFile(ModelPath("PLAIN.MOD"), true, *ModelData, true));
  EXPECT_EQ(std::memcmp(&TomographyParameters, &written, sizeof written), 0);
  EXPECT_EQ(RayParameters.YMax, static_cast<double>(written.YMax)) << "the ray panel takes the y range";

  // The record still holds the earlier read, whose byte 0 is 3. Copying even part of these 100
  // bytes would put an 'x' there.
  WriteModelFolderFile("CUT.TOR", std::string(100, 'x'));
  ReadTomographyParameterFile(read, "CUT");
  EXPECT_EQ(std::memcmp(&read, &written, sizeof read), 0) << "a file shorter than the record is not read";

  {
    platform::testsupport::FileSizeLimit limit(100);
    EXPECT_FALSE(WriteTomographyParameterFile(written, "CUT"));
  }
  // A record cut off at the limit would also be 100 bytes long, so the content is compared, not
  // the size.
  EXPECT_EQ(ReadModelFile("CUT.TOR"), std::string(100, 'x'));
  // Exactly one message also proves that neither the short file nor the model without a record
  // raised one.
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"error during saving tomography parameter file " + ModelPath("CUT.TOR")});
}

TEST_F(TomographyRecordTest, TheGridBecomesAnFDRasterOfSourceTypeMinusOne) {
  TTomographyRecord tomography;
  tomography.XMin = 0, tomography.XMax = 100, tomography.ZMin = 0, tomography.ZMax = 50;
  tomography.SpaceIncrement = 0.5F, tomography.NX = 200, tomography.NZ = 100, tomography.NY = 9;
  TFDParameterRecord fd;
  // Step 0.25 and NY 12 differ from the tomography's 0.5 and 9, so a value copied by mistake is
  // noticed below.
  fd.DeltaZ = 0.25F, fd.YMin = -3, fd.YMax = 3, fd.NY = 12, fd.TMax = 40;
  SetRasterParametersFromTomoGrid(tomography, fd, 10);
  EXPECT_EQ(fd.XMax, 100.0F);
  EXPECT_EQ(fd.ZMax, 50.0F);
  EXPECT_EQ(fd.DeltaX, 0.5F);
  EXPECT_EQ(fd.NX, 200);
  EXPECT_EQ(fd.NZ, 100);
  EXPECT_EQ(fd.SourceType, -1);
  EXPECT_EQ(fd.ModelType, 10);
  EXPECT_EQ(fd.DeltaZ, 0.25F);
  EXPECT_EQ(fd.YMin, -3.0F);
  EXPECT_EQ(fd.YMax, 3.0F);
  EXPECT_EQ(fd.NY, 12);
  EXPECT_EQ(fd.TMax, 40.0F);
}

}  // namespace
}  // namespace modelling
