#pragma once
// Web map window. One instance exists from start-up on; it stays hidden until it is shown.
#include <QWidget>

namespace maps {

class TGPSMapForm : public QWidget {
  Q_OBJECT

 public:
  explicit TGPSMapForm(QWidget* parent = nullptr);
};

// The one instance, created at start-up.
extern TGPSMapForm* GPSMapForm;

}  // namespace maps
