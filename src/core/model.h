// The data model shared by every workbench: plain records, no behaviour.
//
// Arrays are std::vector; wherever the program talks about "the selected
// component" or "the held wire" it uses a 1-based index with 0 meaning none,
// so the element is vec[index - 1].
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace vt {

// Which workbench a routine works on.
enum class LabType : int {
    Apparatus = 1,
    Schematic = 2,
    Household = 3,
    Diagram = 4,  // picture export and label drawing only
};

// Stands for an infinite resistance or an unmeasurable reading; its negative
// stands for the unbounded current of a source shorted with no internal resistance.
inline constexpr double INFINITE_READING = 91929394959.0;

// Degrees to radians for every needle. Deliberately not the exact pi/180: the
// needle geometry was tuned with this value.
inline constexpr double DEG_TO_RAD = 0.01745329251944;

// Every comparison of two reals in the analyses treats differences up to this as equal.
inline constexpr double TOLERANCE = 1e-7;

// Colours are 24-bit 0x00BBGGRR integers.
using Colour = std::int32_t;
constexpr Colour rgb(int r, int g, int b) { return (b << 16) | (g << 8) | r; }
constexpr int colour_red(Colour c) { return c & 0xFF; }
constexpr int colour_green(Colour c) { return (c >> 8) & 0xFF; }
constexpr int colour_blue(Colour c) { return (c >> 16) & 0xFF; }

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Grid coordinates on the grid workbenches (30-pixel cells).
struct GridPoint {
    int col = 0;
    int row = 0;
    friend bool operator==(const GridPoint&, const GridPoint&) = default;
};

// The kind of a component. The text of each kind (core/kinds.h) is used only
// at the program's boundary: files, undo snapshots and what the user reads.
enum class KindId : std::uint8_t {
    None = 0,
    // apparatus lab (and, with the same texts, the grid boards)
    Supply,           // 电源
    Switch,           // 开关
    Lamp,             // 电灯
    Resistor,         // 电阻
    Rheostat,         // 变阻器
    Motor,            // 电动机
    DualAmmeter,      // 流表双
    DualVoltmeter,    // 压表双
    Galvanometer,     // 流计单
    ResistanceBox,    // 电阻箱
    Multimeter,       // 多用表
    ChangeOver,       // 双掷
    Bell,             // 电铃
    Diode,            // 二极管
    Post,             // 接线柱
    VariableLamp,     // 温变电灯
    TestStand,        // 电阻测试
    Flask,            // 电热烧瓶
    SingleAmmeter,    // 流表单
    SingleVoltmeter,  // 压表单
    // schematic board
    AcSupply,         // 交流电源
    // household lab
    TwoWireEntry,           // 进户二线
    ThreeWireEntry,         // 进户三线
    EnergyMeter,            // 电能表
    Earth,                  // 接地
    Breaker,                // 空气开关
    ResidualCurrentSwitch,  // 漏保开关
    TwoPinSocket,           // 二孔插座
    ThreePinSocket,         // 三孔插座
};

// Kinds print as their text (test messages and debugging; core/kinds.cpp).
std::ostream& operator<<(std::ostream& os, KindId kind);

// Text naming one terminal: instance name followed by a terminal mark ("∧", "∨", "左∧" ...).
using TerminalName = std::string;
// Nets: each a list of TerminalNames that are electrically one node.
using Net = std::vector<std::string>;
using NetList = std::vector<Net>;

// One placed component of any workbench. The meaning of the generic fields
// depends on the kind (documented in docs/components.md).
struct Component {
    std::string name;        // instance name, e.g. "电源1"; the record's first text
    std::string label;       // display label
    bool label_single_byte = false;  // every character of the label is ASCII; never saved
    KindId kind = KindId::None;
    int state_a = 0;
    int state_b = 0;
    int x = 0;               // pixels on the apparatus lab; grid column/row on the grid boards
    int y = 0;
    double value_a = 0;
    double resistance = 0;
    double rated_current = 0;
    double rated_voltage = 0;
    double rated_power = 0;
    bool params_hidden = false;  // saved as the lab text's yes/no word
    int orientation = 0;     // OrientationCode; motor picture variant on the apparatus lab
    std::array<int, 4> ints{};  // multimeter probe tips; household width/height in [1],[2] (0-based 0,1)

    // Analysis results: never saved.
    double current = 0;
    double voltage = 0;
    double reading = 0;
    bool energised = false;

    // Equality of the saved fields (results and the label flag left out).
    bool same_saved_fields(const Component& o) const;
};

struct Wire {
    int number = 0;                 // running number on the grid boards, 0 on the apparatus lab
    std::vector<Point> points;      // pixels, or grid col/row on the grid boards
    Colour colour = 0;
    TerminalName start;             // "" for a free end
    TerminalName end;
    friend bool operator==(const Wire&, const Wire&) = default;
};

struct Junction {
    GridPoint point;
    int dot = 0;                       // 1 exactly when three or more members meet
    std::vector<int> starting_wires;   // numbers of wires that start here
    std::vector<int> ending_wires;     // numbers of wires that end here
    std::vector<TerminalName> terminals;
    friend bool operator==(const Junction&, const Junction&) = default;
};

struct FontSpec {
    int angle = 0;
    int bold = 0;
    int italic = 0;
    int strike_out = 0;
    int underline = 0;
    int size = 9;
    std::string face = "宋体";
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

struct Annotation {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int margin = 0;
    int line_height = 0;
    FontSpec font;
    Colour colour = 0;
    std::string text;  // lines separated by "\r\n"
    friend bool operator==(const Annotation&, const Annotation&) = default;
};

struct Arrow {
    int type = 0;  // 0: head half-angle 20 degrees, 1: 30 degrees
    Colour colour = 0;
    int head_length = 15;
    int shaft_width = 3;
    int start_x = 0;
    int start_y = 0;
    int dx = 0;
    int dy = 0;
    friend bool operator==(const Arrow&, const Arrow&) = default;
};

struct PenStroke {
    std::vector<Point> points;
    Colour colour = 0;
    int width = 3;
    friend bool operator==(const PenStroke&, const PenStroke&) = default;
};

// Strokes begun within 1,500 ms of the end of the one before; moved as one unit.
struct PenDrawing {
    std::vector<PenStroke> strokes;
    friend bool operator==(const PenDrawing&, const PenDrawing&) = default;
};

// Number of kind slots of each workbench (18, 15 and 15; none on the diagram).
constexpr int kind_slot_count(LabType lab) {
    switch (lab) {
        case LabType::Apparatus: return 18;
        case LabType::Schematic:
        case LabType::Household: return 15;
        case LabType::Diagram: return 0;
    }
    return 0;
}

// One counter per kind slot (1-based slots; index 0 unused).
struct KindCounters {
    explicit KindCounters(int slot_count = 18) : count(slot_count) {}
    int& operator[](int i) { return slot.at(checked(i)); }
    int operator[](int i) const { return slot.at(checked(i)); }
    void clear() { slot.fill(0); }
    int size() const { return count; }
    friend bool operator==(const KindCounters&, const KindCounters&) = default;

private:
    std::size_t checked(int i) const {
        return static_cast<std::size_t>(i >= 0 && i <= count ? i : static_cast<int>(slot.size()));
    }
    std::array<int, 19> slot{};
    int count;
};

// One undo snapshot: keyed texts ("操作文本" holds the LabText).
struct UndoRecord {
    std::vector<std::pair<std::string, std::string>> entries;
    std::string get(const std::string& key) const;
    int get_int(const std::string& key) const;
    void set(const std::string& key, std::string value);
};

// Current state on top (back of the vector); no depth limit.
using UndoStack = std::vector<UndoRecord>;

}  // namespace vt
