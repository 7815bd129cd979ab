/*
 * Sizes the inversion grid and its cell arrays. SetTomography3DGrid must run first, because
 * CreateTomography3DCells takes the node counts and spacing from the run.
 */
#include "modelling/Tomography3DRun.h"

#include <new>

namespace modelling {

void Tomography3DCells::Allocate(int32_t nx, int32_t ny, int32_t nz) {
  nx_ = nx;
  nz_ = nz;
  // Each factor is widened before multiplying, so that the product does not overflow 32 bits.
  values_.assign(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny) * static_cast<std::size_t>(nz), 0.0F);
}

void SetTomography3DGrid(Tomography3DRun& run, const TTomographyRecord& parameters) {
  run.Parameters = parameters;
  run.Nx = parameters.NX + 1;
  run.Ny = parameters.NY + 1;
  run.Nz = parameters.NZ + 1;
  run.D = parameters.SpaceIncrement;
  run.XMin = parameters.XMin;
  run.YMin = parameters.YMin;
  run.ZMin = parameters.ZMin;
}

bool CreateTomography3DCells(Tomography3DRun& run) {
  Tomography3DCells* const arrays[] = {&run.StartSlowness, &run.ChangeLimit, &run.Slowness,  &run.Coverage,
                                       &run.BestSlowness,  &run.Step,        &run.UpdateSum};
  // Written as a negation so that a NaN spacing is refused too.
  if (run.Nx < 1 || run.Ny < 1 || run.Nz < 1 || !(run.D > 0)) return false;
  try {
    for (Tomography3DCells* cells : arrays) cells->Allocate(run.Nx, run.Ny, run.Nz);
  } catch (const std::bad_alloc&) {
    // Arrays allocated before the failure are emptied as well, so none is left half of a set.
    for (Tomography3DCells* cells : arrays) *cells = {};
    return false;
  }
  return true;
}

}  // namespace modelling
