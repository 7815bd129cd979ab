// The trace-processing window's preview zoom and shifts of the edit area, the reference trace
// saved as a one-trace profile, and "batch start" over many profiles.
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/PreviewZoom.h"
#include "processing/forms/ProcessingWindowFiles.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "processing/forms/TraceProcessingStepTail.h"
#include "signal/ProcessingState.h"

namespace processing {

namespace {

// Shows and hides `follower` with the watched widget.
class VisibilityFollower : public QObject {
 public:
  // The watched widget becomes the QObject parent, so this object is deleted along with it and the
  // caller keeps no pointer. The follower is only referenced, not owned. Nothing is synchronised
  // here: the follower keeps its present visibility until the watched widget's next show or hide
  // event.
  VisibilityFollower(QWidget* watched, QWidget* follower) : QObject(watched), follower_(follower) {
    watched->installEventFilter(this);
  }
  // Returning false lets the watched widget handle its own event as usual; returning true would
  // swallow it.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) follower_->show();
    if (event->type() == QEvent::Hide) follower_->hide();
    return false;
  }

 private:
  QWidget* follower_;
};

// The box starts at 0, QSpinBox's default, which lies inside the range. Callers connect
// valueChanged afterwards, so setting the box up triggers no preview update.
QSpinBox* NewUpDown(QWidget* parent, const char* hint) {
  auto* spin = new QSpinBox(parent);
  spin->setRange(-50, 500);
  spin->setToolTip(QString::fromLatin1(hint));
  return spin;
}

}  // namespace

// The group boxes and the control panel must already have their layouts, and Start must already be
// in the control panel's column. The layouts are fetched with static_cast, so another layout type
// would go unnoticed by the compiler and at run time.
void TTraceInterpolationProcessing::BuildPreviewShiftAndBatchControls() {
  UpDown3 = NewUpDown(EditTraceGroupBox, "zoom time axis of the traces");
  UpDown4 = NewUpDown(EditTraceGroupBox, "move trace up and downwards");
  UpDown5 = NewUpDown(EditTraceGroupBox, "move start position of frequency spectrum");
  // A column beside the edit area's previews.
  auto* shifts = new QVBoxLayout;
  // Captions and boxes are paired here, and each caption takes its tooltip from its box, so both
  // show the same hint.
  const std::pair<const char*, QSpinBox*> rows[] = {{"zoom t:", UpDown3}, {"start t:", UpDown4}, {"start f:", UpDown5}};
  for (const auto& [caption, spin] : rows) {
    auto* label = new QLabel(QString::fromLatin1(caption), EditTraceGroupBox);
    label->setToolTip(spin->toolTip());
    shifts->addWidget(label);
    shifts->addWidget(spin);
  }
  shifts->addStretch();
  // The column goes into grid column 3, starting at row 0 and spanning five rows, so the previews
  // beside it keep their own cells.
  static_cast<QGridLayout*>(EditTraceGroupBox->layout())->addLayout(shifts, 0, 3, 5, 1);
  connect(UpDown3, &QSpinBox::valueChanged, this, &TTraceInterpolationProcessing::UpDown3Click);
  connect(UpDown4, &QSpinBox::valueChanged, this, &TTraceInterpolationProcessing::UpDown4Click);
  connect(UpDown5, &QSpinBox::valueChanged, this, &TTraceInterpolationProcessing::UpDown5Click);

  // The curve under the reference trace can be saved while it is shown.
  SaveReferenceTrace = new QToolButton(TraceGroupBox);
  SaveReferenceTrace->setText(QStringLiteral("save"));
  SaveReferenceTrace->setToolTip(QStringLiteral("saves actual reference trace"));
  static_cast<QGridLayout*>(TraceGroupBox->layout())->addWidget(SaveReferenceTrace, 5, 2, Qt::AlignTop);
  // The result needs no variable because Images[9] owns the follower.
  new VisibilityFollower(Images[9], SaveReferenceTrace);
  connect(SaveReferenceTrace, &QToolButton::clicked, this, &TTraceInterpolationProcessing::SaveReferenceTraceClick);

  BatchStart = new QPushButton(QStringLiteral("batch start"), ControlPanel);
  // Beside Start, so that the control panel keeps its height.
  auto* column = static_cast<QVBoxLayout*>(ControlPanel->layout());
  // The position has to be read before Start is taken out. Afterwards indexOf would give -1, and
  // insertLayout with a negative index appends at the end of the panel.
  const int startRow = column->indexOf(Start);
  column->removeWidget(Start);
  auto* starts = new QHBoxLayout;
  starts->addWidget(Start);
  starts->addWidget(BatchStart);
  column->insertLayout(startRow, starts);
  connect(BatchStart, &QPushButton::clicked, this, &TTraceInterpolationProcessing::BatchStartClick);
  ConnectOptionsOfOtherSteps();
}

// The step is fetched once and the handlers keep referring to that object, not to the local name.
// They stay valid after this function returns for as long as the object itself lives at the same
// address.
void TTraceInterpolationProcessing::ConnectOptionsOfOtherSteps() {
  shell::ProcessingStep& step = CurrentTraceStep();
  const auto storeItem = [this, &step](platform::RadioGroup* group, size_t slot, const char* onlyFor) {
    connect(group, &platform::RadioGroup::Clicked, this, [this, &step, group, slot, onlyFor] {
      // Slots of IntParams mean different things in different steps. A group given with a step
      // name therefore writes only while that step is checked; nullptr means no such condition.
      if (onlyFor == nullptr || IsChecked(onlyFor)) step.IntParams[slot] = group->ItemIndex();
    });
  };
  const auto storeTick = [this, &step](QCheckBox* box, size_t slot) {
    // Qt emits clicked for user actions but not for setChecked, so ticks restored by code are not
    // written back through this handler.
    connect(box, &QCheckBox::clicked, this, [&step, box, slot] { step.IntParams[slot] = TickValue(box); });
  };
  using T = Topography3DParams;
  storeItem(RadioGroup4, T::SquaredDistances, "correct 3Dtopography");
  storeItem(Correct3DFileGroupBox1, T::Depths, nullptr);
  storeItem(MergeProfileChoice, MergeFilesParams::Arrangement, nullptr);
  storeItem(MixProfileChoice, SecondProfileParams::Operation, nullptr);
  storeItem(ResortTraceHeaderChoice, ReorderParams::SortKey, nullptr);
  storeItem(TraceIncrResamplingRadioGroup, TraceIncrementParams::FixTraceNumber, nullptr);
  storeTick(Correct3DFileMakeEquidistant, T::MakeEquidistant);
  storeTick(UseLineParts, 2);
  storeTick(ShiftProfileStartCoordinate, TraceEditParams::ShiftStart);
  storeTick(KeepMarkers, TraceEditParams::KeepMarkers);

  // "working range" of "mix profile": in time or in frequency.
  auto* range = new QVBoxLayout(MixProfileWorkingRange);
  range->setContentsMargins(0, 0, 0, 0);
  MixProfileWorkingRangeChoice = new platform::RadioGroup(QStringLiteral("working range"), MixProfileWorkingRange);
  MixProfileWorkingRangeChoice->SetItems({QStringLiteral("time"), QStringLiteral("frequency")});
  MixProfileWorkingRangeChoice->SetColumns(2);
  // The default "time" is set before the group is connected below, so building the panel stores
  // nothing in the step.
  SetItemQuietly(MixProfileWorkingRangeChoice, 0);
  range->addWidget(MixProfileWorkingRangeChoice);
  storeItem(MixProfileWorkingRangeChoice, SecondProfileParams::FrequencyDomain, nullptr);

  // The projection: "only project-no correct" needs the projection and equidistant traces.
  connect(Correct3DFileProjectXAxis, &QCheckBox::clicked, this, [this, &step] {
    // While "only project" is ticked the projection cannot be switched off: unticking it puts the
    // tick straight back, and 1 is what gets stored. Otherwise unticking disables the equidistant
    // box.
    if (Correct3DFilePureProjection->isChecked()) Correct3DFileProjectXAxis->setChecked(true);
    Correct3DFileMakeEquidistant->setEnabled(Correct3DFileProjectXAxis->isChecked());
    step.IntParams[T::Project] = TickValue(Correct3DFileProjectXAxis);
  });
  connect(Correct3DFilePureProjection, &QCheckBox::clicked, this, [this, &step] {
    if (Correct3DFilePureProjection->isChecked()) {
      Correct3DFileProjectXAxis->setChecked(true);
      Correct3DFileMakeEquidistant->setChecked(true);
      Correct3DFileMakeEquidistant->setEnabled(true);
      // Both slots are written by hand because setChecked emits no clicked signal, so the handlers
      // that normally store these two boxes do not run. Unticking "only project" later changes
      // only its own slot and leaves the other two ticks alone.
      step.IntParams[T::Project] = 1;
      step.IntParams[T::MakeEquidistant] = 1;
    }
    step.IntParams[T::OnlyProject] = TickValue(Correct3DFilePureProjection);
  });
}

void TTraceInterpolationProcessing::UpDown3Click() {
  TracePreviewScales.Zoom[1] = PreviewZoomFactor(UpDown3->value(), false);
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

// The flag given to MovePreviewStart tells the two starts apart: false here for the time axis,
// true in UpDown5Click for the frequency spectrum.
void TTraceInterpolationProcessing::UpDown4Click() {
  MovePreviewStart(UpDown4->value(), false);
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

void TTraceInterpolationProcessing::UpDown5Click() {
  MovePreviewStart(UpDown5->value(), true);
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

// The callable recomputes the reference trace each time it is invoked and then hands out the
// curve. The explicit reference return type matters, since a lambda with a deduced type would
// return a copy of the array. The error flag is local, so the dialog's ParameterErrorFlag is not
// passed in here.
void TTraceInterpolationProcessing::SaveReferenceTraceClick() {
  SaveReferenceTraceProfile([this]() -> const FilterArray& {
    bool error = false;
    UpdateReferenceTrace(error);
    return *gainCurve_;
  });
}

// Each run goes through StartClick, the same entry point as a single start, so a change there also
// affects batch processing.
void TTraceInterpolationProcessing::BatchStartClick() {
  RunStepOverChosenProfiles([this] { StartClick(); });
}

}  // namespace processing
