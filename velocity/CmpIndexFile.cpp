#include "velocity/CmpIndexFile.h"

namespace velocity {

void LoadOrDefineCMPIndexFile(const std::string&, bool) {}

}  // namespace velocity
