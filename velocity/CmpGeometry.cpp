#include "velocity/CmpGeometry.h"

#include <new>

#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"

namespace velocity {

void AllocCMPGeometry(bool& error) {
  error = false;
  FreeCMPGeometry();
  const int32_t traces = shell::FileHeader.NumberOfTraces > 0 ? shell::FileHeader.NumberOfTraces : 0;
  const auto size = static_cast<size_t>(traces) + 1;
  CMPGeometryArrayState& table = CMPGeometryArrays;
  try {
    for (auto* values : {&table.GeometryShotX, &table.GeometryShotY, &table.GeometryReceiverX, &table.GeometryReceiverY,
                         &table.GeometryCmpX, &table.GeometryCmpY, &table.GeometryOffset, &table.GeometryDistance}) {
      values->assign(size, 0.0);
    }
    for (auto* numbers : {&table.GeometryFieldRecord, &table.ShotNumbers, &table.ReceiverNumbers, &table.CmpNumbers,
                          &table.OffsetNumbers}) {
      numbers->assign(size, 0);
    }
  } catch (const std::bad_alloc&) {
    FreeCMPGeometry();
    platform::ShowError("out of memory");
    error = true;
    return;
  }
  table.TraceCount = traces;
  table.CMPGeometryAllocated = true;
}

void FreeCMPGeometry() { CMPGeometryArrays = CMPGeometryArrayState{}; }

}  // namespace velocity
