/*
 * Builds the 90 parameter definitions from a compact table of runs. Each Run covers consecutive
 * CsIndex values that share an edit rule, a range, wire kinds, a group and flags. expand() unrolls
 * each run into one SysParaDef per index and computes each type-16 position from the run's start
 * and step. sysParaDefs builds the list once and keeps it, and both lookups index straight into it
 * by position.
 */
#include "params/system/SysParaTable.h"

namespace pabx {

namespace {

// One line of the parameter table: a run of consecutive parameters that share their rules;
// their type-16 fields follow each other at the given step.
struct Run {
    // first and last are inclusive CsIndex bounds.
    int first;
    int last;
    SysEdit edit;
    int low;
    int high;
    // The type-12 and type-16 kinds may differ: CsIndex 3 travels as N4 in a setting but as N2 in
    // its group line.
    SysKind kind;
    SysKind groupKind;
    int group;
    int position;
    // Offset between the type-16 fields of consecutive parameters in the run. It is 0 for
    // single-parameter runs.
    int step;
    bool bulk;
    bool pending;
};

constexpr bool Yes = true;
constexpr bool No = false;
using E = SysEdit;
using K = SysKind;

// clang-format off
constexpr Run Runs[] = {
    // first last edit           low  high kind     group kind  grp pos step bulk pending
    {0,   0,  E::ReadOnly,        0,   0,  K::None, K::Version, 1,  7,  0,  No,  Yes},
    {1,   1,  E::Number,          8, 512,  K::N4,   K::N4,      1, 27,  0,  Yes, Yes},
    {2,   2,  E::Number,         16, 256,  K::N4,   K::N4,      1, 31,  0,  Yes, Yes},
    {3,   3,  E::Number,          2,  32,  K::N4,   K::N2,      1, 37,  0,  Yes, Yes},
    {4,   4,  E::Number,          1,   4,  K::N2,   K::N1,      1, 40,  0,  Yes, Yes},
    {5,   5,  E::Number,          1,   7,  K::N2,   K::N1,      1, 42,  0,  Yes, Yes},
    {6,   6,  E::ReadOnly,        0,   0,  K::None, K::D2,      1, 43,  0,  No,  No},
    {7,   7,  E::Digits2,         0,   2,  K::D2,   K::D2,      1, 45,  0,  Yes, Yes},
    {8,   8,  E::ModeCycle,       0,   0,  K::Mode, K::Mode,    2,  8,  0,  Yes, Yes},
    {9,  10,  E::ReadOnly,        0,   0,  K::None, K::None,    0,  0,  0,  No,  No},
    {11, 15,  E::Number,          1,  50,  K::N2,   K::N2,      2, 13,  2,  Yes, Yes},
    {16, 17,  E::Toggle,          0,   0,  K::Flag, K::Flag,    2, 24,  2,  Yes, Yes},
    {18, 18,  E::Number,          1,   7,  K::N2,   K::N2,      2, 27,  0,  Yes, Yes},
    {19, 24,  E::Number,          0, 255,  K::N2,   K::N2,      3,  7,  2,  Yes, Yes},
    {25, 26,  E::Number,          1,  20,  K::N2,   K::N2,      3, 19,  2,  Yes, Yes},
    {27, 27,  E::ReadOnly,        0,   0,  K::None, K::N2,      3, 23,  0,  No,  Yes},
    {28, 28,  E::Number,          1, 255,  K::N2,   K::N2,      3, 25,  0,  Yes, Yes},
    {29, 30,  E::ReadOnly,        0,   0,  K::P2,   K::None,    0,  0,  0,  No,  No},
    {31, 40,  E::Extension,       0,   0,  K::P4,   K::P4,      4,  7,  4,  Yes, Yes},
    {41, 42,  E::Toggle,          0,   0,  K::Flag, K::Flag,    4, 48,  2,  Yes, Yes},
    {43, 43,  E::ReadOnly,        0,   0,  K::None, K::None,    0,  0,  0,  No,  No},
    {44, 44,  E::ReadOnly,        0,   0,  K::None, K::B2,      4, 53,  0,  No,  Yes},
    {45, 45,  E::ReadOnly,        0,   0,  K::None, K::None,    0,  0,  0,  No,  No},
    {46, 46,  E::Number,          2,  30,  K::N2,   K::B2,      4, 57,  0,  Yes, Yes},
    {47, 47,  E::Number,          1,  99,  K::N2,   K::N2,      4, 59,  0,  Yes, Yes},
    {48, 48,  E::Number,          2,  99,  K::N2,   K::N2,      4, 61,  0,  Yes, Yes},
    {49, 49,  E::Number,         30,  99,  K::N2,   K::N2,      4, 63,  0,  Yes, Yes},
    {50, 50,  E::Number,          5,  20,  K::N2,   K::N2,      4, 65,  0,  Yes, Yes},
    {51, 51,  E::Number,          2,  99,  K::N2,   K::N2,      4, 67,  0,  Yes, Yes},
    {52, 52,  E::Toggle,          0,   0,  K::Flag, K::Flag,    4, 70,  0,  Yes, Yes},
    {53, 68,  E::Toggle,          0,   0,  K::Flag, K::Flag,    5,  8,  2,  Yes, Yes},
    {69, 71,  E::DialString,      0,   6,  K::D6,   K::D6,      6,  7,  6,  Yes, Yes},
    {72, 72,  E::Number,          0, 255,  K::N2,   K::N2,      6, 25,  0,  Yes, Yes},
    {73, 81,  E::Extension,       0,   0,  K::P4,   K::P4,      7,  7,  4,  Yes, Yes},
    {82, 85,  E::ReadOnly,        0,   0,  K::None, K::None,    0,  0,  0,  No,  No},
    {86, 86,  E::Number,          0,   7,  K::N2,   K::N2,      8, 15,  0,  Yes, Yes},
    {87, 87,  E::Toggle,          0,   0,  K::Flag, K::Flag,    8, 18,  0,  Yes, Yes},
    {88, 89,  E::Toggle,          0,   0,  K::Flag, K::Flag,    8, 20,  2,  No,  Yes},
};
// clang-format on

// Row 79 (CsIndex 78) is an extension port the switch keeps in one byte.
constexpr int SingleBytePortIndex = 78;

// The runs must be in CsIndex order and cover 0-89 with no gap or overlap, because the lookups
// take list position as CsIndex.
QList<SysParaDef> expand() {
    QList<SysParaDef> defs;
    for (const Run& run : Runs) {
        for (int i = run.first; i <= run.last; ++i) {
            SysParaDef def;
            def.csIndex = i;
            def.edit = run.edit;
            def.low = run.low;
            def.high = run.high;
            // Only CsIndex 1 and 2 require a multiple: 8 (range 8-512) and 16 (range 16-256). All
            // others use 0.
            def.multipleOf = i == 1 ? 8 : i == 2 ? 16 : 0;
            // -1 leaves the port unrestricted. Only CsIndex 78 is capped at 255.
            def.maxPort = i == SingleBytePortIndex ? 255 : -1;
            def.kind = run.kind;
            def.groupKind = run.groupKind;
            def.group = run.group;
            // Parameters outside any group get position 0 whatever the run says. Example: run
            // 53-68 has group 5, position 8 and step 2, so CsIndex 60 lands at 8 + 7*2 = 22.
            def.position = run.group ? run.position + (i - run.first) * run.step : 0;
            def.bulk = run.bulk;
            def.pending = run.pending;
            defs.append(def);
        }
    }
    return defs;
}

} // namespace

const QList<SysParaDef>& sysParaDefs() {
    // A function-local static is built on the first call only, and C++ makes that initialisation
    // thread-safe.
    static const QList<SysParaDef> defs = expand();
    return defs;
}

const SysParaDef* sysParaByGridRow(int gridRow) {
    const int index = gridRow - 1;
    // Grid row 1 maps to CsIndex 0 and row 90 to CsIndex 89. Row 0 or row 91 gives nullptr.
    return index >= 0 && index < SysParaCount ? &sysParaDefs()[index] : nullptr;
}

const SysParaDef* sysParaByCode(int code) {
    // A wire code is one more than the grid row. So code 2 gives CsIndex 0, code 91 gives CsIndex
    // 89, and code 1 or 92 gives nullptr.
    return sysParaByGridRow(code - 1);
}

} // namespace pabx
