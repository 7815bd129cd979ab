#pragma once
// The shared state of the pick windows. ResetPickFormsState gives it its start-up value back.
#include <QPointer>

#include "picks/forms/PickSaveForm.h"
#include "platform/SharedStateRegistry.h"

namespace picks {

struct PickFormsGlobals {
  // The save-picks form while it exists; owned by the window that created it.
  QPointer<TPickSave> PickSave;
};

// The pick windows that exist.
inline PickFormsGlobals PickForms;

// Every instance above back to its start-up value (a form that exists stays with its owner).
inline void ResetPickFormsState() { PickForms = {}; }

inline const bool PickFormsStateResetRegistered = platform::RegisterSharedStateReset(&ResetPickFormsState);

}  // namespace picks
