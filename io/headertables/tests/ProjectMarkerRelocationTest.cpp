// The marker relocation of the project file-header table: rows moved so that a marker lies at a
// position, files without markers named, and what stops it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "io/headertables/ProjectMarkerRelocation.h"
#include "io/headertables/tests/ProjectTableFixture.h"

namespace headers {
namespace {

class ProjectMarkerRelocationTest : public testsupport::ProjectTableTest {
 protected:
  // 201 traces at 0.5 along x with markers in the trace headers at the traces of `marked`.
  void WriteMarkedLine(const std::string& name, const std::set<int32_t>& marked) {
    WriteLine(
        name, 201, 0.5F, 0, 0, [] { shell::FileHeader.FormatMarkerMode = 1; },
        [&marked](int32_t t, shell::TTraceRecord& h, auto&) { h.Marker = marked.count(t) != 0 ? 1 : 0; });
  }

  bool Relocate(const std::string& position, const std::string& number, bool fixIncrement = true) {
    return RelocateTableByMarker(table_, position, number, false, fixIncrement, false, notRelocated_);
  }

  std::vector<std::string> notRelocated_;
};

TEST_F(ProjectMarkerRelocationTest, TheChosenMarkerGoesToThePositionAndTheEndFollows) {
  WriteMarkedLine("A.DAT", {11, 51});
  WriteMarkedLine("B.DAT", {11, 31, 51});
  WriteMarkedLine("C.DAT", {});
  Choose({"A.DAT", "B.DAT", "C.DAT"});
  const std::string rowC = table_.Cell(3, 3);
  ASSERT_TRUE(Relocate("100", "2"));
  EXPECT_EQ(table_.Cell(3, 1), "75");
  EXPECT_EQ(table_.Cell(4, 1), "175");
  EXPECT_EQ(table_.Cell(3, 2), "85");  // marker 2 of B lies at trace 31
  EXPECT_EQ(table_.Cell(3, 3), rowC);
  EXPECT_EQ(notRelocated_, std::vector<std::string>{"C.DAT"});

  notRelocated_.clear();
  ASSERT_TRUE(Relocate("100", "5"));  // beyond the markers of each file: its last one
  EXPECT_EQ(table_.Cell(3, 1), "75");
  EXPECT_EQ(table_.Cell(3, 2), "75");
  ASSERT_TRUE(Relocate("", ""));  // position 0, marker 1 at trace 11
  EXPECT_EQ(table_.Cell(3, 1), "-5");
  EXPECT_EQ(table_.Cell(4, 1), "95");
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(ProjectMarkerRelocationTest, WithoutAFixedIncrementOrWithATextThatIsNoNumberNothingMoves) {
  WriteMarkedLine("A.DAT", {11, 51});
  Choose({"A.DAT"});
  const ProjectTableRow before = table_.Rows[1];
  EXPECT_FALSE(Relocate("100", "2", false));
  EXPECT_EQ(prompter_.LastMessageText(), "markerrelocate only supported with FixTraceIncrement activated");
  EXPECT_FALSE(Relocate("1oo", "2"));
  EXPECT_EQ(prompter_.LastMessageText(), "'1oo' is not a valid floating point value");
  EXPECT_FALSE(Relocate("100", "2.5"));
  EXPECT_EQ(prompter_.LastMessageText(), "'2.5' is not a valid integer value");
  EXPECT_EQ(table_.Rows[1], before);
}

}  // namespace
}  // namespace headers
