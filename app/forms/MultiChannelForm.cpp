/*
 * Asks which channel of a multichannel file to import, using a modal form with one radio button
 * per channel. The import calls AskChannelInForm through its hook, and ChooseChannel stores the
 * count before exec, because showing the form triggers FormShow, which builds the list from that
 * count. A click on a channel closes the form and thereby ends exec, after which the index is
 * read.
 */
#include "app/forms/MultiChannelForm.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <algorithm>
#include <memory>

#include "headers/IoState.h"
#include "platform/qt/RadioGroup.h"

namespace shell {

namespace {

// The designed window and the places of its two controls.
constexpr int kDesignWidth = 401;
constexpr int kDesignHeight = 291;
constexpr int kLabelLeft = 6;
constexpr int kLabelTop = 12;
constexpr int kGroupLeft = 8;
constexpr int kGroupTop = 38;
constexpr int kGroupWidth = 111;

int32_t AskChannelInForm(int32_t channelCount) {
  // Owns a form made only for this question and deletes it on return; the start-up form is never
  // owned here.
  std::unique_ptr<TMultiChannelForm> madeHere;
  TMultiChannelForm* form = MultiChannelForm;
  if (form == nullptr) {
    madeHere = std::make_unique<TMultiChannelForm>();
    form = madeHere.get();
  }
  return form->ChooseChannel(channelCount);
}

}  // namespace

TMultiChannelForm::TMultiChannelForm(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("MultiChannelForm"));
  Label1 = new QLabel(QStringLiteral("more than 1 channel within original data - please select the wanted channel"), this);
  Label1->move(kLabelLeft, kLabelTop);
  Label1->adjustSize();
  ChannelScroller = new QScrollArea(this);
  ChannelScroller->setFrameShape(QFrame::NoFrame);
  ChannelScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SelectChannel = new platform::RadioGroup(QStringLiteral("SelectChannel"));
  SelectChannel->setFixedWidth(kGroupWidth);
  ChannelScroller->setWidget(SelectChannel);
  connect(SelectChannel, &platform::RadioGroup::Clicked, this, &TMultiChannelForm::SelectChannelClick);
  // As wide as the question needs, the designed size at least; the group keeps its width when
  // its scroll bar shows.
  const int width = std::max(kDesignWidth, kLabelLeft + Label1->width() + kLabelLeft);
  setFixedSize(width, kDesignHeight);
  // The scroll bar's width is added to the area so that the bar, when it appears, does not cover
  // the group.
  const int scrollBar = ChannelScroller->verticalScrollBar()->sizeHint().width();
  ChannelScroller->setGeometry(kGroupLeft, kGroupTop, kGroupWidth + scrollBar, kDesignHeight - kGroupTop - kGroupLeft);
}

TMultiChannelForm::~TMultiChannelForm() {
  if (MultiChannelForm == this) MultiChannelForm = nullptr;
}

int32_t TMultiChannelForm::ChooseChannel(int32_t channelCount) {
  channelCount_ = channelCount;
  exec();
  // Closing only hides the form, so the choice can still be read; with none made it is the -1 set
  // by FormShow.
  return SelectChannel->ItemIndex();
}

void TMultiChannelForm::FormShow() {
  QStringList items;
  for (int32_t k = 1; k <= channelCount_; ++k) items.append(QStringLiteral("channel %1").arg(k));
  SelectChannel->SetItems(items);
  SelectChannel->SetItemIndex(-1);
  // Three channels give 80 pixels. The area is 291 - 38 - 8 = 245 high, so 11 channels (240) fit
  // and 12 (260) scroll.
  SelectChannel->setFixedHeight(20 * channelCount_ + 20);
  ChannelScroller->verticalScrollBar()->setValue(0);
}

void TMultiChannelForm::SelectChannelClick() {
  if (SelectChannel->ItemIndex() >= 0) close();
}

void TMultiChannelForm::showEvent(QShowEvent* event) {
  // A spontaneous show, such as restoring a minimised window, must not rebuild the list.
  if (!event->spontaneous()) FormShow();
  QDialog::showEvent(event);
}

void InstallChannelChoice() { io::ImportHandOver.ChooseChannel = &AskChannelInForm; }

}  // namespace shell
