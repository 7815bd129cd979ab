#pragma once
// The windows that must not be used while a processing run goes on: disabled for the lifetime
// of the lock and enabled again at its end, also when the run ends by an exception.
#include <QPointer>
#include <QWidget>
#include <vector>

namespace processing {

class ProcessingRunWindowLock {
 public:
  // Locks the 2D window with the windows it owns (through its hand-over hook), the filter and
  // the trace-processing windows, and those module windows that have been created: the 3D
  // window, the CMP velocity analysis and, with `modelling` (a sequence run over the current
  // line), the modelling window. A window that is disabled already is left as it is, and stays
  // disabled afterwards.
  explicit ProcessingRunWindowLock(bool modelling);
  ~ProcessingRunWindowLock();
  ProcessingRunWindowLock(const ProcessingRunWindowLock&) = delete;
  ProcessingRunWindowLock& operator=(const ProcessingRunWindowLock&) = delete;

 private:
  void Lock(QWidget* window);

  std::vector<QPointer<QWidget>> locked_;
};

}  // namespace processing
