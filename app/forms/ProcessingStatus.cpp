/*
 * Shows the progress of a long operation as status lines, a bar and a cancel button. An operation
 * calls Start, then repeats SetText, SetPosition and ProcessPendingEvents, and ends with Finish.
 * Cancelling works only while events are processed, since the click merely sets a global flag that
 * the running loop has to test.
 */
#include "app/forms/ProcessingStatus.h"

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include "platform/qt/Application.h"
#include "platform/qt/Win1252.h"

namespace shell {

TProcessingStatus::TProcessingStatus(QWidget* parent)
    : QWidget(parent, Qt::Tool),
      ProgressBar1(new QProgressBar(this)),
      Memo1(new QPlainTextEdit(this)),
      CancelButton(new QPushButton(QStringLiteral("Cancel"), this)) {
  setWindowTitle(QStringLiteral("ProcessingStatus"));
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  Memo1->setReadOnly(true);
  Memo1->setPlainText(QStringLiteral("Memo\n1"));
  Memo1->setMinimumSize(300, 90);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ProgressBar1);
  layout->addWidget(Memo1, 1);
  layout->addWidget(CancelButton, 0, Qt::AlignHCenter);

  // Connected after the first text is set, so building the window does not raise it.
  connect(Memo1, &QPlainTextEdit::textChanged, this, &TProcessingStatus::Memo1Change);
  connect(CancelButton, &QPushButton::clicked, this, &TProcessingStatus::CancelButtonClick);
}

TProcessingStatus::~TProcessingStatus() {
  // Uninstalls this window as the reporter, so that later operations do not report to a destroyed
  // object; another installed reporter stays.
  if (&platform::CurrentProgress() == this) platform::SetProgress(nullptr);
}

void TProcessingStatus::FormCreate() {
  QMargins margins = layout()->contentsMargins();
  margins.setRight(2);
  margins.setBottom(2);
  layout()->setContentsMargins(margins);
  resize(sizeHint());
  // Placed in the centre of the screen it is shown on.
  if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

void TProcessingStatus::Memo1Change() { raise(); }

// Nothing is stopped or hidden here; the operation ends itself and calls Finish.
void TProcessingStatus::CancelButtonClick() { platform::CancelProcessing = true; }

void TProcessingStatus::Start(const std::string& caption, int maximum) {
  QString lines = platform::FromWin1252(caption);
  if (!lines.isEmpty()) lines += QLatin1Char('\n');
  // With the caption "input file: a" the memo holds that line and an empty one, which SetText then
  // overwrites.
  Memo1->setPlainText(lines);  // the empty last line is the progress line
  // A maximum of 0 makes the range 0 to 0, which Qt shows as a busy indicator.
  ProgressBar1->setRange(0, maximum);
  ProgressBar1->setValue(0);
  show();
}

void TProcessingStatus::SetText(const std::string& text) {
  // Selects the last block from start to end, so the insertion replaces it and leaves the caption
  // lines alone. The change also fires Memo1Change, which raises the window.
  QTextCursor cursor(Memo1->document()->lastBlock());
  cursor.movePosition(QTextCursor::StartOfBlock);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(platform::FromWin1252(text));
}

void TProcessingStatus::SetPosition(int position) { ProgressBar1->setValue(position); }

void TProcessingStatus::Finish() { hide(); }

void TProcessingStatus::ProcessPendingEvents() { platform::Application::ProcessMessages(); }

}  // namespace shell
