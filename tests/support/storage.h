// One operand of one function, laid out in guarded memory.
#pragma once

#include "support/functions.h"
#include "support/matrix.h"
#include "support/region.h"
#include "support/spacing.h"

#include <map>
#include <memory>

namespace rig {

/// The layout follows from the parameters that the function has beside the operand's own: for "src1", src1RowStride,
/// src1PointerOffset and so on. An operand with none of them is dense.
class Storage {
public:
    /// Room for `count` objects, or for one if the function takes a single object here.
    Storage(const Function& function, const std::string& name, int count, int rows, int columns,
            const Spacing& spacing);

    int objects() const { return objects_; }
    int objectSize() const { return rows_ * columns_; }
    /// The address of element k, in row-major order, of object i.
    std::byte* address(int i, int k) const { return data_->base() + offsets_[i * objectSize() + k]; }
    /// The first element of object i, or of the only object whatever i is.
    std::byte* firstOf(int i) const { return address(objects_ == 1 ? 0 : i, 0); }
    Matrix read(int i) const;
    void write(int i, const Matrix& object);

    /// The operand's own argument: the first element, or the table.
    void* pointer() const { return table_ ? table_->base() : data_->base(); }
    /// The values of its other arguments, by the ends of their names: "RowStride" and so on.
    const std::map<std::string, std::ptrdiff_t>& geometry() const { return geometry_; }

    void remember();
    void seal() { data_->seal(offsets_); }
    void unseal() { data_->unseal(); }
    bool changed(int i, int k) const { return data_->changed(address(i, k)); }
    /// Whether everything is as remembered, apart from the elements themselves if `mayWrite`.
    bool intact(bool mayWrite);

private:
    struct Form;
    void placeWithStrides(const Form& form, const Spacing& spacing);
    void placeAtElementPointers(const Form& form, const Spacing& spacing);
    void makeTable(int entries, int entryStep, std::ptrdiff_t pointerOffset, int phase);

    int objects_, rows_, columns_, elementSize_;
    bool holdsInts_;
    std::vector<std::ptrdiff_t> offsets_;
    std::map<std::string, std::ptrdiff_t> geometry_;
    std::unique_ptr<Region> data_, table_;
};

} // namespace rig
