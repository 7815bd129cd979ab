// Which comment markers are camera markers, the trace numbers in photograph names, and which
// photograph is nearest to the cursor's trace.
#include "analysis/CameraImages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace analysis {
namespace {

// A name passes here only with a marker above 100: 101 and 250 are accepted, while IMG1.JPG is
// refused at 100 and at 12. Extensions of one letter ("a.b") and four letters ("jpeg") pass, five
// letters fail.
TEST(CameraImages, ACameraMarkerIsACommentMarkerNamingAPlainFileWithAShortExtension) {
  struct Case {
    int32_t marker;
    const char* text;
    bool camera;
  };
  for (const Case& c : {Case{101, "IMG1.JPG", true}, Case{250, "photo.jpeg", true}, Case{101, "a.b", true},
                        Case{101, "note", false}, Case{101, "photo.abcde", false}, Case{101, "", false},
                        Case{100, "IMG1.JPG", false}, Case{12, "IMG1.JPG", false},
                        // Names that would reach beyond the chosen folder.
                        Case{101, "../secret.jpg", false}, Case{101, "sub/IMG1.JPG", false},
                        Case{101, "c:\\photos\\IMG1.JPG", false}, Case{101, "a..jpg", false}}) {
    SCOPED_TRACE(std::to_string(c.marker) + " '" + c.text + "'");
    EXPECT_EQ(IsCameraMarker(c.marker, c.text), c.camera);
  }
}

TEST(CameraImages, TheTraceNumberStandsInTheEightCharactersBeforeTheExtension) {
  struct Case {
    const char* name;
    bool numbered;
    int32_t trace;
  };
  // The eight characters must all be digits, so a letter or a blank among them refuses the name.
  // In "/p0000000/123.JPG" they would reach across the slash into the folder name.
  // CAM00000123.JPEG has its digits but is refused for its four-letter extension.
  for (const Case& c : {Case{"/photos/CAM00000123.JPG", true, 123}, Case{"00000130.png", true, 130},
                        Case{"C:\\cam\\X00004711.bmp", true, 4711}, Case{"/photos/IMG123.JPG", false, 0},
                        Case{"/p0000000/123.JPG", false, 0}, Case{"CAM0000012X.JPG", false, 0},
                        Case{"CAM 0000123.JPG", false, 0}, Case{"CAM00000123.JPEG", false, 0}}) {
    SCOPED_TRACE(c.name);
    int32_t trace = 0;
    EXPECT_EQ(CameraFileTraceNumber(c.name, trace), c.numbered);
    // The number is compared for accepted names only; what a refused name leaves in `trace` is not
    // fixed here.
    if (c.numbered) {
      EXPECT_EQ(trace, c.trace);
    }
  }

  // Files and Traces run in parallel and keep the order of the input, so 130 stays before 123.
  const NumberedCameraFiles files = NumberCameraFiles({"/p/A00000130.JPG", "/p/IMG_1.JPG", "/p/A00000123.JPG", "/p/x.JPG"});
  EXPECT_EQ(files.Files, (std::vector<std::string>{"/p/A00000130.JPG", "/p/A00000123.JPG"}));
  EXPECT_EQ(files.Traces, (std::vector<int32_t>{130, 123}));
  EXPECT_EQ(SkippedCameraFilesMessage(files.Skipped),
            "2 camera image(s) skipped: the 8 characters before the extension are no trace number (first: IMG_1.JPG)");
}

TEST(CameraImages, TheNearestTraceWinsAndOfEquallyNearOnesTheFirstInTheList) {
  struct Case {
    std::vector<int32_t> traces;
    int32_t cursor;
    int32_t nearest;
  };
  // Cursor 127 is 4 traces from 123 and 3 from 130, so entry 1 wins; at 126 the distances are 3
  // and 4. Traces 124 and 130 both lie 3 from 127, and entry 0 wins in either order. An empty list
  // gives -1.
  for (const Case& c : {Case{{123, 130}, 127, 1}, Case{{123, 130}, 126, 0}, Case{{124, 130}, 127, 0},
                        Case{{130, 124}, 127, 0}, Case{{5}, 5000, 0}, Case{{}, 3, -1}}) {
    SCOPED_TRACE(testing::PrintToString(c.traces) + " at " + std::to_string(c.cursor));
    EXPECT_EQ(NearestTraceEntry(c.traces, c.cursor), c.nearest);
  }
}

}  // namespace
}  // namespace analysis
