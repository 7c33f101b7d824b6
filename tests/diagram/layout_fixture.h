// Shared pieces of the layout tests: a sink that writes every step as a line of
// text, the kinds' sizes and nets from tests/diagram/data/layout_kinds.tsv, and
// a frame builder that gives a kind's parts chosen sizes and the composite the
// size its record would be made with.
#pragma once

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/table.h"
#include "diagram/layout/layout_program.h"

namespace vt::layout::testing {

inline std::string fmt_num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Every step as one line: "H x1 x2 y", "V x y1 y2", "dot x y", "pen w",
// "box TOKEN x y w h [side S] [stub N]".
class RecordingSink : public LayoutSink {
public:
    void step(const LayoutStep& s) override {
        steps.push_back(s);
        switch (s.kind) {
            case LayoutStep::Kind::PenWidth: log.push_back("pen " + std::to_string(s.a[0])); break;
            case LayoutStep::Kind::HLine:
                log.push_back("H " + std::to_string(s.a[0]) + " " + std::to_string(s.a[1]) + " " + std::to_string(s.a[2]));
                break;
            case LayoutStep::Kind::VLine:
                log.push_back("V " + std::to_string(s.a[0]) + " " + std::to_string(s.a[1]) + " " + std::to_string(s.a[2]));
                break;
            case LayoutStep::Kind::Dot: log.push_back("dot " + std::to_string(s.a[0]) + " " + std::to_string(s.a[1])); break;
            case LayoutStep::Kind::Part: {
                std::string line = "box " + s.token + " " + std::to_string(s.a[0]) + " " + std::to_string(s.a[1]) + " " +
                                   fmt_num(s.w) + " " + fmt_num(s.h);
                if (s.side_given) line += " side " + (s.side.empty() ? std::string("-") : s.side);
                if (s.stub_given) line += " stub " + std::to_string(s.stub);
                log.push_back(line);
                break;
            }
        }
    }
    // The log without pen changes.
    std::vector<std::string> drawing() const {
        std::vector<std::string> out;
        for (const std::string& l : log)
            if (l.rfind("pen ", 0) != 0) out.push_back(l);
        return out;
    }
    std::vector<LayoutStep> steps;
    std::vector<std::string> log;
};

struct KindFacts {
    std::string kind;
    std::string parts;  // a number, or "n"
    std::string width;
    std::string height;
    std::string mirror;
    std::string nets;
    std::string nets_other;
};

inline const std::vector<KindFacts>& kind_facts() {
    static const std::vector<KindFacts> facts = [] {
        std::ifstream in(std::string(VELTRANE_TEST_DATA) + "/layout_kinds.tsv");
        std::stringstream ss;
        ss << in.rdbuf();
        std::string error;
        std::optional<Table> t = Table::parse(ss.str(), &error);
        std::vector<KindFacts> out;
        if (!t) return out;
        for (const Table::Row& r : t->rows())
            out.push_back({t->cell(r, "kind"), t->cell(r, "parts"), t->cell(r, "width"), t->cell(r, "height"),
                           t->cell(r, "mirror"), t->cell(r, "nets"), t->cell(r, "nets_other")});
        return out;
    }();
    return facts;
}

inline const KindFacts* facts_of(const std::string& kind) {
    for (const KindFacts& f : kind_facts())
        if (f.kind == kind) return &f;
    return nullptr;
}

// A composite of `kind` whose parts have the given sizes, drawn at (x, y) with
// sx, sy pixels per grid unit. Parts are named "P1∧" for two-terminal parts and
// "E1○" for three-terminal ones (those that get a side word).
struct Composite {
    std::string kind;
    std::vector<std::string> parts;
    std::vector<std::string> directions{"左", "右"};
    std::vector<double> widths, heights;
    double W = 0.0, H = 0.0;
    LayoutFrame frame(int x, int y, double sx, double sy, std::string_view end_mark, std::string_view side = {},
                      int stub = 0) const {
        LayoutFrame f;
        f.x = x;
        f.y = y;
        f.W = W;
        f.H = H;
        f.w = W * sx;
        f.h = H * sy;
        f.end_mark = end_mark;
        f.side = side;
        f.stub = stub;
        f.parts = parts;
        f.directions = directions;
        f.part_widths = widths;
        f.part_heights = heights;
        return f;
    }
};

// Parts are named by their position: "P3∧"; `three_terminal` lists the
// positions named "E3○" instead.
inline Composite make_composite(const std::string& kind, std::vector<std::pair<double, double>> sizes,
                                const std::vector<int>& three_terminal = {}) {
    Composite c;
    c.kind = kind;
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        const int pos = static_cast<int>(k) + 1;
        bool three = false;
        for (int t : three_terminal) three = three || t == pos;
        c.parts.push_back(three ? "E" + std::to_string(pos) + "○" : "P" + std::to_string(pos) + "∧");
        c.widths.push_back(sizes[k].first);
        c.heights.push_back(sizes[k].second);
    }
    const KindFacts* facts = facts_of(kind);
    if (facts) {
        LayoutFrame probe = c.frame(0, 0, 1.0, 1.0, "∧");
        c.W = evaluate_size(facts->width, probe).value_or(0.0);
        c.H = evaluate_size(facts->height, probe).value_or(0.0);
    }
    return c;
}

inline std::vector<std::string> run_layout(const Composite& c, int x, int y, double sx, double sy,
                                           std::string_view end_mark, std::string_view side = {}, int stub = 0) {
    RecordingSink sink;
    LayoutLibrary::instance().run(c.kind, c.frame(x, y, sx, sy, end_mark, side, stub), sink);
    return sink.log;
}

}  // namespace vt::layout::testing
