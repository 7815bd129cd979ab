/*
 * Turns the text of a travel-time data file into a fixed-width table of straight-ray distances and
 * velocities. The whole report is built in memory while the lines are parsed one by one, and is
 * written only at the end, so a data file that cannot be read leaves an existing report untouched.
 * Parsing is strict and the first unsuitable line ends the table, but the rays read up to there
 * are still reported with their mean.
 */
#include "modelling/RayCheckReport.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "shell/text/FieldTexts.h"
#include "shell/text/TextRoutines.h"

namespace modelling {
namespace {

constexpr int kTwoDLineWidth = 120;
constexpr int kThreeDFirstLineWidth = 140;
constexpr int kThreeDLineWidth = 160;

// The values are positions on the data line. Position 1, the code, is read but not used, and
// RayColumns comes out as 8, the size of the array.
enum RayColumn { Time = 0, SourceX = 2, SourceY, SourceZ, ReceiverX, ReceiverY, ReceiverZ, RayColumns };

bool IsBlankLine(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

// The eight numbers of a data line (point decimals, as other programs write them); false when
// it holds fewer.
bool ReadRayLine(const std::string& line, std::array<double, RayColumns>& values) {
  std::istringstream tokens(line);
  std::string token;
  for (double& value : values) {
    if (!(tokens >> token)) return false;
    const char* end = token.data() + token.size();
    // from_chars ignores the locale, and the whole token must be consumed: "12,5" stops at the
    // comma and rejects the line. Tokens after the eighth are not looked at.
    const auto [stop, error] = std::from_chars(token.data(), end, value);
    if (error != std::errc() || stop != end) return false;
  }
  return true;
}

}  // namespace

RayCheckResult WriteRayCheckReport(const RayCheckRequest& request) {
  std::string data;
  if (platform::ReadWholeFile(request.DataFileName, data) != 0) return RayCheckResult::NoDataFile;
  // The opening bracket is missing on purpose here; the column title and the closing line each put
  // it in front.
  const std::string velocityUnit = request.DistanceUnit + (request.Seismic ? "/s]" : "/ns]");
  const int lineWidth = request.ThreeD ? kThreeDLineWidth : kTwoDLineWidth;
  bool tooLong = false;
  std::string report;
  const auto addLine = [&](std::string line, int width) {
    shell::PadLineAndAppendCrLf(line, width, tooLong);
    report += line;
  };
  addLine("Report for actual rays on file " + request.ReportFileName,
          request.ThreeD ? kThreeDFirstLineWidth : kTwoDLineWidth);
  addLine(std::string(request.ThreeD ? "   Time  SourceX SourceY SourceZ   RecX    RecY    RecZ  Dist.   v["
                                     : "   Time   SourceX  SourceZ    RecX     RecZ   Dist.    v[") +
              velocityUnit,
          lineWidth);

  int32_t rays = 0;
  double velocitySum = 0;
  std::array<double, RayColumns> ray{};
  for (const std::string& line : shell::SplitTextLines(data)) {
    if (IsBlankLine(line)) continue;
    if (!ReadRayLine(line, ray)) break;
    double sourceY = ray[SourceY];
    double receiverY = ray[ReceiverY];
    double sourceZ = ray[SourceZ];
    double receiverZ = ray[ReceiverZ];
    if (!request.ThreeD) {
      // The y values must be copied to z before they are cleared; clearing them keeps y out of the
      // 2D distance.
      if (request.SecondIsY) {
        sourceZ = sourceY;
        receiverZ = receiverY;
      }
      sourceY = receiverY = 0;
    }
    const double dx = ray[SourceX] - ray[ReceiverX];
    const double dy = sourceY - receiverY;
    const double dz = sourceZ - receiverZ;
    const double distance = std::sqrt(dx * dx + dz * dz + dy * dy);
    // A distance of 50 m in 25 ms gives 2, which the seismic factor turns into 2000 m/s.
    double velocity = ray[Time] > 0 ? distance / ray[Time] : 0;
    if (request.Seismic) velocity *= 1000;  // m/ms to m/s
    std::string text;
    for (const double value : request.ThreeD
                                  ? std::vector<double>{ray[Time], ray[SourceX], sourceY, sourceZ, ray[ReceiverX],
                                                        receiverY, receiverZ, distance}
                                  : std::vector<double>{ray[Time], ray[SourceX], sourceZ, ray[ReceiverX], receiverZ,
                                                        distance}) {
      shell::AppendFixedField(text, value, 12, 4);
    }
    // Velocities below 1, such as 0.1 m/ns, would lose their digits with two decimals.
    shell::AppendFixedField(text, velocity, 12, velocity < 1 ? 6 : 2);
    addLine(std::move(text), lineWidth);
    ++rays;
    velocitySum += velocity;
  }
  // This is the mean of the single velocities, not total distance over total time: 1000 and 3000
  // give 2000 whatever the ray lengths. Without rays it is 0.
  const double mean = rays > 0 ? velocitySum / rays : 0;
  addLine("number of rays: " + std::to_string(rays) + "    mean velocity: " +
              shell::FixedField(mean, 8, mean < 1 ? 4 : 1) + "[" + velocityUnit,
          lineWidth);
  return platform::WriteFileAtomically(request.ReportFileName, report) == 0 ? RayCheckResult::Written
                                                                            : RayCheckResult::WriteFailed;
}

}  // namespace modelling
