#pragma once
// The scroll bars of a zoomed picture: after a zoom a bar spans the whole range in
// ScrollSize positions per shown width, so that each position moves the shown window by a
// fixed number of data units.
#include <cstdint>

class QScrollBar;

namespace modelling {

// Range 0 .. round(full / shown width * ScrollSize) (a factor of 1 when the shown width is not
// positive), step := data units per position ((full - shown) / maximum, 0 for a maximum of 0)
// and the position of the shown start.
void SetUpZoomScrollBar(QScrollBar& bar, float fullStart, float fullEnd, float start, float end, float& step);

}  // namespace modelling
