#pragma once
// The one writer of fixed-width fields: integers (Iw), fixed-point reals (Fw.d) and scientific
// reals (Ew.d, mantissa 0.dddd), right-justified; a value that does not fit its field is
// written as a field of asterisks.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace stratawave {

std::string FormatInteger(int64_t value, int width);
std::string FormatFixed(double value, int width, int decimals);
std::string FormatExponential(double value, int width, int decimals);

// One formatted write: fields appended left to right, Slash() ends a line. Blanks of X() that
// no later field follows on the same line are not written.
class FormattedLine {
 public:
  FormattedLine& I(int64_t value, int width);
  FormattedLine& F(double value, int width, int decimals);
  FormattedLine& E(double value, int width, int decimals);
  FormattedLine& X(int count);
  FormattedLine& A(std::string_view text);
  FormattedLine& Slash();
  // The text of the write, each line ended by '\n'.
  std::string Text() const { return text_ + "\n"; }

 private:
  void Append(std::string_view field);

  std::string text_;
  int pendingBlanks_ = 0;
};

// The lines of one formatted write of `count` items, `perLine` to a line, each line opened by
// `lead` blanks; `item(line, k)` writes item k (0-based). An empty list makes one empty line.
std::string RepeatedLines(int count, int perLine, const std::function<void(FormattedLine&, int)>& item, int lead = 0);

}  // namespace stratawave
