// Controls of the interpretation tools that the mouse handlers test: those whose tools are not
// part of the window yet exist so that the handlers can ask their state, and stay hidden
// (never down) until their tools are built; the pick panel's "auto pick" box is shown.
#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QMenuBar>
#include <QToolButton>
#include <algorithm>

#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/VideoSynchroForm.h"
#include "platform/qt/RadioGroup.h"

namespace analysis {
namespace {

QToolButton* HiddenToolButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(QString::fromLatin1(caption));
  button->setCheckable(true);
  button->hide();
  return button;
}

QAction* HiddenMenuItem(QObject* parent, const char* caption) {
  auto* item = new QAction(QString::fromLatin1(caption), parent);
  item->setCheckable(true);
  item->setVisible(false);
  return item;
}

}  // namespace

void TDataAnalysis::BuildInterpretationToolControls() {
  SpeedVelAdaptation = HiddenToolButton(Panel1, "SpeedVelAdaptation", "adapt.");
  SpeedDistance = HiddenToolButton(Panel1, "SpeedDistance", "x-dist.");
  SpeedCMPProcessing = HiddenToolButton(Panel1, "SpeedCMPProcessing", "CMP");
  DiffractionAdaptation = HiddenToolButton(HyperbelPanel, "DiffractionAdaptation", "diffr.");
  ReflectionAdaptation = HiddenToolButton(HyperbelPanel, "ReflectionAdaptation", "refl.");
  LineAdaptation = HiddenToolButton(HyperbelPanel, "LineAdaptation", "line");
  CoreAdaptation = HiddenToolButton(HyperbelPanel, "CoreAdaptation", "core");
  InterceptAdaptation = HiddenToolButton(HyperbelPanel, "InterceptAdaptation", "intercept");
  Line2PointsAdaptation = HiddenToolButton(HyperbelPanel, "Line2PointsAdaptation", "2 points");
  VSPAdaptation = HiddenToolButton(HyperbelPanel, "VSPAdaptation", "VSP");
  CMPSortingGroup = new platform::RadioGroup(QStringLiteral("sorting"), CMPProcessingPanel);
  CMPSortingGroup->SetItems({QStringLiteral("CMP"), QStringLiteral("shot"), QStringLiteral("receiver"),
                             QStringLiteral("offset")});
  CMPSortingGroup->SetItemIndex(0);
  ShowSecondAxis = new platform::RadioGroup(QStringLiteral("2. axis"), CMPProcessingPanel);
  ShowSecondAxis->SetItems({QStringLiteral("CMP"), QStringLiteral("shot"), QStringLiteral("rec."),
                            QStringLiteral("offset"), QStringLiteral("f-rec.")});
  for (QWidget* group : std::initializer_list<QWidget*>{CMPSortingGroup, ShowSecondAxis}) group->hide();
  AutoPick = new QCheckBox(QStringLiteral("auto pick"), PickPanel);
  AutoPick->setToolTip(QStringLiteral("automatic picking: the autopick window"));
  // At the end of the pick panel's last row, before its stretch.
  if (auto* rows = qobject_cast<QBoxLayout*>(PickPanel->layout()); rows != nullptr && rows->count() > 0) {
    if (auto* row = qobject_cast<QBoxLayout*>(rows->itemAt(rows->count() - 1)->layout())) {
      row->insertWidget(std::max(row->count() - 1, 0), AutoPick);
    }
  }
  connect(AutoPick, &QCheckBox::clicked, this, [this] { AutoPickClick(); });
  InstallAutoPickHandOver();
  adjusttracegain1 = HiddenMenuItem(this, "adjust trace &gain");
  editcommentmarker1 = HiddenMenuItem(this, "edit comment marker");
  WiggleWindow1 = HiddenMenuItem(this, "wiggle window");
  LargeCross1 = HiddenMenuItem(this, "large cross");
  gpsmap1 = HiddenMenuItem(this, "gps map");
  SpeedVideoSynchronization = HiddenToolButton(Panel1, "SpeedVideoSynchronization", "video");
  connect(SpeedVideoSynchronization, &QToolButton::toggled, this, [this] { SpeedVideoSynchronizationClick(); });
}

void TDataAnalysis::SpeedVideoSynchronizationClick() {
  if (VideoSynchroForm != nullptr) VideoSynchroForm->setVisible(SpeedVideoSynchronization->isChecked());
}

}  // namespace analysis
