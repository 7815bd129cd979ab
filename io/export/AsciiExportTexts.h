#pragma once
// Values and number texts that several ASCII export formats share.
#include <cstdint>
#include <string>
#include <string_view>

namespace io {

// Time of sample j (from 1) of the current header: StartTime + (j - 1) * TimeIncrement.
double AsciiSampleTime(int32_t j);

// The fixed-point text of the global settings' pick places and pick decimals ("P.D").
void AppendPickField(std::string& text, double value);
std::string PickField(double value);

// True when `text` starts with `letter` in either case.
bool StartsWithLetter(std::string_view text, char letter);

// Position of a trace in the column lists and the Geosoft file. With "traceheader
// coordinates" (ExportControls.AsciiColums 1) the four-column lists take the midpoint x and y,
// the others the trace's Distance with y = 0. With "fileheader coordinates" the position comes
// from the header geometry; the lists without y take the coordinate along the profile as x.
// Values the header geometry leaves alone stay from the trace before.
class AsciiTracePosition {
 public:
  // Position of trace `traceNo`, whose header is the last one read into shell::Traces.
  void Update(int32_t traceNo, bool withY);
  double X() const { return x_; }
  double Y() const { return y_; }

 private:
  double x_ = 0, y_ = 0;
  double headerX_ = 0, headerY_ = 0, along_ = 0;
};

}  // namespace io
