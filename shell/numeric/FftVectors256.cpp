// The transforms' loops on 256-bit vectors, built for AVX2 (-mavx2 on x86-64); Fft.cpp takes them
// only on processors that run it.
#include "shell/numeric/FftLanes.h"

#if defined(__x86_64__)
namespace shell::fftlanes {

void ComplexOnVectors256(float* data, int log2, int32_t isign) { ComplexOnLanes<8>(data, log2, isign); }
void RealOnVectors256(float* samples, int log2, bool forward) { RealOnLanes<8>(samples, log2, forward); }

}  // namespace shell::fftlanes
#endif
