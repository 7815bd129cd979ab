#include "shell/numeric/FftPlan.h"

#include <array>
#include <cstdint>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>

namespace shell {

namespace {

// The twiddles of every butterfly of one radix-4 pass over sub-transforms of length n, in
// the order of kFftTwiddlesPerButterfly.
std::vector<std::array<float, kFftTwiddlesPerButterfly>> PassTwiddles(std::size_t n) {
  std::vector<std::array<float, kFftTwiddlesPerButterfly>> pass(n / 4);
  for (std::size_t p = 0; p < n / 4; ++p) {
    const double angle = 2.0 * std::numbers::pi * static_cast<double>(p) / static_cast<double>(n);
    pass[p] = {static_cast<float>(std::cos(angle)),       static_cast<float>(std::cos(2.0 * angle)),
               static_cast<float>(std::cos(3.0 * angle)), static_cast<float>(std::sin(angle)),
               static_cast<float>(std::sin(2.0 * angle)), static_cast<float>(std::sin(3.0 * angle))};
  }
  return pass;
}

// The twiddles of the stage's butterflies or steps p < count, each as T values, in the
// layout of FftStage::twiddles.
template <class Twiddle>
std::vector<float> LaidOut(std::size_t count, std::size_t perItem, bool first, Twiddle twiddle) {
  const std::size_t blocks = (count + kFftTwiddleBlock - 1) / kFftTwiddleBlock;
  std::vector<float> table(first ? blocks * perItem * kFftTwiddleBlock : count * perItem);
  for (std::size_t p = 0; p < count; ++p) {
    for (std::size_t t = 0; t < perItem; ++t) {
      const std::size_t at = first ? (p / kFftTwiddleBlock * perItem + t) * kFftTwiddleBlock + p % kFftTwiddleBlock
                                   : p * perItem + t;
      table[at] = twiddle(p, t);
    }
  }
  return table;
}

// The twiddles of a stage whose first pass is over sub-transforms of length n.
std::vector<float> StageTwiddles(FftStageKind kind, std::size_t n, bool first) {
  constexpr std::size_t kPer = kFftTwiddlesPerButterfly;
  switch (kind) {
    case FftStageKind::TwoPasses: {
      const auto outer = PassTwiddles(n);
      const auto inner = PassTwiddles(n / 4);
      return LaidOut(n / 16, kFftTwiddlesPerStep, first, [&](std::size_t p, std::size_t t) {
        return t < 4 * kPer ? outer[p + t / kPer * (n / 16)][t % kPer] : inner[p][t % kPer];
      });
    }
    case FftStageKind::OnePass: {
      const auto pass = PassTwiddles(n);
      return LaidOut(n / 4, kPer, first, [&](std::size_t p, std::size_t t) { return pass[p][t]; });
    }
    case FftStageKind::PassThenFour: {  // n = 16: the four butterflies of the one step
      const auto pass = PassTwiddles(n);
      return LaidOut(1, 4 * kPer, false, [&](std::size_t, std::size_t t) { return pass[t / kPer][t % kPer]; });
    }
    default: return {};
  }
}

// The radix-4 passes (`passes` of them, n = m, m/4, ..) two at a time from the first; the last
// one left alone joins the closing four-point pass where there is one.
std::vector<FftStage> MakeStages(std::size_t m, std::size_t passes) {
  std::vector<FftStage> stages;
  if (m < 4) return stages;
  const bool closingFour = (m >> (2 * passes)) == 4;
  std::size_t pass = 0;
  const auto add = [&](FftStageKind kind, std::size_t passesDone) {
    const std::size_t stride = std::size_t{1} << (2 * pass);
    stages.push_back({kind, stride, StageTwiddles(kind, m / stride, stages.empty())});
    pass += passesDone;
  };
  while (pass < passes) {
    if (pass + 1 < passes) {
      add(FftStageKind::TwoPasses, 2);
    } else if (closingFour) {
      add(FftStageKind::PassThenFour, 1);
      return stages;
    } else {
      add(FftStageKind::OnePass, 1);
    }
  }
  add(closingFour ? FftStageKind::Four : FftStageKind::Eight, 0);
  return stages;
}

std::unique_ptr<FftPlan> MakeFftPlan(int log2) {
  auto plan = std::make_unique<FftPlan>();
  const std::size_t m = std::size_t{1} << log2;
  plan->size = m;
  std::size_t passes = 0;
  for (std::size_t n = m; n > 8; n /= 4) ++passes;
  plan->stages = MakeStages(m, passes);
  plan->realRe.resize(m / 2 + 1);
  plan->realIm.resize(m / 2 + 1);
  for (std::size_t k = 0; k <= m / 2; ++k) {
    const double angle = std::numbers::pi * static_cast<double>(k) / static_cast<double>(m);
    plan->realRe[k] = static_cast<float>(std::cos(angle));
    plan->realIm[k] = static_cast<float>(std::sin(angle));
  }
  return plan;
}

}  // namespace

const FftPlan& FftPlanFor(int log2) {
  static std::array<std::once_flag, kMaxFftLog2 + 1> made;
  static std::array<std::unique_ptr<FftPlan>, kMaxFftLog2 + 1> plans;
  std::call_once(made[static_cast<std::size_t>(log2)],
                 [log2] { plans[static_cast<std::size_t>(log2)] = MakeFftPlan(log2); });
  return *plans[static_cast<std::size_t>(log2)];
}

float* FftWork(std::size_t floats) {
  constexpr std::size_t kAlignment = 64 / sizeof(float);
  // Each thread's work array, kept from call to call.
  thread_local std::vector<float> work;
  if (work.size() < floats + kAlignment) work.resize(floats + kAlignment);
  const auto address = reinterpret_cast<std::uintptr_t>(work.data());
  return work.data() + (kAlignment - address / sizeof(float) % kAlignment) % kAlignment;
}

}  // namespace shell
