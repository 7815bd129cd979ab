// The travel-time window's reciprocal-time check: the box "show reverse traveltimes" with its
// choices, the report file of the pairs and their labels in the picture.
#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <string>

#include "modelling/ModellingState.h"
#include "modelling/ReciprocalTimes.h"
#include "modelling/forms/TravelTimeAnalysisForm.h"
#include "modelling/forms/TravelTimePlot.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "shell/forms/ListBoxForm.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

// Compares travel times of reciprocal shot and receiver pairs, with the user choosing the scope
// and the output in a box laid over the picture. Pressing start redraws the plot, asks for a bin
// value and searches the pairs. The result goes either to a report file, which is then listed in
// the window, or as coloured labels straight into the picture. The radio groups' item indexes
// carry the choices, so the order of their items and the tests on them must change together.
constexpr const char* kReciprocalReportName = "reciprocal.times";

// Starts disabled because the box opens with "all" chosen, which needs no number;
// ReciprocalTypesClick enables the field that fits the choice. The range is set because a spin box
// by default accepts only 0 to 99.
QSpinBox* NewReciprocalNumber(QWidget* parent, const char* name) {
  auto* edit = new QSpinBox(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setRange(-1000000, 1000000);
  edit->setKeyboardTracking(false);  // taken when left, not at every key
  edit->setEnabled(false);
  return edit;
}

}  // namespace

// Builds the box once and leaves it hidden. The widgets have the box as parent, directly or
// through its layouts, and the box belongs to the given parent, so Qt deletes them together.
void TTravelTimeAnalysisForm::CreateReciprocalTimesBox(QWidget* parent) {
  auto* box = new QGroupBox(QStringLiteral("show reverse traveltimes"), parent);
  ShowReciprocalTimesBox = box;
  box->setObjectName(QStringLiteral("ShowReciprocalTimesBox"));
  box->setAutoFillBackground(true);
  ReciprocalOutput = new platform::RadioGroup(QStringLiteral("output"), box);
  ReciprocalOutput->setObjectName(QStringLiteral("ReciprocalOutput"));
  // Index 0 is the file and 1 the screen; CheckReciprocalTimes tests for 0.
  ReciprocalOutput->SetItems({QStringLiteral("file"), QStringLiteral("screen")});
  ReciprocalOutput->SetItemIndex(0);
  ReciprocalTypes = new platform::RadioGroup(QStringLiteral("traveltimes choice"), box);
  ReciprocalTypes->setObjectName(QStringLiteral("ReciprocalTypes"));
  // Index 1 enables and uses the shot number, index 2 the layer number; index 0 uses neither.
  ReciprocalTypes->SetItems({QStringLiteral("all"), QStringLiteral("one shot"), QStringLiteral("one layer")});
  ReciprocalTypes->SetItemIndex(0);
  ReciprocalShot = NewReciprocalNumber(box, "ReciprocalShot");
  ReciprocalLayer = NewReciprocalNumber(box, "ReciprocalLayer");
  StartReciprocalTimes = new QPushButton(QStringLiteral("start"), box);
  StartReciprocalTimes->setObjectName(QStringLiteral("StartReciprocalTimes"));
  ReciprocalCancel = new QPushButton(QStringLiteral("cancel"), box);
  ReciprocalCancel->setObjectName(QStringLiteral("ReciprocalCancel"));
  auto* numbers = new QVBoxLayout;
  numbers->addWidget(new QLabel(QStringLiteral("shot"), box));
  numbers->addWidget(ReciprocalShot);
  numbers->addWidget(new QLabel(QStringLiteral("layer"), box));
  numbers->addWidget(ReciprocalLayer);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(StartReciprocalTimes);
  buttons->addWidget(ReciprocalCancel);
  buttons->addStretch(1);
  auto* row = new QHBoxLayout(box);
  row->addWidget(ReciprocalOutput);
  row->addWidget(ReciprocalTypes);
  row->addLayout(numbers);
  row->addLayout(buttons);
  box->hide();
  connect(ReciprocalTypes, &platform::RadioGroup::Clicked, this, [this] { ReciprocalTypesClick(); });
  connect(StartReciprocalTimes, &QPushButton::clicked, this, [this] { StartReciprocalTimesClick(); });
  connect(ReciprocalCancel, &QPushButton::clicked, this, [this] { ReciprocalCancelClick(); });
}

void TTravelTimeAnalysisForm::calculatereciprocaltimes1Click() {
  ShowBoxOverPicture(*ShowReciprocalTimesBox);
}

void TTravelTimeAnalysisForm::ReciprocalTypesClick() {
  ReciprocalShot->setEnabled(ReciprocalTypes->ItemIndex() == 1);
  ReciprocalLayer->setEnabled(ReciprocalTypes->ItemIndex() == 2);
}

// The redraw comes first so that labels of an earlier check vanish and new ones match the current
// ranges. The box is hidden afterwards even when the check was cancelled or failed.
void TTravelTimeAnalysisForm::StartReciprocalTimesClick() {
  ReplotTravelTimes();
  CheckReciprocalTimes();
  ShowReciprocalTimesBox->hide();
}

void TTravelTimeAnalysisForm::ReciprocalCancelClick() { ShowReciprocalTimesBox->hide(); }

// Runs the check with the box's choices. The choice keeps its default members for "all", and at
// most one of Shot and Layer is set.
void TTravelTimeAnalysisForm::CheckReciprocalTimes() {
  TravelTimeSetState& d = TravelTimeData;
  ReciprocalChoice choice;
  if (ReciprocalTypes->ItemIndex() == 1) choice.Shot = ReciprocalShot->value();
  if (ReciprocalTypes->ItemIndex() == 2) choice.Layer = ReciprocalLayer->value();
  const bool toFile = ReciprocalOutput->ItemIndex() == 0;
  const std::string fileName = platform::JoinPath(shell::Globals.ProjectDir, kReciprocalReportName);
  platform::AtomicFileWriter report;
  // The report is opened before the bin question, so a file that cannot be written is reported
  // before the user types anything. Screen output skips this step.
  if (toFile && !report.Begin(fileName)) {
    platform::ShowError("error during opening outputfile " + fileName);
    return;
  }
  // Succeeds only if both the write and the commit do; after a failed write the commit is not
  // tried.
  const auto finishReport = [&](const std::string& text) {
    if (!report.File().Bytes().Write(text) || !report.Commit()) {
      platform::ShowError("error during writing outputfile " + fileName);
      return false;
    }
    return true;
  };
  // The proposed bin stands in the prompt as its preset answer, so accepting it unchanged is
  // enough to run the check.
  std::string answer = shell::FormatGeneral(ProposedReciprocalBin(d.TravelTimes(), d.TravelTimeCount()), 7);
  if (!platform::AskText("geophone mean", "enter a bin value for the geophone coordinates", answer)) {
    // The report keeps its title line only.
    if (toFile) finishReport(std::string(ReciprocalReportTitle) + "\r\n");
    return;
  }
  float bin = 0;
  if (!shell::TextToSingle(answer, bin)) {
    platform::ShowError("'" + answer + "' is not a valid floating point value");
    return;
  }
  const ReciprocalCheck check = FindReciprocalPairs(d.TravelTimes(), d.TravelTimeCount(), choice, bin);
  if (!toFile) {
    LabelReciprocalPairs(check);
    return;
  }
  const shell::GlobalSettingsState& g = shell::GlobalSettings;
  // The list is shown only after a successful commit, so it cannot present an older report as the
  // new result.
  if (finishReport(ReciprocalReportText(d.TravelTimes(), check, g.PickPlaces, g.PickDecimalPlaces))) {
    shell::ShowTextFileInListBox(fileName, *ListBox1, *ExitListBox1);
    ListBox1->raise();
    ExitListBox1->raise();
  }
}

// Writes each pair's two times at their points, using the ranges and margins left by the last
// ReplotTravelTimes. The labels live only in Image1's picture, so the next redraw removes them.
void TTravelTimeAnalysisForm::LabelReciprocalPairs(const ReciprocalCheck& check) {
  TravelTimeSetState& d = TravelTimeData;
  const TravelTimeWindowState& w = TravelTimeWindow;
  const shell::GlobalSettingsState& g = shell::GlobalSettings;
  platform::QtPicture& picture = Image1->Picture();
  platform::Canvas& canvas = picture.GetCanvas();
  canvas.brush.style = platform::BrushStyle::Clear;
  for (std::size_t n = 0; n < check.Pairs.size(); ++n) {
    // Both points of a pair share a colour, and the colours repeat after 100 pairs: pair 0 takes
    // entry 1, pair 99 entry 100 and pair 100 entry 1 again.
    canvas.font.color = shell::LayerShow.LayerShowColors[n % 100 + 1];
    for (const int32_t index : {check.Pairs[n].First, check.Pairs[n].Partner}) {
      // Pair indexes count from 1 and the vector from 0, so index 1 reads element 0.
      const picks::LineGraphValueRecord& e = d.TravelTimes().LineGraphValues[static_cast<std::size_t>(index - 1)];
      const platform::Point p = TravelTimePixel(e, w, w.PlotMarginLeft, w.PlotMarginTop);
      // The label joins the time and the ProfileNumber with an underscore; for ProfileNumber 3 it
      // ends in "_3".
      canvas.TextOut(p.x, p.y, shell::FormatFixed(e.Time, g.PickPlaces, g.PickDecimalPlaces) + "_" +
                                   std::to_string(static_cast<int32_t>(e.ProfileNumber)));
    }
  }
  // Black again, or the mean error line would take the last pair's colour.
  canvas.font.color = platform::clBlack;
  canvas.TextOut(0, canvas.TextHeight("H"), "mean reciprocal time error: " + shell::FormatGeneral(check.MeanError, 7));
  picture.Repaint();
}

}  // namespace modelling
