#pragma once
// The profile of the section benchmarks (10,000 traces of 1,024 float samples of a damped wave,
// in point mode, one metre and one nanosecond apart), their clock and their Qt application.
#include <QGuiApplication>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/testing/SyntheticProfile.h"

namespace plot::benchsupport {

inline constexpr int32_t kTraces = 10000;
inline constexpr int32_t kSamples = 1024;

using Clock = std::chrono::steady_clock;
inline double Milliseconds(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The benchmarks' Qt application (offscreen unless QT_QPA_PLATFORM says otherwise), made on the
// first call unless the benchmark made its own, and kept to the end of the process: Qt tears
// itself down at exit.
inline void EnsureBenchApplication() {
  static QGuiApplication* application = nullptr;
  if (application != nullptr || QCoreApplication::instance() != nullptr) return;
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "sv_plot_bench";
  static char* argv[] = {name, nullptr};
  application = new QGuiApplication(argc, argv);
}

// Sample s of trace t of the benchmarks' damped wave.
inline float DampedWave(int32_t t, int32_t s) {
  return static_cast<float>(2000.0 * std::sin(0.01 * t + 0.05 * s) * std::exp(-0.002 * s));
}

// Writes traces x samples of a profile as `path` with its header, sample s of trace t being
// value(t, s) and its trace header completed by `header` when given; the header globals describe
// it afterwards.
inline void WriteSectionBenchProfile(const std::string& path, int32_t traces, int32_t samples,
                                     float (*value)(int32_t, int32_t) = DampedWave,
                                     void (*header)(int32_t, shell::TTraceRecord&) = nullptr) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  shell::SetFileHeaderDefaults();
  h.PlotMode = "Pointmode";
  h.PlotScale = 1;
  h.TimeDimension = "ns";
  h.DistanceDimension = "METER";
  shell::testprofile::WriteSyntheticProfile(
      path, {.traces = traces, .samples = static_cast<uint16_t>(samples)},
      [samples, value, header](int32_t t, shell::TTraceRecord& record, shell::SampleArray& trace) {
        if (header != nullptr) header(t, record);
        for (int32_t s = 1; s <= samples; ++s) trace[static_cast<size_t>(s)] = value(t, s);
      });
}

}  // namespace plot::benchsupport
