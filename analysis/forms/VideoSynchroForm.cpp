#include "analysis/forms/VideoSynchroForm.h"

#include <QHBoxLayout>

#include "platform/qt/RadioGroup.h"

namespace analysis {

TVideoSynchroForm::TVideoSynchroForm(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("video synchronization"));
  AutoSynchronization = new platform::RadioGroup(QStringLiteral("synchronization"), this);
  AutoSynchronization->SetItems({QStringLiteral("no"), QStringLiteral("proile"), QStringLiteral("video")});
  AutoSynchronization->SetItemIndex(0);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(AutoSynchronization);
  layout->addStretch();
}

void TVideoSynchroForm::ActualizeActVideo(int32_t, bool) {}

}  // namespace analysis
