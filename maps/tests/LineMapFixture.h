#pragma once
// Profiles for the line map's tests: lines of a few traces whose receivers, shots and ensemble
// numbers the test chooses, with their header's direction and start and end coordinates.
#include <functional>
#include <string>

#include "maps/MapState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/testing/SyntheticProfile.h"

namespace maps::linemapfixture {

struct TracePosition {
  double RecX = 0, RecY = 0, RecZ = 0, ShotX = 0, ShotY = 0, ShotZ = 0;
  int32_t Ensemble = 0;
};

struct LineShape {
  int32_t Traces = 2;
  std::string Direction = "X", Constant = "Y";
  double XStart = 0, XEnd = 0, YStart = 0, YEnd = 0, ZStart = 0, ZEnd = 0;
  // The position of trace t (1-based); none: every trace at the origin.
  std::function<TracePosition(int32_t)> Position;
};

// Writes the profile `dataFile` and its header; the header globals describe it afterwards.
inline bool WriteLine(const std::string& dataFile, const LineShape& shape) {
  shell::testprofile::ProfileShape profile;
  profile.traces = shape.Traces;
  const bool written = shell::testprofile::WriteSyntheticProfile(
      dataFile, profile, [&](int32_t t, shell::TTraceRecord& header, shell::SampleArray&) {
        if (!shape.Position) return;
        const TracePosition p = shape.Position(t);
        header.RecX = p.RecX, header.RecY = p.RecY, header.RecZ = p.RecZ;
        header.ShotX = p.ShotX, header.ShotY = p.ShotY, header.ShotZ = p.ShotZ;
        header.EnsembleNumber = p.Ensemble;
      });
  if (!written) return false;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.ProfileDirection = shape.Direction;
  h.ProfileConstant = shape.Constant;
  h.XStart = shape.XStart, h.XEnd = shape.XEnd;
  h.YStart = shape.YStart, h.YEnd = shape.YEnd;
  h.ZStart = shape.ZStart, h.ZEnd = shape.ZEnd;
  return shell::WriteFileHeader(false);
}

// A line along x from (x1, y) to (x2, y), its traces evenly between.
inline LineShape LineAlongX(double x1, double x2, double y, int32_t traces = 2) {
  LineShape shape;
  shape.Traces = traces;
  shape.XStart = x1, shape.XEnd = x2, shape.YStart = shape.YEnd = y;
  shape.Position = [=](int32_t t) {
    TracePosition p;
    p.RecX = traces > 1 ? x1 + (x2 - x1) * (t - 1) / (traces - 1) : x1;
    p.RecY = y;
    return p;
  };
  return shape;
}

}  // namespace maps::linemapfixture
