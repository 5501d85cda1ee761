// Calls of the 3D functions, written as formulas.
#pragma once

#include "support/rig.h"

#include <variant>

namespace rig {

using Input = std::variant<double, Matrix>;

inline Matrix row(std::vector<double> values) { return transposed(column(std::move(values))); }

/// Random values that a float holds exactly.
inline Matrix floats(int rows, int columns) {
    Matrix a = reals(rows, columns);
    for (double& x : a.values)
        x = narrow(x);
    return a;
}

/// Binds the leading parameters to `inputs`, passing over strides. Each operand ends at a guard page.
inline void bindInOrder(Call& call, const std::vector<Input>& inputs) {
    auto input = inputs.begin();
    for (const Parameter& parameter : call.function().parameters) {
        if (input == inputs.end() || parameter.name.ends_with("Stride"))
            continue;
        if (parameter.isPointer())
            call.in(parameter.name, Batch{std::get<Matrix>(*input++)});
        else
            call.set(parameter.name, std::get<double>(*input++));
    }
}

/// The result, of the given shape, that a function on single objects stores through its last parameter.
inline Matrix evaluate(const std::string& name, const std::vector<Input>& inputs, int rows = 4, int columns = 4) {
    Call call(function(name + "_32f"));
    bindInOrder(call, inputs);
    const std::string& result = call.function().parameters.back().name;
    EXPECT_EQ(call.out(result, rows, columns).run(), oktStatusOk) << call;
    return call.get(result)[0];
}

} // namespace rig
