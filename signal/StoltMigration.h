#pragma once
// Constant-velocity migration in the frequency-wavenumber domain after Stolt: every point of
// the spectrum moves from its temporal frequency to the vertical wavenumber that a reflector
// of that dip produces, weighted by the obliquity factor kz/k.
//
// The velocity is StepGlobals.CurrentStep.FloatParams[2] in the display velocity unit;
// `velocityTimeFactor` is the number of profile time units in the time unit of that velocity
// (the second factor of plot::GetVelocityUnitAndFactors: 1000 for ms with m/s, 1 for ns with
// m/ns). The increments are those of the readers' migration mode: dt in the profile's time
// unit, df = 1/(NS dt), dk = 1/(N dx) per metre or foot.
//
// Every frequency row and wavenumber column is paired with its negative in the order of the
// discrete Fourier transform (index m of an axis of length N and index N - m), so the spectrum
// of a real section stays Hermitian and zero wavenumber maps onto itself.
#include <cstdint>

#include "signal/FKAxisTransforms.h"

namespace processing {

// Migrates Section.SectionMatrix (f-k layout) in place. Returns at once, leaving the spectrum
// unchanged, when the velocity, ns or dt is not above 0.
void StoltMigrateFK(int32_t nt, int32_t ns, float sampleIncrement, float wavenumberIncrement,
                    float frequencyIncrement, float velocityTimeFactor);

// Migrates VolumeMatrix (3D f-k layout) in place, cross-line wavenumber plane by plane;
// clears platform::CancelProcessing first, reports every 10 planes and stops with the planes
// migrated so far when it is set. The step migrates through FKMigration3DStage below; this form
// is that stage's test oracle (the tests compare the stage with it), not called by the program.
void FKMigrate3D(int32_t ns, int32_t nt, int32_t nl, float sampleIncrement, float wavenumberIncrementX,
                 float wavenumberIncrementY, float frequencyIncrement, float velocityTimeFactor);

// The same migration as a stage of the inverse 3D transform's first pass (FKTransform3DInverse):
// frequency column (b, c) of vector (b - 1) nl + c - 1 migrated as FKMigrate3D does, the
// Nyquist plane c = nl/2 + 1 left as it is; the result equals FKMigrate3D and then the inverse.
// Empty when the velocity, ns or dt is not above 0 (nothing to migrate).
FKVectorStage FKMigration3DStage(int32_t ns, int32_t nt, int32_t nl, float sampleIncrement,
                                 float wavenumberIncrementX, float wavenumberIncrementY, float frequencyIncrement,
                                 float velocityTimeFactor);

}  // namespace processing
