/*
 * Supplies the reference side of the tests: matrix arithmetic in double, random operands,
 * conversions between float and double that keep NaN bits, and comparisons that report the first
 * difference. Most operations go through Matrix::of, which fills a matrix from a function of row
 * and column. The random matrices draw from one generator per thread, so their values depend on
 * the order of the draws since the last reseed.
 */
#include "support/matrix.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <random>

namespace rig {
namespace {

thread_local std::mt19937_64 generator;

// Stricter than ==: 0.0 and −0.0 differ, while a NaN agrees with a NaN of the same bits.
bool haveSameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Accepts any two NaNs, whatever their sign or payload, but still tells 0.0 from −0.0.
bool haveSameValue(double a, double b) { return haveSameBits(a, b) || (std::isnan(a) && std::isnan(b)); }

testing::AssertionResult compare(const Matrix& actual, const Matrix& expected, auto agree) {
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << actual.size() << " elements, expected " << expected.size();
    // Runs over the elements row by row: with 3 columns, k = 5 is reported as element (1, 2).
    for (int k = 0; k < actual.size(); ++k)
        if (!agree(actual[k], expected[k]))
            return testing::AssertionFailure()
                   << "element (" << k / actual.columns << ", " << k % actual.columns << ") is " << actual[k]
                   << ", expected " << expected[k] << "\n  actual " << actual << "\nexpected " << expected;
    return testing::AssertionSuccess();
}

testing::AssertionResult compare(const Batch& actual, const Batch& expected, auto agree) {
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << actual.size() << " objects, expected " << expected.size();
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (auto result = compare(actual[i], expected[i], agree); !result)
            return result << "\nin object " << i;
    return testing::AssertionSuccess();
}

} // namespace

// The first row sets the number of columns, so there must be at least one row, and the others must
// have the same length.
Matrix::Matrix(std::initializer_list<std::initializer_list<double>> rowList)
    : rows(static_cast<int>(rowList.size())), columns(static_cast<int>(rowList.begin()->size())) {
    for (const auto& row : rowList)
        values.insert(values.end(), row);
}

Matrix Matrix::of(int rows, int columns, const std::function<double(int, int)>& element) {
    Matrix a(rows, columns);
    // Calls `element` row by row from left to right. The random matrices rely on this fixed order
    // to be repeatable.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            a(r, c) = element(r, c);
    return a;
}

Matrix column(std::vector<double> values) {
    Matrix x(static_cast<int>(values.size()), 1);
    x.values = std::move(values);
    return x;
}

Matrix identity(int order) { return diagonal(std::vector<double>(order, 1)); }

Matrix diagonal(const std::vector<double>& values) {
    const int order = static_cast<int>(values.size());
    return Matrix::of(order, order, [&](int r, int c) { return r == c ? values[r] : 0; });
}

Matrix transposed(const Matrix& a) {
    return Matrix::of(a.columns, a.rows, [&](int r, int c) { return a(c, r); });
}

Matrix operator+(const Matrix& a, const Matrix& b) {
    return Matrix::of(a.rows, a.columns, [&](int r, int c) { return a(r, c) + b(r, c); });
}

Matrix operator-(const Matrix& a, const Matrix& b) {
    return Matrix::of(a.rows, a.columns, [&](int r, int c) { return a(r, c) - b(r, c); });
}

Matrix operator*(const Matrix& a, const Matrix& b) {
    return Matrix::of(a.rows, b.columns, [&](int r, int c) {
        // The sum is kept in long double and rounded to double once at the end, so where long
        // double is wider the reference is more exact than a plain double loop. The columns of a
        // must equal the rows of b.
        long double total = 0;
        for (int k = 0; k < a.columns; ++k)
            total += static_cast<long double>(a(r, k)) * b(k, c);
        return static_cast<double>(total);
    });
}

Matrix operator*(double scale, const Matrix& a) {
    return Matrix::of(a.rows, a.columns, [&](int r, int c) { return scale * a(r, c); });
}

double norm(const Matrix& a) {
    long double squares = 0;
    for (const long double x : a.values)
        squares += x * x;
    return static_cast<double>(std::sqrt(squares));
}

std::ostream& operator<<(std::ostream& out, const Matrix& a) {
    constexpr int shown = 64;
    out << '(' << std::setprecision(9);
    // Rows are parted by semicolons, as in "(1 2; 3 4)", and output stops after 64 elements.
    for (int k = 0; k < std::min(a.size(), shown); ++k)
        out << (k == 0 ? "" : k % a.columns == 0 ? "; " : " ") << a[k];
    return out << (a.size() > shown ? " ...)" : ")");
}

Matrix integers(int rows, int columns) {
    return Matrix::of(rows, columns, [](int, int) {
        const int draw = static_cast<int>(generator() % 18);
        // Draws 0 to 8 give −9 to −1 and draws 9 to 17 give 1 to 9, so zero never occurs.
        return draw < 9 ? draw - 9 : draw - 8;
    });
}

Matrix reals(int rows, int columns) {
    // Scales a signed 64-bit integer by 2^−63, which gives values from −1 to 1. The conversion to
    // double can round the largest integers up to 2^63, so 1 itself is possible.
    return Matrix::of(rows, columns, [](int, int) { return static_cast<std::int64_t>(generator()) * 0x1p-63; });
}

// Goes back to the default seed, for the calling thread's generator alone.
void reseed() { generator.seed(); }

float narrow(double x) {
    if (!std::isnan(x))
        return static_cast<float>(x);
    // A cast may turn a signalling NaN into a quiet one, so the bits are moved by hand: the sign,
    // a full exponent and the top 23 of the 52 fraction bits, hence the shift by 52 − 23 = 29.
    // 0x7ff8000000000000 becomes 0x7fc00000.
    const auto bits = std::bit_cast<std::uint64_t>(x);
    return std::bit_cast<float>(static_cast<std::uint32_t>((bits >> 63 << 31) | 0x7f800000 | (bits >> 29 & 0x7fffff)));
}

double widen(float x) {
    if (!std::isnan(x))
        return x;
    // The reverse of `narrow`, so a float NaN survives the trip to double and back: 0x7fa00000
    // becomes 0x7ff4000000000000. The bits are held in 64 so that the shifts to the left lose
    // nothing.
    const std::uint64_t bits = std::bit_cast<std::uint32_t>(x);
    return std::bit_cast<double>((bits >> 31 << 63) | 0x7ff0000000000000 | (bits & 0x7fffff) << 29);
}

testing::AssertionResult sameBits(const Matrix& actual, const Matrix& expected) {
    return compare(actual, expected, haveSameBits);
}

testing::AssertionResult sameBits(const Batch& actual, const Batch& expected) {
    return compare(actual, expected, haveSameBits);
}

testing::AssertionResult sameValues(const Matrix& actual, const Matrix& expected) {
    return compare(actual, expected, haveSameValue);
}

testing::AssertionResult sameValues(const Batch& actual, const Batch& expected) {
    return compare(actual, expected, haveSameValue);
}

testing::AssertionResult near(const Matrix& actual, const Matrix& expected, double tolerance) {
    // The tolerance is absolute and applies to each element. The test for equality lets equal
    // infinities agree, as their difference is NaN; a NaN agrees with nothing.
    return compare(actual, expected, [&](double a, double b) { return a == b || std::abs(a - b) <= tolerance; });
}

} // namespace rig
