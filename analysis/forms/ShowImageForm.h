#pragma once
// Image window; its callers set the caption of what they show. One instance exists from start-up
// on; it stays hidden until it is shown.
#include <QWidget>

namespace analysis {

class TShowImageForm : public QWidget {
  Q_OBJECT

 public:
  explicit TShowImageForm(QWidget* parent = nullptr);
};

// The one instance, created at start-up.
extern TShowImageForm* ShowImageForm;

}  // namespace analysis
