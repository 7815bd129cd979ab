/*
 * Checks how IniFile parses, looks up, changes and saves INI text, down to the exact bytes of the
 * file. Changes go through WriteString and DeleteKey and are saved by UpdateFile, which returns 0
 * on success or an Io code. The tests then look at the saved bytes through TempFolder or parse
 * them with a second IniFile.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/IniFile.h"
#include "platform/IoResult.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

using testsupport::TempFolder;

TEST(IniFileTest, WritesCrLfAndReadsBackIgnoringCase) {
  TempFolder folder;
  const std::string path = folder / "Sonvexw.Ini";
  {
    IniFile ini(path);
    ini.WriteString("old files", "file 1", "/data/line1.00T");
    ini.WriteString("IntChoice window", "width", "640");
    ini.WriteString("plot options", "velocity", "0,15");
    ini.WriteString("plot options", "flip y-axis", "1");
    ini.WriteString("global settings", "def. distance dimension/unit", "meter");
    ini.WriteString("fonts", "textfont name", "Arial \xe4\xf6");  // 8-bit text stays as it is
    // The key joins the section that exists already, and the section keeps the spelling it was
    // first written with.
    ini.WriteString("intchoice window", "HEIGHT", "-3");           // same section, other case
    // Only the value changes: the key keeps its place before "flip y-axis" and its first spelling
    // "velocity".
    ini.WriteString("plot options", "VELOCITY", "0,2");             // same key, other case
    ASSERT_EQ(ini.UpdateFile(), 0);
  }
  // Sections and keys appear in the order of their first write, with an empty line between
  // sections but none after the last.
  EXPECT_EQ(folder.Read("Sonvexw.Ini"),
            "[old files]\r\nfile 1=/data/line1.00T\r\n\r\n"
            "[IntChoice window]\r\nwidth=640\r\nHEIGHT=-3\r\n\r\n"
            "[plot options]\r\nvelocity=0,2\r\nflip y-axis=1\r\n\r\n"
            "[global settings]\r\ndef. distance dimension/unit=meter\r\n\r\n"
            "[fonts]\r\ntextfont name=Arial \xe4\xf6\r\n");

  // A new object has to parse the file, so these answers come from the disk and not from the
  // memory of the writer.
  const IniFile ini(path);
  EXPECT_EQ(ini.ReadString("OLD FILES", "File 1", ""), "/data/line1.00T");
  EXPECT_EQ(ini.ReadInteger("intchoice window", "Width", 0), 640);
  EXPECT_EQ(ini.ReadInteger("intchoice window", "height", 0), -3);
  EXPECT_EQ(ini.ReadString("Plot Options", "velocity", ""), "0,2");
  EXPECT_EQ(ini.ReadInteger("plot options", "Flip Y-Axis", 0), 1);
  EXPECT_EQ(ini.ReadString("global settings", "DEF. DISTANCE DIMENSION/UNIT", ""), "meter");
  EXPECT_EQ(ini.ReadString("fonts", "textfont name", ""), "Arial \xe4\xf6");
  EXPECT_EQ(ini.ReadSections(),
            (std::vector<std::string>{"old files", "IntChoice window", "plot options", "global settings", "fonts"}));
  EXPECT_EQ(ini.ReadSectionKeys("PLOT OPTIONS"), (std::vector<std::string>{"velocity", "flip y-axis"}));
}

TEST(IniFileTest, ReadsLfAndCrLfFilesAndKeepsCommentsOnRewrite) {
  TempFolder folder;
  // The mixed line ends and the blanks around key and value are intended: reading must cope with
  // both.
  const std::string path = folder.Write("a.ini",
                                        "; written by hand\n"
                                        "[Directories]\r\n"
                                        "  project root = C:\\data\\proj  \r\n"
                                        "; the import folder\n"
                                        "import directory=\n"
                                        "\n"
                                        "[language]\n"
                                        "axis=1\n");
  IniFile ini(path);
  EXPECT_EQ(ini.ReadString("directories", "project root", "?"), "C:\\data\\proj");
  // A key that is present with nothing after the = gives an empty text, not the default.
  EXPECT_EQ(ini.ReadString("directories", "import directory", "?"), "");
  EXPECT_EQ(ini.ReadInteger("language", "axis", 0), 1);
  // A comment line is kept for rewriting but cannot be looked up as a key.
  EXPECT_EQ(ini.ReadString("directories", "; the import folder", "?"), "?");

  ini.WriteString("DIRECTORIES", "working directory", "0");  // after the last key of the section
  ini.WriteString("language", "axis", "0");
  ASSERT_EQ(ini.UpdateFile(), 0);
  // Saving gives every line a CR LF end and drops the blanks around "project root" and its value,
  // although that key was not changed. The new key stands before the empty line that closes its
  // section.
  EXPECT_EQ(folder.Read("a.ini"),
            "; written by hand\r\n"
            "[Directories]\r\n"
            "project root=C:\\data\\proj\r\n"
            "; the import folder\r\n"
            "import directory=\r\n"
            "working directory=0\r\n"
            "\r\n"
            "[language]\r\n"
            "axis=0\r\n");
}

TEST(IniFileTest, NumbersFallBackToTheDefault) {
  TempFolder folder;
  IniFile ini(folder.Write("n.ini",
                           "[s]\r\nplain=12\r\nblanks=  -5  \r\nword=abc\r\nempty=\r\ntail=12abc\r\n"
                           "big=2147483648\r\nmin=-2147483648\r\nhex=$1F\r\nhex2=0x10\r\nallbits=$FFFFFFFF\r\n"
                           "comma=1,5\r\n"));
  struct Case {
    const char* key;
    std::int32_t expected;
  };
  // The default 77 occurs nowhere in the file, so it marks a text that was refused. A text must be
  // a number as a whole, which rules out "12abc" and "1,5". 2147483648 is one more than 32 signed
  // bits hold and is refused, while $FFFFFFFF is taken as a bit pattern and gives -1.
  const std::vector<Case> integers = {
      {"plain", 12}, {"blanks", -5}, {"word", 77}, {"empty", 77}, {"tail", 77},  {"big", 77},
      {"min", INT32_MIN}, {"hex", 31}, {"hex2", 16}, {"allbits", -1}, {"missing", 77}, {"comma", 77},
  };
  for (const Case& c : integers) EXPECT_EQ(ini.ReadInteger("s", c.key, 77), c.expected) << c.key;
  EXPECT_EQ(ini.ReadInteger("no section", "plain", 77), 77);

  EXPECT_EQ(ini.ReadString("s", "missing", "dflt"), "dflt");
}

TEST(IniFileTest, KeysCanBeRemoved) {
  TempFolder folder;
  IniFile ini(folder.Write("r.ini", "[a]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n"));
  ini.DeleteKey("A", "X");
  EXPECT_EQ(ini.ReadString("a", "x", "gone"), "gone");
  EXPECT_EQ(ini.ReadSectionKeys("a"), std::vector<std::string>{"y"});
  ASSERT_EQ(ini.UpdateFile(), 0);
  // The source had no empty line between its sections, and saving adds none.
  EXPECT_EQ(folder.Read("r.ini"), "[a]\r\ny=2\r\n[B]\r\nz=3\r\n");
}

TEST(IniFileTest, WrittenTextsCannotAddLines) {
  TempFolder folder;
  IniFile ini(folder / "w.ini");
  // Written as it is, this value would put a second section and a key of its own into the file.
  ini.WriteString("directories", "project root", "/data/odd\r\n[global settings]\nkey=1");
  ASSERT_EQ(ini.UpdateFile(), 0);
  const IniFile back(folder / "w.ini");
  EXPECT_EQ(back.ReadSections(), std::vector<std::string>{"directories"});
  // CR and LF each become one blank, so the CR LF leaves two blanks and the single LF leaves one.
  EXPECT_EQ(back.ReadString("directories", "project root", ""), "/data/odd  [global settings] key=1");
}

TEST(IniFileTest, MissingFileReadsEmptyAndUnwritableFolderFails) {
  TempFolder folder;
  IniFile fresh(folder / "none.ini");
  EXPECT_TRUE(fresh.ReadSections().empty());
  EXPECT_EQ(fresh.ReadInteger("a", "b", 4), 4);

  // The folder "missing" does not exist, and saving reports that instead of creating it.
  IniFile lost(folder / "missing/Sonvexw.Ini");
  lost.WriteString("old files", "file 1", "x");
  EXPECT_EQ(lost.UpdateFile(), IoPathNotFound);
  // Neither reading the absent none.ini nor the failed save may leave a file or folder behind.
  EXPECT_EQ(folder.EntryCount(), 0);
}

}  // namespace
}  // namespace platform
