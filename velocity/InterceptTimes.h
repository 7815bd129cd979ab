#pragma once
// Layered models from chains of straight segments (adaptation entries of kind 5, each the
// first arrivals of one layer): intercept times and refractor depths of refraction data, layer
// thicknesses and depths of the direct wave of a VSP measurement.
namespace velocity {

struct InterceptGeometry {
  bool Vsp = false;
  float ShotPosition = 0;    // refraction: the source position along the profile
  float ShotOffset = 0;      // VSP: the depth offset of the source
  float VelocityFactor = 1;  // display velocity unit into distance per time unit
};

// Entries 1..AdaptationCount of the adaptation table: velocities made non-negative, then
// - VSP: Intercept := the thickness the layer's segment spans in time, Depth := the depth of
//   its bottom below the source (ShotOffset added);
// - refraction: Intercept := the segment's time extended back to the shot (0 for the first,
//   the direct wave), and Depth of entry j := the depth of the refractor below layer j by the
//   intercept-time method for horizontal layers (the last entry keeps 0). A layer not faster
//   than the one above has no refractor: its depth is 0.
void UpdateInterceptTimes(const InterceptGeometry& geometry);

}  // namespace velocity
