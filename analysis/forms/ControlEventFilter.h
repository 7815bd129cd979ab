#pragma once
// An event filter that hands the events of the controls it is installed on to a function: the
// 2D window's tools watch focus and mouse events of their own controls with it.
#include <QObject>
#include <functional>

namespace analysis {

class ControlEventFilter : public QObject {
 public:
  // `handler` returns true for an event it has taken.
  ControlEventFilter(QObject* parent, std::function<bool(QObject*, QEvent*)> handler);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<bool(QObject*, QEvent*)> handler_;
};

}  // namespace analysis
