#pragma once
// Interactive line choice window: a project's profile lines as a map from which lines are chosen
// for the 2D data analysis window. Created on request; nullptr until then.
#include <QWidget>
#include <cstdint>

#include "maps/forms/MapFormsState.h"
#include "platform/Canvas.h"

class QCheckBox;
class QListWidget;

namespace maps {

class TIntChoiceForm : public QWidget {
  Q_OBJECT

 public:
  // A window of its own, also when `parent` (its owner) is given.
  explicit TIntChoiceForm(QWidget* parent = nullptr);
  ~TIntChoiceForm() override;

  // The list of the profile lines of the chosen folder.
  QListWidget* InputListBox;
  static constexpr int InputListBoxDesignWidth = 121;
  // The last preparation found no trace-header coordinates for the profile line.
  bool IntChoiceNoCoordinates = false;

  // The map shows the picks of the 2D window ("current picks", "actual picks").
  QCheckBox* ShowCurrentPicks;
  QCheckBox* ShowActualPicks;
  // What the position marks of the 2D window's cursor show: z in place of y, the shot beside the
  // receiver, the second line's position beside the primary's.
  QCheckBox* UseZCoordinates;
  QCheckBox* ShowShotPositions;
  QCheckBox* ShowSecondLinePosition;

  // Prepares the map for the window that shows it: the 2D window (interactive line choice),
  // its "profile line (trace header coord.)" item (the actual profile's line from the trace-header
  // coordinates) or the geometry view. The map is not drawn yet, so there is nothing to prepare.
  void FormShow(QObject* Sender);
  // "show all lines": lists every data file of the chosen folder in InputListBox. The folder
  // choice comes with the map, as above.
  void ShowAllLinesClick();

  // Draws the current picks (their receiver x and y) on the line map. The map itself is not
  // drawn yet, so there is nothing to draw them on.
  void ActualizeCurrentPicks(int32_t flag, platform::Color color, int32_t size);
  // Draws the current position as a circle of `size` in `color`, the map restored first with
  // `resetImage`. Nothing to draw it on yet, as above.
  void ActualizeActPosition(double x, double y, bool resetImage, platform::Color color, int32_t size);
};

}  // namespace maps
