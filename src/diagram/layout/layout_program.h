// The layouts of the diagram's three-terminal composites, held as data and run
// by one small engine.
//
// Each composite kind has a list of operations in the tables
// src/diagram/layout/tables/layouts_*.tsv. The engine runs the list of a kind
// for one composite drawn in a pixel box: it places the composite's parts in
// sub-boxes (the caller draws each part, usually by recursion) and joins them
// with horizontal and vertical lines and junction dots. Nothing is computed
// from another orientation: both end marks (and, for the composites that are
// themselves three-terminal, every stub side and side word) have their own
// rows in the tables.
//
// The notation of the tables. One row is one operation; the columns are
//   kind    the composite's operator, as its exact text
//   branch  when the row runs: "*" always; "∧" or "∨" for that end mark of the
//           drawn token; "stub0", "stub1" for the stub side the parent hands
//           down; "左", "右" for its side word; several words must all hold
//           ("stub1 右")
//   if      a condition (below); empty runs the row whenever its branch does.
//           "else if C" and "else" continue the chain of the rows above;
//           "ditto" repeats the decision of the row above (a group of
//           operations under one condition)
//   op      let NAME EXPR   names a value (a size, or a test) for later rows
//           set NAME TEXT   sets a text variable (the side word of a part)
//           H Y X1 X2       horizontal line on row Y from column X1 to X2
//           V X Y1 Y2       vertical line on column X from row Y1 to Y2
//           dot X Y         junction dot
//           box T X Y SW SH SIDE STUB
//                           part T (P3, opp(P3), Pi) drawn in the box whose
//                           left, top, width and height are X, Y, SW, SH;
//                           SIDE and STUB, when given, are the side word and
//                           stub side handed to it
//           for i FROM TO   runs the rows up to the matching "end" once for
//                           each i from FROM up to TO
//   a .. g  the operation's arguments.
//
// Sizes are in grid units: W and H are the composite's width and height, Wk
// and Hk those of part k, n the number of parts; in loops Pi, Wi, Hi are the
// current part. Expressions use + - * / and parentheses, max(a, b) (the
// larger, the first of two within 1e-7), max5(a, b, c, d, e) (the same over
// five values, 0 standing for an absent one), max_px(a, b) (the larger of the
// two in pixels). A column or row v is the pixel trunc(x + v·sx) (trunc(y +
// v·sy)); [a] + b is trunc(trunc(x + a·sx) + b·sx), a value built on an
// already truncated one; "v + 1 px" adds one pixel before truncating. A box
// size s is the double s·sx (s·sy), never truncated.
//
// Conditions: comparisons of sizes A < B, A > B, A <= B, A >= B, which hold
// beyond 1e-7 pixel ((A − B)·s < −1e-7 for A < B, the others by symmetry and
// negation); comparisons of texts A = B, A != B; and, or, not, parentheses.
// Texts: "左", "右" (any quoted text), Dk (the composite's direction words),
// swap(t) ("左" and "右" exchanged, anything else empty), side or own (the
// side word the composite was given), mark(T) (the last character of a part
// token), and text variables set by "set". stub is the stub side the
// composite was given.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vt::layout {

// A composite about to be drawn.
struct LayoutFrame {
    int x = 0;           // left and top of the box, pixels
    int y = 0;
    double w = 0.0;      // width and height of the box, pixels
    double h = 0.0;
    double W = 1.0;      // the composite's own width and height, grid units
    double H = 1.0;
    std::string_view end_mark;  // the last character of the drawn token
    std::string_view side;      // the side word handed down ("" for none)
    int stub = 0;               // the stub side handed down (0 for none)
    std::span<const std::string> parts;       // member tokens P1 .. Pn
    std::span<const std::string> directions;  // D1, D2, ...
    // Width and height in grid units of each part (the same length as parts).
    std::span<const double> part_widths;
    std::span<const double> part_heights;
};

// One operation drawn by a layout, in pixels and, for checks of the geometry,
// in grid units of the composite (before truncation; the pixel offsets of
// "+ 1 px" are not part of them).
struct LayoutStep {
    enum class Kind { PenWidth, HLine, VLine, Dot, Part };
    Kind kind = Kind::HLine;
    // PenWidth: a[0] is the width. HLine: a = {x1, x2, y}. VLine: a = {x, y1,
    // y2}. Dot: a = {x, y}. Part: a = {x, y} of the box.
    int a[3] = {0, 0, 0};
    double g[3] = {0.0, 0.0, 0.0};  // the same in grid units (Part: g = {x, y})
    // Part only.
    std::string token;
    int part = 0;            // 1-based position of the part in the list
    double w = 0.0;          // box size, pixels
    double h = 0.0;
    double gw = 0.0;         // box size, grid units
    double gh = 0.0;
    bool side_given = false;
    std::string side;
    bool stub_given = false;
    int stub = 0;
};

class LayoutSink {
public:
    virtual ~LayoutSink() = default;
    virtual void step(const LayoutStep& s) = 0;
};

// How a kind's layout went.
enum class LayoutResult {
    Drawn,          // the layout ran (possibly only its any-end operations)
    UnknownKind,    // no layout for this kind
    TooFewParts,    // the record holds fewer parts than the layout reads
};

struct KindProgram;

// The compiled layouts of every kind in the tables, read once.
class LayoutLibrary {
public:
    static const LayoutLibrary& instance();

    // Compiles tables given as texts (for tests of the notation); the error
    // names the table line of the first fault.
    static std::unique_ptr<LayoutLibrary> compile(std::span<const std::string_view> tables,
                                                  std::string* error);
    ~LayoutLibrary();

    // Runs the layout of `kind` for the frame.
    LayoutResult run(std::string_view kind, const LayoutFrame& frame, LayoutSink& sink) const;

    bool has_kind(std::string_view kind) const;
    // Every kind with a layout, in table order.
    const std::vector<std::string>& kinds() const { return kinds_; }
    // The number of parts a kind's layout reads (its highest Pk; a kind
    // drawn in a loop over its parts reads 1).
    int parts_read(std::string_view kind) const;
    // True for a kind whose layout has rows for the end mark "∧" and none for
    // "∨" (a composite named only by its "∧" token).
    bool single_ended(std::string_view kind) const;
    // What chooses among a kind's rows: the end mark of the drawn token (rows
    // for "∧" or "∨"), the stub side or the side word handed down.
    struct Orientation {
        bool end_mark = false;
        bool stub = false;
        bool side = false;
    };
    Orientation orientation(std::string_view kind) const;

private:
    LayoutLibrary();
    const KindProgram* find(std::string_view kind) const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<std::string> kinds_;
};

// Evaluates a size expression of the notation ("max(W1, W2) + 1/2") over the
// frame's part sizes, its W, H and number of parts; nullopt when the text is
// not a size expression.
std::optional<double> evaluate_size(std::string_view expression, const LayoutFrame& frame);

// The texts of the compiled-in layout tables.
std::vector<std::string_view> layout_tables();

}  // namespace vt::layout
