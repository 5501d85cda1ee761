// What the tests of this folder share: tables of groupings by function name, and sums in the element type.
#pragma once

#include "support/rig.h"
#include "support/summation.h"

#include <array>

namespace rig {

/// The groupings at sizes 3 to 6 of the functions that match a pattern. What follows a | is for the last element.
struct GroupingRow {
    const char* pattern;
    std::array<std::string, 4> groupings;
};

/// The grouping of the first row that matches; empty if none does, or if the size has none.
inline std::string groupingOf(const std::vector<GroupingRow>& table, const Function& function, int size, bool isLast) {
    for (const auto& [pattern, groupings] : table) {
        if (size >= 3 && size <= 6 && function.matches(pattern)) {
            const std::string& both = groupings[size - 3];
            return isLast ? both.substr(both.find('|') + 1) : both.substr(0, both.find('|'));
        }
    }
    return "";
}

/// How one sum is formed: in a grouping if it has one, and otherwise in lanes.
struct Summation {
    std::string grouping;
    LaneShape lanes;
    long head = 0;

    /// The products of row r of a with x, and y if there is one: where the grouping says, or last.
    template <class T>
    double of(const Matrix& a, int r, const Matrix& x, std::optional<double> y) const {
        std::vector<T> terms;
        for (int k = 0; k < x.size(); ++k)
            terms.push_back(static_cast<T>(a(r, k)) * static_cast<T>(x[k]));
        if (grouping.empty())
            return y ? laneSum(lanes, terms, head) + static_cast<T>(*y) : laneSum(lanes, terms, head);
        terms.resize('y' - 'a' + 10);
        terms.push_back(static_cast<T>(y.value_or(0)));
        return groupedSum(grouping, terms);
    }

    double of(const Function& function, const Matrix& a, int r, const Matrix& x, std::optional<double> y = {}) const {
        return function.isFloat() ? of<float>(a, r, x, y) : of<double>(a, r, x, y);
    }
};

inline Matrix ones(int rows, int columns) { return {rows, columns, 1.0}; }
inline Matrix negativeZeros(int rows, int columns) { return {rows, columns, -0.0}; }

/// The serial thresholds of the functions that match a pattern.
struct ThresholdRow {
    const char* pattern;
    int contiguous, strided;
};

/// Finds the last serial count of each function from `work`, which gives the estimate for a count.
inline void expectThresholds(const std::vector<ThresholdRow>& table, const CallStep& prepare,
                             const std::function<int(const Function&, int count)>& work) {
    for (const ThresholdRow& row : table) {
        for (const Function& function : functions(row.pattern)) {
            for (const auto& [spacing, threshold] : {std::pair(dense, row.contiguous), {lastStrided, row.strided}}) {
                int count = 1;
                while (work(function, count + 1) <= threshold)
                    ++count;
                expectThreshold(function, spacing, count, prepare);
            }
        }
    }
}

} // namespace rig
