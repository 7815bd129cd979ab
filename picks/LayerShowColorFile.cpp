/*
 * Copies the layer-show colour, thickness and dash tables between shell::LayerShow and a
 * headerless binary file of fixed-size entries. Saving builds the whole content in memory before
 * writing; loading tells the current from the older layout by the file size alone.
 */
#include "picks/LayerShowColorFile.h"

#include <cstdint>
#include <cstring>

#include "platform/AtomicFileWriter.h"
#include "platform/BinaryFile.h"
#include "platform/Prompter.h"
#include "shell/state/ShellState.h"

namespace picks {

bool SaveLayerShowColors(const std::string& fileName) {
  std::string content;
  content.reserve(LayerShowColorFileSize);
  // The tables are 1-based; entry 0 is not stored.
  for (std::size_t k = 1; k <= static_cast<std::size_t>(shell::LayerShowLayerCount); ++k) {
    const int32_t color = static_cast<int32_t>(shell::LayerShow.LayerShowColors[k]);
    char bytes[6];
    // The entry is packed by hand, so no struct padding can enter the file: colour in bytes 0 to
    // 3, then the two flags.
    std::memcpy(bytes, &color, sizeof color);
    bytes[4] = static_cast<char>(shell::LayerShow.LayerThickFlags[k]);
    bytes[5] = static_cast<char>(shell::LayerShow.LayerDashFlags[k]);
    content.append(bytes, sizeof bytes);
  }
  if (platform::WriteFileAtomically(fileName, content) == 0) return true;
  platform::ShowError("error during writing file");
  return false;
}

bool LoadLayerShowColors(const std::string& fileName) {
  platform::BinaryFile file;
  if (!file.Open(fileName, platform::OpenMode::ReadOnly)) {
    platform::ShowError("error during reading file");
    return false;
  }
  const int64_t size = file.Size();
  if (size != LayerShowColorFileSize && size != OldLayerShowColorFileSize) {
    platform::ShowError("wrong fileformat");
    return false;
  }
  std::string content(static_cast<std::size_t>(size), '\0');
  // The whole file is read before a table entry changes, so a failed read leaves the colours
  // untouched.
  if (!file.Read(content.data(), content.size())) {
    platform::ShowError("error during reading file");
    return false;
  }
  const std::size_t width = size == LayerShowColorFileSize ? 6 : 5;
  for (std::size_t k = 1; k <= static_cast<std::size_t>(shell::LayerShowLayerCount); ++k) {
    // Layer 3 starts at byte 12 in the current layout and at byte 10 in the older one.
    const char* bytes = content.data() + (k - 1) * width;
    int32_t color = 0;
    std::memcpy(&color, bytes, sizeof color);
    shell::LayerShow.LayerShowColors[k] = static_cast<platform::Color>(color);
    shell::LayerShow.LayerThickFlags[k] = static_cast<uint8_t>(bytes[4]);
    if (width == 6) shell::LayerShow.LayerDashFlags[k] = static_cast<uint8_t>(bytes[5]);
  }
  return true;
}

}  // namespace picks
