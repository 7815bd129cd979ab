// The 3-component panel of the 2D data analysis window: the display of the components, the
// plane and window of the polarisation analysis, the colouring, the hodogram and the save, in
// two rows that keep within a 1000-pixel window.
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/OneRowRadioGroup.h"
#include "platform/qt/RadioGroup.h"

namespace analysis {
namespace {

// Creates the controls of the 3-component panel, lays them out in two rows and connects them to
// the handlers of the window. Nothing is computed here: the handlers later read the item indices
// and checked states, so the order of the radio items is part of the contract with them. Buttons
// made by PanelButton are checkable, which lets a handler tell from isChecked whether a click
// switched something on or off.
QToolButton* PanelButton(QWidget* parent, const char* caption, const char* hint) {
  auto* button = new QToolButton(parent);
  button->setText(QString::fromLatin1(caption));
  button->setToolTip(QString::fromLatin1(hint));
  button->setCheckable(true);
  return button;
}

}  // namespace

// Uses ThreeCompPanel and Speed3Comp without creating them, so both must exist before the call.
// The controls are made first, then arranged, and connected last.
void TDataAnalysis::BuildThreeCompPanel() {
  QFrame* panel = ThreeCompPanel;
  // The action is not checkable; Speed3CompClick recognises it as the sender and toggles
  // Speed3Comp in its place.
  N3componentanalysis1 = new QAction(QStringLiteral("&3-component-analysis"), this);
  ThreeCompSortBox = OneRowRadioGroup(panel, "sorting", {QStringLiteral("ensembles"), QStringLiteral("components")}, 0);
  // ThreeCompViewClick works by position: item 0 gives three windows, items 1 to 3 two, items 4 to
  // 6 one. Reordering the captions changes what they do.
  ThreeCompView = OneRowRadioGroup(panel, "show",
                                   {QStringLiteral("xyz"), QStringLiteral("xy"), QStringLiteral("xz"),
                                    QStringLiteral("yz"), QStringLiteral("x"), QStringLiteral("y"),
                                    QStringLiteral("z")},
                                   0);
  // Only the sorting by components offers a choice of view; ThreeCompSortBoxClick enables the box
  // then.
  ThreeCompView->setEnabled(false);
  // The index is compared with processing::ThreeCompPlaneXYZ, so the position of "xyz" must agree
  // with that constant.
  ThreeCompPlanes = OneRowRadioGroup(
      panel, "planes", {QStringLiteral("xy"), QStringLiteral("xz"), QStringLiteral("yz"), QStringLiteral("xyz")}, 0);
  ThreeCompAnalysisLength = new QLineEdit(QStringLiteral("0"), panel);
  ThreeCompAnalysisLength->setToolTip(QStringLiteral("analysis window in time units"));
  ThreeCompAnalysisLength->setMaximumWidth(60);
  ThreeCompAnalysisStart =
      OneRowRadioGroup(panel, "start time for analysis window",
                       {QStringLiteral("act.time"), QStringLiteral("-wind./2"), QStringLiteral("-window")}, 0);
  ThreeCompHodogram = PanelButton(panel, "hodogram", "show the hodogram (3D cube for the plane xyz)");
  ThreeCompSave = PanelButton(panel, "save", "save the angles and linearities as two profiles");
  ThreeCompColorAssignment = new QCheckBox(QStringLiteral("colored"), panel);
  ThreeCompColorAssignment->setToolTip(QStringLiteral("color the wiggles by the polarisation angle"));
  ThreeCompColorTransfer = new QCheckBox(QStringLiteral("use colors f.3.comp."), panel);
  ThreeCompColorTransfer->setToolTip(QStringLiteral("color the component outside the plane with the same angles"));
  // Has a meaning only while the wiggles are coloured, so ThreeCompColorAssignmentClick enables it
  // together with the colouring.
  ThreeCompColorTransfer->setEnabled(false);
  ThreeCompGPR = new QCheckBox(QStringLiteral("dipole/frame"), panel);
  ThreeCompGPR->setToolTip(QStringLiteral("angles from a dipole (x) and two frame antennas (y, z)"));
  ThreeCompYCoord = new QCheckBox(QStringLiteral("angle on y-coord."), panel);

  // Passing the panel installs this as its layout, and the panel then owns it.
  auto* rows = new QVBoxLayout(panel);
  rows->setContentsMargins(2, 2, 2, 2);
  rows->setSpacing(2);
  // Created without a parent; the addLayout call further down hands it to the outer layout. The
  // widgets already belong to the panel.
  auto* display = new QHBoxLayout;
  for (QWidget* control : std::initializer_list<QWidget*>{ThreeCompSortBox, ThreeCompView, ThreeCompPlanes,
                                                          ThreeCompHodogram, ThreeCompSave}) {
    display->addWidget(control);
  }
  // The stretch takes up the spare width, so the controls stay together at the left.
  display->addStretch();
  auto* analysis = new QHBoxLayout;
  analysis->addWidget(new QLabel(QStringLiteral("analysis window"), panel));
  analysis->addWidget(ThreeCompAnalysisLength);
  analysis->addWidget(ThreeCompAnalysisStart);
  // The colour options above the dipole/frame options.
  auto* options = new QGridLayout;
  options->addWidget(ThreeCompColorAssignment, 0, 0);
  options->addWidget(ThreeCompColorTransfer, 0, 1);
  options->addWidget(ThreeCompGPR, 1, 0);
  options->addWidget(ThreeCompYCoord, 1, 1);
  analysis->addLayout(options);
  analysis->addStretch();
  rows->addLayout(display);
  rows->addLayout(analysis);

  // The handlers take the sender as an argument, and it decides whether the button still has to be
  // toggled.
  connect(Speed3Comp, &QToolButton::clicked, this, [this] { Speed3CompClick(Speed3Comp); });
  connect(N3componentanalysis1, &QAction::triggered, this, [this] { Speed3CompClick(N3componentanalysis1); });
  connect(ThreeCompSortBox, &platform::RadioGroup::Clicked, this, [this] { ThreeCompSortBoxClick(); });
  connect(ThreeCompView, &platform::RadioGroup::Clicked, this, [this] { ThreeCompViewClick(); });
  connect(ThreeCompPlanes, &platform::RadioGroup::Clicked, this, [this] { ThreeCompPlanesClick(); });
  connect(ThreeCompHodogram, &QToolButton::clicked, this, [this] { ThreeCompHodogramClick(); });
  // Connected to clicked, so the handler can release the button with setChecked without being
  // called again.
  connect(ThreeCompSave, &QToolButton::clicked, this, [this] { ThreeCompSaveClick(); });
  // Also clicked rather than toggled: Speed3CompClick unchecks the box in code and then calls the
  // handler itself, which would otherwise run twice.
  connect(ThreeCompColorAssignment, &QCheckBox::clicked, this, [this] { ThreeCompColorAssignmentClick(); });
  connect(ThreeCompGPR, &QCheckBox::clicked, this, [this] { ThreeCompGPRClick(); });
  // The options that the plot and the hodogram read without a handler of their own.
  connect(ThreeCompAnalysisStart, &platform::RadioGroup::Clicked, this, [this] { UpdatePlotHost(); });
  // These boxes use toggled, so a change made in code reaches the plot host too.
  for (QCheckBox* box : {ThreeCompColorTransfer, ThreeCompYCoord}) {
    connect(box, &QCheckBox::toggled, this, [this] { UpdatePlotHost(); });
  }
}

}  // namespace analysis
