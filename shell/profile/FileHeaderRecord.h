#pragma once
// The two byte layouts of a header file: the current 3568-byte record and the older 2196-byte
// one, which is still read (converted on reading) and written on request. Both are packed and
// little-endian; every text is a ShortString of 21 bytes.
#include <cstddef>
#include <cstdint>

#include "shell/profile/PackedRecord.h"
#include "shell/profile/ProcessingStepRecord.h"
#include "shell/profile/ShortString.h"

namespace shell {

// Lower and upper value of one colour class as stored (two 16-bit numbers).
struct ColorClassBoundRecord {
  PackedInt16 Lower;
  PackedInt16 Upper;
};

struct TFileHeaderRecord {
  // Twenty texts (0..419).
  ShortString ProfileName;        // 0
  ShortString ProfileDirection;   // 21
  ShortString ProfileConstant;    // 42
  ShortString SortingType;        // 63
  ShortString ReservedText1;      // 84
  ShortString AcquisitionDate;    // 105
  ShortString UtmZone;            // 126
  ShortString ReservedText147;    // 147, written empty
  ShortString PlotMode;           // 168
  ShortString PlotSubMode;        // 189
  ShortString FileNameSpec;       // 210
  ShortString ReservedText231;    // 231, written empty
  ShortString DistanceDimension;  // 252
  ShortString TimeDimension;      // 273
  ShortString ReservedText2;      // 294
  ShortString XAxisText;          // 315
  ShortString YAxisText;          // 336
  ShortString ValueDimension;     // 357
  ShortString SourceFileName;     // 378
  ShortString ReservedText399;    // 399, written empty
  // Sixteen integers (420..483).
  PackedInt32 NumberOfSamples;    // 420
  PackedInt32 TraceCount16;       // 424: trace count up to 64000 in the low 16 bits
  PackedInt32 WiggleFill;         // 428
  PackedInt32 WiggleScaleNorm;    // 432
  PackedInt32 ReservedInt1;       // 436
  PackedInt32 ReservedInt440;     // 440
  PackedInt32 LineNumber;         // 444
  PackedInt32 WiggleClip;         // 448
  PackedInt32 DataFormat;         // 452
  PackedInt32 ReservedInt2;       // 456
  PackedInt32 FormatMarkerMode;   // 460
  PackedInt32 GainCount;          // 464
  PackedInt32 DataType;           // 468
  PackedInt32 ImportFormat;       // 472
  PackedInt32 ReservedInt476[2];  // 476
  // Two integers (484..491).
  PackedInt32 HeaderTraceCount;   // 484: full trace count, valid in 1..9999998
  PackedInt32 ReservedInt488;     // 488
  // Twenty reals (492..651).
  PackedDouble TraceIncrement;    // 492, stored as its absolute value
  PackedDouble TimeIncrement;     // 500
  PackedDouble TimeRange;         // 508
  PackedDouble StartTime;         // 516
  PackedDouble MarkDistance;      // 524
  PackedDouble WiggleScale;       // 532
  PackedDouble InputScaling;      // 540
  PackedDouble XStart;            // 548
  PackedDouble YStart;            // 556
  PackedDouble ZStart;            // 564
  PackedDouble XEnd;              // 572
  PackedDouble YEnd;              // 580
  PackedDouble ZEnd;              // 588
  PackedDouble PlotScale;         // 596
  PackedDouble ShotPosition;      // 604
  PackedDouble SRDistance;        // 612
  PackedDouble NominalFrequency;  // 620
  PackedDouble LineIncrement;     // 628
  PackedDouble CMPBinSize;        // 636
  PackedDouble OffsetBinSize;     // 644
  OneBasedArray<ColorClassBoundRecord, 16> ColorClassBounds;  // 652
  OneBasedArray<ShortString, 12> CommentLines;                // 716
  OneBasedArray<PackedFloat, 8> GainTimes;                    // 968
  OneBasedArray<PackedFloat, 8> GainValues;                   // 1000 (dB)
  // Ten reals (1032..1111).
  PackedDouble AmplitudeZeroLevel;  // 1032
  PackedDouble ShotOffset;          // 1040
  PackedDouble ScansPerSecond;      // 1048
  PackedDouble ChannelNumber;       // 1056
  PackedDouble ReservedReal[6];     // 1064
  PackedInt32 ReservedInt1112[4];   // 1112
  ProcessingFlow ProcessingHistory; // 1128
};

static_assert(sizeof(TFileHeaderRecord) == 3568);
static_assert(offsetof(TFileHeaderRecord, ProfileDirection) == 21);
static_assert(offsetof(TFileHeaderRecord, PlotMode) == 168);
static_assert(offsetof(TFileHeaderRecord, FileNameSpec) == 210);
static_assert(offsetof(TFileHeaderRecord, DistanceDimension) == 252);
static_assert(offsetof(TFileHeaderRecord, XAxisText) == 315);
static_assert(offsetof(TFileHeaderRecord, SourceFileName) == 378);
static_assert(offsetof(TFileHeaderRecord, NumberOfSamples) == 420);
static_assert(offsetof(TFileHeaderRecord, TraceCount16) == 424);
static_assert(offsetof(TFileHeaderRecord, WiggleClip) == 448);
static_assert(offsetof(TFileHeaderRecord, DataFormat) == 452);
static_assert(offsetof(TFileHeaderRecord, ImportFormat) == 472);
static_assert(offsetof(TFileHeaderRecord, HeaderTraceCount) == 484);
static_assert(offsetof(TFileHeaderRecord, TraceIncrement) == 492);
static_assert(offsetof(TFileHeaderRecord, StartTime) == 516);
static_assert(offsetof(TFileHeaderRecord, XStart) == 548);
static_assert(offsetof(TFileHeaderRecord, ZEnd) == 588);
static_assert(offsetof(TFileHeaderRecord, OffsetBinSize) == 644);
static_assert(offsetof(TFileHeaderRecord, ColorClassBounds) == 652);
static_assert(offsetof(TFileHeaderRecord, CommentLines) == 716);
static_assert(offsetof(TFileHeaderRecord, GainTimes) == 968);
static_assert(offsetof(TFileHeaderRecord, GainValues) == 1000);
static_assert(offsetof(TFileHeaderRecord, AmplitudeZeroLevel) == 1032);
static_assert(offsetof(TFileHeaderRecord, ChannelNumber) == 1056);
static_assert(offsetof(TFileHeaderRecord, ReservedReal) == 1064);
static_assert(offsetof(TFileHeaderRecord, ReservedInt1112) == 1112);
static_assert(offsetof(TFileHeaderRecord, ProcessingHistory) == 1128);

// The older layout: the same fields in the same order with narrower numbers and 20 history
// entries.
struct TOldFileHeaderRecord {
  OneBasedArray<ShortString, 20> Texts;              // 0: the twenty texts of the new layout
  OneBasedArray<PackedInt16, 16> Integers;           // 420: the sixteen integers at new 420
  OneBasedArray<PackedInt32, 2> TraceCounts;         // 452: HeaderTraceCount, reserved
  OneBasedArray<PackedFloat, 20> Reals;              // 460: the twenty reals at new 492
  OneBasedArray<ColorClassBoundRecord, 16> ColorClassBounds;  // 540
  OneBasedArray<ShortString, 12> CommentLines;       // 604
  OneBasedArray<PackedFloat, 16> Gains;              // 856: gain times, gain values
  OneBasedArray<PackedFloat, 10> MoreReals;          // 920: the ten reals at new 1032
  OneBasedArray<PackedInt32, 4> ReservedInts;        // 960
  OneBasedArray<ProcessingStepRecord, 20> ProcessingHistory;  // 976
};

static_assert(sizeof(TOldFileHeaderRecord) == 2196);
static_assert(offsetof(TOldFileHeaderRecord, Integers) == 420);
static_assert(offsetof(TOldFileHeaderRecord, TraceCounts) == 452);
static_assert(offsetof(TOldFileHeaderRecord, Reals) == 460);
static_assert(offsetof(TOldFileHeaderRecord, ColorClassBounds) == 540);
static_assert(offsetof(TOldFileHeaderRecord, CommentLines) == 604);
static_assert(offsetof(TOldFileHeaderRecord, Gains) == 856);
static_assert(offsetof(TOldFileHeaderRecord, MoreReals) == 920);
static_assert(offsetof(TOldFileHeaderRecord, ReservedInts) == 960);
static_assert(offsetof(TOldFileHeaderRecord, ProcessingHistory) == 976);

// Default bounds of colour class i (1..16): classes 1 and 16 (0, 0), class i = 2..15
// (285·i − 2565, 285·i − 2280).
ColorClassBoundRecord DefaultColorClassBound(int i);

// Clears a record: every text empty except ProfileDirection "X" and ProfileConstant "Y", all
// numbers 0, default colour classes, all history entries empty. Character bytes behind the
// text lengths are left as they are. Also sets the global ProfileDirection to "X" when the
// global ProfileConstant does not start with X, Y or Z (either case).
void ClearFileHeaderRecord(TFileHeaderRecord& rec);

// Converts an old record into `rec`, which the caller has cleared: integers widened with sign,
// reals widened to doubles, history entries 1..20 copied (21..40 stay as they are).
void OldToNewFileHeader(TFileHeaderRecord& rec, const TOldFileHeaderRecord& old);
// Converts a record into the old layout: integers keep their low 16 bits, doubles are rounded
// to singles, history entries 21..40 are lost.
void NewToOldFileHeader(const TFileHeaderRecord& rec, TOldFileHeaderRecord& old);

}  // namespace shell
