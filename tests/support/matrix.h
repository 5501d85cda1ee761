// Logical matrices: what a test thinks in, before the rig lays them out in memory.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

namespace rig {

/// Row-major doubles, which hold every float and int exactly. A vector is a matrix of one column or one row.
struct Matrix {
    int rows = 0, columns = 0;
    std::vector<double> values;

    Matrix() = default;
    Matrix(int rows, int columns, double fill = 0) : rows(rows), columns(columns), values(size(), fill) {}
    /// Matrix{{1, 2}, {3, 4}}
    Matrix(std::initializer_list<std::initializer_list<double>> rowList);
    static Matrix of(int rows, int columns, const std::function<double(int r, int c)>& element);

    int size() const { return rows * columns; }
    double& operator()(int r, int c) { return values[r * columns + c]; }
    double operator()(int r, int c) const { return values[r * columns + c]; }
    double& operator[](int k) { return values[k]; }
    double operator[](int k) const { return values[k]; }
};

/// The objects of an array.
using Batch = std::vector<Matrix>;

Matrix column(std::vector<double> values);
Matrix identity(int order);
Matrix diagonal(const std::vector<double>& values);
Matrix transposed(const Matrix& a);
Matrix operator+(const Matrix& a, const Matrix& b);
Matrix operator-(const Matrix& a, const Matrix& b);
Matrix operator*(const Matrix& a, const Matrix& b);
Matrix operator*(double scale, const Matrix& a);
/// The Frobenius norm, safe from overflow and underflow.
double norm(const Matrix& a);
std::ostream& operator<<(std::ostream& out, const Matrix& a);

// Random matrices. Every test starts from the same seed.

/// From 1 to 9 with either sign: every order of summation adds their products exactly.
Matrix integers(int rows, int columns);
/// In (−1, 1), with every bit of the significand in use: orders of summation differ on them.
Matrix reals(int rows, int columns);
void reseed();

/// Conversions that keep the payload of a NaN, signalling or not.
float narrow(double x);
double widen(float x);

// Comparisons, element by element in row-major order:  EXPECT_TRUE(sameBits(call.get("dst"), expected)) << call;

testing::AssertionResult sameBits(const Matrix& actual, const Matrix& expected);
testing::AssertionResult sameBits(const Batch& actual, const Batch& expected);
/// As sameBits, but any NaN stands for any other.
testing::AssertionResult sameValues(const Matrix& actual, const Matrix& expected);
testing::AssertionResult sameValues(const Batch& actual, const Batch& expected);
/// No element is NaN or further than `tolerance` from its counterpart.
testing::AssertionResult near(const Matrix& actual, const Matrix& expected, double tolerance);

} // namespace rig
