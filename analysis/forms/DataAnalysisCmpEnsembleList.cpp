// The ensemble list of the 2D window's CMP panel: a check list of the ensembles of the sorting
// chosen, floating over window 1, whose checked ensembles "view" shows and the velocity analysis
// takes, with its file in the project folder.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QBoxLayout>
#include <QListWidget>
#include <QToolButton>
#include <string>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/CmpEnsembleList.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

// The parent widget owns the button and deletes it, so callers keep a plain pointer.
QToolButton* ListButton(QWidget* parent, const char* name, const char* caption, const char* hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(QString::fromLatin1(caption));
  button->setToolTip(QString::fromLatin1(hint));
  return button;
}

}  // namespace

void TDataAnalysis::BuildCMPEnsembleList(QBoxLayout* stackColumn) {
  QFrame* sorting = CMPSortingPanel;
  CMPVelocityAnalysis = ListButton(sorting, "CMPVelocityAnalysis", "veloc.analysis",
                                   "velocity analysis of the chosen ensembles");
  CMPVelocityAnalysis->setCheckable(true);
  CMPVelocityUseEnsembleList = new QCheckBox(QStringLiteral("use ensemble list"), sorting);
  CMPVelocityUseEnsembleList->setObjectName(QStringLiteral("CMPVelocityUseEnsembleList"));
  CMPVelocityUseEnsembleList->setToolTip(QStringLiteral("the velocity analysis takes the checked ensembles"));
  stackColumn->addWidget(CMPVelocityAnalysis);
  stackColumn->addWidget(CMPVelocityUseEnsembleList);

  // The list floats over window 1.
  CMPVelocityEnsembleListGroupBox = new QGroupBox(QStringLiteral("ensemble list"), centralWidget());
  CMPVelocityEnsembleListGroupBox->setObjectName(QStringLiteral("CMPVelocityEnsembleListGroupBox"));
  // The box lies over the image of window 1, which would show through between the controls without
  // a filled background.
  CMPVelocityEnsembleListGroupBox->setAutoFillBackground(true);
  CMPVelocityEnsembleListGroupBox->hide();
  QGroupBox* box = CMPVelocityEnsembleListGroupBox;
  CMPVelocityEnsembleList = new QListWidget(box);
  CMPVelocityEnsembleList->setObjectName(QStringLiteral("CMPVelocityEnsembleList"));
  CMPVelocityEnsembleListView = ListButton(box, "CMPVelocityEnsembleListView", "view", "show the checked ensembles");
  CMPVelocityEnsembleListClear = ListButton(box, "CMPVelocityEnsembleListClear", "clear", "uncheck all ensembles");
  CMPVelocityEnsembleListTakeOver =
      ListButton(box, "CMPVelocityEnsembleListTakeOver", "take over", "check the ensembles of the chosen range");
  CMPVelocityEnsembleListSave = ListButton(box, "CMPVelocityEnsembleListSave", "save", "save the list on its file");
  CMPVelocityEnsembleListLoad = ListButton(box, "CMPVelocityEnsembleListLoad", "load", "load the list from its file");
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->addWidget(CMPVelocityEnsembleList, 0, 0, 1, 3);
  grid->addWidget(CMPVelocityEnsembleListView, 1, 0);
  grid->addWidget(CMPVelocityEnsembleListClear, 1, 1);
  grid->addWidget(CMPVelocityEnsembleListTakeOver, 1, 2);
  grid->addWidget(CMPVelocityEnsembleListSave, 2, 0);
  grid->addWidget(CMPVelocityEnsembleListLoad, 2, 1);
  // The box is placed in no layout here, so its size must be set by hand. The width hint is
  // meaningful only once the grid holds its widgets.
  box->resize(box->sizeHint().width(), 260);

  connect(CMPVelocityAnalysis, &QToolButton::clicked, this, [this] { CMPVelocityAnalysisClick(); });
  connect(CMPVelocityUseEnsembleList, &QCheckBox::clicked, this, [this] { CMPVelocityUseEnsembleListClick(); });
  // The button goes along as the sender, because ShowCMPClick uses the check list instead of the
  // typed range just for this one.
  connect(CMPVelocityEnsembleListView, &QToolButton::clicked, this,
          [this] { ShowCMPClick(CMPVelocityEnsembleListView); });
  // Clearing is done by building the list anew, since new items start unchecked.
  connect(CMPVelocityEnsembleListClear, &QToolButton::clicked, this, [this] { GenerateCMPVelocityEnsembleList(); });
  connect(CMPVelocityEnsembleListTakeOver, &QToolButton::clicked, this,
          [this] { CMPVelocityEnsembleListTakeOverClick(); });
  connect(CMPVelocityEnsembleListSave, &QToolButton::clicked, this, [this] { CMPVelocityEnsembleListSaveClick(); });
  connect(CMPVelocityEnsembleListLoad, &QToolButton::clicked, this, [this] { CMPVelocityEnsembleListLoadClick(); });
}

// Drops the present checks. Row i stands for ensemble i + 1, and the rows begin at 1 even when the
// first ensemble has a higher number, because the checks are passed on by position. Without a
// sorting, or with a last number of 0, the list stays empty.
void TDataAnalysis::GenerateCMPVelocityEnsembleList() {
  QListWidget* list = CMPVelocityEnsembleList;
  list->clear();
  const int sorting = CMPSortingGroup->ItemIndex();
  if (sorting < 0 || sorting > 3) return;
  for (int32_t n = 1; n <= CMPPanel.LastEnsembleNumber; ++n) {
    // Passing the list to the constructor appends the item and hands its ownership to the list.
    auto* item = new QListWidgetItem(QString::fromStdString(EnsembleListItemText(sorting, n)), list);
    // Without the selectable and editable flags a row offers its check box and nothing else.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
}

// Runs on a click of the check box, and again from CMPSortingPanelClick while the box is open,
// because another sorting needs other rows. Each run that leaves the box open starts with an
// unchecked list.
void TDataAnalysis::CMPVelocityUseEnsembleListClick() {
  QGroupBox* box = CMPVelocityEnsembleListGroupBox;
  box->setVisible(CMPVelocityUseEnsembleList->isChecked());
  // isHidden looks at the box's own state; isVisible would also be false while the window around
  // it is not on the screen.
  if (box->isHidden()) return;
  const platform::ImageControl* image = Images[1];
  // The box is a child of the central widget, so the image's corner is first converted into that
  // widget's coordinates. Raising it then puts it above its siblings.
  box->move(image->mapTo(centralWidget(), QPoint(0, 0)));
  box->raise();
  GenerateCMPVelocityEnsembleList();
}

// One entry for each row, so entry 0 belongs to ensemble 1. ShowCMPClick converts this by
// ChecksByEnsembleNumber before the extraction, while saving writes it as it is.
std::vector<bool> TDataAnalysis::CMPEnsembleItemChecks() const {
  const QListWidget* list = CMPVelocityEnsembleList;
  std::vector<bool> checks(static_cast<size_t>(list->count()), false);
  for (int i = 0; i < list->count(); ++i) checks[static_cast<size_t>(i)] = list->item(i)->checkState() == Qt::Checked;
  return checks;
}

// The shorter of the two lengths decides: 40 checks on a list of 50 rows set rows 0 to 39 and
// leave the other ten as they were, and surplus checks are ignored.
void TDataAnalysis::SetCMPEnsembleItemChecks(const std::vector<bool>& checks) {
  QListWidget* list = CMPVelocityEnsembleList;
  for (int i = 0; i < list->count() && static_cast<size_t>(i) < checks.size(); ++i) {
    list->item(i)->setCheckState(checks[static_cast<size_t>(i)] ? Qt::Checked : Qt::Unchecked);
  }
}

// Replaces the checks with those of the typed range. The edits are converted first, and a text
// that is refused leaves the list untouched. The list must be rebuilt before its count is taken,
// since the count sets the length of the checks.
void TDataAnalysis::CMPVelocityEnsembleListTakeOverClick() {
  if (!CMPConvertTextToInput()) return;
  GenerateCMPVelocityEnsembleList();
  const CMPPanelState& c = CMPPanel;
  SetCMPEnsembleItemChecks(EnsembleRangeChecks(static_cast<size_t>(CMPVelocityEnsembleList->count()), c.MinEnsemble,
                                               c.MaxEnsemble, c.DeltaEnsemble));
}

// The file name depends on the sorting, so the four sortings do not share one list.
void TDataAnalysis::CMPVelocityEnsembleListSaveClick() {
  WriteEnsembleListFile(EnsembleListFileName(shell::Globals.ProjectDir, CMPSortingGroup->ItemIndex()),
                        CMPEnsembleItemChecks());
}

// Reading starts from the present checks, and they are put back on the rows only when the file
// could be read; otherwise the list keeps what the user has checked. As with saving, the sorting
// chosen now selects the file.
void TDataAnalysis::CMPVelocityEnsembleListLoadClick() {
  std::vector<bool> checks = CMPEnsembleItemChecks();
  const std::string fileName = EnsembleListFileName(shell::Globals.ProjectDir, CMPSortingGroup->ItemIndex());
  if (ReadEnsembleListFile(fileName, checks)) SetCMPEnsembleItemChecks(checks);
}

}  // namespace analysis
