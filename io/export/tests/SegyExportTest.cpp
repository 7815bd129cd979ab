// SEG-Y export: the files as another program (segyio) reads them, the header fields the export
// fills, the template copy, and the export read back through our own import.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/export/RecordFormatExport.h"
#include "io/export/tests/RecordExportFixture.h"
#include "io/import/SegyImport.h"
#include "pickfiles/PickState.h"
#include "platform/testing/FileSizeLimit.h"
#include "shell/profile/ProfileState.h"

namespace io::exporttest {
namespace {

constexpr size_t kFirstTrace = 3600;  // file offset of the first trace header

// Sample i of trace t of the float profiles: not exact in IBM floats.
float FloatSample(int32_t t, int32_t i) { return static_cast<float>(0.1 * i - 1.7 * t + (i == 3 ? 123456.789 : 0)); }
float SmallSample(int32_t t, int32_t i) { return static_cast<float>(i == 2 ? -31000 + t : 100 * t - 7 * i); }

// Three traces of five samples with shot x 1234.567 + t and receiver x -20.004 * t.
void FillSegyTrace(int32_t t, shell::TTraceRecord& header, shell::SampleArray& samples, bool floats) {
  header.ShotX = 1234.567 + t;
  header.ShotY = 2;
  header.RecX = -20.004 * t;
  header.RecY = 0.5;
  header.TimeDelay = 3;
  for (int32_t i = 1; i <= 5; ++i) samples[static_cast<size_t>(i)] = floats ? FloatSample(t, i) : SmallSample(t, i);
}

class SegyExportTest : public RecordExportFixture {
 protected:
  void SetUp() override {
    RecordExportFixture::SetUp();
    shell::FileHeader.TimeDimension = "ms";
    shell::FileHeader.TimeIncrement = 0.25F;
    shell::FileHeader.TraceIncrement = 0.5F;
    ExportOptions.CoordinateScaling = 100;
  }

  std::string WriteSmallProfile(int32_t format) {
    const bool floats = format == shell::DataFormatNewFloat;
    return WriteProfile("LINE1.00T", 3, 5, format, [floats](int32_t t, shell::TTraceRecord& h, shell::SampleArray& s) {
      FillSegyTrace(t, h, s, floats);
    });
  }
};

struct SegyioCase {
  const char* format;
  int32_t dataFormat;
  bool ibm;
  int32_t formatCode;
};

// What segyio reads: counts, sampling, format, the cards of the textual header, and per trace
// the source x, the scalar and the samples.
TEST_F(SegyExportTest, SegyioReadsBothByteOrdersOf16BitAndFloatProfiles) {
  if (!SegyioAvailable()) GTEST_SKIP() << "python3 segyio is not installed";
  const SegyioCase cases[] = {
      {"SEGY", 3, false, 5}, {"SEGY", 3, true, 1}, {"SEGY-DOS", 3, true, 5}, {"SEGY", 2, true, 3}, {"SEGY-DOS", 2, false, 3},
  };
  for (const SegyioCase& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " format " + std::to_string(c.dataFormat) + (c.ibm ? " ibm" : ""));
    ExportControls.SegyIbmFormat = c.ibm;
    const std::string data = WriteSmallProfile(c.dataFormat);
    ASSERT_TRUE(Export(data, c.format, SegyExportCode, "LINE1.SGY"));
    const std::string endian = std::string(c.format) == "SEGY" ? "big" : "little";
    const std::string out = RunPython(
        "import segyio\n"
        "with segyio.open('" + AsciiFile("LINE1.SGY") + "', ignore_geometry=True, endian='" + endian + "') as f:\n"
        "    print('counts', f.tracecount, len(f.samples), f.bin[segyio.BinField.Interval], f.bin[segyio.BinField.Format])\n"
        "    text = f.text[0].decode('ascii', 'replace')\n"
        "    print('text', '|'.join(text[80 * k:80 * k + 80].rstrip() for k in range(40)))\n"
        "    for i in range(f.tracecount):\n"
        "        h = f.header[i]\n"
        "        print('trace', h[segyio.TraceField.SourceX], h[segyio.TraceField.GroupX],\n"
        "              h[segyio.TraceField.SourceGroupScalar], ' '.join(repr(float(v)) for v in f.trace[i]))\n",
        folder_.Path());
    std::istringstream lines(out);
    std::string word;
    int traces = 0, samples = 0, interval = 0, code = 0;
    lines >> word >> traces >> samples >> interval >> code;
    ASSERT_EQ(word, "counts") << out;
    EXPECT_EQ(traces, 3);
    EXPECT_EQ(samples, 5);
    EXPECT_EQ(interval, 250);
    EXPECT_EQ(code, c.formatCode);
    std::string rest, text;
    std::getline(lines, rest);
    std::getline(lines, text);
    std::string cards = "text ";
    for (int k = 1; k <= 40; ++k) cards += (k > 1 ? "|C" : "C") + std::string(k < 10 ? " " : "") + std::to_string(k);
    EXPECT_EQ(text, cards + " END EBCDIC");
    for (int32_t t = 1; t <= 3; ++t) {
      int32_t sourceX = 0, groupX = 0, scalar = 0;
      lines >> word >> sourceX >> groupX >> scalar;
      EXPECT_EQ(word, "trace");
      EXPECT_EQ(sourceX, 123457 + 100 * t);  // 1234.567 + t scaled by 100
      EXPECT_EQ(groupX, static_cast<int32_t>(std::nearbyint(-2000.4 * t)));
      EXPECT_EQ(scalar, -100);
      for (int32_t i = 1; i <= 5; ++i) {
        double value = 0;
        lines >> value;
        const float expected = c.dataFormat == 3 ? FloatSample(t, i) : SmallSample(t, i);
        if (c.formatCode == 1) {
          EXPECT_NEAR(value, expected, std::fabs(expected) * 1e-6) << "trace " << t << " sample " << i;
        } else {
          EXPECT_EQ(value, expected) << "trace " << t << " sample " << i;
        }
      }
    }
  }
}

struct ScalingCase {
  float scaling;
  int32_t stored;
  int16_t scalar;
};

// The coordinate scaling: scaled values and the scalar that undoes it.
TEST_F(SegyExportTest, CoordinatesAreScaledWithTheScalarThatUndoesIt) {
  const std::string data = WriteSmallProfile(3);
  for (const ScalingCase& c : {ScalingCase{100, 123557, -100}, ScalingCase{0.01F, 12, 100}, ScalingCase{1, 1236, 1}}) {
    SCOPED_TRACE(c.scaling);
    ExportOptions.CoordinateScaling = c.scaling;
    ASSERT_TRUE(Export(data, "SEGY-DOS", SegyExportCode, "LINE1.SGY"));
    const std::string bytes = FileContent(AsciiFile("LINE1.SGY"));
    EXPECT_EQ(At<int32_t>(bytes, kFirstTrace + 72, false), c.stored);  // shot x 1235.567
    EXPECT_EQ(At<int16_t>(bytes, kFirstTrace + 68, false), c.scalar);
    EXPECT_EQ(At<int16_t>(bytes, kFirstTrace + 70, false), c.scalar);
  }
}

struct IntervalCase {
  const char* unit;
  float increment;
  bool ps;
  uint16_t interval;
  const char* warning;
};

// The sample interval in microseconds or picoseconds, in the binary and the trace header.
TEST_F(SegyExportTest, SampleIntervalFollowsTheTimeUnit) {
  const IntervalCase cases[] = {
      {"ns", 0.1F, false, 0, "SEGY timeinrement = 0 because of necessary transformation into \xB5s"},
      {"ns", 0.1F, true, 100, ""},
      {"ms", 0.25F, false, 250, ""},
      {"\xB5s", 0.4F, false, 0, "SEGY timeinrement = 0 because of necessary transformation into integer format"},
      {"ps", 400, false, 400, ""},
  };
  for (const IntervalCase& c : cases) {
    SCOPED_TRACE(c.unit + std::to_string(c.increment));
    shell::FileHeader.TimeDimension = c.unit;
    shell::FileHeader.TimeIncrement = c.increment;
    ExportControls.TimeIncrementInPs = c.ps;
    const std::string data = WriteSmallProfile(2);
    prompter_.Clear();
    ASSERT_TRUE(Export(data, "SEGY", SegyExportCode, "LINE1.SGY"));
    const std::string bytes = FileContent(AsciiFile("LINE1.SGY"));
    EXPECT_EQ(At<uint16_t>(bytes, 3216, true), c.interval);
    EXPECT_EQ(At<uint16_t>(bytes, kFirstTrace + 116, true), c.interval);
    EXPECT_EQ(prompter_.LastMessageText(), c.warning);
  }
  EXPECT_TRUE(ExportControls.TimeIncrementInPs);  // a "ps" profile ticks "ps timeincr."
}

// Trace numbers, ensembles, times and the pick time of each trace header.
TEST_F(SegyExportTest, TraceHeadersCountEnsemblesAndCarryTimesAndPicks) {
  shell::FileHeader.DataType = 1;  // single shot: the whole profile is one ensemble in the file header
  const int32_t ensembles[] = {0, 7, 7, 8, 8};
  const std::string data = WriteProfile("SHOT.00T", 4, 2, 3, [&](int32_t t, shell::TTraceRecord& h, shell::SampleArray&) {
    h.EnsembleNumber = ensembles[t];
    h.FieldRecordNumber = 40 + t;
    h.TraceInRecord = 10 * t;
    int32_t stamp = 0;
    shell::EncodeHundredthsTime(stamp, 1, 2, 3, 4, 50);
    h.TimeStamp = stamp;
    h.TimeCollect = 3661.25;
    h.TimeDelay = -2.6F;
  });
  ExportControls.StorePickValues = true;
  picks::PickSets.ActLineGraph.LineGraphValues.resize(3);
  const int32_t pickTraces[] = {2, 4, 2};
  const double pickTimes[] = {12.5, 7.0, 20.25};
  for (size_t p = 0; p < 3; ++p) {
    picks::PickSets.ActLineGraph.LineGraphValues[p].TraceNumber = pickTraces[p];
    picks::PickSets.ActLineGraph.LineGraphValues[p].Time = pickTimes[p];
  }
  picks::PickSets.ActLineGraphPointCount = 3;
  ASSERT_TRUE(Export(data, "SEGY", SegyExportCode, "SHOT.SGY"));
  const std::string bytes = FileContent(AsciiFile("SHOT.SGY"));
  EXPECT_EQ(At<int16_t>(bytes, 3212, true), 4);  // traces per ensemble
  const int32_t withinEnsemble[] = {0, 1, 2, 1, 2};
  const int32_t storedPicks[] = {0, 0, 20250, 0, 7000};  // the later of two picks of a trace
  const size_t traceBytes = 240 + 2 * 4;
  for (int32_t t = 1; t <= 4; ++t) {
    SCOPED_TRACE(t);
    const size_t at = kFirstTrace + (t - 1) * traceBytes;
    EXPECT_EQ(At<int32_t>(bytes, at + 0, true), t);
    EXPECT_EQ(At<int32_t>(bytes, at + 4, true), t);
    EXPECT_EQ(At<int32_t>(bytes, at + 8, true), 40 + t);
    EXPECT_EQ(At<int32_t>(bytes, at + 12, true), 10 * t);
    EXPECT_EQ(At<int32_t>(bytes, at + 20, true), withinEnsemble[t]);
    EXPECT_EQ(At<int16_t>(bytes, at + 28, true), 1);
    EXPECT_EQ(At<int16_t>(bytes, at + 108, true), -3);
    EXPECT_EQ(At<int16_t>(bytes, at + 114, true), 2);
    EXPECT_EQ(At<int16_t>(bytes, at + 158, true), 1);
    EXPECT_EQ(At<int16_t>(bytes, at + 160, true), 2);
    EXPECT_EQ(At<int16_t>(bytes, at + 162, true), 3);
    EXPECT_EQ(At<int16_t>(bytes, at + 164, true), 4);
    EXPECT_EQ(At<int32_t>(bytes, at + 188, true), ensembles[t]);
    EXPECT_EQ(At<int32_t>(bytes, at + 192, true), withinEnsemble[t]);
    EXPECT_EQ(At<int32_t>(bytes, at + 213, true), 250000);  // microseconds of 1:01:01.25
    EXPECT_EQ(At<int32_t>(bytes, at + 236, true), storedPicks[t]);
  }
}

// A little-endian template of `traces` traces of 3 16-bit samples: textual header bytes 0..255
// repeated, a binary header and trace headers of recognisable bytes.
std::string LittleEndianTemplate(int32_t traces) {
  std::string bytes(3600, '\0');
  for (size_t i = 0; i < 3600; ++i) bytes[i] = static_cast<char>(i % 251);
  StoreOrdered<uint16_t>(reinterpret_cast<uint8_t*>(&bytes[3220]), 3, false);
  StoreOrdered<int16_t>(reinterpret_cast<uint8_t*>(&bytes[3224]), 3, false);
  for (int32_t t = 1; t <= traces; ++t) {
    std::string trace(240 + 6, static_cast<char>(0x10 + t));
    StoreOrdered<uint16_t>(reinterpret_cast<uint8_t*>(&trace[114]), 3, false);
    bytes += trace;
  }
  return bytes;
}

// With "load header(s) from original SEGY-file" the template's headers are copied in its own
// byte order (little-endian here, though "SEGY" asks for big-endian), with only the sample
// count and the format code changed.
TEST_F(SegyExportTest, TemplateHeadersAreCopiedInTheTemplatesByteOrder) {
  const std::string templateBytes = LittleEndianTemplate(3);
  const std::string templateFile = folder_.Write("original.sgy", templateBytes);
  ExportControls.SegyLoadOriginalHeader = true;
  const std::string data = WriteSmallProfile(3);
  prompter_.QueueOpenFiles({templateFile});
  ASSERT_TRUE(Export(data, "SEGY", SegyExportCode, "LINE1.SGY"));
  EXPECT_EQ(prompter_.FileDialogs().at(0).filter, "original SEGY-data|*.*");
  const std::string bytes = FileContent(AsciiFile("LINE1.SGY"));
  ASSERT_EQ(bytes.size(), 3600U + 3 * (240 + 4 * 5));
  std::string expected = templateBytes.substr(0, 3600);
  StoreOrdered<uint16_t>(reinterpret_cast<uint8_t*>(&expected[3220]), 5, false);
  StoreOrdered<int16_t>(reinterpret_cast<uint8_t*>(&expected[3224]), 5, false);  // IEEE singles
  EXPECT_EQ(bytes.substr(0, 3600), expected);
  for (int32_t t = 1; t <= 3; ++t) {
    const size_t at = 3600 + (t - 1) * (240 + 20);
    std::string header = templateBytes.substr(3600 + (t - 1) * 246, 240);
    StoreOrdered<uint16_t>(reinterpret_cast<uint8_t*>(&header[114]), 5, false);
    EXPECT_EQ(bytes.substr(at, 240), header) << "trace " << t;
    EXPECT_EQ(At<float>(bytes, at + 240 + 4 * 2, false), FloatSample(t, 3));
  }
}

// Template failures stop the export with a message and leave no output file.
TEST_F(SegyExportTest, TemplateFailuresStopWithAMessageAndLeaveNoFile) {
  struct TemplateCase {
    const char* name;
    std::string bytes;  // "" : the dialog is cancelled
    const char* message;
  };
  std::string implausible = LittleEndianTemplate(3);
  implausible[3220] = implausible[3221] = 0;  // no samples in either byte order
  const TemplateCase cases[] = {
      {"cancelled", "", "error during reading original SEGY-file"},
      {"fewer traces than the profile", LittleEndianTemplate(2), "error during reading original SEGY-file"},
      {"shorter than its headers", LittleEndianTemplate(0).substr(0, 3000), "error during checking fileheader values - please check format"},
      {"implausible binary header", implausible, "error during checking fileheader values - please check format"},
  };
  ExportControls.SegyLoadOriginalHeader = true;
  const std::string data = WriteSmallProfile(3);
  for (const TemplateCase& c : cases) {
    SCOPED_TRACE(c.name);
    prompter_.Clear();
    prompter_.QueueOpenFiles(c.bytes.empty() ? std::vector<std::string>{} : std::vector<std::string>{folder_.Write("t.sgy", c.bytes)});
    EXPECT_FALSE(Export(data, "SEGY", SegyExportCode, "LINE1.SGY"));
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
    EXPECT_TRUE(std::filesystem::is_empty(asciiDir_));
  }
}

// A write error names the output and leaves neither it nor a temporary file behind, whether it
// shows while the traces are written (more than the write buffer) or only when the file is closed.
TEST_F(SegyExportTest, WriteErrorLeavesNoFileThatLooksComplete) {
  for (const int32_t traces : {200, 600}) {
    SCOPED_TRACE(traces);
    const std::string data = WriteProfile("BIG.00T", traces, 1000, 3, [](int32_t t, shell::TTraceRecord&, shell::SampleArray& s) {
      s[1] = static_cast<float>(t);
    });
    {
      platform::testsupport::FileSizeLimit limit(200000);
      EXPECT_FALSE(Export(data, "SEGY", SegyExportCode, "BIG.SGY"));
    }
    EXPECT_EQ(prompter_.LastMessageText(), "error during writing outputfile " + AsciiFile("BIG.SGY"));
    EXPECT_TRUE(std::filesystem::is_empty(asciiDir_));
  }
}

// Formats without a writer refuse; so does a profile that cannot be read, and an output that
// cannot be created.
TEST_F(SegyExportTest, RefusalsNameTheirCauseAndWriteNothing) {
  const std::string data = WriteSmallProfile(3);
  EXPECT_FALSE(Export(data, "OYO8BIT", 3, "LINE1.DAT"));
  EXPECT_EQ(prompter_.LastMessageText(), "sorry format OYO8BIT is not implemented until now");

  std::filesystem::resize_file(data, std::filesystem::file_size(data) - 10);  // the last trace cut short
  EXPECT_FALSE(Export(data, "SEGY", SegyExportCode, "LINE1.SGY"));
  EXPECT_EQ(prompter_.LastMessageText(), "data file holds 2 of 3 traces - please check " + data);
  EXPECT_TRUE(std::filesystem::is_empty(asciiDir_));

  const std::string whole = WriteSmallProfile(3);
  ExportSettings.ExportOutputFormat = "SEG2";
  ExportRun.OutputFileName = projectDir_ + "/MISSING/LINE1.SG2";
  EXPECT_FALSE(ExportRecordFormat(whole, Seg2ExportCode));
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening outputfile " + projectDir_ + "/MISSING/LINE1.SG2");
}

// Exported and imported again, a profile keeps its samples and header values; sample counts
// above 32767 travel as unsigned 16-bit numbers.
TEST_F(SegyExportTest, ExportedProfilesImportWithTheirSamplesAndHeaderValues) {
  struct RoundTripCase {
    const char* format;
    int32_t dataFormat;
    uint16_t samples;
  };
  for (const RoundTripCase& c : {RoundTripCase{"SEGY", 3, 5}, RoundTripCase{"SEGY-DOS", 2, 5}, RoundTripCase{"SEGY-DOS", 3, 40000}}) {
    SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.samples));
    ExportControls.SegyIbmFormat = false;
    shell::FileHeader.TimeDimension = "ms";
    shell::FileHeader.TimeIncrement = 0.25F;
    const bool floats = c.dataFormat == 3;
    const std::string data = WriteProfile("LINE1.00T", 3, c.samples, c.dataFormat, [&](int32_t t, shell::TTraceRecord& h, shell::SampleArray& s) {
      FillSegyTrace(t, h, s, floats);
      s[c.samples] = 77;
    });
    ASSERT_TRUE(Export(data, c.format, SegyExportCode, "LINE1.SGY"));

    std::filesystem::remove_all(rawDataDir_);
    std::filesystem::create_directories(rawDataDir_);
    ImportSettings.ReadFileHeaderValues = true;
    SeismicImport.SwapHeaderBytes = std::string(c.format) == "SEGY";
    ImportSettings.SwapBytes = SeismicImport.SwapHeaderBytes;
    shell::FileHeader.DataFormat = 3;
    shell::FileHeader.TimeDimension = "ms";
    const ProfileWithHeaders back = ImportBack("LINE1.SGY", SegyFormatCode);
    ASSERT_EQ(back.profile.traces.size(), 3U);
    EXPECT_EQ(back.profile.header.NumberOfSamples, c.samples);
    EXPECT_FLOAT_EQ(back.profile.header.TimeIncrement, 0.25F);
    for (int32_t t = 1; t <= 3; ++t) {
      const std::vector<float>& trace = back.profile.traces[static_cast<size_t>(t - 1)];
      for (int32_t i = 1; i <= 5 && i < c.samples; ++i) {
        EXPECT_EQ(trace[static_cast<size_t>(i - 1)], floats ? FloatSample(t, i) : SmallSample(t, i)) << t << " " << i;
      }
      EXPECT_EQ(trace.back(), 77);
      const shell::TTraceHeader& h = back.headers[static_cast<size_t>(t - 1)];
      EXPECT_NEAR(h.ShotX, 1234.567 + t, 0.005);
      EXPECT_NEAR(h.RecX, -20.004 * t, 0.005);
      EXPECT_NEAR(h.RecY, 0.5, 1e-9);
      EXPECT_EQ(h.TimeDelay, 3);
    }
  }
}

}  // namespace
}  // namespace io::exporttest
