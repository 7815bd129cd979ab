/*
 * Tests the numbering of traces into ensembles for the different modes. Each test writes a small
 * LINE.DAT, runs the numbering over the file and reads a header field back from every trace, or
 * compares the raw bytes where the run has to fail. Traces start with ensemble 99 and field record
 * 9 in the mode tests, so a number that was not rewritten stands out. The marker modes also depend
 * on the scan services, which supply the comment text belonging to a marker code.
 */
#include "io/headertables/EnsembleNumbering.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/testing/FileSizeLimit.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/testing/ScanTestProfile.h"

namespace headers {
namespace {

class EnsembleNumberingTest : public shell::scantest::ScanTest {
 protected:
  // LINE.DAT with `traces` traces whose markers are `markers` (trace -> code); every trace in
  // ensemble 99 and field record 9 before the numbering.
  std::string WriteLine(int32_t traces, const std::map<int32_t, uint16_t>& markers = {}) {
    return WriteProfile("LINE.DAT", {.traces = traces, .samples = 2}, [&](int32_t t, shell::TTraceRecord& h, auto& s) {
      const auto marker = markers.find(t);
      // A trace missing from the map gets marker 0, which stands for no marker.
      h.Marker = marker == markers.end() ? 0 : marker->second;
      h.EnsembleNumber = 99, h.FieldRecordNumber = 9;
      s[1] = static_cast<float>(t);
    });
  }

  // Reads one header field of all traces in file order. The trace count comes from the global file
  // header, so that header must still describe the profile at path.
  std::vector<int32_t> Field(const std::string& path, int32_t shell::TTraceHeader::*field) {
    std::vector<int32_t> values;
    shell::ForEachTrace(path, shell::FileHeader.NumberOfTraces,
                        [&](int32_t) { values.push_back(shell::Traces.TraceHeader.*field); });
    return values;
  }

  shell::scantest::FakeScanServices services_;
};

TEST_F(EnsembleNumberingTest, EveryModeOpensItsEnsembles) {
  // Code 102 is the one construction change and other codes read "pipe", so the two comment modes
  // give different results on the same markers.
  services_.comments = [](int32_t marker) { return marker == 102 ? std::string("construction change") : "pipe"; };
  shell::SetScanServices(&services_);
  struct Case {
    const char* name;
    int32_t traces;
    std::map<int32_t, uint16_t> markers;
    EnsembleMode mode;
    // Traces per ensemble. It matters for the equidistant mode; the other cases pass 0.
    int32_t n;
    std::vector<int32_t> ensembles;
  };
  // The marked trace itself opens the next ensemble and the traces before the first marker stay in
  // 0: markers on 4 and 9 give three zeros, then 1 from trace 4 and 2 from trace 9. A marker on
  // the last trace opens nothing. For comment markers code 7 on trace 3 does not count, while 101
  // and 102 do.
  const Case cases[] = {
      {"equidistant 5 on 12", 12, {}, EnsembleMode::Equidistant, 5, {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3}},
      {"distance markers on 4 and 9", 10, {{4, 1}, {9, 100}}, EnsembleMode::DistanceMarkers, 0,
       {0, 0, 0, 1, 1, 1, 1, 1, 2, 2}},
      {"a marker on the last trace alone", 10, {{10, 5}}, EnsembleMode::DistanceMarkers, 0,
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"comment markers", 6, {{2, 101}, {3, 7}, {5, 102}}, EnsembleMode::CommentMarkers, 0, {0, 1, 1, 1, 2, 2}},
      {"construction changes", 6, {{2, 101}, {5, 102}}, EnsembleMode::ConstructionChangeMarkers, 0, {0, 0, 0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = WriteLine(c.traces, c.markers);
    bool failed = true;
    NumberEnsembles(path, c.mode, c.n, failed);
    ASSERT_FALSE(failed);
    EXPECT_EQ(Field(path, &shell::TTraceHeader::EnsembleNumber), c.ensembles);
    // These modes leave the field record alone, unlike the three-component mode.
    EXPECT_EQ(Field(path, &shell::TTraceHeader::FieldRecordNumber), std::vector<int32_t>(c.ensembles.size(), 9));
  }
}

// The field record counts 1 to 3 within a group and the ensemble counts the groups. With 7 traces
// the last group is incomplete: trace 7 is component 1 of group 3.
TEST_F(EnsembleNumberingTest, ThreeComponentsNumberComponentsAndGroups) {
  const std::string path = WriteLine(7);
  bool failed = true;
  NumberEnsembles(path, EnsembleMode::ThreeComponents, 0, failed);
  ASSERT_FALSE(failed);
  EXPECT_EQ(Field(path, &shell::TTraceHeader::FieldRecordNumber), (std::vector<int32_t>{1, 2, 3, 1, 2, 3, 1}));
  EXPECT_EQ(Field(path, &shell::TTraceHeader::EnsembleNumber), (std::vector<int32_t>{1, 1, 1, 2, 2, 2, 3}));
}

TEST_F(EnsembleNumberingTest, AFailedWriteLeavesTheFile) {
  const std::string path = WriteProfile("LINE.DAT", {.traces = 40, .samples = 50}, [](int32_t t, shell::TTraceRecord&, auto& s) {
    s[1] = static_cast<float>(t);
  });
  const std::string before = Contents(path);
  bool failed = false;
  {
    // The file can grow to half its old size at most, so rewriting all 40 traces has to fail
    // partway.
    const platform::testsupport::FileSizeLimit limit(before.size() / 2);
    NumberEnsembles(path, EnsembleMode::Equidistant, 4, failed);
  }
  EXPECT_TRUE(failed);
  EXPECT_FALSE(prompter_.Messages().empty());
  EXPECT_EQ(Contents(path), before);
  EXPECT_TRUE(FilesOtherThan({"LINE.DAT", "LINE.PAR"}).empty());
}

TEST_F(EnsembleNumberingTest, FewerThanOneTraceAnEnsembleIsRefused) {
  const std::string path = WriteLine(4);
  const std::string before = Contents(path);
  for (const int32_t n : {0, -3}) {
    // Reset for both values, so that each refusal has to set the flag itself.
    bool failed = false;
    NumberEnsembles(path, EnsembleMode::Equidistant, n, failed);
    EXPECT_TRUE(failed);
    EXPECT_EQ(prompter_.LastMessageText(), "nr. traces must be at least 1");
  }
  EXPECT_EQ(Contents(path), before);
}

}  // namespace
}  // namespace headers
