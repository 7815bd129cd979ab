#pragma once
// The trace-header table window, in which the trace headers of the primary profile are
// inspected and edited. Its callers create it when they need it and free it afterwards. So far
// the window holds its two header buttons, both hidden until a caller shows them; the table
// itself is not built yet.
#include <QDialog>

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

// The instance while it exists, else null.
extern TTraceHeaderTabellaForm* TraceHeaderTabellaForm;

// Who opened the window: 0 the import window after a conversion, 1 the trace-gain mode of the
// 2D data analysis window, 2 its menu items and the trace header dialog.
extern int TabellaMode;

}  // namespace io
