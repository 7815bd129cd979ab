#pragma once
// Fixture of the GPS log and coordinate-file import tests: the geometry import fixture with a
// ten-trace profile whose markers and field record numbers the test chooses, comment texts of
// the markers, NMEA sentences with their checksum, and checks of tied and interpolated traces.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "headers/imports/tests/GeometryImportTestProfile.h"
#include "shell/profile/WholeFileScanSupport.h"

namespace headerimport::gpstest {

using shell::TTraceHeader;
using shell::TTraceRecord;

inline constexpr int32_t ProfileTraces = 10;

// "$" + body + "*" + the checksum of body.
inline std::string Nmea(const std::string& body) {
  unsigned sum = 0;
  for (const char c : body) sum ^= static_cast<unsigned char>(c);
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02X", sum);
  return "$" + body + "*" + hex;
}

// Two fixes of a track, in NMEA texts and in degrees.
struct Fix {
  const char* time;       // hhmmss
  const char* latitude;   // DDMM.mmm
  const char* longitude;  // DDDMM.mmm
  const char* altitude;
  double seconds, latitudeDegrees, longitudeDegrees, altitudeValue;
};
inline constexpr Fix FixA{"123519", "4807.038", "01131.000", "545.4", 45319, 48.1173, 11.516666666666667, 545.4};
inline constexpr Fix FixB{"123529", "4807.638", "01132.200", "547.4", 45329, 48.1273, 11.536666666666667, 547.4};

inline std::string Gga(const Fix& f, const char* north = "N", const char* east = "E") {
  return Nmea(std::string("GPGGA,") + f.time + "," + f.latitude + "," + north + "," + f.longitude + "," + east +
              ",1,08,0.9," + f.altitude + ",M,46.9,M,,");
}
inline std::string Rmc(const Fix& f) {
  return Nmea(std::string("GPRMC,") + f.time + ",A," + f.latitude + ",N," + f.longitude +
              ",E,022.4,084.4,230394,003.1,W");
}

// Lines joined with CR LF.
inline std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Comment texts of the marker codes for the IDS log without companion file.
class CommentTexts : public shell::ScanServices {
 public:
  std::map<int32_t, std::string> texts;
  std::string CommentMarkerText(int32_t marker, const std::string&) const override {
    const auto found = texts.find(marker);
    return found == texts.end() ? std::string() : found->second;
  }
};

// Trace t (1-based) of `headers` sits at (x, y, z) as shot, receiver and midpoint.
inline void ExpectAtPosition(const std::vector<shell::TTraceHeader>& headers, int32_t t, double x, double y, double z) {
  SCOPED_TRACE("trace " + std::to_string(t));
  ASSERT_GE(static_cast<int32_t>(headers.size()), t);
  const shell::TTraceHeader& h = headers[static_cast<size_t>(t - 1)];
  EXPECT_NEAR(h.ShotX, x, 1e-9);
  EXPECT_NEAR(h.RecX, x, 1e-9);
  EXPECT_NEAR(h.CMPX, x, 1e-9);
  EXPECT_NEAR(h.ShotY, y, 1e-9);
  EXPECT_NEAR(h.RecY, y, 1e-9);
  EXPECT_NEAR(h.CMPY, y, 1e-9);
  EXPECT_NEAR(h.ShotZ, z, 1e-9);
  EXPECT_NEAR(h.RecZ, z, 1e-9);
}

class GpsImportTest : public geometrytest::GeometryImportTest {
 protected:
  void SetUp() override {
    GeometryImportTest::SetUp();
    shell::SetScanServices(&comments_);
  }

  // LINE.DAT of ten traces: trace t holds Distance 100 t, every coordinate -t, TimeCollect 50 t,
  // TraceNumber 500 + t, the marker markers[t] (0 when not given) and field record number
  // recordNumbers[t] (t when not given).
  std::string WriteGpsLine(std::map<int32_t, uint16_t> markers = {}, std::map<int32_t, int32_t> recordNumbers = {}) {
    const std::string path = WriteProfile("LINE.DAT", {.traces = ProfileTraces, .samples = 2},
                                          [&](int32_t t, TTraceRecord& h, shell::SampleArray& s) {
                                            h.Distance = 100.0 * t;
                                            h.ShotX = h.ShotY = h.ShotZ = h.RecX = h.RecY = h.RecZ = -t;
                                            h.CMPX = h.CMPY = -t;
                                            h.TimeCollect = 50.0 * t;
                                            h.TraceNumber = 500 + t;
                                            h.Marker = markers.contains(t) ? markers[t] : 0;
                                            h.FieldRecordNumber = recordNumbers.contains(t) ? recordNumbers[t] : t;
                                            s[1] = static_cast<float>(t);
                                            s[2] = -static_cast<float>(t);
                                          });
    EXPECT_TRUE(OpenTargetProfile(path));
    return path;
  }

  // Trace t (1-based) of `headers` holds the position (x, y, z) and time.
  static void ExpectPosition(const std::vector<TTraceHeader>& headers, int32_t t, double x, double y, double z,
                             double time) {
    ExpectAtPosition(headers, t, x, y, z);
    SCOPED_TRACE("trace " + std::to_string(t));
    if (static_cast<int32_t>(headers.size()) < t) return;
    EXPECT_NEAR(headers[static_cast<size_t>(t - 1)].TimeCollect, time, 1e-6);
  }

  // Trace t keeps the values WriteGpsLine gave it.
  static void ExpectUntouched(const std::vector<TTraceHeader>& headers, int32_t t) {
    SCOPED_TRACE("trace " + std::to_string(t));
    const TTraceHeader& h = headers[static_cast<size_t>(t - 1)];
    EXPECT_EQ(h.ShotX, -t);
    EXPECT_EQ(h.RecY, -t);
    EXPECT_EQ(h.Distance, 100.0 * t);
    EXPECT_EQ(h.TimeCollect, 50.0 * t);
  }

  static void ExpectNumberedInOrder(const std::vector<TTraceHeader>& headers) {
    for (size_t i = 0; i < headers.size(); ++i) EXPECT_EQ(headers[i].TraceNumber, static_cast<int32_t>(i + 1));
  }

  CommentTexts comments_;
};

}  // namespace headerimport::gpstest
