/*
 * Edits the comment boxes of a page record, keeps one record per print page and moves these
 * records to and from header-box files. PageComments is the working copy: its edits reach a page's
 * slot through StorePageCommentsInSlot, and WriteHeaderBoxFile writes the slots alone, so the page
 * being edited has to be stored first. Reading goes either through PageComments into the slots or
 * straight into the slots. Boxes, lines and pages count from 1.
 */
#include "plot/PageCommentBoxes.h"

#include <algorithm>

#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"

namespace plot {

namespace {

void ReportHeaderBoxFileError(const std::string& fileName) {
  platform::ShowError("error during assigning header-file " + fileName);
}

// Keeps the page loops inside PageCommentSlots: 250 pages give 100, and a negative count gives 0,
// so that the loops do not run.
int32_t PageSlotLimit(int32_t pageCount) { return std::clamp(pageCount, 0, MaxPrintPages); }

// A box count read from a file is kept within 0..30.
void LimitBoxCount(TPrintPageComments& page) {
  page.BoxCount = std::clamp<int32_t>(page.BoxCount, 0, MaxCommentBoxes);
}

// Opens a .hea file for reading its page records; false after the file error message.
bool OpenHeaderBoxFile(platform::RecordFile& file, const std::string& fileName) {
  if (file.Open(fileName, platform::OpenMode::ReadOnly, sizeof(TPrintPageComments))) return true;
  file.ClearIoResult();
  ReportHeaderBoxFileError(fileName);
  return false;
}

}  // namespace

void ResetCommentBox(TPrintPageComments& page, int32_t box) {
  page.BoxX[box] = 0.0F;
  page.BoxY[box] = 0.0F;
  page.BoxWidth[box] = 0.0F;
  page.BoxHeight[box] = 0.0F;
  page.BoxReserve[box] = 0;
  page.FrameWidth[box] = 1;
  page.FrameColor[box] = static_cast<int32_t>(platform::clBlack);
  page.FillColor[box] = static_cast<int32_t>(platform::clWhite);
  page.TextAngle[box] = 0;
  page.Transparent[box] = 0;
  page.HasPicture[box] = 0;
  page.BoxFlagReserve[box] = int16_t{0};
  TBoxTextRecord& text = page.BoxTexts[box];
  std::fill(std::begin(text.Reserved0), std::end(text.Reserved0), uint8_t{0});
  for (int32_t line = 1; line <= BoxTextLineCount; ++line) {
    text.Lines[line].Assign("");
    text.LineX[line] = 0.0F;
    text.LineY[line] = 0.0F;
    text.LineReserve[line] = 0.0F;
    // Sets the font fields of the record only; BoxFonts follows when ApplyPageFonts runs.
    SetBoxLineFont(page, box, line, shell::Globals.TextFont);
  }
}

void ResetPageComments(TPrintPageComments& page) {
  page.BoxCount = 0;
  for (int32_t box = 1; box <= MaxCommentBoxes; ++box) ResetCommentBox(page, box);
}

// Leaves BoxCount alone, and BoxSpare and LineSpare stay with the destination's position, which is
// why the fields are copied one by one.
void CopyCommentBox(TPrintPageComments& page, int32_t destination, int32_t source) {
  if (destination == source) return;
  page.BoxX[destination] = page.BoxX[source];
  page.BoxY[destination] = page.BoxY[source];
  page.BoxWidth[destination] = page.BoxWidth[source];
  page.BoxHeight[destination] = page.BoxHeight[source];
  page.BoxReserve[destination] = page.BoxReserve[source];
  page.FrameWidth[destination] = page.FrameWidth[source];
  page.FrameColor[destination] = page.FrameColor[source];
  page.FillColor[destination] = page.FillColor[source];
  page.TextAngle[destination] = page.TextAngle[source];
  page.Transparent[destination] = page.Transparent[source];
  page.HasPicture[destination] = page.HasPicture[source];
  page.BoxFlagReserve[destination] = page.BoxFlagReserve[source];
  // The spare line fields are carried by their box's record, not by the box.
  TBoxTextRecord& to = page.BoxTexts[destination];
  const TBoxTextRecord& from = page.BoxTexts[source];
  std::copy(std::begin(from.Reserved0), std::end(from.Reserved0), std::begin(to.Reserved0));
  for (int32_t line = 1; line <= BoxTextLineCount; ++line) {
    to.Lines[line] = from.Lines[line];
    to.LineX[line] = from.LineX[line];
    to.LineY[line] = from.LineY[line];
    to.LineReserve[line] = from.LineReserve[line];
    to.FontNames[line] = from.FontNames[line];
    to.FontSizes[line] = from.FontSizes[line];
    to.FontStyles[line] = from.FontStyles[line];
    to.FontColors[line] = from.FontColors[line];
  }
}

void DeleteCommentBox(TPrintPageComments& page, int32_t box) {
  const int32_t count = page.BoxCount;
  if (count <= 0 || box < 1 || box > count) return;
  // Runs upwards so that each box is read before it is overwritten: with 5 boxes and box 2
  // deleted, 3 goes to 2, 4 to 3 and 5 to 4, then box 5 is reset and the count becomes 4.
  for (int32_t k = box; k < count; ++k) CopyCommentBox(page, k, k + 1);
  ResetCommentBox(page, count);
  page.BoxCount = count - 1;
}

bool AppendCommentBoxes(TPrintPageComments& page, const TPrintPageComments& from) {
  const int32_t added = std::clamp<int32_t>(from.BoxCount, 0, MaxCommentBoxes);
  for (int32_t box = 1; box <= added; ++box) {
    const int32_t count = page.BoxCount;
    // Boxes appended before the page is full stay there: with 28 boxes on the page and 5 to add,
    // two land at 29 and 30 and the third ends the call with false.
    if (count >= MaxCommentBoxes) return false;
    const int32_t to = count + 1;
    page.BoxCount = to;
    page.BoxX[to] = from.BoxX[box];
    page.BoxY[to] = from.BoxY[box];
    page.BoxWidth[to] = from.BoxWidth[box];
    page.BoxHeight[to] = from.BoxHeight[box];
    page.FrameWidth[to] = from.FrameWidth[box];
    page.FrameColor[to] = from.FrameColor[box];
    page.FillColor[to] = from.FillColor[box];
    page.TextAngle[to] = from.TextAngle[box];
    page.Transparent[to] = from.Transparent[box];
    page.HasPicture[to] = from.HasPicture[box];
    // Takes the whole text record, LineSpare included, whereas BoxReserve, BoxSpare and
    // BoxFlagReserve keep what the target position held.
    page.BoxTexts[to] = from.BoxTexts[box];
  }
  return true;
}

platform::Font BoxLineFont(const TPrintPageComments& page, int32_t box, int32_t line) {
  const TBoxTextRecord& text = page.BoxTexts[box];
  platform::Font font;
  font.name = std::string(text.FontNames[line].View());
  font.size = text.FontSizes[line];
  font.style = text.FontStyles[line];
  font.color = static_cast<platform::Color>(static_cast<int32_t>(text.FontColors[line]));
  return font;
}

void SetBoxLineFont(TPrintPageComments& page, int32_t box, int32_t line, const platform::Font& font) {
  TBoxTextRecord& text = page.BoxTexts[box];
  text.FontNames[line].Assign(font.name);
  text.FontSizes[line] = font.size;
  text.FontStyles[line] = font.style;
  text.FontColors[line] = static_cast<int32_t>(font.color);
}

void ApplyPageFonts() {
  PageCommentState& p = PageCommentPages;
  // Covers all 30 boxes and not just those in use, so a box added later already has its fonts
  // here. Names come back from the record, thus with at most 40 characters.
  for (int32_t box = 1; box <= MaxCommentBoxes; ++box) {
    for (int32_t line = 1; line <= BoxTextLineCount; ++line) p.BoxFonts[box][line] = BoxLineFont(p.PageComments, box, line);
  }
}

// The slot gets a copy, so later edits of PageComments do not show in it until the page is stored
// again. A page number outside 1..100 stores nothing.
void StorePageCommentsInSlot() {
  PageCommentState& p = PageCommentPages;
  const int32_t page = p.CurrentPrintPage;
  if (page < 1 || page > MaxPrintPages) return;
  if (!p.PageCommentSlots[page]) p.PageCommentSlots[page] = std::make_unique<TPrintPageComments>();
  *p.PageCommentSlots[page] = p.PageComments;
}

void AllocatePageCommentSlots(int32_t pageCount) {
  PageCommentState& p = PageCommentPages;
  // Slots above pageCount are emptied too, and pointers into the old records become invalid.
  for (auto& slot : p.PageCommentSlots) slot.reset();
  for (int32_t page = 1; page <= PageSlotLimit(pageCount); ++page) {
    p.PageCommentSlots[page] = std::make_unique<TPrintPageComments>();
    ResetPageComments(*p.PageCommentSlots[page]);
  }
}

bool WriteHeaderBoxFile(const std::string& fileName, int32_t pageCount) {
  platform::AtomicFileWriter out;
  if (!out.Begin(fileName, sizeof(TPrintPageComments))) {
    ReportHeaderBoxFileError(fileName);
    return false;
  }
  TPrintPageComments empty;
  ResetPageComments(empty);
  for (int32_t page = 1; page <= PageSlotLimit(pageCount); ++page) {
    const auto& slot = PageCommentPages.PageCommentSlots[page];
    // A record's place in the file is its page number, so an empty slot must still be written: if
    // slot 2 of 3 were left out, page 3 would be read back as page 2.
    out.File().Write(slot ? slot.get() : &empty);
  }
  if (!out.Commit()) {
    ReportHeaderBoxFileError(fileName);
    return false;
  }
  return true;
}

bool ReadHeaderBoxFile(const std::string& fileName, int32_t pageCount, HeaderBoxLoad mode) {
  platform::RecordFile file;
  if (!OpenHeaderBoxFile(file, fileName)) return false;
  PageCommentState& p = PageCommentPages;
  auto record = std::make_unique<TPrintPageComments>();
  for (int32_t page = 1; page <= PageSlotLimit(pageCount); ++page) {
    if (file.ReadSome(record.get(), 1) != 1) break;
    LimitBoxCount(*record);
    if (mode == HeaderBoxLoad::Replace) {
      p.PageComments = *record;
    } else {
      // PageComments is not cleared between records, so the boxes add up: with 2 boxes shown and
      // records of 3 and 4 boxes, slot 1 gets 5 and slot 2 gets 9. Boxes beyond 30 are dropped
      // without a message.
      AppendCommentBoxes(p.PageComments, *record);
    }
    if (!p.PageCommentSlots[page]) p.PageCommentSlots[page] = std::make_unique<TPrintPageComments>();
    *p.PageCommentSlots[page] = p.PageComments;
  }
  file.ClearIoResult();
  return true;
}

bool LoadHeaderBoxFileIntoSlots(const std::string& fileName, int32_t pageCount) {
  platform::RecordFile file;
  if (!OpenHeaderBoxFile(file, fileName)) return false;
  PageCommentState& p = PageCommentPages;
  // Emptied only after the file has opened, so a failed open leaves the slots as they were.
  // PageComments is not changed here.
  for (auto& slot : p.PageCommentSlots) slot.reset();
  for (int32_t page = 1; page <= PageSlotLimit(pageCount); ++page) {
    // Each page needs a record of its own because the slot takes over its ownership below.
    auto record = std::make_unique<TPrintPageComments>();
    // Slots from here on stay empty, and WriteHeaderBoxFile would write them as reset pages.
    if (file.ReadSome(record.get(), 1) != 1) break;
    LimitBoxCount(*record);
    p.PageCommentSlots[page] = std::move(record);
  }
  file.ClearIoResult();
  return true;
}

}  // namespace plot
