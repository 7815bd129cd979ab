/*
 * Runs the dialog that edits how the primary and secondary 3D-files are processed, working
 * directly on shared global state: Display3DProcessing for the two choices, Display3DFloatParams
 * and Display3DIntParams for the parameters, Reader3D for filters and squaring. Showing the dialog
 * copies parameters and choices to the controls and clears the ProcessingChanged marks, which the
 * handlers set again. Closing reads parameters, choices and filters back and is refused while a
 * parameter is no number. The flag showing_ keeps the radio and spin handlers quiet while the
 * controls are being filled from the state.
 */
#include "threed/forms/Snv3DProcessingForm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/UpDownButtons.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderServices.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"
#include "threed/ThreeDState.h"
#include "threed/forms/ThreeDFormsState.h"

namespace threed {
namespace {


QCheckBox* CheckBox(const char* caption, QWidget* parent) {
  return new QCheckBox(QString::fromLatin1(caption), parent);
}

// The number typed into `edit`; none, after the message, for a text that is no number.
std::optional<float> TypedNumber(const QLineEdit& edit) {
  const std::string text = platform::ToWin1252(edit.text());
  float value = std::numeric_limits<float>::quiet_NaN();
  if (shell::TextToSingle(text, value) && !std::isnan(value)) return value;
  platform::ShowError("'" + text + "' is not a valid floating point value");
  return std::nullopt;
}

}  // namespace

TSnv3DProcessingForm::TSnv3DProcessingForm(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("Snv3DProcessingForm"));
  setWindowTitle(QStringLiteral("3D-processing"));
  auto* layout = new QVBoxLayout(this);
  // The layout then holds the dialog at its preferred size, so it shrinks and grows as panels are
  // hidden and shown.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  GroupBox1 = new QGroupBox(QStringLiteral("primary 3D-file"), this);
  RadioGroup1 = new platform::RadioGroup(QString(), GroupBox1);
  // An item's position is the number stored in Display3DProcessing[1], so the order carries
  // meaning. "project/reconstruct" is 4 here but 5 in RadioGroup2, which is why the two groups are
  // compared with different constants.
  RadioGroup1->SetItems({"no", "absolute values", "envelope", "envelope timeslices only", "project/reconstruct"});
  Panel6 = new QWidget(GroupBox1);
  SharpenEdges = CheckBox("sharpen edges", Panel6);
  MedianFilter = CheckBox("median filter", Panel6);
  DilationErosionFilter = CheckBox("dilation/erosion filter", Panel6);
  FilterSize = new platform::RadioGroup(QStringLiteral("FilterSize"), Panel6);
  FilterSize->SetItems({"3*3 disk/li.", "3*3 disk", "3*3 square", "5*5 disk"});
  FilterSize->SetItemIndex(0);
  SharpenEdgesStrength = new platform::RadioGroup(QStringLiteral("sharpen"), Panel6);
  SharpenEdgesStrength->SetItems({"soft", "strong"});
  SharpenEdgesStrength->SetItemIndex(0);
  auto* panel6Layout = new QGridLayout(Panel6);
  panel6Layout->addWidget(SharpenEdges, 0, 0);
  panel6Layout->addWidget(MedianFilter, 1, 0);
  panel6Layout->addWidget(DilationErosionFilter, 2, 0);
  panel6Layout->addWidget(FilterSize, 0, 1, 3, 1);
  panel6Layout->addWidget(SharpenEdgesStrength, 0, 2, 3, 1);
  Panel1 = new QWidget(GroupBox1);
  SquareAmplitudes = CheckBox("square values", Panel1);
  SquareAmplitudesUseMean = CheckBox("use mean", Panel1);
  auto* panel1Layout = new QHBoxLayout(Panel1);
  panel1Layout->addWidget(SquareAmplitudes);
  panel1Layout->addWidget(SquareAmplitudesUseMean);
  GroupBox3 = ParameterGroup(1, SpinEdit1);
  auto* group1Layout = new QGridLayout(GroupBox1);
  group1Layout->addWidget(RadioGroup1, 0, 0);
  group1Layout->addWidget(GroupBox3, 0, 1);
  group1Layout->addWidget(Panel6, 1, 0, 1, 2);
  group1Layout->addWidget(Panel1, 2, 0, 1, 2);
  GroupBox3->setParent(GroupBox1);

  GroupBox2 = new QGroupBox(QStringLiteral("secondary 3D-file"), this);
  RadioGroup2 = new platform::RadioGroup(QString(), GroupBox2);
  RadioGroup2->SetItems({"no", "absolute values", "envelope", "overlay", "for timeslices only", "project/reconstruct"});
  Panel2 = new QWidget(GroupBox2);
  OverlayUseAlwaysMaxValue = CheckBox("always max.value for overlay", Panel2);
  (new QHBoxLayout(Panel2))->addWidget(OverlayUseAlwaysMaxValue);
  GroupBox4 = ParameterGroup(5, SpinEdit5);
  auto* group2Layout = new QGridLayout(GroupBox2);
  group2Layout->addWidget(RadioGroup2, 0, 0);
  group2Layout->addWidget(GroupBox4, 0, 1);
  group2Layout->addWidget(Panel2, 1, 0, 1, 2);
  GroupBox4->setParent(GroupBox2);

  CloseButton = new QPushButton(QStringLiteral("start"), this);
  layout->addWidget(GroupBox1);
  layout->addWidget(GroupBox2);
  layout->addWidget(CloseButton, 0, Qt::AlignRight);

  // Connected after the starting choices above are made, so these do not reach the handlers and
  // mark a change.
  connect(RadioGroup1, &platform::RadioGroup::Clicked, this, [this] { RadioGroup1Click(); });
  connect(RadioGroup2, &platform::RadioGroup::Clicked, this, [this] { RadioGroup2Click(); });
  connect(CloseButton, &QPushButton::clicked, this, [this] { CloseButtonClick(); });
  for (QCheckBox* box : {SharpenEdges, MedianFilter, DilationErosionFilter}) {
    connect(box, &QCheckBox::clicked, this, [this] { MedianFilterClick(); });
  }
  for (platform::RadioGroup* group : {FilterSize, SharpenEdgesStrength}) {
    connect(group, &platform::RadioGroup::Clicked, this, [this] { MedianFilterClick(); });
  }
  for (QCheckBox* box : {SquareAmplitudes, SquareAmplitudesUseMean, OverlayUseAlwaysMaxValue}) {
    connect(box, &QCheckBox::clicked, this, [this] { SquareAmplitudesClick(); });
  }
  for (QSpinBox* cellSize : {SpinEdit1, SpinEdit5}) {
    connect(cellSize, &QSpinBox::valueChanged, this, [this] {
      // valueChanged also fires when the program sets a value. Without this test, showing
      // SpinEdit1 would store the old number of SpinEdit5 over Display3DIntParams[2][1] before
      // that one is shown.
      if (showing_) return;
      Display3DIntParams[1][1] = SpinEdit1->value();
      Display3DIntParams[2][1] = SpinEdit5->value();
      Analysis3D.ProcessingChanged[1] = Analysis3D.ProcessingChanged[2] = true;
    });
  }
}

// Builds the four parameter rows and the cell size for one file: first = 1 fills the entries 1 to
// 4 of the arrays, first = 5 the entries 5 to 8, and entry 0 stays unused. The new spin box is
// handed back through cellSize. The group stays hidden until ShowParameterGroup shows it.
QGroupBox* TSnv3DProcessingForm::ParameterGroup(int32_t first, QSpinBox*& cellSize) {
  auto* group = new QGroupBox(QStringLiteral("project/reconstruct"), this);
  auto* grid = new QGridLayout(group);
  const char* captions[] = {"nom.frequ. ", "velocity ", "threshold fac.1", "threshold fac.2"};
  for (int32_t k = 0; k < 4; ++k) {
    const int32_t n = first + k;
    const auto i = static_cast<size_t>(n);
    FilterLabels[i] = new QLabel(QString::fromLatin1(captions[k]), group);
    FilterEdits[i] = new QLineEdit(group);
    FilterEdits[i]->setObjectName(QStringLiteral("Filter%1Edit").arg(n));
    SpinButtons[i] = new platform::UpDownButtons(group);
    grid->addWidget(FilterLabels[i], k, 0);
    grid->addWidget(FilterEdits[i], k, 1);
    grid->addWidget(SpinButtons[i], k, 2);
    // editingFinished comes with Enter or loss of the focus, not from setText, so showing the
    // state does not run the handler; n is captured by value to tell the edits apart.
    connect(FilterEdits[i], &QLineEdit::editingFinished, this, [this, n] { Filter1EditChange(n); });
    connect(SpinButtons[i], &platform::UpDownButtons::Clicked, this,
            [this, n](platform::UpDownButton b) { SpinButtonClick(n, b == platform::UpDownButton::Up); });
  }
  cellSize = new QSpinBox(group);
  cellSize->setRange(0, 1000);
  grid->addWidget(new QLabel(QStringLiteral("cell size"), group), 4, 0);
  grid->addWidget(cellSize, 4, 1);
  group->hide();
  return group;
}

// Maps the edit numbers 1 to 8 to two files with four parameters: 3 is Display3DFloatParams[1][3]
// and 6 is Display3DFloatParams[2][2]. The result is a reference, so assigning to it changes the
// state.
float& TSnv3DProcessingForm::FilterValue(int32_t n) {
  const size_t window = n <= 4 ? 1 : 2;
  return Display3DFloatParams[window][static_cast<size_t>(n <= 4 ? n : n - 4)];
}

void TSnv3DProcessingForm::ShowProcessingParameters() {
  showing_ = true;
  for (int32_t n = 1; n <= 8; ++n) {
    FilterEdits[static_cast<size_t>(n)]->setText(QString::fromStdString(shell::FormatGeneral(FilterValue(n), 7)));
  }
  SpinEdit1->setValue(Display3DIntParams[1][1]);
  SpinEdit5->setValue(Display3DIntParams[2][1]);
  RadioGroup1->SetItemIndex(Display3DProcessing[1]);
  RadioGroup2->SetItemIndex(Display3DProcessing[2]);
  showing_ = false;
}

// Goes through the eight edits even after a bad one, so that each bad one gets its message, and a
// bad one leaves its parameter as it was. The remaining settings are stored whatever the result.
bool TSnv3DProcessingForm::ReadProcessingDialog() {
  bool allNumbers = true;
  for (int32_t n = 1; n <= 8; ++n) {
    const std::optional<float> value = TypedNumber(*FilterEdits[static_cast<size_t>(n)]);
    if (value) {
      FilterValue(n) = *value;
    } else {
      allNumbers = false;
    }
  }
  Display3DIntParams[1][1] = SpinEdit1->value();
  Display3DIntParams[2][1] = SpinEdit5->value();
  Display3DProcessing[1] = RadioGroup1->ItemIndex();
  Display3DProcessing[2] = RadioGroup2->ItemIndex();
  SliceFilterChoice& filters = Reader3D.SliceFilters;
  // isHidden tells whether the panel itself was hidden, whereas isVisible would also be false
  // while the dialog is not on screen.
  filters.Shown = !Panel6->isHidden();
  filters.Median = MedianFilter->isChecked();
  filters.DilationErosion = DilationErosionFilter->isChecked();
  filters.Sharpen = SharpenEdges->isChecked();
  filters.Size = FilterSize->ItemIndex();
  filters.SharpenStrength = SharpenEdgesStrength->ItemIndex();
  return allNumbers;
}

void TSnv3DProcessingForm::FormShow() {
  ShowProcessingParameters();
  // The marks are cleared after the controls are filled, so a showing starts with no change noted.
  // Defaults that ShowParameterGroup puts in below do not set them either.
  Analysis3D.ProcessingChanged[1] = Analysis3D.ProcessingChanged[2] = false;
  Panel6->setVisible(RadioGroup1->ItemIndex() == EnvelopeTimeslicesOnlyDisplay);
  ShowParameterGroup(1, RadioGroup1->ItemIndex() == PrimaryProjectReconstructDisplay);
  ShowParameterGroup(2, RadioGroup2->ItemIndex() == ProjectReconstructDisplay);
  for (auto [box, color] : {std::pair{GroupBox1, Qt::lightGray}, std::pair{GroupBox2, Qt::green}}) {
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    // The shade is computed from the fixed colour, not from the palette, so repeated showings do
    // not make it paler.
    palette.setColor(QPalette::Window, QColor(color).lighter(160));
    box->setPalette(palette);
  }
}

void TSnv3DProcessingForm::FormActivate() {
  Analysis3D.ActiveWindowCode = 43;
  Panel2->setVisible(RadioGroup2->ItemIndex() == OverlayDisplay);
}

// close() leads to closeEvent, so the button checks and stores the parameters in the same way as
// closing by the title bar.
void TSnv3DProcessingForm::CloseButtonClick() { close(); }

void TSnv3DProcessingForm::ShowParameterGroup(int32_t window, bool shown) {
  QGroupBox* group = window == 1 ? GroupBox3 : GroupBox4;
  group->setVisible(shown);
  if (!shown) return;
  const int32_t first = window == 1 ? 1 : 5;
  shell::CurrentFileHeaderServices().RefreshVelocityUnit();
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string frequency = ("nom.frequ. " + plot::PlotGlobals.FrequencyDimension.Str()).substr(0, 31);
  const std::string velocity = ("velocity " + h.VelocityDimension.Str()).substr(0, 29);
  FilterLabels[static_cast<size_t>(first)]->setText(QString::fromLatin1(frequency.c_str()));
  FilterLabels[static_cast<size_t>(first) + 1]->setText(QString::fromLatin1(velocity.c_str()));
  const size_t w = static_cast<size_t>(window);
  std::array<float, 5>& values = Display3DFloatParams[w];
  // A parameter of 0 or less counts as unset and gets a default from the file header, the plot
  // settings or a fixed number; values above 0 stay.
  if (values[1] <= 0) values[1] = h.NominalFrequency;
  if (values[2] <= 0) values[2] = plot::PlotGlobals.DepthAxisVelocity;
  if (values[3] <= 0) values[3] = 1.5F;
  if (values[4] <= 0) values[4] = 2;
  if (Display3DIntParams[w][1] <= 0) Display3DIntParams[w][1] = 4;
  Display3DIntParams[w][2] = 0;
  // Besides showing the defaults, this sets both radio groups from Display3DProcessing, so a
  // handler has to store its choice before it calls this method, or the choice would jump back.
  ShowProcessingParameters();
}

void TSnv3DProcessingForm::RadioGroup1Click() {
  if (showing_) return;
  Analysis3D.ProcessingChanged[1] = true;
  Display3DProcessing[1] = RadioGroup1->ItemIndex();
  // With envelope time slices for the primary file, the secondary choice is moved to overlay;
  // setting it runs RadioGroup2Click, which stores it and updates the panels of that box. This is
  // skipped while the secondary box is not visible.
  if (GroupBox2->isVisible() && RadioGroup1->ItemIndex() == EnvelopeTimeslicesOnlyDisplay &&
      RadioGroup2->ItemIndex() != OverlayDisplay) {
    RadioGroup2->SetItemIndex(OverlayDisplay);
  }
  Panel6->setVisible(RadioGroup1->ItemIndex() == EnvelopeTimeslicesOnlyDisplay);
  ShowParameterGroup(1, RadioGroup1->ItemIndex() == PrimaryProjectReconstructDisplay);
}

void TSnv3DProcessingForm::RadioGroup2Click() {
  if (showing_) return;
  Analysis3D.ProcessingChanged[2] = true;
  // After the forced choice this condition is false, so the nested run goes on to store the
  // overlay and the recursion ends there.
  if (RadioGroup1->ItemIndex() == EnvelopeTimeslicesOnlyDisplay && RadioGroup2->ItemIndex() != OverlayDisplay) {
    RadioGroup2->SetItemIndex(OverlayDisplay);
    return;  // the forced choice runs this handler again
  }
  Display3DProcessing[2] = RadioGroup2->ItemIndex();
  Panel2->setVisible(RadioGroup2->ItemIndex() == OverlayDisplay);
  ShowParameterGroup(2, RadioGroup2->ItemIndex() == ProjectReconstructDisplay);
}

void TSnv3DProcessingForm::SpinButtonClick(int32_t n, bool up) {
  float& value = FilterValue(n);
  // The steps are relative, so down does not undo up: 10 goes up to 12 and then down to 9.6, and 0
  // does not move.
  value = up ? value + value * 0.2F : value - value * 0.2F;
  Analysis3D.ProcessingChanged[1] = Analysis3D.ProcessingChanged[2] = true;
  ShowProcessingParameters();
}

void TSnv3DProcessingForm::Filter1EditChange(int32_t n) {
  if (showing_) return;
  const std::optional<float> value = TypedNumber(*FilterEdits[static_cast<size_t>(n)]);
  // A text that is no number leaves the parameter alone and stays in the edit, where
  // ReadProcessingDialog meets it again on closing.
  if (!value) return;
  if (*value != FilterValue(n)) Analysis3D.ProcessingChanged[1] = Analysis3D.ProcessingChanged[2] = true;
  FilterValue(n) = *value;
}

// Notes the change; the filter settings themselves are read when the dialog closes.
void TSnv3DProcessingForm::MedianFilterClick() { Analysis3D.ProcessingChanged[1] = true; }

void TSnv3DProcessingForm::SquareAmplitudesClick() {
  // Unlike the filters, these are written to Reader3D at once; ReadProcessingDialog does not read
  // them.
  Reader3D.SquareAmplitudes = SquareAmplitudes->isChecked();
  Reader3D.SquareAmplitudesUseMean = SquareAmplitudesUseMean->isChecked();
  Reader3D.OverlayUseAlwaysMaxValue = OverlayUseAlwaysMaxValue->isChecked();
  Analysis3D.ProcessingChanged[1] = true;
}

void TSnv3DProcessingForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
  FormActivate();
}

void TSnv3DProcessingForm::closeEvent(QCloseEvent* event) {
  // A parameter that is no number keeps the dialog open: nothing is read with another value.
  if (!ReadProcessingDialog()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace threed
