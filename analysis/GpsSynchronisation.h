#pragma once
// The GPS synchronisation of the 2D window without its window: the serial port it reads, the
// trace positions of the primary profile, the nearest trace of a position, and the run that
// turns the bursts of the receiver into the traces the display moves to, pass by pass, so that
// the window's event loop runs between the passes.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/GpsNmeaBursts.h"
#include "platform/SerialPort.h"

namespace analysis {

// The synchronisation's serial port (the window's Serial1): port number and settings are kept
// while it is closed; a change while it is open opens it again with the new values.
class GpsSerialPort {
 public:
  GpsSerialPort();
  ~GpsSerialPort();

  int32_t PortNumber() const { return number_; }
  const platform::SerialPortSettings& Settings() const { return settings_; }
  void SetPortNumber(int32_t number);
  void SetDataBits(int32_t bits);
  void SetParity(platform::SerialParity parity);
  void SetBaudRate(int32_t baud);

  // Opens port PortNumber of the installed serial ports; false when it cannot (OpenError says
  // why).
  bool Open();
  void Close();
  bool Active() const;
  const std::string& OpenError() const { return openError_; }
  // The characters that have arrived, without waiting for any.
  std::string ReadWaiting();

 private:
  void Reopen();

  int32_t number_ = 1;
  platform::SerialPortSettings settings_;
  std::unique_ptr<platform::SerialPort> port_;
  std::string openError_;
};

// The receiver coordinates of the primary profile's traces (1-based, index 0 unused): GpsTraceX
// and GpsTraceY hold latitude and longitude in degrees, converted from UTM where asked; ShotX
// and ShotY the shot coordinates as they stand, for the line map; the profile's trace spacing.
struct GpsTracePositions {
  double TraceIncrement = 0;
  std::vector<double> GpsTraceX{0.0};
  std::vector<double> GpsTraceY{0.0};
  std::vector<double> ShotX{0.0};
  std::vector<double> ShotY{0.0};
  int32_t Count() const { return static_cast<int32_t>(GpsTraceX.size()) - 1; }
};

// The trace whose position is nearest (latitude, longitude); of equal distances the lower trace;
// 1 without traces.
int32_t FindNearestTrace(const GpsTracePositions& positions, double latitude, double longitude);

// What the panel sets for a run, read before every pass.
struct GpsPassSettings {
  int32_t ScrollSteps = 1;     // 1 "stepwise", 2 to 4 "smooth 2" .. "smooth 4"
  int32_t SentenceDelayMs = 100;  // wait before the port is read again
  int32_t ScrollDelayMs = 0;      // wait between the steps of a smooth scroll
};

// The trace the display moves to in a pass, with the burst that gave it.
struct GpsTraceShown {
  int32_t Trace = 1;
  std::string Burst;
};

// One run of the synchronisation, from the press of "activate synchronization" to its release.
class GpsSynchronisationRun {
 public:
  explicit GpsSynchronisationRun(GpsTracePositions positions);

  // One pass: takes the characters that arrived since the last pass; completes a burst when
  // none came after some had. A smooth scroll under way makes its next step (the position moved
  // on by 1/n of the last change); otherwise the oldest complete burst is parsed and, when it
  // gives a fix, the display moves to its nearest trace, the first of n steps. `shown` tells
  // where the display moves in this pass. Returns the milliseconds to wait before the next
  // pass: the scroll delay between the steps of a smooth scroll, 0 after its last step, else the
  // sentence delay.
  int32_t Pass(const std::string& arrived, const GpsPassSettings& settings, std::optional<GpsTraceShown>& shown);

  const GpsParserState& Parser() const { return parser_; }
  const GpsTracePositions& Positions() const { return positions_; }

 private:
  GpsTraceShown Shown() const;

  GpsTracePositions positions_;
  GpsParserState parser_;
  NmeaBurstReader reader_;
  std::deque<std::string> pendingBursts_;
  int32_t steps_ = 0;      // the steps of the scroll under way
  int32_t stepsDone_ = 0;  // of them made
};

}  // namespace analysis
