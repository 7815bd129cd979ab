#pragma once
// Interactive line choice window: a project's profile lines as a map from which lines are chosen
// for the 2D data analysis window. Created on request; nullptr until then.
#include <QWidget>
#include <cstdint>

#include "maps/forms/MapFormsState.h"
#include "platform/Canvas.h"

class QCheckBox;

namespace maps {

class TIntChoiceForm : public QWidget {
  Q_OBJECT

 public:
  explicit TIntChoiceForm(QWidget* parent = nullptr);

  // The map shows the picks of the 2D window ("current picks", "actual picks").
  QCheckBox* ShowCurrentPicks;
  QCheckBox* ShowActualPicks;

  // Draws the current picks (their receiver x and y) on the line map. The map itself is not
  // drawn yet, so there is nothing to draw them on.
  void ActualizeCurrentPicks(int32_t flag, platform::Color color, int32_t size);
};

}  // namespace maps
