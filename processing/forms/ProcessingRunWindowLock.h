#pragma once
// The windows that must not be used while a processing run goes on: disabled for the lifetime
// of the lock and enabled again at its end, also when the run ends by an exception.
#include <QPointer>
#include <QWidget>
#include <initializer_list>
#include <vector>

namespace processing {

class ProcessingRunWindowLock {
 public:
  // Locks the windows the caller names (the 2D window, the single-trace window; null entries
  // are passed over), the filter and the trace-processing windows, and those module windows
  // that have been created: the 3D window, the CMP velocity analysis and, with `modelling`
  // (a sequence run over the current line), the modelling window. A window that is disabled
  // already is left as it is, and stays disabled afterwards.
  ProcessingRunWindowLock(std::initializer_list<QWidget*> callerWindows, bool modelling);
  ~ProcessingRunWindowLock();
  ProcessingRunWindowLock(const ProcessingRunWindowLock&) = delete;
  ProcessingRunWindowLock& operator=(const ProcessingRunWindowLock&) = delete;

 private:
  void Lock(QWidget* window);

  std::vector<QPointer<QWidget>> locked_;
};

}  // namespace processing
