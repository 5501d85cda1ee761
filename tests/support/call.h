// One call of one exported function, with its arguments bound by the names that they have in the public header.
#pragma once

#include "support/storage.h"

#include <optional>

namespace rig {

struct Scenario {
    Spacing spacing = dense;
    int count = 1; ///< ignored by a function on single objects
    int threads = 1;
};

/// The objects begin … end − 1.
struct Slice {
    int begin, end;
};

///     Call call(function("Add_vava_32f_L"), {strided, 5});
///     const Batch a = call.in("src1", length, 1, integers), b = call.in("src2", length, 1, integers);
///     call.out("dst", length, 1).set("length", length);
///     ASSERT_EQ(call.run(), oktStatusOk) << call;
///     EXPECT_TRUE(sameBits(call.get("dst")[0], a[0] + b[0])) << call;
///
/// Shapes are those of the operands as stored. Each operand may have a spacing of its own.
class Call {
public:
    using OwnSpacing = std::optional<Spacing>;
    using Generator = std::function<Matrix(int rows, int columns)>;
    using Overrides = std::vector<std::pair<std::string, double>>;

    explicit Call(const Function& function, const Scenario& scenario = {});

    const Function& function() const { return function_; }
    int count() const { return scenario_.count; }

    /// Lays out a source and returns it as the function will see it: rounded to the element type and, where it is a
    /// single object, repeated `count` times. Of a batch, an operand that is a single object takes the first.
    Batch in(const std::string& name, const Batch& objects, const OwnSpacing& spacing = {});
    Batch in(const std::string& name, const Matrix& everyObject, const OwnSpacing& spacing = {});
    Batch in(const std::string& name, int rows, int columns, const Generator& generate, const OwnSpacing& spacing = {});
    /// Lays out a destination full of canaries.
    Call& out(const std::string& name, int rows, int columns, const OwnSpacing& spacing = {});
    /// Gives the function a workBuffer of exactly so many elements.
    Call& scratch(int elements, const OwnSpacing& spacing = {});
    /// Passes another operand's storage and geometry for `name` as well: a call in place.
    Call& alias(const std::string& name, const std::string& other);
    /// Sets a size, a scalar or any other number, if the function has such a parameter. A pointer can be set to 0.
    Call& set(const std::string& name, double value);

    /// Calls the function. The test fails if it writes anything but the elements of its destinations, or anything at
    /// all before reporting an argument error. Overrides work like `set`, for this run only.
    OktResult run(const Overrides& overrides = {});

    Batch get(const std::string& name) const;
    /// The value of an integer or scalar argument.
    double argument(const std::string& name) const;
    const Storage& storage(const std::string& name) const { return *operands_.at(name); }
    /// Whether the last run left object i of an operand, or all of the operand, as it was.
    bool untouched(const std::string& name, int i) const;
    bool untouched(const std::string& name) const;

    /// Whether the function has element strides and all of them are the element size.
    bool isContiguous() const;
    /// Whether object i of an operand (its only object, if it has one), and all that the object and row strides of the
    /// operand reach from there, lies on a 16-byte boundary.
    bool isAligned(const std::string& name, int i) const;
    /// Whether the last run asked for the number of threads, as a parallel frame does.
    bool enteredFrame() const { return enteredFrame_; }
    /// The slices into which the last run must have split its objects.
    std::vector<Slice> slices() const;

    friend std::ostream& operator<<(std::ostream& out, const Call& call);

private:
    Storage& place(const std::string& name, int objects, int rows, int columns, const OwnSpacing& spacing);
    void bind(const std::string& name, const std::shared_ptr<Storage>& storage);
    void checkMemory(bool mayWrite);

    Function function_;
    Scenario scenario_;
    std::vector<std::optional<Argument>> arguments_;
    std::map<std::string, std::shared_ptr<Storage>> operands_;
    bool enteredFrame_ = false;
};

bool isArgumentError(OktResult status);

} // namespace rig
