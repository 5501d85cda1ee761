// Argument checks. A call lists its checks in its own order, and the first that fails gives the status:
//
//     return firstFailure(nulls(src, workBuffer, dst), counts(count), sizes(order), strides(src, dst), offsets(src,
//     dst));
//
// Each check looks at the fields that an operand has and passes those that it has not, so one list serves all layouts.
#pragma once

#include "frame/operand.h"

#include <oktm.h>

namespace oktm {

struct Check {
    bool passed;
    OktResult failure;
};

template <class... Checks>
OktResult firstFailure(Check first, Checks... rest) {
    if (!first.passed) [[unlikely]]
        return first.failure;
    if constexpr (sizeof...(rest) > 0)
        return firstFailure(rest...);
    else
        return oktStatusOk;
}

/// The check, if `applies`.
inline Check onlyIf(bool applies, Check check) { return {!applies || check.passed, check.failure}; }

/// Both checks as one. They have the same status.
inline Check both(Check a, Check b) { return {a.passed && b.passed, a.failure}; }

namespace checks {

template <class Operand>
bool isPresent(const Operand& operand) {
    if constexpr (std::is_pointer_v<Operand>)
        return operand != nullptr;
    else if constexpr (HasTable<Operand>)
        return operand.table != nullptr;
    else if constexpr (requires { operand.data; })
        return operand.data != nullptr;
    else
        return true;
}

template <class Operand>
bool isStride(int bytes) {
    return bytes > 0 && bytes % elementSize<Operand> == 0;
}

template <class Operand>
bool hasGoodObjectStride(const Operand& operand) {
    if constexpr (HasObjectStride<Operand>)
        return isStride<Operand>(operand.objectStride);
    else
        return true;
}

template <class Operand>
bool hasGoodInnerStrides(const Operand& operand) {
    if constexpr (HasRowStride<Operand>)
        return isStride<Operand>(operand.rowStride) && isStride<Operand>(operand.elementStride);
    else if constexpr (HasElementStride<Operand>)
        return isStride<Operand>(operand.elementStride);
    else
        return true;
}

template <class Operand>
bool hasGoodOffset(const Operand& operand) {
    if constexpr (HasTable<Operand>)
        return operand.pointerOffset >= 0 && operand.pointerOffset % elementSize<Operand> == 0;
    else
        return true;
}

} // namespace checks

Check nulls(const auto&... operands) { return {(checks::isPresent(operands) && ...), oktStatusNullPointer}; }

inline Check counts(int count) { return {count >= 1, oktStatusBadCount}; }

Check sizes(auto... lengths) { return {((lengths >= 1) && ...), oktStatusBadSize}; }

inline Check sizesMatch(bool match) { return {match, oktStatusSizeMismatch}; }

Check objectStrides(const auto&... operands) {
    return {(checks::hasGoodObjectStride(operands) && ...), oktStatusBadStride};
}

/// The strides within one object: between rows and between elements.
Check innerStrides(const auto&... operands) {
    return {(checks::hasGoodInnerStrides(operands) && ...), oktStatusBadStride};
}

Check strides(const auto&... operands) { return both(objectStrides(operands...), innerStrides(operands...)); }

Check offsets(const auto&... operands) { return {(checks::hasGoodOffset(operands) && ...), oktStatusBadOffset}; }

} // namespace oktm
