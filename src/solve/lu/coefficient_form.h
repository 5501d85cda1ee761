// Many right-hand sides for one small factor: with the triangles inverted once, the rows of a solution no longer wait
// for each other.
#pragma once

#include "solve/lu/substitution.h"

namespace oktm {

/// Fewer right-hand sides do not repay the inversion.
inline constexpr Index fewestForCoefficients = 3;

/// y = G·b and x = H·y with G = L⁻¹ and H = U⁻¹. Orders 5 and 6 leave their first one and two rows to substitution.
template <int N>
class CoefficientForm {
public:
    using Values = SmallVector<float, N>;

    explicit CoefficientForm(const SmallFactor<float, N>& lu) : f_(lu.f), w_(lu.diagonalReciprocals()) {
        if constexpr (N == 3) {
            invertOrder3();
        } else {
            invertLower();
            invertUpper();
        }
    }

    /// The solution for a permuted right-hand side.
    Values solve(const Values& b) const {
        Values y = b, x;
        OKTM_UNROLL
        for (int i = 1; i < N; ++i)
            y[i] = addTerms(g_[i][0] * b[0], g_[i], b, 1, i) + b[i];
        x[N - 1] = w_[N - 1] * y[N - 1];
        OKTM_UNROLL
        for (int i = N - 2; i >= 0; --i) {
            if (i < substitutedRows)
                x[i] = substituteRow(i, b, x);
            else if (N == 3)
                x[i] = addTerms(w_[i] * y[i], h_[i], y, i + 1, N);
            else
                x[i] = addTerms(h_[i][N - 1] * y[N - 1] + w_[i] * y[i], h_[i], y, i + 1, N - 1);
        }
        return x;
    }

private:
    static constexpr int substitutedRows = std::max(N - 4, 0);

    /// start + a[begin]·x[begin] + … + a[end − 1]·x[end − 1]
    static float addTerms(float start, const Values& a, const Values& x, int begin, int end) {
        OKTM_UNROLL
        for (int j = 0; j < N; ++j)
            if (begin <= j && j < end)
                start += a[j] * x[j];
        return start;
    }

    float substituteRow(int i, const Values& b, const Values& x) const {
        float rest = i == 0 ? b[0] : g_[1][0] * b[0];
        OKTM_UNROLL
        for (int j = N - 1; j > 0; --j)
            if (j > i)
                rest -= f_[i][j] * x[j];
        return w_[i] * (i == 0 ? rest : rest + b[1]);
    }

    void invertLower() {
        for (int i = 1; i < N; ++i) {
            for (int j = 0; j < i; ++j) {
                g_[i][j] = 0 - f_[i][j];
                for (int k = j + 1; k < i; ++k)
                    g_[i][j] -= f_[i][k] * g_[k][j];
            }
        }
    }

    void invertUpper() {
        for (int i = N - 2; i >= substitutedRows; --i) {
            for (int j = i + 1; j < N; ++j) {
                float sum = f_[i][j] * w_[j];
                for (int k = i + 1; k < j; ++k)
                    sum += f_[i][k] * h_[k][j];
                h_[i][j] = -w_[i] * sum;
            }
        }
    }

    /// The same inverses, in a grouping of their own.
    void invertOrder3() {
        g_[1][0] = 0 - f_[1][0];
        g_[2][1] = 0 - f_[2][1];
        g_[2][0] = f_[1][0] * f_[2][1] - f_[2][0];
        h_[1][2] = (0 - w_[1] * f_[1][2]) * w_[2];
        h_[0][1] = (0 - w_[0] * f_[0][1]) * w_[1];
        h_[0][2] = (0 - w_[0]) * (((0 - w_[1] * f_[0][1]) * f_[1][2] + f_[0][2]) * w_[2]);
    }

    SmallMatrix<float, N> f_;
    Values w_;
    SmallMatrix<float, N> g_{}, h_{};
};

} // namespace oktm
