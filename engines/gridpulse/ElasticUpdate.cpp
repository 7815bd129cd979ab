#include "engines/gridpulse/ElasticUpdate.h"

#include <algorithm>
#include <tuple>

namespace gridpulse {
namespace {

// The nodes of a free edge, in the vacuum formulation: the scheme is the gradient of a discrete
// strain energy, a sum over the links between neighbouring nodes of the squared differences
// (moduli summed over the two nodes) and over the nodes of the products of the differences
// across them (lambda du/dx dw/dz and mu du/dz dw/dx, two nodes apart). A node of an edge holds
// half a cell (a quarter at a corner): its links along the edge, its products and its mass are
// weighted by a half, and the differences across it are taken one-sided, doubled to the width
// of two nodes. Nothing beyond the edge is read. Inside, the same energy gives exactly the
// update of NewU and NewW; the energy is never negative, so that the surface stays stable for
// every ratio of the P- and S-wave velocities, and it needs no stress condition of its own: the
// traction at the edge vanishes by the form of the energy.
enum Displacement { Horizontal, Vertical };

// The nodes first..last of the grid along one axis (the margin's included).
struct Span {
  int32_t first, last;
  bool Holds(int32_t n) const { return n >= first && n <= last; }
  bool AtEnd(int32_t n) const { return n == first || n == last; }
};

// The grid's nodes along x and z.
Span ColumnsOf(const HaloGrid& g) { return {g.FirstX(), g.LastX()}; }
Span RowsOf(const HaloGrid& g) { return {g.FirstZ(), g.LastZ()}; }

struct FreeEdges {
  const ElasticState& e;
  Span xs, zs;

  static float Weight(int32_t n, Span span) { return span.AtEnd(n) ? 0.5f : 1.0f; }
  // The coefficient of the value at p in the difference across node n of `span`.
  static float Across(int32_t p, int32_t n, Span span) {
    if (n == span.first) return p == span.first + 1 ? 2.0f : (p == span.first ? -2.0f : 0.0f);
    if (n == span.last) return p == span.last ? 2.0f : (p == span.last - 1 ? -2.0f : 0.0f);
    return p == n + 1 ? 1.0f : (p == n - 1 ? -1.0f : 0.0f);
  }
  float AcrossX(const HaloGrid& g, int32_t x, int32_t z) const {
    if (x == xs.first) return 2.0f * (g(x + 1, z) - g(x, z));
    if (x == xs.last) return 2.0f * (g(x, z) - g(x - 1, z));
    return g(x + 1, z) - g(x - 1, z);
  }
  float AcrossZ(const HaloGrid& g, int32_t x, int32_t z) const {
    if (z == zs.first) return 2.0f * (g(x, z + 1) - g(x, z));
    if (z == zs.last) return 2.0f * (g(x, z) - g(x, z - 1));
    return g(x, z + 1) - g(x, z - 1);
  }
  // The link stiffness between nodes a and b: lambda + 2 mu along the displacement, mu across it.
  float Link(bool along, int32_t xa, int32_t za, int32_t xb, int32_t zb) const {
    const HaloGrid &l = e.LameLambda, &m = e.ShearModulus;
    const float shear = m(xa, za) + m(xb, zb);
    return along ? shear * 2.0f + (l(xa, za) + l(xb, zb)) : shear;
  }

  float NewValue(Displacement c, int32_t i, int32_t k) const {
    const HaloGrid& f = c == Horizontal ? e.DispXNow : e.DispZNow;
    const HaloGrid& old = c == Horizontal ? e.DispXOld : e.DispZOld;
    const HaloGrid& other = c == Horizontal ? e.DispZNow : e.DispXNow;
    // The moduli of the products: along a row the one multiplying d(other)/dz, along a column
    // the one multiplying d(other)/dx.
    const HaloGrid& rowModulus = c == Horizontal ? e.LameLambda : e.ShearModulus;
    const HaloGrid& columnModulus = c == Horizontal ? e.ShearModulus : e.LameLambda;
    const float wx = Weight(i, xs), wz = Weight(k, zs);
    const float v = f(i, k);
    float links = 0.0f;
    for (int32_t x : {i - 1, i + 1}) {
      if (xs.Holds(x)) links += (Link(c == Horizontal, i, k, x, k) * wz) * (f(x, k) - v);
    }
    for (int32_t z : {k - 1, k + 1}) {
      if (zs.Holds(z)) links += (Link(c == Vertical, i, k, i, z) * wx) * (f(i, z) - v);
    }
    float products = 0.0f;
    for (int32_t x = std::max(i - 1, xs.first); x <= std::min(i + 1, xs.last); ++x) {
      products += ((Weight(x, xs) * wz) * Across(i, x, xs)) * (rowModulus(x, k) * AcrossZ(other, x, k));
    }
    for (int32_t z = std::max(k - 1, zs.first); z <= std::min(k + 1, zs.last); ++z) {
      products += ((wx * Weight(z, zs)) * Across(k, z, zs)) * (columnModulus(i, z) * AcrossX(other, i, z));
    }
    const float force = links - products * 0.5f;
    return ((v * 2.0f) - old(i, k)) + (force * e.ElasticStepCoef(i, k)) * (1.0f / (wx * wz));
  }
};

// One component at its three levels.
struct Levels {
  const HaloGrid& now;
  const HaloGrid& old;
  HaloGrid& next;
};

// Rows k - 1, k and k + 1 of one array, indexed by x.
struct Neighbourhood {
  const float *up, *at, *down;
  Neighbourhood(const HaloGrid& g, int32_t k) : up(g.Row(k - 1)), at(g.Row(k)), down(g.Row(k + 1)) {}
};

// What the update of the nodes of row k reads.
struct InteriorRow {
  Neighbourhood U, W, l, m;
  const float *Uo, *Wo, *B;
  InteriorRow(const ElasticState& e, int32_t k)
      : U(e.DispXNow, k), W(e.DispZNow, k), l(e.LameLambda, k), m(e.ShearModulus, k), Uo(e.DispXOld.Row(k)),
        Wo(e.DispZOld.Row(k)), B(e.ElasticStepCoef.Row(k)) {}
};

float NewU(const InteriorRow& r, int32_t i) {
  const Neighbourhood &U = r.U, &W = r.W, &l = r.l, &m = r.m;
  const float b = r.B[i];
  const float mixed = ((((W.down[i + 1] - W.up[i + 1]) * l.at[i + 1]) - ((W.down[i - 1] - W.up[i - 1]) * l.at[i - 1])) +
                       ((W.down[i + 1] - W.down[i - 1]) * m.down[i])) -
                      ((W.up[i + 1] - W.up[i - 1]) * m.up[i]);
  const float second =
      ((((U.at[i + 1] - U.at[i]) * (((m.at[i] + m.at[i + 1]) * 2.0f) + (l.at[i] + l.at[i + 1]))) -
        ((U.at[i] - U.at[i - 1]) * (((m.at[i] + m.at[i - 1]) * 2.0f) + (l.at[i] + l.at[i - 1])))) +
       ((U.down[i] - U.at[i]) * (m.at[i] + m.down[i]))) -
      ((U.at[i] - U.up[i]) * (m.at[i] + m.up[i]));
  return mixed * (b * 0.5f) + (((U.at[i] * 2.0f) - r.Uo[i]) + second * b);
}

float NewW(const InteriorRow& r, int32_t i) {
  const Neighbourhood &U = r.U, &W = r.W, &l = r.l, &m = r.m;
  const float b = r.B[i];
  const float mixed = ((((U.down[i + 1] - U.down[i - 1]) * l.down[i]) - ((U.up[i + 1] - U.up[i - 1]) * l.up[i])) +
                       ((U.down[i + 1] - U.up[i + 1]) * m.at[i + 1])) -
                      ((U.down[i - 1] - U.up[i - 1]) * m.at[i - 1]);
  const float second =
      ((((W.down[i] - W.at[i]) * (((m.at[i] + m.down[i]) * 2.0f) + (l.at[i] + l.down[i]))) -
        ((W.at[i] - W.up[i]) * (((m.at[i] + m.up[i]) * 2.0f) + (l.at[i] + l.up[i])))) +
       ((W.at[i + 1] - W.at[i]) * (m.at[i] + m.at[i + 1]))) -
      ((W.at[i] - W.at[i - 1]) * (m.at[i] + m.at[i - 1]));
  return mixed * (b * 0.5f) + (((W.at[i] * 2.0f) - r.Wo[i]) + second * b);
}

// An edge node: `at(d, t)` is the node d steps inwards (0 the edge itself) at offset t along the
// edge; alpha and beta the P- and S-wave velocities of the edge.
struct EdgeNode {
  int32_t x[3][3], z[3][3];  // [d][t + 1]
  float alpha, beta;
};

float AbsorbedValue(const FDRunState& s, const EdgeNode& n, const Levels& f, const Levels& g, float own, float other) {
  const auto c = [&](const HaloGrid& h, int d, int t) { return h(n.x[d][t + 1], n.z[d][t + 1]); };
  const float dt = s.DTCopy, dx = s.DXCopy;
  switch (s.BoundaryType) {
    case 1: {
      const float r = (dt * own) * (1.0f / dx);
      return (1.0f / (r + 1.0f)) * ((r * c(f.next, 1, 0)) + c(f.now, 0, 0));
    }
    case 2: {
      const float r = (dt * n.alpha) * (1.0f / dx);
      return ((c(f.now, 0, 0) + c(f.now, 1, 0)) - c(f.old, 1, 0)) +
             (((c(f.now, 1, 0) - c(f.now, 0, 0)) - (c(f.old, 2, 0) - c(f.old, 1, 0))) * r);
    }
    default: {
      // The second-order condition divides by the edge velocity: an edge in air stays at rest.
      if (own == 0.0f) return 0.0f;
      const float d = (1.0f / (own * dt)) * dx;
      // The curvature along the edge enters with own - 2 other; for the normal component beyond
      // vp = 2 vs that factor turns positive and the condition grows without bound on its own
      // (the wave problem it poses is ill-posed), so it is taken as 0 there.
      const float alongEdge = std::min(own - (other * 2.0f), 0.0f);
      const float p =
          ((((c(f.old, 0, 0) + c(f.next, 1, 0)) - c(f.old, 1, 0)) -
            (((((-2.0f * c(f.now, 0, 0)) + c(f.old, 0, 0)) + c(f.next, 1, 0)) - (2.0f * c(f.now, 1, 0))) + c(f.old, 1, 0)) * d) -
           (((alongEdge * dt) * (1.0f / (dx * 2.0f))) *
            (((((c(f.old, 0, 1) - (c(f.old, 0, 0) * 2.0f)) + c(f.old, 0, -1)) + c(f.next, 1, 1)) - (c(f.next, 1, 0) * 2.0f)) +
             c(f.next, 1, -1)))) *
          (1.0f / (d + 1.0f));
      const float coupling = (((((((c(g.now, 0, 1) - c(g.old, 0, 1)) - c(g.now, 0, -1)) + c(g.old, 0, -1)) + c(g.next, 1, 1)) -
                                c(g.now, 1, 1)) -
                               c(g.next, 1, -1)) +
                              c(g.now, 1, -1));
      return p - (((1.0f / (own * 2.0f)) * (n.beta - n.alpha)) * (1.0f / (d + 1.0f))) * coupling;
    }
  }
}

// The edge condition at node n for the component normal to the edge, which a P wave arriving
// straight at the edge moves (own velocity alpha), and the tangential one (beta).
void AbsorbNode(FDRunState& s, const EdgeNode& n, const Levels& normal, const Levels& tangential) {
  const float newNormal = AbsorbedValue(s, n, normal, tangential, n.alpha, n.beta);
  const float newTangential = AbsorbedValue(s, n, tangential, normal, n.beta, n.alpha);
  normal.next(n.x[0][1], n.z[0][1]) = newNormal;
  tangential.next(n.x[0][1], n.z[0][1]) = newTangential;
}

// On a row w is normal to the edge, on a column u.
void AbsorbRowNode(FDRunState& s, const EdgeNode& n) {
  ElasticState& e = s.Elastic;
  AbsorbNode(s, n, {e.DispZNow, e.DispZOld, e.DispZNew}, {e.DispXNow, e.DispXOld, e.DispXNew});
}

void AbsorbColumnNode(FDRunState& s, const EdgeNode& n) {
  ElasticState& e = s.Elastic;
  AbsorbNode(s, n, {e.DispXNow, e.DispXOld, e.DispXNew}, {e.DispZNow, e.DispZOld, e.DispZNew});
}

// Edge node at `along` on a row (edge row z0, inward step dz) or a column (edge column x0,
// inward step dx).
EdgeNode RowNode(int32_t i, int32_t z0, int32_t dz, float alpha, float beta) {
  EdgeNode n{};
  for (int d = 0; d < 3; ++d)
    for (int t = -1; t <= 1; ++t) n.x[d][t + 1] = i + t, n.z[d][t + 1] = z0 + d * dz;
  n.alpha = alpha, n.beta = beta;
  return n;
}

EdgeNode ColumnNode(int32_t k, int32_t x0, int32_t dx, float alpha, float beta) {
  EdgeNode n{};
  for (int d = 0; d < 3; ++d)
    for (int t = -1; t <= 1; ++t) n.x[d][t + 1] = x0 + d * dx, n.z[d][t + 1] = k + t;
  n.alpha = alpha, n.beta = beta;
  return n;
}

}  // namespace

float ElasticStencilWeight(const ElasticState& e, int32_t i, int32_t k) {
  const FreeEdges links{e, {0, 0}, {0, 0}};
  const float alongX = links.Link(true, i, k, i - 1, k) + links.Link(true, i, k, i + 1, k);
  const float acrossX = links.Link(false, i, k, i - 1, k) + links.Link(false, i, k, i + 1, k);
  const float alongZ = links.Link(true, i, k, i, k - 1) + links.Link(true, i, k, i, k + 1);
  const float acrossZ = links.Link(false, i, k, i, k - 1) + links.Link(false, i, k, i, k + 1);
  return e.ElasticStepCoef(i, k) * std::max(alongX + acrossZ, acrossX + alongZ);
}

void UpdateElasticInterior(FDRunState& s) {
  ElasticState& e = s.Elastic;
  const ScalarWaveState& range = s.Scalar;
  const FreeEdges edges{e, ColumnsOf(e.DispXNow), RowsOf(e.DispXNow)};
  const auto edgeNode = [&](int32_t i, int32_t k) {
    e.DispXNew(i, k) = edges.NewValue(Horizontal, i, k);
    e.DispZNew(i, k) = edges.NewValue(Vertical, i, k);
  };
  for (int32_t k = range.FirstRow; k <= range.LastRow; ++k) {
    if (edges.zs.AtEnd(k)) {
      for (int32_t i = range.FirstColumn; i <= range.LastColumn; ++i) edgeNode(i, k);
      continue;
    }
    int32_t first = range.FirstColumn, last = range.LastColumn;
    if (edges.xs.AtEnd(first)) edgeNode(first++, k);
    if (edges.xs.AtEnd(last) && last >= first) edgeNode(last--, k);
    const InteriorRow r(e, k);
    float* newU = e.DispXNew.Row(k);
    float* newW = e.DispZNew.Row(k);
    for (int32_t i = first; i <= last; ++i) {
      newU[i] = NewU(r, i);
      newW[i] = NewW(r, i);
    }
  }
}

void AbsorbElasticEdges(FDRunState& s) {
  const ElasticState& e = s.Elastic;
  const Span xs = ColumnsOf(e.DispXNow), zs = RowsOf(e.DispXNow);
  // The margin carries the model's edge outward: its velocities are those of the nearest edge node.
  const auto column = [&](int32_t i) { return static_cast<std::size_t>(std::clamp(i, 0, s.NX)); };
  const auto row = [&](int32_t k) { return static_cast<std::size_t>(std::clamp(k, 0, s.NZ)); };
  if (s.FreeSurface != 1) {
    for (int32_t i = xs.first + 2; i <= xs.last - 2; ++i) {
      AbsorbRowNode(s, RowNode(i, zs.first, 1, e.EdgePTop[column(i)], e.EdgeSTop[column(i)]));
    }
  }
  for (int32_t i = xs.first + 2; i <= xs.last - 2; ++i) {
    AbsorbRowNode(s, RowNode(i, zs.last, -1, e.EdgePBottom[column(i)], e.EdgeSBottom[column(i)]));
  }
  for (int32_t k = zs.first + 2; k <= zs.last - 2; ++k) {
    AbsorbColumnNode(s, ColumnNode(k, xs.first, 1, e.EdgePLeft[row(k)], e.EdgeSLeft[row(k)]));
  }
  for (int32_t k = zs.first + 2; k <= zs.last - 2; ++k) {
    AbsorbColumnNode(s, ColumnNode(k, xs.last, -1, e.EdgePRight[row(k)], e.EdgeSRight[row(k)]));
  }
}

void RotateElasticLevels(FDRunState& s) {
  ElasticState& e = s.Elastic;
  const int32_t first = e.DispXNow.FirstX(), count = e.DispXNow.LastX() - first + 1;
  for (int32_t k = e.DispXNow.FirstZ(); k <= e.DispXNow.LastZ(); ++k) {
    for (auto [old, now, next] : {std::tuple{&e.DispXOld, &e.DispXNow, &e.DispXNew}, {&e.DispZOld, &e.DispZNow, &e.DispZNew}}) {
      std::copy_n(now->Row(k) + first, count, old->Row(k) + first);
      std::copy_n(next->Row(k) + first, count, now->Row(k) + first);
    }
  }
}

}  // namespace gridpulse
