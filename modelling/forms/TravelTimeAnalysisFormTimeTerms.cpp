// The travel-time window's time-term analysis: the panel "time term analysis", the terms of the
// shots or receivers written to <project>/<name>.TimeTerm and listed, and their points in the
// cube window.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <optional>
#include <string>

#include "modelling/ModellingState.h"
#include "modelling/TimeTermAnalysis.h"
#include "modelling/forms/ModellingFormsState.h"
#include "modelling/forms/TravelTimeAnalysisForm.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/Units.h"
#include "shell/forms/ListBoxForm.h"
#include "shell/state/GlobalSettings.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace {

// Runs a time-term analysis on the loaded travel times and passes its result on in three ways: as
// the combined travel times, as a listed text file and to the cube display if one is connected.
// The menu entry checks the layer, loads the data and opens the panel; start then reads the panel
// and does the whole run in one call. The automatic velocity box decides which of the panel's
// inputs can be edited, so its handler also runs before the panel is shown.
QLineEdit* NewTimeTermEdit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(QStringLiteral("0"), parent);
  edit->setObjectName(QString::fromLatin1(name));
  // Wide enough for ten characters in the field's own font, plus 12 pixels to spare.
  edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000000.000")) + 12);
  return edit;
}

QCheckBox* NewTimeTermBox(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

}  // namespace

// Builds the hidden panel; its widgets are children of the box and are deleted with it. The
// enabled states are not set here but by TimeTermAutoVelocityAnalyseClick, which the menu entry
// calls before showing the panel.
void TTravelTimeAnalysisForm::CreateTimeTermBox(QWidget* parent) {
  auto* box = new QGroupBox(QStringLiteral("time term analysis"), parent);
  TimeTermBox = box;
  box->setObjectName(QStringLiteral("TimeTermBox"));
  box->setAutoFillBackground(true);
  TimeTermMinTravelTime = NewTimeTermEdit(box, "TimeTermMinTravelTime");
  TimeTermRecsShots = new platform::RadioGroup(QStringLiteral("time terms"), box);
  TimeTermRecsShots->setObjectName(QStringLiteral("TimeTermRecsShots"));
  // TimeTermStartClick reads index 0 as one term per receiver. Index 1, the shots, is preset and
  // is also what the automatic velocity analysis forces.
  TimeTermRecsShots->SetItems({QStringLiteral("receiver"), QStringLiteral("shots")});
  TimeTermRecsShots->SetItemIndex(1);
  TimeTermConvertToDepths = NewTimeTermBox(box, "TimeTermConvertToDepths", "convert to depths");
  TimeTermAutoVelocityAnalyse = NewTimeTermBox(box, "TimeTermAutoVelocityAnalyse", "autoanalyse 1. layer velocities");
  TimeTermFirstLayerVelocity = NewTimeTermEdit(box, "TimeTermFirstLayerVelocity");
  TimeTermFirstLayerVelocityLabel = new QLabel(QStringLiteral("1. layer velocity "), box);
  TimeTermMaxTimeForFirstVel = NewTimeTermEdit(box, "TimeTermMaxTimeForFirstVel");
  TimeTermMaxTimeForFirstVelLabel = new QLabel(QStringLiteral("max.traveltime: "), box);
  TimeTermStart = new QPushButton(QStringLiteral("start"), box);
  TimeTermStart->setObjectName(QStringLiteral("TimeTermStart"));
  TimeTermCancel = new QPushButton(QStringLiteral("cancel"), box);
  TimeTermCancel->setObjectName(QStringLiteral("TimeTermCancel"));
  auto* grid = new QGridLayout(box);
  grid->addWidget(new QLabel(QStringLiteral("min. traveltime: "), box), 0, 0);
  grid->addWidget(TimeTermMinTravelTime, 0, 1);
  grid->addWidget(TimeTermRecsShots, 0, 2, 3, 1);
  grid->addWidget(TimeTermConvertToDepths, 1, 0, 1, 2);
  grid->addWidget(TimeTermAutoVelocityAnalyse, 2, 0, 1, 2);
  grid->addWidget(TimeTermFirstLayerVelocityLabel, 3, 0);
  grid->addWidget(TimeTermFirstLayerVelocity, 3, 1);
  grid->addWidget(TimeTermMaxTimeForFirstVelLabel, 4, 0);
  grid->addWidget(TimeTermMaxTimeForFirstVel, 4, 1);
  grid->addWidget(TimeTermStart, 3, 2);
  grid->addWidget(TimeTermCancel, 4, 2);
  box->hide();
  // The typed numbers are taken when "start" is pressed; a text that is no number is refused
  // there (TypedBoxNumber), so the run never takes a value other than the one shown.
  connect(TimeTermAutoVelocityAnalyse, &QCheckBox::clicked, this, [this] { TimeTermAutoVelocityAnalyseClick(); });
  connect(TimeTermStart, &QPushButton::clicked, this, [this] { TimeTermStartClick(); });
  connect(TimeTermCancel, &QPushButton::clicked, this, [this] { TimeTermCancelClick(); });
}

// The layer is checked before anything is loaded, so a negative layer leaves the current travel
// times untouched. Layer 0 is accepted. The panel opens only if travel times are present after the
// load, since the analysis would otherwise have no input.
void TTravelTimeAnalysisForm::N3Dtimeterminterpretation1Click() {
  ReadLayerAndShotNumbers();
  if (TravelTimeWindow.ActLayerNumber < 0) {
    platform::ShowError("layer number must be greater/equal 0 for timeterm analysis");
    return;
  }
  TimeTermAutoVelocityAnalyseClick();
  loadtraveltimes1Click();
  if (TravelTimeData.TravelTimeCount() > 0) ShowBoxOverPicture(*TimeTermBox);
}

// Automatic velocities go with terms per shot, so that choice is forced and locked. Unticking
// unlocks it but leaves "shots" chosen. The typed velocity and the maximum time exclude each
// other: just one of the two fields is enabled.
void TTravelTimeAnalysisForm::TimeTermAutoVelocityAnalyseClick() {
  const bool automatic = TimeTermAutoVelocityAnalyse->isChecked();
  if (automatic) TimeTermRecsShots->SetItemIndex(1);
  TimeTermRecsShots->setEnabled(!automatic);
  TimeTermFirstLayerVelocity->setEnabled(!automatic);
  TimeTermFirstLayerVelocityLabel->setEnabled(!automatic);
  TimeTermMaxTimeForFirstVel->setEnabled(automatic);
  TimeTermMaxTimeForFirstVelLabel->setEnabled(automatic);
}

void TTravelTimeAnalysisForm::TimeTermCancelClick() { TimeTermBox->hide(); }

// Takes the panel's values, runs the analysis, then stores, writes and shows the terms. All three
// texts must be numbers, that of the disabled field too; the first one refused ends the run with
// the panel still open.
void TTravelTimeAnalysisForm::TimeTermStartClick() {
  const std::optional<double> minTime = TypedBoxNumber(*TimeTermMinTravelTime);
  if (!minTime) return;
  const std::optional<double> firstVelocity = TypedBoxNumber(*TimeTermFirstLayerVelocity);
  if (!firstVelocity) return;
  const std::optional<double> maxTime = TypedBoxNumber(*TimeTermMaxTimeForFirstVel);
  if (!maxTime) return;
  // Read again because the layer number may have changed since the panel was opened.
  ReadLayerAndShotNumbers();
  TimeTermOptions options;
  options.Layer = TravelTimeWindow.ActLayerNumber;
  options.MinTravelTime = static_cast<float>(*minTime);
  options.PerReceiver = TimeTermRecsShots->ItemIndex() == 0;
  options.ConvertToDepths = TimeTermConvertToDepths->isChecked();
  options.AutoFirstLayerVelocities = TimeTermAutoVelocityAnalyse->isChecked();
  options.FirstLayerVelocity = static_cast<float>(*firstVelocity);
  options.MaxTimeForFirstVelocity = static_cast<float>(*maxTime);
  shell::ShortString unit;
  // Fills both factors of the options by reference; the unit text is required by the call but not
  // used here.
  plot::GetVelocityUnitAndFactors(options.LengthFactor, options.VelocityFactor, unit, true);

  platform::Progress& progress = platform::CurrentProgress();
  progress.Start("time term analysis", 1);
  progress.SetText("perform timeterm analysis");
  TravelTimeSetState& d = TravelTimeData;
  const TimeTermResult result = RunTimeTermAnalysis(d.TravelTimes(), d.TravelTimeCount(), options);
  progress.Finish();
  // Replaces the earlier combined travel times. The count is held apart from the vector and must
  // be set with it, as the plot request passes on both.
  d.CombinedTravelTimes = result.Terms;
  d.CombinedTravelTimeCount = static_cast<int32_t>(result.Terms.LineGraphValues.size());

  const std::string fileName =
      platform::JoinPath(shell::Globals.ProjectDir, platform::ToWin1252(FileNameEdit->text()) + ".TimeTerm");
  const shell::GlobalSettingsState& g = shell::GlobalSettings;
  platform::AtomicFileWriter file;
  // Begin, write and commit run in this order and the first failure skips the rest, so one message
  // covers all three. For a name "line1" the file is line1.TimeTerm in the project folder.
  if (!file.Begin(fileName) || !file.File().Bytes().Write(TimeTermFileText(result, g.PickPlaces, g.PickDecimalPlaces)) ||
      !file.Commit()) {
    platform::ShowError("error during writing outputfile " + fileName);
  } else {
    shell::ShowTextFileInListBox(fileName, *ListBox1, *ExitListBox1);
    ListBox1->raise();
    ExitListBox1->raise();
  }
  // The display is an optional hook, hence the test before the call. It gets the result from
  // memory, so the terms are shown even when the file could not be written.
  if (TravelTimeDialogs.ShowTimeTermsInCube) TravelTimeDialogs.ShowTimeTermsInCube(this, result);
  TimeTermBox->hide();
}

}  // namespace modelling
