/*
 * Simulates serial ports from scripts kept in a map by port number. MakePort hands out a port
 * object that shares its script with the map, so input queued later still reaches an open port,
 * and what was written stays readable after the port object is gone.
 */
#include "platform/ScriptedSerialPort.h"

#include <utility>

namespace platform {
namespace {

class ScriptedPort : public SerialPort {
 public:
  ScriptedPort(std::shared_ptr<ScriptedPortScript> script, std::string device)
      : script_(std::move(script)), device_(std::move(device)) {}

  bool Open(const SerialPortSettings& settings) override {
    // Failed attempts are counted as well and also set OpenedDevice, whereas OpenedWith keeps the
    // settings of the last successful Open.
    ++script_->OpenCount;
    script_->OpenedDevice = device_;
    if (!script_->Opens) {
      error_ = "cannot open " + device_;
      return false;
    }
    script_->OpenedWith = settings;
    script_->Open = true;
    return true;
  }
  void Close() override { script_->Open = false; }
  bool IsOpen() const override { return script_->Open; }
  bool Write(const std::string& bytes, int32_t) override {
    if (!script_->Open) return false;
    script_->Written += bytes;
    return true;
  }
  std::string Read(int32_t) override {
    // An empty queue returns an empty string at once, without waiting. A queued piece is delivered
    // whole, never split or joined with the next.
    if (!script_->Open || script_->Input.empty()) return {};
    std::string piece = std::move(script_->Input.front());
    script_->Input.pop_front();
    return piece;
  }
  std::string DeviceName() const override { return device_; }
  std::string ErrorText() const override { return error_; }

 private:
  std::shared_ptr<ScriptedPortScript> script_;
  std::string device_;
  std::string error_;
};

}  // namespace

ScriptedPortScript& ScriptedSerialPorts::AddPort(int32_t n, const std::string& device) {
  ScriptedPortScript& script = Port(n);
  script.Device = device;
  return script;
}

ScriptedPortScript& ScriptedSerialPorts::Port(int32_t n) {
  // Indexing the map inserts a null pointer for a new number, which the next line fills. Existing
  // scripts are not replaced, so references returned earlier stay valid.
  std::shared_ptr<ScriptedPortScript>& script = ports_[n];
  if (!script) script = std::make_shared<ScriptedPortScript>();
  return *script;
}

std::string ScriptedSerialPorts::DeviceOfPort(int32_t n) const {
  const auto found = ports_.find(n);
  if (found == ports_.end()) return {};
  // The setting is consulted only for ports in the map, so it cannot make an unlisted port exist.
  const std::string setting = SerialPortDeviceSetting(n);
  return setting.empty() ? found->second->Device : setting;
}

std::unique_ptr<SerialPort> ScriptedSerialPorts::MakePort(int32_t n) {
  const std::string device = DeviceOfPort(n);
  if (device.empty()) return nullptr;
  // A non-empty device means the port was found, so ports_[n] holds a script here.
  return std::make_unique<ScriptedPort>(ports_[n], device);
}

}  // namespace platform
