#include "modelling/TravelTimeSort.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>
#include <utility>
#include <vector>

namespace modelling {
namespace {

using Entry = picks::LineGraphValueRecord;

// What the passes compare of an entry, taken out of the packed record once.
struct EntryKeys {
  double sourceX = 0;
  double sourceSecond = 0;    // SourceY, or SourceZ when sorting on z
  double receiverSum = 0;     // ReceiverX + receiver second coordinate
  int32_t code = 0;
};

struct SourceKey {
  double second = 0;
  double x = 0;
};

// Sources by their second coordinate, then x.
struct SourceLess {
  bool operator()(const SourceKey& a, const SourceKey& b) const {
    return a.second < b.second || (a.second == b.second && a.x < b.x);
  }
};

double SourceGap(const EntryKeys& a, const EntryKeys& b) {
  return std::abs(a.sourceX - b.sourceX) + std::abs(a.sourceSecond - b.sourceSecond);
}

// Counts of marked positions: marks and prefix sums in O(log n).
class PositionCounter {
 public:
  explicit PositionCounter(int32_t n) : tree_(static_cast<std::size_t>(n) + 1, 0) {}
  void Mark(int32_t position) {
    for (auto i = static_cast<std::size_t>(position) + 1; i < tree_.size(); i += i & (~i + 1)) ++tree_[i];
  }
  // Marked positions below `end`.
  int64_t Before(int32_t end) const {
    int64_t sum = 0;
    for (auto i = static_cast<std::size_t>(end); i > 0; i -= i & (~i + 1)) sum += tree_[i];
    return sum;
  }

 private:
  std::vector<int32_t> tree_;
};

// The order in which exchange passes over `keys` leave the items (b = 0..n-2, l = b+1..n-1, the
// items at b and l exchanged when the key at l is smaller than the key at b), as indices into
// keys, without making the exchanges, of which there are about n^2 / 4 on random keys. The keys
// end in ascending order; what the passes leave is the order within each run of equal keys. For
// the items of one key v only the items of keys up to v matter (larger keys never stop an item
// of v from being exchanged), and of those only whether they are smaller: whenever the pass that
// fills the next place starts at an item of v, that item is carried past every item of v that
// directly follows it and put where the first smaller item stood. So the items of v, taken in
// their original order, form a queue in which each smaller item that follows an item of v moves
// the queue's front to its back. Requires keys that `less` orders (no NaN).
template <class Key, class Less>
std::vector<int32_t> ExchangePassOrder(const std::vector<Key>& keys, Less less) {
  const auto n = static_cast<int32_t>(keys.size());
  // Positions by key, equal keys in the order of their positions.
  std::vector<std::pair<Key, int32_t>> keyed;
  keyed.reserve(keys.size());
  for (int32_t i = 0; i < n; ++i) keyed.emplace_back(keys[static_cast<std::size_t>(i)], i);
  std::sort(keyed.begin(), keyed.end(), [&](const std::pair<Key, int32_t>& a, const std::pair<Key, int32_t>& b) {
    return less(a.first, b.first) || (!less(b.first, a.first) && a.second < b.second);
  });
  std::vector<int32_t> byKey;
  byKey.reserve(keys.size());
  for (const auto& k : keyed) byKey.push_back(k.second);
  PositionCounter smaller(n);
  std::vector<int32_t> order;
  order.reserve(static_cast<std::size_t>(n));
  std::vector<int32_t> queue;
  for (std::size_t first = 0; first < byKey.size();) {
    const Key& key = keys[static_cast<std::size_t>(byKey[first])];
    std::size_t end = first + 1;
    while (end < byKey.size() && !less(key, keys[static_cast<std::size_t>(byKey[end])])) ++end;
    // The queue held in a circle read from `front`; an item joins at the back, just before it.
    queue.clear();
    std::size_t front = 0;
    for (std::size_t i = first; i < end; ++i) {
      const int32_t position = byKey[i];
      queue.insert(queue.begin() + static_cast<std::ptrdiff_t>(front), position);
      if (queue.size() > 1) ++front;
      const int32_t next = i + 1 < end ? byKey[i + 1] : n;
      const int64_t turns = smaller.Before(next) - smaller.Before(position + 1);
      front = static_cast<std::size_t>((static_cast<int64_t>(front) + turns) % static_cast<int64_t>(queue.size()));
    }
    order.insert(order.end(), queue.begin() + static_cast<std::ptrdiff_t>(front), queue.end());
    order.insert(order.end(), queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(front));
    for (std::size_t i = first; i < end; ++i) smaller.Mark(byKey[i]);
    first = end;
  }
  return order;
}

// The exchange passes over a sequence of keys: `ids` (one beside each key) in the order the
// passes leave them.
template <class Key, class Less>
void ExchangePasses(const std::vector<Key>& keys, std::vector<int32_t>& ids, Less less) {
  const std::vector<int32_t> order = ExchangePassOrder(keys, less);
  std::vector<int32_t> sortedIds;
  sortedIds.reserve(ids.size());
  for (int32_t i : order) sortedIds.push_back(ids[static_cast<std::size_t>(i)]);
  ids = std::move(sortedIds);
}

// Disjoint-set forest over the distinct sources.
class SourceGroups {
 public:
  explicit SourceGroups(int32_t n) : parent_(static_cast<std::size_t>(n)) { std::iota(parent_.begin(), parent_.end(), 0); }
  int32_t Root(int32_t i) {
    while (parent_[static_cast<std::size_t>(i)] != i) {
      auto& p = parent_[static_cast<std::size_t>(i)];
      p = parent_[static_cast<std::size_t>(p)];
      i = p;
    }
    return i;
  }
  void Join(int32_t a, int32_t b) { parent_[static_cast<std::size_t>(Root(a))] = Root(b); }

 private:
  std::vector<int32_t> parent_;
};

// The shot group of each position of `placed` (the keys in source order) when "within tol of each
// other" groups the sources into classes in which every two sources are within tol and no
// source is within tol of one outside its class; an empty result when it does not. Within such
// classes the code and receiver passes act on each class alone.
std::vector<int32_t> ShotClassesOfPositions(const std::vector<EntryKeys>& placed, double tol) {
  const int32_t n = static_cast<int32_t>(placed.size());
  // Distinct sources: the sort leaves equal sources side by side.
  std::vector<int32_t> sourceOfPosition(static_cast<std::size_t>(n));
  std::vector<const EntryKeys*> sources;
  for (int32_t p = 0; p < n; ++p) {
    const EntryKeys& k = placed[static_cast<std::size_t>(p)];
    if (sources.empty() || sources.back()->sourceX != k.sourceX || sources.back()->sourceSecond != k.sourceSecond) {
      sources.push_back(&k);
    }
    sourceOfPosition[static_cast<std::size_t>(p)] = static_cast<int32_t>(sources.size()) - 1;
  }
  const int32_t sourceCount = static_cast<int32_t>(sources.size());

  // Sources within tol of each other lie in the same or neighbouring cells of side tol.
  struct CellHash {
    std::size_t operator()(const std::pair<int64_t, int64_t>& c) const {
      return std::hash<int64_t>()(c.first * 1000003 + c.second);
    }
  };
  std::unordered_map<std::pair<int64_t, int64_t>, std::vector<int32_t>, CellHash> cells;
  const auto cellOf = [tol](double v) { return static_cast<int64_t>(std::floor(v / tol)); };
  for (const EntryKeys* k : sources) {
    // Coordinates beyond the cells' range (or not numbers) take the plain loops.
    if (!(std::abs(k->sourceX / tol) < 1e15) || !(std::abs(k->sourceSecond / tol) < 1e15)) return {};
  }
  for (int32_t s = 0; s < sourceCount; ++s) {
    cells[{cellOf(sources[static_cast<std::size_t>(s)]->sourceX), cellOf(sources[static_cast<std::size_t>(s)]->sourceSecond)}]
        .push_back(s);
  }
  SourceGroups groups(sourceCount);
  std::vector<int32_t> neighbourCount(static_cast<std::size_t>(sourceCount), 0);
  for (int32_t s = 0; s < sourceCount; ++s) {
    const EntryKeys& a = *sources[static_cast<std::size_t>(s)];
    const int64_t cx = cellOf(a.sourceX);
    const int64_t cy = cellOf(a.sourceSecond);
    for (int64_t dx = -1; dx <= 1; ++dx) {
      for (int64_t dy = -1; dy <= 1; ++dy) {
        const auto cell = cells.find({cx + dx, cy + dy});
        if (cell == cells.end()) continue;
        for (int32_t t : cell->second) {
          if (t != s && SourceGap(a, *sources[static_cast<std::size_t>(t)]) <= tol) {
            groups.Join(s, t);
            ++neighbourCount[static_cast<std::size_t>(s)];
          }
        }
      }
    }
  }
  // Every class must be a clique: each source has all other members as neighbours.
  std::vector<int32_t> classSize(static_cast<std::size_t>(sourceCount), 0);
  for (int32_t s = 0; s < sourceCount; ++s) ++classSize[static_cast<std::size_t>(groups.Root(s))];
  for (int32_t s = 0; s < sourceCount; ++s) {
    if (neighbourCount[static_cast<std::size_t>(s)] != classSize[static_cast<std::size_t>(groups.Root(s))] - 1) return {};
  }
  std::vector<int32_t> classes(static_cast<std::size_t>(n));
  for (int32_t p = 0; p < n; ++p) classes[static_cast<std::size_t>(p)] = groups.Root(sourceOfPosition[static_cast<std::size_t>(p)]);
  return classes;
}

// The code and receiver passes as plain exchange loops, for sources whose tolerance
// neighbourhoods overlap without forming classes.
void CodeAndReceiverLoops(const std::vector<EntryKeys>& keys, std::vector<int32_t>& order, double tol, bool byCode) {
  const std::size_t n = order.size();
  const auto key = [&](std::size_t position) -> const EntryKeys& { return keys[static_cast<std::size_t>(order[position])]; };
  if (byCode) {
    for (std::size_t b = 0; b + 1 < n; ++b) {
      const EntryKeys reference = key(b);
      for (std::size_t l = b + 1; l < n; ++l) {
        if (key(l).code < key(b).code && SourceGap(key(l), reference) <= tol) std::swap(order[b], order[l]);
      }
    }
  }
  for (std::size_t b = 0; b + 1 < n; ++b) {
    const EntryKeys reference = key(b);
    for (std::size_t l = b + 1; l < n; ++l) {
      if (key(l).receiverSum < key(b).receiverSum && SourceGap(key(l), reference) <= tol &&
          (!byCode || key(l).code == key(b).code)) {
        std::swap(order[b], order[l]);
      }
    }
  }
}

// The code and receiver passes of one class of sources: `positions` in order, the entries there
// in `order` and their keys in `placed` (by position, as the source pass left them).
void CodeAndReceiverPassesOfClass(const std::vector<EntryKeys>& placed, std::vector<int32_t>& order,
                                  const std::vector<int32_t>& positions, bool byCode) {
  const std::size_t m = positions.size();
  if (m < 2) return;
  std::vector<int32_t> ids(m);
  std::vector<const EntryKeys*> keys(m);
  for (std::size_t i = 0; i < m; ++i) {
    ids[i] = order[static_cast<std::size_t>(positions[i])];
    keys[i] = &placed[static_cast<std::size_t>(positions[i])];
  }
  // The passes over the entries first..end - 1 by one of their keys.
  const auto pass = [&](std::size_t first, std::size_t end, auto keyOf) {
    using Key = decltype(keyOf(*keys[0]));
    std::vector<Key> values;
    values.reserve(end - first);
    for (std::size_t i = first; i < end; ++i) values.push_back(keyOf(*keys[i]));
    const std::vector<int32_t> passed = ExchangePassOrder(values, std::less<Key>());
    std::vector<int32_t> passedIds;
    std::vector<const EntryKeys*> passedKeys;
    for (int32_t i : passed) {
      passedIds.push_back(ids[first + static_cast<std::size_t>(i)]);
      passedKeys.push_back(keys[first + static_cast<std::size_t>(i)]);
    }
    std::copy(passedIds.begin(), passedIds.end(), ids.begin() + static_cast<std::ptrdiff_t>(first));
    std::copy(passedKeys.begin(), passedKeys.end(), keys.begin() + static_cast<std::ptrdiff_t>(first));
  };
  const auto receiverOf = [](const EntryKeys& k) { return k.receiverSum; };
  if (byCode) {
    pass(0, m, [](const EntryKeys& k) { return k.code; });
    // The receiver pass exchanges only picks of the same code: each run of one code alone.
    for (std::size_t first = 0; first < m;) {
      std::size_t end = first + 1;
      while (end < m && keys[end]->code == keys[first]->code) ++end;
      pass(first, end, receiverOf);
      first = end;
    }
  } else {
    pass(0, m, receiverOf);
  }
  for (std::size_t i = 0; i < m; ++i) order[static_cast<std::size_t>(positions[i])] = ids[i];
}

}  // namespace

double ShotTolerance(double meanSourceDistance) {
  if (meanSourceDistance >= 10000) return 0.1;
  if (meanSourceDistance >= 1000) return 0.01;
  if (meanSourceDistance >= 100) return 0.001;
  return 0.000001;
}

void SortTravelTimePoints(picks::TotalLineGraphRecord& set, int32_t& count, bool renumber, bool byCode, bool useZ) {
  const int32_t n = picks::ValidPickCount(count, set);
  if (count < 1 || n < 1) return;
  std::vector<Entry>& entries = set.LineGraphValues;
  if (renumber) {
    for (int32_t i = 0; i < n; ++i) entries[static_cast<std::size_t>(i)].ProfileNumber = 0;
  }
  std::vector<EntryKeys> keys(static_cast<std::size_t>(n));
  std::vector<SourceKey> sourceKeys(static_cast<std::size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    const Entry& e = entries[static_cast<std::size_t>(i)];
    EntryKeys& k = keys[static_cast<std::size_t>(i)];
    k.sourceX = e.SourceX;
    k.sourceSecond = useZ ? e.SourceZ : e.SourceY;
    k.receiverSum = static_cast<double>(e.ReceiverX) + (useZ ? e.ReceiverZ : e.ReceiverY);
    k.code = e.Code;
    sourceKeys[static_cast<std::size_t>(i)] = {k.sourceSecond, k.sourceX};
  }

  // Sources first. The tolerance follows the mean distance of the entries that open the steps
  // of the source pass; the entry there is always the one of the largest source so far.
  bool numbers = true;
  for (const EntryKeys& k : keys) numbers = numbers && !std::isnan(k.sourceX) && !std::isnan(k.sourceSecond) &&
                                            !std::isnan(k.receiverSum);
  double distanceSum = 0;
  std::vector<int32_t> order(static_cast<std::size_t>(n));
  std::iota(order.begin(), order.end(), 0);
  if (numbers) {
    const SourceKey* largest = &sourceKeys[0];
    for (std::size_t b = 0; b + 1 < sourceKeys.size(); ++b) {
      if (SourceLess()(*largest, sourceKeys[b])) largest = &sourceKeys[b];
      distanceSum += std::sqrt(largest->x * largest->x + largest->second * largest->second);
    }
    ExchangePasses(sourceKeys, order, SourceLess());
  } else {
    // Coordinates that are not numbers: the passes one exchange at a time, summing as they go.
    std::vector<SourceKey> work = sourceKeys;
    for (std::size_t b = 0; b + 1 < work.size(); ++b) {
      distanceSum += std::sqrt(work[b].x * work[b].x + work[b].second * work[b].second);
      for (std::size_t l = b + 1; l < work.size(); ++l) {
        if (SourceLess()(work[l], work[b])) {
          std::swap(work[b], work[l]);
          std::swap(order[b], order[l]);
        }
      }
    }
  }
  const double tol = ShotTolerance(distanceSum / n);

  // Then codes and receivers within each shot.
  std::vector<EntryKeys> placed;
  if (numbers) {
    placed.reserve(static_cast<std::size_t>(n));
    for (int32_t id : order) placed.push_back(keys[static_cast<std::size_t>(id)]);
  }
  const std::vector<int32_t> classes = numbers ? ShotClassesOfPositions(placed, tol) : std::vector<int32_t>{};
  if (classes.empty()) {
    CodeAndReceiverLoops(keys, order, tol, byCode);
  } else {
    // The positions of each class side by side, in order.
    std::vector<int32_t> byClass(static_cast<std::size_t>(n));
    std::iota(byClass.begin(), byClass.end(), 0);
    std::stable_sort(byClass.begin(), byClass.end(), [&classes](int32_t a, int32_t b) {
      return classes[static_cast<std::size_t>(a)] < classes[static_cast<std::size_t>(b)];
    });
    std::vector<int32_t> positions;
    for (std::size_t i = 0; i < byClass.size();) {
      const int32_t shotClass = classes[static_cast<std::size_t>(byClass[i])];
      positions.clear();
      for (; i < byClass.size() && classes[static_cast<std::size_t>(byClass[i])] == shotClass; ++i) positions.push_back(byClass[i]);
      CodeAndReceiverPassesOfClass(placed, order, positions, byCode);
    }
  }

  std::vector<Entry> sorted;
  sorted.reserve(entries.size());
  for (int32_t id : order) sorted.push_back(entries[static_cast<std::size_t>(id)]);

  // Shot numbers and repeats: a new shot begins where the source leaves the tolerance of the
  // reference; a pick with the reference's receiver and time is a repeat.
  const auto second = [useZ](const Entry& e, bool source) -> double {
    return source ? (useZ ? e.SourceZ : e.SourceY) : (useZ ? e.ReceiverZ : e.ReceiverY);
  };
  std::size_t kept = 1;
  std::size_t reference = 0;
  int32_t shot = 1;
  if (renumber) sorted[0].ProfileNumber = 1;
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    Entry& e = sorted[i];
    const Entry& r = sorted[reference];
    if (renumber) e.ProfileNumber = shot;
    const double sourceGap = std::abs(static_cast<double>(e.SourceX) - r.SourceX) + std::abs(second(e, true) - second(r, true));
    const double receiverGap =
        std::abs(static_cast<double>(e.ReceiverX) - r.ReceiverX) + std::abs(second(e, false) - second(r, false));
    const double timeGap = std::abs(static_cast<double>(e.Time) - r.Time);
    if (sourceGap > tol) {
      ++shot;
      if (renumber) e.ProfileNumber = shot;
    } else if (!(receiverGap > 1e-10 || timeGap > 1e-10)) {
      continue;  // a repeat: receiver and time within 1e-10 of the reference
    }
    sorted[kept] = e;
    reference = kept;
    ++kept;
  }
  std::copy(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(kept), entries.begin());
  entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(kept), entries.begin() + n);
  count = static_cast<int32_t>(kept);
}

void RemoveRepeatedPositions(int32_t& count, picks::TotalLineGraphRecord& set) {
  const int32_t n = picks::ValidPickCount(count, set);
  if (n < 2) return;
  std::vector<Entry>& entries = set.LineGraphValues;
  std::size_t kept = 1;
  for (std::size_t i = 1; i < static_cast<std::size_t>(n); ++i) {
    const Entry& e = entries[i];
    const Entry& k = entries[kept - 1];
    const bool same = static_cast<double>(e.SourceX) == k.SourceX && static_cast<double>(e.SourceY) == k.SourceY &&
                      static_cast<double>(e.ReceiverX) == k.ReceiverX && static_cast<double>(e.ReceiverY) == k.ReceiverY;
    if (same) continue;
    entries[kept++] = e;
  }
  entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(kept), entries.begin() + n);
  count = static_cast<int32_t>(kept);
}

}  // namespace modelling
