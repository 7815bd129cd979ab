// The serial ports: without an installed machine there are none; the Qt machine opens the device
// a setting names and refuses one that does not exist; the scripted machine answers reads from
// its script.
#include "platform/SerialPort.h"

#include <gtest/gtest.h>

#include "platform/PlatformState.h"
#include "platform/ScriptedSerialPort.h"
#include "platform/qt/QtSerialPorts.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

class SerialPortTest : public testsupport::SharedStateTest {};

TEST_F(SerialPortTest, WithoutInstalledPortsTheMachineHasNone) {
  EXPECT_EQ(CurrentSerialPorts().DeviceOfPort(1), "");
  EXPECT_EQ(CurrentSerialPorts().MakePort(1), nullptr);
}

TEST_F(SerialPortTest, TheQtPortOpensTheDeviceItsSettingNames) {
  testsupport::TempFolder folder;
  // Port numbers index SerialPortDevices directly, so entry 2 is what port 2 reports. The path
  // lies in a new temporary folder that holds no such entry.
  SerialPortDevices[2] = folder / "ttyNONE";
  QtSerialPorts machine;
  EXPECT_EQ(machine.DeviceOfPort(2), folder / "ttyNONE");
  std::unique_ptr<SerialPort> port = machine.MakePort(2);
  ASSERT_NE(port, nullptr);
  EXPECT_EQ(port->DeviceName(), folder / "ttyNONE");
  // MakePort succeeds without looking for the device. Its absence shows only here: Open returns
  // false and leaves a reason in ErrorText.
  EXPECT_FALSE(port->Open(SerialPortSettings{}));
  EXPECT_FALSE(port->IsOpen());
  EXPECT_FALSE(port->ErrorText().empty());
  EXPECT_FALSE(port->Write("x", 10));
  EXPECT_EQ(port->Read(10), "");
}

TEST_F(SerialPortTest, TheScriptedPortReadsItsInputAndRecordsWhatIsWritten) {
  ScriptedSerialPorts machine;
  ScriptedPortScript& script = machine.AddPort(1, "/dev/ttyUSB0");
  // The sentence is split inside the number 123, as a real port may deliver it.
  script.Input = {"$GPGGA,1", "23\r\n"};
  ScopedSerialPorts installed(machine);
  std::unique_ptr<SerialPort> port = CurrentSerialPorts().MakePort(1);
  ASSERT_NE(port, nullptr);
  EXPECT_EQ(CurrentSerialPorts().MakePort(3), nullptr);
  ASSERT_TRUE(port->Open({.BaudRate = 4800, .DataBits = 7, .Parity = SerialParity::Even}));
  // The first read needs its own statement: the operands of + have no fixed order of evaluation,
  // so two reads in one expression could join the pieces the wrong way round.
  const std::string first = port->Read(100);
  EXPECT_EQ(first + port->Read(100), "$GPGGA,123\r\n");
  EXPECT_EQ(port->Read(100), "");
  EXPECT_TRUE(port->Write("ok", 100));
  // The script is a reference into the machine, so what the port did can be read here.
  EXPECT_EQ(script.Written, "ok");
  EXPECT_EQ(script.OpenedWith.BaudRate, 4800);
  EXPECT_EQ(script.OpenedWith.Parity, SerialParity::Even);
}

}  // namespace
}  // namespace platform
