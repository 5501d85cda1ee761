/*
 * Works out where every element of an operand goes, then has a `Region` hold them. `Form` reads
 * the operand's kind from the function's parameters, and one of the two place methods fills
 * `offsets_` and `geometry_` from it. The data region is made from these offsets, and the pointer
 * table comes last because its entries are addresses in that region. Reading, writing, sealing and
 * checking all go through `offsets_`, which is indexed by object and then by row-major element.
 */
#include "support/storage.h"

#include <cstring>
#include <stdexcept>

namespace rig {
namespace {

using Bytes = std::ptrdiff_t;
constexpr Bytes gibibyte = Bytes{1} << 30;

// Expects x ≥ 0 and a positive multiple: 56 becomes 64 for a multiple of 32.
Bytes roundUp(Bytes x, Bytes multiple) { return (x + multiple - 1) / multiple * multiple; }

/// A stride at which three or more items span at least 2 GiB, and any number at most about 4 GiB.
Bytes farStride(int items) { return std::min(gibibyte, roundUp(4 * gibibyte / items, 64)); }

template <class Value>
Value load(const std::byte* from) {
    Value value;
    // Copies bytes because elements may be unaligned, as with a phase of 1.
    std::memcpy(&value, from, sizeof value);
    return value;
}

void store(std::byte* to, auto value) { std::memcpy(to, &value, sizeof value); }

} // namespace

/// What the prototype says of an operand.
struct Storage::Form {
    bool objectStride, rowStride, elementStride, objectPointers, elementPointers;
    int position = 0;     ///< among the pointer parameters
    bool isFirst, isLast; ///< among the operands with an element stride

    Form(const Function& function, const std::string& name)
        : objectStride(function.has(name + "ObjectStride")), rowStride(function.has(name + "RowStride")),
          elementStride(function.has(name + "ElementStride")), isFirst(true), isLast(true) {
        const bool table = function.has(name + "PointerOffset");
        // A table points either to whole objects or to the single elements of the first object,
        // never both.
        objectPointers = table && (elementStride || function.layout() == 'L');
        elementPointers = table && !objectPointers;
        const int own = function.find(name);
        for (int k = 0; k < std::ssize(function.parameters); ++k) {
            const Parameter& other = function.parameters[k];
            position += k < own && other.isPointer();
            // Another operand's element stride before this operand means that this one isn't
            // first; one after it means that it isn't last.
            if (other.name.ends_with("ElementStride") && other.name != name + "ElementStride")
                (k < own ? isFirst : isLast) = false;
        }
    }

    // Nothing leads from one object to the next here, so the constructor makes room for one object
    // whatever the count.
    bool isSingle() const { return !objectStride && !objectPointers && (elementStride || elementPointers); }

    bool isStrided(const Spacing& spacing) const {
        using enum Spacing::Strided;
        return elementStride &&
               (spacing.strided == all || (spacing.strided == first && isFirst) || (spacing.strided == last && isLast));
    }

    // The position makes the offset differ between operands, so that mixing up two of them shows.
    Bytes pointerOffset(const Spacing& spacing, Bytes element) const {
        return spacing.far == Spacing::Far::objects ? gibibyte : spacing.padded ? (3 + position) * element : 0;
    }
};

Storage::Storage(const Function& function, const std::string& name, int count, int rows, int columns,
                 const Spacing& spacing)
    : rows_(rows), columns_(columns) {
    if (!function.has(name))
        throw std::invalid_argument(function.name + " has no operand " + name);
    const Form form(function, name);
    objects_ = form.isSingle() ? 1 : count;
    holdsInts_ = function.parameters[function.find(name)].holdsInts;
    elementSize_ = holdsInts_ ? sizeof(int) : function.elementSize();

    if (form.elementPointers)
        placeAtElementPointers(form, spacing);
    else
        placeWithStrides(form, spacing);
    data_ = std::make_unique<Region>(offsets_, elementSize_, spacing.phase);

    const Bytes pointerOffset = form.pointerOffset(spacing, elementSize_);
    if (form.elementPointers)
        makeTable(objectSize(), 1, pointerOffset, spacing.tablePhase);
    else if (form.objectPointers)
        makeTable(objects_, objectSize(), pointerOffset, spacing.tablePhase);
}

void Storage::placeWithStrides(const Form& form, const Spacing& spacing) {
    using enum Spacing::Far;
    // Padded floats of 2 rows by 3 columns with row and object strides, at position 1: the gap is
    // 8, the row stride 12 + 8 = 20, and the object stride 2 · 20 + 2 · 8 = 56.
    const Bytes unit = elementSize_, gap = spacing.padded ? (1 + form.position) * unit : 0;
    const bool objectsAreFree = form.objectStride || form.objectPointers;
    const int height = form.rowStride ? rows_ : 1, width = form.rowStride ? columns_ : objectSize();
    const bool farElements = spacing.far == elements && form.elementStride;
    const bool farRows = spacing.far == rows && form.rowStride;

    // A far dimension becomes the outermost, and the others lie within one of its steps.
    Bytes element = form.isStrided(spacing) ? (2 + form.position % 2) * unit : unit;
    Bytes row = (farElements ? unit : width * element) + (form.rowStride ? gap : 0);
    Bytes object = (farRows ? 1 : height) * row;
    // Without an object stride or object pointers, the objects must stay directly one after
    // another, so neither gap nor alignment is added.
    if (objectsAreFree)
        object = spacing.far == Spacing::Far::objects ? farStride(objects_)
                                                      : roundUp(object + 2 * gap, spacing.objectAlignment);
    // Set only now, because the row and object strides above must be computed from the small step
    // to fit within one far step.
    if (farElements)
        element = farStride(width);
    if (farRows)
        row = farStride(height);

    const bool backwards = form.objectPointers && spacing.padded;
    // The loops must push in the order that `address` computes: object, then row, then column.
    for (int i = 0; i < objects_; ++i)
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c)
                offsets_.push_back((backwards ? objects_ - 1 - i : i) * object + r * row + c * element);
    geometry_ = {{"ObjectStride", object}, {"RowStride", row}, {"ElementStride", element}};
}

void Storage::placeAtElementPointers(const Form& form, const Spacing& spacing) {
    const Bytes unit = elementSize_, size = objectSize();
    const bool far = spacing.far == Spacing::Far::objects, structs = spacing.padded || far;
    const Bytes object = far ? farStride(objects_) : structs ? (2 * size + form.position) * unit : unit;
    // For 3 objects of 4 elements as a struct of arrays, element 2 of object 1 lies at unit 2 · 3
    // + 1 = 7. As structs, elements 0 to 3 lie at units 6, 4, 2 and 0, so neither their order nor
    // their distance is the dense one.
    for (int i = 0; i < objects_; ++i)
        for (int k = 0; k < size; ++k)
            offsets_.push_back(i * object + (structs ? 2 * (size - 1 - k) : Bytes{k} * objects_) * unit);
    geometry_ = {{"ObjectStride", object}};
}

void Storage::makeTable(int entries, int entryStep, Bytes pointerOffset, int phase) {
    // The region needs just the last entry's offset to size itself; a table this small is opened
    // as a whole.
    const Bytes lastEntry[] = {Bytes{entries - 1} * 8};
    table_ = std::make_unique<Region>(lastEntry, 8, phase);
    // Entries are stored too low by `pointerOffset`, so that an entry leads to its element only
    // once the offset is added. With `entryStep` 1 they point to successive elements of object 0,
    // and with the object size to the start of each object.
    for (int e = 0; e < entries; ++e)
        store(table_->base() + Bytes{e} * 8,
              reinterpret_cast<std::uintptr_t>(address(0, e * entryStep)) - pointerOffset);
    geometry_["PointerOffset"] = pointerOffset;
}

Matrix Storage::read(int i) const {
    Matrix object(rows_, columns_);
    for (int k = 0; k < objectSize(); ++k) {
        const std::byte* const from = address(i, k);
        // Ints are tested for first, as they have 4 bytes like floats.
        object[k] = holdsInts_ ? load<int>(from) : elementSize_ == 4 ? widen(load<float>(from)) : load<double>(from);
    }
    return object;
}

void Storage::write(int i, const Matrix& object) {
    for (int k = 0; k < objectSize(); ++k) {
        if (holdsInts_)
            store(address(i, k), static_cast<int>(object[k]));
        else if (elementSize_ == 4)
            store(address(i, k), narrow(object[k]));
        else
            store(address(i, k), object[k]);
    }
}

void Storage::remember() {
    data_->remember();
    if (table_)
        table_->remember();
}

bool Storage::intact(bool mayWrite) {
    // Excusing the elements leaves the gaps and the table under comparison. It lasts until the
    // next `remember`, so a later call without `mayWrite` accepts those values too.
    if (mayWrite)
        for (const Bytes offset : offsets_)
            data_->excuse(data_->base() + offset);
    return data_->intact() && (!table_ || table_->intact());
}

} // namespace rig
