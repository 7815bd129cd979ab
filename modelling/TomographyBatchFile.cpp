/*
 * Reads a text table of tomography parameters and copies one column of it into a parameter record.
 * The reader stores values by row and run without knowing their meaning; TakeTomographyBatchRun
 * alone ties a row number to a field, so the order of lines in the file matters and their labels
 * do not.
 */
#include "modelling/TomographyBatchFile.h"

#include "platform/BinaryFile.h"
#include "platform/Prompter.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/project/FileRoutines.h"
#include "shell/text/NumberFormat.h"
#include "shell/text/TextRoutines.h"

namespace modelling {

std::optional<TomographyBatchTable> ReadTomographyBatchFile(const std::string& fileName) {
  TomographyBatchTable table;
  // Every row gets its full length of zeros first, so short or absent lines read as 0 for any run
  // below MaxTomographyBatchRuns.
  for (std::vector<double>& row : table.Values) row.assign(static_cast<std::size_t>(MaxTomographyBatchRuns), 0.0);
  platform::BinaryFile file;
  if (!file.Open(fileName, platform::OpenMode::ReadOnly)) {
    file.ClearIoResult();
    return table;
  }
  for (int32_t row = 0; row < TomographyBatchRows && !shell::TextFileAtEnd(file); ++row) {
    std::string line;
    bool lineFeedMet = false;
    shell::ReadTextLine(file, line, lineFeedMet);
    // Drops the rest of a line whose end was not reached, so that the next read starts on a new
    // line.
    if (!lineFeedMet) shell::SkipTextLine(file);
    // A line of blanks and tabs alone also ends the table.
    if (line.find_first_not_of(" \t") == std::string::npos) break;
    int position = 1;
    shell::GetNextToken(line, position);  // the label
    int32_t runs = 0;
    for (std::string token = shell::GetNextToken(line, position); !token.empty() && runs < MaxTomographyBatchRuns;
         token = shell::GetNextToken(line, position)) {
      double value = 0;
      if (!shell::TextToDouble(token, value)) {
        platform::ShowError("wrong value " + token + " in tomography batch file " + fileName);
        return std::nullopt;
      }
      table.Values[static_cast<std::size_t>(row)][static_cast<std::size_t>(runs++)] = value;
    }
    // Each line replaces the count, so a last line of 2 values gives 2 runs even after lines of 3.
    table.Runs = runs;
  }
  file.Close();
  file.ClearIoResult();
  return table;
}

void TakeTomographyBatchRun(const TomographyBatchTable& table, int32_t run, TTomographyRecord& record) {
  // Rows count from 1 here, runs from 0.
  const auto value = [&](int32_t row) { return table.Values[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(run)]; };
  const auto rounded = [&](int32_t row) { return shell::RoundHalfEven(value(row)); };
  // Tests the unrounded value: 0.4 switches on, though it would round to 0.
  const auto on = [&](int32_t row) { return static_cast<uint8_t>(value(row) != 0 ? 1 : 0); };
  record.MaxIterations = rounded(1);
  record.Threshold = static_cast<float>(value(2));
  record.ModelChangeA = static_cast<float>(value(3));
  record.ModelChangeB = static_cast<float>(value(4));
  record.ConvergenceSearch = rounded(5);
  record.DefaultModelChange = static_cast<float>(value(6));
  record.MaxChangeForNewBestModel = on(7);
  record.DefaultDataVariance = static_cast<float>(value(8));
  record.MaxBeamWidth = rounded(9);
  record.AverageX = rounded(10);
  record.AverageZ = rounded(11);
  record.StatCriterium = on(12);
  record.CheckNoRayArea = on(13);
  record.Beam = on(14);
  record.BeamWeight = on(15);
  record.ForceIteration = on(16);
}

}  // namespace modelling
