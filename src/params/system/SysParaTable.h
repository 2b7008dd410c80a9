#pragma once

#include <QList>

// The switch's system parameters: one definition per row of SysPara (CsIndex 0-89), saying how
// the value is edited, how it travels in type-12 and type-16 lines, and whether the bulk
// download and the read-all take part.
namespace pabx {

// How a value is carried on the wire and stored.
enum class SysKind {
    None,    // carries no data
    N2,      // two hexadecimal digits, stored as decimal text
    N4,      // four hexadecimal digits, high byte first
    N1,      // one hexadecimal digit (type 16 only)
    B2,      // as N2, "FF" stored as one blank (type 16 only)
    Flag,    // "01"/"00"; stored "√" or "-"
    Mode,    // day/night service mode "00" 智能, "01" 日服, "02" 夜服
    D2,      // digit string left-filled with F to 2
    D6,      // dial string left-filled with F to 6, "*" and "#" as B and C
    P2,      // extension port, two digits (type 12 only)
    P4,      // extension port, four digits, FFFF = none
    Version, // firmware version "V" + 2 characters + "." + 4 characters (type 16 only)
};

// What a double-click or Enter on the value cell does.
enum class SysEdit {
    ReadOnly,
    Number,     // text checked against [low, high] (and a multiple, rows 2 and 3)
    Digits2,    // text of at most 2 characters (row 8)
    DialString, // dial string of at most 6 characters (rows 70-72)
    Extension,  // extension number, sent as its port
    Toggle,     // sends the opposite of the shown flag at once
    ModeCycle,  // sends the next service mode at once (row 9)
};

struct SysParaDef {
    int csIndex = 0;
    SysEdit edit = SysEdit::ReadOnly;
    int low = 0;
    int high = 0;
    int multipleOf = 0;                // rows 2 and 3: 8 and 16
    int maxPort = -1;                  // row 79: only ports 0..maxPort, and no blank entry, from the grid
    SysKind kind = SysKind::None;      // type-12 setting and reply
    SysKind groupKind = SysKind::None; // type-16 group line
    int group = 0;                     // type-16 group 1-8, 0 when the parameter is not in one
    int position = 0;                  // 1-based position of the field in its type-16 line
    bool bulk = false;                 // sent by UploadSysParameter
    bool pending = false;              // marked "待收" by the read-all

    int gridRow() const { return csIndex + 1; }
    int code() const { return csIndex + 2; }
};

inline constexpr int SysParaCount = 90;

// All 90 definitions, in CsIndex order.
const QList<SysParaDef>& sysParaDefs();
// The definition of a grid row (1-90) or a wire code (2-91); nullptr outside.
const SysParaDef* sysParaByGridRow(int gridRow);
const SysParaDef* sysParaByCode(int code);

} // namespace pabx
