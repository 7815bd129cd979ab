#!/usr/bin/python3
"""Writes national_grid_reference.txt: WGS84 points over the Netherlands and Switzerland with
their RD (EPSG 28992), CH1903/LV03 (EPSG 21781) and CH1903+/LV95 (EPSG 2056) coordinates as
pyproj computes them. The trace-header conversion tests compare their own grids with this
table, so the tests do not need pyproj. Run it again (python3-pyproj installed) to renew it."""
import pyproj

GRIDS = {
    "RD": ("EPSG:28992", [50.8 + 0.3 * i for i in range(9)], [3.5 + 0.4 * j for j in range(10)]),
    "LV03": ("EPSG:21781", [45.9 + 0.2 * i for i in range(10)], [6.0 + 0.4 * j for j in range(12)]),
    "LV95": ("EPSG:2056", [45.9 + 0.2 * i for i in range(10)], [6.0 + 0.4 * j for j in range(12)]),
}

with open(__file__.replace(".py", ".txt"), "w") as out:
    out.write("# grid latitude longitude east north (pyproj %s)\n" % pyproj.__version__)
    for name, (crs, latitudes, longitudes) in GRIDS.items():
        to_grid = pyproj.Transformer.from_crs("EPSG:4326", crs, always_xy=True)
        for lat in latitudes:
            for lon in longitudes:
                east, north = to_grid.transform(lon, lat)
                out.write("%s %.4f %.4f %.3f %.3f\n" % (name, lat, lon, east, north))
