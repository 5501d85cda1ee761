// Scalar models of the library's orders of summation. On random reals they tell every order from every other.
#pragma once

#include <string_view>
#include <vector>

namespace rig {

/// The terms in a grouping such as "(01)(23)4": 0–9 and a–z name terms, _ is +0, and runs add from left to right.
template <class T>
T groupedSum(std::string_view grouping, const std::vector<T>& terms) {
    std::vector<std::vector<T>> open(1);
    const auto close = [&] {
        T total = open.back().at(0);
        for (std::size_t k = 1; k < open.back().size(); ++k)
            total += open.back()[k];
        open.pop_back();
        return total;
    };
    for (const char c : grouping) {
        if (c == '(') {
            open.emplace_back();
        } else if (c != ' ') {
            const T item = c == ')' ? close() : c == '_' ? T{0} : terms.at(c <= '9' ? c - '0' : c - 'a' + 10);
            open.back().push_back(item);
        }
    }
    return close();
}

struct LaneShape {
    int width = 1, sets = 1, step = width * sets;
};

/// `head` terms added to `start` seed lane 0; whole steps go round the lanes of all sets; sets combine in adjacent
/// pairs, lanes fold by halves, and the tail follows in order. Without a whole step, all terms are added in order.
template <class T>
T laneSum(LaneShape shape, const std::vector<T>& terms, long head = 0, T start = 0) {
    const long length = static_cast<long>(terms.size());
    long k = 0;
    if (length - head >= shape.step) {
        for (; k < head; ++k)
            start += terms[k];
        std::vector<T> lanes(shape.width * shape.sets);
        lanes[0] = start;
        for (const long end = length - (length - head) % shape.step; k < end; ++k)
            lanes[(k - head) % lanes.size()] += terms[k];
        for (int distance = shape.width; distance < shape.width * shape.sets; distance *= 2)
            for (int lane = 0; lane + distance < shape.width * shape.sets; ++lane)
                lanes[lane] += lanes[lane + distance];
        for (int half = shape.width / 2; half > 0; half /= 2)
            for (int lane = 0; lane < half; ++lane)
                lanes[lane] += lanes[lane + half];
        start = lanes[0];
    }
    for (; k < length; ++k)
        start += terms[k];
    return start;
}

/// The items of `itemSize` bytes from an address to the next boundary; more than any sum has if they never meet it.
inline long headOf(const void* address, int itemSize, int boundary = 32) {
    const long gap = (boundary - reinterpret_cast<unsigned long>(address) % boundary) % boundary;
    return gap % itemSize == 0 ? gap / itemSize : 1L << 40;
}

} // namespace rig
