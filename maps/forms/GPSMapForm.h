#pragma once
// Web map window. One instance exists from start-up on; it stays hidden until it is shown.
#include <QWidget>
#include <cstdint>

#include "maps/forms/MapFormsState.h"
#include "platform/Canvas.h"

class QCheckBox;
class QToolButton;

namespace maps {

class TGPSMapForm : public QWidget {
  Q_OBJECT

 public:
  explicit TGPSMapForm(QWidget* parent = nullptr);

  QCheckBox* UseBitmapImage;  // the map is a downloaded image rather than the live page
  QToolButton* ShowPick;      // the picks of the 2D window are shown on the map
  QCheckBox* ShowShotPositions;  // the shot is marked beside the receiver of the cursor's trace

  // Prepares the map for the window or item that shows it (the 2D window's "gps map" item, the
  // geometry view). The map page is not built yet, so there is nothing to prepare.
  void FormShow(QObject* Sender);
  // Draws the picks on the web map. The map page is not built yet, so there is nothing to draw
  // them on.
  void ViewPicks();
  // Moves position circle `index` (1 the current position, 2 the shot position) to (x, y) in
  // `color` and `size`, the overlay cleared first with `reset`. Nothing to move it on yet, as above.
  void ActualizeActPosition(double x, double y, bool reset, platform::Color color, int32_t size, int32_t index);
};

}  // namespace maps
