#pragma once
// Plane-wave responses of parts of the layer stack for one slowness and every band frequency:
// the reflectivity R and the transmission T of the layers between an observation layer iA and
// a far end iB (0 = the free surface). D = -1: the stack lies below iA (iA < iB); D = +1: above.
#include "engines/stratawave/FreqMatrix.h"
#include "engines/stratawave/LayerPhaseTerms.h"

namespace stratawave {

// The layer arrays handed to the kernels (1-based): complex velocities VP + i VPI and
// VS + i VSI, density and thickness.
struct LayerArrays {
  const float* VP = nullptr;
  const float* VPI = nullptr;
  const float* VS = nullptr;
  const float* VSI = nullptr;
  const float* RHO = nullptr;
  const float* THICK = nullptr;
};

// Band and switches the kernels read; `reference` gives VP, VS, QP and QS of the dispersive
// phase terms when band.WREF is not 0.
struct KernelContext {
  BandContext band;
  int32_t ISS1 = 0;
  int32_t ISS2 = 0;
  const LayerModel* reference = nullptr;
};

// Reflectivity with all internal multiples and conversions; end flag 1 refers it to the far side
// of layer iA. R21 = -(qP/qS) R12 of layer iA holds by construction.
void CalcLayerStackMatrices1(int iA, int iB, int D, const LayerArrays& layers, float p, const KernelContext& context,
                             FreqMatrix& R, int endFlag);

// Transmission without internal multiples; mode 1 adds the phase across the upper end layer,
// mode 2 across both end layers.
void CalcLayerStackMatrices2(int iA, int iB, int D, const LayerArrays& layers, float p, const KernelContext& context,
                             FreqMatrix& T, int mode);

// Reflectivity and transmission with all internal multiples; mode 2 adds the phases across both
// end layers to T.
void CalcLayerStackMatrices3(int iA, int iB, int D, const LayerArrays& layers, float p, const KernelContext& context,
                             FreqMatrix& T, FreqMatrix& R, int mode);

}  // namespace stratawave
