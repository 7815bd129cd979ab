// The layer show of the fixed-array window: while it is on, the layer show of the line in the
// profile image is drawn over that image and as a depth image into the second profile image
// (slot 11) after every replot; the panel loads, creates, reports and exports layer shows.
#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

#include "picks/forms/LayerShowColorBox.h"
#include "picks/forms/LayerShowExport.h"
#include "picks/forms/LayerShowForm.h"
#include "picks/forms/PickFormsState.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/LayerShowPlot.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/FixedArray3D_FormParts.h"

namespace threed {
using fixedarray::CopyWholePicture;

namespace {

// Seven significant digits are about what a float can hold.
QString VelocityText(float velocity) { return platform::FromWin1252(shell::FormatGeneral(velocity, 7)); }

// A whole number typed into `edit` into `value`: false, with a message and `value` shown again,
// when the text is no number; the half-typed texts leave `value` unchanged.
bool TakeIntegerEdit(QLineEdit* edit, int32_t& value) {
  const std::string text = platform::ToWin1252(edit->text());
  if (shell::TextToInteger(text, value)) return true;
  platform::ShowError("'" + text + "' is not a valid integer value");
  // setText does not send editingFinished, so putting the old value back does not call the handler
  // again.
  edit->setText(QString::number(value));
  return false;
}

}  // namespace

// Creates the controls first and lays them out afterwards. LayerShowPanel must exist before the
// small helpers run, because they make it the parent of each control, and Qt then deletes the
// controls with it. The handlers are connected separately in ConnectLayerShowHandlers.
QWidget* TFixedArray3D_Form::BuildLayerShowPanel(QWidget* parent) {
  LayerShowPanel = new QWidget(parent);
  LayerShowPanel->setObjectName(QStringLiteral("LayerShowPanel"));
  auto* grid = new QGridLayout(LayerShowPanel);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(2);
  const auto box = [this](const char* caption, const char* hint) {
    auto* check = new QCheckBox(QString::fromLatin1(caption), LayerShowPanel);
    check->setToolTip(QString::fromLatin1(hint));
    return check;
  };
  const auto edit = [this](const char* hint) {
    auto* line = new QLineEdit(LayerShowPanel);
    line->setToolTip(QString::fromLatin1(hint));
    line->setMaximumWidth(90);
    return line;
  };
  const auto tool = [this](const char* caption) {
    auto* button = new QToolButton(LayerShowPanel);
    button->setText(QString::fromLatin1(caption));
    // The tools must be checkable: ShowLayerShowDialog finds the wanted mode from the button that
    // is down, and the colour box is shown while its button is down.
    button->setCheckable(true);
    return button;
  };
  const auto label = [this](const char* caption) { return new QLabel(QString::fromLatin1(caption), LayerShowPanel); };

  VelocityEdit = edit(
      "enter a velocity for the transformation of the time scale to a depth scale for the depth axis and  for the "
      "layer image");
  LayerShowDistAxis = box("dist.axis", "");
  ShowPicks = box("show picks", "if activated the picks are shown in the upper image");
  LayerShowGrid = box("grid", "");
  LayerShowUseColors = box("use colors", "");
  LayerShowFill = box("fill layers", "if activated the layer above the boundary is filled using the actual layershow color");
  LayerShowFillWithVelocities = box("with velocities", "");
  LegendNameEdit = edit("enter the default prefixname of the legend - if nil no legend is plotted");
  LegendSizeEdit = edit("");
  LegendScaleNumberEdit = edit("");
  LegendRadioGroup = new platform::RadioGroup(QStringLiteral("legend position"), LayerShowPanel);
  // The order matters, since the item index is handed to the plot as the legend position: 0 above
  // image, 1 upper left, 2 lower left.
  LegendRadioGroup->SetItems({QStringLiteral("above image"), QStringLiteral("upper left"), QStringLiteral("lower left")});
  LegendRadioGroup->SetItemIndex(0);
  CreateButton = tool("create");
  CreateLayerReport = tool("create report");
  CreateLayerVelocity = tool("create velocity");
  LoadLayerShow = new QPushButton(QStringLiteral("load"), LayerShowPanel);
  LoadLayerShow->setToolTip(QStringLiteral("load an existing layer show"));
  ExportLayerShow = new QPushButton(QStringLiteral("export"), LayerShowPanel);
  LayerShowColor = tool("colors");
  LayerShowColors = new picks::TLayerShowColorBox(LayerShowPanel, ColorDialog1, 2);
  // A changed colour replots the window at once, without a separate button.
  LayerShowColors->ColorsChanged = [this] { ReplotFixedArray(true, false, false); };
  LayerShowDistAxis->setChecked(true);
  LayerShowUseColors->setChecked(true);
  // Matches the unticked "fill layers" box; LayerShowFillClick enables it from then on.
  LayerShowFillWithVelocities->setEnabled(false);

  // The row number goes up with the last control of each row: the velocity label takes row 0,
  // column 0, its edit row 0, column 1, and the next control starts row 1. A control inserted
  // between two partners must keep this pattern.
  int row = 0;
  grid->addWidget(label("velocity"), row, 0);
  grid->addWidget(VelocityEdit, row++, 1);
  grid->addWidget(LayerShowDistAxis, row, 0);
  grid->addWidget(ShowPicks, row++, 1);
  grid->addWidget(LayerShowGrid, row, 0);
  grid->addWidget(LayerShowUseColors, row++, 1);
  grid->addWidget(LayerShowFill, row++, 0, 1, 2);
  grid->addWidget(LayerShowFillWithVelocities, row++, 0, 1, 2);
  grid->addWidget(label("legend name"), row, 0);
  grid->addWidget(LegendNameEdit, row++, 1);
  grid->addWidget(label("size"), row, 0);
  grid->addWidget(LegendSizeEdit, row++, 1);
  grid->addWidget(label("rows"), row, 0);
  grid->addWidget(LegendScaleNumberEdit, row++, 1);
  grid->addWidget(LegendRadioGroup, row++, 0, 1, 2);
  grid->addWidget(CreateButton, row, 0);
  grid->addWidget(CreateLayerReport, row++, 1);
  grid->addWidget(CreateLayerVelocity, row, 0);
  grid->addWidget(LoadLayerShow, row++, 1);
  grid->addWidget(LayerShowColor, row, 0);
  grid->addWidget(ExportLayerShow, row++, 1);
  grid->addWidget(LayerShowColors, row++, 0, 1, 2);
  // The panel stays hidden and disabled until SpeedLayerShowClick switches the layer show on.
  LayerShowPanel->hide();
  LayerShowPanel->setEnabled(false);
  return LayerShowPanel;
}

// The buttons and fill boxes use clicked, which setChecked does not send, so code can change them
// without starting a dialog or an export. The edits use editingFinished, so a half-typed number is
// not judged at each key.
void TFixedArray3D_Form::ConnectLayerShowHandlers() {
  connect(SpeedLayerShow, &QToolButton::clicked, this, [this] { SpeedLayerShowClick(); });
  // Picking and the adaptation switch the layer show off.
  connect(SpeedPick, &QToolButton::toggled, this, [this](bool on) {
    // toggled also comes when code changes the button. SpeedLayerShowClick releases both tools
    // itself, and the test for "on" keeps that from switching the layer show off again.
    if (on) SwitchLayerShowOff(false);
  });
  connect(SpeedVelAdaptation, &QToolButton::toggled, this, [this](bool on) {
    if (on) SwitchLayerShowOff(shell::Globals.Quick2DMode);
  });
  connect(LoadLayerShow, &QPushButton::clicked, this, [this] { LoadLayerShowClick(); });
  connect(ExportLayerShow, &QPushButton::clicked, this, [this] { ExportLayerShowClick(); });
  connect(CreateButton, &QToolButton::clicked, this, [this] { CreateButtonClick(); });
  connect(CreateLayerReport, &QToolButton::clicked, this, [this] { CreateLayerReportClick(); });
  connect(CreateLayerVelocity, &QToolButton::clicked, this, [this] { CreateLayerVelocityClick(); });
  connect(VelocityEdit, &QLineEdit::editingFinished, this, [this] { VelocityEditChange(); });
  connect(LegendSizeEdit, &QLineEdit::editingFinished, this, [this] { LegendSizeEditChange(); });
  connect(LegendScaleNumberEdit, &QLineEdit::editingFinished, this, [this] { LegendScaleNumberEditChange(); });
  connect(LayerShowFill, &QCheckBox::clicked, this, [this] { LayerShowFillClick(); });
  connect(LayerShowFillWithVelocities, &QCheckBox::clicked, this, [this] { LayerShowFillWithVelocitiesClick(); });
  connect(LayerShowColor, &QToolButton::clicked, this, [this] { LayerShowColorClick(); });
}

// Serves both directions: switching on first clears away the adaptation and pick tools, then the
// common part below sets the panel, the colour box and the second image by the new state.
void TFixedArray3D_Form::SpeedLayerShowClick() {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const bool on = SpeedLayerShow->isChecked();
  g.DataSlotCount = 2;
  if (on) {
    // A null pointer means that the layer show may start. A refusal only releases the button and
    // returns before the other tools and panels are touched.
    if (const char* refusal = plot::LayerShowRefusal()) {
      platform::ShowInformation(refusal);
      SpeedLayerShow->setChecked(false);
      return;
    }
    SpeedVelAdaptation->setChecked(false);
    Velocityadaptation1->setChecked(false);
    HyperbelPanel->hide();
    HyperbelPanel->setEnabled(false);
    // The pick tool goes up without its switch: its picks stay.
    SpeedPick->setChecked(false);
    Pick1->setChecked(false);
    PickPanel->hide();
    PickPanel->setEnabled(false);
    Panel10->hide();
    // The edits are filled from the stored values at each switching on, so they also show a depth
    // velocity changed elsewhere in the meantime.
    VelocityEdit->setText(VelocityText(g.DepthAxisVelocity));
    LegendSizeEdit->setText(QString::number(LayerShowLegendSize));
    LegendScaleNumberEdit->setText(QString::number(LayerShowLegendRows));
  }
  // Cleared in both directions, so a newly opened layer show does not start with the velocity fill
  // of the last one.
  LayerShowFillWithVelocities->setChecked(false);
  LayerShowPanel->setVisible(on);
  LayerShowPanel->setEnabled(on);
  LayerShowColorClick();
  {
    // The layer image takes the place of the second line.
    const QSignalBlocker quiet(ShowSecondProfile);
    // With the signals blocked the tick alone starts nothing; the handler is called once,
    // explicitly, after the block.
    ShowSecondProfile->setChecked(on);
  }
  ShowSecondProfileClick();
  FillPaletteListsAndPlotScale();
}

// Puts the controls back without a replot of its own. Since setChecked does not send clicked,
// SpeedLayerShowClick does not run, and the tick of ShowSecondProfile stays as it is. A call while
// the layer show is off changes nothing.
void TFixedArray3D_Form::SwitchLayerShowOff(bool quick2D) {
  if (!SpeedLayerShow->isChecked()) return;
  SpeedLayerShow->setChecked(false);
  LayerShowPanel->hide();
  LayerShowPanel->setEnabled(false);
  LayerShowFillWithVelocities->setChecked(false);
  LayerShowColors->hide();
  if (quick2D) {
    plot::PlotOptionGlobals& g = plot::PlotGlobals;
    // In this case the shared plot options also go back to a single undivided image.
    g.VerticalSplit = g.HorizontalSplit = g.ShowSecondLine = false;
  }
}

// The colour box needs both buttons down, so it also disappears when the layer show ends while
// "colors" is still pressed. Its content is refreshed only when it is shown.
void TFixedArray3D_Form::LayerShowColorClick() {
  const bool shown = SpeedLayerShow->isChecked() && LayerShowColor->isChecked();
  LayerShowColors->setVisible(shown);
  if (shown) LayerShowColors->ShowLayerShowColorOfLayer();
}

// A cancelled dialog leaves the current layer show and the images untouched. The new name must be
// stored before the replot, which draws from LayerShowFileName.
void TFixedArray3D_Form::LoadLayerShowClick() {
  platform::FileDialogRequest request;
  request.title = "layer show";
  request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "LINEDATA") + "/";
  request.filter = "layer show (*.LAY)|*.LAY";
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (chosen.empty()) return;
  LayerShowFileName = chosen.front();
  SpeedButton10Click();
  LayerShowFillWithVelocitiesClick();  // with both fill boxes ticked the export follows
}

// Half the time is taken because it covers the way down and back. With a factor f1 of 1 and a
// velocity of 0.1, time 100 gives 100 * 1 * 0.5 * 0.1 = 5. The second factor and the unit name are
// required by the call but not used here.
double TFixedArray3D_Form::LayerShowDepthOf(double time) const {
  float f1 = 1, f2 = 1;
  shell::ShortString unit;
  plot::GetVelocityUnitAndFactors(f1, f2, unit, true);
  return time * f1 * 0.5 * plot::PlotGlobals.DepthAxisVelocity;
}

// Does nothing without a layer show file. The header of slot 10 is read first, because the numbers
// of traces and samples are taken from it. With a factor of 1 and a velocity of 0.1, shown times 0
// to 200 become depths 0 to 10.
void TFixedArray3D_Form::ExportLayerShowClick() {
  if (LayerShowFileName.empty()) return;
  shell::ReadListedFileHeader(10);
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // The velocity profile covers what the profile image shows, its times as the layer image's depths.
  const plot::SectionWindowState& shown = win_[10];
  const double bottom = LayerShowDepthOf(shown.ShownYMax);
  const bool filled = picks::RunLayerShowExport({.LayerShowFile = LayerShowFileName,
                                                 .NameSuffix = "",
                                                 .XPoints = shell::FileHeader.NumberOfTraces,
                                                 .YPoints = shell::FileHeader.NumberOfSamples,
                                                 .XMin = shown.ShownXMin,
                                                 .XMax = shown.ShownXMax,
                                                 .ZMin = LayerShowDepthOf(shown.ShownYMin),
                                                 .ZMax = bottom,
                                                 .BottomDepth = static_cast<float>(bottom),
                                                 .DepthAxisVelocity = g.DepthAxisVelocity});
  if (!filled) return;
  // The replot then starts from the header of slot 10, whatever the export has left in the shared
  // one.
  shell::ReadListedFileHeader(10);
  SpeedButton10Click();
}

// Runs the dialog modally for the three tool buttons. The shared hooks and the name of data file 1
// are borrowed for that time and put back after exec returns, so nothing between may leave the
// method early.
void TFixedArray3D_Form::ShowLayerShowDialog(QToolButton* button) {
  if (!button->isChecked()) return;
  picks::LayerShowHandOverHooks& hooks = picks::LayerShowHandOver;
  const picks::LayerShowHandOverHooks kept = hooks;
  // Asked at the time of the call, not now, so the button has to stay down while the dialog is
  // open. The first one down counts, in the order create, report, velocity.
  hooks.Mode = [this] {
    if (CreateButton->isChecked()) return picks::LayerShowMode::Create;
    if (CreateLayerReport->isChecked()) return picks::LayerShowMode::Report;
    if (CreateLayerVelocity->isChecked()) return picks::LayerShowMode::Velocity;
    return picks::LayerShowMode::None;
  };
  hooks.LayerShowFileName = [this] { return LayerShowFileName; };
  // The dialog writes straight into the member, so a following replot or export already uses the
  // new name.
  hooks.SetLayerShowFileName = [this](const std::string& name) { LayerShowFileName = name; };
  hooks.Replot = [this] { SpeedButton10Click(); };
  // The dialog names its files and reads its markers by data file 1: the line shown stands there
  // while it is open.
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string firstDataFile = h.DataFileNames[1];
  h.DataFileNames[1] = h.DataFileNames[10];
  QPointer<picks::TLayerShowForm>& form = picks::PickForms.LayerShowForm;
  // The dialog is created at first use and kept for the next. The QPointer becomes null if Qt
  // deletes the form, for instance with its parent, and a new one is then made.
  if (form == nullptr) form = new picks::TLayerShowForm(this);
  form->exec();
  h.DataFileNames[1] = firstDataFile;
  hooks = kept;
  // Released last, as the Mode hook reads it; no further click is sent by this.
  button->setChecked(false);
}

// The click that releases the button is ignored. When the dialog returns the button is already up,
// so the export below depends on the two fill boxes and the file name alone.
void TFixedArray3D_Form::CreateButtonClick() {
  if (!CreateButton->isChecked()) return;
  ShowLayerShowDialog(CreateButton);
  LayerShowFillWithVelocitiesClick();  // with both fill boxes ticked the export follows
}

void TFixedArray3D_Form::CreateLayerReportClick() { ShowLayerShowDialog(CreateLayerReport); }

void TFixedArray3D_Form::CreateLayerVelocityClick() { ShowLayerShowDialog(CreateLayerVelocity); }

// A valid number goes straight into the shared plot options and takes effect with the next plot or
// export, as nothing is replotted here. Bad text brings a message and the stored velocity again.
bool TFixedArray3D_Form::VelocityEditChange() {
  float& velocity = plot::PlotGlobals.DepthAxisVelocity;
  const std::string text = platform::ToWin1252(VelocityEdit->text());
  if (shell::TextToSingle(text, velocity)) return true;
  platform::ShowError("'" + text + "' is not a valid floating point value");
  VelocityEdit->setText(VelocityText(velocity));
  return false;
}

// The stored size is read by the next plot; the connected handler does not use the result.
bool TFixedArray3D_Form::LegendSizeEditChange() { return TakeIntegerEdit(LegendSizeEdit, LayerShowLegendSize); }

bool TFixedArray3D_Form::LegendScaleNumberEditChange() {
  return TakeIntegerEdit(LegendScaleNumberEdit, LayerShowLegendRows);
}

// Only the enabled state changes. A tick in the velocity box survives while the fill is off, and
// ticking the fill again does not start the export by itself.
void TFixedArray3D_Form::LayerShowFillClick() {
  LayerShowFillWithVelocities->setEnabled(LayerShowFill->isChecked());
}

// Also called after loading and creating, so the test of both boxes stands here once for all three
// ways.
void TFixedArray3D_Form::LayerShowFillWithVelocitiesClick() {
  if (LayerShowFill->isChecked() && LayerShowFillWithVelocities->isChecked()) ExportLayerShowClick();
}

// Without freshly plotted profiles the profile image is first restored, so the layers are not
// drawn over those of an earlier call. The plot then draws into both images, and the copies at the
// end make the result the new base for the overlays.
void TFixedArray3D_Form::PlotLayerShowIntoProfiles(bool profilesPlotted) {
  if (!profilesPlotted) RestoreFromWork(10);
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // The drawing measures both images by the margins of the profile image.
  const FixedArrayImageMargins& m = margins_[10];
  // The plot takes its margins from shared options, so the former ones are kept and put back right
  // after the call; later plots would otherwise use those of slot 10.
  const FixedArrayImageMargins kept{g.PlotMarginLeft, g.PlotMarginRight, g.PlotMarginTop, g.PlotMarginBottom};
  g.PlotMarginLeft = m.Left;
  g.PlotMarginRight = m.Right;
  g.PlotMarginTop = m.Top;
  g.PlotMarginBottom = m.Bottom;
  const plot::SectionWindowState& source = win_[10];
  plot::LayerShowPlotRequest request;
  request.FileName = LayerShowFileName;
  request.Source = &ProfileImage1->Picture();
  request.SourceWork = &ProfileImage1Work;
  request.Target = &ProfileImage2->Picture();
  request.TargetWork = &ProfileImage2Work;
  // Slot 10 is the profile image the layers are drawn over, slot 11 the image that receives the
  // depth section.
  request.SourceSlot = 10;
  request.TargetSlot = 11;
  request.Style.Fill = LayerShowFill->isChecked();
  request.Style.FillWithVelocities = LayerShowFillWithVelocities->isChecked();
  request.Style.UseColors = LayerShowUseColors->isChecked();
  request.Style.ShowPicks = ShowPicks->isChecked();
  request.Style.LegendName = platform::ToWin1252(LegendNameEdit->text());
  request.Style.LegendSize = LayerShowLegendSize;
  request.Style.LegendRows = LayerShowLegendRows;
  request.LegendPosition = LegendRadioGroup->ItemIndex();
  request.DistanceAxisLabels = LayerShowDistAxis->isChecked();
  request.Grid = LayerShowGrid->isChecked();
  // The request holds only a pointer to this local object, so it has to live until PlotLayerShow
  // has returned.
  plot::SectionWindowControls velocityControls = ControlsOfSlot(11);
  request.VelocityControls = &velocityControls;
  request.VelocityState = &win_[11];
  // The range now shown is passed, not the whole line, so both images cover the same part after
  // zooming.
  request.SourceXMin = source.ShownXMin;
  request.SourceXMax = source.ShownXMax;
  request.SourceYMin = source.ShownYMin;
  request.SourceYMax = source.ShownYMax;
  plot::LayerShowPlotResult result;
  plot::PlotLayerShow(request, result);
  g.PlotMarginLeft = kept.Left;
  g.PlotMarginRight = kept.Right;
  g.PlotMarginTop = kept.Top;
  g.PlotMarginBottom = kept.Bottom;
  // Range and margins of slot 11 change only when something was drawn; CoreBarViewOf relies on
  // them to place the cores. Left, right and bottom come from slot 10, the top from the result:
  // tops of 40 in slot 10 and 60 in the result leave 60 in slot 11.
  if (result.Drawn) {
    plot::TakeLayerImageRange(source, result, win_[11]);
    margins_[11] = {m.Left, m.Right, result.MarginTop, m.Bottom};
  }
  // The picks and cores are drawn over the layer show.
  CopyWholePicture(ProfileImage1->Picture(), ProfileImage1Section);
  CopyWholePicture(ProfileImage2->Picture(), ProfileImage2Section);
  ProfileImage1->update();
  ProfileImage2->update();
}

}  // namespace threed
