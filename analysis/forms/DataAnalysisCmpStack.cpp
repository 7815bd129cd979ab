// The stacks of the 2D window's CMP panel: the stack choice, the NMO stack, correction and
// inverse correction with their velocity model and offset limit, and the slant and
// constant-velocity stacks; a run's result is shown in the image window.
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/PickPanelNumbers.h"
#include "analysis/forms/ShowImageForm.h"
#include "platform/FilterChoosingPrompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "velocity/VelocityModelFiles.h"
#include "velocity/VelocityState.h"
#include "velocity/forms/VelocityFormsState.h"
#include "velocity/stack/NmoStack.h"

namespace analysis {
namespace {

// Builds the stack controls of the CMP panel and turns a click on one of the run buttons into a
// velocity::NMOStackRequest. BuildCMPStackControls makes and connects the widgets, and
// StackGroup1Click shows the box that fits the chosen stack. A run click enters
// NMOStackStartClick, which restores the source profile, calls RunCMPStack and then puts the name
// and header of window 1 back. RunCMPStack takes its numbers from CMPPanel once
// CMPConvertTextToInput has accepted the texts, and its velocity model from the kind, file name
// and model list that NMOStackLoad2dModelClick left behind.
QToolButton* StackButton(QWidget* parent, const char* name, const char* caption, const char* hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(QString::fromLatin1(caption));
  button->setToolTip(QString::fromLatin1(hint));
  return button;
}

// The small maximum width lets several edits share one row. Without a text argument the edit
// starts empty, as the slant velocities do.
QLineEdit* StackEdit(QWidget* parent, const char* name, const char* hint, const char* text = "") {
  auto* edit = new QLineEdit(QString::fromLatin1(text), parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setToolTip(QString::fromLatin1(hint));
  edit->setMaximumWidth(50);
  return edit;
}

QLabel* StackCaption(QWidget* parent, const char* text) { return new QLabel(QString::fromLatin1(text), parent); }

// Indexed by the item of CMPSortingGroup in RunCMPStack, so the order must follow the items of
// that group: item 1 gives Shot, item 3 gives Offset.
constexpr velocity::EnsembleKind kStackEnsembleKinds[] = {velocity::EnsembleKind::Cmp, velocity::EnsembleKind::Shot,
                                                          velocity::EnsembleKind::Receiver,
                                                          velocity::EnsembleKind::Offset};

}  // namespace

// Needs CMPSortingPanel, which becomes the parent and so the Qt owner of the widgets made here.
// The signals are connected at the end, when every control a handler touches exists.
void TDataAnalysis::BuildCMPStackControls(QGridLayout* sortingGrid) {
  QFrame* sorting = CMPSortingPanel;
  StackGroup1 = new platform::RadioGroup(QStringLiteral("stack"), sorting);
  StackGroup1->SetItems({QStringLiteral("NMO-stack"), QStringLiteral("NMO-const.vel."), QStringLiteral("slant stack")});
  StackGroup1->SetColumns(1);
  // Item 0 agrees with the visibility set up below, the NMO box shown and the slant panel hidden,
  // so StackGroup1Click need not run at construction.
  StackGroup1->SetItemIndex(0);

  NMOStackGroupBox = new QGroupBox(QStringLiteral("NMO"), sorting);
  NMOStackStart = StackButton(NMOStackGroupBox, "NMOStackStart", "stack", "NMO stack of the chosen ensembles");
  NMOCorrectStart = StackButton(NMOStackGroupBox, "NMOCorrectStart", "correct",
                                "NMO correction of the traces of the chosen ensembles");
  NMOInverseCorrectStart = StackButton(NMOStackGroupBox, "NMOInverseCorrectStart", "inverse",
                                       "inverse NMO correction of the traces of the chosen ensembles");
  NMOMakeStaticResiduals = StackButton(NMOStackGroupBox, "NMOMakeStaticResiduals", "residuals",
                                       "traces of the chosen ensembles shifted by random statics");
  // Laid out and connected like the other run buttons although it starts hidden; RunCMPStack maps
  // it to the ResidualTestData mode.
  NMOMakeStaticResiduals->hide();
  NMOCorrectResiduals = new QCheckBox(QStringLiteral("corr.residuals"), NMOStackGroupBox);
  NMOCorrectResiduals->setToolTip(QStringLiteral("with automatic static residuals correction"));
  NMOCorrResRangeEdit = StackEdit(NMOStackGroupBox, "NMOCorrResRangeEdit",
                                  "max. time range of the static residuals correction", "0");
  MinStackOffsetEdit = new QSpinBox(NMOStackGroupBox);
  MaxStackOffsetEdit = new QSpinBox(NMOStackGroupBox);
  MinStackOffsetEdit->setToolTip(QStringLiteral("first offset number stacked"));
  MaxStackOffsetEdit->setToolTip(QStringLiteral("last offset number stacked"));
  // A QSpinBox runs from 0 to 99 by default, which would cut off negative offset numbers and those
  // of 100 and more.
  for (QSpinBox* offset : {MinStackOffsetEdit, MaxStackOffsetEdit}) offset->setRange(-1000000, 1000000);
  NMOStackLoad2dModel = StackButton(NMOStackGroupBox, "NMOStackLoad2dModel", "load 2D model",
                                    "load the velocity model of the NMO stack");
  NMO2Dmodel = new QLabel(NMOStackGroupBox);
  MaxOffsetLinearIncrease = new QCheckBox(QStringLiteral("max.offs.lin.incr."), NMOStackGroupBox);
  MaxOffsetLinearIncrease->setToolTip(
      QStringLiteral("the max. stack offset grows linearly from the max.offset / divisor at time 0 up to the time"));
  // A divisor of 1 makes the limit at time 0 equal to the full max. offset, so there is no growth
  // to see until a larger one is typed. With a max. offset of 48, a divisor of 4 starts the limit
  // at 12.
  MaxOffsetLinearIncreaseValue =
      StackEdit(NMOStackGroupBox, "MaxOffsetLinearIncreaseValue", "divisor of the max. stack offset at time 0", "1");
  MaxOffsetLinearIncreaseMaxTime = StackEdit(NMOStackGroupBox, "MaxOffsetLinearIncreaseMaxTime",
                                             "time of the full max. stack offset (empty: the end of the traces)");
  auto* nmo = new QGridLayout(NMOStackGroupBox);
  nmo->setContentsMargins(2, 2, 2, 2);
  // The runs with their residuals option, the offsets and the model, the offset limit.
  const auto rowOf = [nmo](int row, std::initializer_list<QWidget*> controls) {
    // Each row has its own box layout, so the controls of one row do not force column widths on
    // the others. The stretch at the end keeps them to the left.
    auto* line = new QHBoxLayout;
    for (QWidget* control : controls) line->addWidget(control);
    line->addStretch();
    nmo->addLayout(line, row, 0);
  };
  rowOf(0, {NMOStackStart, NMOCorrectStart, NMOInverseCorrectStart, NMOMakeStaticResiduals, NMOCorrectResiduals,
            StackCaption(NMOStackGroupBox, "res.range"), NMOCorrResRangeEdit});
  rowOf(1, {StackCaption(NMOStackGroupBox, "stack offsets"), MinStackOffsetEdit, MaxStackOffsetEdit,
            NMOStackLoad2dModel, NMO2Dmodel});
  rowOf(2, {MaxOffsetLinearIncrease, MaxOffsetLinearIncreaseValue, MaxOffsetLinearIncreaseMaxTime});

  SlantStackPanel = new QFrame(sorting);
  SlantStackPanel->setObjectName(QStringLiteral("SlantStackPanel"));
  SlantMinVelLabel = StackCaption(SlantStackPanel, "min.vel.");
  SlantMaxVelLabel = StackCaption(SlantStackPanel, "max.vel.");
  SlantDVLabel = StackCaption(SlantStackPanel, "dv");
  SlantMinVelEdit = StackEdit(SlantStackPanel, "SlantMinVelEdit", "enter the min.velocity for the slant stack");
  SlantMaxVelEdit = StackEdit(SlantStackPanel, "SlantMaxVelEdit", "enter the max.velocity for the slant stack");
  SlantDeltaVelEdit =
      StackEdit(SlantStackPanel, "SlantDeltaVelEdit", "enter the velocity increment for the slant stack");
  // The hint stays empty here because StackGroup1Click sets the one that fits the chosen run.
  SlantStackStart = StackButton(SlantStackPanel, "SlantStackStart", "start", "");
  auto* slant = new QHBoxLayout(SlantStackPanel);
  slant->setContentsMargins(0, 0, 0, 0);
  // The list type is spelled out because labels, edits and a button are mixed, and no common
  // element type could be deduced from them.
  for (QWidget* control : std::initializer_list<QWidget*>{SlantMinVelLabel, SlantMinVelEdit, SlantMaxVelLabel,
                                                           SlantMaxVelEdit, SlantDVLabel, SlantDeltaVelEdit,
                                                           SlantStackStart}) {
    slant->addWidget(control);
  }
  SlantStackPanel->hide();

  auto* row = new QHBoxLayout;
  row->addWidget(StackGroup1);
  row->addWidget(NMOStackGroupBox);
  row->addWidget(SlantStackPanel);
  SaveCMPOnFile = StackButton(sorting, "SaveCMPOnFile", "save on file", "save the shown ensembles on a file");
  auto* ensembles = new QVBoxLayout;
  ensembles->addWidget(SaveCMPOnFile);
  BuildCMPEnsembleList(ensembles);
  ensembles->addStretch();
  row->addLayout(ensembles);
  row->addStretch();
  // One cell over 15 columns, so that this wide row does not stretch single columns of the sorting
  // grid.
  sortingGrid->addLayout(row, 2, 0, 1, 15);

  // The group reports to the panel's common click handler with itself as the sender, not directly
  // to StackGroup1Click.
  connect(StackGroup1, &platform::RadioGroup::Clicked, this, [this] { CMPSortingPanelClick(StackGroup1); });
  for (QToolButton* start : {NMOStackStart, NMOCorrectStart, NMOInverseCorrectStart, NMOMakeStaticResiduals,
                             SlantStackStart}) {
    // The button is captured by value: the loop variable is gone when the click comes, and the
    // pointer is what RunCMPStack uses to tell the runs apart.
    connect(start, &QToolButton::clicked, this, [this, start] { NMOStackStartClick(start); });
  }
  connect(SaveCMPOnFile, &QToolButton::clicked, this, [this] { SaveCMPOnFileClick(); });
  connect(NMOStackLoad2dModel, &QToolButton::clicked, this, [this] { NMOStackLoad2dModelClick(); });
  connect(MaxOffsetLinearIncrease, &QCheckBox::toggled, this, [this] { MaxOffsetLinearIncreaseClick(); });
  // Called once by hand, since toggled is sent only on a change and the two edits have to start
  // out hidden with the box unchecked.
  MaxOffsetLinearIncreaseClick();
}

// Items 1 and 2 share the slant panel. The slant stack shows minimum, maximum and increment; the
// constant-velocity stack keeps just the minimum edit, whose caption then reads "velocity".
void TDataAnalysis::StackGroup1Click() {
  const int item = StackGroup1->ItemIndex();
  NMOStackGroupBox->setVisible(item == 0);
  SlantStackPanel->setVisible(item == 1 || item == 2);
  const bool range = item == 2;
  for (QWidget* rangeControl :
       std::initializer_list<QWidget*>{SlantMaxVelEdit, SlantDeltaVelEdit, SlantMaxVelLabel, SlantDVLabel}) {
    rangeControl->setVisible(range);
  }
  SlantMinVelLabel->setText(range ? QStringLiteral("min.vel.") : QStringLiteral("velocity"));
  SlantMinVelLabel->setToolTip(QStringLiteral("enter the min.velocity for the slant stack"));
  SlantStackStart->setToolTip(range ? QStringLiteral("start slant stack with the given velocity parameters")
                                    : QStringLiteral("start nmo stack with the given constant velocity"));
  CMPEnableOrDisableOptions(StackGroup1);
  // The panel takes the height of the group shown, its controls laid out anew at once.
  CMPSortingPanel->layout()->activate();
  SlantStackPanel->layout()->activate();
  // Comes after both layouts were activated, so that the panel is sized from the controls now
  // visible. The check keeps a change of the stack choice from opening a panel that is switched
  // off.
  if (SpeedCMPProcessing->isChecked()) ShowToolPanel(CMPProcessingPanel, true, StackGroup1);
}

// The edits are hidden, not cleared. RunCMPStack hands on their contents together with the state
// of the check box.
void TDataAnalysis::MaxOffsetLinearIncreaseClick() {
  const bool on = MaxOffsetLinearIncrease->isChecked();
  MaxOffsetLinearIncreaseValue->setVisible(on);
  MaxOffsetLinearIncreaseMaxTime->setVisible(on);
}

void TDataAnalysis::NMOStackStartClick(QObject* Sender) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Has to be a copy taken before RestoreCMPSourceProfile, because slot 1 may name another file
  // afterwards.
  const std::string shown = h.DataFileNames[1];
  RestoreCMPSourceProfile();
  // RunCMPStack leaves by plain returns on refused input or a header error, so the two restoring
  // steps below are reached in those cases too.
  RunCMPStack(Sender);
  // The run reads the source profile; window 1 goes on showing and reading what it showed.
  h.DataFileNames[1] = shown;
  // FileHeader holds the values of the profile read last. Setting the name alone would leave the
  // header of the source profile in place.
  shell::ReadListedFileHeader(1);
}

// Expects slot 1 to name the source profile, which NMOStackStartClick sees to. The sender selects
// the mode, and a sender that is none of the five buttons runs the plain NMO stack.
void TDataAnalysis::RunCMPStack(QObject* Sender) {
  if (!CMPConvertTextToInput()) return;
  int32_t divisor = 1;
  if (!ReadPickPanelNumber(MaxOffsetLinearIncreaseValue, divisor)) return;
  shell::ReadListedFileHeader(1);
  if (shell::FileHeader.HeaderReadError) return;
  using velocity::NMOStackMode;
  NMOStackMode mode = NMOStackMode::NmoStack;
  // Matters for the stack and correct buttons alone; the other runs ignore the check box.
  const bool residuals = NMOCorrectResiduals->isChecked();
  if (Sender == NMOStackStart) {
    mode = residuals ? NMOStackMode::ResidualNmoStack : NMOStackMode::NmoStack;
  } else if (Sender == NMOCorrectStart) {
    mode = residuals ? NMOStackMode::ResidualNmoCorrection : NMOStackMode::NmoCorrection;
  } else if (Sender == NMOInverseCorrectStart) {
    mode = NMOStackMode::InverseNmoCorrection;
  } else if (Sender == NMOMakeStaticResiduals) {
    mode = NMOStackMode::ResidualTestData;
  } else if (Sender == SlantStackStart) {
    // The panel's layout says which run its start button makes.
    mode = StackGroup1->ItemIndex() == 2 ? NMOStackMode::SlantStack : NMOStackMode::ConstantVelocityStack;
  }
  const CMPPanelState& c = CMPPanel;
  const int sorting = CMPSortingGroup->ItemIndex();
  // Kinds 2 and 3 are raster files, which the run gets by name. For kind 1 the models were already
  // read into velocity::TwoDModelNames at loading, so the file name is left empty.
  const bool raster = NMO2DModelKind == 2 || NMO2DModelKind == 3;
  // Without a selected sorting item, index -1, the ensembles are taken as Cmp and the table is not
  // indexed. The cast of the model kind needs StackModelKind to number its values as
  // NMO2DModelKind does.
  const velocity::NMOStackRequest request{
      .Mode = mode,
      .SlantMinimumVelocity = c.SlantMinVelocity,
      .SlantMaximumVelocity = c.SlantMaxVelocity,
      .SlantVelocityIncrement = c.SlantVelocityStep,
      .FirstEnsemble = c.MinEnsemble,
      .LastEnsemble = c.MaxEnsemble,
      .EnsembleIncrement = c.DeltaEnsemble,
      .Kind = sorting >= 0 && sorting <= 3 ? kStackEnsembleKinds[sorting] : velocity::EnsembleKind::Cmp,
      .MinimumStackOffset = c.MinStackOffset,
      .MaximumStackOffset = c.MaxStackOffset,
      .MaxOffsetLinearIncrease = MaxOffsetLinearIncrease->isChecked(),
      .MaxOffsetLinearIncreaseValue = divisor,
      .MaxOffsetLinearIncreaseMaxTime = platform::ToWin1252(MaxOffsetLinearIncreaseMaxTime->text().trimmed()),
      .ModelKind = static_cast<velocity::StackModelKind>(NMO2DModelKind),
      .StackModelFileName = raster ? c.NMOModelFileName : std::string(),
      .ResidualTimeRange = c.ResidualTimeRange};
  // Starts as true, so that a result is shown only when the run itself reports success.
  bool error = true;
  const velocity::NMOStackOutcome outcome = velocity::RunNMOStack(request, error);
  // A refused, failed or cancelled run leaves nothing to show.
  if (!error && !outcome.DataFile.empty() && ShowImageForm != nullptr) {
    const bool correction = Sender == NMOCorrectStart;
    // The correct button keeps the current plot scales; a result of any other run is shown with
    // both scales at 1.
    if (!correction) {
      plot::PlotOptionGlobals& g = plot::PlotGlobals;
      g.XScale = g.YScale = 1;
    }
    // ShowSection is given no file name, so the result has to be in slot 6 before the call.
    shell::FileHeader.DataFileNames[6] = outcome.DataFile;
    ShowImageForm->ShowSection(correction ? "NMO-correction result" : "stack result", true);
  }
}

// A cancelled dialog leaves the model loaded before, with its kind and name, untouched.
void TDataAnalysis::NMOStackLoad2dModelClick() {
  platform::FileDialogRequest request;
  request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA") + "/";
  // The order of the three filters defines the model kind. Both raster filters have the pattern
  // *.dat, so the filter index is the one thing that tells layer (2) from mean (3).
  request.filter = "2D-models(*.2DM)|*.2DM|Sonvexw rasterfile layer|*.dat|Sonvexw rasterfile mean|*.dat";
  int filterIndex = 1;
  const std::vector<std::string> chosen = platform::ChooseOpenFilesWithFilter(request, filterIndex);
  if (chosen.empty()) return;
  CMPPanelState& c = CMPPanel;
  c.NMOModelFileName = chosen.front();
  // Keeps the kind within the three filters whatever index the dialog reports; 0 would become 1.
  NMO2DModelKind = std::clamp(filterIndex, 1, 3);
  if (NMO2DModelKind == 1) {
    if (velocity::Read2DModelFile(c.NMOModelFileName, velocity::TwoDModelNames)) {
      velocity::NmoWindowState& w = velocity::NmoWindow;
      // A scratch model for the range search, dropped afterwards. The distance and depth ranges
      // are what remains, in the shared NmoWindow state.
      velocity::VelocityModel1D work;
      velocity::Get2DModelRanges(velocity::TwoDModelNames, request.folder, plot::GetDistanceUnitPerMeter(), work,
                                 w.TwoDMinDistance, w.TwoDMaxDistance, w.TwoDMinDepth, w.TwoDMaxDepth);
    } else {
      // The models of an earlier list are not stacked with in place of the one that failed.
      c.NMOModelFileName.clear();
      // Name, kind and list are reset together, so the next run is requested with kind 0 and an
      // empty file name.
      NMO2DModelKind = 0;
      velocity::TwoDModelNames.clear();
    }
  }
  // Runs after success and failure alike, once kind and file name agree with each other.
  CMPEnableOrDisableOptions(NMOStackLoad2dModel);
}

}  // namespace analysis
