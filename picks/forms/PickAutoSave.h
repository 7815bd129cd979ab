#pragma once
// The automatic save of the actual picks that the windows which pick offer before they drop
// the picks (another file loaded, the next or previous file of the folder).
class QWidget;

namespace picks {

// Creates the save-picks form with `owner` when needed; when its "automatic save" is ticked and
// the user agrees, saves the actual picks under the automatic name as a pick file ("Sonvex
// Win") and then as ASCII columns ("ASCII-columns"), as ticked.
void OfferAutomaticPickSave(QWidget* owner);

}  // namespace picks
