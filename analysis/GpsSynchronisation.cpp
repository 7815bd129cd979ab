/*
 * Moves a display along a profile by GPS: characters read from the serial port go into
 * GpsSynchronisationRun::Pass, which queues complete bursts, parses them one at a time and looks
 * up the nearest trace. The caller waits the returned milliseconds before the next pass. Parser
 * state, queue and step counters live as long as the run, while the port keeps its settings across
 * closing and opening.
 */
#include "analysis/GpsSynchronisation.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace analysis {

GpsSerialPort::GpsSerialPort() {
  settings_.BaudRate = 4800;
  settings_.DataBits = 8;
  settings_.Parity = platform::SerialParity::None;
  settings_.StopBits = 1;
}

GpsSerialPort::~GpsSerialPort() { Close(); }

void GpsSerialPort::SetPortNumber(int32_t number) {
  // An unchanged value returns early, so an open port is not interrupted for nothing; the other
  // setters do the same.
  if (number == number_) return;
  number_ = number;
  Reopen();
}

void GpsSerialPort::SetDataBits(int32_t bits) {
  if (bits == settings_.DataBits) return;
  settings_.DataBits = bits;
  Reopen();
}

void GpsSerialPort::SetParity(platform::SerialParity parity) {
  if (parity == settings_.Parity) return;
  settings_.Parity = parity;
  Reopen();
}

void GpsSerialPort::SetBaudRate(int32_t baud) {
  if (baud == settings_.BaudRate) return;
  settings_.BaudRate = baud;
  Reopen();
}

void GpsSerialPort::Reopen() {
  // A closed port stays closed and the new value waits for the next Open. If opening again fails,
  // the port ends up closed with OpenError set.
  if (!Active()) return;
  Close();
  Open();
}

bool GpsSerialPort::Open() {
  Close();
  openError_.clear();
  port_ = platform::CurrentSerialPorts().MakePort(number_);
  if (port_ == nullptr) {
    openError_ = "no serial device is set for it";
    return false;
  }
  if (!port_->Open(settings_)) {
    // The error text is fetched before reset destroys the port that holds it.
    openError_ = port_->DeviceName() + ": " + port_->ErrorText();
    port_.reset();
    return false;
  }
  return true;
}

void GpsSerialPort::Close() {
  if (port_ != nullptr) port_->Close();
  port_.reset();
}

bool GpsSerialPort::Active() const { return port_ != nullptr && port_->IsOpen(); }

std::string GpsSerialPort::ReadWaiting() { return Active() ? port_->Read(0) : std::string(); }

int32_t FindNearestTrace(const GpsTracePositions& positions, double latitude, double longitude) {
  int32_t nearest = 1;
  double best = 0;
  for (int32_t i = 1; i <= positions.Count(); ++i) {
    const auto k = static_cast<std::size_t>(i);
    const double distance = std::hypot(positions.GpsTraceX[k] - latitude, positions.GpsTraceY[k] - longitude);
    if (i == 1 || distance < best) {
      best = distance;
      nearest = i;
    }
  }
  return nearest;
}

GpsSynchronisationRun::GpsSynchronisationRun(GpsTracePositions positions) : positions_(std::move(positions)) {}

GpsTraceShown GpsSynchronisationRun::Shown() const {
  return {FindNearestTrace(positions_, parser_.Latitude, parser_.Longitude), parser_.Buffer};
}

int32_t GpsSynchronisationRun::Pass(const std::string& arrived, const GpsPassSettings& settings,
                                    std::optional<GpsTraceShown>& shown) {
  shown.reset();
  if (reader_.Take(arrived)) pendingBursts_.push_back(reader_.TakeBurst());
  // A scroll under way goes before the queue, so bursts completed meanwhile wait. The steps run on
  // past the fix: after a change from 50.0 to 50.4 with four steps, the latitudes shown are 50.4,
  // 50.5, 50.6 and 50.7. The next change is still measured from 50.4.
  if (stepsDone_ < steps_) {
    ++stepsDone_;
    parser_.Latitude += parser_.LatitudeChange / steps_;
    parser_.Longitude += parser_.LongitudeChange / steps_;
    shown = Shown();
    return stepsDone_ < steps_ ? settings.ScrollDelayMs : 0;
  }
  if (pendingBursts_.empty()) return settings.SentenceDelayMs;
  parser_.Buffer = std::move(pendingBursts_.front());
  pendingBursts_.pop_front();
  if (!ParseNmeaSentence(parser_)) return settings.SentenceDelayMs;
  // The step count is fixed here for the whole scroll; a setting changed during it counts from the
  // next fix.
  steps_ = std::clamp(settings.ScrollSteps, 1, 4);
  stepsDone_ = 1;
  shown = Shown();
  return steps_ > 1 ? settings.ScrollDelayMs : 0;
}

}  // namespace analysis
