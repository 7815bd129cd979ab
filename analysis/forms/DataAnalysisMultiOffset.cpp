// The pick panel's multi-offset velocity determination: the velocities of the actual picks from
// multi-offset profiles of the same line, shown as two-column data; and the switch of the
// pick-velocity interpolation in the two-column strip.
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/PickPanelNumbers.h"
#include "pickfiles/PickState.h"
#include "picks/MultiOffsetVelocity.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "plot/GeneralNumberFormat.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/TextRoutines.h"

namespace analysis {
namespace {

// Makes a plain text field without a validator, so letters or an empty text can stand in it. The
// text is only checked when PickMultiOffsetStartClick reads it with ReadPickPanelNumber. Fields
// made without a start text stay empty until other code fills them.
QLineEdit* NumberEdit(QWidget* parent, const char* hint, const char* text = "") {
  auto* edit = new QLineEdit(QString::fromLatin1(text), parent);
  edit->setToolTip(QString::fromLatin1(hint));
  edit->setMaximumWidth(60);
  return edit;
}

QPushButton* PanelButton(QWidget* parent, const char* caption, const char* hint = "") {
  auto* button = new QPushButton(parent);
  button->setText(QString::fromLatin1(caption));
  button->setToolTip(QString::fromLatin1(hint));
  return button;
}

}  // namespace

// PickPanel must already exist and have its vertical layout, because the finished row is added to
// that at the end. Each control gets a parent here or through the layouts, so Qt deletes it with
// the panel and the fields of the class are not owners.
void TDataAnalysis::BuildMultiOffsetControls() {
  InterpolatePickVelocities = new QToolButton(PickPanel);
  InterpolatePickVelocities->setText(QStringLiteral("interpolate"));
  InterpolatePickVelocities->setToolTip(QStringLiteral("interpolate pick velocities within additional colums window"));
  InterpolatePickVelocities->setCheckable(true);
  // The signal clicked comes from the user's click and not from setChecked, so code that sets this
  // switch has to call the handler itself.
  connect(InterpolatePickVelocities, &QToolButton::clicked, this, [this] { InterpolatePickVelocitiesClick(); });
  PickMultiOffset = new QCheckBox(QStringLiteral("multioffset veloc.det."), PickPanel);
  PickPanel7 = new QFrame(PickPanel);
  // Stays hidden until PickMultiOffset is checked; PickMultiOffsetClick shows and hides it.
  PickPanel7->hide();
  MultiOffsetFilesListBox = new QListWidget(PickPanel7);
  // Room for three rows of text plus 6 pixels: a font height of 15 gives 51 pixels.
  MultiOffsetFilesListBox->setFixedSize(130, MultiOffsetFilesListBox->fontMetrics().height() * 3 + 6);
  PickMultiOffsetFiles = PanelButton(PickPanel7, "multioffset files",
                                     "choose the multioffset files for the velocity determination");
  // Both velocity fields start empty and are filled with the depth axis velocity at the first
  // toggle of PickMultiOffset.
  PickMultiOffsetMinVelocity =
      NumberEdit(PickPanel7, "enter the min. velocity for the automatic velocity determination");
  PickMultiOffsetMaxVelocity =
      NumberEdit(PickPanel7, "enter the max. velocity for the automatic velocity determination");
  PickMultiOffsetTShift = NumberEdit(PickPanel7,
                                     "enter a time shift for the automatic velocity determination - necessary if the "
                                     "picked arrival has a time shift in comparison to time zero",
                                     "0");
  PickMultiOffsetAverage = NumberEdit(PickPanel7,
                                      "enter an average range given in the actual distance dimension for the "
                                      "automatic velocity determination",
                                      "0");
  PickMultiOffsetAverageMedian = new QCheckBox(QStringLiteral("median"), PickPanel7);
  PickMultiOffsetAverageMedian->setToolTip(QStringLiteral("if activated the median will be used for the averaging"));
  SemblanceHeterCorr = new QCheckBox(QStringLiteral("long offs.approx."), PickPanel7);
  SemblanceHeterCorrFactorLabel = new QLabel(QStringLiteral("heter. (%):"), PickPanel7);
  SemblanceHeterCorrFactor = NumberEdit(PickPanel7,
                                        "enter a factor in percent for the vertical heterogeneity for the application "
                                        "of the long offset approximation",
                                        "0");
  PickMultiOffsetStart = PanelButton(PickPanel7, "start");

  // The list, the four values in two rows, and the file choice above the median switch.
  auto* multiOffset = new QHBoxLayout(PickPanel7);
  multiOffset->setContentsMargins(0, 0, 0, 0);
  multiOffset->addWidget(MultiOffsetFilesListBox);
  auto* values = new QGridLayout;
  int cell = 0;
  for (const auto& [caption, edit] : {std::pair{"min.vel.", PickMultiOffsetMinVelocity},
                                      std::pair{"max.vel.", PickMultiOffsetMaxVelocity},
                                      std::pair{"t-shift:", PickMultiOffsetTShift},
                                      std::pair{"average:", PickMultiOffsetAverage}}) {
    // Two caption and field pairs go in a row: cell / 2 is the row, and 2 * (cell % 2) is the
    // column of the caption, with the field in the next column. Cell 3, the average, lands in row
    // 1, columns 2 and 3.
    values->addWidget(new QLabel(QString::fromLatin1(caption), PickPanel7), cell / 2, 2 * (cell % 2));
    values->addWidget(edit, cell / 2, 2 * (cell % 2) + 1);
    ++cell;
  }
  multiOffset->addLayout(values);
  auto* files = new QVBoxLayout;
  files->addWidget(PickMultiOffsetFiles);
  files->addWidget(PickMultiOffsetAverageMedian);
  multiOffset->addLayout(files);
  auto* longOffset = new QGridLayout;
  longOffset->addWidget(SemblanceHeterCorr, 0, 0, 1, 2);
  longOffset->addWidget(SemblanceHeterCorrFactorLabel, 1, 0);
  longOffset->addWidget(SemblanceHeterCorrFactor, 1, 1);
  multiOffset->addLayout(longOffset);
  multiOffset->addWidget(PickMultiOffsetStart);
  auto* row = new QHBoxLayout;
  row->addWidget(InterpolatePickVelocities);
  row->addWidget(PickMultiOffset);
  row->addWidget(PickPanel7);
  row->addStretch();
  // The cast is unchecked: PickPanel's layout has to be a QVBoxLayout, and another layout type set
  // there would make this call undefined.
  static_cast<QVBoxLayout*>(PickPanel->layout())->addLayout(row);

  // Unlike clicked, toggled also fires when code changes the check box, so the panel follows the
  // switch either way. The connections come after all controls exist, since the handlers use them
  // without a null test.
  connect(PickMultiOffset, &QCheckBox::toggled, this, [this] { PickMultiOffsetClick(); });
  connect(PickMultiOffsetFiles, &QPushButton::clicked, this, [this] { PickMultiOffsetFilesClick(); });
  connect(PickMultiOffsetStart, &QPushButton::clicked, this, [this] { PickMultiOffsetStartClick(); });
  connect(SemblanceHeterCorr, &QCheckBox::toggled, this, [this] { SemblanceHeterCorrClick(); });
  // A new check box is unchecked and sends no toggled for that state, so the handler is called
  // once by hand; otherwise the factor would start enabled.
  SemblanceHeterCorrClick();
}

// Only enables or disables the factor and its label; the typed value is kept for the next time the
// approximation is switched on.
void TDataAnalysis::SemblanceHeterCorrClick() {
  const bool on = SemblanceHeterCorr->isChecked();
  SemblanceHeterCorrFactor->setEnabled(on);
  SemblanceHeterCorrFactorLabel->setEnabled(on);
}

// Runs when the box is switched on and when it is switched off. Both times the two velocity fields
// are overwritten with the current depth axis velocity, so typed limits do not survive a toggle,
// and the minimum and maximum start out equal.
void TDataAnalysis::PickMultiOffsetClick() {
  PickPanel7->setVisible(PickMultiOffset->isChecked());
  const QString velocity = platform::FromWin1252(plot::FloatToTextGeneral(plot::PlotGlobals.DepthAxisVelocity, 7));
  PickMultiOffsetMinVelocity->setText(velocity);
  PickMultiOffsetMaxVelocity->setText(velocity);
  // The panel takes the height of its rows before the windows are laid out below it.
  PickPanel->resize(PickPanel->width(), PickPanel->sizeHint().height());
  AnalysisWindow.WindowAreaHeight = 0;
  FormResize(PickMultiOffset);
}

void TDataAnalysis::PickMultiOffsetFilesClick() {
  platform::FileDialogRequest request;
  request.folder = shell::Globals.ProjectDir + "/PROCDATA/";
  request.filter = "multi offset data files (*.??T)|*.??T";
  request.multiSelect = true;
  const std::vector<std::string> names = platform::CurrentPrompter().ChooseOpenFiles(request);
  // A cancelled dialog gives no names and leaves the earlier list as it is; a new choice replaces
  // the list rather than adding to it.
  if (names.empty()) return;
  MultiOffsetFilesListBox->clear();
  for (const std::string& name : names) {
    // Only the file name is kept, in upper case: a path ending in PROCDATA/line1.00t is listed as
    // LINE1.00T. The start click puts the PROCDATA folder of the project in front again, so the
    // list stands for files of that folder.
    MultiOffsetFilesListBox->addItem(
        platform::FromWin1252(shell::UpperCaseText(platform::FileNameOfPath(platform::ToForwardSlashes(name)))));
  }
}

void TDataAnalysis::PickMultiOffsetStartClick() {
  picks::MultiOffsetRequest request;
  const std::string procdata = shell::Globals.ProjectDir + "/PROCDATA/";
  // Takes the rows from the top, up to MaxMultiOffsetFiles; rows beyond that are not used.
  for (int i = 0; i < MultiOffsetFilesListBox->count() && i < picks::MaxMultiOffsetFiles; ++i) {
    request.FileNames.push_back(procdata + platform::ToWin1252(MultiOffsetFilesListBox->item(i)->text()));
  }
  // The fields are read in order and the first one that fails ends the click. This happens before
  // TwoColumnData is touched, so the data file set earlier stays in place.
  if (!ReadPickPanelNumber(PickMultiOffsetMinVelocity, request.MinVelocity) ||
      !ReadPickPanelNumber(PickMultiOffsetMaxVelocity, request.MaxVelocity) ||
      !ReadPickPanelNumber(PickMultiOffsetTShift, request.TimeShift) ||
      !ReadPickPanelNumber(PickMultiOffsetAverage, request.AverageLength)) {
    return;
  }
  float heterogeneityPercent = 0;
  request.LongOffset = SemblanceHeterCorr->isChecked();
  // The percentage is read only with the approximation on, so an unreadable text in the disabled
  // field cannot block the start.
  if (request.LongOffset && !ReadPickPanelNumber(SemblanceHeterCorrFactor, heterogeneityPercent)) return;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  TwoColumnData.FileName = shell::Globals.ProjectDir + "/DUMMY.DAT";
  // Turns percent into a fraction and repeats it for NumberOfSamples + 1 entries: 5 percent with
  // 1000 samples gives 1001 entries of 0.05. Without the approximation the list stays empty.
  if (request.LongOffset) request.HeterogeneityFactors.assign(h.NumberOfSamples + 1U, heterogeneityPercent / 100);
  request.UseMedian = PickMultiOffsetAverageMedian->isChecked();
  float factor = 1;
  float timeFactor = 1;
  shell::ShortString unit;
  // Only the velocity factor is passed on; the time factor and the unit are taken because the call
  // returns them too.
  plot::GetVelocityUnitAndFactors(factor, timeFactor, unit, false);
  request.VelocityFactor = factor;
  request.SecondaryDataFileName = h.DataFileNames[2];
  // The result goes to the same file that TwoColumnData names, so the display below picks up this
  // run. The name is fixed, so every run uses the same file.
  request.OutputFileName = TwoColumnData.FileName;
  picks::PickSetGlobals& p = picks::PickSets;
  picks::DetermineMultiOffsetVelocities(request, p.ActLineGraph, p.ActLineGraphPointCount, p.SecLineGraph,
                                        p.SecLineGraphPointCount);
  // Setting the entry to off first gives its handler the same starting state whether or not
  // two-column data was already shown.
  add2columdata1->setChecked(false);
  add2columdata1Click(PickMultiOffsetStart);
  // The handler that the plot options also use as their replot.
  SpeedButton6Click(SpeedButton6);
}

}  // namespace analysis
