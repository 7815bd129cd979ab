#pragma once
// The layer colours of a layer-show panel: a group box that shows and changes the colour, thick
// and dash attributes of each layer (shell::LayerShow) and saves and loads them as layer-show
// colour files (.lco). It tells its host when the attributes changed, so that the host draws its
// layer show again. The box starts hidden; the host's "colors" button shows it.
#include <QGroupBox>

#include <functional>

class QCheckBox;
class QColorDialog;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace picks {

class TLayerShowColorBox : public QGroupBox {
 public:
  // The controls are laid out `columns` to a row; colours are chosen in the host's `colorDialog`.
  TLayerShowColorBox(QWidget* parent, QColorDialog* colorDialog, int columns);

  QSpinBox* LayerShowColorEdit;     // the layer 1..100
  QToolButton* LayerShowColorA;     // "color": its text colour is the layer's colour
  QCheckBox* LayerShowThickA;       // "thick"
  QCheckBox* LayerShowDashA;        // "dash"
  QPushButton* LayerShowColorLoad;  // "load"
  QPushButton* LayerShowColorSave;  // "save"
  // Called after a layer's colour, thick or dash flag changed or colours were loaded.
  std::function<void()> ColorsChanged;

  // The controls show the attributes of the layer of LayerShowColorEdit.
  void ShowLayerShowColorOfLayer();
  void LayerShowColorEditChange();
  void LayerShowColorAClick();
  void LayerShowThickAClick();
  void LayerShowDashAClick();
  void LayerShowColorLoadClick();
  void LayerShowColorSaveClick();

 private:
  void TellColorsChanged() const;

  QColorDialog* colorDialog_;
};

}  // namespace picks
