// The quick-2D geometry and processing dialog driven through its handlers: apply without and with
// filters, the geometry a SEG-Y line brings, the time unit of seismic lines, the line's parameter
// file and the project processing file, the filter panels' own controls, the plot options and
// the trace-coordinate table, text that is no number, and the window's fit and look.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analysis/forms/Sonvexw2DQuickGeometryProcessing.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "headers/IoState.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/TraceHeaderTabellaForm.h"
#include "io/headertables/TraceHeaderTable.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "platform/testing/EditTyping.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/WindowFit.h"
#include "plot/forms/PlotOptions.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

using platform::MessageKind;
using platform::ShownMessage;

// Each test gets its own dialog. The usual order is Line(), which writes the profile and fills the
// header globals, optionally WriteParameterFile(), then Activate(), which loads the line into the
// edits, and after that the controls. Results are read back from the files, so what was really
// written is checked and not just what the globals hold.
class QuickGeometryProcessingTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    shell::Globals.Quick2DMode = true;
    dialog_ = std::make_unique<TSonvexw2DQuickGeometry_Processing>(&window_);
    // The dialog is also reachable through this global pointer, which does not own it; dialog_
    // does.
    Sonvexw2DQuickGeometry_Processing = dialog_.get();
    // The name shows up twice later: in the dialog's file label and, with its extension kept, in
    // the parameter file LINE1.sgy.par.
    io::ImportRun.ImportBaseName = folder_ / "in/LINE1.sgy";
    // A format that is not seismic, so the time increment stays unscaled unless a test picks SEGY
    // or SEG2.
    io::ImportSettings.InputFormatName = "RADAN";
  }
  void TearDown() override {
    // The global is cleared before the dialog is destroyed, so that nothing can reach a dead
    // dialog through it.
    Sonvexw2DQuickGeometry_Processing = nullptr;
    dialog_.reset();
    DataAnalysisTest::TearDown();
  }

  // The line as the quick load leaves it converted: `traces` traces of 40 samples of 0.2 ns
  // (a sine of 2 ns period, eight zero crossings a trace), 0.5 m apart from 0, each trace header completed by `header`.
  std::string Line(int32_t traces, const std::function<void(int32_t, shell::TTraceRecord&)>& header = {}) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    // The defaults have to come first, as they would overwrite the units and plot settings made
    // below.
    shell::SetFileHeaderDefaults();
    h.TimeDimension = "ns";
    h.DistanceDimension = "METER";
    h.PlotMode = "Pointmode";
    h.PlotScale = 1;
    const std::string path = WriteProfile("proj/ROHDATA/Sonvex2DQuick.DAT",
                                          {.traces = traces, .samples = 40, .traceIncrement = 0.5F, .timeIncrement = 0.2F},
                                          [&](int32_t t, shell::TTraceRecord& record, shell::SampleArray& s) {
                                            if (header) header(t, record);
                                            for (int32_t i = 1; i <= 40; ++i) {
                                              // The phase advances by 0.2 pi a sample, so a period
                                              // is 10 samples or 2 ns, which is 500 MHz. The shift
                                              // by 1.5 puts the zeros halfway between samples, at
                                              // 1.5, 6.5 and so on to 36.5, eight in all. The
                                              // samples next to a zero are about 31 in size, so
                                              // adding a trace number of up to 21 does not move a
                                              // crossing.
                                              s[static_cast<size_t>(i)] = 100 * std::sin(0.2F * 3.14159265F * (i - 1.5F)) + t;
                                            }
                                          });
    // The converted file and the first data file start out as the same path; a processing run can
    // later be recognised by the two no longer being equal.
    io::ImportConversion.ConvertedDataFile = path;
    h.DataFileNames[1] = path;
    h.HeaderFileName = h.HeaderFileName4 = shell::HeaderFileNameFor(path);
    return path;
  }
  // The dialog as it becomes active for a line the quick load has just converted.
  void Activate() {
    // The flag has to be set again before each activation that is to count as a newly loaded line.
    shell::Globals.QuickLoadPending = true;
    dialog_->FormActivate();
  }
  // The header file `name` as read, the header globals left as they were.
  static shell::FileHeaderGlobals ReadBack(const std::string& name) {
    // Reading a header fills the global structure, so it is saved, copied out and put back; the
    // test and the dialog go on with the line's own values.
    const shell::FileHeaderGlobals kept = shell::FileHeader;
    shell::FileHeader.HeaderFileName4 = name;
    shell::ReadFileHeader(1, shell::HeaderModeAll, 3);
    shell::FileHeaderGlobals read = shell::FileHeader;
    EXPECT_FALSE(read.HeaderReadError) << name;
    shell::FileHeader = kept;
    return read;
  }
  // The history counts from 1, like the flow it was made from.
  static std::vector<std::string> HistoryNames(const shell::ProcessingFlow& flow) {
    std::vector<std::string> names;
    for (int32_t i = 1; i <= shell::CountProcessingFlowSteps(flow); ++i) {
      names.push_back(flow[static_cast<size_t>(i)].StepName.Str());
    }
    return names;
  }
  // Writes a parameter file `name` for the line: its header with `start`, a start time of 3 and
  // the history `steps` (name, FloatParams 1..3).
  void WriteParameterFile(const std::string& name, double start,
                          const std::vector<std::pair<const char*, std::array<float, 3>>>& steps) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    // The header globals serve as the buffer for the file to be written and are restored at the
    // end, so the line itself keeps its geometry and history. Line() must have run before, because
    // the trace count and everything not changed here come from it.
    const shell::FileHeaderGlobals kept = h;
    shell::ClearProcessingFlow(h.ProcessingHistory);
    size_t i = 0;
    for (const auto& [step, values] : steps) {
      // The counter is raised before use, so the first step lands in entry 1.
      shell::ProcessingStepRecord& record = h.ProcessingHistory[++i];
      record.StepName = step;
      for (size_t k = 0; k < 3; ++k) record.FloatParams[k + 1] = values[k];
    }
    h.StartTime = 3;
    // Six traces at 0.5 starting at 7 end at 9.5; the end has to fit the count and the spacing.
    shell::SetProfileStartEnd(start, start + (h.NumberOfTraces - 1) * 0.5);
    shell::SetDistanceRangeFromCoordinates(true);
    h.OutputHeaderFileName = name;
    // ASSERT_TRUE returns from the function it is in, which works only because this helper returns
    // void.
    ASSERT_TRUE(shell::WriteFileHeader(false));
    h = kept;
  }
  std::string LineParameterFile() const { return folder_ / "proj/PROCDATA/LINE1.sgy.par"; }

  std::unique_ptr<TSonvexw2DQuickGeometry_Processing> dialog_;
};

TEST_F(QuickGeometryProcessingTest, ApplyWithNothingTickedWritesTheGeometryAndAnEmptyParameterFile) {
  const std::string line = Line(6);
  Activate();
  TSonvexw2DQuickGeometry_Processing& d = *dialog_;
  EXPECT_EQ(d.FileName->text(), QStringLiteral("file name: LINE1.sgy"));
  EXPECT_EQ(d.TraceNumber->text(), QStringLiteral("trace number: 6"));
  EXPECT_EQ(d.SampleNumber->text(), QStringLiteral("sample number: 40"));
  EXPECT_EQ(d.NominalFrequencyEdit->text(), QStringLiteral("500")) << "estimated from the zero crossings";
  d.StartEdit->setText(QStringLiteral("5"));
  d.LatOffsetEdit->setText(QStringLiteral("2"));
  d.StartTimeEdit->setText(QStringLiteral("1.5"));
  d.TimeDimBox->setCurrentText(QString::fromUtf8("µs"));
  d.ApplyButton->click();

  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], line) << "no flow ran";
  const shell::FileHeaderGlobals header = ReadBack(shell::HeaderFileNameFor(line));
  EXPECT_DOUBLE_EQ(header.ProfileStart, 5);
  // Five intervals of 0.5 from the new start of 5; the end edit was not touched, so it has to
  // follow from the start.
  EXPECT_DOUBLE_EQ(header.ProfileEnd, 7.5);
  EXPECT_DOUBLE_EQ(header.ConstantStart, 2);
  EXPECT_DOUBLE_EQ(header.StartTime, 1.5);
  // The edit holds Unicode, the header file single bytes of Windows-1252, where the micro sign is
  // the one byte B5.
  EXPECT_EQ(header.TimeDimension.Str(), "\xB5s");
  EXPECT_FLOAT_EQ(header.TimeIncrement, 0.2F) << "only seismic lines are scaled";
  EXPECT_FLOAT_EQ(header.NominalFrequency, 500);
  ASSERT_TRUE(platform::FileExists(LineParameterFile()));
  const shell::FileHeaderGlobals parameters = ReadBack(LineParameterFile());
  // The file is written even though no filter is ticked: it keeps the geometry, and its empty
  // history records that nothing was applied.
  EXPECT_EQ(HistoryNames(parameters.ProcessingHistory), std::vector<std::string>{});
  EXPECT_DOUBLE_EQ(parameters.ProfileStart, 5);
  EXPECT_DOUBLE_EQ(parameters.StartTime, 1.5);

  // An increment of 0 without x flip becomes 1, with the end that follows from it.
  d.TraceIncEdit->setText(QStringLiteral("0"));
  // The end is recalculated with the replaced increment: 5 + 5 * 1 = 10. The message list still
  // starts from the beginning of the test, so it also proves that the first apply was silent.
  d.ApplyButton->click();
  const std::vector<ShownMessage> expected = {
      {MessageKind::Information, "attention traceincrement <= 0 and no x-flipping active - traceincrement set to 1"}};
  EXPECT_EQ(prompter_.Messages(), expected);
  EXPECT_EQ(d.TraceIncEdit->text(), QStringLiteral("1"));
  EXPECT_EQ(d.EndEdit->text(), QStringLiteral("10"));
  EXPECT_FLOAT_EQ(ReadBack(shell::HeaderFileNameFor(line)).TraceIncrement, 1);
}

TEST_F(QuickGeometryProcessingTest, ASegyLineWithoutIncrementTakesItsReceiverRange) {
  io::ImportSettings.InputFormatName = "SEGY";
  // This marks the line as having come without a usable trace increment, the condition under which
  // the receiver coordinates decide the geometry.
  io::ImportConversion.TraceIncrementMissing = true;
  Line(21, [](int32_t t, shell::TTraceRecord& r) {
    // The receivers run from 10 to 30 over 21 traces, so the increment is 20 / 20 = 1. The profile
    // was written with 0.5, and seeing 1 in the edit shows which of the two was used.
    r.RecX = 9 + t;
    r.RecY = 3;
    // Only the first trace has a shot coordinate, so the 4 expected below can come only from
    // there.
    r.ShotX = t == 1 ? 4 : 0;
  });
  Activate();
  EXPECT_EQ(dialog_->StartEdit->text(), QStringLiteral("10"));
  EXPECT_EQ(dialog_->EndEdit->text(), QStringLiteral("30"));
  EXPECT_EQ(dialog_->TraceIncEdit->text(), QStringLiteral("1"));
  EXPECT_EQ(dialog_->ShotPosEdit->text(), QStringLiteral("4"));
  EXPECT_EQ(dialog_->LatOffsetEdit->text(), QStringLiteral("3"));
}

TEST_F(QuickGeometryProcessingTest, TheTimeIncrementOfSeismicLinesFollowsTheChosenUnit) {
  struct Case {
    const char* format;
    bool unitFromHeader;
    const char* unit;
    float factor;
  };
  // The same 0.2 is read differently by format. For SEG2 it counts as ms, so ns needs a factor of
  // 1000000, unless the unit came from the header: then it counts as ns, and ms needs 0.000001.
  // SEGY stays as it is for ns and grows a thousandfold for µs. RADAN is left alone whatever the
  // unit.
  const Case cases[] = {{"SEGY", false, "ns", 1},        {"SEGY", false, "µs", 1000},     {"SEG2", false, "ns", 1e6F},
                        {"SEG2", false, "ms", 1},        {"SEG2", true, "µs", 0.001F},    {"SEG2", true, "ms", 1e-6F},
                        {"RADAN", false, "µs", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " " + c.unit + (c.unitFromHeader ? " from header" : ""));
    io::ImportSettings.InputFormatName = c.format;
    io::ImportConversion.ImportTimeUnitFromHeader = c.unitFromHeader;
    // The line is written anew for each case, which brings the increment back to 0.2; otherwise
    // the factors of successive cases would multiply.
    const std::string line = Line(4);
    // Apply leaves a parameter file behind, and one found on activation would be offered to the
    // next case and change its geometry.
    std::filesystem::remove(LineParameterFile());  // the last case's
    Activate();
    dialog_->TimeDimBox->setCurrentText(QString::fromUtf8(c.unit));
    dialog_->ApplyButton->click();
    EXPECT_FLOAT_EQ(ReadBack(shell::HeaderFileNameFor(line)).TimeIncrement, 0.2F * c.factor);
  }
}

TEST_F(QuickGeometryProcessingTest, TheLinesParameterFileIsOfferedAndYesTakesItsGeometryAndFilters) {
  struct Case {
    bool ask;  // "show query if geometry file exists"
    bool yes;
    bool taken;
  };
  // With the question switched off the file is taken without asking, so the last case expects its
  // values although no answer was given. The same dialog serves all three cases, so the second
  // also shows that refusing the file clears the ticks left by the first.
  for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, false, true}}) {
    SCOPED_TRACE(std::to_string(c.ask) + std::to_string(c.yes));
    prompter_.Clear();
    Line(6);
    // It has to be written after Line(), whose header it is based on, and before Activate(), which
    // looks for it.
    WriteParameterFile(LineParameterFile(), 7, {{"subtract-mean(dewow)", {12, 0, 0}}, {"bandpassfrequency", {0, 30, 300}}});
    dialog_->GeometryFileCheck->setChecked(c.ask);
    // An answer is queued only where a question is expected, so none is left over for a later one.
    if (c.ask) prompter_.QueueYesNo(c.yes);
    Activate();

    const std::vector<std::string> asked = {
        "processing/geometry parameterfile already found - do you wish to load the geometry and filter "
        "informations from this file?"};
    EXPECT_EQ(prompter_.Questions(), c.ask ? asked : std::vector<std::string>{});
    TSonvexw2DQuickGeometry_Processing& d = *dialog_;
    EXPECT_EQ(d.SubtractMean->isChecked(), c.taken);
    EXPECT_EQ(d.Bandpassbutterworth->isChecked(), c.taken);
    EXPECT_EQ(d.StartEdit->text(), c.taken ? QStringLiteral("7") : QStringLiteral("0"));
    EXPECT_EQ(d.StartTimeEdit->text(), c.taken ? QStringLiteral("3") : QStringLiteral("0"));
    if (c.taken) {
      EXPECT_EQ(d.SubtractMeanEdit1->text(), QStringLiteral("12"));
      EXPECT_EQ(d.BandpassbutterworthEdit1->text(), QStringLiteral("30"));
      EXPECT_EQ(d.BandpassbutterworthEdit2->text(), QStringLiteral("300"));
    } else {
      // The reset's defaults for 500 MHz.
      EXPECT_EQ(d.SubtractMeanEdit1->text(), QStringLiteral("3"));
      EXPECT_EQ(d.BandpassbutterworthEdit1->text(), QStringLiteral("125"));
    }
  }
}

TEST_F(QuickGeometryProcessingTest, AProjectProcessingFileImposesItsFiltersAndTakesTheFlowAsItsHistory) {
  TSonvexw2DQuickGeometry_Processing& d = *dialog_;
  Line(6);
  // A project file that is gone: told once, forgotten, the box stays ticked.
  prompter_.QueueOpenFiles({folder_ / "proj/PROCDATA/GONE.PAR"});
  // The click ticks the box, and ticking it asks for the file, so the name has to be queued
  // beforehand.
  d.ProjectProcessing->click();
  const std::vector<ShownMessage> gone = {{MessageKind::Information, "chosen project processing file does not exist"}};
  EXPECT_EQ(prompter_.Messages(), gone);
  EXPECT_TRUE(d.ProjectProcessing->isChecked());
  EXPECT_TRUE(d.ProjectProcessingLabel->isVisibleTo(&d));
  EXPECT_EQ(d.ProjectProcessingLabel->text(), QString());

  // An existing one: its filters, the line's own geometry; apply gives it the built flow.
  prompter_.Clear();
  const std::string project = folder_ / "proj/PROCDATA/project.par";
  // The start of 99 is unlike the line's own 0, so it can be told at once whether geometry leaked
  // from the project file into the line or the other way round.
  WriteParameterFile(project, 99, {{"bandpassfrequency", {0, 30, 300}}});
  d.ProjectProcessing->click();  // off
  prompter_.QueueOpenFiles({project});
  d.ProjectProcessing->click();  // on again, choosing the file
  // The label shows the name without its folder and in capitals, whatever the case on disk.
  EXPECT_EQ(d.ProjectProcessingLabel->text(), QStringLiteral("PROJECT.PAR"));
  EXPECT_TRUE(d.Bandpassbutterworth->isChecked());
  EXPECT_EQ(d.StartEdit->text(), QStringLiteral("0"));
  d.SubtractMean->setChecked(true);
  d.ApplyButton->click();

  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  const shell::FileHeaderGlobals written = ReadBack(project);
  // Dewow was ticked after the band-pass had come from the file, yet it stands first: the history
  // follows the fixed order of the flow, not the order of ticking.
  EXPECT_EQ(HistoryNames(written.ProcessingHistory),
            (std::vector<std::string>{"subtract-mean(dewow)", "bandpassfrequency"}));
  EXPECT_DOUBLE_EQ(written.ProfileStart, 99) << "the project file keeps its own geometry";
  // With a project file active the flow is recorded there, and the line gets no parameter file of
  // its own.
  EXPECT_FALSE(platform::FileExists(LineParameterFile()));
  // The flow really ran, so the current data file is now its output and no longer the converted
  // line.
  EXPECT_NE(shell::FileHeader.DataFileNames[1], io::ImportConversion.ConvertedDataFile) << "the output is shown";
}

TEST_F(QuickGeometryProcessingTest, TheFilterPanelsControlsAndTheProcessingReset) {
  Line(6);
  Activate();
  TSonvexw2DQuickGeometry_Processing& d = *dialog_;
  // The max.phase window shows for that mode only.
  d.StaticCorrectionGroup->SetItemIndex(2);
  EXPECT_TRUE(d.MaxPhasePanel->isVisibleTo(&d));
  d.StaticCorrectionGroup->SetItemIndex(1);
  EXPECT_FALSE(d.MaxPhasePanel->isVisibleTo(&d));

  // The arrows put the static correction after dewow and back before it.
  EXPECT_FALSE(d.DewowBeforeStatic());
  // Just one of the two arrows is visible at a time, the one that leads to the other order, so
  // they also show the current state.
  EXPECT_FALSE(d.SpeedPickUp->isVisibleTo(&d));
  d.SpeedPickDown->click();
  EXPECT_TRUE(d.DewowBeforeStatic());
  EXPECT_TRUE(d.SpeedPickUp->isVisibleTo(&d));
  EXPECT_FALSE(d.SpeedPickDown->isVisibleTo(&d));
  QuickFilterSet set;
  // The order is held by the dialog and not by a check box, so it has to be seen reaching the
  // filter set as well as the accessor.
  ASSERT_TRUE(d.ReadQuickFilterSet(set));
  EXPECT_TRUE(set.DewowBeforeStatic);
  d.SpeedPickUp->click();
  EXPECT_FALSE(d.DewowBeforeStatic());
  EXPECT_TRUE(d.SpeedPickDown->isVisibleTo(&d));

  // "reset processing": the switches go off, the frequency defaults come from f, the other
  // parameters keep their texts; without f the frequency edits keep theirs too.
  d.NominalFrequencyEdit->setText(QStringLiteral("100"));
  // The handler is called directly, so the new frequency counts from here on regardless of which
  // signal the edit is connected to.
  d.NominalFrequencyEditChange();
  for (QCheckBox* on : {d.SubtractMean, d.Bandpassbutterworth, d.GainFunction, d.TimeCut}) on->setChecked(true);
  d.SubtractMeanEdit1->setText(QStringLiteral("7"));
  d.GainFunctionEdit4->setText(QStringLiteral("99"));
  d.ResetProc->click();
  // For 100 MHz: 1.5 * 1000 / 100 = 15, with cut-offs at 25 and 400.
  EXPECT_EQ(d.SubtractMeanEdit1->text(), QStringLiteral("15"));
  EXPECT_EQ(d.BandpassbutterworthEdit1->text(), QStringLiteral("25"));
  EXPECT_EQ(d.BandpassbutterworthEdit2->text(), QStringLiteral("400"));
  EXPECT_EQ(d.GainFunctionEdit4->text(), QStringLiteral("99"));
  EXPECT_FALSE(d.SubtractMean->isChecked());
  EXPECT_FALSE(d.GainFunction->isChecked());
  // The time cut is the one switch the reset leaves on.
  EXPECT_TRUE(d.TimeCut->isChecked());
  d.NominalFrequencyEdit->setText(QStringLiteral("0"));
  d.NominalFrequencyEditChange();
  d.SubtractMeanEdit1->setText(QStringLiteral("7"));
  d.ResetProc->click();
  // With a frequency of 0 there is nothing to derive a window from, so the typed 7 stays, as does
  // the 400 from the reset before.
  EXPECT_EQ(d.SubtractMeanEdit1->text(), QStringLiteral("7"));
  EXPECT_EQ(d.BandpassbutterworthEdit2->text(), QStringLiteral("400"));

  // "reset geometry": the line's geometry as loaded.
  d.StartEdit->setText(QStringLiteral("44"));
  d.StartEditChange();
  // Changing the start moves the whole profile: 44 + 5 * 0.5 = 46.5, with the increment kept.
  EXPECT_EQ(d.EndEdit->text(), QStringLiteral("46.5"));
  d.ResetGeom->click();
  EXPECT_EQ(d.StartEdit->text(), QStringLiteral("0"));
  EXPECT_EQ(d.EndEdit->text(), QStringLiteral("2.5"));
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

TEST_F(QuickGeometryProcessingTest, PlotOptionsOnceAndTheTraceCoordinateTableReadBack) {
  Line(6);
  Activate();
  TSonvexw2DQuickGeometry_Processing& d = *dialog_;
  plot::TPlotOptions options;
  // The global points at an object on the stack, so it has to be cleared again before the function
  // ends, as is done below.
  plot::PlotOptions = &options;
  d.Options1SpeedButton->click();
  EXPECT_TRUE(options.isVisible());
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  // The second click must not open the window again: it only tells the user, and that message is
  // the single one in the list.
  d.Options1SpeedButton->click();
  const std::vector<ShownMessage> open = {{MessageKind::Information, "plot options menu already open - please close it"}};
  EXPECT_EQ(prompter_.Messages(), open);
  options.hide();
  plot::PlotOptions = nullptr;

  // The table opens modally for this dialog with both header buttons; what it leaves as start
  // and end comes back into the edits.
  d.StartEdit->setText(QStringLiteral("2"));
  bool modal = false;
  bool bothButtons = false;
  int caller = 0;
  // The handler has to be installed before the click, because a modal dialog keeps the click from
  // returning until it is closed.
  platform::testsupport::HandleNextModalDialog([&](QWidget* shown) {
    auto* table = qobject_cast<io::TTraceHeaderTabellaForm*>(shown);
    // Inside the lambda a failed ASSERT leaves only the lambda. What it saw is therefore stored in
    // the variables outside and checked after the click has returned.
    ASSERT_NE(table, nullptr);
    modal = table->isModal();
    bothButtons = table->ActualizeFileHeader->isVisibleTo(table) && table->ActualizeFromFileheader->isVisibleTo(table);
    caller = io::TabellaMode;
    // The receivers moved to 20..30, then "update fileheader".
    for (int32_t row = 1; row <= 6; ++row) table->SetCellValue(headers::ColumnRecX, row, 20 + 2 * (row - 1));
    // The six rows now hold 20, 22 and so on to 30. The update takes start and end from them, and
    // both edits must follow once the table is closed, replacing the 2 entered above.
    table->ActualizeFileHeaderClick();
  });
  d.ShowTraceHeaderTabella->click();
  EXPECT_TRUE(modal);
  EXPECT_TRUE(bothButtons);
  EXPECT_EQ(caller, 3);
  EXPECT_EQ(d.StartEdit->text(), QStringLiteral("20"));
  EXPECT_EQ(d.EndEdit->text(), QStringLiteral("30"));
}

TEST_F(QuickGeometryProcessingTest, TextThatIsNoNumberStopsApplyAndLeavesTheValuesAsTheyWere) {
  const std::string line = Line(6);
  Activate();
  TSonvexw2DQuickGeometry_Processing& d = *dialog_;
  // The file's contents are kept as they are on disk, so any rewrite that changed a byte would
  // show, even one that left the geometry alone.
  const std::string headerBefore = Contents(shell::HeaderFileNameFor(line));
  // The filter has to be ticked so that its edit counts in the apply.
  d.SubtractMean->setChecked(true);
  d.SubtractMeanEdit1->setText(QStringLiteral("1,5x"));
  d.ApplyButton->click();
  const std::vector<ShownMessage> refused = {{MessageKind::Error, "'1,5x' is not a valid floating point value"}};
  EXPECT_EQ(prompter_.Messages(), refused);
  // The text is refused before anything is written, so neither the header nor a parameter file may
  // show a half-finished apply.
  EXPECT_EQ(Contents(shell::HeaderFileNameFor(line)), headerBefore);
  EXPECT_FALSE(platform::FileExists(LineParameterFile()));

  // Typed key by key, an edit is taken when left: one message, the value and its text kept.
  prompter_.Clear();
  // Set to a value other than 0, so that keeping the old position can be told from falling back to
  // zero.
  shell::FileHeader.ShotPosition = 4;
  platform::testsupport::TypeKeyByKey(*d.ShotPosEdit, "4q");
  // While keys are being typed the text is often not a number yet, so it is judged only when the
  // edit is left.
  EXPECT_TRUE(prompter_.Messages().empty());
  platform::testsupport::LeaveEdit(*d.ShotPosEdit);
  const std::vector<ShownMessage> once = {{MessageKind::Error, "'4q' is not a valid floating point value"}};
  EXPECT_EQ(prompter_.Messages(), once);
  EXPECT_FLOAT_EQ(shell::FileHeader.ShotPosition, 4);
  // The refused text is replaced by the value still in force, so edit and header agree again.
  EXPECT_EQ(d.ShotPosEdit->text(), QStringLiteral("4"));
  // The half-typed "-" says nothing.
  prompter_.Clear();
  // A lone minus sign is the beginning of a negative number, and it is passed over even when the
  // edit is left in that state.
  platform::testsupport::TypeKeyByKey(*d.StartEdit, "-");
  platform::testsupport::LeaveEdit(*d.StartEdit);
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(QuickGeometryProcessingTest, TheDialogFitsTheSmallestScreenInItsGroupColours) {
  Line(6);
  Activate();
  TSonvexw2DQuickGeometry_Processing& d = *dialog_;
  platform::testsupport::ExpectFrameFitsFreeArea(d);
  platform::testsupport::ExpectPlacedOnScreen(d);
  platform::testsupport::ExpectFitsWithWholeCaptions(d);
  // The dialog is rendered into an image, so the colours checked are those really painted, after
  // style and palette have had their say, and not just the ones set.
  const QImage picture = d.grab().toImage();
  // The point is given relative to the group and mapped to the dialog, because the image covers
  // the whole dialog. The mask drops the alpha byte on both sides, leaving only red, green and
  // blue to compare.
  const auto colourAt = [&](QWidget* group) {
    // Beside the caption, outside the frame the style shades.
    return QColor(picture.pixel(group->mapTo(&d, QPoint(group->width() - 3, 3)))).rgb() & 0xFFFFFF;
  };
  EXPECT_EQ(colourAt(d.FilterGroup), qRgb(192, 220, 192) & 0xFFFFFF);
  EXPECT_EQ(colourAt(d.GeometryGroup), qRgb(215, 228, 242) & 0xFFFFFF);
  EXPECT_EQ(colourAt(d.ControlPanel), qRgb(0, 255, 255) & 0xFFFFFF);
  d.hide();
}

}  // namespace
}  // namespace analysis
