// The transforms' loops on 128-bit vectors, which every processor of the program runs.
#include "shell/numeric/FftLanes.h"

namespace shell::fftlanes {

void ComplexOnVectors128(float* data, int log2, int32_t isign) { ComplexOnLanes<4>(data, log2, isign); }
void RealOnVectors128(float* samples, int log2, bool forward) { RealOnLanes<4>(samples, log2, forward); }

}  // namespace shell::fftlanes
