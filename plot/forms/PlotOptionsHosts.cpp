/*
 * Keeps two registries that link windows to host codes: one host window per code with the routines
 * to call, and any number of further senders. Entries remove themselves through the window's
 * destroyed signal, and lookups go from code to host or from sender to code.
 */
#include "plot/forms/PlotOptionsHosts.h"

#include <QObject>
#include <map>
#include <vector>

namespace plot {
namespace {

std::map<int32_t, PlotOptionsHostWindow>& RegisteredHosts() {
  static std::map<int32_t, PlotOptionsHostWindow> hosts;
  return hosts;
}

struct PlotOptionsSender {
  int32_t HostCode = 0;
  QObject* Window = nullptr;
  QObject* OptionsButton = nullptr;
};

std::vector<PlotOptionsSender>& RegisteredSenders() {
  static std::vector<PlotOptionsSender> senders;
  return senders;
}

}  // namespace

void RegisterPlotOptionsSender(int32_t hostCode, QObject* window, QObject* optionsButton) {
  if (window == nullptr) return;
  RegisteredSenders().push_back({hostCode, window, optionsButton});
  QObject::connect(window, &QObject::destroyed, [window] {
    std::erase_if(RegisteredSenders(), [window](const PlotOptionsSender& s) { return s.Window == window; });
  });
}

void RegisterPlotOptionsHost(int32_t hostCode, const PlotOptionsHostWindow& host) {
  RegisteredHosts()[hostCode] = host;
  if (host.Window == nullptr) return;
  // The window is compared because the code may have been registered anew: if B has replaced A,
  // the end of A must not remove B.
  QObject::connect(host.Window, &QObject::destroyed, [hostCode, window = host.Window] {
    auto found = RegisteredHosts().find(hostCode);
    if (found != RegisteredHosts().end() && found->second.Window == window) RegisteredHosts().erase(found);
  });
}

const PlotOptionsHostWindow* PlotOptionsHostFor(int32_t hostCode) {
  auto found = RegisteredHosts().find(hostCode);
  return found == RegisteredHosts().end() ? nullptr : &found->second;
}

// Hosts are searched before further senders. As 0 means not found, it cannot serve as a host code.
int32_t PlotOptionsHostCodeOf(const QObject* sender) {
  if (sender == nullptr) return 0;
  for (const auto& [code, host] : RegisteredHosts()) {
    if (host.Window == sender || host.OptionsButton == sender) return code;
  }
  for (const PlotOptionsSender& s : RegisteredSenders()) {
    if (s.Window == sender || s.OptionsButton == sender) return s.HostCode;
  }
  return 0;
}

}  // namespace plot
