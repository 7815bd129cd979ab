/*
 * Splits a ray file into rays by trying to read two numbers from each line and closing the current
 * ray whenever that fails. The two preceding lines are remembered, since a new shot shows only in
 * their repetition.
 */
#include "modelling/RayFiles.h"

#include <array>
#include <fstream>
#include <sstream>

#include "platform/FileSystem.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace {

std::string WithoutLineEnd(std::string line) {
  // The file is read in binary mode, so a carriage return can remain and would spoil the
  // comparison of lines.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

bool IsShotSeparator(const std::string& line, const std::string& twoBefore) {
  return line.find('/') != std::string::npos && line == twoBefore;
}

}  // namespace

bool ReadRayFile(const std::string& fileName, std::vector<RayFileRay>& rays) {
  rays.clear();
  std::ifstream file(fileName, std::ios::binary);
  if (!file) return false;
  std::string line;
  std::getline(file, line);
  std::array<std::string, 2> before{WithoutLineEnd(line), ""};  // the last line, the one before it
  int32_t shot = 1;
  RayFileRay ray;
  const auto endRay = [&] {
    // Several text lines in a row close an empty ray, which is dropped.
    if (!ray.Points.empty()) rays.push_back(std::move(ray));
    ray = RayFileRay{};
    ray.Shot = shot;
  };
  while (std::getline(file, line)) {
    line = WithoutLineEnd(line);
    std::istringstream fields(line);
    RayFilePoint point;
    if (fields >> point.Z >> point.X) {
      ray.Points.push_back(point);
    } else {
      // The shot rises before endRay, which stores the finished ray under its old number and gives
      // the new one to the next.
      if (IsShotSeparator(line, before[1])) ++shot;
      endRay();
    }
    before = {line, before[0]};
  }
  // The last ray may have no text line after it.
  endRay();
  return true;
}

std::string RayFilePath(const std::string& name) {
  return platform::JoinPath(shell::ProjectSubfolder(shell::Globals.ProjectDir, "ASCII"), name + ".NRA");
}

}  // namespace modelling
