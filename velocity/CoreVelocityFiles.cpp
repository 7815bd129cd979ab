/*
 * Turns the cores in use into velocity text files in the project's ASCII and ROHDATA folders. The
 * text of a file is built whole in memory and goes through one atomic write, which shows the error
 * when it fails. The table route writes one row per core, the model route one file per core and
 * then the list of them, whose names stay in TwoDModelNames.
 */
#include "velocity/CoreVelocityFiles.h"

#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"
#include "velocity/CoreData.h"
#include "velocity/VelocityModelFiles.h"
#include "velocity/VelocityState.h"

namespace velocity {
namespace {

constexpr const char* CoreVelocityTitle = "velocity file generated from core data";

std::string WithoutExtension(const std::string& name) {
  const size_t dot = name.find_last_of('.');
  const size_t slash = name.find_last_of('/');
  // A dot before the last slash belongs to a folder: "a.b/line" stays as it is, "a.b/line.dat"
  // becomes "a.b/line".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name;
  return name.substr(0, dot);
}

bool WriteOrReport(const std::string& fileName, const std::string& text) {
  if (platform::WriteFileAtomically(fileName, text) == 0) return true;
  platform::ShowError("error during assignment of file " + fileName);
  return false;
}

// The 1D velocity file of one core: each layer from its top to its base, then the last
// velocity down to a tenth below the last base.
std::string CoreVelocityText(const CoreDataRecord& core) {
  std::string text = std::string(CoreVelocityTitle) + "\r\n \r\n" + shell::FixedField(core.X, 10, 2) + " 0.0\r\n";
  const auto point = [&text](double depth, float velocity) {
    text += shell::FixedField(depth, 10, 6) + " " + shell::FixedField(velocity, 10, 3) + "\r\n";
  };
  // Each layer gives two points of equal velocity, so an inner boundary appears twice and the
  // velocity jumps there. Thicknesses 0.5 and 1.5 give the depths 0, 0.5, 0.5, 2 and then 2 and
  // 2.2 for the tail.
  double top = 0;
  for (int32_t k = 1; k <= core.NumberOfLayers; ++k) {
    const double base = top + core.Thickness[k];
    point(top, core.Velocity[k]);
    point(base, core.Velocity[k]);
    top = base;
  }
  // Needs at least one layer, as slot 0 holds none; the caller skips cores without layers.
  const float last = core.Velocity[core.NumberOfLayers];
  point(top, last);
  point(top + 0.1 * top, last);
  return text;
}

}  // namespace

bool WriteVelocityFileFromCoreData(const std::string& name) {
  const std::string fileName =
      platform::JoinPath(platform::JoinPath(shell::Globals.ProjectDir, "ASCII"), WithoutExtension(name) + ".VLA");
  std::string text = std::string(CoreVelocityTitle) + "\r\n \r\n";
  for (const CoreDataRecord& core : CoreTable.Cores) {
    if (core.NumberOfLayers <= 0) continue;
    text += shell::FixedField(core.X, 10, 2);
    // The place in the row stands for the code, so 100 values follow x whatever layers the core
    // has. A layer with a code outside 1..100 appears nowhere.
    for (int32_t code = 1; code <= MaxCoreLayers; ++code) {
      float velocity = 0;
      for (int32_t k = 1; k <= core.NumberOfLayers; ++k) {
        if (core.LayerCode[k] == code) {
          velocity = core.Velocity[k];
          break;
        }
      }
      text += shell::FixedField(velocity, 10, 3);
    }
    text += "\r\n";
  }
  return WriteOrReport(fileName, text);
}

bool Write2DModelFromCoreData(const std::string& name) {
  const std::string base = WithoutExtension(name);
  const std::string folder = platform::JoinPath(shell::Globals.ProjectDir, "ROHDATA");
  const std::vector<CoreDataRecord>& cores = CoreTable.Cores;
  TwoDModelNames.clear();
  for (size_t i = 1; i < cores.size(); ++i) {
    if (cores[i].NumberOfLayers <= 0) continue;
    std::string number = std::to_string(i);
    // Core 7 becomes "007" and core 42 "042". The size test keeps the unsigned subtraction from
    // wrapping for longer numbers.
    number.insert(0, number.size() < 3 ? 3 - number.size() : 0, '0');
    const std::string velName = platform::FileNameOfPath(base) + "_" + number + ".VEL";
    if (!WriteOrReport(platform::JoinPath(folder, velName), CoreVelocityText(cores[i]))) return false;
    // Added only once its file is written, so the list never names a file that failed.
    TwoDModelNames.push_back(velName);
  }
  const std::string modelName = platform::JoinPath(folder, platform::FileNameOfPath(base) + ".2DM");
  return WriteOrReport(modelName, TwoDModelListText(TwoDModelNames));
}

}  // namespace velocity
