#pragma once
// The instance slots of the windowed programs. A start takes the first slot of its program whose
// lock no running instance holds; its title tells which slot it has. With every slot taken the
// start is refused. Sonvexw has four slots, Sonvex2DQuick two; Sonvex3DScan has no limit.
#include <array>
#include <span>
#include <string>

namespace shell {

struct InstanceSlot {
  const char* title;     // application title of an instance in this slot
  const char* lockName;  // name of the slot's instance lock
};

// Sonvexw, tried from the first to the last.
inline constexpr std::array<InstanceSlot, 4> InstanceSlots = {{
    {"Sonvexw", "Sonvexw"},
    {"Sonvexw_ 10.0", "Sonvexw_"},
    {"Sonvexw__ 10.0", "Sonvexw__"},
    {"Sonvexw___ 10.0", "Sonvexw___"},
}};

inline constexpr const char* InstanceLimitMessage =
    "sorry - it is only allowed to start the program four times";

// Sonvex2DQuick, tried from the first to the last.
inline constexpr std::array<InstanceSlot, 2> Quick2DInstanceSlots = {{
    {"Sonvex2DQuick", "Sonvex2DQuick"},
    {"Sonvex2DQuick_", "Sonvex2DQuick_"},
}};

inline constexpr const char* Quick2DInstanceLimitMessage =
    "sorry - it is only allowed to start the program a second time";

struct InstanceSlotClaim {
  bool claimed = false;  // false: every slot is held by a running instance
  std::string title;     // the title of the last slot tried
};

// Claims the first free slot of `slotTable`. A lock that cannot be made at all (unusable lock
// folder) gives its slot to this instance, so such a failure never stops the program from
// starting.
InstanceSlotClaim ClaimInstanceSlot(std::span<const InstanceSlot> slotTable = InstanceSlots);

}  // namespace shell
