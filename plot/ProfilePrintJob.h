#pragma once
// The record of one profile print: what the caller asked for, the layout on the paper, the
// page being printed and the window being drawn on it. PrintProfile fills it step by step; the
// layout, the windows of a page and the overlays read and write it. Lengths are centimetres on
// paper unless the name ends in Px (printer pixels); distances and times are profile units.
#include <array>
#include <cstdint>
#include <string>

#include "pickfiles/PickPlot.h"
#include "platform/Canvas.h"
#include "plot/LayerShowPrintStyle.h"

namespace plot {

// Windows 1..4 of the 2D data analysis window (index 0 unused).
using PrintSlotValues = std::array<float, 5>;

struct ProfilePrintJob {
  // --- Arguments of the print --------------------------------------------------------------
  bool ShowColorBar = false;
  std::array<std::string, 5> FileNames{};  // file names without folder of slots 1..4
  int32_t ImageWidth = 0;                  // screen pixels of the section on screen
  int32_t LegendPosition = 0;              // layer-show legend: 0 above, 1 upper left, 2 lower left
  bool CalculateOnly = false;              // layout and page count only, no print job
  bool PrintHeaderBoxes = false;

  // What the print dialog's check boxes and edit without a print option of their own say; the
  // window that prints reads them from the dialog.
  struct DialogChoices {
    bool FastPrint = true;
    bool PrintLine = true;        // layer-show mode: print the profile
    bool PrintLayerShow = true;   // layer-show mode: print the interpretation
    bool PrintSeveralFiles = false;
    bool UseCurrentZoom = false;  // "use current zoom", checked and enabled
    bool UseFileNameForPrinterTitle = true;
    std::string GeneralComment;
  } Dialog;

  // What the 2D window shows and which of its overlays are on; the window fills them in.
  struct WindowView {
    // The range each window 1..4 shows (distance at the left and right edge, time at the top
    // and bottom), for "use current zoom".
    PrintSlotValues ShownXMin{}, ShownXMax{}, ShownYMin{}, ShownYMax{};
    bool PickAutoLoad = false;          // "autom.load" of the pick panel
    bool PickAutoLoadSecFiles = false;  // the pick files of every printed profile
    picks::PickPlotStyle PickStyle;
    std::string LayerShowFileName;
    LayerShowPrintStyle LayerShow;
    bool LayerShowGrid = false;
    bool TraceHeaderAxis = false;  // "traceheaderaxis" and its four placement items
    bool TraceHeaderAxisAtTheTop = false;
    bool TraceHeaderAxisAtTheBottom = false;
    bool TraceHeaderAxisAtMinDistance = false;
    bool TraceHeaderAxisTimeCollect = false;
  } View;

  // The page canvas while a job runs; while only calculating, a canvas to measure text on.
  platform::Canvas* Canvas = nullptr;

  // --- Set before the layout ---------------------------------------------------------------
  bool Abort = false;
  bool PrintProfileLine = true;  // the section of window 1 is printed
  bool SeparateColorBars = false;
  bool DrawTimeAxis = true;      // off on the later pages of a banner print
  int32_t WindowCount = 1;
  PrintSlotValues SlotLength{};
  PrintSlotValues SlotTimeRange{};
  float ProfileLength = 0;
  float ProfileTimeRange = 0;
  float UnitsPerMetre = 1;
  float DepthFactor = 1;
  float PrintToScreenRatio = 1;

  // --- Layout ------------------------------------------------------------------------------
  float AxisMarginX = 0;      // left of the data: time-axis labels and title
  float DepthAxisMargin = 0;  // right of the data: depth axis
  float AxisMarginY = 0;      // above the data: distance axis
  float CommentHeight = 0;    // below the data: the file comment lines
  float PrintColorBarWidth = 0;
  float PrintColorBarHeight = 0;
  int32_t TotalWidthPx = 0;
  int32_t TotalHeightPx = 0;
  bool SinglePage = true;
  int32_t LeftOffsetPx = 0;  // printed area relative to the printable area
  int32_t TopOffsetPx = 0;
  float AvailableDataWidth = 0;
  PrintSlotValues SlotBlockLength{};  // profile length of each slot on one page
  float PageDataLength = 0;           // the printed x-axis length of a page
  float PageWidth = 0;
  int32_t PageWidthPx = 0;
  float ScaleFactor = 1;
  // The profile length the page count was taken from.
  float PrintedProfileLength = 0;

  // --- Page and window being printed -------------------------------------------------------
  int32_t Page = 0;  // 1-based while the page loop runs
  bool BannerContinuation = false;
  PrintSlotValues PageXStart{};
  PrintSlotValues PageXEnd{};
  int32_t Left = 0;  // data rectangle of the current window
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  platform::Rect Window1Rect{};
  int32_t DataWidthPx = 0;
  int32_t DataHeightPx = 0;
  float XPerPx = 0;
  float YPerPx = 0;
  float WindowYMin = 0;
  float WindowYMax = 0;

  // --- Values the print changes and gives back ------------------------------------------------
  bool SavedLandscape = false;
  bool SavedManualScaling = false;
  bool SavedDepthAxis = false;
  bool SavedShowColorBar = false;
  platform::Color SavedWiggleColor = platform::clBlack;
  float SavedPlotScale = 0;
  float SavedWiggleScale = 0;
  std::string SavedPlotMode;
  PrintSlotValues SavedXMin{}, SavedXMax{}, SavedYMin{}, SavedYMax{};
};

}  // namespace plot
