#pragma once
// Modelling window. Created on first use by the main window's module launcher, owned by the
// main window and shown again by later launches.
#include <QMainWindow>
#include <cstdint>

namespace modelling {

class TModellingForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TModellingForm(QWidget* parent = nullptr);
};

// The one instance; nullptr until the first launch.
extern TModellingForm* ModellingForm;

// How the window was opened: 0 by the main window (set by its launcher before each showing);
// 1 and 2 by the wavefront inversion of the travel-time analysis.
inline int32_t ModellingOpenMode = 0;

}  // namespace modelling
