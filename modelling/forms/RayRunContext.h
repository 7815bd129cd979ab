#pragma once
// What the parts of one ray start share: the method and wave kinds chosen, the interface nodes
// of the raster, the velocity raster chosen instead of the model's and the result so far.
#include <cstdint>
#include <string>
#include <vector>

#include "modelling/InterfaceNodes.h"
#include "modelling/forms/ModellingForm.h"

class QPlainTextEdit;

namespace modelling {

struct RayRunContext {
  RayRunSender Sender = RayRunSender::StartButton;
  bool Network = false;
  bool Reflections = false;  // from the layer boundaries, by finite differences only
  bool Direct = true;        // direct and refracted waves
  bool UseZ = false;         // depths are the picks' z fields ("sec.coord." "z-coord.")
  InterfaceNodes Nodes;
  std::string ChosenRaster;  // the velocity raster used instead of the model's, or empty
  bool Computed = false;     // travel times were computed and loaded
  bool DataShotsJoin = false;         // the data shots' files are to be joined afterwards
  std::string EnteredOutputName;      // the output name before the data shots renamed it
  std::vector<std::string> ShotNames; // the data shots' output names, as written
};

// The head of a shot run's log in Memo1, above the shots' lines.
void AppendShotLogHead(QPlainTextEdit& memo);

}  // namespace modelling
