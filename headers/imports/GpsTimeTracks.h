#pragma once
// GPS tracks of the import by acquisition time: the time-stamped positions of a track file in
// one of the five formats the trace header dialog offers, in file order.
#include <cstdint>
#include <string>
#include <vector>

namespace headerimport {

// The item index of the dialog's track format choice.
enum class GpsTimesFormat : int32_t {
  Nmea = 0,       // $GPGGA/$GNGGA or $GPRMC sentences (once a GGA was seen only GGA counts)
  Ascii1 = 1,     // latitude, longitude, altitude, date dd.mm.yyyy, time hh:mm:ss
  MapSource = 2,  // name, type (3, or a type followed by one more field), latitude, longitude,
                  // date, time hh:mm:ss, altitude
  Gpx = 3,        // <trkpt lat="" lon=""> elements with <ele> and <time>
  Proceq = 4,     // lines holding "$GNGGA", led by the time in whole seconds
};

struct GpsTrackPoint {
  double Time = 0;  // seconds of the day
  double X = 0;     // latitude (the longitude for NMEA and Proceq tracks with latitudeInY = 1)
  double Y = 0;     // longitude
  double Z = 0;     // altitude
};

// The points of a track, 1-based (Points[0] is unused).
struct GpsTrack {
  std::vector<GpsTrackPoint> Points{GpsTrackPoint{}};
  int32_t Count() const { return static_cast<int32_t>(Points.size()) - 1; }
};

// Reads the track file `fileName` (found ignoring case; UTF-8, CR LF or LF line ends) into
// `track`, keeping only the valid records that carry a time. NMEA and Proceq coordinates are
// DDDMM.mmmm unless `noDegreeConversion`; S and W make them negative; a fix quality of 0 or an
// unreadable coordinate or altitude spoils the record, and latitudeInY = 1 exchanges latitude
// and longitude. ASCII1 and MapSource hold plain numbers, all three of which must be readable.
// A GPX value that is missing keeps the value of the point before. False when the file cannot
// be read.
bool LoadGpsTimeTrack(const std::string& fileName, GpsTimesFormat format, bool noDegreeConversion,
                      int32_t latitudeInY, GpsTrack& track);

}  // namespace headerimport
