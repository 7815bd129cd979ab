// The 3D scan window's start, its showing and closing, the settings file Snv3DScan.fil and the
// settings variables behind its number edits.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/ColorPalettes.h"
#include "plot/GeneralNumberFormat.h"
#include "plot/PaletteFile.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "threed/ScanImportNames.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DScanForm.h"

namespace threed {

namespace {

// Also the palette that FormShow sets before the settings file is read, when this window is the
// main form.
constexpr int32_t kScanDefaultPalette = 6;

// Built anew on each call because FormCreate can change ParameterDir; a path kept from before that
// would point to the old folder.
std::string ScanSettingsPath() { return platform::JoinPath(shell::Globals.ParameterDir, "Snv3DScan.fil"); }

// Together with TakeScanFont this converts between the platform font and the form kept in the
// settings. The colour travels as a plain 32-bit integer, and a font field added to one function
// must be added to the other.
ScanSettingsFont ScanFontOf(const platform::Font& font) {
  return {font.name, font.size, static_cast<int32_t>(font.color)};
}

void TakeScanFont(platform::Font& font, const ScanSettingsFont& stored) {
  font.name = stored.name;
  font.size = stored.size;
  font.color = static_cast<platform::Color>(stored.color);
}

// The palette of `index`, or palette 6 for a number outside 1..50 or a palette without a name.
int32_t ScanPaletteOrDefault(int32_t index) {
  const plot::PaletteGlobals& p = plot::Palettes;
  // The range tests must stand before the name test: `||` stops at the first true part, so an
  // index such as 0 or 51 is never used to reach into ColorPalettes.
  if (index < 1 || index > plot::MaxColorPalettes || p.ColorPalettes[static_cast<size_t>(index)].Name.View().empty()) {
    return kScanDefaultPalette;
  }
  return index;
}

// Does no range check of its own. Its callers pass either the default palette or a number that has
// been through ScanPaletteOrDefault.
void SetScanColorTable(int32_t index) {
  plot::SetColorTableFromPalette(plot::Palettes.ColorPalettes[static_cast<size_t>(index)]);
}

QString ScanGeneralText(double value) { return platform::FromWin1252(plot::FloatToTextGeneral(value, 7)); }

}  // namespace

// Decides whether the window runs as the program's main form. On that depend the folder setup, the
// palette start, the working directory group and the folder in which file names are checked.
bool TSnv3DScanForm::MainFormIsScanForm() const { return plot::PlotHost.MainFormName == "Snv3DScanForm"; }

void TSnv3DScanForm::FormCreate() {
  shell::GlobalState& g = shell::Globals;
  if (g.Scan3DEditionMode) {
    // The program folder follows the start-up's rule (the executable's folder when writable).
    g.ParameterDir = g.ProgramDir;
    g.HelpFile = platform::JoinPath(g.ExecutableDir, "Sonvexw.CHM");
    ScanParameters.ScanSettingsLoading = false;
    shell::FileHeader.InputScaling = 1;
  } else {
    Load3DFile->setVisible(false);
  }
  adjustSize();
}

// Works in a fixed order: defaults, settings file, control rules, edits. The defaults must come
// first because ReadScanSettingsFile starts from the current values; set later, they would
// overwrite what was loaded.
void TSnv3DScanForm::FormShow() {
  shell::GlobalState& g = shell::Globals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  ScanParametersState& s = ScanParameters;
  if (MainFormIsScanForm()) {
    // Only a starting value: a working directory stored in the settings file replaces it further
    // down.
    g.ProjectDir = g.ParameterDir;
    const std::string procData = shell::ProjectSubfolder(g.ProjectDir, "PROCDATA");
    if (!platform::FolderExists(procData)) platform::CreateFolder(procData);
    AboutButton->setVisible(true);
    h.TimeDimension = "ns";
    h.DistanceDimension = platform::ToWin1252(DistanceDimensionGroupBox->ItemText(DistanceDimensionGroupBox->ItemIndex()));
    s.View3DPaletteIndex = kScanDefaultPalette;
    plot::Palettes.ColorPaletteIndex = kScanDefaultPalette;
    SetScanColorTable(kScanDefaultPalette);
    plot::LoadPaletteFile(platform::JoinPath(g.ParameterDir, "PALETTE.FIL"), true);
  }
  plot::PlotGlobals.DepthAxisVelocity = 0.1F;
  h.NominalFrequency = 1000;
  s.ScanGainDamping = 0;
  s.ScanGainLinear = 0;
  s.ScanGainStartTime = 0;
  s.ScanGainMax = 10000;
  s.ScanBandpassLow = 0;
  // Derived from the nominal frequency set above, so with 1000 the upper limit starts at 4000. It
  // does not follow when the frequency is changed later.
  s.ScanBandpassHigh = 4 * h.NominalFrequency;
  s.ScanTimeCutRange = 0;
  s.ScanAverageTraces = 0;
  s.ScanCompressFactor = 1;
  s.TimeCompressFactor = 1;
  ReadScanSettingsFile();
  // Has to run after the reading: the rules return at once while ScanSettingsLoading is set, so
  // this call applies them to the complete set of choices.
  DataAcquisitionTypeClick();
  // Needed although ReadScanSettingsFile also shows the values: without a readable settings file
  // that method returns early, and the defaults would not reach the edits.
  ShowScanValues();
  ColourBoxes();
}

void TSnv3DScanForm::FormClose() { WriteScanSettingsFile(); }

void TSnv3DScanForm::Exit3DScanClick() { close(); }

// Text that is no number is replaced in the edit by the text of `value`, and the user is told. The
// typed text is copied first, so the message can still quote it after the edit has been reset.
bool TSnv3DScanForm::TypedReal(QLineEdit* edit, float& value) {
  const std::string text = platform::ToWin1252(edit->text());
  if (shell::TextToSingle(text, value)) return true;
  edit->setText(ScanGeneralText(value));
  platform::ShowError("'" + text + "' is not a valid floating point value");
  return false;
}

// Same course as TypedReal, for whole numbers.
bool TSnv3DScanForm::TypedInteger(QLineEdit* edit, int32_t& value) {
  const std::string text = platform::ToWin1252(edit->text());
  if (shell::TextToInteger(text, value)) return true;
  edit->setText(QString::number(value));
  platform::ShowError("'" + text + "' is not a valid integer value");
  return false;
}

// Carries the number edits into the settings variables and returns false if at least one of them
// could not be read.
bool TSnv3DScanForm::ReadScanEdits() {
  ScanParametersState& s = ScanParameters;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  bool read = TypedReal(VelocityEdit, plot::PlotGlobals.DepthAxisVelocity);
  // The call stands left of `&& read` on purpose. The other way round, the first failure would
  // skip all later edits; as it is, a wrong velocity and a wrong time cut give two messages and
  // the edits between them are still taken over.
  read = TypedReal(FrequencyEdit, h.NominalFrequency) && read;
  read = TypedReal(GainDampingEdit, s.ScanGainDamping) && read;
  // The numbers in the edit names don't follow the order of the values: edit 2 holds the linear
  // gain, edit 1 the start time and edit 4 the maximum. ShowScanValues uses the same pairing.
  read = TypedReal(GainFunctionEdit2, s.ScanGainLinear) && read;
  read = TypedReal(GainFunctionEdit1, s.ScanGainStartTime) && read;
  read = TypedReal(GainFunctionEdit4, s.ScanGainMax) && read;
  read = TypedReal(BandpassbutterworthEdit1, s.ScanBandpassLow) && read;
  read = TypedReal(BandpassbutterworthEdit2, s.ScanBandpassHigh) && read;
  read = TypedReal(TimeCutEdit, s.ScanTimeCutRange) && read;
  read = TypedReal(LineIncrementEdit, h.LineIncrement) && read;
  read = TypedInteger(SubAverageEdit1, s.ScanAverageTraces) && read;
  read = TypedInteger(CompressInScanDirectionEdit, s.ScanCompressFactor) && read;
  read = TypedInteger(CompressInTimeDirectionEdit, s.TimeCompressFactor) && read;
  read = TypedReal(InputScalingEdit, h.InputScaling) && read;
  return read;
}

// The reverse of ReadScanEdits, with the same pairs of edit and variable. Both lists must stay in
// step: an edit missing here would show old text, which the next ReadScanEdits would store over
// the variable.
void TSnv3DScanForm::ShowScanValues() {
  const ScanParametersState& s = ScanParameters;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  VelocityEdit->setText(ScanGeneralText(plot::PlotGlobals.DepthAxisVelocity));
  FrequencyEdit->setText(ScanGeneralText(h.NominalFrequency));
  GainDampingEdit->setText(ScanGeneralText(s.ScanGainDamping));
  GainFunctionEdit2->setText(ScanGeneralText(s.ScanGainLinear));
  GainFunctionEdit1->setText(ScanGeneralText(s.ScanGainStartTime));
  GainFunctionEdit4->setText(ScanGeneralText(s.ScanGainMax));
  BandpassbutterworthEdit1->setText(ScanGeneralText(s.ScanBandpassLow));
  BandpassbutterworthEdit2->setText(ScanGeneralText(s.ScanBandpassHigh));
  TimeCutEdit->setText(ScanGeneralText(s.ScanTimeCutRange));
  LineIncrementEdit->setText(ScanGeneralText(h.LineIncrement));
  SubAverageEdit1->setText(QString::number(s.ScanAverageTraces));
  CompressInScanDirectionEdit->setText(QString::number(s.ScanCompressFactor));
  CompressInTimeDirectionEdit->setText(QString::number(s.TimeCompressFactor));
  InputScalingEdit->setText(ScanGeneralText(h.InputScaling));
}

// Takes check boxes, radio groups and spin boxes from the controls, but the numbers of the plain
// edits from their variables. Typed numbers therefore count only after ReadScanEdits has run,
// which is why WriteScanSettingsFile calls it first.
ScanSettingsValues TSnv3DScanForm::CollectSettings() {
  const ScanParametersState& s = ScanParameters;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const shell::GlobalState& g = shell::Globals;
  ScanSettingsValues v;
  v.DataFormat = DataFormatRadioGroup->ItemIndex();
  v.AcquisitionType = DataAcquisitionType->ItemIndex();
  v.TracesXScan = TracesXScanEdit->value();
  v.TracesYScan = TracesYScanEdit->value();
  v.NumberXScans = NumberXScanEdit->value();
  v.NumberYScans = NumberYScanEdit->value();
  v.LineIncrement = h.LineIncrement;
  v.DepthAxisVelocity = plot::PlotGlobals.DepthAxisVelocity;
  v.NominalFrequency = h.NominalFrequency;
  v.ScanGainDamping = s.ScanGainDamping;
  v.ProcessXYScansIndependently = ProcessXYScansIndependently->isChecked();
  v.AddXYScansByXOR = AddXYScansByXOR->isChecked();
  v.AddXYScansByEnvelope = AddXYScansByEnvelope->isChecked();
  v.Dewow = Dewow->isChecked();
  v.StaticCorrection = StaticCorrection->isChecked();
  v.BackgroundRemoval = BackgroundRemoval->isChecked();
  v.Migration = Migration->isChecked();
  v.Gain = Gain->isChecked();
  v.BackgroundGroup = BackgroundGroup->ItemIndex();
  v.MigrationRadioGroup = MigrationRadioGroup->ItemIndex();
  v.StaticCorrectionGroup = StaticCorrectionGroup->ItemIndex();
  v.TextFont = ScanFontOf(g.TextFont);
  v.NumberFont = ScanFontOf(g.NumberFont);
  v.SymbolFont = ScanFontOf(g.SymbolFont);
  v.View3DPaletteIndex = s.View3DPaletteIndex;
  v.ScanGainLinear = s.ScanGainLinear;
  v.ScanBandpassLow = s.ScanBandpassLow;
  v.ScanBandpassHigh = s.ScanBandpassHigh;
  v.ScanAverageTraces = s.ScanAverageTraces;
  v.SubAverage = SubAverage->isChecked();
  v.Bandpassbutterworth = Bandpassbutterworth->isChecked();
  // ApplySettings does not take this field back. ReadScanSettingsFile handles it, and only when
  // the window is the main form.
  v.WorkingDirectory = g.ProjectDir;
  v.SubtractDCShift = SubtractDCShift->isChecked();
  v.FlipSortingXScans = FlipSortingXScans->isChecked();
  v.FlipSortingYScans = FlipSortingYScans->isChecked();
  // The panel tops serve only to record which of two panels stands higher. Loading compares them
  // with each other and never uses them as positions.
  v.StaticCorrectionBoxTop = PanelTop(StaticCorrectionBox);
  v.DewowBoxTop = PanelTop(DewowBox);
  v.DistanceDimension = DistanceDimensionGroupBox->ItemIndex();
  v.TimeCut = TimeCut->isChecked();
  v.ScanTimeCutRange = s.ScanTimeCutRange;
  v.ScanGainStartTime = s.ScanGainStartTime;
  v.ScanGainMax = s.ScanGainMax;
  v.CompressInScanDirection = CompressInScanDirection->isChecked();
  v.ScanCompressFactor = s.ScanCompressFactor;
  v.CompressInTimeDirection = CompressInTimeDirection->isChecked();
  v.TimeCompressFactor = s.TimeCompressFactor;
  v.DifferentLineIncrement = DifferentLineIncrement->isChecked();
  v.Do3DTraceInterpolation = Do3DTraceInterpolation->isChecked();
  v.MigrationGroupTop = PanelTop(MigrationGroup);
  v.GainBoxTop = PanelTop(GainBox);
  v.ImportScaling = h.InputScaling;
  v.FlipEverySecondScan = FlipEverySecondScan->isChecked();
  v.FlipMode = FlipEverySecondScanEdit->value();
  v.IDSOldFormat = IDSOldFormat->isChecked();
  return v;
}

// Puts the values into the controls and variables; the number edits are filled later by
// ShowScanValues. `linesRead` tells how far the file went, so that the palette and the panel order
// are touched only if their lines were there.
void TSnv3DScanForm::ApplySettings(const ScanSettingsValues& v, int32_t linesRead) {
  ScanParametersState& s = ScanParameters;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  shell::GlobalState& g = shell::Globals;
  DataFormatRadioGroup->SetItemIndex(v.DataFormat);
  DataAcquisitionType->SetItemIndex(v.AcquisitionType);
  TracesXScanEdit->setValue(v.TracesXScan);
  TracesYScanEdit->setValue(v.TracesYScan);
  NumberXScanEdit->setValue(v.NumberXScans);
  NumberYScanEdit->setValue(v.NumberYScans);
  h.LineIncrement = v.LineIncrement;
  plot::PlotGlobals.DepthAxisVelocity = v.DepthAxisVelocity;
  h.NominalFrequency = v.NominalFrequency;
  s.ScanGainDamping = v.ScanGainDamping;
  ProcessXYScansIndependently->setChecked(v.ProcessXYScansIndependently);
  AddXYScansByXOR->setChecked(v.AddXYScansByXOR);
  AddXYScansByEnvelope->setChecked(v.AddXYScansByEnvelope);
  Dewow->setChecked(v.Dewow);
  StaticCorrection->setChecked(v.StaticCorrection);
  BackgroundRemoval->setChecked(v.BackgroundRemoval);
  Migration->setChecked(v.Migration);
  Gain->setChecked(v.Gain);
  BackgroundGroup->SetItemIndex(v.BackgroundGroup);
  MigrationRadioGroup->SetItemIndex(v.MigrationRadioGroup);
  StaticCorrectionGroup->SetItemIndex(v.StaticCorrectionGroup);
  TakeScanFont(g.TextFont, v.TextFont);
  TakeScanFont(g.NumberFont, v.NumberFont);
  TakeScanFont(g.SymbolFont, v.SymbolFont);
  // A shorter file leaves the palette and the colour table as they are. A stored number is checked
  // first, so 0 or 51 becomes 6 before the table is set.
  if (linesRead >= 31) {
    s.View3DPaletteIndex = ScanPaletteOrDefault(v.View3DPaletteIndex);
    SetScanColorTable(s.View3DPaletteIndex);
  }
  s.ScanGainLinear = v.ScanGainLinear;
  s.ScanBandpassLow = v.ScanBandpassLow;
  s.ScanBandpassHigh = v.ScanBandpassHigh;
  s.ScanAverageTraces = v.ScanAverageTraces;
  SubAverage->setChecked(v.SubAverage);
  Bandpassbutterworth->setChecked(v.Bandpassbutterworth);
  SubtractDCShift->setChecked(v.SubtractDCShift);
  FlipSortingXScans->setChecked(v.FlipSortingXScans);
  FlipSortingYScans->setChecked(v.FlipSortingYScans);
  if (linesRead >= ScanSettingsDewowBoxLine) {
    // Example: a dewow top of 40 and a static correction top of 120 mean that dewow stood higher,
    // so the static correction goes below it. Equal tops take the other branch. Using the button
    // handlers keeps the arrow buttons matched to the order.
    if (v.DewowBoxTop < v.StaticCorrectionBoxTop) {
      SpeedCorrectionDownClick();
    } else {
      SpeedCorrectionUpClick();
    }
  }
  DistanceDimensionGroupBox->SetItemIndex(v.DistanceDimension);
  TimeCut->setChecked(v.TimeCut);
  s.ScanTimeCutRange = v.ScanTimeCutRange;
  s.ScanGainStartTime = v.ScanGainStartTime;
  s.ScanGainMax = v.ScanGainMax;
  CompressInScanDirection->setChecked(v.CompressInScanDirection);
  s.ScanCompressFactor = v.ScanCompressFactor;
  CompressInTimeDirection->setChecked(v.CompressInTimeDirection);
  s.TimeCompressFactor = v.TimeCompressFactor;
  DifferentLineIncrement->setChecked(v.DifferentLineIncrement);
  Do3DTraceInterpolation->setChecked(v.Do3DTraceInterpolation);
  if (linesRead >= ScanSettingsGainBoxLine) {
    // Same comparison for the gain and migration panels: a smaller gain top puts migration below
    // gain.
    if (v.GainBoxTop < v.MigrationGroupTop) {
      SpeedPickDownClick();
    } else {
      SpeedPickUpClick();
    }
  }
  h.InputScaling = v.ImportScaling;
  FlipEverySecondScan->setChecked(v.FlipEverySecondScan);
  FlipEverySecondScanEdit->setValue(v.FlipMode);
  IDSOldFormat->setChecked(v.IDSOldFormat);
}

void TSnv3DScanForm::ReadScanSettingsFile() {
  // Starts from the window's present state, so a field that the reader leaves alone is applied
  // again with the value it already had.
  ScanSettingsValues values = CollectSettings();
  const int32_t linesRead = ReadScanSettingsLines(ScanSettingsPath(), values);
  // A negative result ends the reading before anything in the window or the variables has changed.
  if (linesRead < 0) return;
  ScanParametersState& s = ScanParameters;
  shell::GlobalState& g = shell::Globals;
  // Set before the first control is touched. Otherwise a half-applied file could trip the rules:
  // with Mala rd6 already set but the window's former type 3 still selected, the type would be
  // refused although the file holds an allowed one.
  s.ScanSettingsLoading = true;
  ApplySettings(values, linesRead);
  WorkingDirectory->setVisible(false);
  if (MainFormIsScanForm()) {
    WorkingDirectory->setVisible(true);
    // Without a stored directory the project folder set in FormShow stays in force.
    if (linesRead >= ScanSettingsWorkingDirectoryLine && !values.WorkingDirectory.empty()) {
      g.ProjectDir = values.WorkingDirectory;
      g.ProjectRoot = values.WorkingDirectory;
      // Item 0 stands for the parameter folder and item 1 for another one. The comparison ignores
      // case, so a folder written in different capitals still counts as the same.
      WorkingDirectory->SetItemIndex(platform::EqualsIgnoreCase(g.ProjectDir, g.ParameterDir) ? 0 : 1);
    }
    WorkingDirectory->setTitle(platform::FromWin1252(WorkingDirectoryCaption(g.ProjectDir)));
  }
  ShowScanValues();
  // Must be reached on every way out after the flag was set. If it stayed true,
  // DataAcquisitionTypeClick would go on returning at once and the working directory choice would
  // only renew its caption.
  s.ScanSettingsLoading = false;
}

void TSnv3DScanForm::WriteScanSettingsFile() {
  // The result is not used: an edit with wrong text brings its message, but the file is still
  // written, with the value its variable holds.
  ReadScanEdits();
  WriteScanSettingsLines(ScanSettingsPath(), CollectSettings());
}

// A layout change takes effect only when the layout is next activated. Without forcing that here,
// y() could still give the place a panel had before it was moved.
int32_t TSnv3DScanForm::PanelTop(QWidget* panel) {
  processingLayout_->activate();
  return panel->y();
}

// The target index is looked up after the removal because removing a panel shifts those behind it.
// Example: static correction at 0 and dewow at 1; after the removal dewow is at 0, so the panel
// goes in at 1, right below it.
void TSnv3DScanForm::MovePanelBelow(QWidget* panel, QWidget* below) {
  processingLayout_->removeWidget(panel);
  processingLayout_->insertWidget(processingLayout_->indexOf(below) + 1, panel);
}

// Inserting at the index of `above` pushes that panel down by one. A panel that already stands
// directly above it returns to the same place, so repeated calls change nothing.
void TSnv3DScanForm::MovePanelAbove(QWidget* panel, QWidget* above) {
  processingLayout_->removeWidget(panel);
  processingLayout_->insertWidget(processingLayout_->indexOf(above), panel);
}

// Moves the panel and swaps the two arrows, so only the one for the opposite move remains visible.
// ApplySettings calls it too, to restore the stored order.
void TSnv3DScanForm::SpeedCorrectionDownClick() {
  MovePanelBelow(StaticCorrectionBox, DewowBox);
  SpeedCorrectionDown->setVisible(false);
  SpeedCorrectionUp->setVisible(true);
}

void TSnv3DScanForm::SpeedCorrectionUpClick() {
  MovePanelAbove(StaticCorrectionBox, DewowBox);
  SpeedCorrectionDown->setVisible(true);
  SpeedCorrectionUp->setVisible(false);
}

// The same pattern for the second pair of panels, with migration as the one that moves and the
// gain box as the fixed point.
void TSnv3DScanForm::SpeedPickDownClick() {
  MovePanelBelow(MigrationGroup, GainBox);
  SpeedPickDown->setVisible(false);
  SpeedPickUp->setVisible(true);
}

void TSnv3DScanForm::SpeedPickUpClick() {
  MovePanelAbove(MigrationGroup, GainBox);
  SpeedPickDown->setVisible(true);
  SpeedPickUp->setVisible(false);
}

}  // namespace threed
