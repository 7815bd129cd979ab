// The file headers of the NWF, CSP, BISON-2 and ABEM seismographs, built byte by byte, and the
// search for a key in a binary file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#include "headers/IoState.h"
#include "headers/SeismographHeaders.h"
#include "platform/testing/SharedStateTest.h"
#include "shell/profile/ProfileState.h"

namespace io {
namespace {

using SeismographHeadersTest = platform::testsupport::SharedStateTest;

// Builds recorder headers as strings, feeds them to the readers through string streams and checks
// the returned values together with the shared shell::FileHeader the readers fill in. Binary
// headers are filled by Put at byte offsets, while text headers are put together line by line. Put
// copies the value in the machine's byte order and does not enlarge the string, so the field must
// lie within it. The last test uses the same kind of stream to search for a key and checks where
// the stream is left.
template <typename T>
void Put(std::string& bytes, size_t offset, T value) {
  std::memcpy(bytes.data() + offset, &value, sizeof value);
}

TEST_F(SeismographHeadersTest, NwfAndCspHeaderFields) {
  std::string nwf(NwfHeaderBytes, '\0');
  // The type is named at each Put because it decides how many bytes are written; a plain 48 would
  // be an int whatever the field's width.
  Put<int32_t>(nwf, 0, 48);
  Put<uint16_t>(nwf, 4, 65535);
  Put<uint16_t>(nwf, 6, 0x7777);  // the high half of the count's field is not part of it
  // 250 is a sampling frequency in MHz, which gives 1000 / 250 = 4 ns.
  Put<int32_t>(nwf, 8, 250);
  Put<int32_t>(nwf, 12, -20);
  std::istringstream nwfFile(nwf);
  EXPECT_EQ(ReadNwfHeader(nwfFile), 65535);
  // A reference to the shared header, so the checks after the CSP read see the new values without
  // fetching it again.
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  EXPECT_EQ(h.NumberOfTraces, 48);
  EXPECT_FLOAT_EQ(h.TimeIncrement, 4);
  EXPECT_DOUBLE_EQ(h.StartTime, -20);

  // A filler other than zero makes a field read from a wrong offset give a wrong value instead of
  // a harmless 0.
  std::string csp(CspHeaderBytes, '\x55');
  // 0.0005 s becomes 0.5 ms, and the start sample -4 becomes -4 * 0.5 = -2 ms. The count 40000 is
  // above 32767 and so must be read unsigned.
  Put<float>(csp, 14, 0.0005F);
  Put<uint16_t>(csp, 26, 40000);
  Put<int16_t>(csp, 28, -4);
  std::istringstream cspFile(csp);
  EXPECT_EQ(ReadCspHeader(cspFile), 40000);
  EXPECT_FLOAT_EQ(h.TimeIncrement, 0.5F);
  EXPECT_DOUBLE_EQ(h.StartTime, -2);

  // The fields up to byte 29 are still present in these 100 bytes, so it is the incomplete header
  // that gives 0.
  std::istringstream shortFile(csp.substr(0, 100));
  EXPECT_EQ(ReadCspHeader(shortFile), 0);
}

// A BISON-2 header: 25 lines, line 8 the sample layout, then `traceLines`.
std::string Bison2Text(const std::string& layoutLine, const std::string& traceLines) {
  std::string text;
  for (int32_t n = 1; n <= 25; ++n) {
    const std::string line = n == 8 ? layoutLine : n == 15 ? "2" : n == 17 ? "70000" : n == 18 ? "0.25" : n == 19 ? "-1.5" : "x";
    // Odd lines end in CR LF and even ones in LF alone, so the reader has to accept both and count
    // the bytes of each correctly.
    text += line + (n % 2 == 0 ? "\n" : "\r\n");
  }
  return text + traceLines;
}

TEST_F(SeismographHeadersTest, Bison2HeaderLayoutCountsAndEnd) {
  struct Case {
    std::string layoutLine, traceLines;
    Bison2Layout layout;
    int64_t extra;  // header bytes after the 25 lines
  };
  const std::string sixteenLines = "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj\r\nk\r\nl\r\nm\r\nn\r\no\r\np\r\n";
  // The order of the letters matters: "LF" means blocks but "FL" integers. Sixteen lines of 3
  // bytes give 48, and the two bytes "ZZ" still belong to the header, while "DATA" does not. In
  // the last case "a" with its line end, "b" and the two bytes of value 3 make 3 + 1 + 2 = 6.
  const Case cases[] = {
      {"LF", sixteenLines + "ZZ", Bison2Layout::Blocks, 48 + 2},
      {"w", sixteenLines + "ZZ", Bison2Layout::Words, 48 + 2},
      {"FL", sixteenLines + "ZZ", Bison2Layout::Integers, 48 + 2},
      // Two bytes of value 3 end the header at once.
      {"F", "a\r\nb\x03\x03rest", Bison2Layout::Blocks, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layoutLine);
    const std::string text = Bison2Text(c.layoutLine, c.traceLines + "DATA");
    std::istringstream file(text);
    const Bison2Header header = ReadBison2Header(file);
    EXPECT_EQ(header.layout, c.layout);
    EXPECT_EQ(header.traceCount, 2);
    EXPECT_EQ(header.samplesPerTrace, 70000);
    // The returned header keeps the full 70000 samples, while the shared header receives 65500.
    EXPECT_EQ(shell::FileHeader.NumberOfSamples, 65500);
    EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 0.25F);
    EXPECT_DOUBLE_EQ(shell::FileHeader.StartTime, -1.5);
    const int64_t lines = static_cast<int64_t>(Bison2Text(c.layoutLine, "").size());
    EXPECT_EQ(header.headerBytes, lines + c.extra);
  }
}

TEST_F(SeismographHeadersTest, AbemTimeWindowCodesAndCoordinates) {
  struct Case {
    std::string code;
    float timeIncrement;
  };
  ImportSettings.ReadCoordinates = true;
  shell::FileHeader.DataType = 1;
  // The window is spread over 1000 samples, so an increment of 0.2 means a window of 200. Codes 9
  // and -1 give this same window, and text that is not a number counts like code 0.
  for (const Case& c : {Case{"9", 0.2F}, Case{"0", 0.025F}, Case{"6.6", 5}, Case{"-1", 0.2F}, Case{"x", 0.025F}}) {
    SCOPED_TRACE(c.code);
    // The fifth line is the shot position, with text after the number, the next two are the first
    // and last receiver, the eleventh the window code and the twelfth the start time.
    std::istringstream text("title\n1\n2\n3\n4.5 shot\n-2\n21.5\n7\n8\n9\n" + c.code + "\n12.5\n12\n13\n14\n");
    const AbemGeometry geometry = ReadAbemHeader(text);
    EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, c.timeIncrement);
    EXPECT_DOUBLE_EQ(shell::FileHeader.StartTime, 12.5);
    // Neither 24 traces nor 1000 samples appear in the text; the reader sets them itself.
    EXPECT_EQ(shell::FileHeader.NumberOfTraces, 24);
    EXPECT_EQ(shell::FileHeader.NumberOfSamples, 1000);
    EXPECT_DOUBLE_EQ(geometry.shot, 4.5);
    EXPECT_DOUBLE_EQ(shell::FileHeader.ZStart, 4.5);
    EXPECT_DOUBLE_EQ(shell::FileHeader.XStart, -2);
    EXPECT_DOUBLE_EQ(shell::FileHeader.XEnd, 21.5);
  }
}

TEST_F(SeismographHeadersTest, KeyInBinaryFile) {
  struct Case {
    std::string bytes;
    int64_t from, position;
  };
  const std::string block(65533, 'E');  // the key across the first two blocks of the search
  // The position is that of the byte after the key, counted from the start of the file even when
  // the search begins later: the second key starts at 10 and ends at 18. In "xEEXTGAIN:1" the
  // first E is a false start. The literal with a zero byte needs its length, or the string would
  // be empty.
  for (const Case& c : {Case{std::string("\0\1EXTGAIN:2.5", 13), 0, 10}, Case{"xEEXTGAIN:1", 0, 10},
                        Case{"EXTGAIN:1 EXTGAIN:2", 1, 18}, Case{"EXTGAIN 1", 0, 0}, Case{"", 0, 0},
                        Case{block + "XTGAIN:", 0, 65540}}) {
    SCOPED_TRACE(c.bytes.substr(0, 20));
    std::istringstream file(c.bytes);
    file.seekg(c.from);
    EXPECT_EQ(FindKeyInBinaryFile(file, "EXTGAIN:"), c.position);
    if (c.position > 0) {
      // The stream must stand right behind the key so that a caller can read the value next.
      EXPECT_EQ(static_cast<int64_t>(file.tellg()), c.position);
    }
  }
}

}  // namespace
}  // namespace io
