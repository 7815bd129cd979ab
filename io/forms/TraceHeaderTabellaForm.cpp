#include "io/forms/TraceHeaderTabellaForm.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace io {

TTraceHeaderTabellaForm::TTraceHeaderTabellaForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("edit trace header coordinates"));
  auto* layout = new QHBoxLayout(this);
  ActualizeFileHeader = new QPushButton(QStringLiteral("update fileheader"), this);
  ActualizeFileHeader->setObjectName(QStringLiteral("ActualizeFileHeader"));
  ActualizeFromFileheader = new QPushButton(QStringLiteral("update from fileheader"), this);
  ActualizeFromFileheader->setObjectName(QStringLiteral("ActualizeFromFileheader"));
  for (QPushButton* button : {ActualizeFileHeader, ActualizeFromFileheader}) {
    layout->addWidget(button);
    button->hide();
  }
}

TTraceHeaderTabellaForm::~TTraceHeaderTabellaForm() {
  if (TraceHeaderTabellaForm == this) TraceHeaderTabellaForm = nullptr;
}

}  // namespace io
