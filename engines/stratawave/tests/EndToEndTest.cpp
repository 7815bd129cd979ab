// The program run as the calling window runs it: in a folder of its own holding "REFLECT.DAT".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "engines/stratawave/FixedFormat.h"
#include "engines/stratawave/ParallelLoop.h"
#include "engines/stratawave/tests/DeckTestSupport.h"
#include "platform/testing/ScopedEnvironment.h"
#include "platform/testing/TempFolder.h"

namespace stratawave {
namespace {

using platform::testsupport::TempFolder;
using testsupport::Card;
using testsupport::SwitchCard;

// The exit code stays -1 when the command did not end by a normal exit.
struct ProgramRun {
  int exitCode = -1;
  std::string listing;
  std::string errors;
};

ProgramRun RunIn(const TempFolder& folder) {
  // STRATAWAVE_BINARY is a macro holding a string literal, joined here with the text around it.
  // The single quotes let the shell take paths with blanks, and && keeps the program from starting
  // in the wrong folder when cd fails.
  const std::string command = "cd '" + folder.Path() + "' && '" STRATAWAVE_BINARY "' > listing.out 2> errors.out";
  const int status = std::system(command.c_str());
  ProgramRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.listing = folder.Read("listing.out");
  run.errors = folder.Read("errors.out");
  // The captures are read before they are deleted; afterwards the folder holds just the inputs and
  // what the program itself wrote.
  std::filesystem::remove(folder / "listing.out");
  std::filesystem::remove(folder / "errors.out");
  return run;
}

// A file list naming the deck in MODEL and the outputs in ASCII, with the separators of the
// calling window.
void WriteFileList(const TempFolder& folder, const std::string& deck) {
  std::filesystem::create_directory(folder / "MODEL");
  std::filesystem::create_directory(folder / "ASCII");
  folder.Write("MODEL/MODEL___.RMR", deck);
  // The list mixes backslashes with a slash and ends its lines in CR LF, so a run finds its files
  // only if the program takes both separators and drops the CR.
  folder.Write("REFLECT.DAT", "MODEL\\MODEL___.RMR\r\nASCII\\MODEL___.PSV\r\nASCII/MODEL___.SH\r\n");
}

// The deck as the CMP velocity analysis writes it: velocity-depth points, generated distances.
std::string CmpWindowDeck(const std::string& signalCard) {
  // The title runs past column 42, where the headers of the output files cut it: they show it up
  // to RUNS.
  const std::string title = "CMP MODEL OF LINE 7 WITH A TITLE THAT RUNS ON TO THE EIGHTIETH COLUMN OF CARD.";
  return title.substr(0, 80) + "\n" +
         SwitchCard({{8, 1}, {9, 1}, {10, 1}, {11, 1}, {15, 1}, {19, 1}, {20, 1}, {21, 1}}) + "\n" +
         Card({"1", "0", "1", "1", "0"}, 5) + "\n" +
         Card({"0.01", "0.0"}) + "\n" +
         Card({"0.0", "1.5", "37.5", "0.9", "28.125", "1.0", "0"}) + "\n" +
         Card({"0.5", "2.0", "50.0", "1.2", "37.5", "1.0", "1"}) + "\n" +
         Card({"1.0", "3.0", "75.0", "1.8", "56.25", "1.0", "2"}) + "\n" +
         "\n" +
         Card({"0.25", "2.0", "0.25", "0.0"}) + "\n" +
         Card({"9999.0", "0.0"}) + "\n" +
         Card({"1.0", "1.2", "8.0", "10.0", "100"}) + "\n" +
         Card({"5.0", "10.0", "40.0", "60.0", "0.0"}) + "\n" + signalCard + "\n";
}

// Fields of ten columns, among them DT, NPTS and, as the fourth, the number of extrema. Other
// tests search the deck for this exact text, so its spacing has to match what they replace.
const char* const kCmpSignal = "     0.001       256         0         2      0.02       0.0       0.0";

TEST(EndToEnd, DeckOfTheCmpWindowGivesTheListingAndBothFileHeaders) {
  TempFolder folder;
  WriteFileList(folder, CmpWindowDeck(kCmpSignal));
  // A leftover of an earlier run, which must be overwritten: the header is required at the very
  // start of the file.
  folder.Write("ASCII/MODEL___.PSV", "an older run\n");
  const ProgramRun run = RunIn(folder);
  ASSERT_EQ(run.exitCode, 0) << run.errors << run.listing;
  EXPECT_EQ(run.errors, "");

  const std::string header =
      "          CMP MODEL OF LINE 7 WITH A TITLE THAT RUNS\n";
  // Follows from the three points. The first layer keeps VP 1.5 because the point above it has
  // count 0; the next two take mid-layer values from the step (3 - 2) / 2 = 0.5, so 2.25 and 2.75;
  // the half-space takes 3. MDECK = 1 leaves the first layer unmarked.
  const std::string body =
      "    0.5000    0.5000    1.5000    0.9000    1.0000\n"
      "    0.7500    0.2500    2.2500    1.3500    1.0000     REFL. ZONE\n"
      "    1.0000    0.2500    2.7500    1.6500    1.0000     REFL. ZONE\n"
      "                        3.0000    1.8000    1.0000     REFL. ZONE\n"
      "    8 ZAHL DER SEISMOGRAMME = ZAHL DER DISTANZEN\n"
      "     0.250     0.500     0.750     1.000     1.250     1.500     1.750\n"
      "     2.000\n"
      " 9999.0000    0.0000  0.001000  0.000000  0.000000     V-R - IN TIME - INC\n";
  // The traces follow the headers.
  EXPECT_EQ(folder.Read("ASCII/MODEL___.PSV").rfind(header + "    4    1    1    0     NLAY, MDECK,  ISO,  ISS(4)\n" + body, 0), 0u);
  // Comparing rfind(text, 0) with 0 tests for a prefix. The SH file carries the component code 3,
  // the P-SV file the value of ISS(4), 0 in this deck.
  EXPECT_EQ(folder.Read("ASCII/MODEL___.SH").rfind(header + "    4    1    1    3     NLAY, MDECK,  ISO,  ISS(4)\n" + body, 0), 0u);
  // ISS(6) is 0 here, so no diagnostic file may appear.
  EXPECT_FALSE(std::filesystem::exists(folder / "REFLECT21.DAT"));

  const std::string& listing = run.listing;
  // Each fragment is searched by itself, so neither their order nor the text between them is
  // checked.
  const char* expected[] = {
      " 0 0 0 0 0   0 0 1 1 1   1 0 0 0 1   0 0 0 1 1   1 0 0 0 0\n\n",
      " THE FULL WAVEFIELD IS CALCULATED\n FOR TRANSMITTING LAYERS - CONVERSION IS CONSIDERED\n"
      " SEISMOGRAM FOR DISPLACEMENT\n BESSEL-FUNCTION: ONLY FAR-FIELD APPROXIMATION\n"
      " THE DIRECT WAVE IS CALCULATED EVEN IF MDECK.GE.ISO\n EXPLOSIVE SOURCE\n FUCHS-MUELLER SIGNAL\n"
      " MULTIPLE REFLECTIONS BETWEEN SOURCE AND RECEIVER ARE CONSIDERED\n",
      "\n\n MAX. NUMBER OF RAY PARAMETERS:  1200\n MAX. NUMBER OF FREQUENCIES:   700\n"
      " MAX. NUMBER OF LAYERS:   500\n MAX. NUMBER OF DISTANCIES:   100\n",
      "     0.5000              2.0000   50.0000    1.2000   37.5000    1.0000         1\n",
      "\n\n LAYER PARAMETER AFTER AUTOMATIC GENERATION :\n\n",
      "   2    0.7500    0.2500    2.2500   56.2500    1.3500   42.1875    1.0000     REFL. ZONE\n",
      " INDEX OF THE LAYER WITH THE SOURCE =    1    DEPTH OF THE SOURCE =     0.01  KM\n\n"
      " THE RECEIVERS ARE SITUATED AT THE FREE SURFACE\n",
      " LIST OF THE DISTANCES :\n\n      0.250     0.500",
      " REDUCTION VELOCITY VRED =  9999.000 KM/SEC\n\n",
      " NUMBER OF SLOWNESSSES USED FOR INTEGRATION NP =  100\n",
      " COS** 1 WINDOW FROM     1.0000 KM/SEC TO     1.2000 KM/SEC\n\n",
      " LOW FREQUENCY CUT AT  5.00 HZ\n HIGH FREQUENCY CUT AT 60.00 HZ\n",
      " COS** 1.0 TAPER FROM  5.00 HZ TO 10.00 HZ\n COS** 1.0 TAPER FROM 40.00 HZ TO 60.00 HZ\n",
      " SWITCH ISS(21) HAS BEEN CHANGED TO 0 BECAUSE MDECK IS GREATER THEN\n ISO(SOURCE LAYER) OR IRE(RECEIVER LAYER)\n",
  };
  for (const char* text : expected) EXPECT_NE(listing.find(text), std::string::npos) << text << "\n---\n" << listing;
}

// A deck written by hand: layer cards, a double couple by strike, dip and slip, explicit
// distances and azimuths, a digitized signal; `mdeck` layers of cover.
std::string HandWrittenDeck(const std::string& mdeck) {
  // The card with four blank fields and an 8 asks for eight explicit distances. Seven fit on a
  // card, so the eighth distance and the eighth azimuth stand on cards of their own. The mark
  // -9999.0 ends the signal after five samples.
  return std::string("SHORT TITLE\n") +
         SwitchCard({{4, 1}, {6, 1}, {14, 1}, {17, 1}, {18, 5}, {19, 1}}) + "\n" +
         Card({"1", "0", mdeck, "0", "1"}, 5) + "\n" +
         Card({"1.0", "2.0", "", "1.0", "", "2.0"}) + "\n" +
         Card({"2.0", "3.0", "", "1.5", "", "2.2"}) + "\n" +
         Card({"0", "4.0", "", "2.3", "", "2.4"}) + "\n" +
         "\n" +
         Card({"0.0"}) + "\n" +                                    // receivers at the surface
         Card({"0.0", "0.0", "1.0", "0.0", "0.0"}) + "\n" +        // one source on a boundary
         Card({"30.0", "60.0", "90.0"}) + "\n" +                   // strike, dip, slip
         Card({"", "", "", "", "8"}) + "\n" +
         Card({"1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0"}) + "\n" + Card({"8.0"}) + "\n" +
         Card({"10.0", "20.0", "30.0", "40.0", "50.0", "60.0", "70.0"}) + "\n" + Card({"80.0"}) + "\n" +
         Card({"6.0", "0.5"}) + "\n" +
         Card({"2.0", "2.2", "8.0", "10.0", "50"}) + "\n" +
         Card({"2.0", "", "", "30.0"}) + "\n" +
         Card({"0.004", "128", "3", "0", "0.0", "0.0"}) + "\n" +
         Card({"0.0", "0.5", "1.0", "0.5", "0.0", "-9999.0"}) + "\n";
}

TEST(EndToEnd, HandWrittenDeckWithLayerCardsDoubleCoupleAndDigitizedSignal) {
  const std::string tail =
      "    8 ZAHL DER SEISMOGRAMME = ZAHL DER DISTANZEN\n"
      "     1.000     2.000     3.000     4.000     5.000     6.000     7.000\n"
      "     8.000\n"
      "    6.0000    0.5000  0.004000  0.000000  0.000000     V-R - IN TIME - INC\n";
  struct Case {
    std::string mdeck, layers;
  };
  // The cover count changes both the marks and the number of lines: with 3, equal to NLAY, the
  // half-space is written twice and the block has four lines, with 0 it has three and all are
  // marked.
  const Case cases[] = {
      {"3",  // every layer in the cover, the half-space also as a cover line
       "    1.0000    1.0000    2.0000    1.0000    2.0000\n"
       "    3.0000    2.0000    3.0000    1.5000    2.2000\n"
       " 9999.9990 9999.9990    4.0000    2.3000    2.4000\n"
       "                        4.0000    2.3000    2.4000     REFL. ZONE\n"},
      {"0",  // no cover
       "    1.0000    1.0000    2.0000    1.0000    2.0000     REFL. ZONE\n"
       "    3.0000    2.0000    3.0000    1.5000    2.2000     REFL. ZONE\n"
       "                        4.0000    2.3000    2.4000     REFL. ZONE\n"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    WriteFileList(folder, HandWrittenDeck(c.mdeck));
    const ProgramRun run = RunIn(folder);
    ASSERT_EQ(run.exitCode, 0) << run.errors << run.listing;
    const std::string title = "          SHORT TITLE                               \n";
    // NLAY, MDECK and ISO. The source at 1.0 km lies on the boundary of layers 1 and 2 and is
    // counted to the lower one, hence ISO = 2.
    const std::string codes = "    3    " + c.mdeck + "    2";
    EXPECT_EQ(folder.Read("ASCII/MODEL___.PSV").rfind(title + codes + "    1     NLAY, MDECK,  ISO,  ISS(4)\n" + c.layers + tail, 0), 0u);
    EXPECT_EQ(folder.Read("ASCII/MODEL___.SH").rfind(title + codes + "    3     NLAY, MDECK,  ISO,  ISS(4)\n" + c.layers + tail, 0), 0u);
    // Diagnostic copies with their own component codes.
    EXPECT_NE(folder.Read("REFLECT21.DAT").find(codes + "    1     NLAY"), std::string::npos);
    EXPECT_NE(folder.Read("REFLECT22.DAT").find(codes + "    2     NLAY"), std::string::npos);
    EXPECT_NE(folder.Read("REFLECT23.DAT").find(codes + "    3     NLAY"), std::string::npos);

    // The angles come back in radians: 30, 60 and 90 degrees are 0.5236, 1.0472 and 1.5708. Five
    // signal samples make ten numbers with zero imaginary parts, eight to a line, so two go to a
    // second line.
    const char* expected[] = {
        " DOUBLE COUPLE SOURCE\n DIGITIZED SOURCE SIGNAL\n",
        "      DEPTH         P-VELOCI. CRIT.DIST.   TIME    S-VELOCI. CRIT.DIST.   TIME\n",
        " INDEX OF THE LAYER WITH THE SOURCES    2\n",
        "         1    0.0000    0.0000    1.0000    0.0000    0.0000\n",
        " STRIKE:     0.5236\n DIP:        1.0472\nSLIP:       1.5708\n",
        " LIST OF THE AZIMUTHS :\n\n     10.000    20.000    30.000    40.000    50.000    60.000    70.000\n"
        "     80.000\n",
        "\nDIGITIZED SOURCE SIGNAL: \n\n    0.0000    0.0000    0.5000    0.0000    1.0000    0.0000    0.5000    0.0000\n"
        "    0.0000    0.0000\n",
    };
    for (const char* text : expected) {
      EXPECT_NE(run.listing.find(text), std::string::npos) << text << "\n---\n" << run.listing;
    }
  }
}

std::string BandDeck(const std::string& highCut) {
  std::string deck = CmpWindowDeck(Card({"0.001", "4096", "0", "0", "0.02"}));
  // Ricker signal, no taper, the band from 0 Hz to the high cut.
  deck.replace(deck.find('\n') + 1, 58, SwitchCard({{8, 1}, {9, 1}, {18, 6}, {20, 1}}));
  const size_t window = deck.find(Card({"5.0", "10.0", "40.0", "60.0", "0.0"}));
  deck.replace(window, 50, Card({"0.0", "", "", highCut, "0.0"}));
  return deck;
}

// The trace lasts 0.001 * 4096 = 4.096 s. A high cut of 171.0 Hz gives 171.0 * 4.096 = 700.4, cut
// to 700, which is just allowed; 171.2 Hz gives 701.2, cut to 701, one too many.
TEST(EndToEnd, FrequencyLimitStopsBeforeAnyFileIsTouched) {
  TempFolder atLimit;
  WriteFileList(atLimit, BandDeck("171.0"));  // NFREQ = 700
  const ProgramRun runs = RunIn(atLimit);
  EXPECT_EQ(runs.exitCode, 0) << runs.errors;
  EXPECT_NE(atLimit.Read("ASCII/MODEL___.SH"), "");

  TempFolder beyond;
  WriteFileList(beyond, BandDeck("171.2"));  // NFREQ = 701
  beyond.Write("ASCII/MODEL___.PSV", "the previous run\n");
  const ProgramRun stops = RunIn(beyond);
  EXPECT_NE(stops.exitCode, 0);
  EXPECT_NE(stops.listing.find("\n\n THE MAXIMUM NUMBER OF FREQUENCIES IS       700\n"
                               " THE CALCULATED NUMBER NFREQ = DT*NPTS*(FO-FU)\n"
                               "                             =       701\n"
                               "\n THE JOB WAS CANCELLED BECAUSE OF THE INPUT ERROR MENTIONED ABOVE\n"),
            std::string::npos)
      << stops.listing;
  // The untouched P-SV file and the absent SH file show that the count is checked before either
  // output is opened for writing.
  EXPECT_EQ(beyond.Read("ASCII/MODEL___.PSV"), "the previous run\n");
  EXPECT_FALSE(std::filesystem::exists(beyond / "ASCII/MODEL___.SH"));
}

TEST(EndToEnd, BadInputEndsWithOneLineNamingTheFileAndLeavesOldOutputs) {
  struct Case {
    const char* what;
    std::string fileList;  // "" = none
    std::string deck;
    std::string error;     // expected part of the one line on stderr
  };
  const std::string good = CmpWindowDeck(kCmpSignal);
  std::string badCard = good;
  // The last 256 of the deck is NPTS on the signal card. The replacement has the same length, so
  // the bad text stays in columns 11-20, as the expected error says.
  badCard.replace(badCard.rfind("256"), 3, "2x6");
  // Cut just before the VRED card: nine lines are left and the tenth is the first one missed.
  std::string truncated = good.substr(0, good.find(Card({"9999.0", "0.0"})));
  // Ten characters past column 80, which the error reports as columns 81-90.
  const std::string longPath(90, 'a');
  const Case cases[] = {
      {"no file list", "", good, "REFLECT.DAT: cannot open the file"},
      {"short file list", "MODEL/MODEL___.RMR\n", good, "REFLECT.DAT: line 2: the file ends before this card"},
      {"long path", longPath + "\nASCII/a.PSV\nASCII/a.SH\n", good, "REFLECT.DAT: line 1, columns 81-90:"},
      {"no deck", "MODEL/OTHER.RMR\nASCII/MODEL___.PSV\nASCII/MODEL___.SH\n", good, "OTHER.RMR: cannot open the file"},
      {"bad card", "", badCard, "MODEL___.RMR: line 13, columns 11-20: not an integer: \"       2x6\""},
      {"truncated deck", "", truncated, "MODEL___.RMR: line 10: the file ends before this card"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    WriteFileList(folder, c.deck);
    // An empty fileList otherwise leaves the list from WriteFileList in place, so the deck cases
    // run with a good one; this case alone deletes it.
    if (c.what == std::string("no file list")) std::filesystem::remove(folder / "REFLECT.DAT");
    if (!c.fileList.empty() && c.what != std::string("no file list")) folder.Write("REFLECT.DAT", c.fileList);
    folder.Write("ASCII/MODEL___.PSV", "kept\n");
    const ProgramRun run = RunIn(folder);
    EXPECT_NE(run.exitCode, 0) << c.what;
    EXPECT_NE(run.errors.find(c.error), std::string::npos) << c.what << ": " << run.errors;
    // One newline means one message; a second line on stderr would fail the case.
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << c.what << ": " << run.errors;
    EXPECT_EQ(folder.Read("ASCII/MODEL___.PSV"), "kept\n") << c.what;
  }
}

TEST(EndToEnd, DecksTheProgramCannotRunAreRefusedWithAListingLine) {
  const std::string good = CmpWindowDeck(kCmpSignal);
  struct Case {
    std::string from, to, listing;
  };
  // Each case breaks one rule: 150 distances where 100 are allowed, 1000 samples, a single
  // slowness, and zero extrema, a number by which the Fuchs-Mueller signal would divide.
  const Case cases[] = {
      {Card({"0.25", "2.0", "0.25", "0.0"}), Card({"", "", "", "", "150"}), " NDIST =       150"},
      {kCmpSignal, Card({"0.001", "1000", "0", "2", "0.02"}), " NPTS =      1000 IS NOT A POWER OF TWO"},
      {Card({"1.0", "1.2", "8.0", "10.0", "100"}), Card({"1.0", "1.2", "8.0", "10.0", "1"}), " NP =         1"},
      {kCmpSignal, Card({"0.001", "256", "0", "0", "0.02"}), " NUMBER OF EXTREMA N"},
  };
  for (const Case& c : cases) {
    std::string deck = good;
    // When the text is not in the deck, find returns npos and replace throws, so a case that no
    // longer matches the deck cannot pass unnoticed.
    deck.replace(deck.find(c.from), c.from.size(), c.to);
    TempFolder folder;
    WriteFileList(folder, deck);
    folder.Write("ASCII/MODEL___.SH", "kept\n");
    const ProgramRun run = RunIn(folder);
    EXPECT_NE(run.exitCode, 0) << c.listing;
    EXPECT_NE(run.listing.find(c.listing), std::string::npos) << run.listing;
    // One output existed before and one did not: the first must keep its content and the second
    // must not be created.
    EXPECT_EQ(folder.Read("ASCII/MODEL___.SH"), "kept\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "ASCII/MODEL___.PSV"));
  }
}

// The thread count follows OMP_NUM_THREADS as the OpenMP runtime reads it; the files do not
// depend on it.
TEST(EndToEnd, ThreadCountFollowsOmpNumThreadsWithIdenticalFiles) {
  using platform::testsupport::ScopedEnvironment;
  // In a list such as 5,2 the first number counts; an unset variable, 0 and text that is no number
  // fall back to all cores.
  const struct {
    const char* setting;
    int threads;
  } settings[] = {{"1", 1}, {"3", 3}, {"5,2", 5}, {nullptr, AllCores()}, {"0", AllCores()}, {"many", AllCores()}};
  for (const auto& c : settings) {
    ScopedEnvironment environment("OMP_NUM_THREADS", c.setting);
    EXPECT_EQ(ThreadsToUse(), c.threads) << (c.setting == nullptr ? "unset" : c.setting);
  }
  std::string files[2];
  for (int run = 0; run < 2; ++run) {
    // The program runs as a child process and inherits the variable, so it has to be set before
    // RunIn starts it.
    ScopedEnvironment environment("OMP_NUM_THREADS", run == 0 ? "1" : "3");
    TempFolder folder;
    WriteFileList(folder, CmpWindowDeck(kCmpSignal));
    ASSERT_EQ(RunIn(folder).exitCode, 0);
    files[run] = folder.Read("ASCII/MODEL___.PSV") + folder.Read("ASCII/MODEL___.SH");
  }
  // Two empty results would also be equal, so the size is checked before the comparison means
  // anything.
  EXPECT_GT(files[0].size(), 1000u);
  // Written with == because EXPECT_EQ would print both complete files on a difference.
  EXPECT_TRUE(files[0] == files[1]);
}

TEST(EndToEnd, ProgramLinksNoQtLibrary) {
  TempFolder folder;
  // ldd lists the shared libraries the binary loads, including those pulled in through other
  // libraries.
  const std::string command = "ldd '" STRATAWAVE_BINARY "' > '" + (folder / "ldd.out") + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string libraries = folder.Read("ldd.out");
  // A control for the next check: an empty list would contain no Qt either, so libc must be found
  // first.
  EXPECT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
  EXPECT_EQ(libraries.find("Qt"), std::string::npos) << libraries;
}

}  // namespace
}  // namespace stratawave
