// The devices a layer report goes to: the printer for LPT1 and LPT2, the serial ports for COM1
// and COM2, in any case; every other name is refused without touching a device.
#include "picks/LayerReportDevice.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QProcess>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/PlatformState.h"
#include "platform/ScriptedSerialPort.h"
#include "platform/qt/ProgramPrinter.h"
#include "platform/testing/A4PdfPrinter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"

namespace picks {
namespace {

// Sends the same two report lines to devices by name and checks what arrives on scripted serial
// ports or in a printed PDF. The serial tests add ports to the shared set, send, and read back
// what the port recorded about its opening and its output. The printer test installs a PDF printer
// and reads its pages back as text. Ports have to be added before sending, because an absent port
// is itself a tested failure.
class LayerReportDeviceTest : public platform::testsupport::SharedStateTest {
 protected:
  platform::ScriptedSerialPorts ports;
  // Declared after the ports it refers to, so it is destroyed before them.
  platform::ScopedSerialPorts installed{ports};
  const std::vector<std::string> lines{"layer report", "   10.000    1.250"};
};

TEST_F(LayerReportDeviceTest, OnlyTheFourDeviceNamesAreDevices) {
  for (const char* name : {"LPT1", "lpt2", "Com1", "COM2"}) EXPECT_TRUE(IsLayerReportDeviceName(name)) << name;
  // Near misses: a device name with an extension, a leading blank or no number is refused, and so
  // is the path of a real device.
  for (const char* name : {"", "LPT3", "COM3", "COM1.REP", "PRN", "NUL", "AUX", "/dev/ttyS0", " COM1", "LPT"})
    EXPECT_FALSE(IsLayerReportDeviceName(name)) << name;
  // With this device present, the refusal below can come from the name alone.
  ports.AddPort(1, "/dev/ttyUSB0");
  std::string message;
  EXPECT_FALSE(SendLayerReportToDevice("/dev/ttyUSB0", lines, message));
  EXPECT_EQ(message, "/dev/ttyUSB0 is no report device");
  EXPECT_EQ(ports.Port(1).OpenCount, 0);
}

TEST_F(LayerReportDeviceTest, ASerialPortGetsTheLinesWithCrLfAndAFormFeed) {
  ports.AddPort(1, "/dev/ttyUSB0");
  ports.AddPort(2, "/dev/ttyUSB1");
  platform::SerialPortDevices[2] = "/dev/ttyS4";  // the setting names the device of COM2
  std::string message;
  ASSERT_TRUE(SendLayerReportToDevice("com2", lines, message)) << message;
  const platform::ScriptedPortScript& com2 = ports.Port(2);
  // The setting wins over the path given to AddPort, /dev/ttyUSB1.
  EXPECT_EQ(com2.OpenedDevice, "/dev/ttyS4");
  // The form feed comes once, after the CR LF of the last line.
  EXPECT_EQ(com2.Written, "layer report\r\n   10.000    1.250\r\n\f");
  EXPECT_EQ(com2.OpenedWith.BaudRate, 9600);
  EXPECT_EQ(com2.OpenedWith.DataBits, 8);
  EXPECT_EQ(com2.OpenedWith.Parity, platform::SerialParity::None);
  EXPECT_FALSE(com2.Open);  // closed afterwards
  EXPECT_TRUE(ports.Port(1).Written.empty());
}

TEST_F(LayerReportDeviceTest, AMissingOrUnusableSerialPortIsReported) {
  std::string message;
  EXPECT_FALSE(SendLayerReportToDevice("COM1", lines, message));
  EXPECT_EQ(message, "this machine has no serial port COM1");
  // The port now exists but does not open, so the message changes and also names the device path
  // and the cause.
  ports.AddPort(1, "/dev/ttyUSB0").Opens = false;
  EXPECT_FALSE(SendLayerReportToDevice("COM1", lines, message));
  EXPECT_EQ(message, "error during opening serial port COM1 (/dev/ttyUSB0): cannot open /dev/ttyUSB0");
}

TEST_F(LayerReportDeviceTest, LptPrintsTheLinesOnTheProgramsPrinter) {
  std::string message;
  EXPECT_FALSE(SendLayerReportToDevice("LPT1", lines, message));  // no printer installed
  EXPECT_EQ(message, "no printer available for LPT1");

  platform::testsupport::TempFolder folder;
  QPrinter pdf;
  platform::testsupport::SetUpA4PdfPrinter(pdf, folder / "report.pdf", 150);
  platform::QtPrinter printer(pdf);
  platform::SetPrinter(&printer);
  std::vector<std::string> many(lines);
  for (int i = 1; i <= 150; ++i) many.push_back("line " + std::to_string(i));
  // The result is kept and asserted after the printer is taken out again: a failing ASSERT returns
  // at once and would leave the program pointing at a local printer.
  const bool sent = SendLayerReportToDevice("Lpt2", many, message);
  platform::SetPrinter(nullptr);
  ASSERT_TRUE(sent) << message;
  QProcess text;
  text.start("pdftotext", {QString::fromStdString(folder / "report.pdf"), "-"});
  // Also fails when pdftotext cannot be started.
  ASSERT_TRUE(text.waitForFinished(30000));
  const std::string printed = text.readAllStandardOutput().toStdString();
  EXPECT_NE(printed.find("layer report"), std::string::npos) << printed;
  EXPECT_NE(printed.find("line 150"), std::string::npos);
  // pdftotext ends a page with a form feed, so two of them mean that the 152 lines took at least
  // two pages.
  EXPECT_GE(std::count(printed.begin(), printed.end(), '\f'), 2);  // more than one page
}

}  // namespace
}  // namespace picks
