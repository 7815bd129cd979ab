#pragma once
// The trace-header table window, in which the trace headers of the primary profile are
// inspected and edited. Its callers create it when they need it and free it afterwards. So far
// the window holds its two header buttons, both hidden until a caller shows them; the table
// itself is not built yet.
#include <QDialog>

#include "io/forms/IoFormsState.h"

class QPushButton;

namespace io {

class TTraceHeaderTabellaForm : public QDialog {
  Q_OBJECT

 public:
  explicit TTraceHeaderTabellaForm(QWidget* parent = nullptr);
  ~TTraceHeaderTabellaForm() override;

  QPushButton* ActualizeFileHeader;
  QPushButton* ActualizeFromFileheader;
};

}  // namespace io
