// The movie writer on 1920 x 1088 pictures, a section scrolled by 3 pixels and random noise
// (two independent pictures): the colour conversion alone, an I-picture (conversion and
// coding) and a P-picture predicted from it (conversion, motion search and coding), beside the
// same P-picture coded with the plain exhaustive search, which must give the same bytes. All
// figures are medians over the rounds of one run, with the ratios of the P-pictures to the
// I-picture.
#include <benchmark/benchmark.h>

#include <vector>

#include "analysis/Mpeg.h"
#include "analysis/tests/MpegTestPictures.h"
#include "platform/testing/BenchSupport.h"

namespace {

using analysis::testsupport::MemorySink;
using analysis::testsupport::RgbPicture;
using platform::testsupport::Median;
using platform::testsupport::MedianRatio;
using platform::testsupport::SecondsSince;
using Clock = platform::testsupport::BenchClock;

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1088;
constexpr int32_t kQuantization = 2;  // the recorder's default quality
constexpr int32_t kTolerance = 2000;  // the recorder's tolerance
constexpr int kRounds = 7;

// Counts the bytes and keeps none.
struct CountingSink : analysis::MpegByteSink {
  std::size_t bytes = 0;
  bool Write(const uint8_t*, std::size_t count) override {
    bytes += count;
    return true;
  }
};

double MpegMilliseconds(Clock::time_point start) { return SecondsSince(start) * 1e3; }

// The P-picture of `current` predicted from `reference` with `search`, its bytes in `sink`.
void EncodePredicted(const RgbPicture& reference, const RgbPicture& current, analysis::MotionSearch search,
                     MemorySink& sink) {
  analysis::TMpegImage previous, picture;
  previous.AssignBMP(reference.Bitmap());
  picture.AssignBMP(current.Bitmap());
  analysis::TMpegStream stream;
  stream.AssignStream(sink);
  picture.EncodePMPEG(kQuantization, kTolerance, previous, stream, search);
  stream.Flush();
}

void TimePictures(benchmark::State& state, const RgbPicture& first, const RgbPicture& second) {
  std::vector<double> conversion, intra, predicted, plain;
  bool sameBytes = true;
  for (auto _ : state) {
    // An untimed first round fills the caches and the allocator.
    for (int round = -1; round < kRounds; ++round) {
      analysis::TMpegImage image;
      auto start = Clock::now();
      image.AssignBMP(second.Bitmap());
      const double conversionMs = MpegMilliseconds(start);

      CountingSink sink;
      analysis::TMpeg movie;
      if (!movie.Open(kWidth, kHeight, kQuantization, kTolerance, analysis::TBaseFrequency::bf24hz, sink).empty()) {
        state.SkipWithError("the movie could not be opened");
        return;
      }
      bool error = false;
      start = Clock::now();
      movie.AddIImage(first.Bitmap(), error);
      const double intraMs = MpegMilliseconds(start);
      start = Clock::now();
      movie.AddPImage(second.Bitmap(), error);
      const double predictedMs = MpegMilliseconds(start);
      movie.Close();

      MemorySink fastBytes, plainBytes;
      EncodePredicted(first, second, analysis::FindMotion, fastBytes);
      start = Clock::now();
      EncodePredicted(first, second, analysis::testsupport::PlainFindMotion, plainBytes);
      const double plainMs = MpegMilliseconds(start);
      sameBytes = sameBytes && fastBytes.bytes == plainBytes.bytes && !error;
      benchmark::DoNotOptimize(sink.bytes);
      if (round < 0) continue;
      conversion.push_back(conversionMs);
      intra.push_back(intraMs);
      predicted.push_back(predictedMs);
      // The plain search's P-picture converted two pictures; count one, as AddPImage does.
      plain.push_back(plainMs - conversionMs);
    }
  }
  state.counters["conversion_ms"] = Median(conversion);
  state.counters["I_ms"] = Median(intra);
  state.counters["P_ms"] = Median(predicted);
  state.counters["plain_search_P_ms"] = Median(plain);
  state.counters["P_to_I"] = MedianRatio(predicted, intra);
  state.counters["plain_search_P_to_I"] = MedianRatio(plain, intra);
  state.counters["same_bytes_as_plain"] = sameBytes ? 1 : 0;
}

void ScrolledSection(benchmark::State& state) {
  const RgbPicture first = analysis::testsupport::SectionPicture(kWidth, kHeight, 0);
  const RgbPicture second = analysis::testsupport::SectionPicture(kWidth, kHeight, 3);
  TimePictures(state, first, second);
}

void RandomNoise(benchmark::State& state) {
  const RgbPicture first = analysis::testsupport::NoisePicture(kWidth, kHeight, 1);
  const RgbPicture second = analysis::testsupport::NoisePicture(kWidth, kHeight, 2);
  TimePictures(state, first, second);
}

BENCHMARK(ScrolledSection)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RandomNoise)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
