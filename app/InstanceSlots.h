#pragma once
// The four instance slots of Sonvexw. A start takes the first slot whose lock no running
// instance holds; its title tells which slot it has. With all four taken the start is refused.
#include <array>
#include <string>

namespace shell {

struct InstanceSlot {
  const char* title;     // application title of an instance in this slot
  const char* lockName;  // name of the slot's instance lock
};

// Tried from the first to the last.
inline constexpr std::array<InstanceSlot, 4> InstanceSlots = {{
    {"Sonvexw", "Sonvexw"},
    {"Sonvexw_ 10.0", "Sonvexw_"},
    {"Sonvexw__ 10.0", "Sonvexw__"},
    {"Sonvexw___ 10.0", "Sonvexw___"},
}};

inline constexpr const char* InstanceLimitMessage =
    "sorry - it is only allowed to start the program four times";

struct InstanceSlotClaim {
  bool claimed = false;  // false: all four slots are held by running instances
  std::string title;     // the title of the last slot tried
};

// Claims the first free slot. A lock that cannot be made at all (unusable lock folder) gives
// its slot to this instance, so such a failure never stops the program from starting.
InstanceSlotClaim ClaimInstanceSlot();

}  // namespace shell
