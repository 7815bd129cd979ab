// The transforms' loops on 512-bit vectors, built for AVX-512F (-mavx512f on x86-64); Fft.cpp takes
// them only on processors that run it.
#include "shell/numeric/FftLanes.h"

#if defined(__x86_64__)
namespace shell::fftlanes {

void ComplexOnVectors512(float* data, int log2, int32_t isign) { ComplexOnLanes<16>(data, log2, isign); }
void RealOnVectors512(float* samples, int log2, bool forward) { RealOnLanes<16>(samples, log2, forward); }

}  // namespace shell::fftlanes
#endif
