#pragma once
// Data import dialog. One instance exists from start-up on; it stays hidden until it is shown.
#include <QWidget>

namespace io {

class TDataImport : public QWidget {
  Q_OBJECT

 public:
  explicit TDataImport(QWidget* parent = nullptr);
};

// The one instance, created at start-up.
extern TDataImport* DataImport;

}  // namespace io
