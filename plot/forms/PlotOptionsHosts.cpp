#include "plot/forms/PlotOptionsHosts.h"

#include <QObject>
#include <map>

namespace plot {
namespace {

std::map<int32_t, PlotOptionsHostWindow>& RegisteredHosts() {
  static std::map<int32_t, PlotOptionsHostWindow> hosts;
  return hosts;
}

}  // namespace

void RegisterPlotOptionsHost(int32_t hostCode, const PlotOptionsHostWindow& host) {
  RegisteredHosts()[hostCode] = host;
  if (host.Window == nullptr) return;
  QObject::connect(host.Window, &QObject::destroyed, [hostCode, window = host.Window] {
    auto found = RegisteredHosts().find(hostCode);
    if (found != RegisteredHosts().end() && found->second.Window == window) RegisteredHosts().erase(found);
  });
}

const PlotOptionsHostWindow* PlotOptionsHostFor(int32_t hostCode) {
  auto found = RegisteredHosts().find(hostCode);
  return found == RegisteredHosts().end() ? nullptr : &found->second;
}

int32_t PlotOptionsHostCodeOf(const QObject* sender) {
  if (sender == nullptr) return 0;
  for (const auto& [code, host] : RegisteredHosts()) {
    if (host.Window == sender || host.OptionsButton == sender) return code;
  }
  return 0;
}

}  // namespace plot
