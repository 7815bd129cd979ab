#include "shell/numeric/Fft.h"

#include <bit>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "shell/numeric/FftLanes.h"

namespace shell {

namespace {

// log2 of a power-of-two count within the supported range; throws otherwise.
int CheckedFftLog2(int32_t count, int maxLog2, std::size_t needed, std::size_t available, const char* routine) {
  if (count < 1 || (count & (count - 1)) != 0 || count > (int32_t{1} << maxLog2) || needed > available) {
    throw std::invalid_argument(std::string(routine) + ": count " + std::to_string(count) +
                                " is not a supported power of two or the array is too short");
  }
  return std::countr_zero(static_cast<uint32_t>(count));
}

int32_t CheckedSign(int32_t isign) {
  if (isign != 1 && isign != -1) throw std::invalid_argument("ComplexFFT: isign must be +1 or -1");
  return isign;
}

struct FftEntries {
  void (*complex)(float*, int, int32_t);
  void (*real)(float*, int, bool);
};

FftEntries EntriesOf(FftLoops loops) {
  if (!ProcessorRunsFftLoops(loops)) {
    throw std::invalid_argument(std::string("FFT: the processor does not run the loops on ") + FftLoopsName(loops));
  }
#if defined(__x86_64__)
  if (loops == FftLoops::Vectors512) return {fftlanes::ComplexOnVectors512, fftlanes::RealOnVectors512};
  if (loops == FftLoops::Vectors256) return {fftlanes::ComplexOnVectors256, fftlanes::RealOnVectors256};
#endif
  return {fftlanes::ComplexOnVectors128, fftlanes::RealOnVectors128};
}

const FftEntries& ChosenEntries() {
  static const FftEntries entries = EntriesOf(ChosenFftLoops());
  return entries;
}

void ComplexFFTDynArrayOn(const FftEntries& entries, std::span<float> data, int32_t nn, int32_t isign) {
  const int log2 =
      CheckedFftLog2(nn, kMaxFftLog2, 2 * static_cast<std::size_t>(nn), data.size(), "ComplexFFTDynArray");
  entries.complex(data.data(), log2, CheckedSign(isign));
}

void RealFFTOn(const FftEntries& entries, std::span<float> data, int32_t n, int32_t isign) {
  const int log2 = CheckedFftLog2(n, kMaxFftLog2 + 1, static_cast<std::size_t>(n) + 1, data.size(), "RealFFT");
  if (log2 == 0) throw std::invalid_argument("RealFFT: at least 2 samples");
  entries.real(data.data() + 1, log2, isign == 1);
}

}  // namespace

FftLoops ChosenFftLoops() {
  static const FftLoops chosen = ProcessorRunsFftLoops(FftLoops::Vectors512)   ? FftLoops::Vectors512
                                 : ProcessorRunsFftLoops(FftLoops::Vectors256) ? FftLoops::Vectors256
                                                                               : FftLoops::Vectors128;
  return chosen;
}

bool ProcessorRunsFftLoops(FftLoops loops) {
  switch (loops) {
    case FftLoops::Vectors128: return true;
#if defined(__x86_64__)
    case FftLoops::Vectors256: return __builtin_cpu_supports("avx2");
    case FftLoops::Vectors512: return __builtin_cpu_supports("avx512f");
#endif
    default: return false;
  }
}

const char* FftLoopsName(FftLoops loops) {
  switch (loops) {
    case FftLoops::Vectors128: return "128-bit vectors";
    case FftLoops::Vectors256: return "256-bit vectors";
    default: return "512-bit vectors";
  }
}

void ComplexFFT(std::span<float> data, int32_t nn, int32_t isign) {
  const int log2 = CheckedFftLog2(nn, kMaxFftLog2, 2 * static_cast<std::size_t>(nn) + 1, data.size(), "ComplexFFT");
  ChosenEntries().complex(data.data() + 1, log2, CheckedSign(isign));
}

void ComplexFFTDynArray(std::span<float> data, int32_t nn, int32_t isign) {
  ComplexFFTDynArrayOn(ChosenEntries(), data, nn, isign);
}

void ComplexFFTDynArray(std::span<float> data, int32_t nn, int32_t isign, FftLoops loops) {
  ComplexFFTDynArrayOn(EntriesOf(loops), data, nn, isign);
}

void RealFFT(std::span<float> data, int32_t n, int32_t isign) { RealFFTOn(ChosenEntries(), data, n, isign); }

void RealFFT(std::span<float> data, int32_t n, int32_t isign, FftLoops loops) {
  RealFFTOn(EntriesOf(loops), data, n, isign);
}

}  // namespace shell
