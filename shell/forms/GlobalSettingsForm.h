#pragma once
// Global settings dialog. One instance exists from start-up on; it stays hidden until it is shown.
#include <QWidget>

namespace shell {

class TGlobalSettingsForm : public QWidget {
  Q_OBJECT

 public:
  explicit TGlobalSettingsForm(QWidget* parent = nullptr);
};

// The one instance, created at start-up.
extern TGlobalSettingsForm* GlobalSettingsForm;

}  // namespace shell
