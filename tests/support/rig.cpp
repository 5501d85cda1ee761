/*
 * Drives calls of a function under test through many layouts, team sizes and bad arguments. The
 * forEach functions build a fresh `Call` per scenario and hand it to the test's step, which
 * prepares and runs it. `expectThreshold` and `expectCheckOrder` use the step just to prepare, and
 * run the call themselves. For the check order, `faultOf` turns each parameter into bad values
 * with the status they earn, and `rankOf` places that fault in the expected order, which decides
 * the status when two arguments are bad at once.
 */
#include "support/rig.h"

#include <climits>
#include <sstream>
#include <stdexcept>

namespace rig {
namespace {

/// The values that spoil one parameter, the status that they earn, and the words of a check order that cover them,
/// the narrowest first.
struct Fault {
    std::string parameter;
    std::vector<double> values;
    OktResult status;
    std::vector<std::string> words;
};

std::optional<Fault> faultOf(const Parameter& parameter, double element) {
    const std::string& name = parameter.name;
    const auto operandWord = [&](const std::string& suffix, const char* word) {
        return name.substr(0, name.size() - suffix.size()) + ":" + word;
    };
    // For elements of 4 bytes these are 0, −4, 6, 5 and INT_MIN: zero, negative, or no multiple of
    // the element.
    const std::vector<double> badStrides{0, -element, 1.5 * element, element + 1, INT_MIN};
    if (parameter.isPointer())
        return Fault{name, {0}, oktStatusNullPointer, {name + ":null", "null"}};
    // A real parameter has no bad values here, so it takes no part in the check order.
    if (parameter.type == Parameter::Type::real)
        return std::nullopt;
    if (name == "count")
        return Fault{name, {0, -1, INT_MIN}, oktStatusBadCount, {"count"}};
    if (name.ends_with("PointerOffset"))
        return Fault{
            name, {-element, element / 2, 1}, oktStatusBadOffset, {operandWord("PointerOffset", "offset"), "offset"}};
    if (name.ends_with("ObjectStride"))
        return Fault{
            name, badStrides, oktStatusBadStride, {"objectStride", operandWord("ObjectStride", "stride"), "stride"}};
    for (const char* suffix : {"RowStride", "ElementStride"})
        if (name.ends_with(suffix))
            return Fault{name, badStrides, oktStatusBadStride, {operandWord(suffix, "stride"), "stride"}};
    // Whatever matched none of the names above is taken for a size. A new kind of parameter needs
    // its own case before this line.
    return Fault{name, {0, -1, INT_MIN}, oktStatusBadSize, {"size"}};
}

// The position in `order` of the narrowest word that covers the fault. In "null objectStride count
// stride", srcObjectStride ranks 1, although stride at 3 covers it too. Throws if none of the
// fault's words occurs.
int rankOf(const Fault& fault, const std::string& order) {
    for (const std::string& wanted : fault.words) {
        std::istringstream words(order);
        std::string word;
        for (int rank = 0; words >> word; ++rank)
            if (word == wanted)
                return rank;
    }
    throw std::invalid_argument("the order \"" + order + "\" does not cover " + fault.parameter);
}

bool hasParameterEndingIn(const Function& function, const char* suffix) {
    for (const Parameter& parameter : function.parameters)
        if (parameter.name.ends_with(suffix))
            return true;
    return false;
}

} // namespace

void forEachSpacing(const Function& function, const CallStep& test) {
    // Counts on both sides of the groups of two, four and eight in which kernels take objects.
    std::vector<Scenario> scenarios{{dense, 1},      {dense, 19},   {padded, 6},
                                    {misaligned, 9}, {aligned, 13}, {farObjects, 3}};
    // Without a row stride, far rows would be laid out just like dense.
    if (hasParameterEndingIn(function, "RowStride"))
        scenarios.push_back({farRows, 2});
    if (hasParameterEndingIn(function, "ElementStride"))
        scenarios.insert(scenarios.end(), {{strided, 5}, {firstStrided, 2}, {lastStrided, 4}, {farElements, 2}});
    for (const Scenario& scenario : scenarios) {
        // This sees any failure of the current test, including one from before this function was
        // called.
        if (testing::Test::HasFailure())
            return;
        Call call(function, scenario);
        test(call);
    }
}

void forEachTeam(const Function& function, int count, const CallStep& test) {
    // The counts differ between the two layouts: a `count` of 5 gives 7 and 9 objects, and 20
    // gives 20 and 21.
    for (const Scenario& scenario :
         {Scenario{dense, std::max(count, 7), 3}, Scenario{strided, std::max(count, 8) + 1, 4}}) {
        if (testing::Test::HasFailure() || !function.has("count"))
            return;
        Call call(function, scenario);
        test(call);
        EXPECT_TRUE(call.enteredFrame()) << call;
    }
}

void forEachScenario(const Function& function, int forkingCount, const CallStep& test) {
    forEachSpacing(function, test);
    forEachTeam(function, forkingCount, test);
}

void expectThreshold(const Function& function, const Spacing& spacing, int lastSerialCount, const CallStep& prepare) {
    for (const int count : {lastSerialCount, lastSerialCount + 1}) {
        Call call(function, {spacing, count});
        prepare(call);
        EXPECT_EQ(call.run(), oktStatusOk) << call;
        // False is expected for the first count and true for the second, which pins the threshold
        // from both sides.
        EXPECT_EQ(call.enteredFrame(), count > lastSerialCount) << call;
    }
}

void expectCheckOrder(const Function& function, const std::string& order, const CallStep& prepare,
                      const Call::Overrides& mismatches) {
    std::vector<Fault> faults;
    for (const Parameter& parameter : function.parameters)
        if (const auto fault = faultOf(parameter, function.elementSize()))
            faults.push_back(*fault);
    for (const auto& [parameter, value] : mismatches)
        faults.push_back({parameter, {value}, oktStatusSizeMismatch, {"mismatch"}});

    Call call(function, {dense, 2});
    prepare(call);
    // The unspoilt call has to succeed, or a status below could not be put down to the argument
    // that was spoilt.
    ASSERT_EQ(call.run(), oktStatusOk) << call;
    for (const Fault& first : faults) {
        for (const double value : first.values)
            ASSERT_EQ(call.run({{first.parameter, value}}), first.status)
                << first.parameter << " = " << value << ": " << call;
        for (const Fault& later : faults) {
            // Each pair comes up in both orders, and the ranks let through the one whose first
            // fault is checked first. Faults of equal rank are not paired, as `order` doesn't
            // decide between them. A parameter can be in the list twice, as a bad size and as a
            // mismatch, but can't take both values in one call.
            if (later.parameter != first.parameter && rankOf(first, order) < rankOf(later, order)) {
                ASSERT_EQ(call.run({{first.parameter, first.values[0]}, {later.parameter, later.values[0]}}),
                          first.status)
                    << "bad " << first.parameter << " and " << later.parameter << ": " << call;
            }
        }
    }
}

} // namespace rig
