// The 3D window's cube controls for what is drawn inside the box: the plane buttons "scroll",
// "single" and "full" beside "front" and "back", cube cutting, the cut lists, the value range,
// the choices of "full" with its depth shading, the fill scale and the check boxes of the
// picture; and their handlers.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/qt/RadioGroup.h"
#include "threed/ThreeDState.h"
#include "threed/forms/CubeTypedNumbers.h"
#include "threed/forms/Snv3DAnalysis.h"

namespace threed {
namespace {

// Builds the cube controls, wires them, and keeps visible just those that fit the chosen display.
// CreateCubeDrawingControls makes the widgets and connects their signals; clicks and changes then
// go to SBAngXChange or to the handlers below it. ShowCubeControlsOfTheModes reads the plane
// buttons and check boxes and from them works out which groups are shown and enabled, so mode
// state lives in the widgets and not in a separate variable. The cut sizes depend on one another,
// so CubeCutSizeXChange corrects them under the flag cubeCutSizeEnabled_ before any redraw. The
// front and back buttons, the tab widget and its first page must exist before the controls are
// created.
QSpinBox* CubeControlSpin(QWidget* parent, int32_t low, int32_t high, int32_t value) {
  auto* box = new QSpinBox(parent);
  box->setRange(low, high);
  box->setValue(value);
  box->setKeyboardTracking(false);  // a typed number is taken when the edit is left
  return box;
}

// Items are numbered from 0 in list order, and both chosen and later ItemIndex() tests refer to
// these numbers, so inserting or reordering captions shifts their meaning.
platform::RadioGroup* CubeRadioGroup(QWidget* parent, const char* caption, const QStringList& items, int32_t chosen,
                                     int32_t columns) {
  auto* group = new platform::RadioGroup(QString::fromLatin1(caption), parent);
  group->SetItems(items);
  group->SetColumns(columns);
  group->SetItemIndex(chosen);
  return group;
}

// Checkable but not auto-exclusive: a second click on a pressed button lets it up again, and the
// click handler in CreateCubeDrawingControls does the releasing of the others.
QToolButton* CubePlaneButton(QWidget* parent, const char* caption) {
  auto* button = new QToolButton(parent);
  button->setText(QString::fromLatin1(caption));
  button->setCheckable(true);
  return button;
}

}  // namespace

// Call once, after Cube3DFrontPlanes and Cube3DBackPlanes have been made, since both are connected
// at the end. The connections come last so that the initial values set here do not run any
// handler.
void TSnv3DAnalysis::CreateCubeDrawingControls(QGridLayout* grid) {
  // The plane buttons and the check boxes on the view page, below its controls.
  QWidget* panel = Cube3DDrawingPages->widget(0);
  // Starts below the rows the caller has already filled; row++ in the last widget of each line
  // moves on to the next one.
  int32_t row = grid->rowCount();
  Cube3DScrollPlanes = CubePlaneButton(panel, "scroll");
  Cube3DSinglePlanes = CubePlaneButton(panel, "single");
  Cube3DFullPlanes = CubePlaneButton(panel, "full");
  grid->addWidget(Cube3DScrollPlanes, row, 0);
  grid->addWidget(Cube3DSinglePlanes, row, 1);
  grid->addWidget(Cube3DFullPlanes, row++, 2);
  Cube3DHide = new QCheckBox(QStringLiteral("hide"), panel);
  // Ticked from the start because shading can be enabled only while hide is on; see
  // ShowCubeControlsOfTheModes.
  Cube3DHide->setChecked(true);
  Cube3DShading = new QCheckBox(QStringLiteral("shading"), panel);
  Cube3DShowBorder = new QCheckBox(QStringLiteral("show border"), panel);
  BlackBackground = new QCheckBox(QStringLiteral("black background"), panel);
  DisplayRotationAxisBox = new QCheckBox(QStringLiteral("display rotation axis"), panel);
  DisplayRotationAxisBox->setChecked(true);
  // Belongs to the panel but sits in no layout and is hidden, so it serves as a stored setting
  // that starts as on and that the user cannot click.
  ViewPicks = new QCheckBox(panel);
  ViewPicks->setChecked(true);
  ViewPicks->hide();
  grid->addWidget(Cube3DHide, row, 0);
  grid->addWidget(Cube3DShading, row, 1);
  grid->addWidget(Cube3DShowBorder, row++, 2);
  grid->addWidget(BlackBackground, row, 0, 1, 2);
  grid->addWidget(DisplayRotationAxisBox, row++, 2);
  // The empty row after the last one takes the spare height and keeps the controls packed at the
  // top.
  grid->setRowStretch(row, 1);

  // The pages of the cuts and of the values.
  auto* cutsPage = new QWidget;
  auto* valuesPage = new QWidget;
  auto* cuts = new QVBoxLayout(cutsPage);
  auto* values = new QGridLayout(valuesPage);
  // The tab widget takes ownership of both pages here; they were created without a parent.
  Cube3DDrawingPages->addTab(cutsPage, QStringLiteral("cuts"));
  Cube3DDrawingPages->addTab(valuesPage, QStringLiteral("values"));
  panel = cutsPage;
  Cube3DCutBox = new QGroupBox(QStringLiteral("cube cutting"), panel);
  auto* cut = new QGridLayout(Cube3DCutBox);
  // Holds the addresses of the member pointers, so that one loop can create each box and store it
  // in its member.
  const std::array<std::pair<QSpinBox**, const char*>, 3> sizes{
      {{&CubeCutSizeX, "x"}, {&CubeCutSizeY, "y"}, {&CubeCutSizeZ, "z"}}};
  for (size_t k = 0; k < 3; ++k) {
    *sizes[k].first = CubeControlSpin(Cube3DCutBox, 0, 8192, 0);
    // Label and box take columns 2k and 2k+1, so x uses 0 and 1, y 2 and 3, z 4 and 5. The rows
    // below span three columns each to fill the same six.
    cut->addWidget(new QLabel(QString::fromLatin1(sizes[k].second), Cube3DCutBox), 0, static_cast<int>(2 * k));
    cut->addWidget(*sizes[k].first, 0, static_cast<int>(2 * k + 1));
  }
  CubeCutSynchronize = new QCheckBox(QStringLiteral("synchronize"), Cube3DCutBox);
  Cube3DCutActive = new QCheckBox(QStringLiteral("active"), Cube3DCutBox);
  Cube3DCutSetToZero = new QPushButton(QStringLiteral("set to 0"), Cube3DCutBox);
  Cube3DCutSetToMax = new QPushButton(QStringLiteral("set to max"), Cube3DCutBox);
  CubeCutKeepCornerPoint = new QCheckBox(QStringLiteral("keep corner point"), Cube3DCutBox);
  Cube3DContourCut = new QCheckBox(QStringLiteral("view contour"), Cube3DCutBox);
  cut->addWidget(CubeCutSynchronize, 1, 0, 1, 3);
  cut->addWidget(Cube3DCutActive, 1, 3, 1, 3);
  cut->addWidget(Cube3DCutSetToZero, 2, 0, 1, 3);
  cut->addWidget(Cube3DCutSetToMax, 2, 3, 1, 3);
  cut->addWidget(CubeCutKeepCornerPoint, 3, 0, 1, 3);
  cut->addWidget(Cube3DContourCut, 3, 3, 1, 3);
  cuts->addWidget(Cube3DCutBox);

  Cube3DSingleBox = new QGroupBox(panel);
  auto* single = new QGridLayout(Cube3DSingleBox);
  // One row per axis: the typed cut list, the label that shows the axis count, and the caption.
  // The "(0)" in the label stands until ShowCubeControlsOfTheModes writes the count from Axes3D.
  const std::array<std::tuple<QLineEdit**, QLabel**, const char*>, 3> lists{
      {{&Cube3DXcutsEdit, &Cube3DXCutsMax, "x-cuts"},
       {&Cube3DycutsEdit, &Cube3DYCutsMax, "y-cuts"},
       {&Cube3DZCutsEdit, &Cube3DZCutsMax, "z-cuts"}}};
  for (size_t k = 0; k < 3; ++k) {
    const auto& [edit, limit, caption] = lists[k];
    *edit = new QLineEdit(QStringLiteral("0"), Cube3DSingleBox);
    (*edit)->setToolTip(QStringLiteral("cut numbers such as 1,2,5-8"));
    *limit = new QLabel(QStringLiteral("(0)"), Cube3DSingleBox);
    single->addWidget(new QLabel(QString::fromLatin1(caption), Cube3DSingleBox), static_cast<int>(k), 0);
    single->addWidget(*edit, static_cast<int>(k), 1);
    single->addWidget(*limit, static_cast<int>(k), 2);
  }
  Cube3DStepEdit = CubeControlSpin(Cube3DSingleBox, 1, 8192, 1);
  Cube3DContour = new QCheckBox(QStringLiteral("view contour"), Cube3DSingleBox);
  single->addWidget(new QLabel(QStringLiteral("step"), Cube3DSingleBox), 3, 0);
  single->addWidget(Cube3DStepEdit, 3, 1);
  single->addWidget(Cube3DContour, 3, 2);
  // These three share the box with the single cuts but are shown only while the scroll button is
  // down.
  Cube3DScrollLabel = new QLabel(QStringLiteral("scroll"), Cube3DSingleBox);
  Cube3DScrollEdit = CubeControlSpin(Cube3DSingleBox, 1, 8192, 1);
  Cube3DScrollSwitchMode = new QCheckBox(QStringLiteral("switch mode"), Cube3DSingleBox);
  single->addWidget(Cube3DScrollLabel, 4, 0);
  single->addWidget(Cube3DScrollEdit, 4, 1);
  single->addWidget(Cube3DScrollSwitchMode, 4, 2);
  cuts->addWidget(Cube3DSingleBox);

  // A panel of its own lets the caption and the spin box be hidden together with one call; the
  // zero margins keep it in line with the boxes above.
  Cube3DFillScalePanel = new QWidget(panel);
  auto* fill = new QGridLayout(Cube3DFillScalePanel);
  fill->setContentsMargins(0, 0, 0, 0);
  Cube3DScale = CubeControlSpin(Cube3DFillScalePanel, 100, 200, 100);
  fill->addWidget(new QLabel(QStringLiteral("fill scale (%): "), Cube3DFillScalePanel), 0, 0);
  fill->addWidget(Cube3DScale, 0, 1);
  cuts->addWidget(Cube3DFillScalePanel);
  cuts->addStretch();

  panel = valuesPage;
  row = 0;
  // "picks" is item 4, the number Cube3DValueRangeBoxClick tests for. The box starts on item 0,
  // which is why the fill trace controls are hidden just below.
  Cube3DValueRangeBox =
      CubeRadioGroup(panel, "value range", {"all", "inside", "outside", "isoline", "picks"}, 0, 3);
  values->addWidget(Cube3DValueRangeBox, row++, 0, 1, 4);
  Cube3DMinValueLabel = new QLabel(QStringLiteral("min."), panel);
  Cube3DMinValueEdit = new QLineEdit(QStringLiteral("0"), panel);
  Cube3DMaxValueLabel = new QLabel(QStringLiteral("max."), panel);
  Cube3DMaxValueEdit = new QLineEdit(QStringLiteral("0"), panel);
  values->addWidget(Cube3DMinValueLabel, row, 0);
  values->addWidget(Cube3DMinValueEdit, row, 1);
  values->addWidget(Cube3DMaxValueLabel, row, 2);
  values->addWidget(Cube3DMaxValueEdit, row++, 3);
  RangePickFillTracesLabel = new QLabel(QStringLiteral("fill traces"), panel);
  RangePickFillTraces = CubeControlSpin(panel, 1, 999, 1);
  values->addWidget(RangePickFillTracesLabel, row, 0, 1, 2);
  values->addWidget(RangePickFillTraces, row++, 2, 1, 2);
  RangePickFillTracesLabel->hide();
  RangePickFillTraces->hide();

  Cube3DFullBox = new QGroupBox(panel);
  auto* full = new QGridLayout(Cube3DFullBox);
  Cube3DFullInterpolBox = CubeRadioGroup(Cube3DFullBox, "select interpol.direction", {"x", "y", "z"}, 0, 3);
  // Starts on item 3, "med.1".
  Cube3DFullShadingBox =
      CubeRadioGroup(Cube3DFullBox, "use filter for shading", {"no", "sqrt", "ln", "med.1", "med.2", ""}, 3, 3);
  Cube3DFullColorBox = CubeRadioGroup(Cube3DFullBox, "", {"gray", "act.p.", "blue", "red"}, 0, 4);
  Cube3DFullIntensityChangeLabel = new QLabel(QStringLiteral("contrast"), Cube3DFullBox);
  Cube3DFullIntensityChange = CubeControlSpin(Cube3DFullBox, 0, 255, 100);
  Cube3DFullShowBox = new QCheckBox(QStringLiteral("show processing box"), Cube3DFullBox);
  UseEnvelopeData = new QCheckBox(QStringLiteral("use envelope data"), Cube3DFullBox);
  UseEnvelopeData->setChecked(true);
  full->addWidget(Cube3DFullInterpolBox, 0, 0, 1, 2);
  full->addWidget(Cube3DFullShadingBox, 1, 0, 1, 2);
  full->addWidget(Cube3DFullColorBox, 2, 0, 1, 2);
  full->addWidget(Cube3DFullIntensityChangeLabel, 3, 0);
  full->addWidget(Cube3DFullIntensityChange, 3, 1);
  full->addWidget(Cube3DFullShowBox, 4, 0, 1, 2);
  full->addWidget(UseEnvelopeData, 5, 0, 1, 2);
  values->addWidget(Cube3DFullBox, row++, 0, 1, 4);
  values->setRowStretch(row, 1);

  // The five plane buttons are one group of which at most one is down; all may be up.
  for (QToolButton* button :
       {Cube3DFrontPlanes, Cube3DBackPlanes, Cube3DScrollPlanes, Cube3DSinglePlanes, Cube3DFullPlanes}) {
    // Uses clicked and not toggled: releasing the other buttons with setChecked does not emit
    // clicked, so one press leads to a single SBAngXChange call. By then the button already has
    // its new state, and if it was just let up the others are left alone.
    connect(button, &QToolButton::clicked, this, [this, button] {
      if (button->isChecked()) {
        for (QToolButton* other :
             {Cube3DFrontPlanes, Cube3DBackPlanes, Cube3DScrollPlanes, Cube3DSinglePlanes, Cube3DFullPlanes}) {
          if (other != button) other->setChecked(false);
        }
      }
      SBAngXChange(button);
    });
  }
  for (QCheckBox* box : {BlackBackground, DisplayRotationAxisBox, Cube3DCutActive, Cube3DShowBorder}) {
    connect(box, &QCheckBox::clicked, this, [this, box] { SBAngXChange(box); });
  }
  // Unlike clicked, valueChanged is also emitted when code sets a new value, so a setValue on
  // these boxes reaches SBAngXChange as well.
  for (QSpinBox* box : {RangePickFillTraces, Cube3DScale}) {
    connect(box, &QSpinBox::valueChanged, this, [this, box] { SBAngXChange(box); });
  }
  for (QSpinBox* box : {CubeCutSizeX, CubeCutSizeY, CubeCutSizeZ}) {
    // The box is passed along because synchronizing needs to know which axis was changed.
    connect(box, &QSpinBox::valueChanged, this, [this, box] { CubeCutSizeXChange(box); });
  }
  connect(Cube3DCutSetToZero, &QPushButton::clicked, this, [this] { Cube3DCutSetToZeroClick(); });
  connect(Cube3DCutSetToMax, &QPushButton::clicked, this, [this] { Cube3DCutSetToMaxClick(); });
  connect(Cube3DValueRangeBox, &platform::RadioGroup::Clicked, this, [this] { Cube3DValueRangeBoxClick(); });
  connect(Cube3DHide, &QCheckBox::clicked, this, [this] { Cube3DHideClick(); });
  connect(Cube3DShading, &QCheckBox::clicked, this, [this] { Cube3DShadingClick(); });
  connect(Cube3DFullInterpolBox, &platform::RadioGroup::Clicked, this, [this] { ShowCubeControlsOfTheModes(); });
  for (QLineEdit* edit : {Cube3DMinValueEdit, Cube3DMaxValueEdit}) {
    // Runs when Enter is pressed or the edit loses focus, not at each key. The returned success
    // flag is not used here.
    connect(edit, &QLineEdit::editingFinished, this, [this] { TakeCubeValueRange(); });
  }
}

// Can be called at any time to bring the controls in line with the present modes and axis counts;
// it reads the buttons but does not press or release them.
void TSnv3DAnalysis::ShowCubeControlsOfTheModes() {
  const bool faces = Cube3DFrontPlanes->isChecked() || Cube3DBackPlanes->isChecked();
  const bool singles = Cube3DSinglePlanes->isChecked() || Cube3DScrollPlanes->isChecked();
  // The pick surfaces are drawn as the full display's cuts.
  const bool full = Cube3DFullPlanes->isChecked() || Picksfor3Dfile1->isChecked();
  // The three boxes are decided independently. With the scroll button down and Picksfor3Dfile1
  // ticked, for example, both the single box and the full box are visible.
  Cube3DCutBox->setVisible(faces);
  Cube3DSingleBox->setVisible(singles);
  Cube3DFullBox->setVisible(full);
  // Must come before the next line, which reads isEnabled(). A tick in shading survives being
  // disabled but does not count meanwhile: with full down, shading ticked and hide cleared, the
  // contrast, filter and colour controls disappear, and they return when hide is ticked again.
  Cube3DShading->setEnabled(full && Cube3DHide->isChecked());
  const bool shading = Cube3DShading->isChecked() && Cube3DShading->isEnabled();
  for (QWidget* w : std::initializer_list<QWidget*>{Cube3DFullIntensityChangeLabel, Cube3DFullIntensityChange,
                                                    Cube3DFullShadingBox, Cube3DFullColorBox}) {
    w->setVisible(shading);
  }
  Cube3DFillScalePanel->setVisible(!full);
  for (QWidget* w : std::initializer_list<QWidget*>{Cube3DScrollEdit, Cube3DScrollLabel, Cube3DScrollSwitchMode}) {
    w->setVisible(Cube3DScrollPlanes->isChecked());
  }
  const Axes3DState& axes = Axes3D;
  Cube3DXCutsMax->setText(QStringLiteral("(%1)").arg(axes.XCount3D));
  Cube3DYCutsMax->setText(QStringLiteral("(%1)").arg(axes.YCount3D));
  Cube3DZCutsMax->setText(QStringLiteral("(%1)").arg(axes.ZCount3D));
  // Only after all visibility and text changes, so that the new size fits what is now shown; the
  // image windows are then arranged with that size in place.
  Cube3DOptions->adjustSize();
  if (Analysis3D.CubeMode) Arrange3DImageWindows();
}

// Brings the three cut sizes into agreement after one of them changes: first scales them if
// synchronized, then limits each to its axis maximum, then redraws if wanted.
void TSnv3DAnalysis::CubeCutSizeXChange(QObject* sender) {
  // The setValue calls below emit valueChanged at once and would re-enter here with another box as
  // sender, rescaling and redrawing again. The flag makes those nested calls return immediately.
  if (!cubeCutSizeEnabled_) return;
  cubeCutSizeEnabled_ = false;
  const Axes3DState& axes = Axes3D;
  if (CubeCutSynchronize->isChecked()) {
    auto* box = qobject_cast<QSpinBox*>(sender);
    // The count of the changed axis is the base of the scaling. A sender that is not a spin box
    // gives a null box and falls through to the z count, but the test below then skips the
    // scaling; that test also prevents a division by zero on an empty axis.
    const int32_t n = box == CubeCutSizeX ? axes.XCount3D : box == CubeCutSizeY ? axes.YCount3D : axes.ZCount3D;
    if (box != nullptr && n > 0) {
      // Read once before the boxes are written, since the sender is among them. With counts 200,
      // 100 and 400 and y set to 25, n is 100, so x becomes 50, y stays 25 and z becomes 100.
      const double v = box->value();
      CubeCutSizeX->setValue(static_cast<int32_t>(std::lround(v * axes.XCount3D / n)));
      CubeCutSizeY->setValue(static_cast<int32_t>(std::lround(v * axes.YCount3D / n)));
      CubeCutSizeZ->setValue(static_cast<int32_t>(std::lround(v * axes.ZCount3D / n)));
    }
  }
  // Limiting comes after scaling and treats each axis separately, so it may break the proportion:
  // if z in the example above may be at most 80, it ends at 80 while x and y keep 50 and 25.
  CubeCutSizeX->setValue(std::min(CubeCutSizeX->value(), Cube3DXmax->value()));
  CubeCutSizeY->setValue(std::min(CubeCutSizeY->value(), Cube3DYmax->value()));
  CubeCutSizeZ->setValue(std::min(CubeCutSizeZ->value(), Cube3DZmax->value()));
  // Still under the flag, so cut size changes made during the redraw are not handled again. While
  // another redraw is busy, or with Cube3DActualize off, the new sizes just stay in the boxes.
  if (Cube3DActualize->isChecked() && !cubeRedrawBusy_) RedrawCubes(false);
  cubeCutSizeEnabled_ = true;
}

void TSnv3DAnalysis::Cube3DCutSetToZeroClick() {
  // Each box that really changes runs CubeCutSizeXChange, so up to three redraws can follow; a box
  // already at 0 emits nothing. With synchronize on, the first change takes the other two to 0 as
  // well.
  for (QSpinBox* box : {CubeCutSizeX, CubeCutSizeY, CubeCutSizeZ}) box->setValue(0);
}

// Sets the boxes one after another, each change passing through CubeCutSizeXChange; with
// synchronize on, a change also rescales the other two before they are limited.
void TSnv3DAnalysis::Cube3DCutSetToMaxClick() {
  CubeCutSizeX->setValue(Cube3DXmax->value());
  CubeCutSizeY->setValue(Cube3DYmax->value());
  CubeCutSizeZ->setValue(Cube3DZmax->value());
}

// Swaps the min. and max. edits for the fill trace controls when "picks" is chosen, and back for
// any other item. It changes visibility only; the typed limits are kept.
void TSnv3DAnalysis::Cube3DValueRangeBoxClick() {
  const bool picks = Cube3DValueRangeBox->ItemIndex() == 4;
  for (QWidget* w : std::initializer_list<QWidget*>{Cube3DMinValueEdit, Cube3DMinValueLabel, Cube3DMaxValueEdit,
                                                    Cube3DMaxValueLabel}) {
    w->setVisible(!picks);
  }
  RangePickFillTraces->setVisible(picks);
  RangePickFillTracesLabel->setVisible(picks);
}

void TSnv3DAnalysis::Cube3DHideClick() { ShowCubeControlsOfTheModes(); }

void TSnv3DAnalysis::Cube3DShadingClick() { ShowCubeControlsOfTheModes(); }

// Takes both typed limits into cubeMinValue_ and cubeMaxValue_; true means that both edits were
// accepted.
bool TSnv3DAnalysis::TakeCubeValueRange() {
  double low = cubeMinValue_;
  double high = cubeMaxValue_;
  // The && stops at the first failure: if the minimum is refused, the maximum edit is not looked
  // at and high keeps the stored value.
  const bool taken = TakeTypedReal(*Cube3DMinValueEdit, low) && TakeTypedReal(*Cube3DMaxValueEdit, high);
  // Both members are written even when the result is false, so an accepted minimum takes effect
  // although the maximum was refused.
  cubeMinValue_ = static_cast<float>(low);
  cubeMaxValue_ = static_cast<float>(high);
  return taken;
}

}  // namespace threed
