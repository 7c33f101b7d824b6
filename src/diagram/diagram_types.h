// The records of the simplified circuit diagram, shared by the builder, its
// reduction passes and the drawing.
//
// A build copies the circuit of the apparatus lab or of the schematic board,
// turns it into nets of tokens, reduces the nets pass after pass into
// composites, and ends with one composite facing the virtual source. Nothing
// here has a display: the drawing reads a DiagramResult and draws it.
//
// Tokens. In the diagram's nets a two-terminal element or composite N stands
// as N + "∧" and N + "∨"; a three-terminal element or composite E (rheostats,
// change-over switches and composites made from them) as E + "○" and E + "●"
// (its two ends) and E + "◎" (its common terminal); the virtual source as
// "拟电源1∧" and "拟电源1∨". A token's mark is its last character, its element
// name (terminal_component_name) the token without it. Tokens, names and
// merge operators are compared as whole texts, character for character: an
// operator is one exact Unicode code point (Greek and Cyrillic look-alikes,
// "-" and "−", are different operators).
//
// Composites. A build keeps one table of PseudoComponent records and one
// counter. The counter starts at 0; the virtual source "拟电源1" is record 1;
// every later composite raises the counter by one, is named "拟组件" + the new
// value and is appended, so the composite numbered N is always record N and the
// table's length always equals the counter (append_composite in
// diagram/tokens.h does exactly this). Widths and heights count in grid units
// (96 × 56 pixels); a real element is 1 × 1. A pass may change a record in
// place (operator, parts, directions, width, height) but keeps its name and
// place; records are never removed or reordered.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/nets.h"
#include "core/model.h"

namespace vt {

// ---- Names, marks and words ------------------------------------------------

// One grid unit in pixels, as the diagram window sets it.
inline constexpr int GRID_UNIT_WIDTH = 96;
inline constexpr int GRID_UNIT_HEIGHT = 56;

// The source of the copied circuit: every schematic source becomes "电源1".
inline constexpr std::string_view DIAGRAM_SUPPLY = "电源1";
inline constexpr std::string_view DIAGRAM_SUPPLY_UP = "电源1∧";
inline constexpr std::string_view DIAGRAM_SUPPLY_DOWN = "电源1∨";

// The virtual source: the source with the switches next to its terminals.
inline constexpr std::string_view VIRTUAL_SOURCE = "拟电源1";
inline constexpr std::string_view VIRTUAL_SOURCE_UP = "拟电源1∧";
inline constexpr std::string_view VIRTUAL_SOURCE_DOWN = "拟电源1∨";

// Composite names are one of these followed by the composite's number.
inline constexpr std::string_view COMPOSITE_PREFIX = "拟组件";
inline constexpr std::string_view SOURCE_COMPOSITE_PREFIX = "拟电源";

// Port marks of three-terminal elements and composites.
inline constexpr std::string_view PORT_END = "\u25CB";        // ○ one end (the "左∧" post)
inline constexpr std::string_view PORT_COMMON = "\u25CE";     // ◎ common terminal (slider, pivot)
inline constexpr std::string_view PORT_OTHER_END = "\u25CF";  // ● the other end (the "右∨" post)

// Direction words of a composite's direction list.
inline constexpr std::string_view SIDE_LEFT = "左";
inline constexpr std::string_view SIDE_RIGHT = "右";

// The merge operators the builder itself makes. The single and pair
// three-terminal passes add their own alphabets (held in their tables).
namespace merge_op {
inline constexpr std::string_view VIRTUAL_SOURCE = "*";             // U+002A
inline constexpr std::string_view SERIES = "-";                     // U+002D
inline constexpr std::string_view PARALLEL = "|";                   // U+007C
inline constexpr std::string_view BRIDGE = "#";                     // U+0023
inline constexpr std::string_view SELF_LOOP = "@";                  // U+0040
inline constexpr std::string_view DANGLING_GROUP = "&";             // U+0026
inline constexpr std::string_view PARALLEL_THREE_TERMINAL = "\u2261";  // ≡
inline constexpr std::string_view DEGENERATE_COMMON_FREE = "\\";    // U+005C, a single backslash
inline constexpr std::string_view DEGENERATE_END_FREE = "/";        // U+002F
inline constexpr std::string_view DEGENERATE_TWO_FREE = "\u2234";   // ∴
inline constexpr std::string_view DEGENERATE_ENDS_FREE = "\u2235";  // ∵
inline constexpr std::string_view ONE_END_PART = "!";               // U+0021
inline constexpr std::string_view COMMON_PART = "$";                // U+0024
inline constexpr std::string_view BOTH_ENDS_PARTS = "^";            // U+005E
inline constexpr std::string_view COMMON_AND_END_PARTS = "~";       // U+007E
inline constexpr std::string_view CROSS_ENDS = "\u253F";            // ┿ bridge ○–●
inline constexpr std::string_view CROSS_FIRST = "\u253E";           // ┾ bridge ○–◎
inline constexpr std::string_view CROSS_SECOND = "\u2546";          // ╆ bridge ●–◎
inline constexpr std::string_view CROSS_BOTH_COMMON = "\u2540";     // ╀ ○–◎ and ●–◎
inline constexpr std::string_view CROSS_ENDS_FIRST = "\u2541";      // ╁ ○–● and ○–◎
inline constexpr std::string_view CROSS_ENDS_SECOND = "\u2549";     // ╉ ○–● and ●–◎
inline constexpr std::string_view CROSS_ALL = "\u2542";             // ╂ all three pairs
}  // namespace merge_op

// ---- Records ----------------------------------------------------------------

// The composite record of the diagram is the reduction's PseudoComponent
// (analysis/nets.h): name, merge_operator (one code point, UTF-8), parts (the
// member tokens in the order the making pass stored them, the first being the
// anchor), dirs (the direction list: "左"/"右" per oriented three-terminal
// part, or one empty text), width and height (grid units). `resistance`
// stays 0 in the diagram. pseudo_component_width/height read a composite's
// size by the number in its name, bounds-checked (1.0 for any other name).
using CompositeTable = std::vector<PseudoComponent>;

// How the three ports of a three-terminal element fall into the nets, decided
// once before the reduction; the drawing picks the element's symbol by it.
enum class CollapseShape : int {
    None = 0,           // three different nets: the element stays three-terminal
    AllShared = 1,      // all three ports in one net: a single terminal E∧
    CommonWithEnd = 2,  // the common port joined to one end (end_side 1: the ○ end)
    EndsShared = 3,     // the two ends joined, the common port elsewhere
    CommonOpen = 4,     // the common port unconnected (end_side 1 when ○ is connected)
    EndOpen = 5,        // one end unconnected (slider_side 1 when the ○ end is the one used)
    CommonOnly = 6,     // only the common port connected
};

struct CollapsedElement {
    std::string name;                          // the element's instance name
    CollapseShape shape = CollapseShape::None;
    int end_side = 0;                          // shapes 2 and 4, otherwise 0
    int slider_side = 0;                       // shape 5, otherwise 0
    friend bool operator==(const CollapsedElement&, const CollapsedElement&) = default;
};

// The first record of that name, nullptr when there is none (the drawing then
// treats the element as shape None with both sides 0).
const CollapsedElement* find_collapsed_element(const std::vector<CollapsedElement>& records,
                                               std::string_view name);

// The working record of one build, handed by reference to every reduction pass.
struct DiagramWork {
    std::vector<Component> components;   // deep copy of the workbench's components
    NetList nets_before_reduction;       // after the net stage and the three-terminal rewrite
    NetList nets;                        // the reduction nets, changed in place by every pass
    CompositeTable table;                // record N is the composite numbered N
    int counter = 0;                     // always equals table.size()
    std::vector<FloatingSubcircuit> floating;   // cut off by the pruning step, in the order found
    std::vector<CollapsedElement> collapsed;    // one per three-terminal element
    // Set by a reduction pass that meets a group it cannot merge without cutting
    // the new composite off the circuit (a terminal of it would stand in no
    // net). The pass leaves the nets as they are and the build ends with the
    // beyond-the-drawing refusal instead of drawing an incomplete tree.
    bool beyond_drawing = false;
    // True when no token's element name holds a port mark (○, ● or ◎), so that
    // a token is a three-terminal one exactly when it ends with a port mark.
    // Set by the builder before the reduction (port_marks_only_last in
    // diagram/tokens.h); every name the reduction makes keeps it true.
    bool port_marks_last = false;
};

// ---- Building ----------------------------------------------------------------

struct DiagramOptions {
    int power_direction = 0;    // 0 "左侧": the drawing starts from "拟电源1∧"; 1 "右侧": from "拟电源1∨"
    int grid_unit_width = GRID_UNIT_WIDTH;
    int grid_unit_height = GRID_UNIT_HEIGHT;
    bool board_closed = false;  // the schematic board is the source and its window is closed
};

enum class DiagramStatus : int {
    Drawn = 0,       // the result holds a drawing
    NoSource,        // no component of a source's kind
    SeveralSources,  // the schematic board holds two or more sources
    ClosedBoard,     // the schematic board's window is closed
    BeyondDrawing,   // the circuit does not reduce to one composite facing the source
};

enum class DiagramLayout : int {
    None = 0,    // nothing is drawn (refused)
    TwoNets,     // the root composite between the source's two terminals, the source band below
    SourceOnly,  // the source band alone at the top (everything else floating, or a closing wire)
};

// One call of the item drawing: a token in a pixel box and what the caller
// hands the element drawn there. A build's result holds the top calls; the
// drawing makes one for every part of a composite.
struct DiagramCall {
    std::string token;
    int x = 0;
    int y = 0;
    double w = 0;
    double h = 0;
    int tag_side = 0;        // floating-part marks of two-terminal leaves: 0 grey tags on stalks, 1 black rings
    int stub_side = 0;       // 0: a three-terminal part's common lead points up; 1: down
    std::string side_word{};  // "左", "右" or "": which way a three-terminal part faces
    friend bool operator==(const DiagramCall&, const DiagramCall&) = default;
};

// A one-pixel black line (pen width 0) between two canvas points.
struct DiagramLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    friend bool operator==(const DiagramLine&, const DiagramLine&) = default;
};

// One row of the floating band: its number written at (number_x, number_y),
// a small ellipse (pen width 0) in the box from (ellipse_left, ellipse_top) to
// (ellipse_right, ellipse_bottom), and the floating part drawn by `item`.
struct FloatingBandRow {
    int number = 0;
    int number_x = 0;
    int number_y = 0;
    int ellipse_left = 0;
    int ellipse_top = 0;
    int ellipse_right = 0;
    int ellipse_bottom = 0;
    DiagramCall item;
    friend bool operator==(const FloatingBandRow&, const FloatingBandRow&) = default;
};

// The caption of the floating band and of the power-direction label.
inline constexpr std::string_view FLOATING_CAPTION = "相关编号游离电路：";
inline constexpr std::string_view DIRECTION_CAPTION_DC = "电源正极指向：";
inline constexpr std::string_view DIRECTION_CAPTION_AC = "相线/火线指向";

// What a build hands to the window and the drawing.
//
// A drawn result is drawn on a cleared canvas of canvas_width × canvas_height
// in this order: `root` (TwoNets only), `lines` (pen width 0), `source_band`,
// then, when floating_rows is not empty, the caption FLOATING_CAPTION in black
// at (floating_caption_x, floating_caption_y) and the rows in order. All item
// calls share one copy of `tags`, whose entries the drawing empties as it
// draws their marks, so the order of the item calls decides where each mark
// goes. A refused result draws nothing; the window shows
// `message` under `message_title` (with the information icon when
// `message_icon` is set) and closes.
struct DiagramResult {
    DiagramStatus status = DiagramStatus::Drawn;
    std::string message;         // "" when drawn
    std::string message_title;
    bool message_icon = false;   // the information icon

    // What the build read.
    LabType source_lab = LabType::Apparatus;
    int power_direction = 0;
    int ac_source = 0;           // 1: the schematic board's source is an AC source
    int grid_unit_width = GRID_UNIT_WIDTH;
    int grid_unit_height = GRID_UNIT_HEIGHT;

    // The build: component copy, nets, composite table, collapsed elements.
    DiagramWork work;
    std::vector<FloatingSubcircuit> floating;  // the band's order: number i is floating[i - 1]
    NetList tags;   // entry i: the net of the copied circuit where floating[i] hung ({} when not found)

    // Extents in grid units.
    double root_width = 0;       // Wr of the root's element (1.0 for a real element)
    double root_height = 0;      // Hr
    double floating_max_width = 0;
    double floating_height_sum = 0;

    // Layout in pixels.
    DiagramLayout layout = DiagramLayout::None;
    std::string root_token;      // the token that shares its net with the source token
    std::string source_token;    // "拟电源1∧" or "拟电源1∨" by the power direction
    int canvas_width = 0;        // cw
    int canvas_height = 0;       // ch
    int window_width = 0;        // cw + 15
    int window_height = 0;       // ch + 77; the window adds its own title-bar height
    DiagramCall root;
    DiagramCall source_band;
    std::vector<DiagramLine> lines;
    int floating_caption_x = 30;
    int floating_caption_y = 0;
    std::vector<FloatingBandRow> floating_rows;
    std::string direction_caption;  // the caption of the power-direction label

    int reduction_cycles = 0;    // cycles of the reduction loop, the last (quiet) one included
};

}  // namespace vt
