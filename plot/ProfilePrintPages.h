#pragma once
// The pages of a profile print: the distance range of each window on a page, the shortened last
// page, the data rectangle of window 1 and its scales, and how a fast-printed section that needs
// several bitmaps is cut into parts across the data rectangle.
#include <cstdint>
#include <vector>

#include "plot/ProfilePrintJob.h"

namespace plot {

// The ranges of windows 1..windowCount on page job.Page of pageCount, following on from the
// previous page's ranges (PageXEnd, which starts as XMinValues). With several pages the pages
// overlap by half a trace increment, so that a trace on a page border is printed on both.
void AdvanceProfilePageRanges(ProfilePrintJob& job, int32_t windowCount, int32_t pageCount, float traceIncrement);

// The last of several pages shortened to the rest of the profile after the previous page:
// PageDataLength and the slot block lengths scaled by the larger rest of slot 1 and (with
// `withSlot2`) slot 2, and the page width recomputed.
void ShortenLastProfilePage(ProfilePrintJob& job, bool withSlot2);

// Window 1's data rectangle on the page and its distance and time per printer pixel; false when
// the data area has no size (the caller stops the print with "printer points <= 0").
bool PlaceFirstPrintWindow(ProfilePrintJob& job);

// One part of a section printed in parts: its distance range and where it goes across the data
// rectangle (x and width in printer pixels).
struct PrintSectionPart {
  float Start = 0;
  float End = 0;
  int32_t X = 0;
  int32_t Width = 0;
};

// The `count` parts of the range start..end over left..right, each covering whole pixels, and,
// when the range reaches beyond them, the rest into the pixels left over. With flipX the parts
// run right to left.
std::vector<PrintSectionPart> SplitPrintedSection(float start, float end, int32_t left, int32_t right, int32_t count,
                                                  bool flipX);

}  // namespace plot
