#pragma once
// Fixture of the named trace-header update tests: a profile whose traces run along a sloping
// line in ensembles of four, the raw records before an update, and checks that an update
// changed only the fields it may change and never a sample.
#include <cstring>
#include <string>
#include <vector>

#include "headers/imports/FileHeaderCoordinates.h"
#include "headers/imports/tests/GeometryImportTestProfile.h"

namespace headerimport::geometrytest {

// Fields an update may change, as bits.
enum HeaderField : unsigned {
  FieldEnsemble = 1, FieldMarker = 2, FieldDistance = 4, FieldShotXY = 8, FieldShotZ = 16, FieldRecXY = 32,
  FieldRecZ = 64, FieldCmp = 128, FieldTime = 256, FieldScan = 512,
};

struct TrackPoint {
  double x, y;
};

class HeaderUpdateTest : public GeometryImportTest {
 protected:
  // LINE.DAT with its receivers at `points`, each shot one further in x and the midpoint
  // between, Distance 10 t, every other field 0; samples t and -t.
  std::string WriteTrack(const std::vector<TrackPoint>& points) {
    path_ = WriteProfile("LINE.DAT", {.traces = static_cast<int32_t>(points.size()), .samples = 2},
                         [&points](int32_t t, TTraceRecord& h, shell::SampleArray& s) {
                           const TrackPoint& p = points[static_cast<size_t>(t - 1)];
                           h.RecX = p.x, h.RecY = p.y, h.ShotX = p.x + 1, h.ShotY = p.y;
                           h.CMPX = p.x + 0.5, h.CMPY = p.y;
                           h.Distance = 10.0 * t;
                           s[1] = static_cast<float>(t), s[2] = -static_cast<float>(t);
                         });
    EXPECT_TRUE(OpenTargetProfile(path_));
    before_ = Contents(path_);
    return path_;
  }

  // LINE.DAT with `traces` traces of format `format` (3 samples t, -t, 0.5 t): trace t has its
  // receiver at (2t, 10 + t), its shot one further in x, its midpoint between, heights ShotZ -t
  // and RecZ -2t, Distance 100 t, TimeCollect 50 t, ensemble (t - 1) / 4 + 1 and marker 7.
  std::string WriteSlopedLine(int32_t traces, int32_t format = 3) {
    path_ = WriteProfile("LINE.DAT", {.traces = traces, .samples = 3, .format = format},
                         [](int32_t t, TTraceRecord& h, shell::SampleArray& s) {
                           h.RecX = 2.0 * t, h.RecY = 10.0 + t;
                           h.ShotX = 2.0 * t + 1, h.ShotY = 10.0 + t;
                           h.CMPX = 2.0 * t + 0.5, h.CMPY = 10.0 + t;
                           h.ShotZ = -t, h.RecZ = -2.0 * t;
                           h.Distance = 100.0 * t, h.TimeCollect = 50.0 * t;
                           h.EnsembleNumber = (t - 1) / 4 + 1;
                           h.Marker = 7;
                           h.TraceNumber = t;
                           s[1] = static_cast<float>(t), s[2] = -static_cast<float>(t), s[3] = 0.5F * t;
                         });
    EXPECT_TRUE(OpenTargetProfile(path_));
    before_ = Contents(path_);
    return path_;
  }

  // Rewrites the current header of LINE.DAT with the header globals as they stand.
  void SaveHeader() {
    shell::FileHeader.OutputHeaderFileName = shell::FileHeader.HeaderFileName;
    ASSERT_TRUE(shell::WriteFileHeader(false));
  }

  bool Run(const std::string& type, HeaderUpdateParameters p = {}) {
    bool failed = false;
    UpdateTraceHeaders(path_, type, failed, p);
    return !failed;
  }

  bool FileUnchanged() const { return Contents(path_) == before_; }

  // The trace headers before (from the saved contents) and now.
  std::vector<TTraceHeader> HeadersBefore() const { return HeadersOf(before_); }
  std::vector<TTraceHeader> HeadersNow() const { return HeadersOf(Contents(path_)); }

  // Every record's samples and every header field outside `allowed` are as they were.
  void ExpectOnlyFieldsChanged(unsigned allowed) const {
    const std::string now = Contents(path_);
    ASSERT_EQ(now.size(), before_.size());
    const size_t length = static_cast<size_t>(shell::TraceRecordLength());
    for (size_t offset = 0; offset < now.size(); offset += length) {
      const size_t trace = offset / length + 1;
      const size_t header = shell::FileHeader.DataFormat == shell::DataFormatNewFloat ? 158 : 156;
      EXPECT_EQ(now.compare(offset + header, length - header, before_, offset + header, length - header), 0)
          << "samples of trace " << trace;
      TTraceHeader a = HeaderAt(before_, offset), b = HeaderAt(now, offset);
      Clear(a, allowed), Clear(b, allowed);
      EXPECT_EQ(std::memcmp(&a, &b, shell::TraceHeaderFieldBytes), 0) << "other fields of trace " << trace;
    }
  }

  std::string path_;
  std::string before_;

 private:
  static TTraceHeader HeaderAt(const std::string& content, size_t offset) {
    TTraceHeader h{};
    std::memcpy(&h, content.data() + offset, shell::TraceHeaderFieldBytes);
    return h;
  }

  static std::vector<TTraceHeader> HeadersOf(const std::string& content) {
    std::vector<TTraceHeader> headers;
    const size_t length = static_cast<size_t>(shell::TraceRecordLength());
    for (size_t offset = 0; offset + length <= content.size(); offset += length) headers.push_back(HeaderAt(content, offset));
    return headers;
  }

  static void Clear(TTraceHeader& h, unsigned fields) {
    if (fields & FieldEnsemble) h.EnsembleNumber = 0;
    if (fields & FieldMarker) h.Marker = 0;
    if (fields & FieldDistance) h.Distance = 0;
    if (fields & FieldShotXY) h.ShotX = 0, h.ShotY = 0;
    if (fields & FieldShotZ) h.ShotZ = 0;
    if (fields & FieldRecXY) h.RecX = 0, h.RecY = 0;
    if (fields & FieldRecZ) h.RecZ = 0;
    if (fields & FieldCmp) h.CMPX = 0, h.CMPY = 0;
    if (fields & FieldTime) h.TimeCollect = 0;
    if (fields & FieldScan) h.ScanDirection = 0;
  }
};

}  // namespace headerimport::geometrytest
