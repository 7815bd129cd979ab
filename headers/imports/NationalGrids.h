#pragma once
// WGS84 latitude and longitude (decimal degrees, north and east positive) into the Dutch RD grid
// and the Swiss CH1903 (LV03) grid by the approximation formulas the two national survey
// agencies publish: the RD polynomial of Schreutelkamp and Strang van Hees and swisstopo's
// approximate formulas. Both hold to about a metre within their country.
namespace headerimport {

// x: RD x (east, 155000 at Amersfoort), y: RD y (north, 463000 at Amersfoort).
void LatLonToRD(double latitude, double longitude, double& x, double& y);

// x: Swiss x (north, 200147.07 at the old observatory of Bern), y: Swiss y (east, 600072.37).
void LatLonToCH1903(double latitude, double longitude, double& x, double& y);

}  // namespace headerimport
