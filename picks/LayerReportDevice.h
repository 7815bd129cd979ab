#pragma once
// The devices a layer report can be sent to in place of a file: LPT1 and LPT2 (in any case) print
// it on the program's printer, COM1 and COM2 write it to that serial port of the machine. No
// other name ever reaches a device file.
#include <string>
#include <vector>

namespace picks {

// True for "LPT1", "LPT2", "COM1" and "COM2" in any case, and for no other name.
bool IsLayerReportDeviceName(const std::string& name);

// Sends the report's lines (without line ends) to the device `name`: on the printer one line a
// row in a fixed-pitch font, page after page; to the serial port (9600 baud, 8 data bits, no
// parity, 1 stop bit) each line ended by CR LF, and a form feed after the last. False, with
// `message` saying why, when `name` is no report device, the machine has no printer or no such
// serial port, or the report could not be sent whole.
bool SendLayerReportToDevice(const std::string& name, const std::vector<std::string>& lines, std::string& message);

}  // namespace picks
