#include "shell/numeric/BitRoutines.h"

namespace shell {

uint8_t LowNibble(uint8_t b) { return b & 0x0FU; }

uint8_t HighNibble(uint8_t b) { return static_cast<uint8_t>(b >> 4); }

}  // namespace shell
