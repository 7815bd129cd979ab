#pragma once
// Interactive line choice window: a project's profile lines as a map from which lines are chosen
// for the 2D data analysis window. Created on request; nullptr until then.
#include <QWidget>

namespace maps {

class TIntChoiceForm : public QWidget {
  Q_OBJECT

 public:
  explicit TIntChoiceForm(QWidget* parent = nullptr);
};

// The window while it exists.
extern TIntChoiceForm* IntChoiceForm;

}  // namespace maps
