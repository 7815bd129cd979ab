#include "engines/gridpulse/ElasticUpdate.h"

namespace gridpulse {
namespace {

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

float MirrorRatio(const ElasticState& e, int32_t x, int32_t z) {
  const float lambda = e.LameLambda(x, z);
  const float denominator = (2.0f * e.ShearModulus(x, z)) + lambda;
  return denominator == 0.0f ? 0.0f : (1.0f / denominator) * lambda;
}

void MirrorElasticHalo(FDRunState& s) {
  ElasticState& e = s.Elastic;
  HaloGrid &U = e.DispXNow, &W = e.DispZNow;
  const int32_t nx = s.NX, nz = s.NZ;
  const auto r = [&](int32_t x, int32_t z) { return MirrorRatio(e, x, z); };
  for (int32_t i = 1; i <= nx - 1; ++i) {
    W(i, -1) = ((U(i + 1, 0) - U(i - 1, 0)) * r(i, 0)) + W(i, 1);
    U(i, -1) = (U(i, 1) + W(i + 1, 0)) - W(i - 1, 0);
  }
  W(0, -1) = ((U(1, 0) - U(0, 0)) * r(0, 0)) + W(0, 0);
  U(0, -1) = (U(0, 0) + W(1, 0)) - W(0, 0);
  W(nx, -1) = ((U(nx, 0) - U(nx - 1, 0)) * r(nx, 0)) + W(nx, 0);
  U(nx, -1) = (U(nx, 0) + W(nx, 0)) - W(nx - 1, 0);
  if (s.BoundaryType != 4) return;

  const int32_t m = nz;
  for (int32_t i = 1; i <= nx - 1; ++i) {
    W(i, m + 1) = W(i, m - 1) - ((U(i + 1, m) - U(i - 1, m)) * r(i, m));
    U(i, m + 1) = U(i, m - 1) - (W(i + 1, m) - W(i - 1, m));
  }
  W(0, m + 1) = W(0, m) - ((U(1, m) - U(0, m)) * r(0, m));
  U(0, m + 1) = U(0, m) - (W(1, m) - W(0, m));
  W(nx, m + 1) = W(nx, m) - ((U(nx, m) - U(nx - 1, m)) * r(nx, m));
  U(nx, m + 1) = U(nx, m) - (W(nx, m) - W(nx - 1, m));

  for (int32_t k = 1; k <= nz - 1; ++k) {
    W(-1, k) = ((U(0, k + 1) - U(0, k - 1)) * r(0, k)) + W(1, k);
    U(-1, k) = (W(0, k + 1) - W(0, k - 1)) + U(1, k);
  }
  W(-1, 0) = ((U(0, 1) - U(0, 0)) * r(0, 0)) + W(0, 0);
  U(-1, 0) = (W(0, 1) - W(0, 0)) + U(0, 0);
  W(-1, nz) = ((U(0, nz) - U(0, nz - 1)) * r(0, nz)) + W(0, nz);
  U(-1, nz) = (W(0, nz) - W(0, nz - 1)) + U(0, nz);

  const int32_t x = nx;
  for (int32_t k = 1; k <= nz - 1; ++k) {
    W(x + 1, k) = W(x - 1, k) - ((U(x, k + 1) - U(x, k - 1)) * r(x, k));
    U(x + 1, k) = U(x - 1, k) - (W(x, k + 1) - W(x, k - 1));
  }
  W(x + 1, 0) = W(x, 0) - ((U(x, 1) - U(x, 0)) * r(x, 0));
  U(x + 1, 0) = U(x, 0) - (W(x, 1) - W(x, 0));
  W(x + 1, nz) = W(x, nz) - ((U(x, nz) - U(x, nz - 1)) * r(x, nz));
  U(x + 1, nz) = U(x, nz) - (W(x, nz) - W(x, nz - 1));
}

void UpdateElasticInterior(FDRunState& s) {
  ElasticState& e = s.Elastic;
  const ScalarWaveState& range = s.Scalar;
  for (int32_t k = range.FirstRow; k <= range.LastRow; ++k) {
    for (int32_t i = range.FirstColumn; i <= range.LastColumn; ++i) {
      e.DispXNew(i, k) = NewU(e, i, k);
      e.DispZNew(i, k) = NewW(e, i, k);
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
