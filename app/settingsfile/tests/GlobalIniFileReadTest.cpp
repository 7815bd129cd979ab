// Reading the settings file: missing keys, texts that are not numbers, out-of-range values,
// the comma as decimal separator and the special rules of single keys.
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "analysis/AnalysisState.h"
#include "app/settingsfile/GlobalIniFile.h"
#include "app/settingsfile/tests/GlobalIniFileTestFixture.h"
#include "headers/IoState.h"
#include "maps/MapState.h"
#include "modelling/ModellingState.h"
#include "pickfiles/PickState.h"
#include "shell/project/ProjectState.h"
#include "threed/ThreeDState.h"
#include "velocity/VelocityState.h"

namespace shell {
namespace {

using testsupport::GlobalIniFileTest;

// Each row is a complete read of its own: the shared state is reset, the row's starting values are
// set, its text is written as the settings file and read, and the result is checked. A new rule
// for a key needs only a new row.
TEST_F(GlobalIniFileTest, KeysAreConvertedLimitedAndDefaulted) {
  struct ReadCase {
    const char* name;
    const char* settings;          // file content, "\n" line ends
    // Values set here differ from the start-up state, so that a row can tell a key that keeps its
    // value from one that is reset by the read.
    std::function<void()> before;  // state before the read (may be empty)
    std::function<void()> check;
  };
  // The lambdas hold these references and run later, in the loop, so they see the state as it is
  // after that row's reset and read.
  GlobalSettingsState& s = GlobalSettings;
  plot::PlotOptionGlobals& p = plot::PlotGlobals;
  io::AdConversionSettingsState& ad = io::AdConversionSettings;
  const std::vector<ReadCase> cases = {
      {"scroll size 0 gives 1", "[global settings]\nscroll size=0\n", {},
       [&] { EXPECT_EQ(s.ScrollSize, 1); EXPECT_EQ(analysis::AnalysisSettings.ScrollStep, 1); }},
      // The dialog offers 1/1 to 1/1000; a stored 1/50 comes back as the user chose it.
      {"scroll size 50 stays 50", "[global settings]\nscroll size=50\n", {}, [&] { EXPECT_EQ(s.ScrollSize, 50); }},
      {"scroll size 5000 gives 1000", "[global settings]\nscroll size=5000\n", {},
       [&] { EXPECT_EQ(s.ScrollSize, 1000); }},
      {"scroll size missing keeps the value in force", "", [&] { s.ScrollSize = 3; },
       [&] { EXPECT_EQ(s.ScrollSize, 3); }},
      {"pick limits", "[global settings]\npick places=1\npick decimal places=-3\nPickcorrect traces=-1\n", {},
       [&] {
         // Each of the three keys has its own replacement value: 1 becomes 10, -3 becomes 2 and -1
         // becomes 0. One lower limit shared by them would fail here.
         EXPECT_EQ(s.PickPlaces, 10);
         EXPECT_EQ(s.PickDecimalPlaces, 2);
         EXPECT_EQ(s.PickCorrectTraces, 0);
       }},
      {"CMP values above their range",
       "[global settings]\nCMP curves pensize=9\nCMP curves size=2000\nCMP display scale=5\n", {},
       [&] {
         // Together with the next row this fixes both ends of the ranges: pen size 1 to 5, curve
         // size 1 to 1024, display scale 0.1 to 1. A value outside moves to the nearer end, so 9
         // gives 5 and 0.05 gives 0.1.
         EXPECT_EQ(s.CMPCurvesPenSize, 5);
         EXPECT_EQ(s.CMPCurvesSize, 1024);
         EXPECT_FLOAT_EQ(s.CMPDisplayScale, 1.0F);
       }},
      {"CMP values below their range",
       "[global settings]\nCMP curves pensize=0\nCMP curves size=0\nCMP display scale=0.05\n", {},
       [&] {
         EXPECT_EQ(s.CMPCurvesPenSize, 1);
         EXPECT_EQ(s.CMPCurvesSize, 1);
         EXPECT_FLOAT_EQ(s.CMPDisplayScale, 0.1F);
       }},
      {"CMP curves colour is red unless stored", "", [&] { s.CMPCurvesColor = platform::clBlue; },
       [&] { EXPECT_EQ(s.CMPCurvesColor, platform::clRed); }},
      {"bitmap size below the minimum", "[global settings]\nbitmap size=1000000\n", {},
       [&] { EXPECT_EQ(s.MaxBitmapBytes, 4000000); }},
      {"bitmap size not a number: 1000, then the minimum", "[global settings]\nbitmap size=lots\n", {},
       [&] { EXPECT_EQ(s.MaxBitmapBytes, 4000000); }},
      {"SCSI ID is 8 after every read, SCSI wait limited", "[global settings]\nSCSI ID=3\nSCSI wait=20000\n", {},
       [&] {
         // The stored 3 has no effect on the ID, while the wait is taken from the file and cut
         // from 20000 to 10000.
         EXPECT_EQ(s.SCSIID, 8);
         EXPECT_EQ(s.SCSIWait, 10000);
       }},
      {"plot delay 0 gives 2", "[global settings]\nplot delay=0\n", {}, [&] { EXPECT_EQ(s.PlotDelay, 2); }},
      {"plot delay not a number gives 1", "[global settings]\nplot delay=soon\n", {},
       [&] { EXPECT_EQ(s.PlotDelay, 1); }},
      {"colour not a number", "[global settings]\npicks color=red\n", {}, [&] { EXPECT_EQ(s.PicksColor, 1u); }},
      {"raster on without the key", "", [&] { modelling::ModellingSettings.CheckDoRaster = false; },
       [&] { EXPECT_TRUE(modelling::ModellingSettings.CheckDoRaster); }},
      {"raster off with 1", "[modelling]\nDoFDRasterCheck=1\n", {},
       [&] { EXPECT_FALSE(modelling::ModellingSettings.CheckDoRaster); }},
      {"raster on with another text", "[modelling]\nDoFDRasterCheck=yes\n",
       [&] { modelling::ModellingSettings.CheckDoRaster = false; },
       [&] { EXPECT_TRUE(modelling::ModellingSettings.CheckDoRaster); }},
      {"secondary coordinates cleared before the read, strict", "[modelling]\nSec. Coord=two\n",
       [&] { modelling::ModellingSettings.SecondaryCoordinates = 4; },
       [&] { EXPECT_EQ(modelling::ModellingSettings.SecondaryCoordinates, 0); }},
      {"split screen 2: horizontal", "[data-analysis window]\nsplit screen=2\n",
       [&] { p.VerticalSplit = p.OverlaySplit = true; },
       [&] {
         // The vertical and overlay flags were on before the read, so this also shows that a
         // stored 2 switches the vertical split off and does not merely add the horizontal one.
         EXPECT_FALSE(p.VerticalSplit);
         EXPECT_TRUE(p.HorizontalSplit);
         EXPECT_FALSE(p.OverlaySplit);
       }},
      {"split screen 7 keeps the flags", "[data-analysis window]\nsplit screen=7\n",
       [&] { p.VerticalSplit = p.OverlaySplit = true; },
       [&] {
         // 7 is outside 0 to 2, so the vertical split set before the read survives. The overlay
         // split goes off all the same, because it is cleared whatever value is stored.
         EXPECT_TRUE(p.VerticalSplit);
         EXPECT_FALSE(p.HorizontalSplit);
         EXPECT_FALSE(p.OverlaySplit);
       }},
      {"split screen missing: no split", "", [&] { p.VerticalSplit = true; },
       [&] { EXPECT_FALSE(p.VerticalSplit); }},
      {"no split in quick-2D mode", "[data-analysis window]\nsplit screen=2\n", [&] { Globals.Quick2DMode = true; },
       [&] { EXPECT_FALSE(p.HorizontalSplit); }},
      {"window size not a number", "[data-analysis window]\nwidth=wide\n", {},
       [&] {
         // Only the width key is in the file. Its text gives the fallback 1000, and the missing
         // height stays 0.
         EXPECT_EQ(analysis::AnalysisSettings.DataAnalysisWindowWidth, 1000);
         EXPECT_EQ(analysis::AnalysisSettings.DataAnalysisWindowHeight, 0);
       }},
      {"sizes cleared before the read; others keep theirs", "",
       [&] {
         analysis::AnalysisSettings.DataAnalysisWindowWidth = 700;
         modelling::ModellingSettings.TravelTimeWindowHeight = 700;
         velocity::VelocitySettings.ReflectionType = 2;
         picks::PickSettings.BoreholeWindowWidth = 700;
       },
       [&] {
         // The file is empty, so what is left shows which values are cleared: the first three
         // become 0, while the borehole width keeps its 700. Clearing that one as well would
         // change what a file without the section does.
         EXPECT_EQ(analysis::AnalysisSettings.DataAnalysisWindowWidth, 0);
         EXPECT_EQ(modelling::ModellingSettings.TravelTimeWindowHeight, 0);
         EXPECT_EQ(velocity::VelocitySettings.ReflectionType, 0);
         EXPECT_EQ(picks::PickSettings.BoreholeWindowWidth, 700);
       }},
      {"view flags and picks on the second line cleared before the read", "[data-analysis view]\npick panel=1\n",
       [&] { analysis::AnalysisSettings.ShowColorBars = s.PlotPicksOnSecondLine = true; },
       [&] {
         // Only the pick panel is stored. The other two flags were on before the read and have no
         // key in the file, so they must come out off.
         EXPECT_FALSE(analysis::AnalysisSettings.ShowColorBars);
         EXPECT_TRUE(analysis::AnalysisSettings.ShowPickPanel);
         EXPECT_FALSE(s.PlotPicksOnSecondLine);
       }},
      {"display mode 1, sorting reset before the read", "[3D-data-interpretation window]\ndisplay mode=1\n",
       [&] { threed::ThreeDSettings.Sorting = 4; },
       [&] {
         // Both mode flags are checked because they are separate variables that have to change
         // together. Sorting has no key here and falls from 4 to its reading default 1.
         EXPECT_FALSE(threed::ThreeDSettings.DisplayMode0);
         EXPECT_TRUE(threed::ThreeDSettings.DisplayMode1);
         EXPECT_EQ(threed::ThreeDSettings.Sorting, 1);
       }},
      {"display mode 5 is mode 0", "[3D-data-interpretation window]\ndisplay mode=5\n",
       [&] { threed::ThreeDSettings.DisplayMode0 = false; },
       [&] { EXPECT_TRUE(threed::ThreeDSettings.DisplayMode0); }},
      {"flags take only 1 and 0", "[plot options]\ntrace normalize=yes\nshow marker=0\n",
       [&] { p.TraceNormalize = p.ShowMarker = true; },
       [&] {
         // "yes" is neither 1 nor 0, so the flag keeps the true it had before the read. The stored
         // 0 does switch the marker off.
         EXPECT_TRUE(p.TraceNormalize);
         EXPECT_FALSE(p.ShowMarker);
       }},
      {"wiggle mode shows wiggles", "[plot options]\nplotmode=Wigglemode\n", {},
       [&] {
         // One key sets two things: the mode text in the file header and the wiggle flag of the
         // plot options.
         EXPECT_EQ(FileHeader.PlotMode, "Wigglemode");
         EXPECT_TRUE(p.ShowWiggle);
       }},
      {"comma as decimal separator", "[global settings]\ndecimal separator=,\n[plot options]\nvelocity=0,15\n", {},
       [&] {
         // The separator has to be in force before the velocity is converted, although the two
         // keys are in different sections. In the next row the separator is the point, "0,15" is
         // not a number and the velocity stays at its start-up value 0.1.
         EXPECT_FLOAT_EQ(p.DepthAxisVelocity, 0.15F);
         EXPECT_EQ(DecimalSeparator(), ',');
       }},
      {"a comma number with the point separator keeps the value", "[plot options]\nvelocity=0,15\n", {},
       [&] { EXPECT_FLOAT_EQ(p.DepthAxisVelocity, 0.1F); }},
      {"font style only fsBold", "[fonts]\ntextfont style=fsItalic\nnumberfont style=fsBold\n",
       [&] { Globals.TextFont.style = platform::fsItalic; },
       [&] {
         EXPECT_EQ(Globals.TextFont.style, platform::fsItalic);
         EXPECT_EQ(Globals.NumberFont.style, platform::fsBold);
       }},
      {"font colours: system colours, 24 bits, not a number",
       "[fonts]\ntextfont color=-2147483640\nnumberfont color=-2147483633\nsymbolfont color=305419896\n"
       "ReportFont color=blue\n",
       {},
       [&] {
         // As 32-bit values the first two numbers are 0x80000008 and 0x8000000F, which come back
         // as clBlack and clBtnFace. 305419896 is 0x12345678, of which the low 24 bits 0x345678
         // remain. A text that is not a number gives 12.
         EXPECT_EQ(Globals.TextFont.color, platform::clBlack);
         EXPECT_EQ(Globals.NumberFont.color, platform::clBtnFace);
         EXPECT_EQ(Globals.SymbolFont.color, 0x345678u);
         EXPECT_EQ(Globals.ReportFont.color, 12u);
       }},
      {"empty font name keeps the name", "[fonts]\ntextfont name=\ntextfont size=x\n", {},
       [&] {
         // "Arial" comes from the fixture's start-up settings. The size does not behave like the
         // name: the text "x" gives 12 and not the start-up size 7.
         EXPECT_EQ(Globals.TextFont.name, "Arial");
         EXPECT_EQ(Globals.TextFont.size, 12);
       }},
      {"German axis texts", "[language]\naxis=1\n", {},
       [&] {
         EXPECT_EQ(p.AxisLanguage, 1);
         EXPECT_FALSE(Globals.EnglishTexts);
       }},
      {"empty project root is the program folder", "[directories]\nproject root=\n", {},
       [&] {
         // The import folder has no key here and follows the project root, so the program folder
         // reaches it through that root.
         EXPECT_EQ(Globals.ProjectRoot, Globals.ProgramDir);
         EXPECT_EQ(s.ImportDir, Globals.ProgramDir);
       }},
      {"missing import folder is the project root", "[directories]\nproject root=/data/root\n", {},
       [&] {
         // The import folder takes the root just read, so the root has to be settled first. The
         // project folder does not follow it and stays the program folder.
         EXPECT_EQ(Globals.ProjectRoot, "/data/root");
         EXPECT_EQ(s.ImportDir, "/data/root");
         EXPECT_EQ(Globals.ProjectDir, Globals.ProgramDir);
       }},
      {"texts copied always: missing gives empty", "",
       [&] {
         analysis::AnalysisSettings.OldFiles[2] = "x";
         plot::PlotGlobals.ZAxisText = "x";
       },
       [&] {
         // These texts are replaced even when their key is missing, so the "x" set before the read
         // must be gone. The marker text and the map key in a later row keep their value when the
         // stored text is empty.
         EXPECT_EQ(analysis::AnalysisSettings.OldFiles[2], "");
         EXPECT_EQ(plot::PlotGlobals.ZAxisText, "");
       }},
      // A first start has no file: a conversion needs the start-up distance unit.
      {"missing distance unit keeps the start-up unit", "[global settings]\nscroll size=10\n",
       [&] { FileHeader.DistanceDimension = "METER"; },
       [&] { EXPECT_EQ(FileHeader.DistanceDimension, "METER"); }},
      {"distance unit read from the file", "[global settings]\ndef. distance dimension=FOOT\n",
       [&] { FileHeader.DistanceDimension = "METER"; },
       [&] { EXPECT_EQ(FileHeader.DistanceDimension, "FOOT"); }},
      {"fixed-width texts keep their first characters",
       "[import]\ninputformat=ABCDEFGHIJKLMNOPQRSTUVWXYZ\n[export]\n"
       "outputformat=0123456789012345678901234567890123456789XYZ\n[AD-conversion]\nScan Rate=100000 samples per sec\n",
       {},
       [&] {
         // The import format keeps 20 characters, A to T, and the export format 40, which drops
         // "XYZ". The scan rate also keeps 20 and loses the last two letters of "sec".
         EXPECT_EQ(io::ImportSettings.InputFormatName, "ABCDEFGHIJKLMNOPQRST");
         EXPECT_EQ(io::ExportSettings.ExportOutputFormat, "0123456789012345678901234567890123456789");
         EXPECT_EQ(ad.ScanRate, "100000 samples per s");
       }},
      {"empty marker text and map key keep theirs", "[global settings]\nconstruction change marker=\nGPS Map API key=\n",
       [&] { s.GPSMapAPIKey = "kept"; },
       [&] {
         // Both keys are present but empty. The marker keeps its start-up text and the map key the
         // value set before the read.
         EXPECT_EQ(s.ConstructionChangeMarker, "construction change");
         EXPECT_EQ(s.GPSMapAPIKey, "kept");
       }},
      {"marker values kept in 16 bits", "[import]\nmin.marker value=-1\nmax.marker value=70000\n", {},
       [&] {
         // Only the low 16 bits remain: -1 becomes 65535, and 70000 - 65536 gives 4464. Values
         // outside the range wrap round and are not limited to its ends.
         EXPECT_EQ(io::ImportSettings.MinMarkerValue, 65535);
         EXPECT_EQ(io::ImportSettings.MaxMarkerValue, 4464);
       }},
      {"A/D values: set before, strict, limited",
       "[AD-conversion]\nhigh trigger=high\ndevice number=x\nappl. delay=20\nwarning delay=10\n",
       [&] {
         ad.HighTrigger = 9;
         ad.DeviceNumber = 7;
         ad.TriggerDelay = 40;
       },
       [&] {
         // The values 9, 7 and 40 set before the read must not survive. The trigger and the device
         // number have texts that are not numbers and give 2 and 1, and the trigger delay has no
         // key and gives 10. The last two are limited, 20 down to 10 and 10 up to 1000.
         EXPECT_FLOAT_EQ(ad.HighTrigger, 2.0F);
         EXPECT_EQ(ad.DeviceNumber, 1);
         EXPECT_EQ(ad.TriggerDelay, 10);
         EXPECT_EQ(ad.ApplDelay, 10);
         EXPECT_EQ(ad.WarningDelay, 1000);
       }},
      {"layer colours: stored, not a number and missing keep", "[layer-show]\ncolors 7=255\ncolors 8=x\n",
       [&] {
         LayerShow.LayerShowColors[8] = 0x123456;
         LayerShow.LayerShowColors[9] = 0x654321;
       },
       [&] {
         // 255 is pure red because the low byte of a colour is its red part. Layers 8 and 9 must
         // keep their earlier colours, one with an unusable text and one without a key.
         EXPECT_EQ(LayerShow.LayerShowColors[7], platform::clRed);
         EXPECT_EQ(LayerShow.LayerShowColors[8], 0x123456u);
         EXPECT_EQ(LayerShow.LayerShowColors[9], 0x654321u);
       }},
      {"white background is on only for 1",
       "[global settings]\nwhite background free data range=1\nfilefilter check=1\n", {},
       [&] {
         // Both keys stand in "global settings", but their values live in other state objects than
         // the rest of that section.
         EXPECT_TRUE(plot::PlotHost.WhiteBackgroundForFreeDatarange);
         EXPECT_EQ(FileFilters.DoubleCheckFileFilter, 1);
       }},
      {"import keys with their own homes", "[import]\ndirectory=1\nreverse dot search=1\nproceq format=1\n", {},
       [&] {
         // Three keys of one section end up in three state objects: the global settings, the file
         // naming and the import settings.
         EXPECT_TRUE(s.UseOriginalAsImportDirectory);
         EXPECT_EQ(FileNaming.ReverseDotSearch, 1);
         EXPECT_TRUE(io::ImportSettings.SEGYProceqTimeStamp);
       }},
      {"section and key names ignore case", "[INTCHOICE WINDOW]\nWIDTH=640\n", {},
       [&] { EXPECT_EQ(maps::MapSettings.IntChoiceWindowWidth, 640); }},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset has to come before the row's own starting values, which it would wipe out. Without
    // it, settings such as quick-2D mode or the comma separator would carry over into later rows.
    testsupport::ResetSettingsState(folder.Path());
    if (c.before) c.before();
    ReadGlobalIniFile(WriteSettings(c.settings));
    c.check();
  }
}

TEST_F(GlobalIniFileTest, ColorPaletteOutsideTheTableSelectsTheDefaultPalette) {
  plot::PaletteGlobals& palettes = plot::Palettes;
  // Selecting a palette fills the shared colour table, so the tables of palettes 5 and 3 are built
  // one after the other and copied for the comparisons below.
  plot::SetColorTableFromPalette(palettes.ColorPalettes[5]);
  const plot::TColorTable fifth = palettes.ColorTable;
  plot::SetColorTableFromPalette(palettes.ColorPalettes[3]);
  const plot::TColorTable third = palettes.ColorTable;
  // If the two tables had equal red values, the comparisons below could not tell the palettes
  // apart, so the test stops here.
  ASSERT_NE(fifth.Red, third.Red);

  ReadGlobalIniFile(WriteSettings("[plot options]\ncolor palette=5\n"));
  EXPECT_EQ(palettes.ColorPaletteIndex, 5);
  EXPECT_EQ(palettes.ColorTable.Red, fifth.Red);

  for (const char* stored : {"0", "51", "10", "none"}) {  // palette 10 has no name; "none" reads as 1
    SCOPED_TRACE(stored);
    // Each round starts from palette 5 with its table. An index or table left untouched by the
    // read would then differ from the expected palette 3 or 1.
    palettes.ColorPaletteIndex = 5;
    palettes.ColorTable = fifth;
    ReadGlobalIniFile(WriteSettings(std::string("[plot options]\ncolor palette=") + stored + "\n"));
    const int32_t expected = std::string(stored) == "none" ? 1 : 3;
    EXPECT_EQ(palettes.ColorPaletteIndex, expected);
    // The table left by the read is copied first, because building the expected one on the next
    // line overwrites the shared table.
    plot::TColorTable table = palettes.ColorTable;
    plot::SetColorTableFromPalette(palettes.ColorPalettes[expected]);
    EXPECT_EQ(table.Red, palettes.ColorTable.Red);
  }

  // Without the key neither the palette nor the colour table changes.
  palettes.ColorPaletteIndex = 5;
  palettes.ColorTable = fifth;
  // An empty file is not the same as an unusable number: here palette 5 stays, whereas a stored 0
  // or 51 selects palette 3.
  ReadGlobalIniFile(WriteSettings(""));
  EXPECT_EQ(palettes.ColorPaletteIndex, 5);
  EXPECT_EQ(palettes.ColorTable.Red, fifth.Red);
}

// Nothing is written into the fresh test folder, so the path names no file. The read must still
// run its clearing and default steps, which is why the height of 500 set here has to become 0.
TEST_F(GlobalIniFileTest, MissingFileStartsWithTheDefaults) {
  analysis::AnalysisSettings.DataAnalysisWindowHeight = 500;
  ReadGlobalIniFile(folder / "Sonvexw.Ini");
  EXPECT_EQ(analysis::AnalysisSettings.DataAnalysisWindowHeight, 0);
  EXPECT_FALSE(plot::PlotGlobals.VerticalSplit || plot::PlotGlobals.HorizontalSplit);
  EXPECT_EQ(plot::Palettes.ColorPaletteIndex, 3);
  EXPECT_EQ(Globals.ProjectRoot, Globals.ProgramDir);
  EXPECT_EQ(GlobalSettings.ImportDir, Globals.ProgramDir);
  EXPECT_EQ(FileHeader.XAxisText, "");
  EXPECT_EQ(GlobalSettings.ScrollSize, 10);
  EXPECT_EQ(GlobalSettings.MaxBitmapBytes, 16709980);
  EXPECT_EQ(GlobalSettings.SCSIID, 8);
  EXPECT_TRUE(modelling::ModellingSettings.CheckDoRaster);
  EXPECT_EQ(DecimalSeparator(), '.');
}

// The read and the step after it are separate calls: ApplyGlobalIniFileSettings works on the
// values that the read left in the shared state, so it has to come second.
TEST_F(GlobalIniFileTest, AfterTheReadSmallHeightsAreClearedAndTheBitmapLimitDerived) {
  ReadGlobalIniFile(WriteSettings(
      "[data-analysis window]\nheight=150\n[3D-data-interpretation window]\nheight=200\n"
      "[velocity analysis window]\nheight=199\n[modelling window]\nheight=-5\n"
      "[traveltime analysis window]\nheight=800\n[fixed array window]\nheight=100\n"
      "[borehole window]\nheight=100\n[plot options]\ncolor palette=2\n"));
  struct BitmapCase {
    int32_t bitsPerPixel;
    int32_t expectedPixels;
  };
  // The pixel limit is the byte limit divided by the bytes per pixel: 16709980 / 4 = 4177495 at 32
  // bits. At 8 bits a pixel takes one byte, and 4 bits counts as one byte too, so both give the
  // full 16709980.
  for (const BitmapCase c : {BitmapCase{32, 4177495}, BitmapCase{8, 16709980}, BitmapCase{4, 16709980}}) {
    ApplyGlobalIniFileSettings(c.bitsPerPixel);
    EXPECT_EQ(Globals.MaxBitmapPixels, c.expectedPixels) << c.bitsPerPixel;
  }
  // The limit is a height of 200: 150, 199, 100 and -5 become 0, while exactly 200 and 800 stay. A
  // height of 0 leaves the window's size unchanged when it is shown.
  EXPECT_EQ(analysis::AnalysisSettings.DataAnalysisWindowHeight, 0);
  EXPECT_EQ(threed::ThreeDSettings.Snv3DAnalysisWindowHeight, 200);
  EXPECT_EQ(velocity::VelocitySettings.SnvNmoWindowHeight, 0);
  EXPECT_EQ(modelling::ModellingSettings.ModellingWindowHeight, 0);
  EXPECT_EQ(modelling::ModellingSettings.TravelTimeWindowHeight, 800);
  EXPECT_EQ(threed::ThreeDSettings.FixedArrayWindowHeight, 0);
  EXPECT_EQ(picks::PickSettings.BoreholeWindowHeight, 100) << "not one of the cleared windows";
  EXPECT_EQ(plot::PlotGlobals.AnalysisViewSettings.PaletteIndex, 2) << "view sets follow the read palette";
}

}  // namespace
}  // namespace shell
