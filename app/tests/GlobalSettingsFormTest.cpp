/*
 * Tests the global settings dialog in both directions: shared state copied into the controls, and
 * control changes written back into that state. The fixture starts every test from the start-up
 * state, and CreateForm builds the dialog, publishes it in GlobalSettingsForm and runs FormCreate,
 * which copies settings into controls. A setting that a test wants to see at creation must
 * therefore be assigned before CreateForm. Afterwards the tests act as a user would, by setting
 * text, values, checks or clicks, and read the result from GlobalSettings, LayerShow,
 * velocity::CoreOptions and similar globals. Windows of other modules are stood in for by real or
 * minimal named windows, and refused input is read from the scripted prompter.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/forms/DataAnalysis.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/TravelTimeAnalysisForm.h"
#include "platform/ScriptedPrompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/ScrolledForm.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "plot/PlotOptionSetup.h"
#include "app/forms/ShellFormsState.h"
#include "shell/state/ShellState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/GlobalSettings.h"
#include "shell/text/NumberFormat.h"
#include "app/forms/GlobalSettingsForm.h"
#include "velocity/VelocityState.h"
#include "app/settingsfile/GlobalIniFile.h"

namespace shell {
namespace {

using platform::Color;
using platform::RgbColor;

// Reads the ButtonText role because the colour buttons show a chosen colour as the colour of their
// own caption. The result is rebuilt as a platform colour so that it compares directly with the
// stored setting.
Color TextColorOf(const QWidget* widget) {
  const QColor color = widget->palette().color(QPalette::ButtonText);
  return RgbColor(color.red(), color.green(), color.blue());
}

// The opposite conversion, needed wherever a test hands a platform colour to Qt: as the colour
// dialog's current colour and when a button's palette is put back.
QColor ToQColorForTest(Color color) {
  return QColor(platform::RedOf(color), platform::GreenOf(color), platform::BlueOf(color));
}

// Reads the Window role, which Qt paints behind a child widget only while autoFillBackground is
// on. A test of a visible background has to check that flag as well.
Color BackgroundOf(const QWidget* widget) {
  const QColor color = widget->palette().color(QPalette::Window);
  return RgbColor(color.red(), color.green(), color.blue());
}

// Every setting, mirror and neighbour the dialog touches starts at its start-up value, on a
// display of 32 bits per pixel with '.' as the decimal separator.
class GlobalSettingsFormTest : public platform::testsupport::SharedStateTest {
 protected:
  // The base class runs first, then the two values the handlers compute with: the colour depth
  // divides bitmap bytes into pixels, and the separator governs how numbers are read from text and
  // written to it.
  void SetUp() override {
    SharedStateTest::SetUp();
    Display.DisplayBitsPerPixel = 32;
    SetDecimalSeparator('.');
  }
  // The global pointer is cleared before the dialog is destroyed, so nothing can reach a dead
  // dialog through it. The separator is set back because some tests leave ',' behind, which would
  // change how later tests read their numbers.
  void TearDown() override {
    GlobalSettingsForm = nullptr;
    form_.reset();
    SetDecimalSeparator('.');
    SharedStateTest::TearDown();
  }

  // Creates the dialog as the start-up does, after the settings were read.
  TGlobalSettingsForm& CreateForm() {
    // The constructor alone gives only the designed states; FormCreate is what brings in the
    // settings. The pointer is published before that call, so code reached from FormCreate already
    // finds the dialog. The fixture keeps ownership, and the returned reference is valid until
    // TearDown or the next CreateForm.
    form_ = std::make_unique<TGlobalSettingsForm>();
    GlobalSettingsForm = form_.get();
    form_->FormCreate();
    return *form_;
  }

  // The next run of ColorDialog1 is answered with `color`, or cancelled without one.
  void AnswerColorDialog(std::optional<Color> color) {
    // Call this before the click that opens the dialog. The click does not return until the dialog
    // is answered, so the answer has to be queued already, and the zero timer fires inside the
    // dialog's own event loop.
    TGlobalSettingsForm* form = form_.get();
    // The form is the timer's context object, so the call is dropped if the form is destroyed
    // first. The colour is captured by value because this method has returned long before the
    // lambda runs.
    QTimer::singleShot(0, form, [form, color] {
      ASSERT_TRUE(form->ColorDialog1->isVisible());
      if (color) {
        form->ColorDialog1->setCurrentColor(ToQColorForTest(*color));
        form->ColorDialog1->accept();
      } else {
        form->ColorDialog1->reject();
      }
    });
  }

  // The declaration order matters: scopedPrompter_ refers to prompter_, so it must be constructed
  // after it and destroyed before it. The dialog comes last and so goes first, while the prompter
  // is still installed.
  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter scopedPrompter_{prompter_};
  std::unique_ptr<TGlobalSettingsForm> form_;
};

// A window of another module as that module builds it: a named top-level window holding named
// controls.
struct NeighbourWindow {
  // The object name is the link to the code under test, which finds such a window by name and not
  // through a pointer. Creating the struct makes the window findable, and leaving the scope takes
  // it away again.
  explicit NeighbourWindow(const char* formName) { window.setObjectName(QString::fromLatin1(formName)); }
  // The action is a child of the window, so the window deletes it and a search among the window's
  // children finds it. It must be checkable, as setChecked has no effect on an action that is not.
  QAction* AddMenuItem(const char* name) {
    auto* item = new QAction(&window);
    item->setObjectName(QString::fromLatin1(name));
    item->setCheckable(true);
    return item;
  }
  // Built without a parent, which makes it a top-level window.
  QWidget window;
};

// Qt has no common caption accessor, so the control is tried as button, label and group box in
// turn. Another kind of control yields a marker text that matches no expected caption, so the
// comparison fails readably instead of crashing.
QString CaptionOf(const QWidget* control) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(control)) return group->title();
  return QStringLiteral("<no caption>");
}

// The form is built without FormCreate, so names, captions and items must all come from the
// constructor. Names are checked along with captions because controls can be looked up by object
// name. A mnemonic counts as part of the text, hence "&close".
TEST_F(GlobalSettingsFormTest, ControlsCarryTheirNamesCaptionsAndItems) {
  TGlobalSettingsForm form;
  const std::vector<std::pair<const char*, const char*>> captions = {
      {"CoreGroupBox", "core parameters"},
      {"BarSizeLabel", "bar size"},
      {"SaveCoreFile", "save corefile"},
      {"SaveVLAFile", "save VLA-file"},
      {"ShowCoreBorder", "show border"},
      {"ShowCoreLabel", "show label"},
      {"CoreAutoLoad", "autom.load"},
      {"CoreQuality", "quality factor"},
      {"CoreUseXYTraceHeaderCoordinates", "use xy-traceh.coord."},
      {"SaveVel2DMFiles", "save vel, 2dm-files"},
      {"ScsiTapeGroup", "ScsiTape parameters"},
      {"SCSIIDLabel", "SCSI-ID:"},
      {"SCSIWaitLabel", "SCSIWait(ms):"},
      {"PickGroupBox", "pick parameters"},
      {"PickDisplayLabel", "display every n.pick"},
      {"PickCorrectTracesLabel", "pickcorrect traces:"},
      {"PlotPicksOnSecondLine", "plot on 2.line"},
      {"DecimalPointNumberLabel", "decimal places: "},
      {"PointNumberLabel", "places: "},
      {"PickCorrXYCoordLabel", "corr.xy-coord.bin(%)"},
      {"PickColorPanel", "color"},
      {"ShowPickDifferences", "show pickdifferences"},
      {"UsePickDiffDistance", "keep distance"},
      {"CloseButton", "&close"},
      {"CMPVelocityGroupBox", "CMP-velocity parameters"},
      {"CMPVelModelDividorLabel", "model scale"},
      {"CMPVelCurvesSizeLabel", "curves size"},
      {"CMPVelCurvesColor", "color"},
      {"CMPVelCurvesPenSizeLabel", "pen size: "},
      {"CMPNMOEnsemblesFactorLabel", "NMO scale"},
      {"CMPAnalysisFactorLabel", "analysis scale"},
      {"CMPRepaint", "repaint images"},
      {"CMPUpdate", "update"},
      {"ScrollSizeLabel", "ScrollSize:"},
      {"HypLabel5", "delay value:"},
      {"Label1", "decimal separator:"},
      {"BitmapSizeLabel", "bitmap size[kb]: "},
      {"GPSMapAPIKeyLabel", "GPS map key:"},
      {"GPSMapAPIKeyOwn", "own key"},
      {"SynchronizeScroll", "synchronize scrolling"},
      {"CompletePlotScroll", "complete plot by scrolling"},
      {"CheckDiskSpace", "check disk space"},
      {"KeepExistingParFiles", "read exist.par.-files for direct import"},
      {"DoubleCheckFileFilter", "double check filefilter"},
      {"NMEARadioGroup", "NMEA String"},
      {"WhiteBackgroundForFreeDatarange", "White background for free datarange"},
      {"LayerShowGroupBox", "LayerShow parameters"},
      {"ShowLayerNumber", "number"},
      {"LayerShowColorA", "color"},
      {"LayerShowThickA", "thick"},
      {"LayerShowDashA", "dash"},
      {"ThickLineLabel", "thick line"},
      {"Modelling_TravelTimeGroupBox", "Modelling and traveltimeanalysis"},
      {"ModDefDistDim", "def.dist.dim."},
      {"ModMaxDistanceForLineCombinationLabel", "max.diff. for traveltimelines"},
      {"ModUseCodeForTravelTimeDiscrimation", "use code f.discr."},
      {"ModUseShotForTravelTimeDiscrimation", "use shot f.discr."},
      {"CommentMarkerLabel", "construction change marker: "},
      {"CommentMarkerTransparent", "transp. comm.marker"},
      {"MarkerType", "MarkerType"},
      {"CommentMarkerUpdateGPSFile", "update from GPS ASCII-file"},
      {"CommentMarkerFileFromDataFileName", "add. filename for comment.fil"}};
  for (const auto& [name, caption] : captions) {
    const QWidget* control = form.findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(CaptionOf(control).toStdString(), caption) << name;
  }
  // These controls have no fixed caption to compare, so only their existence under the expected
  // name is checked.
  for (const char* name : {"BarSizeEdit",
                           "SCSIIDEdit",
                           "SCSIWaitEdit",
                           "PickDisplayEdit",
                           "PickCorrectTracesEdit",
                           "DecimalPointNumberEdit",
                           "PointNumberEdit",
                           "PickCorrXYCoordEdit",
                           "PickSymbols",
                           "PickDifferenceBox",
                           "CMPVelModelDividorEdit",
                           "CMPVelCurvesSizeEdit",
                           "CMPVelCurvesPenSizeEdit",
                           "CMPNMOEnsemblesFactor",
                           "CMPAnalysisFactor",
                           "GroupBox1",
                           "ScrollSizeCombo",
                           "HypEdit5",
                           "DecimalSeparatorEdit",
                           "BitmapSizeEdit",
                           "GPSMapAPIKey",
                           "LayerShowColorEdit",
                           "ThickLineEdit",
                           "ModMaxDistanceForLineCombination",
                           "MarkerGroupBox",
                           "CommentMarkerEdit",
                           "ColorDialog1"}) {
    EXPECT_NE(form.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
  }

  // The order of the items is part of the contract, because the index is what gets stored and
  // compared. Index 1 of ModDefDistDim, for example, has to be "FOOT", since choosing it sets the
  // unit to "ft".
  const std::vector<std::pair<platform::RadioGroup*, QStringList>> radioItems = {
      {form.CoreQuality, {"ignore", "show", "use f.colors"}},
      {form.PickSymbols, {"* sym", "- sym", "line"}},
      {form.NMEARadioGroup, {"$G*GGA", "$GNLLQ"}},
      {form.ModDefDistDim, {"METER", "FOOT"}},
      {form.MarkerType, {"rectangle", "dashed line"}}};
  for (const auto& [group, items] : radioItems) EXPECT_EQ(group->Items(), items) << group->objectName().toStdString();
  // The texts matter beyond their looks: the handler takes the scroll size from the number behind
  // "1/", so the item "1/50" stores 50.
  QStringList scrollItems;
  for (int i = 0; i < form.ScrollSizeCombo->count(); ++i) scrollItems.append(form.ScrollSizeCombo->itemText(i));
  EXPECT_EQ(scrollItems,
            QStringList({"1/1", "1/2", "1/5", "1/10", "1/20", "1/50", "1/100", "1/200", "1/500", "1/1000"}));
  EXPECT_EQ(form.DecimalSeparatorEdit->toolTip().toStdString(),
            "enter the character for separating floating point values - e.g.  \",\" or \".\"");
  EXPECT_EQ(form.UsePickDiffDistance->toolTip().toStdString(),
            "if not activated the position of the second pick is automatically moved to the position of the first one");
}

TEST_F(GlobalSettingsFormTest, StartsWithTheDesignedStates) {
  // Both values differ from the designed controls, which stand at METER and 6. If a handler ran
  // during construction, it would overwrite them with "m" and 6, and the checks at the end of the
  // test would show it.
  GlobalSettings.ModellingDistanceUnit = "ft";
  GlobalSettings.PickDecimalPlaces = 9;
  TGlobalSettingsForm form;
  const std::vector<std::pair<QAbstractButton*, bool>> boxes = {{form.SaveCoreFile, true},
                                                                {form.SaveVLAFile, true},
                                                                {form.ShowCoreLabel, true},
                                                                {form.SaveVel2DMFiles, true},
                                                                {form.ShowPickDifferences, true},
                                                                {form.SynchronizeScroll, true},
                                                                {form.ModUseShotForTravelTimeDiscrimation, true},
                                                                {form.ShowCoreBorder, false},
                                                                {form.CoreAutoLoad, false},
                                                                {form.CoreUseXYTraceHeaderCoordinates, false},
                                                                {form.UsePickDiffDistance, false},
                                                                {form.CMPRepaint, false},
                                                                {form.CMPUpdate, false},
                                                                {form.CompletePlotScroll, false},
                                                                {form.CheckDiskSpace, false},
                                                                {form.KeepExistingParFiles, false},
                                                                {form.DoubleCheckFileFilter, false},
                                                                {form.WhiteBackgroundForFreeDatarange, false},
                                                                {form.LayerShowThickA, false},
                                                                {form.LayerShowDashA, false},
                                                                {form.ModUseCodeForTravelTimeDiscrimation, false},
                                                                {form.CommentMarkerTransparent, false},
                                                                {form.CommentMarkerUpdateGPSFile, false},
                                                                {form.CommentMarkerFileFromDataFileName, false},
                                                                {form.GPSMapAPIKeyOwn, false},
                                                                {form.PlotPicksOnSecondLine, false}};
  for (const auto& [box, checked] : boxes) EXPECT_EQ(box->isChecked(), checked) << box->objectName().toStdString();
  // PlotPicksOnSecondLine must be checkable, as it keeps its pressed state like a check box and is
  // released by a second click.
  EXPECT_TRUE(form.PlotPicksOnSecondLine->isCheckable());

  for (platform::RadioGroup* group :
       {form.CoreQuality, form.PickSymbols, form.NMEARadioGroup, form.ModDefDistDim, form.MarkerType}) {
    EXPECT_EQ(group->ItemIndex(), 0) << group->objectName().toStdString();
  }
  // One spin box with its designed range and start value. The range matters because QSpinBox
  // forces a value outside it to the nearest end before the handler sees it.
  struct SpinStart {
    QSpinBox* spin;
    int minimum, maximum, value;
  };
  // PickCorrXYCoordEdit spans the whole 32-bit range, so negative input gets through.
  // BitmapSizeEdit counts kilobytes: its maximum of 320000 gives 327,680,000 bytes, which still
  // fits the 32-bit setting.
  for (const SpinStart& s : std::vector<SpinStart>{{form.DecimalPointNumberEdit, 0, 10, 6},
                                                   {form.PointNumberEdit, 2, 20, 14},
                                                   {form.PickCorrXYCoordEdit, INT32_MIN, INT32_MAX, 100},
                                                   {form.CMPVelModelDividorEdit, 10, 100, 25},
                                                   {form.CMPNMOEnsemblesFactor, 20, 100, 100},
                                                   {form.CMPAnalysisFactor, 20, 300, 100},
                                                   {form.BitmapSizeEdit, 4000, 320000, 4000},
                                                   {form.LayerShowColorEdit, 1, 100, 1},
                                                   {form.ThickLineEdit, 2, 50, 2}}) {
    const std::string name = s.spin->objectName().toStdString();
    EXPECT_EQ(s.spin->minimum(), s.minimum) << name;
    EXPECT_EQ(s.spin->maximum(), s.maximum) << name;
    EXPECT_EQ(s.spin->value(), s.value) << name;
  }
  EXPECT_EQ(form.SCSIWaitEdit->text(), "0");
  EXPECT_EQ(form.CMPVelCurvesPenSizeEdit->text(), "1");
  // Uses isHidden because the dialog is never shown here. isVisible would be false for every child
  // of an unshown window and could not tell a hidden group from an ordinary one.
  EXPECT_TRUE(form.ScsiTapeGroup->isHidden());
  EXPECT_TRUE(form.GPSMapAPIKeyOwn->isHidden());
  EXPECT_FALSE(form.GPSMapAPIKey->isEnabled());
  EXPECT_FALSE(form.CoreGroupBox->isHidden());
  // Building the dialog runs no handler: the settings keep their values.
  EXPECT_EQ(GlobalSettings.ModellingDistanceUnit, "ft");
  EXPECT_EQ(GlobalSettings.PickDecimalPlaces, 9);
}

TEST_F(GlobalSettingsFormTest, CreationShowsTheSettingsInTheControls) {
  GlobalSettingsState& s = GlobalSettings;
  // The settings are chosen against the designed states: boxes designed as checked get 0, and
  // boxes designed as unchecked get 1. A control that FormCreate failed to set would keep its
  // design and fail its check.
  s.SynchronizeScrolling = 0;
  s.CheckDiskSpaceSetting = 1;
  s.KeepExistingParFiles = 1;
  s.CommentMarkerTransparent = 1;
  s.CommentMarkerUpdateGPSFile = 1;
  s.ShowCoreBorder = 1;
  s.ShowCoreLabel = 0;
  s.CMPRepaintImages = 1;
  FileFilters.DoubleCheckFileFilter = 1;
  plot::PlotHost.WhiteBackgroundForFreeDatarange = true;
  s.CommentMarkerFileFromDataFileName = 1;
  s.CompletePlotScroll = 1;
  // The profile's distance dimension picks the default modelling unit. FOOT selects index 1, which
  // sets the unit to "ft" and converts the vacuum velocity: 0.3 m divided by 0.3048 m per foot is
  // about 0.984.
  FileHeader.DistanceDimension = "FOOT";
  s.PickSymbol = 2;
  s.MarkerType = 1;
  s.PlotPicksOnSecondLine = true;
  s.PicksColor = RgbColor(1, 2, 3);
  s.GPSMapAPIKey = "user-key-1";

  TGlobalSettingsForm& form = CreateForm();

  for (QAbstractButton* box : std::initializer_list<QAbstractButton*>{
           form.CheckDiskSpace, form.KeepExistingParFiles, form.CommentMarkerTransparent,
           form.CommentMarkerUpdateGPSFile, form.ShowCoreBorder, form.CMPRepaint, form.DoubleCheckFileFilter,
           form.WhiteBackgroundForFreeDatarange, form.CommentMarkerFileFromDataFileName, form.CompletePlotScroll,
           form.PlotPicksOnSecondLine}) {
    EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
  }
  EXPECT_FALSE(form.SynchronizeScroll->isChecked());
  EXPECT_FALSE(form.ShowCoreLabel->isChecked());
  EXPECT_TRUE(FileHeader.CheckDiskSpace);  // the write routines see the box

  EXPECT_EQ(form.ModDefDistDim->ItemIndex(), 1);
  EXPECT_EQ(s.ModellingDistanceUnit, "ft");
  EXPECT_FLOAT_EQ(s.ModellingVacuumVelocity, 0.984F);
  EXPECT_EQ(form.PickSymbols->ItemIndex(), 2);
  EXPECT_EQ(form.MarkerType->ItemIndex(), 1);
  // GlobalSettingsControls mirrors the selected indices as plain state that can be read without
  // the dialog. The mirrors have to agree with the groups as soon as creation is over, before the
  // user touches anything.
  EXPECT_EQ(GlobalSettingsControls.ModDefDistDim.ItemIndex, 1);
  EXPECT_EQ(GlobalSettingsControls.PickSymbols.ItemIndex, 2);
  EXPECT_EQ(GlobalSettingsControls.MarkerType.ItemIndex, 1);

  EXPECT_EQ(TextColorOf(form.PickColorPanel), RgbColor(1, 2, 3));
  // A key that is already stored makes the field and its label usable at creation, although the
  // design has the field disabled. The text is loaded but masked from the start.
  EXPECT_TRUE(form.GPSMapAPIKey->isEnabled());
  EXPECT_TRUE(form.GPSMapAPIKeyLabel->isEnabled());
  EXPECT_EQ(form.GPSMapAPIKey->text(), "user-key-1");
  EXPECT_EQ(form.GPSMapAPIKey->echoMode(), QLineEdit::Password);
  for (QWidget* control : std::initializer_list<QWidget*>{form.LayerShowGroupBox, form.CMPVelocityGroupBox,
                                                          form.SynchronizeScroll, form.CommentMarkerEdit}) {
    EXPECT_FALSE(control->isHidden()) << control->objectName().toStdString();
  }
}

TEST_F(GlobalSettingsFormTest, CreationKeepsTheDesignForValuesOutsideTheChoices) {
  GlobalSettings.SynchronizeScrolling = 2;  // only 1 checks a box
  // The group has three items, so 2 is the last valid index. Both 3 here and -1 for the marker
  // type are ignored, and the groups stay at their designed index 0.
  GlobalSettings.PickSymbol = 3;
  GlobalSettings.MarkerType = -1;
  FileHeader.DistanceDimension = "METER";

  TGlobalSettingsForm& form = CreateForm();

  EXPECT_FALSE(form.SynchronizeScroll->isChecked());
  // The setting ends as 0 and not as 2: the box goes from its designed check to unchecked, and the
  // setting follows the box.
  EXPECT_EQ(GlobalSettings.SynchronizeScrolling, 0);
  EXPECT_EQ(form.PickSymbols->ItemIndex(), 0);
  EXPECT_EQ(form.MarkerType->ItemIndex(), 0);
  EXPECT_EQ(form.ModDefDistDim->ItemIndex(), 0);
  EXPECT_EQ(GlobalSettings.ModellingDistanceUnit, "m");
}

TEST_F(GlobalSettingsFormTest, QuickTwoDEditionHidesWhatItLacks) {
  // The mode has to be set before the dialog is created, because creation decides what is hidden.
  // ScsiTapeGroup is hidden by design in any mode; the other controls listed disappear on account
  // of this one.
  Globals.Quick2DMode = true;
  TGlobalSettingsForm& form = CreateForm();
  for (QWidget* control : std::initializer_list<QWidget*>{
           form.LayerShowGroupBox, form.Modelling_TravelTimeGroupBox, form.ScsiTapeGroup, form.CMPVelocityGroupBox,
           form.CommentMarkerLabel, form.CommentMarkerEdit, form.KeepExistingParFiles, form.SynchronizeScroll}) {
    EXPECT_TRUE(control->isHidden()) << control->objectName().toStdString();
  }
  EXPECT_FALSE(form.PickGroupBox->isHidden());
  EXPECT_FALSE(form.CommentMarkerTransparent->isHidden());
}

TEST_F(GlobalSettingsFormTest, PageEndsTwoPixelsBesideThePickGroupAndTheWindowShowsAllOfItWhereThereIsRoom) {
  TGlobalSettingsForm& form = CreateForm();
  // With 4000 x 4000 pixels of room the screen sets no limit, so the size comes from the page
  // alone. PickGroupBox is the control that marks the page's right and lower ends, with a margin
  // of 2 pixels.
  platform::FitScrolledForm(form, QSize(4000, 4000));
  form.show();
  const QRect pick = form.PickGroupBox->geometry();
  EXPECT_EQ(form.width(), pick.x() + pick.width() + 2);
  EXPECT_EQ(form.height(), pick.y() + pick.height() + 2);

  // On the smallest screen the page scrolls; its bottom right corner can be reached.
  const QSize room(platform::testsupport::SmallestScreenWidth, platform::testsupport::SmallestScreenHeight);
  platform::FitScrolledForm(form, room);
  EXPECT_LE(form.width(), room.width());
  EXPECT_LE(form.height(), room.height());
  auto* area = form.findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  // Scrolls just far enough to show the point 2 pixels beyond the group, with no extra margin.
  // Reaching that point means the whole page can be reached.
  area->ensureVisible(pick.right() + 2, pick.bottom() + 2, 0, 0);
  // The last pixel inside the group is at width - 1 and height - 1. Mapping it into the viewport
  // takes the scroll offset into account, so the check below tells whether the corner is really on
  // view.
  const QPoint corner = form.PickGroupBox->mapTo(area->viewport(), QPoint(pick.width() - 1, pick.height() - 1));
  EXPECT_TRUE(area->viewport()->rect().contains(corner));
}

TEST_F(GlobalSettingsFormTest, ActivationShowsTheSettingsAndStoresThemAgain) {
  GlobalSettingsState& s = GlobalSettings;
  s.PlotDelay = 7;
  s.PickDisplayStep = 3;
  s.PickCorrectTraces = 4;
  s.PickDecimalPlaces = 3;
  s.PickPlaces = 12;
  s.CoreBarSize = 20;
  s.SCSIWait = 100;
  s.SCSIID = 8;
  // 5000 lies beyond the smallest fraction offered, 1/1000. Activation shows that last choice, and
  // the setting is brought down to 1000 with it.
  s.ScrollSize = 5000;
  // The spin shows the scale in hundredths: 0.33 appears as 33, and 33 / 100 goes back to the
  // setting unchanged.
  s.CMPDisplayScale = 0.33F;
  s.CMPCurvesSize = 200;
  s.CMPCurvesPenSize = 3;
  s.ConstructionChangeMarker = "change";
  // Not a whole number of kilobytes: 16709980 / 1024 is 16318.3, so the spin shows 16318. The
  // stored value becomes 16318 * 1024 = 16709632, which is 348 bytes less than before. At 4 bytes
  // per pixel that makes 16318 * 256 pixels.
  s.MaxBitmapBytes = 16709980;
  s.PickCorrXYCoordBin = 50;
  s.TravelTimeLineMaxDistance = 12.5F;
  LayerShow.LayerShowColors[1] = RgbColor(9, 8, 7);
  LayerShow.LayerThickFlags[1] = 1;
  TGlobalSettingsForm& form = CreateForm();
  // Changed after creation and before activation, so activation must write numbers with the comma
  // and read them back the same way. 12.5 has to appear as "12,5" and still be stored as 12.5.
  SetDecimalSeparator(',');

  // Filling the controls runs their handlers, which store each value again. The checks therefore
  // cover both halves, the text shown and the setting after the round trip.
  form.FormActivate();

  EXPECT_EQ(form.HypEdit5->text(), "7");
  EXPECT_EQ(form.PickDisplayEdit->text(), "3");
  EXPECT_EQ(form.PickCorrectTracesEdit->text(), "4");
  EXPECT_EQ(form.DecimalPointNumberEdit->value(), 3);
  EXPECT_EQ(form.PointNumberEdit->value(), 12);
  EXPECT_EQ(form.BarSizeEdit->text(), "20");
  EXPECT_EQ(form.SCSIWaitEdit->text(), "100");
  EXPECT_EQ(form.SCSIIDEdit->text(), "8");
  EXPECT_EQ(form.ScrollSizeCombo->currentText(), "1/1000");
  EXPECT_EQ(s.ScrollSize, 1000);
  EXPECT_EQ(form.DecimalSeparatorEdit->text(), ",");
  EXPECT_EQ(DecimalSeparator(), ',');
  EXPECT_EQ(form.CMPVelModelDividorEdit->value(), 33);
  EXPECT_FLOAT_EQ(s.CMPDisplayScale, 0.33F);
  EXPECT_EQ(form.CMPVelCurvesSizeEdit->text(), "200");
  EXPECT_EQ(form.CMPVelCurvesPenSizeEdit->text(), "3");
  EXPECT_EQ(form.CommentMarkerEdit->text(), "change");
  EXPECT_EQ(form.PickCorrXYCoordEdit->value(), 50);
  EXPECT_EQ(form.ModMaxDistanceForLineCombination->text(), "12,5");
  EXPECT_FLOAT_EQ(s.TravelTimeLineMaxDistance, 12.5F);
  EXPECT_EQ(TextColorOf(form.LayerShowColorA), RgbColor(9, 8, 7));
  EXPECT_TRUE(form.LayerShowThickA->isChecked());
  EXPECT_FALSE(form.LayerShowDashA->isChecked());
  // The spin shows whole kilobytes, and its handler stores them back as bytes.
  EXPECT_EQ(form.BitmapSizeEdit->value(), 16318);
  EXPECT_EQ(s.MaxBitmapBytes, 16318 * 1024);
  EXPECT_EQ(Globals.MaxBitmapPixels, 16318 * 256);
  // Every text written by activation was also parsed by a handler. An empty message list shows
  // that writing and parsing use the same separator.
  EXPECT_TRUE(prompter_.Messages().empty());

  // The settings writer may have switched the default distance unit meanwhile.
  SelectModDefDistDim(1);
  // The lower end of the range: 0 cannot be a denominator, so activation shows "1/1" and stores 1.
  s.ScrollSize = 0;
  form.FormActivate();
  EXPECT_EQ(form.ModDefDistDim->ItemIndex(), 1);
  EXPECT_EQ(form.ScrollSizeCombo->currentText(), "1/1");
  EXPECT_EQ(s.ScrollSize, 1);
}

// The dialog and the settings file keep one range: whatever the dialog lets the user choose
// comes back unchanged at the next start.
TEST_F(GlobalSettingsFormTest, DialogChoicesSurviveTheSettingsFile) {
  TGlobalSettingsForm& form = CreateForm();
  platform::testsupport::TempFolder folder;
  const std::string path = folder / "Sonvexw.Ini";
  for (int i = 0; i < form.ScrollSizeCombo->count(); ++i) {
    const QString choice = form.ScrollSizeCombo->itemText(i);
    form.ScrollSizeCombo->setCurrentIndex(i);
    // The handlers are called directly because Qt signals only real changes. From the second pass
    // on, the bitmap spin already stands at its minimum, and setValue would run nothing.
    form.ScrollSizeComboChange();
    form.BitmapSizeEdit->setValue(form.BitmapSizeEdit->minimum());
    form.BitmapSizeEditChange();
    const int32_t chosenScroll = GlobalSettings.ScrollSize;
    const int32_t chosenBitmap = GlobalSettings.MaxBitmapBytes;
    ASSERT_TRUE(WriteGlobalIniFile(path));
    // Overwrites the settings between writing and reading. Without this, the comparisons below
    // would hold even if ReadGlobalIniFile read nothing.
    GlobalSettings.ScrollSize = 10;
    GlobalSettings.MaxBitmapBytes = 16709980;
    ReadGlobalIniFile(path);
    EXPECT_EQ(GlobalSettings.ScrollSize, chosenScroll) << choice.toStdString();
    EXPECT_EQ(GlobalSettings.MaxBitmapBytes, chosenBitmap);
    EXPECT_EQ(QStringLiteral("1/") + QString::number(GlobalSettings.ScrollSize), choice);
  }
  // The smallest bitmap the spin offers (4,000 kB) lies above the common floor of 4,000,000 bytes.
  EXPECT_EQ(GlobalSettings.MaxBitmapBytes, 4000 * 1024);
  // The minimum is lowered first, since the spin would otherwise turn 1 back into 4000. One
  // kilobyte is 1024 bytes, far below the floor, so the handler stores 4,000,000 instead.
  form.BitmapSizeEdit->setMinimum(1);
  form.BitmapSizeEdit->setValue(1);
  form.BitmapSizeEditChange();
  EXPECT_EQ(GlobalSettings.MaxBitmapBytes, 4000000);
}

TEST_F(GlobalSettingsFormTest, NumericEditsConvertRoundAndLimit) {
  TGlobalSettingsForm& form = CreateForm();
  GlobalSettingsState& s = GlobalSettings;
  // One typed text: the setting holds `before`, the text is entered in `edit`, and the setting
  // must then hold `after`. For refused text the two are equal, and `message` is the one error
  // expected.
  struct Case {
    QLineEdit* edit;
    int32_t* target;
    const char* text;
    int32_t before;
    int32_t after;
    const char* message;  // nullptr: none
  };
  // An empty field or a lone "-" is a number still being typed, so the setting is kept without a
  // message. Halves round to the even neighbour: 3.5 gives 4, but 2.5 gives 2. "1e12" is a valid
  // floating point number that does not fit 32 bits, hence the integer message. The SCSI fields
  // are read as integers at once, so "7.5" is refused there. Values out of range are limited
  // silently: the bar size to 0..500, the pen size to 1..5.
  const std::vector<Case> cases = {
      {form.HypEdit5, &s.PlotDelay, "0", 7, 1, nullptr},
      {form.HypEdit5, &s.PlotDelay, "-", 7, 7, nullptr},
      {form.HypEdit5, &s.PlotDelay, "", 7, 7, nullptr},
      {form.HypEdit5, &s.PlotDelay, "3.5", 7, 4, nullptr},
      {form.HypEdit5, &s.PlotDelay, "2.5", 7, 2, nullptr},
      {form.HypEdit5, &s.PlotDelay, "abc", 7, 7, "'abc' is not a valid floating point value"},
      {form.HypEdit5, &s.PlotDelay, "1e12", 7, 7, "'1e12' is not a valid integer value"},
      {form.BarSizeEdit, &s.CoreBarSize, "600", 10, 500, nullptr},
      {form.BarSizeEdit, &s.CoreBarSize, "-3", 10, 0, nullptr},
      {form.PickDisplayEdit, &s.PickDisplayStep, "-2", 5, 1, nullptr},
      {form.PickDisplayEdit, &s.PickDisplayStep, "4", 5, 4, nullptr},
      {form.PickCorrectTracesEdit, &s.PickCorrectTraces, "-1", 5, 0, nullptr},
      {form.PickCorrectTracesEdit, &s.PickCorrectTraces, "12", 5, 12, nullptr},
      {form.SCSIIDEdit, &s.SCSIID, "7", 8, 7, nullptr},
      {form.SCSIIDEdit, &s.SCSIID, "7.5", 8, 8, "'7.5' is not a valid integer value"},
      {form.SCSIWaitEdit, &s.SCSIWait, "250", 2000, 250, nullptr},
      {form.CMPVelCurvesSizeEdit, &s.CMPCurvesSize, "2000", 100, 2000, nullptr},
      {form.CMPVelCurvesPenSizeEdit, &s.CMPCurvesPenSize, "9", 1, 5, nullptr},
      {form.CMPVelCurvesPenSizeEdit, &s.CMPCurvesPenSize, "0", 3, 1, nullptr},
  };
  for (const Case& c : cases) {
    const std::string label = c.edit->objectName().toStdString() + " '" + c.text + "'";
    // QLineEdit signals only a changed text, so the field is first given a text that no case uses.
    // Signals are blocked meanwhile, or the handler would try to convert "start" and report an
    // error.
    c.edit->blockSignals(true);
    c.edit->setText(QStringLiteral("start"));
    c.edit->blockSignals(false);
    *c.target = c.before;
    // Messages accumulate in the prompter, so they are cleared before each case. The comparison
    // below then demands exactly one message, from this text alone.
    prompter_.Clear();
    c.edit->setText(QString::fromLatin1(c.text));
    EXPECT_EQ(*c.target, c.after) << label;
    if (c.message != nullptr) {
      EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{c.message}) << label;
      EXPECT_EQ(prompter_.Messages().front().kind, platform::MessageKind::Error) << label;
    } else {
      EXPECT_TRUE(prompter_.Messages().empty()) << label;
    }
  }
}

TEST_F(GlobalSettingsFormTest, DecimalSeparatorRulesEveryLaterNumber) {
  TGlobalSettingsForm& form = CreateForm();
  float& distance = GlobalSettings.TravelTimeLineMaxDistance;

  // The handlers run on every change of the text, so the number is stored without leaving the
  // field or closing the dialog.
  form.ModMaxDistanceForLineCombination->setText(QStringLiteral("12.5"));
  EXPECT_FLOAT_EQ(distance, 12.5F);

  form.DecimalSeparatorEdit->setText(QStringLiteral(","));
  EXPECT_EQ(DecimalSeparator(), ',');
  form.DecimalSeparatorEdit->setText(QString());  // an empty field keeps the separator
  EXPECT_EQ(DecimalSeparator(), ',');
  form.ModMaxDistanceForLineCombination->setText(QStringLiteral("7,25"));
  EXPECT_FLOAT_EQ(distance, 7.25F);
  // The integer fields follow the new separator too. "2,5" is read as 2.5 and rounds to the even
  // neighbour 2.
  form.HypEdit5->setText(QStringLiteral("2,5"));
  EXPECT_EQ(GlobalSettings.PlotDelay, 2);
  EXPECT_TRUE(prompter_.Messages().empty());

  // After the switch to a comma the point is no longer accepted. The setting keeps the 7.25 stored
  // from "7,25", and the message names the refused text.
  form.ModMaxDistanceForLineCombination->setText(QStringLiteral("7.25"));
  EXPECT_FLOAT_EQ(distance, 7.25F);
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"'7.25' is not a valid floating point value"});
}

TEST_F(GlobalSettingsFormTest, SpinsStoreTheirValues) {
  TGlobalSettingsForm& form = CreateForm();
  GlobalSettingsState& s = GlobalSettings;

  form.DecimalPointNumberEdit->setValue(4);
  EXPECT_EQ(s.PickDecimalPlaces, 4);
  form.PointNumberEdit->setValue(9);
  EXPECT_EQ(s.PickPlaces, 9);
  // Negative percentages are stored as they are, as neither the spin nor its handler limits them
  // at this value.
  form.PickCorrXYCoordEdit->setValue(-5);
  EXPECT_EQ(s.PickCorrXYCoordBin, -5);

  form.CMPVelModelDividorEdit->setValue(50);
  EXPECT_FLOAT_EQ(s.CMPDisplayScale, 0.5F);
  // The spin cuts 150 down to its maximum of 100, so the scale becomes 100 / 100 = 1.
  form.CMPVelModelDividorEdit->setValue(150);  // beyond the spin's range
  EXPECT_FLOAT_EQ(s.CMPDisplayScale, 1.0F);

  // Bytes per pixel from the screen's colour depth, at least 1.
  struct Case {
    int value;
    int32_t bitsPerPixel;
    int32_t bytes;
    int32_t pixels;
  };
  // Bytes are kilobytes * 1024, and pixels are those bytes divided by the whole bytes per pixel.
  // 8000 at 32 bits gives 8192000 / 4 = 2048000. 1000 is raised to the spin's minimum of 4000,
  // giving 4096000 / 4. At 16 bits the divisor is 2. At 4 bits, 4 / 8 would be 0, so the divisor
  // is raised to 1 and the pixels equal the bytes.
  for (const Case& c : {Case{8000, 32, 8192000, 2048000}, Case{1000, 32, 4096000, 1024000},  // 1000: below the range
                        Case{5000, 16, 5120000, 2560000}, Case{6000, 4, 6144000, 6144000}}) {
    // The depth must be set before the value, because the pixel count is computed when the spin
    // changes. Consecutive cases end at different spin values, so the handler runs for each of
    // them.
    Display.DisplayBitsPerPixel = c.bitsPerPixel;
    form.BitmapSizeEdit->setValue(c.value);
    EXPECT_EQ(s.MaxBitmapBytes, c.bytes) << c.value;
    EXPECT_EQ(Globals.MaxBitmapPixels, c.pixels) << c.value;
  }
}

TEST_F(GlobalSettingsFormTest, ScrollSizeIsTheDenominatorOfTheChosenFraction) {
  TGlobalSettingsForm& form = CreateForm();
  int32_t& size = GlobalSettings.ScrollSize;

  // Choosing an item by index runs the same conversion as typing: the text "1/50" yields the
  // denominator 50.
  form.ScrollSizeCombo->setCurrentIndex(5);
  EXPECT_EQ(form.ScrollSizeCombo->currentText(), "1/50");
  EXPECT_EQ(size, 50);
  // The combo is editable, so half-typed text reaches the handler. "1/" has no denominator yet and
  // keeps 50, "1/0" is raised to 1, and "1/7" is accepted although the list does not offer it.
  form.ScrollSizeCombo->setEditText(QStringLiteral("1/"));
  EXPECT_EQ(size, 50);
  form.ScrollSizeCombo->setEditText(QStringLiteral("1/0"));
  EXPECT_EQ(size, 1);
  form.ScrollSizeCombo->setEditText(QStringLiteral("1/7"));
  EXPECT_EQ(size, 7);
  // Only the part behind the slash is converted, which is why the message names 'x' and not the
  // whole text. The previous denominator 7 stays.
  form.ScrollSizeCombo->setEditText(QStringLiteral("1/x"));
  EXPECT_EQ(size, 7);
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"'x' is not a valid integer value"});
}

TEST_F(GlobalSettingsFormTest, CheckBoxesStoreOneOrZero) {
  TGlobalSettingsForm& form = CreateForm();
  GlobalSettingsState& s = GlobalSettings;
  // Each box is paired with a function that reads its setting, since the settings live in
  // different objects and some are bool, not int32_t. CheckDiskSpace appears twice because one box
  // drives two values: the stored setting and the flag in FileHeader.
  const std::vector<std::pair<QAbstractButton*, std::function<int32_t()>>> boxes = {
      {form.ShowCoreBorder, [&] { return s.ShowCoreBorder; }},
      {form.ShowCoreLabel, [&] { return s.ShowCoreLabel; }},
      {form.CMPRepaint, [&] { return s.CMPRepaintImages; }},
      {form.SynchronizeScroll, [&] { return s.SynchronizeScrolling; }},
      {form.CompletePlotScroll, [&] { return s.CompletePlotScroll; }},
      {form.CheckDiskSpace, [&] { return s.CheckDiskSpaceSetting; }},
      {form.CheckDiskSpace, [] { return BooleanToInt(FileHeader.CheckDiskSpace); }},
      {form.KeepExistingParFiles, [&] { return s.KeepExistingParFiles; }},
      {form.DoubleCheckFileFilter, [] { return FileFilters.DoubleCheckFileFilter; }},
      {form.WhiteBackgroundForFreeDatarange,
       [] { return BooleanToInt(plot::PlotHost.WhiteBackgroundForFreeDatarange); }},
      {form.CommentMarkerTransparent, [&] { return s.CommentMarkerTransparent; }},
      {form.CommentMarkerUpdateGPSFile, [&] { return s.CommentMarkerUpdateGPSFile; }},
      {form.CommentMarkerFileFromDataFileName, [&] { return s.CommentMarkerFileFromDataFileName; }},
      {form.GPSMapAPIKeyOwn, [&] { return s.GPSMapOwnKey; }},
  };
  // Checking comes first and unchecking second. Qt signals only real changes, so for a box that is
  // already checked the first step proves just that box and setting agree; the unchecking is a
  // change in every case and runs the handler.
  for (const auto& [box, setting] : boxes) {
    const std::string name = box->objectName().toStdString();
    box->setChecked(true);
    EXPECT_EQ(setting(), 1) << name;
    box->setChecked(false);
    EXPECT_EQ(setting(), 0) << name;
  }

  // click() goes the way of a real mouse click, and two clicks in a row show that the button
  // toggles.
  form.PlotPicksOnSecondLine->click();
  EXPECT_TRUE(s.PlotPicksOnSecondLine);
  form.PlotPicksOnSecondLine->click();  // the button may be released again
  EXPECT_FALSE(s.PlotPicksOnSecondLine);
}

TEST_F(GlobalSettingsFormTest, MapKeyIsStoredAndMasked) {
  TGlobalSettingsForm& form = CreateForm();
  form.GPSMapAPIKey->setText(QStringLiteral("k-123"));
  EXPECT_EQ(GlobalSettings.GPSMapAPIKey, "k-123");
  EXPECT_EQ(form.GPSMapAPIKey->echoMode(), QLineEdit::Password);
  // The reveal action is a child of the line edit and is found by its object name. Each trigger
  // switches between plain and masked display, so the second one has to restore the mask.
  auto* reveal = form.GPSMapAPIKey->findChild<QAction*>(QStringLiteral("GPSMapAPIKeyReveal"));
  ASSERT_NE(reveal, nullptr);
  reveal->trigger();
  EXPECT_EQ(form.GPSMapAPIKey->echoMode(), QLineEdit::Normal);
  reveal->trigger();
  EXPECT_EQ(form.GPSMapAPIKey->echoMode(), QLineEdit::Password);

  // The box decides whether the key field can be edited; the label is greyed together with the
  // field.
  form.GPSMapAPIKeyOwn->setChecked(true);
  EXPECT_TRUE(form.GPSMapAPIKey->isEnabled());
  form.GPSMapAPIKeyOwn->setChecked(false);
  EXPECT_FALSE(form.GPSMapAPIKey->isEnabled());
  EXPECT_FALSE(form.GPSMapAPIKeyLabel->isEnabled());

  // The field is filled first so that emptying it is a real change. Clearing a field that is
  // already empty would send no signal, and the handler would not be tested.
  form.CommentMarkerEdit->setText(QStringLiteral("x"));
  form.CommentMarkerEdit->setText(QString());
  EXPECT_EQ(GlobalSettings.ConstructionChangeMarker, "");
}

TEST_F(GlobalSettingsFormTest, RadioGroupsSetUnitsAndTheSelectionsTheSettingsFileWrites) {
  TGlobalSettingsForm& form = CreateForm();
  GlobalSettingsState& s = GlobalSettings;

  // Choosing a unit changes three things together: the unit name, the vacuum velocity in that unit
  // and the mirrored index. Going back to index 0 must restore all three, here "m", 0.3 and 0.
  form.ModDefDistDim->SetItemIndex(1);
  EXPECT_EQ(s.ModellingDistanceUnit, "ft");
  EXPECT_FLOAT_EQ(s.ModellingVacuumVelocity, 0.984F);
  EXPECT_EQ(GlobalSettingsControls.ModDefDistDim.ItemIndex, 1);
  form.ModDefDistDim->SetItemIndex(0);
  EXPECT_EQ(s.ModellingDistanceUnit, "m");
  EXPECT_FLOAT_EQ(s.ModellingVacuumVelocity, 0.3F);
  EXPECT_EQ(GlobalSettingsControls.ModDefDistDim.ItemIndex, 0);

  // These three groups update only the mirrored index that the settings file writer takes.
  // PickSymbol and MarkerType are expected to stay at 0 below.
  form.PickSymbols->Button(2)->click();
  EXPECT_EQ(GlobalSettingsControls.PickSymbols.ItemIndex, 2);
  form.MarkerType->Button(1)->click();
  EXPECT_EQ(GlobalSettingsControls.MarkerType.ItemIndex, 1);
  form.NMEARadioGroup->Button(1)->click();
  EXPECT_EQ(GlobalSettingsControls.NMEARadioGroup.ItemIndex, 1);
  // The settings themselves change only through the settings file.
  EXPECT_EQ(s.PickSymbol, 0);
  EXPECT_EQ(s.MarkerType, 0);
}

TEST_F(GlobalSettingsFormTest, LayerShowControlsEditTheChosenLayer) {
  // Layer 3 gets its values before the dialog exists, while the layer spin starts at 1. They can
  // appear in the controls only once the spin selects layer 3.
  LayerShow.LayerShowColors[3] = RgbColor(50, 60, 70);
  LayerShow.LayerThickFlags[3] = 1;
  TGlobalSettingsForm& form = CreateForm();

  form.LayerShowColorEdit->setValue(3);
  EXPECT_EQ(TextColorOf(form.LayerShowColorA), RgbColor(50, 60, 70));
  EXPECT_TRUE(form.LayerShowThickA->isChecked());
  EXPECT_FALSE(form.LayerShowDashA->isChecked());

  // Both buttons toggle the flags of the selected layer: dash goes from 0 to 1, and thick, which
  // was set, goes from 1 to 0.
  form.LayerShowDashA->click();
  form.LayerShowThickA->click();
  EXPECT_EQ(LayerShow.LayerDashFlags[3], 1);
  EXPECT_EQ(LayerShow.LayerThickFlags[3], 0);

  AnswerColorDialog(RgbColor(1, 200, 3));
  form.LayerShowColorA->click();
  EXPECT_EQ(LayerShow.LayerShowColors[3], RgbColor(1, 200, 3));
  EXPECT_EQ(TextColorOf(form.LayerShowColorA), RgbColor(1, 200, 3));

  // Selecting another layer reloads the colour and the flags. The last two checks guard against
  // the reload itself storing something: layer 1 must not inherit the colour or the dash just
  // given to layer 3.
  form.LayerShowColorEdit->setValue(1);
  EXPECT_EQ(TextColorOf(form.LayerShowColorA), platform::clBlack);
  EXPECT_FALSE(form.LayerShowDashA->isChecked());
  EXPECT_EQ(LayerShow.LayerShowColors[1], platform::clBlack);
  EXPECT_EQ(LayerShow.LayerDashFlags[1], 0);
}

// Publishes a real 2D window in analysis::DataAnalysis for as long as the object lives. The
// destructor clears the pointer before the window_ member is destroyed. As a local of the test it
// is gone before TearDown deletes the dialog, so the dialog then finds a null pointer, not a dead
// window.
class DataAnalysisWindowFixture {
 public:
  DataAnalysisWindowFixture() { analysis::DataAnalysis = &window_; }
  ~DataAnalysisWindowFixture() { analysis::DataAnalysis = nullptr; }
  analysis::TDataAnalysis& Window() { return window_; }
  QToolButton* PickColorPanel() const { return window_.PickColorPanel; }

 private:
  analysis::TDataAnalysis window_;
};

TEST_F(GlobalSettingsFormTest, PickColourGoesToTheSettingAndThe2DWindowsButton) {
  DataAnalysisWindowFixture dataAnalysis;
  TGlobalSettingsForm& form = CreateForm();
  // Remembered before any click, as the accepted colour further down changes this button.
  const Color start = TextColorOf(dataAnalysis.PickColorPanel());

  // A cancelled dialog must leave both the setting and the button at the red they start with.
  AnswerColorDialog(std::nullopt);
  form.PickColorPanel->click();
  EXPECT_EQ(GlobalSettings.PicksColor, platform::clRed);
  EXPECT_EQ(TextColorOf(form.PickColorPanel), platform::clRed);

  AnswerColorDialog(RgbColor(10, 20, 30));
  form.PickColorPanel->click();
  EXPECT_EQ(GlobalSettings.PicksColor, RgbColor(10, 20, 30));
  EXPECT_EQ(TextColorOf(form.PickColorPanel), RgbColor(10, 20, 30));
  EXPECT_EQ(TextColorOf(dataAnalysis.PickColorPanel()), RgbColor(10, 20, 30));

  // Picks coloured by code or by layer: the 2D window keeps its button colour.
  for (bool byCode : {true, false}) {
    // Exactly one of the two modes is on in each pass, so each has to protect the 2D window's
    // button by itself.
    GlobalSettings.PickUseCode = byCode;
    GlobalSettings.PickUseLayerShowColors = !byCode;
    // Puts the 2D button back to its first colour, because the accepted choice above turned it to
    // (10, 20, 30). Comparing with `start` after the click then shows whether the dialog touched
    // it.
    QPalette palette = dataAnalysis.PickColorPanel()->palette();
    palette.setColor(QPalette::ButtonText, ToQColorForTest(start));
    dataAnalysis.PickColorPanel()->setPalette(palette);
    AnswerColorDialog(RgbColor(40, 50, 60));
    form.PickColorPanel->click();
    EXPECT_EQ(GlobalSettings.PicksColor, RgbColor(40, 50, 60));
    EXPECT_EQ(TextColorOf(dataAnalysis.PickColorPanel()), start);
    // Resets the setting so that the second pass has to store the chosen colour anew.
    GlobalSettings.PicksColor = platform::clRed;
  }
}

TEST_F(GlobalSettingsFormTest, CurveColourIsChosenInTheColourDialog) {
  TGlobalSettingsForm& form = CreateForm();
  AnswerColorDialog(RgbColor(0, 0, 255));
  form.CMPVelCurvesColor->click();
  EXPECT_EQ(GlobalSettings.CMPCurvesColor, RgbColor(0, 0, 255));
  EXPECT_EQ(TextColorOf(form.CMPVelCurvesColor), RgbColor(0, 0, 255));

  // Cancelling after an accepted choice keeps the accepted colour; it does not fall back to the
  // start-up value.
  AnswerColorDialog(std::nullopt);
  form.CMPVelCurvesColor->click();
  EXPECT_EQ(GlobalSettings.CMPCurvesColor, RgbColor(0, 0, 255));
}

TEST_F(GlobalSettingsFormTest, ScaleChangesRedrawTheOpenCmpWindowWhenAskedTo) {
  TGlobalSettingsForm& form = CreateForm();
  // The dialog reaches the CMP window by its object name and redraws it by pressing its
  // SpeedButton10. A bare window with a button of that name is therefore enough to count the
  // redraws.
  NeighbourWindow cmp("SnvNmoForm");
  auto* redraw = new QPushButton(&cmp.window);
  redraw->setObjectName(QStringLiteral("SpeedButton10"));
  int redraws = 0;
  QObject::connect(redraw, &QPushButton::clicked, [&redraws] { ++redraws; });

  cmp.window.show();
  form.CMPVelModelDividorEdit->setValue(40);
  EXPECT_EQ(redraws, 0);  // "update" is off
  EXPECT_FLOAT_EQ(GlobalSettings.CMPDisplayScale, 0.4F);

  form.CMPUpdate->setChecked(true);
  // Each of the three spins gets a value different from its current one, so each signals once and
  // causes one redraw, 3 in total.
  form.CMPVelModelDividorEdit->setValue(45);
  form.CMPNMOEnsemblesFactor->setValue(60);
  form.CMPAnalysisFactor->setValue(200);
  EXPECT_EQ(redraws, 3);
  EXPECT_FLOAT_EQ(GlobalSettings.CMPDisplayScale, 0.45F);

  // A hidden window is not redrawn even with "update" on, so the count stays at 3.
  cmp.window.hide();
  form.CMPAnalysisFactor->setValue(210);
  EXPECT_EQ(redraws, 3);
}

TEST_F(GlobalSettingsFormTest, CoreCoordinatesAssignCoresOfTheLoadedPrimaryProfile) {
  TGlobalSettingsForm& form = CreateForm();
  // The 7 is a marker for telling two outcomes apart: it survives when no primary profile is
  // named, and it becomes 0 when a profile is named but cannot be read.
  velocity::CoreTable.Cores[1].TraceNumber = 7;
  form.CoreUseXYTraceHeaderCoordinates->setChecked(true);  // no primary profile: nothing assigned
  EXPECT_TRUE(velocity::CoreOptions.UseXYTraceHeaderCoordinates);
  EXPECT_EQ(velocity::CoreTable.Cores[1].TraceNumber, 7);
  // Unchecking is also preparation: the next setChecked(true) must be a real change, or the
  // assignment would not run again.
  form.CoreUseXYTraceHeaderCoordinates->setChecked(false);
  EXPECT_FALSE(velocity::CoreOptions.UseXYTraceHeaderCoordinates);

  // A primary profile that cannot be read leaves every core without a trace.
  FileHeader.DataFileNames[1] = "/data/p1/ROHDATA/LINE1.DAT";
  form.CoreUseXYTraceHeaderCoordinates->setChecked(true);
  EXPECT_EQ(velocity::CoreTable.Cores[1].TraceNumber, 0);

  // The other core options follow their boxes.
  form.SaveVLAFile->setChecked(false);
  EXPECT_FALSE(velocity::CoreOptions.SaveVLAFile);
}

TEST_F(GlobalSettingsFormTest, LanguageMenuChecksFollowTheAxisLanguage) {
  DataAnalysisWindowFixture dataAnalysis;
  // The language items are looked up by object name among the window's children, so the names and
  // the parent are what counts. The window owns both actions.
  auto* english = new QAction(&dataAnalysis.Window());
  english->setObjectName(QStringLiteral("english1"));
  english->setCheckable(true);
  auto* german = new QAction(&dataAnalysis.Window());
  german->setObjectName(QStringLiteral("german1"));
  german->setCheckable(true);

  // An axis language and the checks it must produce: 1 is German, 0 is English, and another number
  // such as 7 checks neither.
  struct Case {
    int32_t language;
    bool english;
    bool german;
  };
  for (const Case& c : {Case{1, false, true}, Case{0, true, false}, Case{7, false, false}}) {
    plot::PlotGlobals.AxisLanguage = c.language;
    // Both items are checked before each call, so the call has to clear at least one of them. For
    // language 7 it must clear both.
    english->setChecked(true);
    german->setChecked(true);
    SetLanguageMenuChecks(1);
    EXPECT_EQ(english->isChecked(), c.english) << c.language;
    EXPECT_EQ(german->isChecked(), c.german) << c.language;
  }

  // Without a modelling window, kind 3 does nothing; other kinds never do anything.
  plot::PlotGlobals.AxisLanguage = 1;
  // The English item contradicts the German axis language on purpose. If kind 3 or 5 touched the
  // 2D window, this check would disappear.
  english->setChecked(true);
  SetLanguageMenuChecks(3);
  SetLanguageMenuChecks(5);
  EXPECT_TRUE(english->isChecked());

  // From here on a window with the name that kind 3 looks for exists. The same call as before now
  // changes that window's items, and the 2D window's English item still keeps its check.
  NeighbourWindow modelling("ModellingForm");
  QAction* modellingEnglish = modelling.AddMenuItem("english1");
  QAction* modellingGerman = modelling.AddMenuItem("german1");
  modellingEnglish->setChecked(true);
  SetLanguageMenuChecks(3);
  EXPECT_FALSE(modellingEnglish->isChecked());
  EXPECT_TRUE(modellingGerman->isChecked());
  EXPECT_TRUE(english->isChecked());

  // The travel-time window's own items follow when the settings switch the language.
  modelling::TTravelTimeAnalysisForm travelTimes;
  // The items start opposite to the German axis language, so kind 4 has to change both of them.
  travelTimes.english1->setChecked(true);
  travelTimes.german1->setChecked(false);
  SetLanguageMenuChecks(4);
  EXPECT_FALSE(travelTimes.english1->isChecked());
  EXPECT_TRUE(travelTimes.german1->isChecked());
}

TEST_F(GlobalSettingsFormTest, TravelTimeBoxesAreWhatTheTravelTimeSortReads) {
  TGlobalSettingsForm& form = CreateForm();
  EXPECT_FALSE(form.ModUseCodeForTravelTimeDiscrimation->isChecked());
  EXPECT_TRUE(form.ModUseShotForTravelTimeDiscrimation->isChecked());
  // Both boxes are flipped from their designed state, so each handler has to run for its option to
  // match. The values are read from modelling::TravelTimeOptions and not from GlobalSettings.
  form.ModUseCodeForTravelTimeDiscrimation->setChecked(true);
  form.ModUseShotForTravelTimeDiscrimation->setChecked(false);
  EXPECT_TRUE(modelling::TravelTimeOptions.ModUseCodeForTravelTimeDiscrimation);
  EXPECT_FALSE(modelling::TravelTimeOptions.ModUseShotForTravelTimeDiscrimation);
}

TEST_F(GlobalSettingsFormTest, CloseButtonAndEscapeHideTheDialog) {
  TGlobalSettingsForm& form = CreateForm();
  form.show();
  // Closing only hides the dialog, so the same object can be shown again for the Escape check
  // below.
  form.CloseButton->click();
  EXPECT_TRUE(form.isHidden());

  form.show();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // sendEvent delivers the key at once, so the dialog is already hidden when the call returns and
  // no event loop is needed.
  QApplication::sendEvent(&form, &escape);
  EXPECT_TRUE(form.isHidden());
}

TEST_F(GlobalSettingsFormTest, ShowingColoursTheGroups) {
  TGlobalSettingsForm& form = CreateForm();
  // The colours are checked after show(), because showing the dialog is the step this test expects
  // to apply them.
  form.show();
  EXPECT_EQ(BackgroundOf(form.PickGroupBox), RgbColor(215, 228, 242));
  EXPECT_EQ(BackgroundOf(form.LayerShowGroupBox), RgbColor(192, 220, 192));
  EXPECT_EQ(BackgroundOf(form.GroupBox1), RgbColor(192, 220, 192));
  EXPECT_TRUE(form.PickGroupBox->autoFillBackground());
  form.hide();
}

}  // namespace
}  // namespace shell
