/*
 * Sorts a set in place by nested exchange passes: first by source, then optionally by code, then
 * by receiver, and last a single walk that numbers the shots and erases repeats. The source pass
 * also sums the distances from which the shot tolerance comes, and the later passes exchange
 * entries only within that tolerance. The tests run it on a copy of the fast sort's input and
 * compare the bytes, so even the order it leaves among equal entries counts.
 */
#pragma once
// The sort of travel-time sets written as the plain exchange passes over the whole set, the
// reference the fast sort must equal in order, shot numbers and deleted repeats.
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "modelling/TravelTimeSort.h"
#include "pickfiles/PickRecord.h"

namespace modelling::testsupport {

inline void ExchangeSortTravelTimePoints(picks::TotalLineGraphRecord& set, int32_t& count, bool renumber, bool byCode,
                                         bool useZ) {
  if (count < 1) return;
  std::vector<picks::LineGraphValueRecord>& v = set.LineGraphValues;
  const auto n = static_cast<std::size_t>(count);
  const auto second = [useZ](const picks::LineGraphValueRecord& e) -> double { return useZ ? e.SourceZ : e.SourceY; };
  const auto rsecond = [useZ](const picks::LineGraphValueRecord& e) -> double { return useZ ? e.ReceiverZ : e.ReceiverY; };
  const auto gap = [&](const picks::LineGraphValueRecord& a, const picks::LineGraphValueRecord& b) {
    return std::abs(static_cast<double>(a.SourceX) - b.SourceX) + std::abs(second(a) - second(b));
  };
  if (renumber) {
    for (std::size_t i = 0; i < n; ++i) v[i].ProfileNumber = 0;
  }
  double sum = 0;
  for (std::size_t b = 0; b + 1 < n; ++b) {
    // Read before pass b exchanges anything; moved below the inner loop, it would change the sum
    // and could change the tolerance.
    sum += std::sqrt(static_cast<double>(v[b].SourceX) * v[b].SourceX + second(v[b]) * second(v[b]));
    for (std::size_t l = b + 1; l < n; ++l) {
      if (second(v[l]) < second(v[b]) || (second(v[l]) == second(v[b]) && v[l].SourceX < v[b].SourceX)) {
        std::swap(v[b], v[l]);
      }
    }
  }
  const double tol = ShotTolerance(sum / count);
  if (byCode) {
    for (std::size_t b = 0; b + 1 < n; ++b) {
      // The gap is measured from the entry that opened the pass, while the codes are compared with
      // whatever stands at b after earlier swaps.
      const picks::LineGraphValueRecord reference = v[b];
      for (std::size_t l = b + 1; l < n; ++l) {
        if (v[l].Code < v[b].Code && gap(v[l], reference) <= tol) std::swap(v[b], v[l]);
      }
    }
  }
  for (std::size_t b = 0; b + 1 < n; ++b) {
    const picks::LineGraphValueRecord reference = v[b];
    for (std::size_t l = b + 1; l < n; ++l) {
      const double rl = static_cast<double>(v[l].ReceiverX) + rsecond(v[l]);
      const double rb = static_cast<double>(v[b].ReceiverX) + rsecond(v[b]);
      // Under byCode the codes must match, or this pass would undo the code order.
      if (rl < rb && gap(v[l], reference) <= tol && (!byCode || v[l].Code == v[b].Code)) std::swap(v[b], v[l]);
    }
  }
  picks::LineGraphValueRecord reference = v[0];
  int32_t shot = 1;
  if (renumber) v[0].ProfileNumber = 1;
  std::size_t i = 1;
  std::size_t m = n;
  while (i < m) {
    if (renumber) v[i].ProfileNumber = shot;
    const double receiverGap = std::abs(static_cast<double>(v[i].ReceiverX) - reference.ReceiverX) +
                               std::abs(rsecond(v[i]) - rsecond(reference));
    if (gap(v[i], reference) > tol) {
      ++shot;
      if (renumber) v[i].ProfileNumber = shot;
      reference = v[i];
    } else if (receiverGap > 1e-10 || std::abs(static_cast<double>(v[i].Time) - reference.Time) > 1e-10) {
      reference = v[i];
    } else {
      // i stays put, since the next entry has moved into its place, and reference remains the last
      // kept entry.
      v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
      --m;
      continue;
    }
    ++i;
  }
  count = static_cast<int32_t>(m);
}

}  // namespace modelling::testsupport
