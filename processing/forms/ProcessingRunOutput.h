#pragma once
// What a run started in the filter or the trace-processing window leaves for the 2D window.

namespace processing {

// True when the run that just ended left its output Globals.OutputFileName as a profile pair to
// show: a trace file that holds traces, beside its header. A step that wrote nothing (refused or
// cancelled) leaves none, and the 2D window keeps its second line.
bool RunLeftOutputPair();

}  // namespace processing
