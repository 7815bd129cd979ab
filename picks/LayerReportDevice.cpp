/*
 * Sends finished report lines either to the printer or to a serial port, depending on the device
 * name. SendLayerReportToDevice checks the name, brings it to upper case and picks the route, so
 * the two routines behind it rely on getting one of the four accepted names. Both report failure
 * by returning false with a message for the caller to show; nothing is displayed here.
 */
#include "picks/LayerReportDevice.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>

#include "platform/Printer.h"
#include "platform/SerialPort.h"

namespace picks {
namespace {

std::string Upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char above 127 can have.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool PrintReport(const std::string& device, const std::vector<std::string>& lines, std::string& message) {
  platform::PrinterDevice& printer = platform::CurrentPrinter();
  printer.SetTitle("layer report");
  if (!printer.BeginDoc()) {
    message = "no printer available for " + device;
    return false;
  }
  const int32_t pageHeight = printer.Capabilities().VertRes;
  platform::Canvas* page = printer.PageCanvas();
  const auto setUp = [](platform::Canvas& canvas) {
    canvas.font = {.name = "Courier New", .size = 10};
    canvas.brush.style = platform::BrushStyle::Clear;
  };
  int32_t y = 0;
  for (const std::string& line : lines) {
    // The y > 0 test keeps a line taller than the page from starting a new page before anything is
    // drawn. With a page height of 100 and a text height of 30, lines go to 0, 30 and 60; at 90
    // the sum is 120, so a new page begins.
    if (page != nullptr && y > 0 && y + page->TextHeight("X") > pageHeight) {
      printer.NewPage();
      page = printer.PageCanvas();
      y = 0;
    }
    if (page == nullptr) {
      printer.Abort();
      message = "error during printing on " + device;
      return false;
    }
    // Set for each line, before measuring, so that a canvas just fetched after a page change has
    // the font too.
    setUp(*page);
    const int32_t h = std::max(1, page->TextHeight("X"));
    page->TextOut(0, y, line);
    y += h;
  }
  printer.EndDoc();
  return true;
}

bool WriteReportToSerialPort(const std::string& device, const std::vector<std::string>& lines,
                             std::string& message) {
  // The last character is the port number, so "COM2" gives 2; this holds only for names that
  // passed IsLayerReportDeviceName.
  const int32_t n = device.back() - '0';
  std::unique_ptr<platform::SerialPort> port = platform::CurrentSerialPorts().MakePort(n);
  if (!port) {
    message = "this machine has no serial port " + device;
    return false;
  }
  if (!port->Open(platform::SerialPortSettings{})) {
    message = "error during opening serial port " + device + " (" + port->DeviceName() + "): " + port->ErrorText();
    return false;
  }
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  bytes += '\f';
  // About 500 bytes a second at 9600 baud, and 5 seconds to spare.
  const auto timeoutMs = static_cast<int32_t>(std::min<std::size_t>(5000 + 2 * bytes.size(), 600000));
  const bool sent = port->Write(bytes, timeoutMs);
  // The error text is fetched before Close, while the port still is in the state the write left it
  // in.
  if (!sent) message = "error during writing to serial port " + device + " (" + port->DeviceName() + "): " + port->ErrorText();
  port->Close();
  return sent;
}

}  // namespace

bool IsLayerReportDeviceName(const std::string& name) {
  const std::string upper = Upper(name);
  return upper == "LPT1" || upper == "LPT2" || upper == "COM1" || upper == "COM2";
}

bool SendLayerReportToDevice(const std::string& name, const std::vector<std::string>& lines, std::string& message) {
  message.clear();
  if (!IsLayerReportDeviceName(name)) {
    message = name + " is no report device";
    return false;
  }
  const std::string device = Upper(name);
  if (device.rfind("LPT", 0) == 0) return PrintReport(device, lines, message);
  return WriteReportToSerialPort(device, lines, message);
}

}  // namespace picks
