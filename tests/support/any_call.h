// A valid call of any exported function, for tests of what holds across the library.
#pragma once

#include "support/call.h"

namespace rig {

/// From these three numbers every function takes the sizes that it has. A product is rows × inner times inner ×
/// columns; an order or a length is `rows`.
struct Dimensions {
    int rows, columns, inner;
};

/// Binds every argument of the call. Each operand, the workBuffer included, gets exactly the room that the header asks
/// for. Sources and scalars come from `generate`; pivot indices come from `pivots`, by default the identity.
void bindAnyCall(Call& call, Dimensions dimensions, const Call::Generator& generate,
                 const std::function<int(int position, int order)>& pivots = {});

/// The names of the operands that the function may write, but for its workBuffer.
std::vector<std::string> resultsOf(const Function& function);

} // namespace rig
