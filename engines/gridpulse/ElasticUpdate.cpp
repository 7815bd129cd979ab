#include "engines/gridpulse/ElasticUpdate.h"

#include <algorithm>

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

struct FreeEdges {
  const ElasticState& e;
  int32_t nx, nz;

  static float Weight(int32_t n, int32_t last) { return n == 0 || n == last ? 0.5f : 1.0f; }
  // The coefficient of the value at p in the difference across node n (0..last).
  static float Across(int32_t p, int32_t n, int32_t last) {
    if (n == 0) return p == 1 ? 2.0f : (p == 0 ? -2.0f : 0.0f);
    if (n == last) return p == last ? 2.0f : (p == last - 1 ? -2.0f : 0.0f);
    return p == n + 1 ? 1.0f : (p == n - 1 ? -1.0f : 0.0f);
  }
  float AcrossX(const HaloGrid& g, int32_t x, int32_t z) const {
    if (x == 0) return 2.0f * (g(1, z) - g(0, z));
    if (x == nx) return 2.0f * (g(nx, z) - g(nx - 1, z));
    return g(x + 1, z) - g(x - 1, z);
  }
  float AcrossZ(const HaloGrid& g, int32_t x, int32_t z) const {
    if (z == 0) return 2.0f * (g(x, 1) - g(x, 0));
    if (z == nz) return 2.0f * (g(x, nz) - g(x, nz - 1));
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
    const float wx = Weight(i, nx), wz = Weight(k, nz);
    const float v = f(i, k);
    float links = 0.0f;
    for (int32_t x : {i - 1, i + 1}) {
      if (x >= 0 && x <= nx) links += (Link(c == Horizontal, i, k, x, k) * wz) * (f(x, k) - v);
    }
    for (int32_t z : {k - 1, k + 1}) {
      if (z >= 0 && z <= nz) links += (Link(c == Vertical, i, k, i, z) * wx) * (f(i, z) - v);
    }
    float products = 0.0f;
    for (int32_t x = std::max(i - 1, 0); x <= std::min(i + 1, nx); ++x) {
      products += ((Weight(x, nx) * wz) * Across(i, x, nx)) * (rowModulus(x, k) * AcrossZ(other, x, k));
    }
    for (int32_t z = std::max(k - 1, 0); z <= std::min(k + 1, nz); ++z) {
      products += ((wx * Weight(z, nz)) * Across(k, z, nz)) * (columnModulus(i, z) * AcrossX(other, i, z));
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

float NewU(const ElasticState& e, int32_t i, int32_t k) {
  const HaloGrid &U = e.DispXNow, &Uo = e.DispXOld, &W = e.DispZNow, &l = e.LameLambda, &m = e.ShearModulus;
  const float b = e.ElasticStepCoef(i, k);
  const float mixed = ((((W(i + 1, k + 1) - W(i + 1, k - 1)) * l(i + 1, k)) - ((W(i - 1, k + 1) - W(i - 1, k - 1)) * l(i - 1, k))) +
                       ((W(i + 1, k + 1) - W(i - 1, k + 1)) * m(i, k + 1))) -
                      ((W(i + 1, k - 1) - W(i - 1, k - 1)) * m(i, k - 1));
  const float second =
      ((((U(i + 1, k) - U(i, k)) * (((m(i, k) + m(i + 1, k)) * 2.0f) + (l(i, k) + l(i + 1, k)))) -
        ((U(i, k) - U(i - 1, k)) * (((m(i, k) + m(i - 1, k)) * 2.0f) + (l(i, k) + l(i - 1, k))))) +
       ((U(i, k + 1) - U(i, k)) * (m(i, k) + m(i, k + 1)))) -
      ((U(i, k) - U(i, k - 1)) * (m(i, k) + m(i, k - 1)));
  return mixed * (b * 0.5f) + (((U(i, k) * 2.0f) - Uo(i, k)) + second * b);
}

float NewW(const ElasticState& e, int32_t i, int32_t k) {
  const HaloGrid &U = e.DispXNow, &W = e.DispZNow, &Wo = e.DispZOld, &l = e.LameLambda, &m = e.ShearModulus;
  const float b = e.ElasticStepCoef(i, k);
  const float mixed = ((((U(i + 1, k + 1) - U(i - 1, k + 1)) * l(i, k + 1)) - ((U(i + 1, k - 1) - U(i - 1, k - 1)) * l(i, k - 1))) +
                       ((U(i + 1, k + 1) - U(i + 1, k - 1)) * m(i + 1, k))) -
                      ((U(i - 1, k + 1) - U(i - 1, k - 1)) * m(i - 1, k));
  const float second =
      ((((W(i, k + 1) - W(i, k)) * (((m(i, k) + m(i, k + 1)) * 2.0f) + (l(i, k) + l(i, k + 1)))) -
        ((W(i, k) - W(i, k - 1)) * (((m(i, k) + m(i, k - 1)) * 2.0f) + (l(i, k) + l(i, k - 1))))) +
       ((W(i + 1, k) - W(i, k)) * (m(i, k) + m(i + 1, k)))) -
      ((W(i, k) - W(i - 1, k)) * (m(i, k) + m(i - 1, k)));
  return mixed * (b * 0.5f) + (((W(i, k) * 2.0f) - Wo(i, k)) + second * b);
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
      const float p =
          ((((c(f.old, 0, 0) + c(f.next, 1, 0)) - c(f.old, 1, 0)) -
            (((((-2.0f * c(f.now, 0, 0)) + c(f.old, 0, 0)) + c(f.next, 1, 0)) - (2.0f * c(f.now, 1, 0))) + c(f.old, 1, 0)) * d) -
           ((((own - (other * 2.0f)) * dt) * (1.0f / (dx * 2.0f))) *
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

void AbsorbNode(FDRunState& s, const EdgeNode& n) {
  ElasticState& e = s.Elastic;
  const Levels u{e.DispXNow, e.DispXOld, e.DispXNew}, w{e.DispZNow, e.DispZOld, e.DispZNew};
  const float newU = AbsorbedValue(s, n, u, w, n.beta, n.alpha);
  const float newW = AbsorbedValue(s, n, w, u, n.alpha, n.beta);
  e.DispXNew(n.x[0][1], n.z[0][1]) = newU;
  e.DispZNew(n.x[0][1], n.z[0][1]) = newW;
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
  const FreeEdges links{e, 0, 0};
  const float alongX = links.Link(true, i, k, i - 1, k) + links.Link(true, i, k, i + 1, k);
  const float acrossX = links.Link(false, i, k, i - 1, k) + links.Link(false, i, k, i + 1, k);
  const float alongZ = links.Link(true, i, k, i, k - 1) + links.Link(true, i, k, i, k + 1);
  const float acrossZ = links.Link(false, i, k, i, k - 1) + links.Link(false, i, k, i, k + 1);
  return e.ElasticStepCoef(i, k) * std::max(alongX + acrossZ, acrossX + alongZ);
}

void UpdateElasticInterior(FDRunState& s) {
  ElasticState& e = s.Elastic;
  const ScalarWaveState& range = s.Scalar;
  const FreeEdges edges{e, s.NX, s.NZ};
  for (int32_t k = range.FirstRow; k <= range.LastRow; ++k) {
    const bool edgeRow = k == 0 || k == s.NZ;
    for (int32_t i = range.FirstColumn; i <= range.LastColumn; ++i) {
      if (edgeRow || i == 0 || i == s.NX) {
        e.DispXNew(i, k) = edges.NewValue(Horizontal, i, k);
        e.DispZNew(i, k) = edges.NewValue(Vertical, i, k);
      } else {
        e.DispXNew(i, k) = NewU(e, i, k);
        e.DispZNew(i, k) = NewW(e, i, k);
      }
    }
  }
}

void AbsorbElasticEdges(FDRunState& s) {
  const ElasticState& e = s.Elastic;
  const int32_t nx = s.NX, nz = s.NZ;
  if (s.FreeSurface != 1) {
    for (int32_t i = 2; i <= nx - 2; ++i) AbsorbNode(s, RowNode(i, 0, 1, e.EdgePTop[i], e.EdgeSTop[i]));
  }
  for (int32_t i = 2; i <= nx - 2; ++i) AbsorbNode(s, RowNode(i, nz, -1, e.EdgePBottom[i], e.EdgeSBottom[i]));
  for (int32_t k = 2; k <= nz - 2; ++k) AbsorbNode(s, ColumnNode(k, 0, 1, e.EdgePLeft[k], e.EdgeSLeft[k]));
  for (int32_t k = 2; k <= nz - 2; ++k) AbsorbNode(s, ColumnNode(k, nx, -1, e.EdgePRight[k], e.EdgeSRight[k]));
}

void RotateElasticLevels(FDRunState& s) {
  ElasticState& e = s.Elastic;
  for (int32_t k = 0; k <= s.NZ; ++k) {
    for (int32_t i = 0; i <= s.NX; ++i) {
      e.DispXOld(i, k) = e.DispXNow(i, k);
      e.DispZOld(i, k) = e.DispZNow(i, k);
      e.DispXNow(i, k) = e.DispXNew(i, k);
      e.DispZNow(i, k) = e.DispZNew(i, k);
    }
  }
}

}  // namespace gridpulse
