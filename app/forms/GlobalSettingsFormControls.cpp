// The controls of the global settings dialog: captions, hints, ranges, start states and layout.
#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <initializer_list>
#include <limits>

#include "platform/qt/RadioGroup.h"
#include "platform/qt/ScrolledForm.h"
#include "app/forms/GlobalSettingsForm.h"

namespace shell {
namespace {

// A named group box with a grid for its rows.
QGroupBox* NewSettingsGroup(QWidget* parent, const char* name, const QString& caption) {
  // The caption may be an empty QString, as for GroupBox1 and MarkerGroupBox; the frame is then
  // drawn without a title.
  auto* group = new QGroupBox(caption, parent);
  // Object names are how widgets get found from outside their class: the handlers look up buttons
  // of other windows with findChild and a name like these. Renaming one breaks such a lookup
  // without a compile error.
  group->setObjectName(QString::fromLatin1(name));
  // A layout built with a widget as its parent installs itself as that widget's layout and is
  // owned by it, so the pointer need not be kept. SettingsGridOf fetches it again from the group.
  new QGridLayout(group);
  return group;
}

// The cast is unchecked. It holds for groups made by NewSettingsGroup, whose layout is a
// QGridLayout; a box with another layout, such as PickDifferenceBox with its QVBoxLayout, must not
// be passed here.
QGridLayout* SettingsGridOf(QGroupBox* group) { return static_cast<QGridLayout*>(group->layout()); }

// Returns the pointer it was given with its own type kept, so a control can be built, named and
// assigned to its member in one expression. Ownership stays with the Qt parent passed to the
// widget's constructor.
template <class TWidget>
TWidget* SettingsNamed(TWidget* widget, const char* name, const char* hint = nullptr) {
  widget->setObjectName(QString::fromLatin1(name));
  // A null hint leaves the tool tip unset. Names and hints are read as Latin-1, so a literal
  // outside that set would show wrong characters.
  if (hint != nullptr) widget->setToolTip(QString::fromLatin1(hint));
  return widget;
}

// The new label belongs to the given group from the start; its place in the grid comes later, from
// AddSettingsRow.
QLabel* NewSettingsLabel(QWidget* parent, const char* name, const char* caption) {
  return SettingsNamed(new QLabel(QString::fromLatin1(caption), parent), name);
}

// The edit starts empty and has no validator, so it accepts whatever is typed. Checking and
// limiting numbers is left to the change handlers, for example BarSizeEditChange.
QLineEdit* NewSettingsEdit(QWidget* parent, const char* name, const char* hint = nullptr) {
  return SettingsNamed(new QLineEdit(parent), name, hint);
}

// Caption, start state and hint come in one call. The hint is last and optional because some
// boxes, such as ShowCoreBorder, have none.
QCheckBox* NewSettingsCheckBox(QWidget* parent, const char* name, const char* caption, bool checked,
                               const char* hint = nullptr) {
  auto* box = SettingsNamed(new QCheckBox(QString::fromLatin1(caption), parent), name, hint);
  // The box was created just above and nothing is connected to it yet, so this start state reaches
  // the control and not the setting behind it.
  box->setChecked(checked);
  return box;
}

// The range given here is also the input check for several settings: handlers such as
// PointNumberEditChange store the spin's value without testing it again.
QSpinBox* NewSettingsSpin(QWidget* parent, const char* name, int minimum, int maximum, int value,
                          const char* hint = nullptr) {
  auto* spin = SettingsNamed(new QSpinBox(parent), name, hint);
  // The range has to be set before the value. A new QSpinBox covers 0 to 99 and cuts a value to
  // its range, so a start value of 100, as for CMPAnalysisFactor, would end up as 99 in the
  // reverse order.
  spin->setRange(minimum, maximum);
  spin->setValue(value);
  return spin;
}

// Builds the choice from a list of captions. Handlers pass on the position of the chosen item, not
// its text, so the order of the list is part of what a setting means.
platform::RadioGroup* NewSettingsRadioGroup(QWidget* parent, const char* name, const char* caption,
                                            const QStringList& items, const char* hint = nullptr) {
  auto* group = SettingsNamed(new platform::RadioGroup(QString::fromLatin1(caption), parent), name, hint);
  group->SetItems(items);
  // Preselects the first item, which exists only after SetItems has run; the callers in
  // CreateControls all pass at least two items.
  group->SetItemIndex(0);
  // With the Maximum policy the size hint is the upper limit of the height. The group therefore
  // does not swell when its column is taller than its content.
  group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  return group;
}

// A label and its control on one row of a group's grid.
void AddSettingsRow(QGroupBox* group, QWidget* label, QWidget* control) {
  // The first widget is usually a QLabel, but the parameter is a plain QWidget so that two
  // controls can share a row, as the thick and dash boxes do.
  QGridLayout* grid = SettingsGridOf(group);
  // The row is read once and kept, because adding the label raises rowCount; asking again for the
  // control would put it one row lower. An empty Qt grid already counts one row, so the first pair
  // lands in row 1 and row 0 stays empty.
  const int row = grid->rowCount();
  grid->addWidget(label, row, 0);
  grid->addWidget(control, row, 1);
}

// A control over the whole width of a group's grid.
void AddSettingsWide(QGroupBox* group, QWidget* control) {
  QGridLayout* grid = SettingsGridOf(group);
  // The last two arguments are one row and two columns, which covers both the label column and the
  // control column of AddSettingsRow.
  grid->addWidget(control, grid->rowCount(), 0, 1, 2);
}

// Rows keep their natural height; the space a group gets beyond them stays below its rows.
void FinishSettingsGroup(QGroupBox* group) {
  // Call this after the last row of a group has been added. It makes the grid one row longer, so a
  // row appended afterwards would sit below the stretching gap.
  QGridLayout* grid = SettingsGridOf(group);
  // Row numbers start at 0, so rowCount names the row just past the last one. That row holds no
  // widget and, as the only one with a stretch factor, takes the surplus height.
  grid->setRowStretch(grid->rowCount(), 1);
}

}  // namespace

// Builds the groups one after another, closes them with FinishSettingsGroup and then places them
// on the scrolled page. Within a group, the order of the AddSettingsRow and AddSettingsWide calls
// is the order on screen. The start values written here are those of the controls; the settings
// are not read or written.
void TGlobalSettingsForm::CreateControls() {
  // Core parameters.
  CoreGroupBox = NewSettingsGroup(this, "CoreGroupBox", QStringLiteral("core parameters"));
  BarSizeLabel = NewSettingsLabel(CoreGroupBox, "BarSizeLabel", "bar size");
  // The edit itself sets no limits; BarSizeEditChange holds the stored size within 0 to 500.
  BarSizeEdit = NewSettingsEdit(CoreGroupBox, "BarSizeEdit", "enter the width size of the core bars");
  AddSettingsRow(CoreGroupBox, BarSizeLabel, BarSizeEdit);
  SaveCoreFile =
      NewSettingsCheckBox(CoreGroupBox, "SaveCoreFile", "save corefile", true,
                          "if activated the actual corefile is updated when storing the core velocity adaptations");
  SaveVLAFile = NewSettingsCheckBox(CoreGroupBox, "SaveVLAFile", "save VLA-file", true,
                                    "if activated the actual velocities of the layers are stored in a "
                                    "VLA-velocity file when storing the core velocity adaptations");
  ShowCoreBorder = NewSettingsCheckBox(CoreGroupBox, "ShowCoreBorder", "show border", false);
  ShowCoreLabel = NewSettingsCheckBox(CoreGroupBox, "ShowCoreLabel", "show label", true);
  CoreAutoLoad = NewSettingsCheckBox(
      CoreGroupBox, "CoreAutoLoad", "autom.load", false,
      "if activated the corefile with the same filename like the primary file will be loaded automatically");
  // The item positions are 0 for "ignore", 1 for "show" and 2 for "use f.colors"; 0 is the start
  // choice.
  CoreQuality =
      NewSettingsRadioGroup(CoreGroupBox, "CoreQuality", "quality factor",
                            {QStringLiteral("ignore"), QStringLiteral("show"), QStringLiteral("use f.colors")},
                            "defines how the quality factors within the core files will be used");
  CoreUseXYTraceHeaderCoordinates =
      NewSettingsCheckBox(CoreGroupBox, "CoreUseXYTraceHeaderCoordinates", "use xy-traceh.coord.", false,
                          "if activated the traceheadercoordinates are used for determining the position of the core");
  SaveVel2DMFiles =
      NewSettingsCheckBox(CoreGroupBox, "SaveVel2DMFiles", "save vel, 2dm-files", true,
                          "if activated a vel file is created for each core and a 2dm-file for all cores");
  // The element type is spelled out because the list mixes QCheckBox and RadioGroup pointers, from
  // which the compiler cannot deduce a common type. The order in the list is the order of the
  // rows, below the bar size.
  for (QWidget* control :
       std::initializer_list<QWidget*>{SaveCoreFile, SaveVLAFile, ShowCoreBorder, ShowCoreLabel, CoreAutoLoad,
                                       CoreQuality, CoreUseXYTraceHeaderCoordinates, SaveVel2DMFiles}) {
    AddSettingsWide(CoreGroupBox, control);
  }

  // Tape acquisition: no edition shows it.
  ScsiTapeGroup = NewSettingsGroup(this, "ScsiTapeGroup", QStringLiteral("ScsiTape parameters"));
  SCSIIDLabel = NewSettingsLabel(ScsiTapeGroup, "SCSIIDLabel", "SCSI-ID:");
  SCSIIDEdit = NewSettingsEdit(ScsiTapeGroup, "SCSIIDEdit");
  AddSettingsRow(ScsiTapeGroup, SCSIIDLabel, SCSIIDEdit);
  SCSIWaitLabel = NewSettingsLabel(ScsiTapeGroup, "SCSIWaitLabel", "SCSIWait(ms):");
  SCSIWaitEdit = NewSettingsEdit(ScsiTapeGroup, "SCSIWaitEdit");
  // A start text for the control; GlobalSettings.SCSIWait is written when SCSIWaitEditChange runs.
  SCSIWaitEdit->setText(QStringLiteral("0"));
  AddSettingsRow(ScsiTapeGroup, SCSIWaitLabel, SCSIWaitEdit);
  // An explicitly hidden widget stays hidden when its parent is shown, and a layout gives it no
  // room. The tape controls still exist, so their handlers and other users of the members have
  // valid pointers.
  ScsiTapeGroup->setVisible(false);

  // Pick parameters.
  PickGroupBox = NewSettingsGroup(this, "PickGroupBox", QStringLiteral("pick parameters"));
  PickDisplayLabel = NewSettingsLabel(PickGroupBox, "PickDisplayLabel", "display every n.pick");
  // A step of 1 plots each pick. PickDisplayEditChange turns 0 and negative entries into 1.
  PickDisplayEdit = NewSettingsEdit(PickGroupBox, "PickDisplayEdit", "every n. pick will be plotted");
  AddSettingsRow(PickGroupBox, PickDisplayLabel, PickDisplayEdit);
  PickCorrectTracesLabel = NewSettingsLabel(PickGroupBox, "PickCorrectTracesLabel", "pickcorrect traces:");
  PickCorrectTracesEdit = NewSettingsEdit(PickGroupBox, "PickCorrectTracesEdit",
                                          "enter the number of traces for the pickcorrection correct max/min.time");
  AddSettingsRow(PickGroupBox, PickCorrectTracesLabel, PickCorrectTracesEdit);
  PlotPicksOnSecondLine =
      SettingsNamed(new QToolButton(PickGroupBox), "PlotPicksOnSecondLine",
                    "if activated the picks are also displayed on the 2.line whenever you press the "
                    "plot or reset button.");
  PlotPicksOnSecondLine->setText(QStringLiteral("plot on 2.line"));
  // The click handler stores isChecked(), which stays false for a button that is not checkable.
  PlotPicksOnSecondLine->setCheckable(true);  // a button of its own group that may be released
  AddSettingsWide(PickGroupBox, PlotPicksOnSecondLine);
  DecimalPointNumberLabel = NewSettingsLabel(PickGroupBox, "DecimalPointNumberLabel", "decimal places: ");
  // PickDecimalPlaces takes the spin's value as it is, so 0 to 10 is the range of the setting when
  // it is changed here.
  DecimalPointNumberEdit = NewSettingsSpin(PickGroupBox, "DecimalPointNumberEdit", 0, 10, 6,
                                           "enter the number of decimal places for the ASCII-export of the picks");
  AddSettingsRow(PickGroupBox, DecimalPointNumberLabel, DecimalPointNumberEdit);
  PointNumberLabel = NewSettingsLabel(PickGroupBox, "PointNumberLabel", "places: ");
  // The upper limit of 20 leaves room for the 10 decimal places the spin above allows. The two
  // spins are independent: nothing here ties one value to the other.
  PointNumberEdit = NewSettingsSpin(PickGroupBox, "PointNumberEdit", 2, 20, 14,
                                    "enter the number of places for the ASCII-export of the picks");
  AddSettingsRow(PickGroupBox, PointNumberLabel, PointNumberEdit);
  PickCorrXYCoordLabel = NewSettingsLabel(PickGroupBox, "PickCorrXYCoordLabel", "corr.xy-coord.bin(%)");
  // With the whole int range the spin does not alter a value loaded into it. 100 means a bin as
  // wide as the trace increment, 50 half of it.
  PickCorrXYCoordEdit = NewSettingsSpin(
      PickGroupBox, "PickCorrXYCoordEdit", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 100,
      "enter the binsize in % of the actual traceincrement for finding the xy-coordinates of the picks and cores");
  AddSettingsRow(PickGroupBox, PickCorrXYCoordLabel, PickCorrXYCoordEdit);
  // The 2D window has a button with this same object name, which PickColorPanelClick recolours
  // along with this one. The name is therefore shared between two windows on purpose of that
  // lookup and should stay equal in both.
  PickColorPanel = SettingsNamed(new QToolButton(PickGroupBox), "PickColorPanel");
  PickColorPanel->setText(QStringLiteral("color"));
  AddSettingsWide(PickGroupBox, PickColorPanel);
  // PickSymbolsClick stores the position: 0 for "* sym", 1 for "- sym", 2 for "line". Insert new
  // symbols at the end, or positions already stored change their meaning.
  PickSymbols = NewSettingsRadioGroup(PickGroupBox, "PickSymbols", "",
                                      {QStringLiteral("* sym"), QStringLiteral("- sym"), QStringLiteral("line")});
  AddSettingsWide(PickGroupBox, PickSymbols);
  // Built without NewSettingsGroup, as its two check boxes need a plain vertical layout instead of
  // a label and control grid. For the pick group's grid the box is a single wide control.
  PickDifferenceBox = SettingsNamed(new QGroupBox(PickGroupBox), "PickDifferenceBox");
  PickDifferenceBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  // The layout installs itself on the box. It must not be followed by a second layout there, since
  // Qt refuses to replace one that is already set.
  auto* differenceLayout = new QVBoxLayout(PickDifferenceBox);
  ShowPickDifferences = NewSettingsCheckBox(PickDifferenceBox, "ShowPickDifferences", "show pickdifferences", true);
  UsePickDiffDistance = NewSettingsCheckBox(
      PickDifferenceBox, "UsePickDiffDistance", "keep distance", false,
      "if not activated the position of the second pick is automatically moved to the position of the first one");
  differenceLayout->addWidget(ShowPickDifferences);
  differenceLayout->addWidget(UsePickDiffDistance);
  AddSettingsWide(PickGroupBox, PickDifferenceBox);
  // The ampersand makes the "c" the keyboard shortcut of the button. It is the last control of the
  // pick group, so it sits directly above the group's free space.
  CloseButton = SettingsNamed(new QPushButton(QStringLiteral("&close"), PickGroupBox), "CloseButton");
  AddSettingsWide(PickGroupBox, CloseButton);

  // CMP velocity analysis.
  CMPVelocityGroupBox = NewSettingsGroup(this, "CMPVelocityGroupBox", QStringLiteral("CMP-velocity parameters"));
  CMPVelModelDividorLabel = NewSettingsLabel(CMPVelocityGroupBox, "CMPVelModelDividorLabel", "model scale");
  // A percentage: CMPVelModelDividorEditChange divides it by 100, so the start value 25 becomes a
  // scale of 0.25.
  CMPVelModelDividorEdit =
      NewSettingsSpin(CMPVelocityGroupBox, "CMPVelModelDividorEdit", 10, 100, 25,
                      "enter the relation of the model display in percent of the total window width");
  AddSettingsRow(CMPVelocityGroupBox, CMPVelModelDividorLabel, CMPVelModelDividorEdit);
  CMPVelCurvesSizeLabel = NewSettingsLabel(CMPVelocityGroupBox, "CMPVelCurvesSizeLabel", "curves size");
  CMPVelCurvesSizeEdit = NewSettingsEdit(CMPVelocityGroupBox, "CMPVelCurvesSizeEdit",
                                         "enter the number of discrete points of the calculated traveltime curves ");
  AddSettingsRow(CMPVelocityGroupBox, CMPVelCurvesSizeLabel, CMPVelCurvesSizeEdit);
  CMPVelCurvesColor = SettingsNamed(new QPushButton(QStringLiteral("color"), CMPVelocityGroupBox), "CMPVelCurvesColor",
                                    "enter the color for the calculated traveltime curves");
  AddSettingsWide(CMPVelocityGroupBox, CMPVelCurvesColor);
  CMPVelCurvesPenSizeLabel = NewSettingsLabel(CMPVelocityGroupBox, "CMPVelCurvesPenSizeLabel", "pen size: ");
  // The range named in the hint is enforced by CMPVelCurvesPenSizeEditChange, which clamps the
  // stored size; the edit accepts other text.
  CMPVelCurvesPenSizeEdit = NewSettingsEdit(CMPVelocityGroupBox, "CMPVelCurvesPenSizeEdit",
                                            "enter the pensize in pixels (1..5) for the calculated traveltimecurves");
  CMPVelCurvesPenSizeEdit->setText(QStringLiteral("1"));
  AddSettingsRow(CMPVelocityGroupBox, CMPVelCurvesPenSizeLabel, CMPVelCurvesPenSizeEdit);
  CMPNMOEnsemblesFactorLabel = NewSettingsLabel(CMPVelocityGroupBox, "CMPNMOEnsemblesFactorLabel", "NMO scale");
  // This percentage and the one of CMPAnalysisFactor are read together in
  // CMPVelModelDividorEditChange. Here 100 is also the maximum, so the NMO window can be at most
  // as large as the data window.
  CMPNMOEnsemblesFactor =
      NewSettingsSpin(CMPVelocityGroupBox, "CMPNMOEnsemblesFactor", 20, 100, 100,
                      "enter the size in percent of the nmo-correction window in comparison to the data window");
  AddSettingsRow(CMPVelocityGroupBox, CMPNMOEnsemblesFactorLabel, CMPNMOEnsemblesFactor);
  CMPAnalysisFactorLabel = NewSettingsLabel(CMPVelocityGroupBox, "CMPAnalysisFactorLabel", "analysis scale");
  // Unlike the NMO scale this one may exceed 100: at 300 the analysis window is three times the
  // size of the data window.
  CMPAnalysisFactor =
      NewSettingsSpin(CMPVelocityGroupBox, "CMPAnalysisFactor", 20, 300, 100,
                      "enter the size in percent of the analysis window in comparison to the data window");
  AddSettingsRow(CMPVelocityGroupBox, CMPAnalysisFactorLabel, CMPAnalysisFactor);
  CMPRepaint =
      NewSettingsCheckBox(CMPVelocityGroupBox, "CMPRepaint", "repaint images", false,
                          "if activated the images will always be repainted when a model change has been done");
  AddSettingsWide(CMPVelocityGroupBox, CMPRepaint);
  // Decides whether a scale change also clicks the redraw button of the open CMP window.
  // Unchecked, the new scales are stored and the window keeps its picture for the moment.
  CMPUpdate = NewSettingsCheckBox(CMPVelocityGroupBox, "CMPUpdate", "update", false,
                                  "if activated the CMP-Menu will be updated when changing the display/NMO scales");
  AddSettingsWide(CMPVelocityGroupBox, CMPUpdate);

  // General settings.
  GroupBox1 = NewSettingsGroup(this, "GroupBox1", QString());
  ScrollSizeLabel = NewSettingsLabel(GroupBox1, "ScrollSizeLabel", "ScrollSize:");
  ScrollSizeCombo =
      SettingsNamed(new QComboBox(GroupBox1), "ScrollSizeCombo", "enter the fracture of the image to be scrolled");
  // Editable, so that a stored fraction that is not in the list can be shown.
  ScrollSizeCombo->setEditable(true);
  // By default an editable combo box adds a typed text to its list when Enter is pressed. NoInsert
  // keeps the list to the fractions below while the typed text still counts as the current text.
  ScrollSizeCombo->setInsertPolicy(QComboBox::NoInsert);
  // Entries must keep the form "1/n": ScrollSizeComboChange drops the first two characters and
  // converts the rest, so "1/50" gives 50.
  ScrollSizeCombo->addItems({QStringLiteral("1/1"), QStringLiteral("1/2"), QStringLiteral("1/5"),
                             QStringLiteral("1/10"), QStringLiteral("1/20"), QStringLiteral("1/50"),
                             QStringLiteral("1/100"), QStringLiteral("1/200"), QStringLiteral("1/500"),
                             QStringLiteral("1/1000")});
  AddSettingsRow(GroupBox1, ScrollSizeLabel, ScrollSizeCombo);
  HypLabel5 = NewSettingsLabel(GroupBox1, "HypLabel5", "delay value:");
  // The smallest stored delay is 1, which the hint calls no delay; HypEdit5Change raises 0 and
  // negative entries to it.
  HypEdit5 =
      NewSettingsEdit(GroupBox1, "HypEdit5",
                      "enter a delay value for the display of the hyperbolas or for the phasefollower - 1 no delay");
  AddSettingsRow(GroupBox1, HypLabel5, HypEdit5);
  Label1 = NewSettingsLabel(GroupBox1, "Label1", "decimal separator:");
  // Although the edit takes a longer text, DecimalSeparatorEditChange uses just its first
  // character.
  DecimalSeparatorEdit =
      NewSettingsEdit(GroupBox1, "DecimalSeparatorEdit",
                      "enter the character for separating floating point values - e.g.  \",\" or \".\"");
  AddSettingsRow(GroupBox1, Label1, DecimalSeparatorEdit);
  BitmapSizeLabel = NewSettingsLabel(GroupBox1, "BitmapSizeLabel", "bitmap size[kb]: ");
  // The unit is kbyte, while the setting is kept in bytes. The maximum matters for the conversion:
  // 320000 * 1024 is 327680000, which still fits into a 32-bit int.
  BitmapSizeEdit =
      NewSettingsSpin(GroupBox1, "BitmapSizeEdit", 4000, 320000, 4000, "enter the max. allowed bitmap size in kbyte");
  AddSettingsRow(GroupBox1, BitmapSizeLabel, BitmapSizeEdit);
  GPSMapAPIKeyLabel = NewSettingsLabel(GroupBox1, "GPSMapAPIKeyLabel", "GPS map key:");
  GPSMapAPIKey = NewSettingsEdit(GroupBox1, "GPSMapAPIKey", "enter the GPS map key");
  // The key is a secret of the user: masked, with a button that shows or hides it.
  GPSMapAPIKey->setEchoMode(QLineEdit::Password);
  // The icon sits inside the edit at its right end for left-to-right text. The edit owns the
  // returned action, so the local pointer needs no cleanup.
  QAction* revealKey =
      GPSMapAPIKey->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
  revealKey->setObjectName(QStringLiteral("GPSMapAPIKeyReveal"));
  revealKey->setToolTip(QStringLiteral("show the key"));
  // Checkable, so that the action remembers whether the key is shown and emits toggled with the
  // new state.
  revealKey->setCheckable(true);
  // The edit is the context object, so the connection ends with it and the lambda cannot run on a
  // deleted edit. A change of the echo mode alters the display and not the text, so the stored key
  // is unaffected.
  connect(revealKey, &QAction::toggled, GPSMapAPIKey,
          [this](bool shown) { GPSMapAPIKey->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password); });
  // Label and edit start disabled to match the unchecked "own key" box below. GPSMapAPIKeyOwnClick
  // switches both together and has to stay consistent with this start state.
  GPSMapAPIKeyLabel->setEnabled(false);
  GPSMapAPIKey->setEnabled(false);
  AddSettingsRow(GroupBox1, GPSMapAPIKeyLabel, GPSMapAPIKey);
  GPSMapAPIKeyOwn = NewSettingsCheckBox(GroupBox1, "GPSMapAPIKeyOwn", "own key", false);
  // Hidden explicitly, so placing it in the grid and showing the dialog do not bring it up. Its
  // checked state still exists and is what GPSMapAPIKeyOwnClick reads.
  GPSMapAPIKeyOwn->setVisible(false);
  AddSettingsWide(GroupBox1, GPSMapAPIKeyOwn);
  SynchronizeScroll =
      NewSettingsCheckBox(GroupBox1, "SynchronizeScroll", "synchronize scrolling", true,
                          "synchronize the scrolling of the primary and secondary file within the 2D-dataanalysis");
  CompletePlotScroll = NewSettingsCheckBox(GroupBox1, "CompletePlotScroll", "complete plot by scrolling", false,
                                           "if activated the data are completely replotted when scrolling");
  CheckDiskSpace = NewSettingsCheckBox(GroupBox1, "CheckDiskSpace", "check disk space", false,
                                       "if activated the free disk space is checked before storing the data");
  KeepExistingParFiles = NewSettingsCheckBox(
      GroupBox1, "KeepExistingParFiles", "read exist.par.-files for direct import", false,
      "if activated the program looks for an existing SONVEX-parameter file when a file is directly imported "
      "using double click within explorer");
  DoubleCheckFileFilter =
      NewSettingsCheckBox(GroupBox1, "DoubleCheckFileFilter", "double check filefilter", false,
                          "if activated the filefilter for the nex/prev. buttons will be double checked");
  // Position 0 is "$G*GGA" and the start choice, position 1 is "$GNLLQ".
  NMEARadioGroup = NewSettingsRadioGroup(GroupBox1, "NMEARadioGroup", "NMEA String",
                                         {QStringLiteral("$G*GGA"), QStringLiteral("$GNLLQ")});
  WhiteBackgroundForFreeDatarange = NewSettingsCheckBox(
      GroupBox1, "WhiteBackgroundForFreeDatarange", "White background for free datarange", false,
      "if activated a white background is used for printing or bitmap export for a free area range");
  // As in the core group, the element type is named because check boxes and a radio group are
  // mixed. These rows follow the hidden "own key" box.
  for (QWidget* control :
       std::initializer_list<QWidget*>{SynchronizeScroll, CompletePlotScroll, CheckDiskSpace, KeepExistingParFiles,
                                       DoubleCheckFileFilter, NMEARadioGroup, WhiteBackgroundForFreeDatarange}) {
    AddSettingsWide(GroupBox1, control);
  }

  // Layer shows.
  LayerShowGroupBox = NewSettingsGroup(this, "LayerShowGroupBox", QStringLiteral("LayerShow parameters"));
  // A caption despite its name: it labels the spin beside it, which selects the layer.
  ShowLayerNumber = NewSettingsLabel(LayerShowGroupBox, "ShowLayerNumber", "number");
  // The value is used directly as an index into the LayerShow colour, thick and dash arrays, so
  // this range is their bounds check. The arrays need an element 100, element 0 is not reached
  // from here, and a higher maximum requires longer arrays.
  LayerShowColorEdit = NewSettingsSpin(LayerShowGroupBox, "LayerShowColorEdit", 1, 100, 1);
  AddSettingsRow(LayerShowGroupBox, ShowLayerNumber, LayerShowColorEdit);
  // One colour button and two check boxes serve all 100 layers; LayerShowColorEditChange reloads
  // them for the number in the spin.
  LayerShowColorA = SettingsNamed(new QPushButton(QStringLiteral("color"), LayerShowGroupBox), "LayerShowColorA");
  AddSettingsWide(LayerShowGroupBox, LayerShowColorA);
  LayerShowThickA = NewSettingsCheckBox(LayerShowGroupBox, "LayerShowThickA", "thick", false);
  LayerShowDashA = NewSettingsCheckBox(LayerShowGroupBox, "LayerShowDashA", "dash", false);
  // The thick box goes into the label column, so both line styles share one row.
  AddSettingsRow(LayerShowGroupBox, LayerShowThickA, LayerShowDashA);
  ThickLineLabel = NewSettingsLabel(LayerShowGroupBox, "ThickLineLabel", "thick line");
  // Starts at 2, so a thick line stays thicker than one of width 1.
  ThickLineEdit = NewSettingsSpin(LayerShowGroupBox, "ThickLineEdit", 2, 50, 2,
                                  "enter the line thickness for a thick line within the layershow");
  AddSettingsRow(LayerShowGroupBox, ThickLineLabel, ThickLineEdit);

  // Modelling and travel-time analysis.
  Modelling_TravelTimeGroupBox =
      NewSettingsGroup(this, "Modelling_TravelTimeGroupBox", QStringLiteral("Modelling and traveltimeanalysis"));
  // The position, 0 for "METER" and 1 for "FOOT", is what ModDefDistDimClick hands to
  // SelectModDefDistDim.
  ModDefDistDim = NewSettingsRadioGroup(Modelling_TravelTimeGroupBox, "ModDefDistDim", "def.dist.dim.",
                                        {QStringLiteral("METER"), QStringLiteral("FOOT")});
  AddSettingsWide(Modelling_TravelTimeGroupBox, ModDefDistDim);
  ModMaxDistanceForLineCombinationLabel = NewSettingsLabel(
      Modelling_TravelTimeGroupBox, "ModMaxDistanceForLineCombinationLabel", "max.diff. for traveltimelines");
  // Free text that ModMaxDistanceForLineCombinationChange converts to a single-precision number;
  // the control itself limits neither sign nor size.
  ModMaxDistanceForLineCombination = NewSettingsEdit(
      Modelling_TravelTimeGroupBox, "ModMaxDistanceForLineCombination",
      "enter a distance value for the discrimination of the traveltimes which will be combined with a line");
  AddSettingsRow(Modelling_TravelTimeGroupBox, ModMaxDistanceForLineCombinationLabel, ModMaxDistanceForLineCombination);
  ModUseCodeForTravelTimeDiscrimation = NewSettingsCheckBox(
      Modelling_TravelTimeGroupBox, "ModUseCodeForTravelTimeDiscrimation", "use code f.discr.", false,
      "if activated the codes stored with the picks are used in addition for the discrimination of the "
      "traveltimelines");
  AddSettingsWide(Modelling_TravelTimeGroupBox, ModUseCodeForTravelTimeDiscrimation);
  // Starts checked, unlike the code option above, so by its start state the discrimination goes by
  // shot and not by code.
  ModUseShotForTravelTimeDiscrimation = NewSettingsCheckBox(
      Modelling_TravelTimeGroupBox, "ModUseShotForTravelTimeDiscrimation", "use shot f.discr.", true);
  AddSettingsWide(Modelling_TravelTimeGroupBox, ModUseShotForTravelTimeDiscrimation);

  // Comment markers.
  MarkerGroupBox = NewSettingsGroup(this, "MarkerGroupBox", QString());
  CommentMarkerLabel = NewSettingsLabel(MarkerGroupBox, "CommentMarkerLabel", "construction change marker: ");
  CommentMarkerEdit =
      NewSettingsEdit(MarkerGroupBox, "CommentMarkerEdit", "enter the sign for the construction change marker");
  AddSettingsRow(MarkerGroupBox, CommentMarkerLabel, CommentMarkerEdit);
  CommentMarkerTransparent = NewSettingsCheckBox(MarkerGroupBox, "CommentMarkerTransparent", "transp. comm.marker",
                                                 false, "if activated the comment marker textbox will be transparent");
  AddSettingsWide(MarkerGroupBox, CommentMarkerTransparent);
  // MarkerTypeClick stores the position: 0 for "rectangle", 1 for "dashed line".
  MarkerType = NewSettingsRadioGroup(MarkerGroupBox, "MarkerType", "MarkerType",
                                     {QStringLiteral("rectangle"), QStringLiteral("dashed line")});
  AddSettingsWide(MarkerGroupBox, MarkerType);
  CommentMarkerUpdateGPSFile = NewSettingsCheckBox(
      MarkerGroupBox, "CommentMarkerUpdateGPSFile", "update from GPS ASCII-file", false,
      "if activated a gps marker will be placed at all positions defined within the Ascii-file used for updating "
      "the traceheader coordinates ");
  AddSettingsWide(MarkerGroupBox, CommentMarkerUpdateGPSFile);
  CommentMarkerFileFromDataFileName = NewSettingsCheckBox(
      MarkerGroupBox, "CommentMarkerFileFromDataFileName", "add. filename for comment.fil", false,
      "if activated the filename comment.fil for the comment marker will be replaced by actual profile filename "
      "plus comment.fil");
  AddSettingsWide(MarkerGroupBox, CommentMarkerFileFromDataFileName);

  // This must come after the last row of each group. PickDifferenceBox is left out because it has
  // no grid, and SettingsGridOf would cast its vertical layout to the wrong type.
  for (QGroupBox* group : {CoreGroupBox, ScsiTapeGroup, PickGroupBox, CMPVelocityGroupBox, GroupBox1, LayerShowGroupBox,
                           Modelling_TravelTimeGroupBox, MarkerGroupBox}) {
    FinishSettingsGroup(group);
  }
  // A dialog is a window of its own even with a parent, so it is not placed in the grid below. The
  // form as parent ensures that it is deleted with the form.
  ColorDialog1 = SettingsNamed(new QColorDialog(this), "ColorDialog1");

  // Three columns on a page that scrolls where the screen is too small for it; the pick group
  // fills the right column, so the page ends at its edges.
  auto* grid = new QGridLayout(platform::AddScrolledPage(*this));
  // Narrow margins and gaps keep the page small, so that scrolling is needed less often.
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setSpacing(4);
  // Adding a group to this grid also moves it from the form, its parent so far, to the scrolled
  // page. From then on the page owns the groups.
  grid->addWidget(CoreGroupBox, 0, 0);
  grid->addWidget(CMPVelocityGroupBox, 1, 0);
  grid->addWidget(LayerShowGroupBox, 2, 0);
  // The hidden tape group leaves this cell without content; row 3 gets its height from the marker
  // group and the pick group.
  grid->addWidget(ScsiTapeGroup, 3, 0);
  // The four numbers are row, column, row span and column span: the general group stands beside
  // both the core and the CMP group.
  grid->addWidget(GroupBox1, 0, 1, 2, 1);
  grid->addWidget(Modelling_TravelTimeGroupBox, 2, 1);
  grid->addWidget(MarkerGroupBox, 3, 1);
  // Spans rows 0 to 3, the full height of the other two columns. Its surplus height goes to the
  // stretch row that FinishSettingsGroup added.
  grid->addWidget(PickGroupBox, 0, 2, 4, 1);
}

}  // namespace shell
