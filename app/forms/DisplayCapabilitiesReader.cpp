/*
 * Copies the primary screen's properties into the shared Display state, overwriting earlier values
 * on each call.
 */
#include "app/forms/DisplayCapabilitiesReader.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "shell/state/ShellState.h"

namespace shell {

void ReadDisplayCapabilities() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const qreal ratio = screen->devicePixelRatio();
  DisplayCapabilityState& d = Display;
  d.DisplayPlanes = 1;
  d.DisplayBitsPerPixel = screen->depth();
  // Qt gives the size in device-independent pixels; 1536 at a ratio of 1.25 becomes 1920.
  d.DisplayWidth = static_cast<int32_t>(std::lround(screen->size().width() * ratio));
  d.DisplayHeight = static_cast<int32_t>(std::lround(screen->size().height() * ratio));
  d.DisplayColors = d.DisplayBitsPerPixel <= 8 ? (1 << d.DisplayBitsPerPixel) : -1;
}

}  // namespace shell
