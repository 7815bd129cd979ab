/*
 * Builds the panel of inputs for a synthetic seismogram calculation and carries its settings to
 * and from a StratawavePanelValues. Small helpers create the named controls, and the constructor
 * fills them with start values and arranges them in rows. Values reads the controls into the
 * struct and SetValues writes a struct back, so the two must be kept in step when a setting is
 * added. Radio groups travel as item indexes, edits as unparsed Win1252 text and spin boxes as
 * numbers. No calculation is started here, and no button is connected.
 */
#include "velocity/forms/SyntheticSeismogramsPanel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"

namespace velocity {
namespace {

// The first item is selected from the start, so a group has a valid index before the user or
// SetValues touches it.
platform::RadioGroup* SyntheticRadioGroup(QWidget* parent, const char* name, const char* caption,
                                          const QStringList& items) {
  auto* group = new platform::RadioGroup(QString::fromLatin1(caption), parent);
  group->setObjectName(QString::fromLatin1(name));
  group->SetItems(items);
  group->SetItemIndex(0);
  return group;
}

// The text and the hint must not be null; an empty hint means no tool tip. The object name repeats
// the member's name, by which Qt can find the control.
QLineEdit* SyntheticEdit(QWidget* parent, const char* name, const char* text = "", const char* hint = "") {
  auto* edit = new QLineEdit(QString::fromLatin1(text), parent);
  edit->setObjectName(QString::fromLatin1(name));
  // The width follows the control's font: ten characters of a signed number plus 10 pixels for the
  // frame.
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-00000.000")) + 10);
  if (*hint != '\0') edit->setToolTip(QString::fromLatin1(hint));
  return edit;
}

QSpinBox* SyntheticSpinEdit(QWidget* parent, const char* name, int minimum, int maximum, int value) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(QString::fromLatin1(name));
  // The range has to be set before the value. A new QSpinBox runs from 0 to 99, so a start value
  // of 200 or 512 would be cut to 99 if it were set first.
  spin->setRange(minimum, maximum);
  spin->setValue(value);
  spin->setKeyboardTracking(false);  // a typed value counts when the edit is left
  return spin;
}

// A group box of captioned controls, one pair a row.
QGroupBox* SyntheticEditGroup(QWidget* parent, const char* caption,
                              const std::vector<std::pair<const char*, QWidget*>>& rows) {
  auto* group = new QGroupBox(QString::fromLatin1(caption), parent);
  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  for (size_t i = 0; i < rows.size(); ++i) {
    grid->addWidget(new QLabel(QString::fromLatin1(rows[i].first), group), static_cast<int>(i), 0);
    // The controls were created as children of the panel. They move to the group here, whose grid
    // positions them and which deletes them from now on.
    rows[i].second->setParent(group);
    grid->addWidget(rows[i].second, static_cast<int>(i), 1);
  }
  // The empty row below the last pair takes up spare height, so short groups keep their rows
  // together at the top.
  grid->setRowStretch(static_cast<int>(rows.size()), 1);
  return group;
}

QCheckBox* SyntheticCheckBox(QWidget* parent, const char* name, const char* caption, bool checked,
                             const char* hint = "") {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setChecked(checked);
  if (*hint != '\0') box->setToolTip(QString::fromLatin1(hint));
  return box;
}

QPushButton* SyntheticButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// The values struct holds Win1252 bytes and Qt holds Unicode; this and SetText are the two places
// where the panel converts between them.
std::string TextOf(const QLineEdit* edit) { return platform::ToWin1252(edit->text()); }

void SetText(QLineEdit* edit, const std::string& text) { edit->setText(platform::FromWin1252(text)); }

}  // namespace

// First creates the controls as children of the panel, which therefore owns them, and then lays
// them out. Values and SetValues rely on each control existing, including those that are hidden.
TSyntheticSeismogramsPanel::TSyntheticSeismogramsPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("SyntheticSeismograms"), parent) {
  setObjectName(QStringLiteral("SyntheticSeismograms"));
  setAutoFillBackground(true);
  // The position of an item in its list is the value handed on: "only SS" in Iss1 is reported as
  // Calculate = 2. Inserting or reordering items changes the meaning of stored indexes.
  Iss1 = SyntheticRadioGroup(this, "Iss1", "calculate", {"full", "only PP", "only SS", "only PP/SS"});
  iss2 = SyntheticRadioGroup(this, "iss2", "transm.conversion", {"yes", "no"});
  iss3 = SyntheticRadioGroup(this, "iss3", "type", {"displacement", "velocity", "acceleration"});
  iss4 = SyntheticRadioGroup(this, "iss4", "ver./radial comp.", {"2 comp.", "ver.comp.", "hor.comp.", "no comp."});
  iss5 = SyntheticRadioGroup(this, "iss5", "transv.(sh) comp.", {"yes", "no"});
  iss17 = SyntheticRadioGroup(this, "iss17", "source",
                              {"explosive", "double couple", "point source", "line source", "single force"});
  iss18 = SyntheticRadioGroup(
      this, "iss18", "signal",
      {"Kuepper", "Delta", "Heaviside", "Momentfunction", "spike", "digitized signal", "Ricker"});
  Stratawave_ViewComponent = SyntheticRadioGroup(this, "Stratawave_ViewComponent", "view",
                                                 {"ver.", "rad.", "transv.", "ver/rad"});
  // These two groups are hidden and get no place in a layout, but Values still reads them. Unless
  // SetValues changes them they report 0, that is "2 comp." and "yes".
  iss4->hide();
  iss5->hide();

  stratawave_source_depth = SyntheticEdit(this, "stratawave_source_depth");
  stratawave_receiver_depth = SyntheticEdit(this, "stratawave_receiver_depth");
  stratawave_firstdist = SyntheticEdit(this, "stratawave_firstdist");
  stratawave_lastdist = SyntheticEdit(this, "stratawave_lastdist");
  stratawave_distincrement = SyntheticEdit(this, "stratawave_distincrement");
  // The azimuth is the only edit that starts with a text; the others are empty until the user or
  // SetValues fills them.
  stratawave_distazimuth = SyntheticEdit(this, "stratawave_distazimuth", "0");
  stratawave_minvelocity = SyntheticEdit(this, "stratawave_minvelocity");
  stratawave_leftvelocity = SyntheticEdit(this, "stratawave_leftvelocity");
  stratawave_rightvelocity = SyntheticEdit(this, "stratawave_rightvelocity");
  stratawave_maxvelocity = SyntheticEdit(this, "stratawave_maxvelocity");
  stratawave_numbervelocities = SyntheticSpinEdit(this, "stratawave_numbervelocities", 1, 10000, 200);
  stratawave_minfrequency = SyntheticEdit(this, "stratawave_minfrequency");
  stratawave_leftfrequency = SyntheticEdit(this, "stratawave_leftfrequency");
  stratawave_rightfrequency = SyntheticEdit(this, "stratawave_rightfrequency");
  stratawave_maxfrequency = SyntheticEdit(this, "stratawave_maxfrequency");
  stratawave_dt = SyntheticEdit(this, "stratawave_dt", "", "enter the timeincrement in ms");
  stratawave_SignalLength = SyntheticEdit(this, "stratawave_SignalLength", "", "enter the signal length in ms");
  stratawave_samplenumber = SyntheticSpinEdit(this, "stratawave_samplenumber", 1, 10000, 512);
  stratawave_noExtrema = SyntheticSpinEdit(this, "stratawave_noExtrema", 1, 99, 2);
  stratawave_filename = SyntheticEdit(this, "stratawave_filename");
  // Replaces the number-sized width given by SyntheticEdit with room for 16 wide letters.
  stratawave_filename->setFixedWidth(
      stratawave_filename->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 16);
  // Made without SyntheticEdit because that fixes the width. This line has only a minimum width
  // and can grow with the panel.
  Stratawave_Commentline = new QLineEdit(this);
  Stratawave_Commentline->setObjectName(QStringLiteral("Stratawave_Commentline"));
  Stratawave_Commentline->setMinimumWidth(
      Stratawave_Commentline->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 24);

  stratawave_checkfiles = SyntheticCheckBox(this, "stratawave_checkfiles", "check existing file", false);
  Stratawave_TakeOverGeometry = SyntheticCheckBox(
      this, "Stratawave_TakeOverGeometry", "take over geometry", false,
      "if activated the geometry of the primary profile will be taken over for a direct comparison");
  // The only check box that is on at the start.
  STRATAWAVE_KeepLoadedData = SyntheticCheckBox(this, "STRATAWAVE_KeepLoadedData", "keep loaded data", true,
                                                "if activated the actual loaded data will be kept and the synthetic "
                                                "data will be displayed within the secondary window");
  stratawave_start = SyntheticButton(this, "stratawave_start", "start");
  stratawave_cancel = SyntheticButton(this, "stratawave_cancel", "cancel");
  STRATAWAVEDefault = SyntheticButton(this, "STRATAWAVEDefault", "default");
  // The hidden button is still added to the button row below; a box layout gives hidden widgets no
  // space, so no gap appears.
  STRATAWAVEDefault->hide();

  // Passing the panel installs this as its layout. The rows added to it are then owned by it.
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(4, 4, 4, 4);
  rows->setSpacing(4);
  auto* choices = new QHBoxLayout();
  // Top alignment keeps groups with few items at their own height rather than stretching them to
  // the tallest one.
  for (platform::RadioGroup* group : {Iss1, iss2, iss3, iss17, iss18, Stratawave_ViewComponent}) {
    choices->addWidget(group, 0, Qt::AlignTop);
  }
  rows->addLayout(choices);
  auto* values = new QHBoxLayout();
  // Each pair is a caption and its control; the order in the list is the order of the rows from
  // top to bottom.
  values->addWidget(SyntheticEditGroup(this, "depths",
                                       {{"source", stratawave_source_depth}, {"receiver", stratawave_receiver_depth}}));
  values->addWidget(SyntheticEditGroup(this, "receiver line",
                                       {{"first dist.", stratawave_firstdist},
                                        {"last dist.", stratawave_lastdist},
                                        {"increment", stratawave_distincrement},
                                        {"azimuth", stratawave_distazimuth}}));
  values->addWidget(SyntheticEditGroup(this, "phase velocities",
                                       {{"min veloc.", stratawave_minvelocity},
                                        {"left veloc.", stratawave_leftvelocity},
                                        {"right veloc.", stratawave_rightvelocity},
                                        {"max.veloc.", stratawave_maxvelocity},
                                        {"number", stratawave_numbervelocities}}));
  values->addWidget(SyntheticEditGroup(this, "frequencies",
                                       {{"min frequ.", stratawave_minfrequency},
                                        {"left frequ.", stratawave_leftfrequency},
                                        {"right frequ.", stratawave_rightfrequency},
                                        {"max. frequ.", stratawave_maxfrequency}}));
  values->addWidget(SyntheticEditGroup(this, "time paraneters",
                                       {{"DeltaT", stratawave_dt},
                                        {"TSignal:", stratawave_SignalLength},
                                        {"sample nr.", stratawave_samplenumber},
                                        {"extrema nr.", stratawave_noExtrema}}));
  rows->addLayout(values);
  auto* run = new QHBoxLayout();
  run->addWidget(new QLabel(QStringLiteral("filename: "), this));
  run->addWidget(stratawave_filename);
  run->addWidget(new QLabel(QStringLiteral("comment:"), this));
  // The stretch of 1 gives the spare width of this row to the comment line.
  run->addWidget(Stratawave_Commentline, 1);
  rows->addLayout(run);
  auto* buttons = new QHBoxLayout();
  for (QCheckBox* box : {stratawave_checkfiles, Stratawave_TakeOverGeometry, STRATAWAVE_KeepLoadedData}) {
    buttons->addWidget(box);
  }
  // The stretch stands between the check boxes and the buttons and pushes the buttons to the right
  // edge.
  buttons->addStretch(1);
  for (QPushButton* button : {STRATAWAVEDefault, stratawave_start, stratawave_cancel}) buttons->addWidget(button);
  rows->addLayout(buttons);
}

// Takes a snapshot of the controls. Texts are passed on as typed, without parsing or range checks,
// so an empty edit arrives as an empty string and the receiver has to deal with it. The view group
// and the three check boxes are not part of the struct.
StratawavePanelValues TSyntheticSeismogramsPanel::Values() const {
  StratawavePanelValues v;
  v.Calculate = Iss1->ItemIndex();
  v.TransmissionConversion = iss2->ItemIndex();
  v.MotionType = iss3->ItemIndex();
  v.RadialComponent = iss4->ItemIndex();
  v.TransverseComponent = iss5->ItemIndex();
  v.SourceItem = iss17->ItemIndex();
  v.SignalType = iss18->ItemIndex();
  v.SourceDepth = TextOf(stratawave_source_depth);
  v.ReceiverDepth = TextOf(stratawave_receiver_depth);
  v.FirstDistance = TextOf(stratawave_firstdist);
  v.LastDistance = TextOf(stratawave_lastdist);
  v.DistanceIncrement = TextOf(stratawave_distincrement);
  v.Azimuth = TextOf(stratawave_distazimuth);
  v.MinVelocity = TextOf(stratawave_minvelocity);
  v.LeftVelocity = TextOf(stratawave_leftvelocity);
  v.RightVelocity = TextOf(stratawave_rightvelocity);
  v.MaxVelocity = TextOf(stratawave_maxvelocity);
  v.VelocityCount = stratawave_numbervelocities->value();
  v.MinFrequency = TextOf(stratawave_minfrequency);
  v.LeftFrequency = TextOf(stratawave_leftfrequency);
  v.RightFrequency = TextOf(stratawave_rightfrequency);
  v.MaxFrequency = TextOf(stratawave_maxfrequency);
  v.SampleInterval = TextOf(stratawave_dt);
  v.SignalLength = TextOf(stratawave_SignalLength);
  v.SampleCount = stratawave_samplenumber->value();
  v.RunName = TextOf(stratawave_filename);
  v.ExtremaCount = stratawave_noExtrema->value();
  v.Comment = TextOf(Stratawave_Commentline);
  return v;
}

// Writes the struct back into the same controls that Values reads. The view group and the check
// boxes keep their state.
void TSyntheticSeismogramsPanel::SetValues(const StratawavePanelValues& v) {
  const std::pair<platform::RadioGroup*, int32_t> items[] = {
      {Iss1, v.Calculate}, {iss2, v.TransmissionConversion}, {iss3, v.MotionType}, {iss4, v.RadialComponent},
      {iss5, v.TransverseComponent}, {iss17, v.SourceItem}, {iss18, v.SignalType}};
  for (const auto& [group, index] : items) {
    // An index outside the group is skipped and the current choice stays. Iss1 has four items, so
    // 0 to 3 are taken while -1 and 4 change nothing.
    if (index >= 0 && index < group->Count()) group->SetItemIndex(index);
  }
  SetText(stratawave_source_depth, v.SourceDepth);
  SetText(stratawave_receiver_depth, v.ReceiverDepth);
  SetText(stratawave_firstdist, v.FirstDistance);
  SetText(stratawave_lastdist, v.LastDistance);
  SetText(stratawave_distincrement, v.DistanceIncrement);
  SetText(stratawave_distazimuth, v.Azimuth);
  SetText(stratawave_minvelocity, v.MinVelocity);
  SetText(stratawave_leftvelocity, v.LeftVelocity);
  SetText(stratawave_rightvelocity, v.RightVelocity);
  SetText(stratawave_maxvelocity, v.MaxVelocity);
  // The spin box limits the number to its own range: 0 becomes 1 and 20000 becomes 10000. Values
  // then returns the limited number, not the one passed in.
  stratawave_numbervelocities->setValue(v.VelocityCount);
  SetText(stratawave_minfrequency, v.MinFrequency);
  SetText(stratawave_leftfrequency, v.LeftFrequency);
  SetText(stratawave_rightfrequency, v.RightFrequency);
  SetText(stratawave_maxfrequency, v.MaxFrequency);
  SetText(stratawave_dt, v.SampleInterval);
  SetText(stratawave_SignalLength, v.SignalLength);
  stratawave_samplenumber->setValue(v.SampleCount);
  SetText(stratawave_filename, v.RunName);
  // Limited to 1 to 99 in the same way.
  stratawave_noExtrema->setValue(v.ExtremaCount);
  SetText(Stratawave_Commentline, v.Comment);
}

}  // namespace velocity
