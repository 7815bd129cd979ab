#pragma once
// One run of ConvertImportFiles: the frame values, the open input, output, report and list
// files, and the run's line bookkeeping. The run is split by job over ConversionRun.cpp (entry,
// file loop and trace loop), ConversionOutputs.cpp (sequences, output files, splits) and
// ConversionFinishing.cpp (finishing, hand-over, end of the run).
#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "io/import/ConvertImportFiles.h"
#include "io/import/ImportFormatReader.h"
#include "io/import/MalaBaseline.h"
#include "io/import/MultiComponentImport.h"
#include "platform/AtomicFileWriter.h"
#include "platform/BinaryFile.h"
#include "shell/profile/ShortString.h"

namespace io {

// Formats whose long inputs are split into several outputs at ImportRun.MaxTracesPerFile.
bool IsSplitCapableFormat(int32_t code);
// Formats that write one output per channel when an input interleaves several.
bool IsChannelCapableFormat(int32_t code);
// Formats whose records hold the samples of two channels side by side (the second in
// ImportFrame::TraceBuffer2); they count the records written, not the traces read.
bool HoldsTwoChannelsPerRecord(int32_t code);
// Formats whose records name their channel (ImportFrame::ChannelIndex).
bool NamesChannelPerRecord(int32_t code);
// Characters of a line of IMPORT.REP (without CR LF).
inline constexpr int32_t ImportReportLineWidth = 160;
// Most samples of a converted trace.
inline constexpr int32_t MaxConvertedSamples = 65500;
// Most channels one input file may interleave.
inline constexpr int32_t MaxImportChannels = 32;

class ConversionRun {
 public:
  ConversionRun(bool loadResult, int32_t maxTraces, int32_t formatCode, const ImportReaderFactory& readers);
  // Runs the conversion; false when it did not complete.
  bool Run();

 private:
  // --- ConversionRun.cpp ---
  bool Prepare();                   // entry steps up to the report; false: nothing was done
  void ConvertFiles();              // the file loop
  bool ConvertFile(int32_t n);      // one input file; false ends the file loop
  bool ConvertTraces(int32_t n);    // its trace loop; false ends the run
  bool WriteCurrentTrace(int32_t n);
  // Samples 1..count of `samples` and the trace header as one record of `recordLength` bytes.
  bool WriteSamples(platform::RecordFile& output, const shell::SampleArray& samples, int32_t count, int32_t recordLength);
  void WriteFrameReportLines();     // the lines the reader left for the report
  void SetChannelNumberFromName(const std::string& name) const;
  void RestoreChosenLayout() const;  // the values of chosenLayout_ back in the header globals
  void ShowTraceProgress() const;
  // The quick-2D edition's channel of a multichannel file; false when none was chosen (shown).
  bool ChooseQuickChannel();

  // --- ConversionPrePasses.cpp ---
  void FindEarliestStartTime();   // codes 7 and 12
  void FindLongestTrace();        // "check tracelength"

  // --- ConversionOutputs.cpp ---
  bool OpenOutputForFile(int32_t n);  // output phase of input file n
  bool CreateOutput(bool numbered, int32_t n);  // names, asks and creates the single output
  bool SplitOutput(int32_t n);        // finishes the current part and opens the next
  void SwapMeanderingLine();
  void ShowProgressLines(int32_t n);
  void RereadRunningGeometry();
  void RestoreRunningGeometry() const;

  // --- ConversionChannels.cpp ---
  bool ChannelOutputs() const;              // one output per channel
  bool CreateChannelOutputs(int32_t n);     // names, asks once and creates them
  bool FinishChannelOutputs(int32_t n, bool handOver);
  int32_t ChannelOfTrace() const;           // the channel output (0-based) the current trace goes to
  bool WriteChannelSamples(int32_t k, const shell::SampleArray& samples);
  void UseChannelHeader(int32_t k);         // channel k's own header values in the header globals
  void AbandonOutputs();

  // --- ConversionComponents.cpp ---
  bool ReadStationComponents(int32_t n);    // the components of input file n
  bool CollectComponent();                  // keeps the trace when it is a component
  bool WriteRotatedComponents();

  // --- ConversionFinishing.cpp ---
  void StartImportReport();                 // IMPORT.REP rewritten with its title lines
  void CloseRun();                          // closes the report
  void RunClosingSteps();                   // closes the report and shows what the run left
  bool EndInputFile(int32_t n);             // after the trace loop of file n
  bool FinishOutput(int32_t n, bool handOver);
  bool NoTraceWritten();                    // true (the outputs abandoned) when the output got no trace
  void EndRun();                            // line bookkeeping, data-file slot, closing steps
  bool SamplesDifferFromPreviousFile(int32_t n);
  bool PlaceOnBaseline(int32_t n);          // "correct for baseline": true when file n was placed

  bool OutputPerFile() const;
  bool CombinedOutput() const;

  // The sample format, input scaling and distance unit the run was started with. What a file's
  // own layout implies of them (32-bit samples kept as scaled floats, the unit its header names)
  // holds for that file's output only: each new output and the end of the run start from these.
  struct ChosenLayout {
    int32_t DataFormat = 0;
    float InputScaling = 0;
    shell::ShortString DistanceDimension;
  };

  // The run's arguments.
  const bool loadResult_;
  const int32_t maxTraces_;
  const ImportReaderFactory& readers_;

  ChosenLayout chosenLayout_;
  ImportFrame frame_;
  std::unique_ptr<ImportFormatReader> reader_;
  platform::AtomicFileWriter output_;
  std::array<platform::AtomicFileWriter, MaxImportChannels> channelOutputs_;
  std::array<std::string, MaxImportChannels> channelNames_;
  // Samples per trace and record bytes of each channel output, from its channel's header.
  std::array<int32_t, MaxImportChannels> channelSampleCounts_{};
  std::array<int32_t, MaxImportChannels> channelRecordLengths_{};
  // Traces written to each channel output since it was opened (code 38, whose records name
  // their channel), and the records of the current outputs that named no channel.
  std::array<int32_t, MaxImportChannels> channelTraceCounts_{};
  int32_t recordsWithoutChannel_ = 0;
  // Quick-2D edition: the one channel of a multichannel file that is finished and shown; -1 when
  // every channel is.
  int32_t chosenChannel_ = -1;
  platform::BinaryFile report_;
  std::ifstream geometryList_;  // the list of "geometry filelist"
  std::string listLine_;        // its current line

  // "multi components": the station of the current input file and its x, y and z traces.
  StationComponents station_;
  std::array<shell::SampleArray, 3> componentPlanes_{};

  // "correct for baseline" of the MALA lines: where each chosen file lies on the baseline.
  std::optional<MalaBaseline> baseline_;
  bool aborted_ = false;
  bool splitFile_ = false;              // the current input file was split
  int32_t splitTraces_ = 0;             // its input traces in the finished parts
  std::vector<int32_t> previousSampleCounts_;  // samples per trace of each channel of the previous input file
  std::string finishedOutput_;          // the last output finished in this run
  std::string progressHead_;            // the progress lines above the trace count
  // The running line geometry: start and end of the profile direction and of the constant axis.
  double directionStart_ = 0, directionEnd_ = 0;
  double constantStart_ = 0, constantEnd_ = 0;
  // Saved at the start, restored after every output and at the end.
  float savedLineIncrement_ = 0;
  float savedLineTraceIncrement_ = 0;
};

}  // namespace io
