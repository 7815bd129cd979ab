/*
 * Turns the text of a 3D pick file into entries of a single 2D line. ReadPick3DRows splits the
 * text into records, and ExtractLineFrom3DPicks filters them by lateral position and swaps the
 * axes for a line along y.
 */
#include "modelling/TravelTimes3DLine.h"

#include <cmath>

#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

bool IsPick3DBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The next blank-separated token from `pos`; false at the end of the text.
bool NextPick3DToken(const std::string& text, std::size_t& pos, std::string& token) {
  while (pos < text.size() && IsPick3DBlank(text[pos])) ++pos;
  if (pos >= text.size()) return false;
  const std::size_t start = pos;
  while (pos < text.size() && !IsPick3DBlank(text[pos])) ++pos;
  token = text.substr(start, pos - start);
  return true;
}

}  // namespace

std::vector<Pick3DRow> ReadPick3DRows(const std::string& text) {
  std::vector<Pick3DRow> rows;
  std::size_t pos = 0;
  std::string token;
  for (;;) {
    Pick3DRow row;
    double* reals[] = {&row.SourceX, &row.SourceY, &row.SourceZ, &row.ReceiverX, &row.ReceiverY, &row.ReceiverZ};
    if (!NextPick3DToken(text, pos, token) || !shell::TextToDouble(token, row.Time)) return rows;
    if (!NextPick3DToken(text, pos, token) || !shell::TextToInteger(token, row.Code)) return rows;
    for (double* value : reals) {
      // Line ends count as blanks, so a record may run over several lines. One that breaks off
      // before its eighth number is dropped whole, because the row is stored only after this loop.
      if (!NextPick3DToken(text, pos, token) || !shell::TextToDouble(token, *value)) return rows;
    }
    rows.push_back(row);
    while (pos < text.size() && text[pos] != '\n') ++pos;
  }
}

bool ExtractLineFrom3DPicks(const std::vector<Pick3DRow>& rows, const Line2DChoice& choice,
                            std::vector<picks::LineGraphValueRecord>& entries) {
  entries.clear();
  const double p = choice.LateralPosition;
  const double deviation = choice.MaxDeviation;
  const double side = deviation >= 0 ? 1.0 : -1.0;
  for (const Pick3DRow& row : rows) {
    const double sourceLateral = (choice.AlongY ? row.SourceX : row.SourceY) - p;
    const double receiverLateral = (choice.AlongY ? row.ReceiverX : row.ReceiverY) - p;
    // A lateral offset of exactly 0 counts as the positive side. With the line at 100 and a
    // deviation of -5, sources from 95 up to but not including 100 pass; with a deviation of 0
    // only sources exactly at 100 do.
    if (std::abs(sourceLateral) > std::abs(deviation) || (sourceLateral >= 0 ? 1.0 : -1.0) != side ||
        std::abs(receiverLateral) > 1e-10) {
      continue;
    }
    // Tested only once a further row has matched, so exactly Max2DLineEntries matching rows still
    // return true.
    if (entries.size() >= static_cast<std::size_t>(Max2DLineEntries)) return false;
    picks::LineGraphValueRecord e{};
    // Whatever the line's direction, the entry's X runs along the line and its Y across it.
    e.SourceX = choice.AlongY ? row.SourceY : row.SourceX;
    e.SourceY = choice.AlongY ? row.SourceX : row.SourceY;
    e.SourceZ = row.SourceZ;
    e.ReceiverX = choice.AlongY ? row.ReceiverY : row.ReceiverX;
    e.ReceiverY = choice.AlongY ? row.ReceiverX : row.ReceiverY;
    e.ReceiverZ = row.ReceiverZ;
    e.Distance = double(e.ReceiverX);
    e.Time = row.Time;
    e.Code = row.Code;
    entries.push_back(e);
  }
  return true;
}

}  // namespace modelling
