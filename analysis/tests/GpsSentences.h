#pragma once
// NMEA sentences for the GPS synchronisation tests, each with its checksum and line end.
#include <cstdio>
#include <string>

namespace analysis::testsupport {

// "$" + body + "*hh\r\n" with the checksum of body.
inline std::string Nmea(const std::string& body) {
  unsigned checksum = 0;
  for (const char c : body) checksum ^= static_cast<unsigned char>(c);
  char tail[16];
  std::snprintf(tail, sizeof tail, "*%02X\r\n", checksum);
  return "$" + body + tail;
}

// A GGA fix at the latitude and longitude texts (ddmm.mmmm, dddmm.mmmm) with their hemispheres.
inline std::string GgaFix(const std::string& latitude, const char* northSouth, const std::string& longitude,
                          const char* eastWest, int quality = 1) {
  return Nmea("GPGGA,123519," + latitude + "," + northSouth + "," + longitude + "," + eastWest + "," +
              std::to_string(quality) + ",08,0.9,545.4,M,46.9,M,,");
}

inline std::string RmcFix(const std::string& latitude, const char* northSouth, const std::string& longitude,
                          const char* eastWest, const char* status = "A") {
  return Nmea(std::string("GPRMC,123519,") + status + "," + latitude + "," + northSouth + "," + longitude + "," +
              eastWest + ",022.4,084.4,230394,003.1,W");
}

// What a receiver sends without a fix: the identifier followed by empty fields.
inline std::string GgaWithoutFix() { return Nmea("GPGGA,,,,,,0,00,,,M,,M,,"); }

// The latitude text (ddmm.mmmm) of `degrees`.
inline std::string LatitudeText(double degrees) {
  const int whole = static_cast<int>(degrees);
  char text[64];
  std::snprintf(text, sizeof text, "%02d%09.6f", whole, (degrees - whole) * 60);
  return text;
}

}  // namespace analysis::testsupport
