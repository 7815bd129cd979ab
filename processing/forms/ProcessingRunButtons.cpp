/*
 * Creates the run controls with their captions and hints and hands them back as plain pointers,
 * without layout or connections.
 */
#include "processing/forms/ProcessingRunButtons.h"

#include <QCheckBox>
#include <QPushButton>

namespace processing {

// The parent owns the controls and Qt deletes them with it, so the returned pointers must not be
// used after the parent is gone.
ProcessingRunButtons MakeProcessingRunButtons(QWidget* parent) {
  ProcessingRunButtons buttons;
  buttons.Start = new QPushButton(QStringLiteral("Start"), parent);
  buttons.Exit = new QPushButton(QStringLiteral("Close"), parent);
  buttons.SequenceProcessingCheck = new QCheckBox(QStringLiteral("SequenceProc."), parent);
  buttons.SequenceProcessingCheck->setToolTip(QStringLiteral("enables the sequence processing"));
  buttons.SequenceProcessingCheck->setObjectName(QStringLiteral("SequenceProcessingCheck"));
  buttons.CloseAfterProcessing = new QCheckBox(QStringLiteral("close after processing"), parent);
  buttons.CloseAfterProcessing->setToolTip(
      QStringLiteral("if activated the processing menu will automatically closed"));
  return buttons;
}

}  // namespace processing
