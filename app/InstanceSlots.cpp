/*
 * Walks a slot table in order and claims the first lock not already held.
 */
#include "app/InstanceSlots.h"

#include "platform/InstanceLock.h"

namespace shell {

InstanceSlotClaim ClaimInstanceSlot(std::span<const InstanceSlot> slotTable) {
  InstanceSlotClaim claim;
  for (const InstanceSlot& slot : slotTable) {
    claim.title = slot.title;
    if (platform::ClaimInstanceLock(slot.lockName) != platform::InstanceLockClaim::AlreadyHeld) {
      claim.claimed = true;
      return claim;
    }
  }
  // An empty table also ends here, unclaimed and with an empty title.
  return claim;
}

}  // namespace shell
