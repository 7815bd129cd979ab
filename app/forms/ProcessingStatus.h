#pragma once
// Progress window of long operations. A long loop reports through it every reporting interval
// (50 traces for trace loops: "processing trace no: " + i + " of " + n + " traces"), lets the
// pending window events through and then tests the global cancel flag, which the window's
// Cancel button sets; so a click on Cancel stops the loop at its next report. The flag is
// cleared by the operation that starts, never by the window.
//
// One instance exists from start-up on, hidden until an operation shows it; the program
// installs it as the progress reporter (platform::CurrentProgress).
#include <QWidget>

#include "app/forms/ShellFormsState.h"
#include "platform/Progress.h"

class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace shell {

class TProcessingStatus : public QWidget, public platform::Progress {
  Q_OBJECT

 public:
  explicit TProcessingStatus(QWidget* parent = nullptr);
  ~TProcessingStatus() override;

  // Fits the window to its controls: the client area ends 2 pixels right of Memo1 and 2 pixels
  // below CancelButton at any screen scaling.
  void FormCreate();
  // A status line was written: the window comes to the front, above the window that started
  // the operation.
  void Memo1Change();
  // Sets the cancel flag; the window stays until the operation closes it.
  void CancelButtonClick();

  // The reporter side. Start shows the window (not modal) with the caption's lines (status
  // lines such as "input file: " + name, separated by '\n') in Memo1 followed by the progress
  // line, and the bar at 0 of `maximum`. SetText replaces the progress line (the last line of
  // Memo1). SetPosition moves the bar. ProcessPendingEvents lets the window system deliver the
  // waiting events, a click on Cancel among them. Finish hides the window.
  void Start(const std::string& caption, int maximum) override;
  void SetText(const std::string& text) override;
  void SetPosition(int position) override;
  void Finish() override;
  void ProcessPendingEvents() override;

  QProgressBar* ProgressBar1;
  QPlainTextEdit* Memo1;
  QPushButton* CancelButton;
};

}  // namespace shell
