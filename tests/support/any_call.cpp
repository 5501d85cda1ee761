/*
 * Works out from a function's name and parameter names which shapes, sizes and values its call
 * needs, and binds them on a Call. bindAnyCall sets the common sizes, then walks the parameters;
 * shapeOf gives a pointer its stored shape, handing fixed-size functions to fixedShape and
 * products to productShape. That shape sets both the room that Call lays out and the numbered
 * sizes, so the two agree.
 */
#include "support/any_call.h"

#include <algorithm>

namespace rig {
namespace {

struct Shape {
    int rows, columns = 1;
};

/// m, t, v or c: the letter that a source has in the function's name.
char letterOf(const Function& function, const std::string& source) {
    // For "mava" the letters become "mv", so src1 gives 'm' and src2 gives 'v'. A source beyond
    // the last letter gives 'v' too.
    std::string letters = function.operands();
    std::erase(letters, 'a');
    if (source == "src")
        return letters[letters.find_first_not_of('c')];
    const std::size_t position = source.back() - '1';
    return position < letters.size() ? letters[position] : 'v';
}

// Swaps the sizes for 't', since shapes are those in memory: a 3 × 2 operand is then laid out as 2
// × 3.
Shape stored(char letter, int rows, int columns) { return letter == 't' ? Shape{columns, rows} : Shape{rows, columns}; }

Shape fixedShape(const Function& function, const std::string& name) {
    if (function.matches(".*3DH.*"))
        return name == "src1" ? Shape{4, 4} : Shape{3};
    if (name.ends_with("atrix"))
        return {4, 4};
    if (name == "det" || name == "result" || (name == "dst" && function.matches("(Det|Dot|Len).*|CrossProduct_v2.*")))
        return {1};
    if (function.matches(".*(m4|mm4x4)_32f"))
        return name.starts_with("src") || name == "dst" ? Shape{4, 4} : Shape{3};
    if (name == "dst" && function.matches("AffineTransform_.*"))
        return {4};
    // The digit after 'v' is the number of rows: "v3a" gives 3 × 1.
    const std::string letters = function.operands();
    return {letters[letters.find('v') + 1] - '0'};
}

Shape productShape(const Function& function, const std::string& name, Dimensions size) {
    // Without width2 the second factor is a single column. With rows 3 and inner 2, and no 't',
    // src1 is 3 × 2, src2 2 × 1 and the product 3 × 1.
    const int columns = function.has("width2") ? size.columns : 1;
    if (name == "src1")
        return stored(letterOf(function, name), size.rows, size.inner);
    return name == "src2" ? stored(letterOf(function, name), size.inner, columns) : Shape{size.rows, columns};
}

Shape shapeOf(const Function& function, const std::string& name, Dimensions size) {
    const bool isSource = name.starts_with("src");
    // The first match wins, so the narrower cases must stay above the broad tests for length and
    // order.
    if (function.matches("[^_]*_[a-z0-9]*[234]a?_32f|.*3DH.*"))
        return fixedShape(function, name);
    if (function.has("width1"))
        return productShape(function, name, size);
    if (name == "result" || name == "sizeBytes" ||
        (isSource ? letterOf(function, name) == 'c' : function.matches("Dot.*")))
        return {1};
    if (function.matches("CrossProduct.*"))
        return {3};
    if (function.matches(".*BackSubst.*") && name != "src1")
        return {function.has("width") && name == "dst" ? size.columns : size.rows};
    if (function.has("length") || name == "pivotIndex" || name.starts_with("eigenvalues"))
        return {size.rows};
    if (function.has("order"))
        return {size.rows, size.rows};
    return stored(isSource                          ? letterOf(function, name)
                  : function.matches("Transpose.*") ? 't'
                                                    : 'm',
                  size.rows, size.columns);
}

int scratchElements(const Function& function, int rows) {
    if (function.matches("(Invert|Det).*"))
        return rows * (rows + 1);
    if (function.matches("QR.*"))
        return rows;
    if (function.matches(".*Sym_.*"))
        return rows * rows;
    // The remaining functions have a query that tells the size in bytes; 96 bytes of doubles are
    // 12 elements. Its arguments go by position: the order, then the int that receives the answer.
    const std::string query =
        function.matches("EigenValues_.*") ? "EigenValuesGetBufSize" : "EigenValuesVectorsGetBufSize";
    int bytes = 0;
    rig::function(query + (function.isFloat() ? "_32f" : "_64f"))({{.number = double(rows)}, {.pointer = &bytes}});
    return bytes / function.elementSize();
}

} // namespace

void bindAnyCall(Call& call, Dimensions size, const Call::Generator& generate,
                 const std::function<int(int, int)>& pivots) {
    const Function& function = call.function();
    // A 3 × 5 request becomes 3 × 3, so QR gets no more columns than rows.
    if (function.matches("QR.*"))
        size.columns = std::min(size.columns, size.rows);
    // Call::set ignores names that the function lacks, so all four can be offered.
    call.set("order", size.rows).set("length", size.rows).set("height", size.rows).set("width", size.columns);

    for (const Parameter& parameter : function.parameters) {
        const std::string& name = parameter.name;
        if (parameter.type == Parameter::Type::real)
            call.set(name, generate(1, 1)[0]);
        if (!parameter.isPointer())
            continue;
        if (name == "workBuffer") {
            call.scratch(scratchElements(function, size.rows));
            continue;
        }
        const auto [rows, columns] = shapeOf(function, name, size);
        // The numbered sizes follow the stored shape: a src1 stored as 2 × 3 gets height1 2,
        // width1 3 and length1 2.
        if (name.starts_with("src") && name.size() == 4)
            call.set("height" + name.substr(3), rows)
                .set("width" + name.substr(3), columns)
                .set("length" + name.substr(3), rows);
        // Tested before holdsInts, so that ints which the function writes become a destination and
        // not a source of indices.
        if (parameter.writable) {
            call.out(name, rows, columns);
        } else if (parameter.holdsInts) {
            // A "mava" function gets one index vector per object, any other a single one.
            Batch indices(function.operands() == "mava" ? call.count() : 1);
            for (Matrix& object : indices)
                object = Matrix::of(rows, 1, [&](int k, int) { return pivots ? pivots(k, size.rows) : k; });
            call.in(name, indices);
        } else if (name.ends_with("atrix")) {
            call.in(name, Batch{generate(rows, columns)});
        } else {
            call.in(name, rows, columns, generate);
        }
    }
}

std::vector<std::string> resultsOf(const Function& function) {
    std::vector<std::string> names;
    for (const Parameter& parameter : function.parameters)
        if (parameter.writable && parameter.name != "workBuffer")
            names.push_back(parameter.name);
    return names;
}

} // namespace rig
