#pragma once
// The routines of the plot engine and of the import that the header defaults and the header
// read call: unit and axis titles, plot-option state and the plot range of a display slot, and
// the import format chosen in the import settings. Those subsystems build on this one, so they
// install their implementation here at start-up. Until one is installed the base class
// applies: no import format, no hand-entered axis titles, and the plot state is left alone.
#include <string>

namespace shell {

class FileHeaderServices {
 public:
  virtual ~FileHeaderServices() = default;

  // Name of the import format selected in the import settings ("RADAN", "SEGY", ...).
  virtual std::string InputFormatName() const { return {}; }

  // Axis titles entered by hand, which a header read keeps.
  virtual bool XAxisNameManual() const { return false; }
  virtual bool YAxisNameManual() const { return false; }

  // A header's plot mode was taken over: every trace is drawn in wiggle mode (NthTrace 1),
  // the first trace is 1, and wiggles are also drawn in point mode when showWiggle is set.
  virtual void TakeOverPlotMode(bool wiggleMode, bool showWiggle) {}

  // Unit and title routines of the plot engine: TimeDimension and YAxisText from the import
  // format, XAxisText from the distance unit, YAxisText from the time unit, and PlotScale and
  // AmplitudeZeroLevel for the import format. They read and write the header globals.
  virtual void SetTimeDimensionForFormat() {}
  virtual void SetDistanceAxisTitle() {}
  virtual void SetTimeAxisTitle() {}
  virtual void SetPointScaleForFormat() {}
  // VelocityDimension (and the frequency unit) from the time and distance units.
  virtual void RefreshVelocityUnit() {}

  // After a header was read for display slot `slot` (1..12): rebuild the depth-axis title,
  // set the slot's plot range from the header for `dataFileName` unless the scaling is manual
  // or `keepPlotRange` is set, and refresh the slot's range values.
  virtual void RefreshDisplaySlot(int slot, const std::string& dataFileName, bool keepPlotRange) {}
};

// The services in use (the base class until others are installed). The object installed is not
// owned and must outlive its installation; nullptr returns to the base class.
FileHeaderServices& CurrentFileHeaderServices();
void SetFileHeaderServices(FileHeaderServices* services);

}  // namespace shell
