/*
 * Reads the first two cards of a deck into the title and the switch array and echoes them to the
 * listing. ReadTitleAndSwitches moves the deck on one card at a time, so it must run while the
 * deck still stands before its title card. The switches are stored first and only then turned into
 * text by ListOptions, which looks values up through Choose. Nothing here refuses a switch value;
 * one without a text just leaves no line in the listing.
 */
#include "engines/stratawave/DeckHeader.h"

#include <string>
#include <utility>
#include <vector>

#include "engines/stratawave/FixedFormat.h"

namespace stratawave {

namespace {

// The option text a switch value chooses, or nothing for a value without one.
const char* Choose(int32_t value, const std::vector<std::pair<int32_t, const char*>>& texts) {
  // The list is scanned in order and the first matching key wins. The texts are literals, so the
  // returned pointer stays valid after the temporary list is gone.
  for (const auto& [key, text] : texts) {
    if (key == value) return text;
  }
  return nullptr;
}

void ListOptions(const Switches& ISS, std::ostream& listing) {
  // The array order is the order of the listing. Entries given as plain text or through a
  // conditional are never null: for ISS(16), any value other than 1 gives the second text.
  const char* chosen[] = {
      Choose(ISS[1], {{0, " THE FULL WAVEFIELD IS CALCULATED"},
                      {1, " ONLY PP-REFLECTIONS ARE CONSIDERED"},
                      {2, " ONLY SS-REFLECTIONS ARE CONSIDERED"},
                      {3, " PP- AND SS-REFLECTIONS ARE CONSIDERED"}}),
      Choose(ISS[2], {{0, " FOR TRANSMITTING LAYERS - CONVERSION IS CONSIDERED"},
                      {1, " FOR TRANSMITTING LAYERS - NO CONVERSION (TPS=TSP=0)"}}),
      Choose(ISS[3], {{0, " SEISMOGRAM FOR DISPLACEMENT"},
                      {1, " SEISMOGRAM FOR VELOCITY"},
                      {2, " SEISMOGRAM FOR ACCELERATION"}}),
      Choose(ISS[7], {{1, " NO UPGOING WAVES FROM THE SOURCE ARE CONSIDERED"}}),
      " BESSEL-FUNCTION: ONLY FAR-FIELD APPROXIMATION",
      ISS[16] == 1 ? " NO DIRECT WAVE IS CALCULATED IF MDECK.GE.ISO"
                   : " THE DIRECT WAVE IS CALCULATED EVEN IF MDECK.GE.ISO",
      Choose(ISS[17], {{0, " EXPLOSIVE SOURCE"},
                       {1, " DOUBLE COUPLE SOURCE"},
                       {2, " POINT SOURCE RADIATING P-,SV-AND SH-ENERGY,P-INDEPENDENT"},
                       {4, " LINE SOURCE (2-DIMENSIONAL)"},
                       {5, " EINZELKRAFT"}}),
      Choose(ISS[18], {{0, " FUCHS-MUELLER SIGNAL"},
                       {1, " DELTA-IMPULSE"},
                       {2, " STEP-IMPULSE"},
                       {3, " MOMENTFUNCTION AFTER BRUESTLE"},
                       {4, " NO SOURCE-FUNCTION = SPIKE"},
                       {5, " DIGITIZED SOURCE SIGNAL"},
                       {6, " RICKER WAVELET"},
                       {7, " BERGSCHLAG"}}),
      Choose(ISS[21], {{0, " NO MULTIPLE REFLECTIONS BETWEEN SOURCE AND RECEIVER"},
                       {1, " MULTIPLE REFLECTIONS BETWEEN SOURCE AND RECEIVER ARE CONSIDERED"}}),
  };
  // A null entry marks a switch value without a text and must be skipped, since streaming a null
  // character pointer is undefined.
  for (const char* text : chosen) {
    if (text != nullptr) listing << text << '\n';
  }
}

}  // namespace

void ReadTitleAndSwitches(CardReader& deck, ReflectivityState& state, std::ostream& listing) {
  deck.Next();
  state.title = deck.Text(1, 80);
  listing << FormattedLine().A(state.title).Text();

  deck.Next();
  FormattedLine switches;
  for (int group = 0; group < 5; ++group) {
    for (int item = 0; item < 5; ++item) {
      // Switches are numbered from 1 while both loops count from 0. A group takes ten columns plus
      // two blanks, hence the stride of 12: group 1, item 2 is ISS(8), read from columns 17-18.
      const int index = group * 5 + item + 1;
      state.ISS[index] = deck.Int(1 + group * 12 + item * 2, 2);
      switches.I(state.ISS[index], 2);
    }
    switches.X(2);
  }
  // Slash() ends the switch line and drops the two blanks pending after the last group; Text()
  // adds a second line end, which leaves an empty line before the options.
  listing << switches.Slash().Text();
  ListOptions(state.ISS, listing);
  listing << FormattedLine()
                 .Slash()
                 .Slash()
                 .A(" MAX. NUMBER OF RAY PARAMETERS: ").I(kMaxSlownesses, 5).Slash()
                 .A(" MAX. NUMBER OF FREQUENCIES: ").I(kMaxFrequencies, 5).Slash()
                 .A(" MAX. NUMBER OF LAYERS: ").I(kMaxLayers, 5).Slash()
                 .A(" MAX. NUMBER OF DISTANCIES: ").I(kMaxDistances, 5)
                 .Text();
}

}  // namespace stratawave
