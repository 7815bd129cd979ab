#include "engines/stratawave/ReflectivityMain.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <vector>

#include "engines/stratawave/CodedSeismogramFile.h"
#include "engines/stratawave/DeckHeader.h"
#include "engines/stratawave/DistanceCards.h"
#include "engines/stratawave/DistanceSpectra.h"
#include "engines/stratawave/FileList.h"
#include "engines/stratawave/FixedFormat.h"
#include "engines/stratawave/FrequencyBand.h"
#include "engines/stratawave/InputError.h"
#include "engines/stratawave/LayerModel.h"
#include "engines/stratawave/ParallelLoop.h"
#include "engines/stratawave/SeismogramSynthesis.h"
#include "engines/stratawave/ShSeismograms.h"
#include "engines/stratawave/SlownessGrid.h"
#include "engines/stratawave/SourceDescription.h"
#include "platform/AtomicFileWriter.h"

namespace stratawave {

namespace {

// Files behind the diagnostic units 21, 22 and 23 (ISS(6) = 1), in the working folder.
const char* const kDiagnosticFiles[] = {"REFLECT21.DAT", "REFLECT22.DAT", "REFLECT23.DAT"};

// Reads the whole deck (steps up to the closing of the deck) into `state`.
void ReadDeck(const std::string& path, ReflectivityState& state, std::ostream& listing) {
  CardReader deck(path);
  ReadTitleAndSwitches(deck, state, listing);
  ReadLayerParameters(deck, state.ISS, state.layers, listing);
  ReadSourceDescription(deck, state.ISS, state.layers, state.sources, listing);
  ReadDistances(deck, state.distances, listing);
  ReadTimeWindow(deck, state, listing);
  ReadSlownessGrid(deck, state.ISS, state.slowness, listing);
  ReadFrequencyWindow(deck, state.ISS, state.band, listing);
  ReadSignalCard(deck, state.ISS, state.signal, listing);
  BuildSourceSpectrum(deck, state.ISS, state.signal, state.band, listing);
}

// Puts the whole content of an output file in place of the old one, which stays as it was when
// the run ends before.
void ReplaceFile(const std::string& path, const std::string& content) {
  if (platform::WriteFileAtomically(path, content) != 0) throw InputError(path + ": cannot write the file");
}

void ListFrequencyLimit(int32_t nfreq, std::ostream& listing) {
  listing << FormattedLine()
                 .Slash().Slash()
                 .X(1).A("THE MAXIMUM NUMBER OF FREQUENCIES IS").I(kMaxFrequencies, 10).Slash()
                 .X(1).A("THE CALCULATED NUMBER NFREQ = DT*NPTS*(FO-FU)").Slash()
                 .X(29).A("=").I(nfreq, 10)
                 .Text();
  listing << FormattedLine().Slash().X(1).A("THE JOB WAS CANCELLED BECAUSE OF THE INPUT ERROR MENTIONED ABOVE").Text();
}

// Runs synthesize(d, file, listing, diagnostics) for every distance on `threads` threads, each
// distance into buffers of its own, then appends the buffers in distance order, so that the
// output does not depend on the number of threads.
template <typename Synthesize>
void SynthesizeEveryDistance(int ndist, int threads, std::ostream& file, std::ostream& listing,
                             const DiagnosticUnits& diagnostics, const Synthesize& synthesize) {
  struct Buffers {
    std::ostringstream file, listing, vertical, horizontal, sh;
  };
  std::vector<Buffers> buffers(ndist + 1);
  ParallelFor(1, ndist, threads, [&](int d) {
    Buffers& b = buffers[d];
    const DiagnosticUnits units{diagnostics.vertical ? &b.vertical : nullptr,
                                diagnostics.horizontal ? &b.horizontal : nullptr, diagnostics.sh ? &b.sh : nullptr};
    synthesize(d, b.file, b.listing, units);
  });
  for (int d = 1; d <= ndist; ++d) {
    file << buffers[d].file.str();
    listing << buffers[d].listing.str();
    if (diagnostics.vertical) *diagnostics.vertical << buffers[d].vertical.str();
    if (diagnostics.horizontal) *diagnostics.horizontal << buffers[d].horizontal.str();
    if (diagnostics.sh) *diagnostics.sh << buffers[d].sh.str();
  }
}

// Slownesses whose responses (about 56 KB each) are held at once: enough to keep every core
// busy, few enough to bound the memory.
constexpr int kSlownessBatch = 256;

// The P-SV slowness loop and the synthesis: the responses of a batch of slownesses are computed
// in parallel, then every distance adds them in slowness order, so that the sums do not depend
// on the number of threads. The sums run in parallel over distances and shares of the band.
void ComputePsvSeismograms(ReflectivityState& state, int threads, std::ostream& psv, std::ostream& listing,
                           const DiagnosticUnits& diagnostics) {
  const ModelContext model = MakeModelContext(state);
  const int ndist = state.distances.NDIST, np = state.slowness.NP, nfreq = state.band.NFREQ;
  DistanceSpectra spectra(ndist, nfreq);
  // Batches of equal size, so that the last one does not leave threads idle.
  const int batches = (np + kSlownessBatch - 1) / kSlownessBatch;
  const int batch = (np + batches - 1) / batches;
  std::vector<std::unique_ptr<PsvResponse>> responses(batch);
  for (auto& response : responses) response = std::make_unique<PsvResponse>();
  // Enough summing tasks for every thread also when there are few distances.
  const int shares = std::max(1, std::min(nfreq, (4 * threads + ndist - 1) / std::max(ndist, 1)));
  std::vector<SourceOffsets> offsets(ndist + 1);
  for (int d = 1; d <= ndist; ++d) offsets[d] = OffsetsOf(state, d);
  for (int first = 1; first <= np; first += batch) {
    const int last = std::min(np, first + batch - 1);
    ParallelFor(first, last, threads,
                [&](int k) { AssemblePsvResponse(state, model, k, *responses[k - first]); });
    ParallelFor(0, ndist * shares - 1, threads, [&](int task) {
      const int d = task / shares + 1, share = task % shares;
      const BandRange band{1 + share * nfreq / shares, (share + 1) * nfreq / shares};
      for (int k = first; k <= last; ++k) {
        AddSlownessIntegrand(state, k, d, offsets[d], band, *responses[k - first], spectra);
      }
    });
  }
  SynthesizeEveryDistance(ndist, threads, psv, listing, diagnostics,
                          [&](int d, std::ostream& file, std::ostream& copy, const DiagnosticUnits& units) {
                            SynthesizePsvDistance(state, d, spectra, file, copy, units);
                          });
}

int Run(const std::string& folder, std::ostream& listing, int threads) {
  const FileList files = ReadFileList(folder);
  auto state = std::make_unique<ReflectivityState>();
  ReadDeck(files.deck, *state, listing);
  if (state->band.NFREQ > kMaxFrequencies) {
    ListFrequencyLimit(state->band.NFREQ, listing);
    return kDeckRefused;
  }
  CheckFarFieldDistances(*state);
  std::ostringstream psv, sh;
  std::ostringstream diagnostic[3];
  WriteDeckEcho(psv, *state, 2);
  WriteDeckEcho(sh, *state, 3);
  const bool diagnostics = state->ISS[6] == 1;
  DiagnosticUnits units;
  if (diagnostics) {
    for (int unit = 21; unit <= 23; ++unit) WriteDeckEcho(diagnostic[unit - 21], *state, unit);
    units = {&diagnostic[0], &diagnostic[1], &diagnostic[2]};
  }
  PrepareBand(state->ISS, state->signal, state->layers, state->band);
  const LayerModel& m = state->layers;
  if (state->ISS[21] == 1 && (m.MDECK > m.IRE || m.MDECK > m.ISO)) {
    state->ISS[21] = 0;
    listing << FormattedLine()
                   .A(" SWITCH ISS(21) HAS BEEN CHANGED TO 0 BECAUSE MDECK IS GREATER THEN").Slash()
                   .A(" ISO(SOURCE LAYER) OR IRE(RECEIVER LAYER)")
                   .Text();
  }
  if (state->ISS[5] != 1) {
    const std::vector<Complex> SHSPEC = ComputeShSpectra(*state, threads);
    SynthesizeEveryDistance(state->distances.NDIST, threads, sh, listing, units,
                            [&](int d, std::ostream& file, std::ostream& copy, const DiagnosticUnits& dumps) {
                              SynthesizeShDistance(*state, d, SHSPEC, file, copy, dumps);
                            });
  }
  const bool shOnly = state->ISS[5] != 1 && state->ISS[4] == 3;
  if (!shOnly) ComputePsvSeismograms(*state, threads, psv, listing, units);
  ReplaceFile(files.psv, psv.str());
  ReplaceFile(files.sh, sh.str());
  if (diagnostics) {
    for (int unit = 21; unit <= 23; ++unit) ReplaceFile(folder + "/" + kDiagnosticFiles[unit - 21], diagnostic[unit - 21].str());
  }
  return kRunCompleted;
}

}  // namespace

int ReflectivityMain(const std::string& folder, std::ostream& listing, std::ostream& errors, int threads) {
  try {
    return Run(folder, listing, threads);
  } catch (const DeckRefused& refused) {
    listing << refused.what() << '\n';
    errors << "stratawave:" << refused.what() << '\n';
    return kDeckRefused;
  } catch (const InputError& error) {
    errors << "stratawave: " << error.what() << '\n';
    return kInputError;
  }
}

}  // namespace stratawave
