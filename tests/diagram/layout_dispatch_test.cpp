// The layouts through the drawing frame: every one of the diagram's kinds,
// drawn with leaf parts on a recording surface, puts its ink inside its box;
// composites nest inside their parents; a table whose parts lead back to
// their own composite stops; a composite that hangs by its "∧" token is drawn
// whatever end mark its parent hands it; and what a layout leaves out is
// noted.
#include <gtest/gtest.h>

#include <regex>

#include "diagram/draw/item.h"
#include "diagram/layout/layout_program.h"
#include "diagram/layout/layout_trace.h"
#include "draw_recording_canvas.h"
#include "layout_fixture.h"

namespace vt {
namespace {

using test::composite;
using test::RecordingDrawing;
using Log = std::vector<std::string>;

struct Box {
    int x, y;
    double w, h;
};

// The points of every line, dot and picture of the drawing.
std::vector<std::pair<int, int>> ink(const test::RecordingCanvas& canvas) {
    std::vector<std::pair<int, int>> points;
    static const std::regex point("(-?\\d+),(-?\\d+)");
    for (const std::string& e : canvas.only({"line", "dot", "picture"})) {
        for (std::sregex_iterator it(e.begin(), e.end(), point), end; it != end; ++it)
            points.push_back({std::stoi((*it)[1]), std::stoi((*it)[2])});
    }
    return points;
}

// True when every point lies in the box, allowing the one pixel past the
// right and bottom edges where a lead or a third lead ends.
bool inside(const std::vector<std::pair<int, int>>& points, const Box& b) {
    for (const auto& [x, y] : points)
        if (x < b.x || y < b.y || x > b.x + b.w + 1 || y > b.y + b.h + 1) return false;
    return true;
}

// A composite of `kind` with leaf parts "R1∧", "R2∧" ... of the sizes its
// layout fills with real elements; the three-terminal parts are elements
// "K1○" ... kept three-terminal.
struct Drawing {
    RecordingDrawing d;
    Box box{30, 30, 0, 0};
};

void fill(Drawing& g, const std::string& kind) {
    using layout::testing::facts_of;
    const auto* facts = facts_of(kind);
    int n = 2;
    double W = 2, H = 1;
    std::vector<std::string> parts;
    if (facts) {
        n = facts->parts == "n" ? 3 : std::stoi(facts->parts);
        layout::testing::Composite c = layout::testing::make_composite(kind, std::vector<std::pair<double, double>>(
                                                                                 static_cast<std::size_t>(n), {1, 1}));
        W = c.W;
        H = c.H;
    } else if (kind == "*") {
        n = 3;
        W = 1;
    } else if (kind == "|") {
        W = 1.5;
        H = 2;
    } else if (kind == "#") {
        n = 5;
        W = 3.75;
        H = 3;
    } else if (kind == "@") {
        n = 1;
        W = 1.25;
        H = 1.125;
    } else if (kind == "&") {
        W = 1.25;
        H = 2;
    }
    for (int k = 1; k <= n; ++k) {
        const std::string element = "K" + std::to_string(k);
        parts.push_back(element + "\u25CB");  // three-terminal ends where a layout hands a side word
        g.d.collapsed.push_back({element, CollapseShape::None, 0, 0});
    }
    // Two-terminal parts: the layouts turn them end for end, so they carry "∧".
    for (int k = 1; k <= n; ++k)
        if (facts && facts->mirror != "side" && facts->mirror != "stub" && facts->parts != "n" && k != 1 && k != n)
            parts[static_cast<std::size_t>(k - 1)] = "R" + std::to_string(k) + "∧";
    if (kind == "*") parts = {"", "电源1∧", ""};
    g.d.composites = {composite("拟电源1", "*", {"", "电源1∧", ""}, 1, 1),
                      composite("拟组件2", kind, parts, W, H, {"左", "右"})};
    g.box.w = W * 96;
    g.box.h = H * 56;
}

TEST(LayoutDispatch, EveryKindDrawsInkInsideItsBox) {
    int checked = 0;
    for (const DiagramKind& k : diagram_kinds()) {
        Drawing g;
        fill(g, k.kind);
        const auto* facts = layout::testing::facts_of(k.kind);
        const bool by_side = facts && (facts->mirror == "side" || facts->mirror == "stub");
        for (const char* end : {"∧", "∨"}) {
            g.d.canvas.log.clear();
            g.d.draw(std::string("拟组件2") + end, g.box.x, g.box.y, g.box.w, g.box.h, 0, 0, by_side ? "左" : "");
            const auto points = ink(g.d.canvas);
            EXPECT_FALSE(g.d.canvas.only({"line"}).empty()) << k.kind << end << " draws nothing";
            EXPECT_TRUE(inside(points, g.box)) << k.kind << end << ": " << ::testing::PrintToString(g.d.canvas.log);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 181 * 2);
}

TEST(LayoutDispatch, EveryLayoutKeepsItsPartsAndLinesInsideItsOwnBox) {
    // Measured in grid units before truncation, over parts of several sizes:
    // a nested composite stays inside the box its parent gives it.
    using namespace layout;
    using namespace layout::testing;
    const std::vector<std::vector<std::pair<double, double>>> sets = {
        std::vector<std::pair<double, double>>(7, {1, 1}),
        {{2, 1}, {1, 3}, {3, 1}, {1, 2}, {2.5, 2.125}, {1, 1}, {2, 2}},
        {{1, 2}, {3, 1}, {1, 1}, {2.25, 1.25}, {1, 3}, {3, 1}, {1, 1}},
    };
    int faults = 0;
    for (const KindFacts& facts : kind_facts()) {
        const int n = facts.parts == "n" ? 3 : std::stoi(facts.parts);
        for (const auto& set : sets) {
            Composite c = make_composite(facts.kind, {set.begin(), set.begin() + n});
            for (const char* end : {"∧", "∨"})
                for (int stub : {0, 1}) {
                    RecordingSink sink;
                    LayoutLibrary::instance().run(c.kind, c.frame(0, 0, 96, 56, end, "左", stub), sink);
                    const double e = 1e-9;
                    for (const LayoutStep& s : sink.steps) {
                        bool out = false;
                        if (s.kind == LayoutStep::Kind::Part)
                            out = s.g[0] < -e || s.g[1] < -e || s.g[0] + s.gw > c.W + e || s.g[1] + s.gh > c.H + e;
                        else if (s.kind == LayoutStep::Kind::HLine)
                            out = std::min(s.g[0], s.g[1]) < -e || std::max(s.g[0], s.g[1]) > c.W + e ||
                                  s.g[2] < -e || s.g[2] > c.H + e;
                        else if (s.kind == LayoutStep::Kind::VLine)
                            out = std::min(s.g[1], s.g[2]) < -e || std::max(s.g[1], s.g[2]) > c.H + e ||
                                  s.g[0] < -e || s.g[0] > c.W + e;
                        if (out && ++faults <= 20) ADD_FAILURE() << facts.kind << end << " stub " << stub << ": outside";
                    }
                }
        }
    }
    EXPECT_EQ(faults, 0);
}

TEST(LayoutDispatch, NestedCompositesDrawInsideTheBoxTheirParentGives) {
    // A "ρ" whose third part is a "у" and whose first element is a "┿"
    // (a three-terminal composite, oriented by the side word ρ hands it).
    RecordingDrawing d;
    for (const char* k : {"K1", "K2", "K3", "K4", "K5"}) d.collapsed.push_back({k, CollapseShape::None, 0, 0});
    d.composites = {composite("拟电源1", "*", {"", "电源1∧", ""}, 1, 1),
                    composite("拟组件2", "\u03C1", {"拟组件4○", "R2∧", "拟组件3∧", "K2◎"}, 6, 2.125 + 1.125, {"左", "右"}),
                    composite("拟组件3", "\u0443", {"K3○", "R5∨", "R6∧", "K4●"}, 4.5, 2.125, {"左", "左"}),
                    composite("拟组件4", "\u253F", {"K5○", "R7∧"}, 1.5, 2, {"左"})};
    // ρ: W = max(W3, W1 + W2 + W4) + 1 = max(4.5, 3.5) + 1 = 5.5; H = 2 + 2.125 + 1/8.
    d.composites[1].width = 5.5;
    d.composites[1].height = 2 + 2.125 + 0.125;
    d.draw("拟组件2∧", 30, 30, 5.5 * 96, d.composites[1].height * 56);
    const auto all = ink(d.canvas);
    EXPECT_TRUE(inside(all, {30, 30, 5.5 * 96, d.composites[1].height * 56}));
    // The "у" was given the box under the row: x 78, y 30 + (2 + 1/8) · 56 = 149, 432 × 119.
    // Its junction dots stand at its own leads' rails: (102, 208) and (486, 208).
    const Log dots = d.canvas.only({"dot"});
    EXPECT_NE(std::find(dots.begin(), dots.end(), "dot 102,208"), dots.end()) << ::testing::PrintToString(dots);
    EXPECT_NE(std::find(dots.begin(), dots.end(), "dot 486,208"), dots.end());
    // The "┿" drew its part "K5○" in the top half of ρ's first box (78, 37, 144 × 112):
    // "┿" under stub 0 puts P1 at the top, its common lead up to the middle of the box's top edge.
    const Log lines = d.canvas.only({"line"});
    EXPECT_NE(std::find(lines.begin(), lines.end(), "line 150,37 150,55"), lines.end())
        << ::testing::PrintToString(lines);
}

TEST(LayoutDispatch, ACompositeWhosePartsLeadBackToItselfStops) {
    RecordingDrawing d;
    d.composites = {composite("拟电源1", "*", {"", "电源1∧", ""}, 1, 1),
                    composite("拟组件2", "\u03C1", {"K1◎", "拟组件2∧", "拟组件3∧", "K2◎"}, 4, 2.125, {"左", "右"}),
                    composite("拟组件3", "\u0443", {"K3○", "拟组件2∨", "R6∧", "K4●"}, 4.5, 2.125, {"左", "左"})};
    d.draw("拟组件2∧", 30, 30, 384, 119);
    // Bounded by the table's length: a few levels, not a runaway recursion.
    EXPECT_GT(d.canvas.only({"line"}).size(), 10u);
    EXPECT_LT(d.canvas.only({"line"}).size(), 2000u);
}

TEST(LayoutDispatch, ACompositeHangingByItsUpTokenIsDrawnFromEitherToken) {
    // "∴", "∵", "^" and "~" have layouts for "∧" only; a parent that reaches
    // one through "∨" (or any other mark) still shows it, as for "∧".
    for (const std::string kind : {"\u2234", "\u2235", "^", "~"}) {
        Drawing g;
        fill(g, kind);
        g.d.draw("拟组件2∧", g.box.x, g.box.y, g.box.w, g.box.h);
        const Log up = g.d.canvas.drawn();
        for (const char* end : {"∨", "◎"}) {
            g.d.canvas.log.clear();
            g.d.draw(std::string("拟组件2") + end, g.box.x, g.box.y, g.box.w, g.box.h);
            EXPECT_EQ(g.d.canvas.drawn(), up) << kind << end;
        }
        EXPECT_FALSE(up.empty()) << kind;
    }
}

TEST(LayoutDispatch, WhatALayoutLeavesOutIsNoted) {
    std::vector<std::string> notes;
    auto previous = layout::set_layout_trace_handler([&](std::string_view n) { notes.emplace_back(n); });
    Drawing g;
    fill(g, "\u03C1");
    g.d.draw("拟组件2◎", 30, 30, g.box.w, g.box.h);  // no layout for this end mark
    EXPECT_EQ(g.d.canvas.only({"line"}).size(), 2u);     // the two leads
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("end mark"), std::string::npos);

    Drawing s;
    fill(s, "\u253E");  // ┾, by the side word and stub side
    notes.clear();
    s.d.draw("拟组件2∧", 30, 30, s.box.w, s.box.h, 0, 2, "左");
    s.d.draw("拟组件2∧", 30, 30, s.box.w, s.box.h, 0, 0, "");
    EXPECT_EQ(notes.size(), 2u);

    Drawing few;
    fill(few, "\u03C1");
    few.d.composites[1].parts.resize(2);
    notes.clear();
    few.d.draw("拟组件2∧", 30, 30, few.box.w, few.box.h);
    EXPECT_TRUE(few.d.canvas.drawn().empty());
    EXPECT_EQ(notes.size(), 1u);

    Drawing unknown;
    fill(unknown, "\u03C1");
    unknown.d.composites[1].merge_operator = "p";  // a Latin p: no kind of the diagram
    notes.clear();
    unknown.d.draw("拟组件2∧", 30, 30, unknown.box.w, unknown.box.h);
    EXPECT_TRUE(unknown.d.canvas.drawn().empty());
    EXPECT_EQ(notes.size(), 1u);

    // A floating part's mark at a leaf drawn with a tag side other than 0 and 1.
    RecordingDrawing tagged;
    tagged.tags = {{"电阻1∧", "电灯1∧"}};
    notes.clear();
    tagged.draw("电阻1∧", 30, 30, 96, 56, 2);
    EXPECT_TRUE(tagged.canvas.only({"ellipse"}).empty());
    EXPECT_EQ(notes.size(), 1u);
    EXPECT_FALSE(tagged.tags[0].empty());  // left for a later leaf
    layout::set_layout_trace_handler(previous);
}

}  // namespace
}  // namespace vt
