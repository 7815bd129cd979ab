#pragma once
// Editing a pick set at the mouse position: setting, removing and changing picks with single
// clicks or continuous strokes, drawn at once in the window that shows the set.
#include <cstdint>
#include <string>

#include "pickfiles/PickPlot.h"
#include "pickfiles/PickRecord.h"
#include "platform/Picture.h"

namespace picks {

// Who edits: the 2D data analysis or the fixed-array window (drawing, strokes, interpolation
// and automatic correction), or the 3D interpretation window (single picks; only a change is
// drawn).
enum class PickEditCaller : int32_t { SectionWindow = 0, ThreeDWindow = 1 };

// The window in which picks are edited and the state of its pick controls.
struct PickEditWindow {
  int32_t Window = 1;                    // 1..4 the 2D window's views, 10 and 11 the fixed-array views
  platform::Picture* Image = nullptr;    // the view's picture; nothing is drawn without one
  platform::Picture* ImageWork = nullptr;  // the same without picks
  PickWindowView View;
  PickPlotStyle Style;
  bool RemoveDoublePicksAuto = false;  // a trace that has a pick gets no second one
  bool ChangePickPosition = false;     // a changed pick also moves to the trace under the mouse
  bool PickAutoCorrect = false;        // new picks are corrected at once with CorrectionType
  int32_t CorrectionType = 0;          // CorrectPicks mode of the window's correction box
  bool PickUse3DPicks = false;         // only picks of this window's profile number are found
  // While set, the marks of picks appended one after the other are collected (entries
  // PendingFirst..PendingLast, none while PendingFirst is 0) instead of being drawn at once;
  // DrawPendingPicks draws them together. Any other drawing of the set draws them first, so the
  // picture ends up as if each had been drawn at once.
  bool CollectNewMarks = false;
  int32_t PendingFirst = 0;
  int32_t PendingLast = 0;
};

// Draws the marks the window has collected (in one go) and forgets them.
void DrawPendingPicks(PickEditWindow& target, int32_t count, TotalLineGraphRecord& picks);

// Mode 0: the candidate nearest on the screen; mode 1: the nearest trace, then on it the
// nearest time whose index is nearer to anchorIndex (any with anchorIndex 1).
enum PickSearchMode : int32_t { NearestOnScreen = 0, NearestTraceThenTime = 1 };

// index := the pick of 1..count that the mouse at (distance, time) means, 0 when none (also
// when the window has no distance scale). Candidates: with useCode the picks of ActPickCode,
// with the 3D picks of the 2D window those of its profile number, in the fixed-array views
// those of the view's profile; in CMP display order a pick lies at its displayed trace. There
// is no largest distance.
void FindNearestPick(double distance, double time, const PickEditWindow& target, int32_t& count,
                     TotalLineGraphRecord& picks, int32_t& index, int32_t anchorIndex, int32_t mode, bool useCode);

// What an edit at the mouse does to the set.
enum class PickEditMode : int32_t { Set, Remove, Change };

// One edit at the mouse and how it is drawn.
struct PickEditRequest {
  PickEditCaller Caller = PickEditCaller::SectionWindow;
  PickEditMode Mode = PickEditMode::Set;
  bool StrokeGoing = false;  // a continuous stroke goes on (off at its first point)
  bool FullRedraw = false;   // the whole set is redrawn after a change
  bool Continuous = false;   // continuous picking: the edit is a point of a stroke
  bool CmpMode = false;      // the trace is the displayed trace of the CMP order
};

// The mouse position of an edit: distance, time, the amplitude there and the trace, whose
// header is shell::Traces.TraceHeader. The edit may move them (CMP order, reduced time).
struct PickEditPosition {
  double Distance = 0;
  double Time = 0;
  float Amplitude = 0;
  int32_t Trace = 0;
};

// Sets, removes or changes a pick at the mouse position. A new pick takes its place from the
// trace header (distance by the profile layout or, with trace header distances, the header),
// ActPickVelocity, ActPickCode and the profile number of the window; in reduced-time display
// its time is moved to its own distance. Continuous strokes: a set stroke only adds towards
// higher traces and fills skipped traces; a remove stroke deletes every pick from the last one
// reached to the one under the mouse; a change stroke replaces those by a line of picks to the
// mouse. With codes in use only picks of the actual code are removed or changed. New picks of a
// set are corrected at once when the window asks for it (not with correction type 7).
// Impossible requests change nothing.
void EditPickAtPosition(const PickEditRequest& request, const std::string& dataFileName, PickEditPosition& position,
                        PickEditWindow& target, int32_t& count, TotalLineGraphRecord& picks);

}  // namespace picks
