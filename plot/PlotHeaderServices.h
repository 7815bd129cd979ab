#pragma once
// The plot engine's side of a header read: the import format of the import settings, unit and
// axis titles, the scale for the import format, the plot mode taken over from a header and the
// plot range of the display slot the header was read for. Installed once at start-up
// (InstallPlotHeaderServices).
#include "shell/profile/FileHeaderServices.h"
#include "shell/profile/WholeFileScanSupport.h"

namespace plot {

class PlotHeaderServices : public shell::FileHeaderServices {
 public:
  // The import settings' format ("inputformat" of the settings file).
  std::string InputFormatName() const override;
  bool XAxisNameManual() const override;
  bool YAxisNameManual() const override;
  void TakeOverPlotMode(bool wiggleMode, bool showWiggle) override;
  void SetTimeDimensionForFormat() override;
  void SetDistanceAxisTitle() override;
  void SetTimeAxisTitle() override;
  void SetPointScaleForFormat() override;
  void RefreshVelocityUnit() override;
  void RefreshDisplaySlot(int slot, const std::string& dataFileName, bool keepPlotRange) override;
};

// The plot setting the whole-file scans follow (trace positions from the trace headers'
// distances) and the comment texts of comment markers from the project's comment file.
class PlotScanServices : public shell::ScanServices {
 public:
  bool TraceHeaderDistances() const override;
  void SetTraceHeaderDistances(bool on) override;
  std::string CommentMarkerText(int32_t marker, const std::string& dataFileName) const override;
};

// Makes the header routines and the whole-file scans call the plot engine (one shared instance
// of each for the program's life).
void InstallPlotHeaderServices();

}  // namespace plot
