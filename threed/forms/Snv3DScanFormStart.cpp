// The 3D scan window's build of a 3D data set ("start"): import, scan geometry checks with the
// optional resampling, the analysis into x- and y-scan files, the processing passes and the
// combination into the final 3D-file, which the 3D data interpretation window then loads.
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QSpinBox>

#include "headers/IoState.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/YesNoCancelPrompter.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/SequenceRunner.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/ProjectTree.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/WindowUtilities.h"
#include "shell/state/ShellState.h"
#include "threed/ScanFileCombination.h"
#include "threed/ScanFileSplitting.h"
#include "threed/ScanImportNames.h"
#include "threed/ScanProcessingFlow.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3DScanForm.h"

namespace threed {

namespace {

// Serves as the progress callback of SplitScanFile and CombineScanFiles. Pending events are
// handled after each line, so the window goes on repainting while a long split or combination runs
// in the same thread.
void ShowScanProgressLine(const std::string& line) {
  platform::CurrentProgress().SetText(line);
  platform::CurrentProgress().ProcessPendingEvents();
}

// Loads the header of the given file into the shared header globals, replacing whatever they
// described before. The build reads sample counts, trace counts and increments from these globals,
// so this has to run each time the work moves to another file. A failed read shows in
// HeaderReadError.
void ReadHeaderOfScanFile(const std::string& file) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = h.HeaderFileName4 = shell::HeaderFileNameFor(file);
  shell::ReadFileHeader(1, shell::HeaderModeNoRefresh, 0);
}

}  // namespace

// With the scan window as main form the raw data lie in the project folder itself, otherwise in
// its ROHDATA subfolder.
std::string TSnv3DScanForm::RawDataFolder() const {
  const shell::GlobalState& g = shell::Globals;
  return MainFormIsScanForm() ? g.ProjectDir : shell::ProjectSubfolder(g.ProjectDir, "ROHDATA");
}

// The name recorded after a successful import wins. Before that, and during the import itself, the
// name is formed from the file name edit.
std::string TSnv3DScanForm::OriginalScanFile() const {
  if (!originalScanFile_.empty()) return originalScanFile_;
  return platform::JoinPath(RawDataFolder(), ScanOutputProfileName(platform::ToWin1252(FileNameEdit->text())) + ".dat");
}

// Puts "Sec" between base name and extension: "area.dat" gives "areaSec.dat" in the same folder.
std::string TSnv3DScanForm::EnvelopeScanFile() const {
  std::string base = OriginalScanFile();
  shell::RemoveFileExtension(base);
  return base + "Sec.dat";
}

// A snapshot of the boxes at the moment of the call. Steps that change the boxes, such as the
// analysis or the passes, need a fresh call afterwards.
ScanLayout TSnv3DScanForm::CurrentScanLayout() const {
  return {DataAcquisitionType->ItemIndex(), TracesXScanEdit->value(), NumberXScanEdit->value(), TracesYScanEdit->value(),
          NumberYScanEdit->value()};
}

// Runs the steps in processing::Sequence, so the caller fills the sequence, DataFileNames[1] and
// the header globals first. Callers take the result's name from Globals.OutputFileName. A cancel
// by the user counts as failure, even when the run itself reports none.
bool TSnv3DScanForm::RunScanSequence(int32_t fileIndex, int32_t fileCount) {
  processing::SequenceRunOptions options;
  options.FileIndex = fileIndex;
  options.FileCount = fileCount;
  options.MainFormName = "Snv3DScanForm";
  bool keepLabel = false;
  bool failed = false;
  processing::RunProcessingSequence(keepLabel, failed, platform::CancelProcessing, true, options);
  return !failed && !platform::CancelProcessing;
}

// Gives the x-file (number 1) or y-file (number 2) the trace count of its box: flips every second
// scan if asked for, then interpolates the traces. On success scanFileX_ or scanFileY_ names the
// processed output instead of the input, and the header globals describe that output.
bool TSnv3DScanForm::ProcessSingleScanFile(const std::string& file, int32_t number) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  processing::SequenceGlobals& sequence = processing::Sequence;
  h.DataFileNames[1] = file;
  (number == 1 ? scanFileX_ : scanFileY_) = file;
  ReadHeaderOfScanFile(file);
  sequence.ProcessingLabel = 0;
  sequence.SequenceList = {};
  sequence.SequenceStepCount = 0;
  // Steps count from 1: the counter is raised before it is used, so the first step goes to slot 1
  // and slot 0 stays empty.
  const auto add = [&sequence](const char* name) -> shell::ProcessingStepRecord& {
    shell::ProcessingStepRecord& entry = sequence.SequenceList[static_cast<size_t>(++sequence.SequenceStepCount)];
    entry = {};
    entry.StepName = name;
    entry.MenuCode = 10;
    return entry;
  };
  if (FlipEverySecondScan->isChecked() && MalaReadBaseline->isChecked()) {
    add("XFlip-3DFile").FloatParams[1] = static_cast<float>(FlipEverySecondScanEdit->value());
  }
  // The wanted scan length goes in as traces times increment: 100 traces at 0.05 give 5.0. The
  // header must therefore still be the one of this input file.
  shell::ProcessingStepRecord& interpolation = add("Traceinterpol-3DFile");
  interpolation.FloatParams[1] = h.TraceIncrement;
  interpolation.FloatParams[2] =
      static_cast<float>(number == 1 ? TracesXScanEdit->value() : TracesYScanEdit->value()) * h.TraceIncrement;
  interpolation.IntParams[1] = static_cast<int16_t>(Do3DTraceInterpolation->isChecked() ? 0 : 1);
  h.DataType = 3;
  if (!RunScanSequence(number, 2)) return false;
  (number == 1 ? scanFileX_ : scanFileY_) = shell::Globals.OutputFileName;
  ReadHeaderOfScanFile(shell::Globals.OutputFileName);
  return !h.HeaderReadError;
}

// Compares the trace count the boxes promise with the one in the header, settles a difference with
// the user, then splits the original file into the x- and y-file. Cancel is set to true on a stop
// or failure but not reset, so the caller passes it in as false.
void TSnv3DScanForm::Analyse3DFile(QObject* Sender, bool& Cancel) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const shell::GlobalState& g = shell::Globals;
  platform::CurrentProgress().SetText("analyse 3D-file");
  const std::string original = OriginalScanFile();
  const std::string xFile = platform::JoinPath(g.ProjectDir, "Scan3DFileX.dat");
  const std::string yFile = platform::JoinPath(g.ProjectDir, "Scan3DFileY.dat");
  // The header globals describe the original 3D-file as the import (or the resampling) left it,
  // with the scan increment of the run.
  const int32_t format = DataFormatRadioGroup->ItemIndex();
  ScanTraceRanges ranges = ComputeScanTraceRanges(CurrentScanLayout());
  if (ranges.xCount + ranges.yCount != h.NumberOfTraces) {
    const std::string text = ScanTraceCountMismatchText(format, ranges.xCount + ranges.yCount, h.NumberOfTraces);
    // OK goes on, Cancel ends the build, the third answer ("analyse") counts the scans again.
    if (Sender != MigrationXYCuts) scanAnalyseAnswer_ = platform::AskYesNoCancel(text + " - OK, cancel, analyse ?");
    // The second build that Start3DScanClick starts for MigrationXYCuts asks nothing and goes by
    // the answer stored in scanAnalyseAnswer_.
    if (scanAnalyseAnswer_ == platform::YesNoCancel::Cancel) {
      Cancel = true;
      return;
    }
    // The ranges are computed again after the analysis, because they come from the boxes and the
    // split below must match what these now say.
    if (scanAnalyseAnswer_ == platform::YesNoCancel::No && DataAcquisitionType->ItemIndex() != 2) {
      AnalyseXScansClick(DataAcquisitionType);
      ranges = ComputeScanTraceRanges(CurrentScanLayout());
    }
    // Split, both interpolations and the join form one chain: the first failure skips the rest and
    // cancels the build. The join writes back under the original's name, so the split below works
    // on the evened-out scans.
    if (chosenScanFiles_.size() > 2) {
      // The scans are made equally long first.
      if (!SplitScanFileByLine(original, ranges.lastXLine, xFile, yFile) || !ProcessSingleScanFile(xFile, 1) ||
          !ProcessSingleScanFile(yFile, 2) || !JoinScanFiles(scanFileX_, scanFileY_, original)) {
        Cancel = true;
        return;
      }
      // The globals still describe the processed y-file at this point; reading the original again
      // makes them fit the file that is split next.
      ReadHeaderOfScanFile(original);
    }
  }
  const int32_t type = DataAcquisitionType->ItemIndex();
  ScanSplitOptions options;
  options.layout = CurrentScanLayout();
  // A disabled box can still carry its check mark, so both states are asked.
  options.flipSortingX = FlipSortingXScans->isChecked() && FlipSortingXScans->isEnabled();
  options.flipSortingY = FlipSortingYScans->isChecked() && FlipSortingYScans->isEnabled();
  options.leadingZeroTraces = (format == ScanFormatIdsFixedArray || MalaReadBaseline->isChecked()) && (type == 0 || type == 1);
  options.scanStarts = ScanImportGeometry.ScanStarts;
  options.distanceDimension = platform::ToWin1252(DistanceDimensionGroupBox->Items().value(DistanceDimensionGroupBox->ItemIndex()));
  // Applies to type 2 alone, and not when a different line increment is wanted or for the Rd6
  // format.
  options.lineIncrementFromTraceIncrement = type == 2 && format != ScanFormatMalaRd6 && !DifferentLineIncrement->isChecked();
  options.traceIncrementNotGiven = importGaveNoTraceIncrement_;
  options.progress = ShowScanProgressLine;
  if (!SplitScanFile(original, xFile, yFile, options, maxAbsAmplitude_)) Cancel = true;
}

// Combines the current scanFileX_ and scanFileY_ and writes the result under the original's name,
// replacing the imported data. It runs before the processing when both directions are processed
// together, and after the passes when they are processed independently. samplesX_ and samplesY_
// must be set by then.
void TSnv3DScanForm::Generate3DFile(bool& Cancel) {
  platform::CurrentProgress().SetText("generate 3D-file");
  const std::string original = OriginalScanFile();
  const std::string envelope = EnvelopeScanFile();
  ScanCombineOptions options;
  options.layout = CurrentScanLayout();
  options.dataFormat = DataFormatRadioGroup->ItemIndex();
  // The box called XOR selects the combination by maximum absolute value.
  options.maxAbsValue = AddXYScansByXOR->isChecked();
  options.envelopeFile = secondFilePresent_;
  options.polarizationOffset = ScanImportGeometry.PolarizationOffset;
  // An offset of zero counts as later too; a negative one does not.
  options.secondHalfLater = ScanImportGeometry.PolarizationOffset >= 0;
  options.samplesX = samplesX_;
  options.samplesY = samplesY_;
  options.progress = ShowScanProgressLine;
  if (!CombineScanFiles(scanFileX_, scanFileY_, original, envelope, options, maxAbsAmplitude_)) Cancel = true;
}

// The target increment is handed back whatever the user answers; the answer decides about the two
// trace boxes alone. LineIncrement must no longer be 0 here, which the caller sees to.
void TSnv3DScanForm::CheckMapSizeForScanIncrement(float& targetIncrement) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const ScanMapSize size = CheckScanMapSize(h.LineIncrement, h.TraceIncrement, NumberXScanEdit->value(),
                                            TracesXScanEdit->value(), NumberYScanEdit->value(), TracesYScanEdit->value());
  targetIncrement = size.targetTraceIncrement;
  if (size.differs &&
      platform::AskYesNo("traces per x and/or y-scan differ from the calculated 3D-map size derived from the number "
                         "of x- and y-scans and the scan increment - take over new values?")) {
    TracesXScanEdit->setValue(size.tracesX);
    TracesYScanEdit->setValue(size.tracesY);
  }
}

// Gathers the input of BuildScanProcessingFlow from three places: the boxes, the stored
// ScanParameters and the header globals. The header of the pass's input file must have been read
// before, as time range, samples and increments come from it.
ScanFlowInputs TSnv3DScanForm::ScanFlowInputsFromBoxes(float targetIncrement) {
  const ScanParametersState& s = ScanParameters;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  ScanFlowInputs in;
  in.compressTime = CompressInTimeDirection->isChecked();
  in.timeCompressFactor = s.TimeCompressFactor;
  in.compressScan = CompressInScanDirection->isChecked();
  in.scanCompressFactor = s.ScanCompressFactor;
  in.subtractDCShift = SubtractDCShift->isChecked();
  in.staticCorrection = StaticCorrection->isChecked();
  in.staticAutomatic = StaticCorrectionGroup->ItemIndex() == 1;
  in.staticUseMean = StaticCorrectionUseMean->isChecked();
  in.dewow = Dewow->isChecked();
  // The user sets the order of steps by the order of the panels: the one with the smaller top lies
  // higher and goes first. With tops of 40 for dewow and 90 for static correction this is true;
  // the gain and migration panels below are compared in the same way.
  in.dewowAboveStatic = PanelTop(DewowBox) < PanelTop(StaticCorrectionBox);
  in.flipEverySecondScan = FlipEverySecondScan->isChecked();
  in.readBaseline = MalaReadBaseline->isChecked();
  in.flipMode = FlipEverySecondScanEdit->value();
  in.flipAllScans = ScanImportGeometry.FlipAllScans;
  in.timeCut = TimeCut->isChecked();
  in.timeCutRange = s.ScanTimeCutRange;
  in.backgroundRemoval = BackgroundRemoval->isChecked();
  in.backgroundMode = BackgroundGroup->ItemIndex();
  in.bandpass = Bandpassbutterworth->isChecked();
  in.bandpassLow = s.ScanBandpassLow;
  in.bandpassHigh = s.ScanBandpassHigh;
  in.subtractAverage = SubAverage->isChecked();
  in.averageTraces = s.ScanAverageTraces;
  in.migration = Migration->isChecked();
  // With no migration kind chosen the index is -1, and the first kind is taken.
  in.migrationKind = MigrationRadioGroup->ItemIndex() < 0 ? 0 : MigrationRadioGroup->ItemIndex();
  in.velocity = plot::PlotGlobals.DepthAxisVelocity;
  in.gain = Gain->isChecked();
  in.gainAboveMigration = PanelTop(GainBox) < PanelTop(MigrationGroup);
  in.gainStartTime = s.ScanGainStartTime;
  in.gainLinear = s.ScanGainLinear;
  in.gainDamping = s.ScanGainDamping;
  in.gainMax = s.ScanGainMax;
  in.startTime = h.StartTime;
  in.timeRange = h.TimeRange;
  in.timeIncrement = h.TimeIncrement;
  in.numberOfSamples = h.NumberOfSamples;
  in.numberOfTraces = h.NumberOfTraces;
  in.traceIncrement = h.TraceIncrement;
  in.profileStart = h.ProfileStart;
  in.nominalFrequency = h.NominalFrequency;
  in.maxAbsAmplitude = maxAbsAmplitude_;
  const int32_t type = DataAcquisitionType->ItemIndex();
  in.expandScans = DifferentLineIncrement->isChecked() ||
                   (type == 2 && DataFormatRadioGroup->ItemIndex() == ScanFormatMalaRd6);
  in.lineIncrement = h.LineIncrement;
  in.targetTraceIncrement = targetIncrement;
  return in;
}

// Runs the whole build. The scan and trace boxes double as working storage: passes write expanded
// or compressed numbers into them, CurrentScanLayout reads them back, and restoreScanEdits puts
// the user's numbers in again. The method calls itself once with MigrationXYCuts as Sender, for a
// second build without migration, and that inner run ends before the hand-off.
void TSnv3DScanForm::Start3DScanClick(QObject* Sender) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const shell::GlobalState& g = shell::Globals;
  processing::SequenceGlobals& sequence = processing::Sequence;
  platform::Progress& progress = platform::CurrentProgress();
  const int32_t format = DataFormatRadioGroup->ItemIndex();
  // 1.
  h.TraceIncrement = 0;
  h.XStart = h.YStart = 0;
  secondFilePresent_ = AddXYScansByEnvelope->isChecked() && AddXYScansByEnvelope->isEnabled();
  // RunScanSequence reports failure as long as this flag is set, so a cancel left from an earlier
  // run would stop this one at its first sequence.
  platform::CancelProcessing = false;
  samplesX_ = samplesY_ = 0;
  progress.Start("Sonvex 3D-GPR_Scan", 0);
  // Closes the progress display; "return end();" does this and leaves the method in one statement.
  const auto end = [&progress] { progress.Finish(); };
  if (!ReadScanEdits()) return end();
  // 2.
  bool cancel = false;
  // The name of the previous build must not be found by OriginalScanFile() during the import, and
  // a cancelled import leaves it empty.
  originalScanFile_.clear();
  ImportScanFiles(Sender, cancel);
  if (!cancel) originalScanFile_ = io::ImportConversion.ConvertedDataFile;
  const int32_t type = DataAcquisitionType->ItemIndex();
  // 3.
  const std::string_view direction = h.ProfileDirection.View();
  // The test for an empty direction stands before direction[0], which needs at least one
  // character. Types 0 and 3 take their scans from the x-boxes, so a Y direction contradicts them.
  if (!cancel && format == ScanFormatIdsFixedArray && !direction.empty() && (direction[0] == 'Y' || direction[0] == 'y') &&
      (type == 0 || type == 3)) {
    platform::ShowError("Y-profiledirection in dt-files found - please use y-scans as acquisition type");
    return end();
  }
  // 4.-5.
  if (cancel) return end();
  // After this the two increments are equal, so interpolateScans below becomes false and no
  // resampling or expansion follows from a missing scan increment.
  if (h.LineIncrement == 0) {
    if (type != 2) platform::ShowInformation("scan increment was 0 - has been set to traceincrement");
    h.LineIncrement = h.TraceIncrement;
  }
  // 6.
  float target = h.TraceIncrement;
  const bool interpolateScans = h.LineIncrement != h.TraceIncrement && DifferentLineIncrement->isChecked() && type == 2;
  if (interpolateScans) CheckMapSizeForScanIncrement(target);
  // 7.
  if (type == 3) {
    // For types 3 and 4 one direction is given and the other takes over its numbers: type 3 copies
    // x to y, type 4 copies y to x. This must be done before the layout is read for the split.
    NumberYScanEdit->setValue(NumberXScanEdit->value());
    TracesYScanEdit->setValue(TracesXScanEdit->value());
  } else if (type == 4) {
    NumberXScanEdit->setValue(NumberYScanEdit->value());
    TracesXScanEdit->setValue(TracesYScanEdit->value());
  }
  const std::string original = OriginalScanFile();
  // 8. The original 3D-file resampled to the target trace increment.
  if (h.TraceIncrement != target && DifferentLineIncrement->isChecked() && type == 2) {
    sequence.SequenceList = {};
    shell::ProcessingStepRecord& entry = sequence.SequenceList[1];
    entry.StepName = "traceincr-resampling";
    entry.MenuCode = 10;
    entry.FloatParams[1] = target;
    sequence.SequenceStepCount = 1;
    sequence.ProcessingLabel = 0;
    h.DataFileNames[1] = original;
    ReadHeaderOfScanFile(original);
    if (!RunScanSequence(1, 1)) return end();
    const std::string resampled = g.OutputFileName;
    // Analyse3DFile compares the layout with the header globals, so these have to describe the
    // resampled data. The copy then puts these data under the original's name, where the later
    // steps look for them.
    ReadHeaderOfScanFile(resampled);
    shell::CopyDataFile(resampled, original, false, 1, 1);
  }
  // 9.
  Analyse3DFile(Sender, cancel);
  if (cancel) return end();
  // 10.
  const bool independent = ProcessXYScansIndependently->isChecked();
  // Pass 1 is the x-file and pass 2 the y-file. Processed together, the combined file needs one
  // pass; independently, type 0 runs pass 1, type 1 runs pass 2 and the others run both.
  int32_t firstPass = 1, lastPass = 1;
  if (!independent) {
    scanFileX_ = platform::JoinPath(g.ProjectDir, "Scan3DFileX.dat");
    scanFileY_ = platform::JoinPath(g.ProjectDir, "Scan3DFileY.dat");
    ReadHeaderOfScanFile(scanFileX_);
    samplesX_ = h.NumberOfSamples;
    ReadHeaderOfScanFile(scanFileY_);
    // A y-file whose header cannot be read counts as having no samples.
    samplesY_ = h.HeaderReadError ? 0 : h.NumberOfSamples;
    Generate3DFile(cancel);
    if (cancel) return end();
  } else {
    firstPass = type == 1 ? 2 : 1;
    lastPass = type == 0 ? 1 : 2;
  }
  // 11.
  const int32_t nx0 = NumberXScanEdit->value(), ny0 = NumberYScanEdit->value();
  // These four numbers are taken after the analysis, which may have changed the boxes. Passes
  // calculate from them rather than from the boxes, so a second pass does not expand or compress
  // numbers already changed by the first.
  const int32_t tx0 = TracesXScanEdit->value(), ty0 = TracesYScanEdit->value();
  // 12.
  if (interpolateScans && format != ScanFormatMalaRd6) {
    // With a single scan in one direction the divisor below would be 0.
    if (nx0 > 1 && ny0 > 1) {
      // Crossing scans must fall on traces. With 11 y-scans, 104 traces per x-scan leave 103 % 10
      // = 3, and 104 - 3 = 101 traces fit, as 100 is a multiple of 10.
      const int32_t r1 = (tx0 - 1) % (ny0 - 1);
      const int32_t r2 = (ty0 - 1) % (nx0 - 1);
      if ((r1 != 0 || r2 != 0) &&
          platform::AskYesNo("traces per y-scan and traces per x-scan (-1) must be a multiple of  number of x- and "
                             "y-scans (-1) - recalculate traces per x- or y-scan?")) {
        TracesXScanEdit->setValue(tx0 - r1);
        TracesYScanEdit->setValue(ty0 - r2);
      } else if (r1 != 0 || r2 != 0) {
        // Without the check mark ScanFlowInputsFromBoxes no longer asks for the expansion, so the
        // build goes on with the scans as they are.
        DifferentLineIncrement->setChecked(false);
      }
    } else {
      platform::ShowInformation(
          "number of x- and y-scans must be greater than 1 - interpolate scan to increment will be deactivated");
      DifferentLineIncrement->setChecked(false);
    }
  }
  // 13. The processing passes; a failed pass ends the run without the hand-off.
  std::optional<int32_t> firstPassSamples;
  bool passFailed = false;
  for (int32_t pass = firstPass; pass <= lastPass && !passFailed; ++pass) {
    const std::string input = !independent ? original
                                           : platform::JoinPath(g.ProjectDir, pass == 1 ? "Scan3DFileX.dat" : "Scan3DFileY.dat");
    h.DataFileNames[1] = input;
    (pass == 1 ? scanFileX_ : scanFileY_) = input;
    ReadHeaderOfScanFile(input);
    sequence.ProcessingLabel = 0;
    sequence.SequenceList = {};
    sequence.SequenceStepCount = 0;
    // A header without a nominal frequency gets the typed one. This has to come before the flow
    // inputs are gathered, as they copy the value.
    if (h.NominalFrequency == 0) TypedReal(FrequencyEdit, h.NominalFrequency);
    ScanFlowInputs in = ScanFlowInputsFromBoxes(target);
    in.firstPassSamples = firstPassSamples;
    const ScanFlow flow = BuildScanProcessingFlow(in);
    sequence.SequenceList = flow.steps;
    sequence.SequenceStepCount = flow.count;
    // The gaps between scans are divided, not the scans: 11 scans with an expansion of 5 give (11
    // - 1) * 5 + 1 = 51.
    if (flow.expansion > 0) {
      NumberXScanEdit->setValue((nx0 - 1) * flow.expansion + 1);
      NumberYScanEdit->setValue((ny0 - 1) * flow.expansion + 1);
    }
    // Taken before the sequence runs, so the second pass learns the sample count of the first
    // pass's input, not of its output.
    firstPassSamples = h.NumberOfSamples;
    // With no steps to run the input file itself stays the result of the pass, and its header
    // supplies the sample count below.
    if (flow.count > 0) {
      if (!RunScanSequence(pass, lastPass)) {
        passFailed = true;
        break;
      }
      (pass == 1 ? scanFileX_ : scanFileY_) = g.OutputFileName;
      ReadHeaderOfScanFile(g.OutputFileName);
      // A factor of 0 or less would break the division; 1 leaves the count unchanged.
      const int32_t factor = std::max(ScanParameters.ScanCompressFactor, 1);
      if (CompressInScanDirection->isChecked()) {
        // Rounded up, since a remainder still yields a trace: 101 traces with factor 4 give 25 + 1
        // = 26.
        if (type != 1) TracesXScanEdit->setValue(tx0 / factor + (tx0 % factor != 0 ? 1 : 0));
        if (type == 1 || type == 2) TracesYScanEdit->setValue(ty0 / factor + (ty0 % factor != 0 ? 1 : 0));
      }
    }
    (pass == 1 ? samplesX_ : samplesY_) = h.NumberOfSamples;
  }
  // 14.
  Analysis3DState& a = Analysis3D;
  // Independent passes leave two processed files, which are combined here while the boxes still
  // hold the processed numbers.
  if (!passFailed && independent) {
    Generate3DFile(cancel);
    passFailed = cancel;
  }
  // The combination writes to the original's name; a run with both directions together leaves its
  // result in the output of its one pass, named by scanFileX_.
  h.DataFileNames[1] = independent ? original : scanFileX_;
  h.DataFileNames[2] = secondFilePresent_ ? EnvelopeScanFile() : std::string();
  const auto restoreScanEdits = [&] {
    if ((type == 2 || DifferentLineIncrement->isChecked()) && format != ScanFormatMalaRd6) {
      NumberXScanEdit->setValue(nx0);
      NumberYScanEdit->setValue(ny0);
    }
    if (CompressInScanDirection->isChecked()) {
      TracesXScanEdit->setValue(tx0);
      TracesYScanEdit->setValue(ty0);
    }
  };
  if (passFailed) {
    restoreScanEdits();
    sequence.SequenceList = {};
    sequence.SequenceStepCount = 0;
    return end();
  }
  // The inner run stops here. Closing the progress display, restoring the boxes and the hand-off
  // are left to the outer run.
  if (Sender == MigrationXYCuts) return;
  // 15.1 The final 3D-file without migration, the envelope file of the migrated data.
  if (MigrationXYCuts->isChecked() && Migration->isChecked() && AddXYScansByEnvelope->isChecked()) {
    // The inner run builds without an envelope and empties DataFileNames[2], so the name is kept
    // across it.
    const std::string envelope = h.DataFileNames[2];
    // The inner run reads the boxes from the start again and needs the user's numbers, not the
    // processed ones.
    restoreScanEdits();
    Migration->setChecked(false);
    AddXYScansByEnvelope->setChecked(false);
    Start3DScanClick(MigrationXYCuts);
    Migration->setChecked(true);
    AddXYScansByEnvelope->setChecked(true);
    // The inner run has set this to false because the envelope box was off.
    secondFilePresent_ = AddXYScansByEnvelope->isEnabled();
    if (independent) h.DataFileNames[2] = envelope;
  }
  // 15.2
  end();
  // Both flags must be set before the interpretation window is activated, as its activation loads
  // the result.
  a.Primary3DFileLoaded = false;
  a.Second3DFilePresent = secondFilePresent_ && !h.DataFileNames[2].empty();
  restoreScanEdits();
  sequence.SequenceList = {};
  sequence.SequenceStepCount = 0;
  // 15.3 The 3D data interpretation window takes the result over at its activation.
  if (!MainFormIsScanForm()) {
    close();
    return;
  }
  if (Snv3DAnalysis == nullptr) return;
  // The edition's 3D window takes its plot margins from the fonts before it shows the result.
  Snv3DAnalysis->CompleteDeferredInitialisation();
  // A picture of one pixel is enough to give the margin calculation a canvas to measure fonts
  // with.
  QImage scratch(1, 1, QImage::Format_ARGB32);
  platform::QtCanvas canvas(scratch);
  plot::PlotOptionGlobals& margins = plot::PlotGlobals;
  shell::UpdatePlotMarginsFromFonts(canvas, margins.DefaultMarginLeft, margins.DefaultMarginTop);
  // A window already visible is not sure to be activated by show(), so its activation handler is
  // called directly.
  if (Snv3DAnalysis->isVisible()) {
    Snv3DAnalysis->FormActivate(this);
  } else {
    Snv3DAnalysis->show();  // whose activation loads the result
  }
}

}  // namespace threed
