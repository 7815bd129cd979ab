/*
 * Checks the file header record as bytes, as named fields and as the target of conversions from an
 * older layout and from the header globals. Tests fill or convert a record and then read it back,
 * by name or at fixed offsets in a raw copy. The functions under test also read and change the
 * shared FileHeader and Globals, so a result can depend on what those hold at the call. Array
 * entries count from 1, so entry n starts n - 1 element sizes behind the start of its array.
 */
#include "shell/profile/FileHeaderRecord.h"

#include <gtest/gtest.h>

#include <cstring>

#include "shell/profile/FileHeaderPack.h"
#include "shell/state/ShellState.h"
#include "shell/testing/FileHeaderTestSupport.h"

namespace shell {
namespace {

using headertest::Bytes;
using headertest::Get;
using headertest::GetText;
using headertest::Put;
using headertest::PutText;

// Adds nothing of its own; the inherited services_ lets a test choose the import format name and
// read back which services were called.
class FileHeaderRecordTest : public headertest::HeaderTestBase {};

// Copies the record's memory as it stands, so the offset checks see the stored layout and not the
// compiler's view of the named fields.
Bytes RecordBytesOf(const TFileHeaderRecord& rec) {
  Bytes bytes(sizeof rec);
  std::memcpy(bytes.data(), &rec, sizeof rec);
  return bytes;
}

// Pins the on-disk layout: the fields are set by name and looked up by byte offset. Inserting,
// resizing or reordering a field moves everything behind it and breaks files already written, even
// where all code using the names still compiles.
TEST_F(FileHeaderRecordTest, NamedFieldsLandOnTheirByteOffsets) {
  TFileHeaderRecord rec;
  rec.TimeDimension = "ns";
  rec.NumberOfSamples = 512;
  rec.DataFormat = 3;
  rec.HeaderTraceCount = 100000;
  rec.TraceIncrement = 0.25;
  rec.ColorClassBounds[2] = {-1995, -1710};
  rec.CommentLines[12] = "END";
  rec.GainValues[8] = 12.5F;
  rec.ChannelNumber = 3.0;
  rec.ProcessingHistory[2].StepName = "running average";
  rec.ProcessingHistory[2].IntParams[9] = -2;
  rec.ProcessingHistory[2].ParamUsed[4] = 1;
  const Bytes bytes = RecordBytesOf(rec);

  EXPECT_EQ(GetText(bytes, 273), "ns");
  EXPECT_EQ(Get<int32_t>(bytes, 420), 512);
  EXPECT_EQ(Get<int32_t>(bytes, 452), 3);
  EXPECT_EQ(Get<int32_t>(bytes, 484), 100000);
  EXPECT_EQ(Get<double>(bytes, 492), 0.25);
  // A class bound is a pair of 16-bit values, 4 bytes in all, so entry 2 starts 4 bytes behind
  // 652, with Lower first and Upper 2 bytes later.
  EXPECT_EQ(Get<int16_t>(bytes, 652 + 4), -1995);
  EXPECT_EQ(Get<int16_t>(bytes, 652 + 6), -1710);
  EXPECT_EQ(GetText(bytes, 716 + 11 * 21), "END");
  EXPECT_EQ(Get<float>(bytes, 1000 + 7 * 4), 12.5F);
  EXPECT_EQ(Get<double>(bytes, 1056), 3.0);
  EXPECT_EQ(GetText(bytes, 1128 + 61), "running average");
  // A history step takes 61 bytes, so step 2 starts at 1128 + 61 = 1189. Its name fills the first
  // 21 bytes, and the ninth 16-bit parameter lies 8 * 2 = 16 bytes further, at 1226.
  EXPECT_EQ(Get<int16_t>(bytes, 1128 + 61 + 21 + 16), -2);
  // The fourth used flag is the last byte of the 61-byte step, so this also shows that a step has
  // no padding at its end.
  EXPECT_EQ(bytes[1128 + 61 + 60], 1);
}

TEST_F(FileHeaderRecordTest, ClearingSetsTheDocumentedStartValues) {
  TFileHeaderRecord rec;
  // Filling the record with a nonzero pattern first makes a field that clearing forgets show up,
  // where a fresh record might already hold zero.
  std::memset(static_cast<void*>(&rec), 0x5A, sizeof rec);
  ClearFileHeaderRecord(rec);

  EXPECT_EQ(rec.ProfileDirection, "X");
  EXPECT_EQ(rec.ProfileConstant, "Y");
  EXPECT_TRUE(rec.ProfileName.Empty());
  EXPECT_TRUE(rec.ReservedText399.Empty());
  EXPECT_TRUE(rec.CommentLines[7].Empty());
  // The braces copy the field into an ordinary temporary before gtest takes it by reference.
  // Fields need not be aligned in this layout: the double at offset 492, for example, is not on an
  // 8-byte boundary.
  EXPECT_EQ(int32_t{rec.NumberOfSamples}, 0);
  EXPECT_EQ(int32_t{rec.ReservedInt476[1]}, 0);
  EXPECT_EQ(int32_t{rec.HeaderTraceCount}, 0);
  EXPECT_EQ(double{rec.OffsetBinSize}, 0.0);
  EXPECT_EQ(float{rec.GainTimes[1]}, 0.0F);
  EXPECT_EQ(double{rec.ReservedReal[5]}, 0.0);
  EXPECT_EQ(int32_t{rec.ReservedInt1112[3]}, 0);
  EXPECT_EQ(int16_t{rec.ColorClassBounds[1].Lower}, 0);
  // Not all bounds start at zero: entries 2 and 15 mirror each other around zero and each spans
  // 285, while the checked sides of entries 1 and 16 are zero.
  EXPECT_EQ(int16_t{rec.ColorClassBounds[2].Lower}, -1995);
  EXPECT_EQ(int16_t{rec.ColorClassBounds[2].Upper}, -1710);
  EXPECT_EQ(int16_t{rec.ColorClassBounds[15].Lower}, 1710);
  EXPECT_EQ(int16_t{rec.ColorClassBounds[15].Upper}, 1995);
  EXPECT_EQ(int16_t{rec.ColorClassBounds[16].Upper}, 0);
  for (int i = 1; i <= MaxProcessingSteps; ++i) {
    const ProcessingStepRecord& step = rec.ProcessingHistory[i];
    EXPECT_TRUE(step.StepName.Empty());
    EXPECT_EQ(int16_t{step.IntParams[9]}, 0);
    EXPECT_EQ(int16_t{step.MenuCode}, 0);
    EXPECT_EQ(float{step.FloatParams[4]}, 0.0F);
    EXPECT_EQ(step.ParamUsed[1], 0);
  }
}

// Clearing a record has a side effect on the globals: with the unknown constant axis "A" the
// global direction "Y" turns into "X", while "z" or "Z" leaves it alone. Callers that clear a
// local record must expect this.
TEST_F(FileHeaderRecordTest, ClearingRepairsTheGlobalDirectionOnlyForAnUnknownConstantAxis) {
  struct Case {
    const char* constant;
    const char* directionAfter;
  };
  for (const Case& c : {Case{"A", "X"}, Case{"", "X"}, Case{"z", "Y"}, Case{"Z", "Y"}}) {
    // Both globals are set again for each case, because the previous call may have changed the
    // direction.
    FileHeader.ProfileConstant = c.constant;
    FileHeader.ProfileDirection = "Y";
    TFileHeaderRecord rec;
    ClearFileHeaderRecord(rec);
    EXPECT_EQ(FileHeader.ProfileDirection, c.directionAfter) << "constant " << c.constant;
  }
}

// An old record with distinctive values in every group.
TOldFileHeaderRecord SampleOldRecord() {
  TOldFileHeaderRecord old;
  old.Texts[1] = "LINE1";
  old.Texts[14] = "ns";
  // The old layout has 16 bits here, so 40000 is stored as 40000 - 65536 = -25536.
  old.Integers[1] = static_cast<int16_t>(40000);  // samples above 32767
  old.Integers[9] = 1;                            // DataFormat
  old.Integers[16] = -7;
  old.TraceCounts[1] = 123456;
  // The reals used here, such as -0.5 and 0.25, are exact in binary, so they compare equal after
  // widening from float to double.
  old.Reals[1] = -0.5F;   // TraceIncrement
  old.Reals[20] = 0.25F;  // OffsetBinSize
  old.ColorClassBounds[3] = {-100, 100};
  old.CommentLines[6] = "piece six";
  old.Gains[1] = 10.0F;
  // The sixteen old gains hold two groups of eight: entry 1 arrives as GainTimes[1] and entry 16
  // as GainValues[8].
  old.Gains[16] = 30.0F;
  old.MoreReals[4] = 2.0F;  // ChannelNumber
  old.MoreReals[10] = 9.0F;
  old.ReservedInts[4] = 44;
  old.ProcessingHistory[1].StepName = "fk filter";
  old.ProcessingHistory[20].StepName = "step twenty";
  old.ProcessingHistory[20].FloatParams[2] = 1.5F;
  return old;
}

TEST_F(FileHeaderRecordTest, OldLayoutConvertsFieldGroupByFieldGroup) {
  const TOldFileHeaderRecord old = SampleOldRecord();
  TFileHeaderRecord rec;
  // Clearing first gives a known empty start to entries that have no counterpart in the old
  // layout, such as history step 21.
  ClearFileHeaderRecord(rec);
  OldToNewFileHeader(rec, old);

  EXPECT_EQ(rec.ProfileName, "LINE1");
  EXPECT_EQ(rec.TimeDimension, "ns");
  EXPECT_EQ(int32_t{rec.NumberOfSamples}, -25536);  // widened with sign
  EXPECT_EQ(int32_t{rec.DataFormat}, 1);
  EXPECT_EQ(int32_t{rec.ReservedInt476[1]}, -7);
  EXPECT_EQ(int32_t{rec.HeaderTraceCount}, 123456);
  EXPECT_EQ(double{rec.TraceIncrement}, -0.5);
  EXPECT_EQ(double{rec.OffsetBinSize}, 0.25);
  EXPECT_EQ(int16_t{rec.ColorClassBounds[3].Upper}, 100);
  EXPECT_EQ(rec.CommentLines[6], "piece six");
  EXPECT_EQ(float{rec.GainTimes[1]}, 10.0F);
  EXPECT_EQ(float{rec.GainValues[8]}, 30.0F);
  EXPECT_EQ(double{rec.ChannelNumber}, 2.0);
  EXPECT_EQ(double{rec.ReservedReal[5]}, 9.0);
  EXPECT_EQ(int32_t{rec.ReservedInt1112[3]}, 44);
  EXPECT_EQ(rec.ProcessingHistory[20].StepName, "step twenty");
  EXPECT_EQ(float{rec.ProcessingHistory[20].FloatParams[2]}, 1.5F);
  EXPECT_TRUE(rec.ProcessingHistory[21].StepName.Empty());

  // The sample count comes back from the low 16 bits.
  UnpackFileHeaderToGlobals(rec, 1, HeaderModeNoRefresh);
  EXPECT_EQ(FileHeader.NumberOfSamples, 40000);
}

TEST_F(FileHeaderRecordTest, OldRecordSurvivesTheWayThroughTheNewLayoutUnchanged) {
  const TOldFileHeaderRecord old = SampleOldRecord();
  TFileHeaderRecord rec;
  ClearFileHeaderRecord(rec);
  OldToNewFileHeader(rec, old);
  TOldFileHeaderRecord back;
  NewToOldFileHeader(rec, back);
  // The comparison covers every byte, so a field that is dropped, swapped or rounded on either way
  // fails here even if no other test names it.
  EXPECT_EQ(std::memcmp(&old, &back, sizeof old), 0);
}

// Going back to the old layout loses information: integers shrink to 16 bits, doubles to floats,
// and history steps from 21 on have no place.
TEST_F(FileHeaderRecordTest, NewToOldKeepsLowBitsRoundsRealsAndDropsLaterHistory) {
  TFileHeaderRecord rec;
  ClearFileHeaderRecord(rec);
  rec.NumberOfSamples = 70000;
  rec.ImportFormat = -3;
  rec.TimeIncrement = 0.1;
  rec.ScansPerSecond = 1.0 / 3.0;
  rec.ProcessingHistory[20].StepName = "kept";
  rec.ProcessingHistory[21].StepName = "lost";
  TOldFileHeaderRecord old;
  NewToOldFileHeader(rec, old);

  EXPECT_EQ(int16_t{old.Integers[1]}, 4464);  // 70000 mod 65536
  EXPECT_EQ(int16_t{old.Integers[14]}, -3);
  EXPECT_EQ(float{old.Reals[2]}, 0.1F);
  EXPECT_EQ(float{old.MoreReals[3]}, static_cast<float>(1.0 / 3.0));
  EXPECT_EQ(old.ProcessingHistory[20].StepName, "kept");
}

// Packs the globals without setting any field first, so the values below are the defaults a new
// header starts with.
TEST_F(FileHeaderRecordTest, DefaultsPackIntoTheDocumentedRecord) {
  TFileHeaderRecord rec;
  PackFileHeader(rec);
  EXPECT_EQ(int32_t{rec.DataFormat}, 2);
  EXPECT_EQ(int32_t{rec.WiggleClip}, 100);
  EXPECT_EQ(int32_t{rec.WiggleFill}, 50);
  EXPECT_EQ(int32_t{rec.WiggleScaleNorm}, 4);
  EXPECT_EQ(int32_t{rec.ReservedInt1}, 1);
  EXPECT_EQ(int32_t{rec.FormatMarkerMode}, 0);
  EXPECT_EQ(rec.ValueDimension, "AMPLITUDE");
  EXPECT_EQ(rec.SortingType, "ZERO-OFFSET");
  EXPECT_EQ(rec.FileNameSpec, "original name");
  EXPECT_EQ(rec.PlotMode, "Pointmode");
  EXPECT_EQ(rec.PlotSubMode, "LINIE");
  EXPECT_EQ(rec.DistanceDimension, "METER");
  EXPECT_EQ(rec.ProfileDirection, "X");
  EXPECT_EQ(rec.ProfileConstant, "Y");
  EXPECT_EQ(double{rec.InputScaling}, 1.0);
  EXPECT_EQ(double{rec.ChannelNumber}, 1.0);
  EXPECT_EQ(double{rec.PlotScale}, 1.0);
  // The default is a single-precision value widened to double, which differs slightly from the
  // double 0.0001; comparing with that would fail.
  EXPECT_EQ(double{rec.OffsetBinSize}, static_cast<double>(0.0001F));
  EXPECT_EQ(int16_t{rec.ColorClassBounds[2].Lower}, -1995);
  EXPECT_EQ(int16_t{rec.ColorClassBounds[2].Upper}, -1710);
  EXPECT_EQ(FileHeader.DistanceUnitShort, "m");
}

TEST_F(FileHeaderRecordTest, DefaultsFollowImportFormatCrossholeModeAndDistanceUnit) {
  struct Case {
    const char* format;
    int32_t markerMode;
  };
  // The format name is matched in exact case: "RADAN" turns the marker mode on, "radan" does not.
  for (const Case& c : {Case{"RADAN", 1}, Case{"RADANTAPE", 1}, Case{"PULSEEKKO", 1}, Case{"SEG2", 1},
                        Case{"SEGY", 0}, Case{"radan", 0}}) {
    services_.formatName = c.format;
    SetFileHeaderDefaults();
    EXPECT_EQ(FileHeader.FormatMarkerMode, c.markerMode) << c.format;
  }
  // The first three entries of the call list come from the first pass of the loop and fix the
  // order in which one call uses the services.
  EXPECT_EQ(services_.calls[0], "SetTimeDimensionForFormat");
  EXPECT_EQ(services_.calls[1], "SetDistanceAxisTitle");
  EXPECT_EQ(services_.calls[2], "SetPointScaleForFormat");

  // Crosshole mode raises the wiggle fill from the usual 50 to 100. A known distance unit and a
  // plot mode already set are kept, and the short unit is derived from the distance unit.
  Globals.CrossholeMode = true;
  FileHeader.DistanceDimension = "FOOT";
  FileHeader.PlotMode = "Wigglemode";
  SetFileHeaderDefaults();
  Globals.CrossholeMode = false;
  EXPECT_EQ(FileHeader.WiggleFill, 100);
  EXPECT_EQ(FileHeader.DistanceDimension, "FOOT");
  EXPECT_EQ(FileHeader.DistanceUnitShort, "ft");
  EXPECT_EQ(FileHeader.PlotMode, "Wigglemode");

  // A distance unit that is not accepted is replaced by the default instead of being kept.
  FileHeader.DistanceDimension = "CM";
  SetFileHeaderDefaults();
  EXPECT_EQ(FileHeader.DistanceDimension, "METER");
}

}  // namespace
}  // namespace shell
