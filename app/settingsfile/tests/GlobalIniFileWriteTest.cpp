// Writing the settings file: every key in the order of the file, a round trip that keeps every
// value, the rules applied while writing, the distance-unit question and failed writes.
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "app/settingsfile/GlobalIniFile.h"
#include "app/settingsfile/tests/GlobalIniFileTestFixture.h"
#include "headers/IoState.h"
#include "maps/MapState.h"
#include "modelling/ModellingState.h"
#include "platform/FileSystem.h"
#include "platform/IniFile.h"
#include "platform/PlatformState.h"
#include "platform/testing/FileSizeLimit.h"
#include "plot/PlotOptionTransfer.h"

namespace shell {
namespace {

using testsupport::GlobalIniFileTest;
using testsupport::WithCrLf;

// The empty-file test compares this list with the sections of the written file, names and order
// alike. A section added, dropped or moved in the writer has to change here and in
// FullSettingsText as well.
const std::vector<std::string> kSettingsSectionOrder = {
    "old files", "data-analysis window", "data-analysis view", "borehole window", "WiggleWindow window",
    "3D-data-interpretation window", "velocity analysis window", "modelling window", "traveltime analysis window",
    "IntChoice window", "fonts", "language", "axis labelling", "import", "export", "directories", "plot options",
    "global settings", "AD-conversion", "modelling", "layer-show", "3D-cube display window", "pick save",
    "fixed array window", "web map"};

// A settings file with every key, holding values other than the start-up values, laid out as
// the writer lays out a new file (the decimal separator is a comma).
std::string FullSettingsText() {
  // The text starts right after the opening parenthesis, so the file begins with its first section
  // and no blank line. The round trip compares this text byte for byte, which makes the order, the
  // spelling and the number format of each line part of the expected result: wiggle scale has to
  // come back as 0,025, not as 0.025 or 0,0250.
  std::string text = R"([old files]
file 1=/data/p1/ROHDATA/A.DAT
file 2=/data/p1/PROCDATA/A.01T
file 3=C:\old\B.DAT
file 4=

[data-analysis window]
width=1200
height=800
split screen=2

[data-analysis view]
color bars=1
amplitudes=0
pick panel=1
hyp panel=1

[borehole window]
width=640
height=480

[WiggleWindow window]
width=300
height=700

[3D-data-interpretation window]
width=1000
height=900
sorting=2
display mode=1
show name=1

[velocity analysis window]
width=1100
height=750
reflection type=3

[modelling window]
width=900
height=650

[traveltime analysis window]
width=950
height=600

[IntChoice window]
width=500
height=400

[fonts]
textfont name=Arial
numberfont name=Courier New
symbolfont name=Symbol
ReportFont name=Times
textfont size=9
numberfont size=8
symbolfont size=12
ReportFont size=10
textfont color=255
numberfont color=32768
symbolfont color=0
ReportFont color=8388608
textfont style=fsBold
numberfont style=
symbolfont style=fsBold

[language]
axis=1

[axis labelling]
x-axis=ENTFERNUNG [m]
y-axis=ZEIT [ns]
z-axis=AMPLITUDE
depth-axis=TIEFE [m]

[import]
inputformat=SEGY
min.marker value=100
max.marker value=65000
LatLongStoreCode=2
GPSLatitudeCoordinateStoreCode=0
read starttime=1
apply processingflow=1
swap bytes=0
free fileheader size=3600
free traceheader size=240
directory=1
read coordinates=1
ps/ns timeincrement=1
read fileheader=1
proceq format=1
reverse dot search=1

[export]
outputformat=SEGY (IBM floats, big endian)
bitmap x-size=1920
bitmap y-size=1080

[directories]
project root=/data/projects
import directory=/data/projects/p1/ascii/
working directory=2

[plot options]
plotmode=Wigglemode
color palette=5
wiggle color=16711680
sec.wiggle color=65280
wiggle fillcolor=8421504
wiggle scale=0,025
wiggle scale norm=2
wiggle clip=80
XAxisName=1
YAxisName=1
ZAxisName=0
DepthAxisName=1
trace normalize=1
show marker=1
depth axis=1
pixels per trace=1
pixels per sample=1
velocity=0,15
traceheader distancies=1
flip y-axis=1
dewow window=2,5

[global settings]
plot delay=5
picks color=65535
sec picks color=16776960
not active picks color=12632256
background color=15790320
total background color=13421772
scroll size=5
synchronize scrolling=1
check disk space=1
actualize screen=1
read exist.par-files=1
decimal separator=,
Pickcorrect traces=7
pick decimal places=3
pick places=12
pick use code=1
pick use layershow colors=1
plot picks on 2.line=1
SCSI wait=500
SCSI ID=8
CMP display scale=0,5
CMP curves size=200
CMP curves color=65280
CMP curves pensize=3
CMP repaint images=1
construction change marker=CC
marker type=1
core bar size=15
bitmap size=32000000
pick corr.xy-coord bin=50
comment marker textbox=1
comment marker GPS-file=1
add filename for comment fil=1
def. distance dimension=FOOT
pick symbol=2
show border=1
show label=0
GPS Map API key=test-key-123
GPS Map own key=1
filefilter check=1
white background free data range=1
printer bitmap size=8000000
serial port 1=/dev/ttyUSB3
serial port 2=/dev/ttyS1
serial port 3=
serial port 4=

[AD-conversion]
apparature=GPR unit 2
AD-card=card A
AD-input (V)=10
Scan Rate=100 kHz
high trigger=2,5
low trigger=0,25
device number=3
trigger delay=4
appl. delay=6
warning delay=20000

[modelling]
DoFDRasterCheck=1
Sec. Coord=2

[layer-show]
)";
  // Each colour is its number times 40000, so no two are alike and an index shifted by one would
  // show. Number 100 gives 4000000, the value the round trip looks up in memory.
  for (int i = 1; i <= 100; ++i) text += "colors " + std::to_string(i) + "=" + std::to_string(i * 40000) + "\n";
  // The leading line break of this part ends up as the blank line between the last colour and the
  // next section header, as between the other sections.
  text += R"(
[3D-cube display window]
width=800
height=600

[pick save]
PickSaveClose=1
KmlIconAddress=http://icons.example/marker.png

[fixed array window]
width=1024
height=768

[web map]
Azure tile address=https://azure.example/{z}/{x}/{y}?key={key}
Bing tile address=
Google tile address=
Here tile address=https://here.example/{z}/{x}/{y}.png?apiKey={key}
MapBox tile address=
TomTom tile address=
OpenLayers tile address=https://tiles.example/{z}/{x}/{y}.png
)";
  // The tests search the result for lines ending in \r\n, such as the map key line, while the
  // literals above hold plain line feeds.
  return WithCrLf(text);
}

// Follows the same settings through two generations: text to memory to first.ini, then, after a
// reset, first.ini to memory to second.ini. Both files are compared with the same expected text,
// so a value that drifts a little at each write is caught as well as one that is lost at once.
TEST_F(GlobalIniFileTest, RoundTripKeepsEveryValueInTheOrderOfTheFile) {
  const std::string full = FullSettingsText();
  ReadGlobalIniFile(folder.Write("full.ini", full));
  // A few values straight from the file, before anything is written.
  EXPECT_FLOAT_EQ(plot::PlotGlobals.DepthAxisVelocity, 0.15F);
  // In the text the comma separator is declared in the global settings, which come after the plot
  // options. The value 0,025 still has to be read as 0.025, so the reader can't depend on having
  // passed that key first.
  EXPECT_FLOAT_EQ(FileHeader.WiggleScale, 0.025F);
  EXPECT_EQ(Globals.NumberFont.name, "Courier New");
  EXPECT_EQ(io::AdConversionSettings.WarningDelay, 20000);
  // This table counts from 1, like its keys: "colors 100" is entry 100. The serial ports below
  // follow the same rule, but the web map addresses start at 0, where the Azure address is
  // expected.
  EXPECT_EQ(LayerShow.LayerShowColors[100], 4000000u);
  EXPECT_EQ(platform::SerialPortDevices[2], "/dev/ttyS1");
  EXPECT_TRUE(plot::PlotGlobals.HorizontalSplit);
  // The text has DoFDRasterCheck=1 and yet this flag is expected to be false, so key and flag do
  // not carry the same sense.
  EXPECT_FALSE(modelling::ModellingSettings.CheckDoRaster);
  EXPECT_EQ(maps::MapSettings.WebMapTileAddresses[0], "https://azure.example/{z}/{x}/{y}?key={key}");

  // Written into a new file, the text is the same key for key, section for section, but for
  // the web map key, which moves into the user's key file.
  testsupport::ShowSettingsInDialogs();
  ASSERT_TRUE(WriteGlobalIniFile(folder / "first.ini"));
  const std::string keyLine = "GPS Map API key=test-key-123\r\n";
  std::string withoutKey = full;
  // Guards the erase below: with npos as its position, std::string::erase throws std::out_of_range
  // instead of giving a readable failure.
  ASSERT_NE(withoutKey.find(keyLine), std::string::npos);
  withoutKey.erase(withoutKey.find(keyLine), keyLine.size());
  EXPECT_EQ(folder.Read("first.ini"), withoutKey);

  // Read again from scratch and written again: still the same.
  testsupport::ResetSettingsState(folder.Path());
  // The reset before this read matters: without it, a key the writer had dropped would still be in
  // memory and second.ini would look complete.
  ReadGlobalIniFile(folder / "first.ini");
  testsupport::ShowSettingsInDialogs();
  ASSERT_TRUE(WriteGlobalIniFile(folder / "second.ini"));
  EXPECT_EQ(folder.Read("second.ini"), withoutKey);
  // first.ini holds no map key and the memory was reset, so the value must have come from the key
  // file that the first write made.
  EXPECT_EQ(GlobalSettings.GPSMapAPIKey, "test-key-123");
  EXPECT_TRUE(prompter.Messages().empty());
  EXPECT_TRUE(prompter.Questions().empty());
}

// An empty file gives the reader nothing, so what is written afterwards shows the start-up values
// and the full set of keys the writer knows.
TEST_F(GlobalIniFileTest, EmptyFileGetsEveryKeyInTheOrderOfTheSections) {
  const std::string path = WriteSettings("");
  ReadGlobalIniFile(path);
  testsupport::ShowSettingsInDialogs();
  ASSERT_TRUE(WriteGlobalIniFile(path));

  // Opens the result as a new IniFile, so the checks see what reached the disk and not the
  // settings in memory.
  platform::IniFile written(path);
  EXPECT_EQ(written.ReadSections(), kSettingsSectionOrder);
  size_t keys = 0;
  for (const std::string& section : kSettingsSectionOrder) {
    // The 100 numbered colours are counted apart, so a change in their number isn't mixed up with
    // a key missing elsewhere.
    if (section != "layer-show") keys += written.ReadSectionKeys(section).size();
  }
  // This is the count of keys in FullSettingsText outside layer-show, less the map key that is not
  // written there: the global settings, for instance, list 46 keys and contribute 45. A new key in
  // the writer raises this number and needs a line in that text.
  EXPECT_EQ(keys, 162u);
  EXPECT_EQ(written.ReadSectionKeys("layer-show").size(), 100u);
  // Keys the reader finds without a value keep their start-up values on the way out.
  EXPECT_EQ(written.ReadString("global settings", "scroll size", ""), "10");
  EXPECT_EQ(written.ReadString("global settings", "decimal separator", ""), ".");
  // Written with the start-up separator, a point, where FullSettingsText has the comma form 0,5
  // for the same key.
  EXPECT_EQ(written.ReadString("global settings", "CMP display scale", ""), "0.33");
  EXPECT_EQ(written.ReadString("global settings", "def. distance dimension", ""), "METER");
  EXPECT_EQ(written.ReadString("modelling", "DoFDRasterCheck", ""), "0");
  EXPECT_EQ(written.ReadString("plot options", "plotmode", ""), "Pointmode");
  EXPECT_EQ(written.ReadString("directories", "project root", ""), folder.Path());
  EXPECT_EQ(written.ReadString("web map", "OpenLayers tile address", ""), "https://tile.openstreetmap.org/{z}/{x}/{y}.png");
}

// The rules differ in where they act. Font size and plot delay are corrected in the file and in
// memory, while the trace header option is switched off in the file alone and stays set in memory.
TEST_F(GlobalIniFileTest, WritingAppliesItsRulesInMemoryAsWell) {
  // Comes out as 10, in the file and in memory, although the value set here is 120.
  Globals.ReportFont.size = 120;
  // A combined style is written as an empty value, whereas FullSettingsText keeps fsBold alone as
  // a name.
  Globals.NumberFont.style = platform::fsBold | platform::fsItalic;
  // The writer raises 0 to 2. Compare the delay of 3 in the key file test, which passes through
  // unchanged.
  GlobalSettings.PlotDelay = 0;
  GlobalSettings.ScrollSize = 50;  // the dialog's "1/50"
  plot::PlotGlobals.TraceHeaderDistances = true;  // in point mode
  GlobalSettings.GPSMapAPIKey = "secret";
  const std::string path = folder / "Sonvexw.Ini";
  ASSERT_TRUE(WriteGlobalIniFile(path));

  platform::IniFile written(path);
  EXPECT_EQ(written.ReadString("fonts", "ReportFont size", ""), "10");
  EXPECT_EQ(Globals.ReportFont.size, 10);
  // The default "?" tells a key with an empty value from a missing key. With "" as default both
  // would pass.
  EXPECT_EQ(written.ReadString("fonts", "numberfont style", "?"), "");
  EXPECT_EQ(written.ReadString("global settings", "plot delay", ""), "2");
  EXPECT_EQ(GlobalSettings.PlotDelay, 2);
  EXPECT_EQ(written.ReadString("global settings", "scroll size", ""), "50");
  EXPECT_EQ(written.ReadString("plot options", "traceheader distancies", ""), "0");
  EXPECT_TRUE(plot::PlotGlobals.TraceHeaderDistances);

  // Older versions kept the map key in the file: only its owner may read it.
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // The mask strips the file type bits that stat puts into st_mode, leaving the permissions to
  // compare.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// The web map key never reaches the settings file, which users copy and send around: it lives
// in the user's key file, readable by the user only, and a key of an older settings file moves
// there at the next write.
TEST_F(GlobalIniFileTest, TheMapKeyLivesInAPrivateFileOfItsOwn) {
  // Starts with the key in the settings file, then follows it through its stages: moved by a
  // write, replaced in memory, found by the next start and finally cleared. The plot delay of 3
  // travels along to show that the other settings survive.
  const std::string path = WriteSettings("[global settings]\nGPS Map API key=old-key-7\nplot delay=3\n");
  ReadGlobalIniFile(path);
  EXPECT_EQ(GlobalSettings.GPSMapAPIKey, "old-key-7");
  ASSERT_TRUE(WriteGlobalIniFile(path));
  EXPECT_EQ(folder.Read("Sonvexw.Ini").find("old-key-7"), std::string::npos);
  // Searches for the key's name as well as its value, so an empty "GPS Map API key=" line would
  // fail too. The line "GPS Map own key" does not contain this text and may stay.
  EXPECT_EQ(folder.Read("Sonvexw.Ini").find("API key"), std::string::npos);
  const std::string keyFile = folder / "config/sonvex/gps-map-key";
  // The file ends the key with a line feed, which the reader has to drop: the value read back
  // further down is compared without it.
  EXPECT_EQ(folder.Read("config/sonvex/gps-map-key"), "old-key-7\n");
  struct stat info {};
  ASSERT_EQ(::stat(keyFile.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat((folder / "config/sonvex").c_str(), &info), 0);
  // The folder needs the execute bit for its owner, or the key file inside could not be opened,
  // hence 0700 here and 0600 for the file.
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  // A key set in the dialog: after the close the settings file holds no trace of it, and the
  // next start finds it.
  GlobalSettings.GPSMapAPIKey = "new-key-9";
  ::chmod(keyFile.c_str(), 0644);
  // The file was made readable for others just before, so the mode check below shows that a write
  // tightens an existing file and doesn't merely create new ones with 0600.
  ASSERT_TRUE(WriteGlobalIniFile(path));
  EXPECT_EQ(folder.Read("Sonvexw.Ini").find("new-key-9"), std::string::npos);
  ASSERT_EQ(::stat(keyFile.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  testsupport::ResetSettingsState(folder.Path());
  ReadGlobalIniFile(path);
  EXPECT_EQ(GlobalSettings.GPSMapAPIKey, "new-key-9");
  EXPECT_EQ(GlobalSettings.PlotDelay, 3);

  // A cleared key removes the file.
  GlobalSettings.GPSMapAPIKey.clear();
  ASSERT_TRUE(WriteGlobalIniFile(path));
  // An empty key must leave no file behind, not one that holds just a line feed.
  EXPECT_FALSE(platform::FileExists(keyFile));
  EXPECT_TRUE(prompter.Messages().empty());
}

TEST_F(GlobalIniFileTest, AKeyFileThatCannotBeWrittenIsReported) {
  // A plain file named config makes it impossible to create the folder config/sonvex below it,
  // which is how the key write is made to fail.
  folder.Write("config", "a file where the folder should be");
  GlobalSettings.GPSMapAPIKey = "k";
  // The result is still true, because it speaks for the settings file, which was saved. The lost
  // key shows up in the message alone.
  EXPECT_TRUE(WriteGlobalIniFile(folder / "Sonvexw.Ini"));
  EXPECT_EQ(prompter.MessageTexts(),
            std::vector<std::string>{"error during saving GPS map key file " + folder / "config/sonvex/gps-map-key"});
  // After the failure the key must not fall back into the settings file.
  EXPECT_EQ(folder.Read("Sonvexw.Ini").find("API key"), std::string::npos);
}

TEST_F(GlobalIniFileTest, ExistingFileKeepsForeignKeysAndBecomesPrivate) {
  const std::string path = WriteSettings("; kept comment\n[other]\nanswer=42\n[fonts]\ntextfont name=Verdana\n");
  ::chmod(path.c_str(), 0644);
  ReadGlobalIniFile(path);
  ASSERT_TRUE(WriteGlobalIniFile(path));
  const std::string text = folder.Read("Sonvexw.Ini");
  // Searching backwards from position 0 can match just at the start, so this is a starts-with
  // test: comment and foreign section keep their place ahead of what the writer adds.
  EXPECT_EQ(text.rfind("; kept comment\r\n[other]\r\nanswer=42\r\n", 0), 0u) << text.substr(0, 80);
  EXPECT_NE(text.find("textfont name=Verdana\r\n"), std::string::npos);
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// The writer compares the chosen default unit with the unit of the loaded profile and asks when
// they differ. The answer decides the unit in the file and, with it, the modelling unit in memory.
TEST_F(GlobalIniFileTest, DefaultDistanceUnitMayFollowTheProfileInMemory) {
  const std::string footQuestion =
      "actual distance dimension = FOOT - do you wish to set the global settings/default distance dimension to "
      "FOOT for the traveltime and modelling menu?";
  const std::string meterQuestion =
      "actual distance dimension = METER - do you wish to set the global settings/default distance dimension to "
      "METER for the traveltime and modelling menu?";
  struct UnitCase {
    const char* profileUnit;
    // Index of the chosen unit: 0 stands for METER and 1 for FOOT, as the two cases without a
    // question show.
    int32_t choice;
    bool answerYes;
    std::string question;  // empty: none asked
    const char* written;
    const char* modellingUnit;
  };
  // Choice 0 with a FOOT profile asks: yes writes FOOT and ft, no keeps METER and m. An empty
  // profile unit counts as METER, so with choice 1 it asks the meter question. Equal units ask
  // nothing, and neither does CM, which is neither of the two.
  const std::vector<UnitCase> cases = {
      {"FOOT", 0, true, footQuestion, "FOOT", "ft"},
      {"FOOT", 0, false, footQuestion, "METER", "m"},
      {"METER", 1, true, meterQuestion, "METER", "m"},
      {"", 1, false, meterQuestion, "FOOT", "ft"},
      {"FOOT", 1, false, "", "FOOT", "ft"},
      {"CM", 0, false, "", "METER", "m"},
  };
  for (const UnitCase& c : cases) {
    SCOPED_TRACE(std::string(c.profileUnit) + " / " + std::to_string(c.choice));
    // Each case changes the unit in memory and leaves a question in the prompter, so both are
    // cleared before the next one. The header and the choice are set after the reset, which would
    // otherwise undo them.
    testsupport::ResetSettingsState(folder.Path());
    prompter.Clear();
    FileHeader.DistanceDimension = c.profileUnit;
    SelectModDefDistDim(c.choice);
    if (!c.question.empty()) prompter.QueueYesNo(c.answerYes);
    ASSERT_TRUE(WriteGlobalIniFile(folder / "unit.ini"));
    // Compares the whole list, so a question asked twice fails as well as one that is missing.
    EXPECT_EQ(prompter.Questions(), c.question.empty() ? std::vector<std::string>{} : std::vector{c.question});
    EXPECT_EQ(platform::IniFile(folder / "unit.ini").ReadString("global settings", "def. distance dimension", ""),
              c.written);
    EXPECT_EQ(GlobalSettings.ModellingDistanceUnit, c.modellingUnit);
  }
}

TEST_F(GlobalIniFileTest, FileThatCannotBeReplacedIsLeftAsItWas) {
  FileHeader.DistanceDimension = "FOOT";  // would ask about the unit if writing got that far
  ::mkdir((folder / "Sonvexw.Ini").c_str(), 0755);
  // A folder stands where the file should go, so it can't be replaced. The next call fails in
  // another way: the folder that should hold the file does not exist.
  EXPECT_FALSE(WriteGlobalIniFile(folder / "Sonvexw.Ini"));
  EXPECT_FALSE(WriteGlobalIniFile(folder / "missing/Sonvexw.Ini"));
  EXPECT_EQ(prompter.MessageTexts(),
            (std::vector<std::string>{"Sonvexw ini-file could not be updated", "Sonvexw ini-file could not be updated"}));
  EXPECT_EQ(prompter.Messages().front().kind, platform::MessageKind::Information);
  // The units differ here, so an empty list shows that the failure was noticed before the unit
  // rule ran.
  EXPECT_TRUE(prompter.Questions().empty());
  // The one entry is the folder made above. A temporary file left by either attempt would make it
  // two.
  EXPECT_EQ(folder.EntryCount(), 1);
}

TEST_F(GlobalIniFileTest, FailedWriteKeepsTheOldFile) {
  const std::string path = WriteSettings("[fonts]\ntextfont name=Verdana\n");
  // Read back from the disk rather than taken from the literal, so the later comparison covers the
  // bytes as stored, line endings included.
  const std::string old = folder.Read("Sonvexw.Ini");
  Globals.TextFont.name = "Courier";
  {
    // The old file is far smaller than 256 bytes and a complete settings file far larger, so the
    // write breaks off partway. The block ends the limit before the results are examined.
    platform::testsupport::FileSizeLimit limit(256);
    EXPECT_FALSE(WriteGlobalIniFile(path));
    EXPECT_FALSE(WriteGlobalIniFile(folder / "new.ini"));
  }
  EXPECT_EQ(folder.Read("Sonvexw.Ini"), old);
  EXPECT_EQ(folder.EntryCount(), 1) << "no temporary file and no empty new file are left";
  EXPECT_EQ(prompter.LastMessageText(), "Sonvexw ini-file could not be updated");
}

}  // namespace
}  // namespace shell

namespace shell {
namespace {

using testsupport::GlobalIniFileTest;

// Plot options set in the plot options dialog and read from it are written and read back.
TEST_F(GlobalIniFileTest, PlotOptionsSetInTheDialogSurviveTheSettingsFile) {
  // Runs the dialog through its control state: ShowPlotOptions fills the controls, the test
  // overwrites some of them, and ReadPlotOptions takes them into the plot options that the writer
  // saves.
  plot::PlotOptionDialog.PlotOptionsHost = plot::HostOther;
  plot::ShowPlotOptions();
  plot::PlotOptionDialogControlState& c = plot::PlotOptionDialogControls;
  c.WiggleScaleEdit.Text = "0.5";
  c.WiggleClipEdit.Text = "42";
  c.VelocityEdit.Text = "0.08";
  c.DewowEdit.Text = "2.5";
  // The three colours differ, so two keys swapped in the reader or writer would show up below.
  c.WiggleColorPanel.FontColor = 0x00FF00;
  c.SecWiggleColorPanel.FontColor = 0x0000FF;
  c.WiggleFillPanel.FontColor = 0x808080;
  ASSERT_TRUE(plot::ReadPlotOptions());
  const std::string path = folder / "Sonvexw.Ini";
  ASSERT_TRUE(WriteGlobalIniFile(path));

  testsupport::ResetSettingsState(folder.Path());
  ReadGlobalIniFile(path);
  // Refills the controls from the options just read. The reference c still points to the same
  // shared control state, so without this call the checks could be looking at text typed earlier.
  plot::ShowPlotOptions();
  // Compares text and not numbers, so formatting counts too: 0.50 would fail.
  EXPECT_EQ(c.WiggleScaleEdit.Text, "0.5");
  EXPECT_EQ(c.WiggleClipEdit.Text, "42");
  EXPECT_EQ(c.VelocityEdit.Text, "0.08");
  EXPECT_EQ(c.DewowEdit.Text, "2.5");
  EXPECT_EQ(c.WiggleColorPanel.FontColor, 0x00FF00u);
  EXPECT_EQ(c.SecWiggleColorPanel.FontColor, 0x0000FFu);
  EXPECT_EQ(c.WiggleFillPanel.FontColor, 0x808080u);
}

}  // namespace
}  // namespace shell
