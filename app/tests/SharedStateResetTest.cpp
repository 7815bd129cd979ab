// The reset of the shared state: every instance of every state header, changed by a test, is
// back at its start-up value after ResetSharedState.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/forms/AnalysisFormsState.h"
#include "app/forms/ShellFormsState.h"
#include "headers/IoState.h"
#include "io/forms/IoFormsState.h"
#include "maps/MapState.h"
#include "maps/forms/MapFormsState.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModellingFormsState.h"
#include "pickfiles/PickState.h"
#include "platform/PlatformState.h"
#include "platform/SharedStateRegistry.h"
#include "platform/testing/SharedStateTest.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotFormsState.h"
#include "processing/forms/ProcessingFormsState.h"
#include "shell/ShellWindowState.h"
#include "shell/numeric/NumericState.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectState.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"
#include "shell/text/TextState.h"
#include "signal/ProcessingState.h"
#include "threed/ThreeDState.h"
#include "threed/forms/ThreeDFormsState.h"
#include "velocity/VelocityState.h"
#include "velocity/forms/VelocityFormsState.h"

namespace shell {
namespace {

// A change of one shared instance and the test whether it holds its start-up value again.
struct StateChange {
  // The name is used in the failure messages alone. Both loops of the test run over the whole
  // table, so without it a failure would not tell which instance was meant. It is written out by
  // hand and not derived from the variable, so it has to be kept in step when an instance is
  // renamed.
  std::string name;
  // Writes a value into the live shared instance, not into a copy. The value must differ from the
  // one at start-up, otherwise the entry could not show whether the reset did anything.
  // ImageWindowReplotEnabled, for example, is changed to false because it starts as true.
  std::function<void()> change;
  // Reads the live instance at the time of the call. The test asks twice and expects opposite
  // answers: false directly after the change and true after the reset. It must therefore look at
  // the same part that `change` writes, and must not alter anything itself.
  std::function<bool()> atStartValue;
};

// A change of one member; its start-up value is that of a freshly made state.
template <class State, class Member>
StateChange MemberChange(const std::string& name, State& state, Member State::*member,
                         std::type_identity_t<Member> changed) {
  // The state is captured by reference, so both functions work on the global itself, while the new
  // value is copied into the first one. The start value is read from a State made afresh at each
  // call, so a changed default in the state's declaration needs no edit here. The type_identity_t
  // parameter takes no part in template deduction: Member comes from the member pointer alone, and
  // a literal such as "/projects/line" is converted to it. The state must be default-constructible
  // and the member comparable with ==.
  return {name, [&state, member, changed] { state.*member = changed; },
          [&state, member] { return state.*member == State{}.*member; }};
}

// A change of an instance that is a plain value.
template <class Value>
StateChange ValueChange(const std::string& name, Value& value, std::type_identity_t<Value> changed) {
  // Value{} gives false for a bool, 0 for a number and an empty string or container, so this
  // helper fits instances that start that way. One that starts elsewhere needs an entry written
  // out, as with LengthScale, which starts at 1.0F, or ProgramDecimalSeparator, which starts as
  // '.'. Because the second parameter is not deduced, a braced list such as {0, 17} can be passed
  // for FieldRecordNumberTable, and 7 or 0.5 converts to the type of the instance.
  return {name, [&value, changed] { value = changed; }, [&value] { return value == Value{}; }};
}

// What a changed window pointer points at; never dereferenced.
alignas(std::max_align_t) std::byte standInWindow[1];

// A change of a window pointer, which starts as nullptr.
template <class Window>
StateChange WindowChange(const std::string& name, Window*& window) {
  // The pointer is taken by reference, so the lambda sets the global variable and not a copy of
  // it. The address is that of a plain byte with no window behind it, which is enough to make the
  // pointer non-null for whatever window class is deduced. Until the reset has run, no code may
  // call or delete a window through such a pointer. The alignment of the byte makes its address
  // suitable for ordinary class types.
  return {name, [&window] { window = reinterpret_cast<Window*>(standInWindow); },
          [&window] { return window == nullptr; }};
}

// The table is kept by hand, so a newly added shared instance is not covered until it gets an
// entry here. Building the table changes nothing: the entries hold functions that run later. They
// refer to the shared variables themselves, so the vector can be returned and stored freely.
std::vector<StateChange> EveryInstance() {
  // The helpers serve plain values, single members and window pointers; the other entries are
  // written out. That is needed for one element of an array, such as LayerCodes[5], for owning
  // pointers such as ModelData, and for callbacks, which can be tested for being empty but not
  // compared with each other. An entry vouches for the one part it changes: the one for FileHeader
  // sets NumberOfTraces to 12 and says nothing about the other members. A matrix or list is
  // changed by resizing it, and its start is recognised by its size of zero.
  return {
      ValueChange("platform::CancelProcessing", platform::CancelProcessing, true),
      {"shell::ProgramDecimalSeparator", [] { ProgramDecimalSeparator = ','; },
       [] { return ProgramDecimalSeparator == '.'; }},
      ValueChange("shell::RandomSeedState", RandomSeedState, 7),
      MemberChange("shell::Globals", Globals, &GlobalState::ProjectDir, "/projects/line"),
      MemberChange("shell::GlobalSettings", GlobalSettings, &GlobalSettingsState::PlotDelay, 7),
      {"shell::GlobalSettingsControls", [] { GlobalSettingsControls.MarkerType.ItemIndex = 1; },
       [] { return GlobalSettingsControls.MarkerType.ItemIndex == 0; }},
      MemberChange("shell::Display", Display, &DisplayCapabilityState::DisplayBitsPerPixel, 8),
      {"shell::LayerShow", [] { LayerShow.LayerCodes[5] = 3; }, [] { return LayerShow.LayerCodes[5] == 0; }},
      MemberChange("shell::FileFilters", FileFilters, &FileFilterState::ProcessingFileFilter, "*.01T"),
      MemberChange("shell::FileHeader", FileHeader, &FileHeaderGlobals::NumberOfTraces, 12),
      MemberChange("shell::Traces", Traces, &TraceGlobals::WriteError, true),
      MemberChange("shell::StepGlobals", StepGlobals, &ProcessingStepGlobals::HistoryStepCount, 3),
      MemberChange("shell::InputHeader", InputHeader, &InputHeaderGlobals::InputNumberOfTraces, 4),
      MemberChange("shell::FileNaming", FileNaming, &FileNamingState::FileNameFactor, 2),
      {"shell::CorrectOffsets", [] { CorrectOffsets.CorrectOffsetValues1[3] = 1.5F; },
       [] { return CorrectOffsets.CorrectOffsetValues1[3] == 0; }},
      MemberChange("shell::EditValues", EditValues, &EditPointTable::Count, 9),
      ValueChange("shell::FieldRecordNumberTable", FieldRecordNumberTable, {0, 17}),
      ValueChange("shell::LayoutBoxWidth", LayoutBoxWidth, 96),
      MemberChange("shell::InputQueryShared", InputQueryShared, &InputQuerySharedState::TracesPerLine, 9000),
      {"shell::AppPalette", [] { AppPalette = platform::TPalette{}; }, [] { return !AppPalette.has_value(); }},
      WindowChange("shell::SonvexWin", SonvexWin),
      WindowChange("shell::GlobalSettingsForm", GlobalSettingsForm),
      WindowChange("shell::ProcessingStatus", ProcessingStatus),
      WindowChange("shell::Projectdirectory", Projectdirectory),
      WindowChange("shell::InputQueryForm", InputQueryForm),
      WindowChange("shell::ListBoxForm", ListBoxForm),
      MemberChange("plot::PlotGlobals", plot::PlotGlobals, &plot::PlotOptionGlobals::TickNumber, 9),
      MemberChange("plot::PlotOptionControls", plot::PlotOptionControls, &plot::PlotOptionControlState::Exists, true),
      MemberChange("plot::Palettes", plot::Palettes, &plot::PaletteGlobals::ColorPaletteIndex, 1),
      MemberChange("plot::PlotHost", plot::PlotHost, &plot::PlotHostState::MainFormName, "DataShow"),
      MemberChange("plot::DisplayProcessing", plot::DisplayProcessing,
                   &plot::DisplayProcessingState::TraceNormalizationMax, 2),
      {"plot::ThreeComponentBuffer", [] { plot::ThreeComponentBuffer.Rows[3][1] = 1; },
       [] { return plot::ThreeComponentBuffer.Rows[3][1] == 0; }},
      MemberChange("plot::SectionPlot", plot::SectionPlot, &plot::SectionPlotGlobals::AllTracesHaveReceiverXY, true),
      {"plot::PlotBlocks", [] { plot::PlotBlocks.BlockXMax[1] = 5; }, [] { return plot::PlotBlocks.BlockXMax[1] == 0; }},
      MemberChange("plot::AxisPrintFlags", plot::AxisPrintFlags, &plot::AxisPrintFlagState::MultiPagePrint, true),
      MemberChange("plot::PrintSettings", plot::PrintSettings, &plot::PrintOptionGlobals::PrintXLength, 3.0F),
      MemberChange("plot::PrinterMetrics", plot::PrinterMetrics, &plot::PrinterMetricGlobals::PrinterPenFactor, 4),
      WindowChange("plot::ColorPalettesEditForm", plot::ColorPalettesEditForm),
      WindowChange("plot::PlotOptions", plot::PlotOptions),
      WindowChange("plot::SonvexPrint", plot::SonvexPrint),
      {"plot::PageCommentPages",
       [] { plot::PageCommentPages.PageCommentSlots[3] = std::make_unique<plot::TPrintPageComments>(); },
       [] { return plot::PageCommentPages.PageCommentSlots[3] == nullptr; }},
      {"processing::Section", [] { processing::Section.SectionMatrix.Resize(2, 4); },
       [] { return processing::Section.SectionMatrix.Rows() == 0; }},
      MemberChange("processing::Volume3D", processing::Volume3D, &processing::Volume3DWindow::FK3DLastLine, 4),
      {"processing::FKMasks", [] { processing::FKMasks.FKMask.Resize(2, 2); },
       [] { return processing::FKMasks.FKMask.Width() == 0; }},
      {"processing::ButterworthSections", [] { processing::ButterworthSections.A0[1] = 1; },
       [] { return processing::ButterworthSections.A0[1] == 0; }},
      {"processing::TracePreviewScales", [] { processing::TracePreviewScales.Zoom[1] = 2; },
       [] { return processing::TracePreviewScales.Zoom[1] == 1; }},
      MemberChange("processing::TraceProcessingDialog", processing::TraceProcessingDialog,
                   &processing::TraceProcessingDialogState::Exists, true),
      MemberChange("processing::FilterWindow", processing::FilterWindow,
                   &processing::FilterWindowGlobals::ReferenceTraceNumber, 5),
      MemberChange("processing::ImageWindow", processing::ImageWindow,
                   &processing::ImageWindowPlotSettings::ImageWindowReplotEnabled, false),
      WindowChange("processing::OneDProcessing", processing::OneDProcessing),
      WindowChange("processing::SequenceProcessing", processing::SequenceProcessing),
      WindowChange("processing::TraceInterpolationProcessing", processing::TraceInterpolationProcessing),
      WindowChange("processing::YGainManual", processing::YGainManual),
      MemberChange("io::ImportSettings", io::ImportSettings, &io::ImportSettingsState::MinMarkerValue, 1),
      MemberChange("io::ExportSettings", io::ExportSettings, &io::ExportSettingsState::ExportOutputFormat, "SEGY"),
      MemberChange("io::AdConversionSettings", io::AdConversionSettings, &io::AdConversionSettingsState::DeviceNumber,
                   3),
      MemberChange("io::TraceHeaderDialog", io::TraceHeaderDialog, &io::TraceHeaderDialogState::IgnoreTimeCollect,
                   true),
      MemberChange("headerimport::GpsReferenceOffsets", headerimport::GpsReferenceOffsets,
                   &headerimport::GpsReferenceOffsetState::Z, 5),
      WindowChange("io::DataExportForm", io::DataExportForm),
      WindowChange("io::DataImport", io::DataImport),
      WindowChange("io::SingleChartForm", io::SingleChartForm),
      WindowChange("io::TraceHeaderForm", io::TraceHeaderForm),
      WindowChange("io::TraceHeaderTabellaForm", io::TraceHeaderTabellaForm),
      WindowChange("io::ViewArrayGeometry", io::ViewArrayGeometry),
      ValueChange("io::TabellaMode", io::TabellaMode, 2),
      ValueChange("io::UpdateOnlyShotCoordinatesChoice", io::UpdateOnlyShotCoordinatesChoice, true),
      {"picks::PickSets", [] { picks::PickSets.ActLineGraph.LineGraphValues.resize(2); },
       [] { return picks::PickSets.ActLineGraph.LineGraphValues.empty(); }},
      MemberChange("picks::PickSettings", picks::PickSettings, &picks::PickSettingsState::PickSaveClose, 1),
      MemberChange("picks::AutoPickParameters", picks::AutoPickParameters,
                   &picks::AutoPickParameterRecord::CheckForUpDownTendency, 0),
      {"picks::PickTexts", [] { picks::PickTexts.FreeAscii.FreeAsciiColumnCount = 3; },
       [] { return picks::PickTexts.FreeAscii.FreeAsciiColumnCount == 0; }},
      MemberChange("picks::PickSaveShared", picks::PickSaveShared, &picks::PickSaveGlobals::GVAmplitudeClass, 9),
      MemberChange("velocity::CMPGeometryArrays", velocity::CMPGeometryArrays,
                   &velocity::CMPGeometryArrayState::CMPGeometryAllocated, true),
      MemberChange("velocity::VelocitySettings", velocity::VelocitySettings,
                   &velocity::VelocitySettingsState::ReflectionType, 2),
      MemberChange("velocity::CoreTable", velocity::CoreTable, &velocity::CoreTableState::SelectedCore, 3),
      MemberChange("velocity::CoreOptions", velocity::CoreOptions, &velocity::CoreOptionState::CoreQuality, 2),
      WindowChange("velocity::SnvNmoForm", velocity::SnvNmoForm),
      MemberChange("velocity::NmoModel", velocity::NmoModel, &velocity::NmoModelState::ModelPointCount, 3),
      MemberChange("velocity::CmpWalk", velocity::CmpWalk, &velocity::CmpWalkState::EnsembleIndex, 2),
      MemberChange("velocity::CmpDisplayFactors", velocity::CmpDisplayFactors,
                   &velocity::CmpDisplayFactorState::CMPAnalysisFactor, 200),
      MemberChange("velocity::NmoWindow", velocity::NmoWindow, &velocity::NmoWindowState::CurrentTab, 4),
      {"velocity::NmoHooks", [] { velocity::NmoHooks.DataFileInfoShown = [] { return true; }; },
       [] { return !velocity::NmoHooks.DataFileInfoShown; }},
      MemberChange("threed::ThreeDSettings", threed::ThreeDSettings, &threed::ThreeDSettingsState::Sorting, 2),
      WindowChange("threed::Snv3DAnalysis", threed::Snv3DAnalysis),
      WindowChange("threed::Snv3DScanForm", threed::Snv3DScanForm),
      WindowChange("threed::Snv3dEffectsForm", threed::Snv3dEffectsForm),
      WindowChange("threed::FixedArray3D_Form", threed::FixedArray3D_Form),
      WindowChange("threed::ProjectStatisticsForm", threed::ProjectStatisticsForm),
      WindowChange("threed::Snv3DProcessingForm", threed::Snv3DProcessingForm),
      MemberChange("threed::Analysis3D", threed::Analysis3D, &threed::Analysis3DState::TwoDFileCount, 4),
      MemberChange("threed::Axes3D", threed::Axes3D, &threed::Axes3DState::XCount3D, 7),
      MemberChange("threed::Reader3D", threed::Reader3D, &threed::Reader3DState::SubdivisionCount3D, 3),
      MemberChange("threed::Cube3DView", threed::Cube3DView, &threed::Cube3DViewState::CubeMaxPoints, 7),
      {"maps::LineEndCoordinates", [] { maps::LineEndCoordinates.EndY[maps::LineEndCount] = 1; },
       [] { return maps::LineEndCoordinates.EndY[maps::LineEndCount] == 0; }},
      ValueChange("maps::MeanReceiverSpacing", maps::MeanReceiverSpacing, 0.5),
      MemberChange("maps::MapSettings", maps::MapSettings, &maps::MapSettingsState::IntChoiceWindowWidth, 640),
      WindowChange("maps::GPSMapForm", maps::GPSMapForm),
      WindowChange("maps::IntChoiceForm", maps::IntChoiceForm),
      MemberChange("analysis::AnalysisSettings", analysis::AnalysisSettings,
                   &analysis::AnalysisSettingsState::ScrollStep, 4),
      WindowChange("analysis::DataAnalysis", analysis::DataAnalysis),
      WindowChange("analysis::DataZoomForm", analysis::DataZoomForm),
      WindowChange("analysis::ShowImageForm", analysis::ShowImageForm),
      WindowChange("analysis::VideoSynchroForm", analysis::VideoSynchroForm),
      WindowChange("analysis::WiggleWindowForm", analysis::WiggleWindowForm),
      {"analysis::AskLayerShowExport",
       [] { analysis::AskLayerShowExport = [](analysis::LayerShowExportQuestion&) { return true; }; },
       [] { return !analysis::AskLayerShowExport; }},
      {"analysis::AskCommentMarkerXYKind", [] { analysis::AskCommentMarkerXYKind = [] { return 2; }; },
       [] { return !analysis::AskCommentMarkerXYKind; }},
      {"analysis::ShowGlobalSettings", [] { analysis::ShowGlobalSettings = [] {}; },
       [] { return !analysis::ShowGlobalSettings; }},
      MemberChange("modelling::ModellingSettings", modelling::ModellingSettings,
                   &modelling::ModellingSettingsState::CheckDoRaster, false),
      ValueChange("modelling::ModellingOpenMode", modelling::ModellingOpenMode, 2),
      MemberChange("modelling::FDParameters", modelling::FDParameters, &modelling::TFDParameterRecord::ModelType, 10),
      {"modelling::ModelData", [] { modelling::ModelData = std::make_unique<modelling::TModelRecord>(); },
       [] { return !modelling::ModelData; }},
      {"modelling::UndoModelData", [] { modelling::UndoModelData = std::make_unique<modelling::TModelRecord>(); },
       [] { return !modelling::UndoModelData; }},
      ValueChange("modelling::ActLayer", modelling::ActLayer, 3),
      ValueChange("modelling::TableLayer", modelling::TableLayer, 4),
      {"modelling::ObjectInsideValues", [] { modelling::ObjectInsideValues.Par[1] = 9.0F; },
       [] { return modelling::ObjectInsideValues.Par[1] == 0.0F; }},
      {"modelling::ObjectBelowValues", [] { modelling::ObjectBelowValues.Par[1] = 9.0F; },
       [] { return modelling::ObjectBelowValues.Par[1] == 0.0F; }},
      ValueChange("modelling::MarkedParameterColumn", modelling::MarkedParameterColumn, 2),
      ValueChange("modelling::ModelTableActive", modelling::ModelTableActive, true),
      {"modelling::PointDefaults", [] { modelling::PointDefaults.Par[1] = 9.0F; },
       [] { return modelling::PointDefaults.Par[1] == 0.0F; }},
      {"modelling::TomographyParameters", [] { modelling::TomographyParameters.MaxIterations = 10; },
       [] { return modelling::TomographyParameters.MaxIterations == 0; }},
      MemberChange("modelling::RayParameters", modelling::RayParameters, &modelling::TRayTracingRecord::StarSize, 10),
      ValueChange("modelling::FDRFileName", modelling::FDRFileName, "a.FDR"),
      ValueChange("modelling::ModelFileName", modelling::ModelFileName, "a.MOD"),
      ValueChange("modelling::FDNominalFrequency", modelling::FDNominalFrequency, 100.0F),
      ValueChange("modelling::SHModelMode", modelling::SHModelMode, 1),
      {"modelling::DigitizedSignal", [] { modelling::DigitizedSignal[1] = 0.5F; },
       [] { return modelling::DigitizedSignal[1] == 0.0F; }},
      {"modelling::RasterValueWidth", [] { modelling::RasterValueWidth = 8; },
       [] { return modelling::RasterValueWidth == modelling::DefaultRasterValueWidth; }},
      ValueChange("modelling::FD3DYRange", modelling::FD3DYRange, 2.0F),
      ValueChange("modelling::TomographyDataFileName", modelling::TomographyDataFileName, "data.txt"),
      ValueChange("modelling::TomographyDataXOffset", modelling::TomographyDataXOffset, 1000000.0),
      {"modelling::LengthScale", [] { modelling::LengthScale = 0.001F; },
       [] { return modelling::LengthScale == 1.0F; }},
      MemberChange("modelling::ModellingControls", modelling::ModellingControls,
                   &modelling::ModellingControlState::RayScanning, "high"),
      MemberChange("modelling::ModelPlot", modelling::ModelPlot, &modelling::ModelPlotState::PlotXScale, 2.0F),
      MemberChange("modelling::ModelView", modelling::ModelView, &modelling::ModelViewState::HighlightedShot, 3),
      MemberChange("modelling::ModelTravelTimes", modelling::ModelTravelTimes,
                   &modelling::ModelTravelTimeState::CalcTravelTimeCount, 5),
      MemberChange("modelling::RayPlotBuffers", modelling::RayPlotBuffers, &modelling::RayPlotBufferState::Complete,
                   true),
      MemberChange("modelling::AdditionalModelCache", modelling::AdditionalModelCache,
                   &modelling::AdditionalModelCacheState::ReadCount, 2),
      WindowChange("modelling::ModellingForm", modelling::ModellingForm),
      WindowChange("modelling::TravelTimeAnalysisForm", modelling::TravelTimeAnalysisForm),
      WindowChange("modelling::ModelTableForm", modelling::ModelTableForm),
      {"modelling::ModellingWindowActivated", [] { modelling::ModellingWindowActivated = [] {}; },
       [] { return !modelling::ModellingWindowActivated; }},
      MemberChange("modelling::TravelTimeData", modelling::TravelTimeData,
                   &modelling::TravelTimeSetState::CombinedTravelTimeCount, 3),
      MemberChange("modelling::TravelTimeWindow", modelling::TravelTimeWindow,
                   &modelling::TravelTimeWindowState::ForwardShotNumber, 4),
      MemberChange("modelling::TravelTimeOptions", modelling::TravelTimeOptions,
                   &modelling::TravelTimeOptionState::ModUseCodeForTravelTimeDiscrimation, true),
      {"modelling::TravelTimeDialogs", [] { modelling::TravelTimeDialogs.ShowGlobalSettings = [] {}; },
       [] { return !modelling::TravelTimeDialogs.ShowGlobalSettings; }},
  };
}

using SharedStateResetTest = platform::testsupport::SharedStateTest;

// The test has two passes with the reset between them. All instances are changed before the single
// reset, so it has to cope with the whole shared state being altered at once. Resetting after each
// change would not show whether one instance's reset depends on another still holding its start
// value.
TEST_F(SharedStateResetTest, EveryChangedInstanceIsBackAtItsStartValue) {
  // Both passes use the same table, so the check after the reset runs the very functions that
  // reported the change before it. The new values are already copied into the entries here, and
  // the shared state is still untouched.
  const std::vector<StateChange> changes = EveryInstance();
  // Entries run in table order, and each is checked before the next one changes anything. They are
  // taken by reference, which avoids copying a string and two function objects for each entry.
  for (const StateChange& c : changes) {
    // For shell::StepGlobals this sets HistoryStepCount to 3. The check below then compares 3 with
    // the member of a new ProcessingStepGlobals and has to find them different.
    c.change();
    // This guards the table itself. An entry whose new value equals the start value would pass the
    // second loop even if the reset left the instance out. EXPECT is used so that one such entry
    // is reported by name and the others are still tried.
    EXPECT_FALSE(c.atStartValue()) << c.name << " did not change";
  }
  platform::ResetSharedState();
  // Comparing floats with == is sound here, because the values are assigned and not calculated:
  // LengthScale goes from 0.001F back to exactly 1.0F. RasterValueWidth is compared with its named
  // default, so that constant can change without an edit to the table. A failure names its
  // instance and the loop goes on, so one run lists all instances the reset has missed.
  for (const StateChange& c : changes) EXPECT_TRUE(c.atStartValue()) << c.name;
}

}  // namespace
}  // namespace shell
