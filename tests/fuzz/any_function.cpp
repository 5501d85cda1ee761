/*
 * Turns a byte string into one call of a library function and checks that the returned status fits
 * the arguments. Choices supplies the decisions, and callAnyFunction draws them from one stream in
 * a fixed order: function, sizes, count, spacing, faults, aliasing, then the data while the
 * operands are bound. Adding, dropping or reordering a draw therefore changes what a stored input
 * means. Faults are chosen before the binding but take effect only in run().
 */
#include "fuzz/any_function.h"

#include "support/any_call.h"

#include <climits>
#include <cmath>
#include <limits>

namespace rig {
namespace {

/// Hands out the input's bytes and, when they have run out, a sequence that depends on them.
class Choices {
public:
    explicit Choices(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    int byte() {
        const bool given = next_ < bytes_.size();
        // A missing byte counts as 1, so the state keeps moving after the input ends. The top
        // eight bits serve as the result, because the low bits of a generator modulo 2^64 repeat
        // after short periods.
        state_ = (state_ + (given ? bytes_[next_] : 1)) * 6364136223846793005U + 1442695040888963407U;
        return given ? bytes_[next_++] : static_cast<int>(state_ >> 56);
    }
    int below(int bound) {
        // Bounds above 256 take two bytes, the high one first: with a bound of 300, the bytes 1
        // and 10 give 266. The bound must be positive, and above 65536 some values could not be
        // reached.
        const int high = bound > 256 ? byte() : 0;
        return (high * 256 + byte()) % bound;
    }
    // The last residue is the hit, so for n above 1 a zero byte declines.
    bool oneIn(int n) { return below(n) == n - 1; }

    template <class Item>
    Item among(std::initializer_list<Item> items) {
        return items.begin()[below(static_cast<int>(items.size()))];
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t next_ = 0;
    std::uint64_t state_ = 0;
};

int chooseSize(Choices& choose) { return 1 + choose.below(choose.oneIn(8) ? 40 : 8); }

Spacing chooseSpacing(Choices& choose) {
    using enum Spacing::Strided;
    using enum Spacing::Far;
    // Repeated entries weight the choice: none comes up about half the time. A braced list is
    // evaluated in order, so the bytes are drawn in the order written here.
    return {.strided = choose.among({none, none, none, first, last, all}),
            .padded = choose.oneIn(2),
            .far = choose.oneIn(16) ? choose.among({objects, rows, elements}) : nothing,
            .objectAlignment = choose.among({1, 16, 32}),
            .phase = choose.among({-1, -1, 0, 8, 16, 1, 4}),
            .tablePhase = choose.among({-1, 0, 8})};
}

/// Each matrix has a character of its own, since solvers branch on structure and scale more than on single elements.
Matrix chooseMatrix(Choices& choose, const Function& function, int rows, int columns) {
    const int range = function.isFloat() ? 149 : 1074;
    // The exponents run from −range to range − 1: for float from 2^-149, the smallest subnormal,
    // to 2^148, past the largest finite float.
    const auto anyScale = [&] { return std::ldexp(1.0, choose.below(2 * range) - range); };
    const double infinity = std::numeric_limits<double>::infinity();
    const int character = choose.below(8);
    const double scale = choose.oneIn(4) ? anyScale() : 1;
    return Matrix::of(rows, columns, [&](int r, int c) {
        const double plain = (choose.byte() - 128) / 37.0;
        switch (character) {
        case 0: return scale * (choose.below(3) - 1);
        // The other elements are at most 128/37, about 3.46, in size, so a square matrix is
        // strictly diagonally dominant: with 3 rows, 12 stands against at most 6.92.
        case 1: return scale * (r == c ? 4.0 * rows : plain);
        case 2: return choose.oneIn(4) ? scale * plain : 0;
        case 3: return plain * anyScale();
        case 4: return (r == c) + scale * plain;
        case 5:
            return choose.oneIn(8) ? choose.among<double>({NAN, infinity, -infinity, -0.0, std::ldexp(1.0, -range)})
                                   : plain;
        default: return scale * plain;
        }
    });
}

/// Values that no function accepts, or none for a parameter that may hold any.
Call::Overrides chooseFaults(Choices& choose, const Function& function) {
    Call::Overrides faults;
    if (function.matches("[^_]*_[a-z0-9]*[234]a?_32f")) // the fixed-size functions check nothing
        return faults;
    while (faults.size() < 3 && choose.oneIn(6)) {
        // A parameter of none of the kinds below adds nothing, so the list can stay empty even
        // after a draw.
        const Parameter& parameter = function.parameters[choose.below(static_cast<int>(function.parameters.size()))];
        if (parameter.isPointer())
            faults.emplace_back(parameter.name, 0);
        else if (parameter.name.ends_with("Stride") || parameter.name.ends_with("Offset"))
            faults.emplace_back(parameter.name, choose.among({-8, 2, INT_MAX, INT_MIN}));
        else if (parameter.type == Parameter::Type::integer)
            faults.emplace_back(parameter.name, choose.among({0, -1, INT_MIN}));
    }
    return faults;
}

/// Puts dst on a source that lies in memory as it does. Whether or not the result is promised, it must be safe.
void moveIntoPlace(Call& call, const std::string& source) {
    const Function& function = call.function();
    if (!function.has("dst") || !function.has(source))
        return;
    // Without the same set of layout parameters, dst could not lie in memory as the source does.
    for (const char* suffix : {"ObjectStride", "RowStride", "ElementStride", "PointerOffset"})
        if (function.has(source + suffix) != function.has(std::string("dst") + suffix))
            return;
    const Batch from = call.get(source), to = call.get("dst");
    if (from.size() == to.size() && from[0].rows == to[0].rows && from[0].columns == to[0].columns)
        call.alias("dst", source);
}

// Statuses that valid arguments can still lead to, because of the values in the matrices.
bool isDataError(OktResult status) {
    return status == oktStatusSingular || status == oktStatusZeroDivisor || status == oktStatusNotPositiveDefinite ||
           status == oktStatusNoConvergence || status == oktStatusEigenvectorBreakdown;
}

} // namespace

void callAnyFunction(std::span<const std::uint8_t> bytes) {
    Choices choose(bytes);
    const Function& function = allFunctions()[choose.below(static_cast<int>(allFunctions().size()))];
    const int rows = chooseSize(choose);
    const Dimensions size =
        choose.oneIn(2) ? Dimensions{rows, chooseSize(choose), chooseSize(choose)} : Dimensions{rows, rows, rows};
    const int largest = std::max({size.rows, size.columns, size.inner});
    // The rare large counts shrink as the matrices grow: up to 62 for a largest dimension of 8,
    // since 4000 / 66 is 60, but up to 4 for 40.
    const int count = 1 + choose.below(choose.oneIn(8) ? 2 + 4000 / (largest * largest + 2) : largest > 8 ? 3 : 14);

    Call call(function, {chooseSpacing(choose), count, 1 + choose.below(3)});
    const Call::Overrides faults = chooseFaults(choose, function);
    const bool inPlace = choose.oneIn(4), anyPivots = choose.oneIn(2);
    // Pivots are either the identity permutation or arbitrary indices below order, repeats
    // included.
    bindAnyCall(
        call, size, [&](int r, int c) { return chooseMatrix(choose, function, r, c); },
        [&](int position, int order) { return anyPivots ? choose.below(order) : position; });
    // This follows the binding because it compares the bound shapes. A name that the function
    // lacks leaves the call as it is.
    if (inPlace)
        moveIntoPlace(call, choose.among({"src", "src1", "src2", "src3"}));

    const OktResult status = call.run(faults);
    // Copy and LoadIdentity do not look at the object stride of a single object.
    if (faults.empty() || (count == 1 && function.matches("(Copy|LoadIdentity).*") && status == oktStatusOk))
        EXPECT_TRUE(status == oktStatusOk || isDataError(status)) << status << ": " << call;
    else
        EXPECT_TRUE(isArgumentError(status)) << status << ": " << call;
}

} // namespace rig
