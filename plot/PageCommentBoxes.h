#pragma once
// Routines on the comment boxes of a printed page (PageComments.h) and the header-box files
// (*.hea) that keep the pages of a print: one 59404-byte page record after the other.
#include <cstdint>
#include <string>

#include "platform/Canvas.h"
#include "plot/PageComments.h"

namespace plot {

// Box `box` (1..30) of `page` to its defaults: no size at 0/0, a black frame one pixel wide, a
// white fill, straight text, no picture, six empty lines at the box's corner in the program's
// text font. The spare fields stay.
void ResetCommentBox(TPrintPageComments& page, int32_t box);
// No boxes, all 30 reset.
void ResetPageComments(TPrintPageComments& page);
// Box `destination` of `page` becomes a copy of box `source` (every field, the reserves included).
void CopyCommentBox(TPrintPageComments& page, int32_t destination, int32_t source);
// Deletes box `box`: the boxes behind it move down by one, the last is reset.
void DeleteCommentBox(TPrintPageComments& page, int32_t box);
// Appends the boxes of `from` to `page` while it has fewer than 30; true when all fitted.
bool AppendCommentBoxes(TPrintPageComments& page, const TPrintPageComments& from);

// The font of line `line` (1..6) of box `box` as drawn.
platform::Font BoxLineFont(const TPrintPageComments& page, int32_t box, int32_t line);
// Stores `font` as the font of the line (the name cut to 40 characters).
void SetBoxLineFont(TPrintPageComments& page, int32_t box, int32_t line, const platform::Font& font);

// BoxFonts from the font fields of every box line of PageComments.
void ApplyPageFonts();

// PageComments into its page slot (CurrentPrintPage), allocating the slot when it is empty.
void StorePageCommentsInSlot();
// Every slot emptied, slots 1..pageCount (at most 100) given reset pages.
void AllocatePageCommentSlots(int32_t pageCount);

// Writes slots 1..pageCount (an empty slot as a reset page) as the header-box file `fileName`,
// replacing it only when the whole file was written. False with the message
// "error during assigning header-file " + name when it cannot be written.
bool WriteHeaderBoxFile(const std::string& fileName, int32_t pageCount);

enum class HeaderBoxLoad {
  Replace,  // page k takes record k
  Add,      // page k takes the boxes shown before plus those of records 1..k, up to 30
};

// Reads the records of the header-box file in order into slots 1, 2, ... until the file ends or
// pageCount records were read; slots without a record stay as they are. With Add, PageComments
// gathers the boxes of the records; with Replace it holds the last record read. A record cut
// short at the file's end is not read. False with the message "error during assigning
// header-file " + name when the file cannot be opened.
bool ReadHeaderBoxFile(const std::string& fileName, int32_t pageCount, HeaderBoxLoad mode);

// Empties every slot and reads the header-box file's records into slots 1, 2, ... (the print
// dialog's choice of a header-box file).
bool LoadHeaderBoxFileIntoSlots(const std::string& fileName, int32_t pageCount);

}  // namespace plot
