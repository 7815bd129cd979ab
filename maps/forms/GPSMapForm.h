#pragma once
// Web map window. One instance exists from start-up on; it stays hidden until it is shown.
#include <QWidget>

#include "maps/forms/MapFormsState.h"

class QCheckBox;
class QToolButton;

namespace maps {

class TGPSMapForm : public QWidget {
  Q_OBJECT

 public:
  explicit TGPSMapForm(QWidget* parent = nullptr);

  QCheckBox* UseBitmapImage;  // the map is a downloaded image rather than the live page
  QToolButton* ShowPick;      // the picks of the 2D window are shown on the map

  // Draws the picks on the web map. The map page is not built yet, so there is nothing to draw
  // them on.
  void ViewPicks();
};

}  // namespace maps
