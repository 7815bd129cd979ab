// The option boxes of the trace interpolation, resorting, editing and gain steps of the
// trace-processing window. Each box starts hidden; the step panel shows the ones of the checked
// step.
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "platform/qt/RadioGroup.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/TraceInterpolationProcessing.h"

namespace processing {

namespace {

// A radio group filling `box`, its first item chosen.
platform::RadioGroup* ChoiceInBox(QGroupBox* box, const char* caption, const QStringList& items, int columns) {
  box->setTitle(QString::fromLatin1(caption));
  // Constructing the layout with the box installs it there, and a widget can have only one layout,
  // so each box may be passed in just once.
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(2, 2, 2, 2);
  auto* group = new platform::RadioGroup(QString(), box);
  group->SetItems(items);
  group->SetColumns(columns);
  // With an item chosen from the start, handlers such as MixProfileClick can store ItemIndex()
  // without first testing for "nothing chosen".
  group->SetItemIndex(0);
  column->addWidget(group);
  return group;
}

// Runs `action` on a double click into the watched control.
class DoubleClickWatcher : public QObject {
 public:
  // The parent owns the watcher, so nobody has to delete it.
  DoubleClickWatcher(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The action runs before the control sees the event. The base class then returns false, so the
    // event is not swallowed and the button still reacts to the double click.
    if (event->type() == QEvent::MouseButtonDblClick) action_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> action_;
};

}  // namespace

// Fills boxes that already exist, so the boxes, the step buttons and extracttracessamples must be
// created beforehand. It is meant to run once: a second run would try to give the boxes a second
// layout and connect the handlers twice.
void TTraceInterpolationProcessing::BuildEditingStepBoxes() {
  StepButton("manual gain (y)")->installEventFilter(new DoubleClickWatcher(this, [this] { YGainInputDblClick(); }));
  TraceIncrResamplingRadioGroup = ChoiceInBox(TraceIncrResamplingGroupBox, "",
                                              {QStringLiteral("fix profile length"), QStringLiteral("fix tracenumber")}, 1);
  ResortTraceHeaderChoice =
      ChoiceInBox(ResortTraceHeaderBox, "sorting by",
                  {QStringLiteral("distancies"), QStringLiteral("times collected"), QStringLiteral("ensemble no")}, 1);
  CMPCombineChoice =
      ChoiceInBox(CMPCombineButtonBox, "", {QStringLiteral("single shots"), QStringLiteral("zero offset lines")}, 1);
  // The order of the items is part of the step's parameters. MixProfileClick stores the index, so
  // "add" is 0, "multiply" 2 and "overlay" 4; a new item belongs at the end.
  MixProfileChoice = ChoiceInBox(MixProfileGroupBox, "",
                                 {QStringLiteral("add"), QStringLiteral("subtract"), QStringLiteral("multiply"),
                                  QStringLiteral("divide"), QStringLiteral("overlay")},
                                 2);
  // MergeFilesClick stores this index in the same way, from 0 for "attach profiles" to 4 for
  // "stack profiles".
  MergeProfileChoice = ChoiceInBox(MergeProfileGroupBox, "",
                                   {QStringLiteral("attach profiles"), QStringLiteral("merge inline"),
                                    QStringLiteral("3D-files"), QStringLiteral("3D-files meand."),
                                    QStringLiteral("stack profiles")},
                                   2);

  MakeEquidistTracesGroupBox->setTitle(QStringLiteral("make equidist."));
  auto* equidistant = new QVBoxLayout(MakeEquidistTracesGroupBox);
  MakeEquidistTracesNoInterpolation = new QCheckBox(QStringLiteral("no interpolation"), MakeEquidistTracesGroupBox);
  MakeEquidistTracesUseTraceDelays = new QCheckBox(QStringLiteral("use tracedelays"), MakeEquidistTracesGroupBox);
  equidistant->addWidget(MakeEquidistTracesNoInterpolation);
  equidistant->addWidget(MakeEquidistTracesUseTraceDelays);
  connect(MakeEquidistTracesNoInterpolation, &QCheckBox::clicked, this,
          &TTraceInterpolationProcessing::MakeEquidistTracesNoInterpolationClick);
  // The clicked signal comes from the user only, not from setChecked, so setting the box from a
  // stored parameter does not write back.
  connect(MakeEquidistTracesUseTraceDelays, &QCheckBox::clicked, this, [this](bool checked) {
    // All steps share the one IntParams array and give its slots their own meaning. Without this
    // test a click could change a parameter of another step.
    if (IsChecked("make equidist.traces")) {
      shell::StepGlobals.CurrentStep.IntParams[EquidistantParams::UseTraceDelays] = checked ? 1 : 0;
    }
  });

  auto* scaled = new QVBoxLayout(ScaledWindowGainGroupBox);
  FixWindowValue = new QCheckBox(QStringLiteral("fix meanvalue"), ScaledWindowGainGroupBox);
  scaled->addWidget(FixWindowValue);
  connect(FixWindowValue, &QCheckBox::clicked, this, &TTraceInterpolationProcessing::FixWindowValueClick);
  // ExtractTracesClick sets this box with setChecked during a replay. As clicked is not emitted
  // then, the two handlers do not call each other in a loop.
  connect(extracttracessamples, &QCheckBox::clicked, this, &TTraceInterpolationProcessing::extracttracessamplesClick);
}

}  // namespace processing
