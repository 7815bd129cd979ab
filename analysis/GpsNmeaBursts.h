#pragma once
// The NMEA sentences a GPS receiver sends over a serial port, as the GPS synchronisation of the
// 2D window reads them: the characters of one burst (everything the receiver sends in one go,
// from a '$' until the port stays silent) and the position the burst gives.
#include <string>

namespace analysis {

// Collects the bursts of a serial port from the characters that arrive, piece by piece.
class NmeaBurstReader {
 public:
  // Takes the characters that arrived since the last call. Before a burst, characters up to the
  // first '$' are dropped; inside one, every further '$' is kept as ",$" so that each sentence's
  // identifier stands as a field of its own, and all other characters (line ends too) are kept
  // as they came. True when `arrived` is empty and a burst had begun: the burst is complete and
  // TakeBurst gives it.
  bool Take(const std::string& arrived);
  std::string TakeBurst();
  bool Collecting() const { return collecting_; }

 private:
  std::string burst_;
  bool collecting_ = false;
  bool complete_ = false;
};

// The parser state of a running synchronisation: the last burst and the position it gave.
struct GpsParserState {
  std::string Buffer;      // the sentences of the last burst, joined by ",$"
  std::string Identifier;  // its GGA's identifier when it has a GGA, else its first sentence's
  double Latitude = 0;     // degrees, negative south
  double Longitude = 0;    // degrees, negative west
  // The position of the GGA fix before, 0 until the run's first fix.
  double PreviousLatitude = 0;
  double PreviousLongitude = 0;
  // The change between the last two GGA fixes (0 until the second fix).
  double LatitudeChange = 0;
  double LongitudeChange = 0;
};

// Parses state.Buffer. A leading "$GPRMC" with status "A" sets the position; then the burst's
// first "$GPGGA" or "$GNGGA" sentence decides: with a fix (quality 1 or more, readable
// coordinates, hemispheres and altitude, a right checksum where there is one) it sets the
// position and, from the second fix of the run on, the change since the fix before. True
// exactly then: the display moves to the position. A GGA without a fix, an RMC with status "V",
// a wrong checksum or a burst without a GGA leave the position (and the changes) as they were,
// except that an RMC with a fix before a missing GGA sets the position without moving the
// display.
bool ParseNmeaSentence(GpsParserState& state);

// The burst as one line for the read-out: its line ends left out.
std::string BurstReadOut(const std::string& buffer);

}  // namespace analysis
