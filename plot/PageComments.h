#pragma once
// The comment boxes of the printed pages: one record per page (also the record of a header-box
// file *.hea), the page being edited in the print preview and the records of all pages of a
// print. The instance is PageCommentPages in PlotState.h.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Canvas.h"
#include "shell/profile/PackedRecord.h"

namespace plot {

inline constexpr int32_t MaxCommentBoxes = 30;
inline constexpr int32_t BoxTextLineCount = 6;
inline constexpr int32_t MaxPrintPages = 100;

// A text field of a page record: a length byte and N 8-bit characters. A length byte above N
// (a damaged file) reads as N.
template <std::size_t N>
struct PageRecordText {
  uint8_t Length = 0;
  char Chars[N] = {};

  void Assign(std::string_view text) {
    const std::size_t length = text.size() < N ? text.size() : N;
    text.copy(Chars, length);
    Length = static_cast<uint8_t>(length);
  }
  std::string_view View() const { return {Chars, Length < N ? Length : N}; }
  bool Empty() const { return Length == 0; }
};

// The text of one box: six lines with their place in the box (cm from its top-left corner) and
// their fonts.
struct TBoxTextRecord {
  uint8_t Reserved0[4] = {};
  shell::OneBasedArray<PageRecordText<255>, BoxTextLineCount> Lines;
  shell::OneBasedArray<shell::PackedFloat, BoxTextLineCount> LineX;
  shell::OneBasedArray<shell::PackedFloat, BoxTextLineCount> LineY;
  shell::OneBasedArray<shell::PackedFloat, BoxTextLineCount> LineReserve;  // moves with its box
  shell::OneBasedArray<shell::PackedFloat, BoxTextLineCount> LineSpare;    // carried unchanged
  shell::OneBasedArray<PageRecordText<40>, BoxTextLineCount> FontNames;
  shell::OneBasedArray<shell::PackedInt32, BoxTextLineCount> FontSizes;   // points
  shell::OneBasedArray<uint8_t, BoxTextLineCount> FontStyles;             // platform::FontStyle bits
  shell::OneBasedArray<shell::PackedInt32, BoxTextLineCount> FontColors;  // 0x00BBGGRR
};
static_assert(sizeof(TBoxTextRecord) == 1936 && alignof(TBoxTextRecord) == 1);
static_assert(offsetof(TBoxTextRecord, Lines) == 4);
static_assert(offsetof(TBoxTextRecord, LineX) == 1540);
static_assert(offsetof(TBoxTextRecord, LineY) == 1564);
static_assert(offsetof(TBoxTextRecord, FontNames) == 1636);
static_assert(offsetof(TBoxTextRecord, FontSizes) == 1882);
static_assert(offsetof(TBoxTextRecord, FontStyles) == 1906);
static_assert(offsetof(TBoxTextRecord, FontColors) == 1912);

// The comment boxes of one printed page. Positions and sizes in cm, x from the paper's left
// edge, y from its top edge; a box drawn leftwards or upwards has a negative width or height.
struct TPrintPageComments {
  shell::PackedInt32 BoxCount;  // boxes 1..BoxCount are in use
  shell::OneBasedArray<shell::PackedFloat, MaxCommentBoxes> BoxX;
  shell::OneBasedArray<shell::PackedFloat, MaxCommentBoxes> BoxY;
  shell::OneBasedArray<shell::PackedFloat, MaxCommentBoxes> BoxWidth;
  shell::OneBasedArray<shell::PackedFloat, MaxCommentBoxes> BoxHeight;
  shell::OneBasedArray<shell::PackedInt32, MaxCommentBoxes> BoxReserve;  // cleared on reset, moves with its box
  shell::OneBasedArray<shell::PackedInt32, MaxCommentBoxes> BoxSpare;    // carried unchanged
  shell::OneBasedArray<shell::PackedInt32, MaxCommentBoxes> FrameWidth;  // below 1: no frame
  shell::OneBasedArray<shell::PackedInt32, MaxCommentBoxes> FrameColor;
  shell::OneBasedArray<shell::PackedInt32, MaxCommentBoxes> FillColor;
  shell::OneBasedArray<shell::PackedInt32, MaxCommentBoxes> TextAngle;   // degrees; below 1 straight
  shell::OneBasedArray<uint8_t, MaxCommentBoxes> Transparent;
  shell::OneBasedArray<uint8_t, MaxCommentBoxes> HasPicture;             // line 6 names the picture
  shell::OneBasedArray<shell::PackedInt16, MaxCommentBoxes> BoxFlagReserve;  // cleared on reset, moves
  shell::OneBasedArray<TBoxTextRecord, MaxCommentBoxes> BoxTexts;
};
static_assert(sizeof(TPrintPageComments) == 59404 && alignof(TPrintPageComments) == 1);
static_assert(offsetof(TPrintPageComments, BoxX) == 4);
static_assert(offsetof(TPrintPageComments, BoxHeight) == 364);
static_assert(offsetof(TPrintPageComments, FrameWidth) == 724);
static_assert(offsetof(TPrintPageComments, TextAngle) == 1084);
static_assert(offsetof(TPrintPageComments, Transparent) == 1204);
static_assert(offsetof(TPrintPageComments, HasPicture) == 1234);
static_assert(offsetof(TPrintPageComments, BoxTexts) == 1324);

struct PageCommentState {
  // The page shown and edited in the preview, and the one whose boxes are printed.
  TPrintPageComments PageComments{};
  // One record per page of the print (1..MaxPrintPages); an empty slot has no record.
  std::array<std::unique_ptr<TPrintPageComments>, MaxPrintPages + 1> PageCommentSlots{};
  int32_t CurrentPrintPage = 1;
  // The fonts of the box lines of PageComments as the preview's font dialog starts with them;
  // they follow the record's font fields (ApplyPageFonts) and keep a font name of any length.
  shell::OneBasedArray<shell::OneBasedArray<platform::Font, BoxTextLineCount>, MaxCommentBoxes> BoxFonts{};
  // Kind of window that opened the print dialog: 1 the 2D data analysis window, 2 the 3D data
  // window, 4 the modelling or NMO window, 5 the travel-time analysis, 6 the line choice.
  int32_t PrintHostKind = 1;
};

}  // namespace plot
