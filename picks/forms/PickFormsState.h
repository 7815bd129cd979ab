#pragma once
// The shared state of the pick windows. ResetPickFormsState gives it its start-up value back.
#include <QPointer>
#include <functional>
#include <optional>

#include "picks/AutoPick.h"
#include "picks/forms/AutoPickForm.h"
#include "picks/forms/PickSaveForm.h"
#include "platform/SharedStateRegistry.h"

namespace picks {

struct PickFormsGlobals {
  // The save-picks form while it exists; owned by the window that created it.
  QPointer<TPickSave> PickSave;
  // The autopick dialog while it exists; owned by the 2D data analysis window, which frees it
  // when it closes.
  QPointer<TAutoPickForm> AutoPickForm;
};

// The pick windows that exist.
inline PickFormsGlobals PickForms;

// What the autopick dialog asks of the 2D data analysis window, which it cannot link: that
// window installs these when it is created and clears them when it goes. Unset hooks do
// nothing (no target: no run).
struct AutoPickHandOverHooks {
  // Window 1 of the 2D window as the picker's target, the pick panel's values read first;
  // none when they cannot be read (reported).
  std::function<std::optional<AutoPickWindow>()> Window1;
  // Loads and plots the profile of slot 1 as the window's reset does.
  std::function<void()> LoadPrimaryProfile;
  // Shows window 1's picture again after a run.
  std::function<void()> RepaintWindow1;
  // Unticks the window's "auto pick" box.
  std::function<void()> UntickAutoPick;
  // Draws the search window of AutoPickParameters over window 1.
  std::function<void()> ShowSearchWindow;
};

// The 2D window's hooks. Not reset with the shared state: the 2D window installs them at its
// creation and clears them when it goes, so they follow that window's life.
inline AutoPickHandOverHooks AutoPickHandOver;

// Every instance above but AutoPickHandOver back to its start-up value (a form that exists
// stays with its owner).
inline void ResetPickFormsState() { PickForms = {}; }

inline const bool PickFormsStateResetRegistered = platform::RegisterSharedStateReset(&ResetPickFormsState);

}  // namespace picks
