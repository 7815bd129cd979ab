/*
 * Turns the header globals into a text header in one of two layouts and streams the traces as bare
 * 16-bit samples. The export driver calls WriteHeader once before the first trace; the text goes
 * to headerText_, so nothing precedes the samples in the trace file. A reader has to take the
 * sample count from the text, which makes the two outputs useful only as a pair.
 */
#include "io/export/MalaExport.h"

#include "headers/IoState.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/FieldTexts.h"

namespace io {

namespace {

std::string RadLength(double value) { return shell::FixedField(value, 10, 4); }

// The sampling frequency in MHz of a time increment in ns.
std::string SamplingFrequency() { return shell::FixedField(1000 / double{shell::FileHeader.TimeIncrement}, 10, 3); }

// With 512 samples 0.5 ns apart, FREQUENCY is 1000 / 0.5 = 2000 and TIMEWINDOW is 512 * 0.5 = 256.
// Entries with no header global behind them are constants or stay blank.
std::string ColonLayoutText() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string lines[] = {
      "SAMPLES:" + shell::IntegerField(h.NumberOfSamples, 4),
      "FREQUENCY:" + SamplingFrequency(),
      "FREQUENCY STEPS: 1",
      "SIGNAL POSITION: 0",
      "RAW SIGNAL POSITION: 0",
      "DISTANCE FLAG: 1",
      "TIME FLAG: 0",
      "PROGRAM FLAG: 0",
      "EXTERNAL FLAG: 0",
      "TIME INTERVAL: 0",
      "DISTANCE INTERVAL:" + RadLength(h.TraceIncrement),
      "OPERATOR:",
      "CUSTOMER:",
      "SITE:",
      "ANTENNAS:" + shell::FixedField(h.NominalFrequency, 6, 0),
      "ANTENNA ORIENTATION:",
      "ANTENNA SEPARATION:" + RadLength(h.SRDistance),
      "COMMENT:" + h.CommentLines[1].Str(),
      "TIMEWINDOW:" + RadLength(h.NumberOfSamples * double{h.TimeIncrement}),
      "STACKS: 1",
      "STACK EXPONENT: 1",
      "STACKING TIME: 0",
      "LAST TRACE:" + shell::IntegerField(h.NumberOfTraces, 8),
      "STOP POSITION:" + RadLength(h.ProfileEnd),
      "SYSTEM CALIBRATION: 0",
      "START POSITION:" + RadLength(h.ProfileStart),
  };
  return JoinExportLines(lines, "\r\n");
}

// Only the frequency, sample count, start time and trace count come from the profile; the other
// lines are the same in every export.
std::string CommaLayoutText() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string lines[] = {
      SamplingFrequency() + ",Sampling frequency",
      "0.0 ,Signal position",
      "5 ,String pointer of S$",
      "32 ,Number of stacks",
      "0 ,String porinter of U$",
      std::to_string(h.NumberOfSamples) + " ,Number of samples",
      "1.00000 , linear coeff.:",
      "0.00000 , exp coeff.   :",
      RadLength(h.StartTime) + " ,start time   :",
      "2 ,Sensitivity pointer",
      std::to_string(h.NumberOfTraces) + " ,Measure no",
      "748 ,Sector no",
      "0 ,-3000 , 3000 ,PIC no and plot",
      "-2500 , Level",
      "-1000 , Level",
      "-500 , Level",
      "-250 , Level",
      "-100 , Level",
      "-50 , Level",
      "-25 , Level",
      " 0 , Level",
      " 25 , Level",
      " 50 , Level",
      " 100 , Level",
      " 250 , Level",
      " 500 , Level",
      " 1000 , Level",
      " 2500 , Level",
      " 0 , Offset level",
  };
  return JoinExportLines(lines, "\r\n");
}

}  // namespace

std::string MalaRadText(bool borehole) { return borehole ? CommaLayoutText() : ColonLayoutText(); }

MalaExportWriter::MalaExportWriter(bool borehole) : borehole_(borehole) {}

bool MalaExportWriter::WriteHeader(platform::BinaryFile&) {
  // SamplingFrequency divides by the increment, so this test has to come before the text is built.
  // Returning false ends the export before any trace is written.
  if (shell::FileHeader.TimeIncrement == 0) {
    platform::ShowError("timeincrement = 0 - export not possible for " + ExportRun.OutputFileName);
    return false;
  }
  return headerText_.Create(MalaRadText(borehole_));
}

// A trace of 512 samples adds 1024 bytes. The result is true regardless of write errors because
// the driver checks the output after each trace.
bool MalaExportWriter::WriteTrace(platform::BinaryFile& output, const RecordExportTrace& trace) {
  WriteRecordSamples16(output, trace);
  return true;
}

}  // namespace io
