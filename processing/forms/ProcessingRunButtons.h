#pragma once
// The run buttons that the filter and the trace-processing window share at the foot of their
// controls: Start, Close, the sequence box (which the Processing menu finds by its object name
// "SequenceProcessingCheck") and "close after processing".
class QCheckBox;
class QPushButton;
class QWidget;

namespace processing {

struct ProcessingRunButtons {
  QPushButton* Start = nullptr;
  QPushButton* Exit = nullptr;
  QCheckBox* SequenceProcessingCheck = nullptr;
  QCheckBox* CloseAfterProcessing = nullptr;
};

// The four controls, children of `parent`, with their captions and hints; the caller lays them
// out and connects them.
ProcessingRunButtons MakeProcessingRunButtons(QWidget* parent);

}  // namespace processing
