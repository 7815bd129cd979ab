#pragma once
// The channel choice of the quick-2D edition: the import of a file with two or more channels
// asks here which one it converts. Created at the edition's start-up; every showing lists the
// channels anew with none chosen, and a click on one closes the form.
#include <QDialog>
#include <cstdint>

#include "app/forms/ShellFormsState.h"

class QLabel;
class QScrollArea;

namespace platform {
class RadioGroup;
}

namespace shell {

class TMultiChannelForm : public QDialog {
  Q_OBJECT

 public:
  explicit TMultiChannelForm(QWidget* owner = nullptr);
  ~TMultiChannelForm() override;

  QLabel* Label1;
  // Holds SelectChannel; more channels than the window's height shows scroll inside it.
  QScrollArea* ChannelScroller;
  platform::RadioGroup* SelectChannel;

  // Shows the form modally for `channelCount` channels; the index of the chosen channel (from
  // 0), -1 when the form was closed without a choice.
  int32_t ChooseChannel(int32_t channelCount);

  // "channel 1" .. "channel n" with none chosen, the group 20 pixels a channel and 20 more.
  void FormShow();
  // A chosen channel closes the form.
  void SelectChannelClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  int32_t channelCount_ = 0;
};

// Lets the import ask the channel of a multichannel file in the channel form (the one created
// at start-up, else one made for the question).
void InstallChannelChoice();

}  // namespace shell
