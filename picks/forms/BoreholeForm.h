#pragma once
// The borehole window ("borehole"): the track of a borehole seen from the side, the length
// along the hole across (on the distance axis of the 2D window's first view) and the elevation
// up; in its second mode also the reflector points of the last G+V migration. Both files are
// read afresh for every drawing.
#include <QWidget>

#include "platform/qt/ImageControl.h"

namespace picks {

class TBoreholeForm : public QWidget {
  Q_OBJECT

 public:
  explicit TBoreholeForm(QWidget* owner = nullptr);

  platform::ImageControl* Image1;

  // Sizes the window (the remembered size, at most the display) and draws it by
  // BoreholeViewMode.
  void FormShow();
  // A new picture of the image's size, drawn again by BoreholeViewMode.
  void FormResize();
  // The borehole line in black over the distance axis.
  void DrawBoreholeLine();
  // The borehole line in red and the migrated points in black, one line per run of a class.
  void DrawBoreholeMigration();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Draw();
};

// Creates the borehole window with `owner` when it does not exist, sets the mode and shows it
// (drawing it again when it is shown already).
void ShowBoreholeWindow(QWidget* owner, int32_t mode);

}  // namespace picks
