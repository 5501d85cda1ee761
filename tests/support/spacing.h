// The ways in which the rig lays operands out in memory.
#pragma once

namespace rig {

struct Spacing {
    enum class Strided { none, first, last, all };
    enum class Far { nothing, objects, rows, elements };

    const char* name = "custom";
    /// Which of the call's operands leave room between their elements.
    Strided strided = Strided::none;
    /// Gaps between rows and objects, pointer offsets, and tables out of order; each operand gets other amounts.
    /// Element pointers then point into an array of structs, and otherwise into a struct of arrays.
    bool padded = false;
    /// What lies up to 2^30 bytes apart, so that the operand spans more than 2 GiB of a sparse mapping.
    Far far = Far::nothing;
    /// The object stride is rounded up to a multiple of this many bytes.
    int objectAlignment = 1;
    /// The address modulo 64 of the first element, and of the pointer table. If negative, it ends at a guard page.
    int phase = -1, tablePhase = -1;
};

// clang-format off
inline constexpr Spacing dense       {.name = "dense"};
inline constexpr Spacing padded      {.name = "padded", .padded = true};
inline constexpr Spacing strided     {.name = "strided", .strided = Spacing::Strided::all, .padded = true};
inline constexpr Spacing firstStrided{.name = "first operand strided", .strided = Spacing::Strided::first};
inline constexpr Spacing lastStrided {.name = "last operand strided", .strided = Spacing::Strided::last};
inline constexpr Spacing misaligned  {.name = "misaligned", .phase = 1};
inline constexpr Spacing aligned     {.name = "aligned", .objectAlignment = 32, .phase = 0, .tablePhase = 0};
inline constexpr Spacing farObjects  {.name = "far objects", .far = Spacing::Far::objects};
inline constexpr Spacing farRows     {.name = "far rows", .far = Spacing::Far::rows};
inline constexpr Spacing farElements {.name = "far elements", .far = Spacing::Far::elements};
// clang-format on

} // namespace rig
