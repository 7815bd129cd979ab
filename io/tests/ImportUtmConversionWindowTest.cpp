// "UTM-conversion" chosen in the import window after the positions of an NMEA log: the traces
// end in UTM zone 32 as pyproj gives it (EPSG 4326 to 32632).
#include <QComboBox>

#include <string>
#include <vector>

#include "io/tests/ImportFollowUpsFixture.h"

namespace io {
namespace {

using ImportUtmConversionWindowTest = testsupport::ImportFollowUpsWindowTest;

// Enabled once the coordinate conversions of the trace-header updates are there.
TEST_F(ImportUtmConversionWindowTest, UtmConversionAfterAnNmeaLogGivesTheUtmPositions) {
  CopyRadarFixtures({"LINE1.HD", "LINE1.DT1"});
  // 47.5 N 8.25 E on trace 1, 47.5005 N 8.2508 E on trace 3.
  folder_.Write("input/LINE1.gps",
                "Trace #1 at position 1.5\r\n$GPGGA,120000.00,4730.0000,N,00815.0000,E,1,08,0.9,400.0,M,46.9,M,,*6D\r\n"
                "Trace #3 at position 2.5\r\n$GPGGA,120002.00,4730.0300,N,00815.0480,E,1,08,0.9,401.0,M,46.9,M,,*61\r\n");
  ChooseFormat("PULSEEKKO");
  window_->ReadTraceHeader->setChecked(false);  // the samples are 32-bit floats
  Choose(window_->UpdateTraceHeaders, &TDataImport::UpdateTraceHeadersChange, "PulseEkko-GPS");
  window_->UTMConversion->setCurrentText(QStringLiteral("UTM-conversion"));
  Start("LINE1.DT1");
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();

  const std::vector<shell::TTraceHeader> traces = Headers(Output("LINE1___.DAT"));
  ASSERT_EQ(traces.size(), 3U);
  struct Utm {
    double easting, northing;
  };
  const Utm expected[] = {{443515.066, 5261002.307}, {443545.459, 5261029.800}, {443575.852, 5261057.293}};
  for (size_t t = 0; t < 3; ++t) {
    SCOPED_TRACE(t + 1);
    EXPECT_NEAR(traces[t].RecX, expected[t].easting, 1.0);
    EXPECT_NEAR(traces[t].RecY, expected[t].northing, 1.0);
  }
}

}  // namespace
}  // namespace io
