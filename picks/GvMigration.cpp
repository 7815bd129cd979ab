/*
 * Moves picked reflections from travel time to points in space around a borehole. MigrateGVPicks
 * first has BuildBoreholeAxis sample the hole at even steps, then sorts the picks and looks up an
 * antenna offset for each. GvMigrator then takes one class at a time: it collects the picks, turns
 * the axis into a frame with y along the hole, finds for each axis point the outermost reflector
 * position, and applies the stop rules. The surviving points are turned back and appended as text
 * lines, which are written and committed together at the end.
 */
#include "picks/GvMigration.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pickfiles/PickSetOperations.h"
#include "picks/BoreholeFiles.h"
#include "platform/AtomicFileWriter.h"
#include "platform/PlatformState.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "shell/numeric/GeometryRoutines.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/FileRoutines.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"

namespace picks {
namespace {

// Where the reflectors of a class lie, seen along the hole.
enum class Side { Above, Right, Below, Left };

// Expects degrees in 0..360. The limits 45 and 315 both belong to Above, 135 to Right and 225 to
// Below.
Side SideOfAngle(int32_t theta) {
  if (theta <= 45 || theta >= 315) return Side::Above;
  if (theta <= 135) return Side::Right;
  if (theta <= 225) return Side::Below;
  return Side::Left;
}

double Distance3D(const SpacePoint3& a, const SpacePoint3& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

SpacePoint3 TrackPointOfLine(const std::string& line) {
  return {BoreholeField(line, BoreholeXFirst, BoreholeXLast), BoreholeField(line, BoreholeYFirst, BoreholeYLast),
          BoreholeField(line, BoreholeZFirst, BoreholeZLast)};
}

std::string AxisLine(std::string line, double s, const SpacePoint3& p) {
  // replace needs the columns to exist, so short lines are padded to 84 characters first. Columns
  // 9-24 take the position, once scaled by 0.1, and columns 49-84 the three coordinates; the rest
  // of the borehole line is kept.
  line.resize(std::max<size_t>(line.size(), 84), ' ');
  line.replace(8, 16, shell::FixedField(s * 0.1, 8, 2) + shell::FixedField(s, 8, 2));
  line.replace(48, 36, shell::FixedField(p.x, 12, 3) + shell::FixedField(p.y, 12, 3) + shell::FixedField(p.z, 12, 3));
  return line + "\r\n";
}

double SignOf(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// A pick of the class being migrated, with what the migration needs of it.
struct ClassPick {
  int32_t Index = 0;  // 1-based in the sorted set
  size_t Antenna = 0;  // axis point of the pick
  double R = 0;        // half the travel path
  double H = 0;        // distance of the reflector from the antenna pair's axis
  int32_t Mark = 0;    // 1 start pick, 2 end pick of its reflector
};

// The migration of the classes over one sampled axis.
class GvMigrator {
 public:
  // Request, picks, axis and offsets are held by reference, so they must outlive the migrator and
  // stay unchanged in order while it runs.
  GvMigrator(const GvMigrationRequest& r, TotalLineGraphRecord& picks, int32_t count, const BoreholeAxis& axis,
             const std::vector<double>& offsets)
      : r_(r), picks_(picks), count_(count), axis_(axis), offsets_(offsets) {}

  // Migrates the class of `classCode` (codes classCode .. classCode + step - 1) and appends
  // its .GVZ lines to `out`. Picks whose distance matches no axis point are counted.
  void MigrateClass(int32_t classCode, int32_t step, int32_t theta, std::string& out, int32_t& notMigrated);

 private:
  bool CollectPicks(int32_t classCode, int32_t step, int32_t& notMigrated);
  void ApplyStopRun();
  void ApplyStopSpread();

  const GvMigrationRequest& r_;
  TotalLineGraphRecord& picks_;
  int32_t count_;
  const BoreholeAxis& axis_;
  const std::vector<double>& offsets_;
  std::vector<SpacePoint3> points_;  // the axis, rotated
  std::vector<ClassPick> class_;
  std::vector<SpacePoint3> migrated_;
  std::vector<int32_t> best_;  // entry of class_ + 1, 0 none
  // One entry an axis point: d1_ the coordinate by which the best candidate won, d2_ that of a
  // runner-up (0 for none), d3_ the expected distance from the antenna to the reflector.
  std::vector<double> d1_, d2_, d3_;
};

bool GvMigrator::CollectPicks(int32_t classCode, int32_t step, int32_t& notMigrated) {
  class_.clear();
  std::vector<int32_t> codes;
  for (int32_t j = 1; j <= count_; ++j) {
    const LineGraphValueRecord& pick = picks_.LineGraphValues[static_cast<size_t>(j - 1)];
    const int32_t code = pick.Code;
    // Signs are ignored here: class 50 with step 25 takes the codes 50..74 and -74..-50.
    const int32_t difference = std::abs(code) - std::abs(classCode);
    if (difference < 0 || difference >= step) continue;
    const double distance = pick.Distance;
    // Positions must ascend for this search. It finds the first one not below distance - 0.01, and
    // the test after it rejects a position more than 0.01 beyond the distance, so computed
    // positions need not match exactly.
    const auto at = std::lower_bound(axis_.Position.begin(), axis_.Position.end(), distance - 0.01);
    if (at == axis_.Position.end() || *at > distance + 0.01) {
      ++notMigrated;
      continue;
    }
    ClassPick c;
    c.Index = j;
    c.Antenna = static_cast<size_t>(at - axis_.Position.begin());
    const double a = std::fabs(offsets_[static_cast<size_t>(j - 1)]);
    const double v = r_.Velocity;
    // The time between the antennas, a / v, is added before halving the path. With v = 0.1, time
    // 100 and offset 2, R is (100 + 20) * 0.1 / 2 = 6 and H is sqrt(36 - 1) = 5.92.
    c.R = (pick.Time + a / v) * v / 2;
    const double h2 = c.R * c.R - a * a / 4;
    c.H = h2 > 0 ? std::sqrt(h2) : 0;
    class_.push_back(c);
    codes.push_back(code);
  }
  const size_t n = class_.size();
  const auto e = static_cast<size_t>(std::max(r_.EndPicks, 1));
  // A change of code starts a new reflector: its first e picks get mark 1 and the e picks before
  // it mark 2. With e = 2, the codes 25, 25, 25, 25, 26, 26, 26 get the marks 1, 1, 2, 2, 1, 2, 2;
  // where both fall on one pick, the end mark wins because it is written later.
  for (size_t k = 0; k < n; ++k) {
    if (k > 0 && codes[k] == codes[k - 1]) continue;
    for (size_t m = k; m < std::min(n, k + e); ++m) class_[m].Mark = 1;
    for (size_t m = k; m > 0 && m + e > k; --m) class_[m - 1].Mark = 2;
  }
  for (size_t m = n; m > 0 && m + e > n; --m) class_[m - 1].Mark = 2;
  return n > 0;
}

void GvMigrator::ApplyStopRun() {
  // Runs are counted on a copy, so that points cleared in the first loop do not shorten the runs
  // seen by the second.
  const std::vector<int32_t> found = best_;
  const auto limit = static_cast<int32_t>(r_.StopRun);
  const auto markOf = [&](int32_t b) { return class_[static_cast<size_t>(b - 1)].Mark; };
  int32_t run = 0;
  // Limits how many neighbouring axis points one end pick may fill, counted forwards. With StopRun
  // 3, an end pick found at five points in a row keeps the first two.
  for (size_t i = 0; i < found.size(); ++i) {
    run = i > 0 && found[i] == found[i - 1] ? run + 1 : 1;
    if (found[i] != 0 && markOf(found[i]) == 2 && run >= limit) best_[i] = 0;
  }
  run = 0;
  // The same for start picks, counted from the far end: with StopRun 3, five points in a row keep
  // the last three.
  for (size_t i = found.size(); i > 0; --i) {
    run = i < found.size() && found[i - 1] == found[i] ? run + 1 : 1;
    if (found[i - 1] != 0 && markOf(found[i - 1]) == 1 && run > limit) best_[i - 1] = 0;
  }
}

void GvMigrator::ApplyStopSpread() {
  double sum = 0;
  int32_t n = 0;
  for (size_t i = 0; i < best_.size(); ++i) {
    if (best_[i] == 0 || d2_[i] == 0) continue;
    sum += d3_[i];
    ++n;
  }
  // The mean comes from points that have a runner-up; without one there is nothing to scale by and
  // all points stay. StopSpread 10 and a mean of 5 allow a gap of 2 between best and runner-up.
  const double mean = n > 0 ? std::fabs(sum / n) : 0;
  if (mean <= 0) return;
  for (size_t i = 0; i < best_.size(); ++i) {
    if (best_[i] != 0 && std::fabs(d1_[i] - d2_[i]) > r_.StopSpread / mean) best_[i] = 0;
  }
}

void GvMigrator::MigrateClass(int32_t classCode, int32_t step, int32_t theta, std::string& out,
                              int32_t& notMigrated) {
  if (!CollectPicks(classCode, step, notMigrated)) return;
  // A fresh copy for each class, because the rotations below change the points in place.
  points_ = axis_.Points;
  const SpacePoint3 s = points_.front();
  const SpacePoint3 e = points_.back();
  const double phi = shell::ArcTanFullCircle(e.x - s.x, e.y - s.y);
  // Straightens the hole in plan onto the line between its ends; z is not handed over and keeps
  // its value.
  if (r_.Projection) {
    double slope = 0, intercept = 0, xPos = 0;
    bool vertical = false;
    shell::LineThroughTwoPoints(s.x, s.y, e.x, e.y, slope, intercept, xPos, vertical);
    for (SpacePoint3& p : points_) shell::ProjectPointOntoLine(p.x, p.y, p.x, p.y, slope, intercept, xPos, vertical);
  }
  Side side = SideOfAngle(theta);
  double lambda = static_cast<float>(theta * std::numbers::pi / 180);
  for (SpacePoint3& p : points_) RotateAboutZ(p, phi);
  double psi = 0;
  // Instead of looking sideways at the angle, the axis itself is turned by it and the reflector is
  // sought straight above, hence lambda 0 and Side::Above. The results are turned back by -psi
  // further down.
  if (r_.UseZRotation) {
    psi = lambda;
    lambda = 0;
    side = Side::Above;
    for (SpacePoint3& p : points_) RotateInXZ(p, psi);
  }
  const bool acrossInYZ = side == Side::Left || side == Side::Right;
  const double sinL = std::sin(lambda), cosL = std::cos(lambda);
  const size_t k = points_.size();
  // Sized and cleared anew, so that nothing of the previous class is carried over.
  migrated_.assign(k, {});
  best_.assign(k, 0);
  d1_.assign(k, 0);
  d2_.assign(k, 0);
  d3_.assign(k, 0);
  for (size_t i = 0; i < k; ++i) {
    const SpacePoint3& p = points_[i];
    double expected = 0;
    for (size_t c = 0; c < class_.size(); ++c) {
      const ClassPick& pick = class_[c];
      // R is a divisor below.
      if (pick.R == 0) continue;
      const SpacePoint3& a = points_[pick.Antenna];
      const double u = acrossInYZ ? a.z - p.z : a.x - p.x;
      // Squared distance between antenna and axis point in the plane of the hole: y with z for the
      // left and right sides, y with x for above and below.
      const double along2 = u * u + (a.y - p.y) * (a.y - p.y);
      if (along2 > pick.R * pick.R) continue;  // cos(alpha) beyond 1: no candidate
      const double cosine = std::sqrt(along2) / pick.R;
      if (cosine > 1) continue;
      const double alpha = shell::ArcCosSingle(static_cast<float>(cosine));
      if (alpha == 0) continue;
      // Distance of the reflector from the axis point. With no antenna offset, R = H = 5 and an
      // axis point 3 away from the antenna, the cosine is 0.6, the sine 0.8 and l is 4.
      const double l = std::fabs(pick.H * std::sin(alpha));
      SpacePoint3 m{0, p.y, 0};
      if (acrossInYZ) {
        m.x = a.x + l * sinL;
        m.z = p.z + l * cosL;
      } else {
        m.x = p.x + l * sinL;
        m.z = a.z + l * cosL;
      }
      const double compared = acrossInYZ ? m.x : m.z;
      // The first candidate is taken as it comes; after that one must lie further out on the side
      // looked at, so the outermost position remains whatever the order of the picks.
      bool take = best_[i] == 0;
      if (!take) {
        switch (side) {
          case Side::Above: take = m.z > migrated_[i].z; break;
          case Side::Below: take = m.z < migrated_[i].z; break;
          case Side::Left: take = m.x < migrated_[i].x; break;
          case Side::Right: take = m.x > migrated_[i].x; break;
        }
      }
      if (take) {
        migrated_[i] = m;
        best_[i] = static_cast<int32_t>(c + 1);
        // What the distance from antenna to reflector should be; in the example above sqrt(16 + 9)
        // = 5. It belongs to the candidate just taken and is replaced with it.
        expected = std::sqrt(l * l + pick.R * cosine * pick.R * cosine);
        // The former best becomes the runner-up, so this must happen before d1_ is overwritten.
        d2_[i] = d1_[i];
        d1_[i] = compared;
      } else if (side == Side::Above && (m.z > d2_[i] || d2_[i] == 0)) {
        d2_[i] = m.z;
      }
    }
    if (best_[i] == 0) continue;
    const SpacePoint3& antenna = points_[class_[static_cast<size_t>(best_[i] - 1)].Antenna];
    SpacePoint3& m = migrated_[i];
    double distance = Distance3D(antenna, m);
    // At most ten rounds, so the loop ends even if the distance does not settle. Within 0.1 of the
    // expected distance the position is accepted as it is, and a point still more than 0.5 off
    // afterwards is given up.
    for (int32_t round = 0; round < 10 && std::fabs(distance - expected) > 0.1; ++round) {
      const double err = distance - expected;
      const double dx = SignOf(m.x) * err * sinL, dz = SignOf(m.z) * err * cosL;
      const double direction = err * sinL + err * cosL >= 0 ? -1 : 1;
      m.x += direction * dx;
      m.z += direction * dz;
      distance = Distance3D(antenna, m);
    }
    if (std::fabs(distance - expected) > 0.5) best_[i] = 0;
    d3_[i] = expected;
  }
  // The rotations are undone in reverse order, the one in x and z before the one about z;
  // otherwise the points would not return to the borehole's coordinates.
  for (SpacePoint3& m : migrated_) {
    if (r_.UseZRotation) RotateInXZ(m, -psi);
    RotateAboutZ(m, -phi);
  }
  // Runs first, so that points cleared here no longer count towards the mean in ApplyStopSpread.
  ApplyStopRun();
  if (r_.UseStopSpread) ApplyStopSpread();
  for (size_t i = 0; i < k; ++i) {
    if (best_[i] == 0) continue;
    const LineGraphValueRecord& pick =
        picks_.LineGraphValues[static_cast<size_t>(class_[static_cast<size_t>(best_[i] - 1)].Index - 1)];
    const int32_t pickCode = pick.Code;
    // The code is padded to four digits with the sign in front: 25 becomes "0025" and -25 "-0025".
    std::string code = std::to_string(std::abs(pickCode));
    if (code.size() < 4) code.insert(0, 4 - code.size(), '0');
    if (pickCode < 0) code.insert(0, "-");
    code.resize(8, ' ');
    out += code;
    out += shell::IntegerField(theta, 8);
    shell::AppendFixedField(out, pick.Amplitude, 8, 0);
    shell::AppendFixedField(out, axis_.Position[i], 8, 2);
    shell::AppendFixedField(out, migrated_[i].x, 12, 3);
    shell::AppendFixedField(out, migrated_[i].y, 12, 3);
    shell::AppendFixedField(out, migrated_[i].z, 10, 3);
    out += "\r\n";
  }
}

// The offset of every pick: from its trace header, or the profile's source-receiver distance.
bool PickOffsets(const GvMigrationRequest& r, const TotalLineGraphRecord& picks, int32_t count,
                 std::vector<double>& offsets) {
  platform::RecordFile data;
  if (!data.Open(r.DataFileName, platform::OpenMode::ReadOnly, shell::TraceRecordLength())) {
    platform::ShowError("error during opening file " + r.DataFileName);
    return false;
  }
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  // The profile's distance is the fallback: picks without a trace number, or whose trace cannot be
  // read, keep it.
  offsets.assign(static_cast<size_t>(count), header.SRDistance);
  if (!r.UseHeaderPositions) return true;
  for (int32_t j = 1; j <= count; ++j) {
    const int32_t trace = picks.LineGraphValues[static_cast<size_t>(j - 1)].TraceNumber;
    if (trace < 1) continue;
    shell::SeekRecord64(data, int64_t{trace} - 1);
    if (!shell::ReadTrace(data, shell::Traces.TraceBuffer, header.NumberOfSamples)) continue;
    offsets[static_cast<size_t>(j - 1)] = std::fabs(shell::Traces.TraceHeader.RecX - shell::Traces.TraceHeader.ShotX);
  }
  return true;
}

}  // namespace

void RotateAboutZ(SpacePoint3& p, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  // The new x waits in a local, as y still needs the old one. A quarter turn takes (1, 0) to (0,
  // 1).
  const double x = p.x * c - p.y * s;
  p.y = p.x * s + p.y * c;
  p.x = x;
}

void RotateInXZ(SpacePoint3& p, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  // Same scheme with z in the place of y; calling it again with the negative angle undoes it.
  const double x = p.x * c - p.z * s;
  p.z = p.x * s + p.z * c;
  p.x = x;
}

bool BuildBoreholeAxis(const GvMigrationRequest& r, const std::string& axisFileName, BoreholeAxis& axis) {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  std::vector<std::string> lines;
  if (!ReadTextFileLines(r.BoreholeLineFileName, lines) || lines.empty()) return false;
  const double dx = header.TraceIncrement;
  const int32_t n = header.NumberOfTraces;
  const int32_t resolution = std::max(r.Resolution, 1);
  // Extrapolation is rounded to whole trace steps, so the positions added at both ends stay on the
  // profile's grid.
  const int32_t e = dx != 0 ? shell::RoundHalfEven(r.Extrapolation / dx) : 0;
  const double s0 = header.ProfileStart - e * dx;
  const double s1 = header.ProfileStart + (n - 1) * dx + e * dx;
  // Start 10, 101 traces at 0.5, extrapolation 2 and resolution 2 give e = 4, s0 = 8, s1 = 62 and
  // (108 + 1) * 2 = 218 points.
  const int64_t k = int64_t{n} * resolution < 2 || dx == 0
                        ? int64_t{n} * resolution
                        : (int64_t{shell::RoundHalfEven((s1 - s0) / dx)} + 1) * resolution;
  if (k >= MaxBoreholePoints + 1) {
    platform::ShowError("max. number " + std::to_string(MaxBoreholePoints) + " of traces exceeded");
    return false;
  }
  size_t next = 1;
  SpacePoint3 p1 = TrackPointOfLine(lines[0]);
  SpacePoint3 p2 = lines.size() > 1 ? TrackPointOfLine(lines[next++]) : p1;
  size_t segmentLine = 0;
  double start = 0;
  double length = Distance3D(p1, p2);
  double end = length;
  axis = {};
  std::string text;
  for (int64_t i = 1; i <= k; ++i) {
    const double s = s0 + static_cast<double>(i - 1) * dx / resolution;
    if (s > end || length <= 0) {
      if (s <= end) {
        platform::ShowError("profile start coordinate < 0");
        return false;
      }
      // Positions ascend, so the lines are passed through once. Several short segments may be
      // skipped for one position, and repeated points in between are passed over because they do
      // not move `end`.
      while (s > end && next < lines.size()) {
        p1 = p2;
        segmentLine = next - 1;
        p2 = TrackPointOfLine(lines[next++]);
        start = end;
        length = Distance3D(p1, p2);
        end += length;
      }
      if (length <= 0) {
        platform::ShowError("zero-length segment in borehole file " + r.BoreholeLineFileName);
        return false;
      }
    }
    // Share of the segment covered: from 10 to 14, position 11 gives 0.25. Before the first point
    // f is negative and past the last one above 1, which prolongs the end segments in a straight
    // line.
    const double f = (s - start) / length;
    const SpacePoint3 p{p1.x + f * (p2.x - p1.x), p1.y + f * (p2.y - p1.y), p1.z + f * (p2.z - p1.z)};
    axis.Position.push_back(s);
    axis.Points.push_back(p);
    text += AxisLine(lines[segmentLine], s, p);
  }
  if (axis.Points.empty()) return false;
  platform::WriteFileAtomically(axisFileName, text);
  return true;
}

void MigrateGVPicks(int32_t& count, TotalLineGraphRecord& picks, bool& failed, const GvMigrationRequest& r,
                    int32_t& notMigrated) {
  // Set until the output is committed, so the early returns below all report failure.
  failed = true;
  notMigrated = 0;
  BoreholeAxis axis;
  if (!BuildBoreholeAxis(r, shell::Globals.ProjectDir + "/ASCII/emrbohr.txt", axis)) {
    platform::ShowError("error during reading from borehole file " + r.BoreholeLineFileName);
    return;
  }
  const int64_t needed = int64_t{82} * static_cast<int64_t>(axis.Points.size());
  if (!shell::CheckDiskSpaceForFile(r.OutputFileName, needed, shell::FileHeader.CheckDiskSpace)) return;
  platform::AtomicFileWriter out;
  if (!out.Begin(r.OutputFileName)) {
    platform::ShowError("error during opening outputfile " + r.OutputFileName);
    return;
  }
  const int32_t total = ValidPickCount(count, picks);
  // Has to come before PickOffsets and the migrator, since offsets are matched to picks by index.
  SortPicksByTraceNumber(0, count, picks);
  std::vector<double> offsets;
  if (!PickOffsets(r, picks, total, offsets)) return;
  const int32_t step = r.AllCodes ? 1 : 25;
  platform::Progress& progress = platform::CurrentProgress();
  progress.Start("G+V migration", (r.MaxCode - r.MinCode + 1) / step);
  GvMigrator migrator(r, picks, total, axis, offsets);
  std::string text;
  int32_t position = 0;
  for (int32_t u = r.MinCode; u <= r.MaxCode; u += step) {
    progress.SetText("migration started\n\nreflector class " + std::to_string(u) + " finished");
    // Without AllCodes a class covers 25 codes and starts at a multiple of 25: u = 60 gives class
    // 50 and angle index 3. Negative codes use index 1.
    const int32_t classCode = r.AllCodes ? u : (u / 25) * 25;
    const size_t angleIndex = std::clamp<size_t>(static_cast<size_t>(std::max(u, 0) / 25 + 1), 1, 400);
    int32_t theta = r.Angles[angleIndex];
    // Mirrors left and right: 90 becomes 270, while 0 becomes 360 and still means above.
    if (r.SwitchAngles) theta = 360 - theta;
    migrator.MigrateClass(classCode, step, theta, text, notMigrated);
    progress.SetPosition(++position);
    progress.ProcessPendingEvents();
    // A cancel ends the loop alone; the classes finished so far are still written and committed.
    if (platform::CancelProcessing) break;
  }
  progress.Finish();
  out.File().Bytes().Write(text);
  if (!out.Commit()) {
    platform::ShowError("error during opening outputfile " + r.OutputFileName);
    return;
  }
  failed = false;
  if (notMigrated > 0) {
    platform::ShowWarning("picks without a point of the borehole axis left out: " + std::to_string(notMigrated));
  }
  if (r.ShowFile) r.ShowFile(r.OutputFileName, 84);
}

}  // namespace picks
