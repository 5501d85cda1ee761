// How the sums of 3 to 6 products are grouped. Each function names its table; the notation is that of arith/sum.h.
#pragma once

#include "arith/sum.h"
#include "frame/operand.h"

namespace oktm::vector_product {

/// In a grouping, y names the element of the vector that a gaxpy adds.
inline constexpr int addendTerm = SumTree::term('y');

struct Grouping {
    SumTree sum;
    /// For the last element of a matrix-vector product, and for the dot products left over after groups of four.
    SumTree last = sum;
};

struct Groupings {
    Grouping three, four, five, six;

    constexpr Grouping operator[](int n) const { return n == 3 ? three : n == 4 ? four : n == 5 ? five : six; }
};

namespace grouped {

// clang-format off
inline constexpr Groupings inOrder       {{"012"},  {"0123"},      {"01234"},                  {"012345"}};
inline constexpr Groupings inPairs       {{"012"},  {"(01)(23)"},  {"(01)(23)4"},              {"(01)(23)(45)"}};
inline constexpr Groupings fourInPairs   {{"012"},  {"(01)(23)"},  {"(01)(23)4"},              {"(01)(23)45"}};
inline constexpr Groupings alongRows     {{"012"},  {"(02)(13)"},  {"(014)(23)", "(024)(13)"}, {"(024)(135)"}};
inline constexpr Groupings downColumns   {{"012"},  {"(01)(23)"},  {"(014)(23)"},              {"(01)(23)(45)"}};

// What the lane sums of blocks.h come to at these lengths, for the functions that round every size by their rules.
inline constexpr Groupings asEightLanes  {{"_012"}, {"_0123"},     {"_01234"},                 {"_012345"}};
inline constexpr Groupings asFourLanes   {{"_012"}, {"(_02)(13)"}, {"(_02)(13)4"},             {"(_02)(13)45"}};
// clang-format on

} // namespace grouped

/// Whether every vector of these arrays lies on a 16-byte boundary. Three single-precision functions then hand their
/// slice to a routine that groups its sums differently.
template <class... T>
bool areAligned(const Vectors<T, Standard>&... arrays) {
    return (isAligned(arrays.data, arrays.objectStride) && ...);
}

} // namespace oktm::vector_product
