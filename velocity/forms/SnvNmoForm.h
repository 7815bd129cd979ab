#pragma once
// CMP velocity analysis window. Created on first use by the main window's module launcher,
// owned by the main window and shown again by later launches.
#include <QMainWindow>

#include "velocity/forms/VelocityFormsState.h"

namespace velocity {

class TSnvNmoForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TSnvNmoForm(QWidget* parent = nullptr);
};

}  // namespace velocity
