/*
 * Turns the characters of a serial port into bursts, and a burst into a position.
 * NmeaBurstReader::Take is fed piece by piece until it reports a complete burst, which TakeBurst
 * hands over; placed in GpsParserState::Buffer, it is read by ParseNmeaSentence. The same state
 * has to be passed for a whole run, because a GGA fix is compared with the one before it.
 */
#include "analysis/GpsNmeaBursts.h"

#include <vector>

#include "headers/imports/NmeaSentences.h"

namespace analysis {
namespace {

// The sentences of a burst: the pieces between the ",$" joints, each with its '$'.
std::vector<std::string> SentencesOf(const std::string& buffer) {
  // The next piece starts one past the comma, at its '$': "$A,1,$B,2" gives "$A,1" and "$B,2". An
  // empty buffer gives no sentences.
  std::vector<std::string> sentences;
  std::size_t start = 0;
  while (start < buffer.size()) {
    const std::size_t joint = buffer.find(",$", start);
    const std::size_t end = joint == std::string::npos ? buffer.size() : joint;
    sentences.push_back(buffer.substr(start, end - start));
    start = joint == std::string::npos ? buffer.size() : joint + 1;
  }
  return sentences;
}

bool IsGga(const std::string& identifier) { return identifier == "$GPGGA" || identifier == "$GNGGA"; }

void TakeRmcPosition(const std::string& sentence, GpsParserState& state) {
  if (headerimport::NmeaFields(sentence)[2] != "A") return;
  const headerimport::NmeaPosition position = headerimport::ParseNmeaPosition(sentence, headerimport::NmeaRmc, false);
  if (position.ParseFailed) return;
  state.Latitude = position.Latitude;
  state.Longitude = position.Longitude;
}

bool TakeGgaFix(const std::string& sentence, GpsParserState& state) {
  const headerimport::NmeaPosition position = headerimport::ParseNmeaPosition(sentence, headerimport::NmeaGga, false);
  if (position.ParseFailed || position.FixQuality < 1) return false;
  state.Latitude = position.Latitude;
  state.Longitude = position.Longitude;
  // A previous latitude of 0 stands for no earlier fix. Going from 50.0 to 50.4 gives a change of
  // 0.4, measured from GGA fix to GGA fix, so a position set by an RMC in between does not enter
  // it.
  if (state.PreviousLatitude != 0) {
    state.LatitudeChange = state.Latitude - state.PreviousLatitude;
    state.LongitudeChange = state.Longitude - state.PreviousLongitude;
  }
  state.PreviousLatitude = state.Latitude;
  state.PreviousLongitude = state.Longitude;
  return true;
}

}  // namespace

bool NmeaBurstReader::Take(const std::string& arrived) {
  if (arrived.empty()) {
    // Clearing collecting_ makes a second silence in a row return false, so one burst is reported
    // once.
    complete_ = collecting_;
    collecting_ = false;
    return complete_;
  }
  for (const char c : arrived) {
    if (!collecting_) {
      if (c != '$') continue;
      burst_ = "$";
      collecting_ = true;
      complete_ = false;
    } else if (c == '$') {
      burst_ += ",$";
    } else {
      burst_ += c;
    }
  }
  return false;
}

std::string NmeaBurstReader::TakeBurst() {
  complete_ = false;
  std::string burst;
  burst.swap(burst_);
  return burst;
}

bool ParseNmeaSentence(GpsParserState& state) {
  const std::vector<std::string> sentences = SentencesOf(state.Buffer);
  state.Identifier.clear();
  if (sentences.empty()) return false;
  state.Identifier = headerimport::NmeaFields(sentences.front())[0];
  // The RMC has to go first, so that a GGA fix in the same burst overwrites its position.
  if (state.Identifier == "$GPRMC") TakeRmcPosition(sentences.front(), state);
  for (const std::string& sentence : sentences) {
    const std::string identifier = headerimport::NmeaFields(sentence)[0];
    if (!IsGga(identifier)) continue;
    state.Identifier = identifier;
    return TakeGgaFix(sentence, state);
  }
  return false;
}

std::string BurstReadOut(const std::string& buffer) {
  std::string line;
  for (const char c : buffer) {
    if (c != '\r' && c != '\n') line += c;
  }
  return line;
}

}  // namespace analysis
