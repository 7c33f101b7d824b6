// The connectivity of a drawn layout, read back from its geometry.
//
// The layout is drawn with leaf parts into a recording sink; in grid units of
// the composite, before truncation, every line, dot and part box is known.
// Each part contributes its terminals: Lk and Rk, the middles of the left and
// right edges of its box, and for a three-terminal part (one handed a side
// word) Sk, the middle of the top edge, or of the bottom edge with stub 1.
// A terminal is a short lead into the box, so a line that runs past a
// terminal crosses that lead. The composite's own terminals are "left" (0,
// H/2), "right" (W, H/2) and "third" (W/2, 0), or (W/2, H) under stub 1.
//
// Where ends and lines meet: ends that coincide join; a joint of three
// directions must carry a dot and joins; four directions without a dot are a
// crossing (the horizontal arms join each other, the vertical arms each
// other), with a dot they all join. The report lists the nets (the terminals
// each group of joined lines reaches) and every fault: a dot on fewer than
// three lines, a T-joint without a dot, a line end that touches nothing, a
// part terminal that nothing reaches.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "diagram/layout/layout_program.h"

namespace vt::layout::testing {

using Nets = std::set<std::set<std::string>>;

struct TopologyReport {
    Nets nets;                        // groups of at least one terminal
    std::vector<std::string> faults;  // empty for a sound drawing
};

struct TopologyInput {
    std::vector<LayoutStep> steps;
    double W = 0, H = 0;
    bool third = false;  // the composite has a third terminal
    int stub = 0;        // where it is
    std::set<std::string> free;  // terminals allowed to stay unconnected
};

inline TopologyReport read_topology(const TopologyInput& in) {
    constexpr double EPS = 1e-7;
    enum Dir { E = 0, W = 1, N = 2, S = 3 };
    struct Arm {
        int owner;
        Dir dir;
    };
    struct Seg {
        double x1, y1, x2, y2;
        bool horizontal;
    };
    struct Terminal {
        std::string name;
        double x, y;
        Dir dir;  // the direction its lead leaves the point
        bool composite;
    };
    std::vector<Seg> segs;
    std::vector<Terminal> terms;
    std::vector<std::pair<double, double>> dots;
    auto fmt = [](double v) {
        char b[32];
        std::snprintf(b, sizeof b, "%g", v);
        return std::string(b);
    };

    for (const LayoutStep& s : in.steps) {
        switch (s.kind) {
            case LayoutStep::Kind::HLine:
                if (std::fabs(s.g[0] - s.g[1]) > EPS) segs.push_back({s.g[0], s.g[2], s.g[1], s.g[2], true});
                break;
            case LayoutStep::Kind::VLine:
                if (std::fabs(s.g[1] - s.g[2]) > EPS) segs.push_back({s.g[0], s.g[1], s.g[0], s.g[2], false});
                break;
            case LayoutStep::Kind::Dot: dots.push_back({s.g[0], s.g[1]}); break;
            case LayoutStep::Kind::Part: {
                const std::string k = std::to_string(s.part);
                const double cy = s.g[1] + s.gh / 2;
                terms.push_back({"L" + k, s.g[0], cy, E, false});
                terms.push_back({"R" + k, s.g[0] + s.gw, cy, W, false});
                if (s.side_given) {
                    const bool down = s.stub_given && s.stub == 1;
                    terms.push_back({"S" + k, s.g[0] + s.gw / 2, down ? s.g[1] + s.gh : s.g[1], down ? N : S, false});
                }
                break;
            }
            case LayoutStep::Kind::PenWidth: break;
        }
    }
    terms.push_back({"left", 0, in.H / 2, W, true});
    terms.push_back({"right", in.W, in.H / 2, E, true});
    if (in.third) terms.push_back({"third", in.W / 2, in.stub == 1 ? in.H : 0, in.stub == 1 ? S : N, true});

    // Owners: segments first, then terminals.
    const int nseg = static_cast<int>(segs.size());
    std::vector<int> parent(static_cast<std::size_t>(nseg) + terms.size());
    std::iota(parent.begin(), parent.end(), 0);
    std::function<int(int)> find = [&](int a) { return parent[a] == a ? a : parent[a] = find(parent[a]); };
    auto unite = [&](int a, int b) { parent[find(a)] = find(b); };

    using Key = std::pair<long long, long long>;
    auto key = [](double x, double y) { return Key{std::llround(x * 1e6), std::llround(y * 1e6)}; };
    std::map<Key, std::vector<Arm>> points;
    std::map<Key, std::pair<double, double>> where;
    auto add = [&](double x, double y, Arm a) {
        const Key k = key(x, y);
        points[k].push_back(a);
        where[k] = {x, y};
    };
    for (int i = 0; i < nseg; ++i) {
        const Seg& s = segs[i];
        if (s.horizontal) {
            add(s.x1, s.y1, {i, s.x2 > s.x1 ? E : W});
            add(s.x2, s.y2, {i, s.x1 > s.x2 ? E : W});
        } else {
            add(s.x1, s.y1, {i, s.y2 > s.y1 ? S : N});
            add(s.x2, s.y2, {i, s.y1 > s.y2 ? S : N});
        }
    }
    for (std::size_t t = 0; t < terms.size(); ++t)
        add(terms[t].x, terms[t].y, {nseg + static_cast<int>(t), terms[t].dir});
    for (const auto& d : dots) {
        const Key k = key(d.first, d.second);
        points[k];
        where[k] = d;
    }
    // Lines that run through a point.
    for (auto& [k, arms] : points) {
        const auto [px, py] = where[k];
        for (int i = 0; i < nseg; ++i) {
            const Seg& s = segs[i];
            if (s.horizontal) {
                if (std::fabs(py - s.y1) < EPS && px > std::min(s.x1, s.x2) + EPS && px < std::max(s.x1, s.x2) - EPS) {
                    arms.push_back({i, E});
                    arms.push_back({i, W});
                }
            } else if (std::fabs(px - s.x1) < EPS && py > std::min(s.y1, s.y2) + EPS && py < std::max(s.y1, s.y2) - EPS) {
                arms.push_back({i, N});
                arms.push_back({i, S});
            }
        }
    }

    TopologyReport report;
    std::set<Key> dotted;
    for (const auto& d : dots) dotted.insert(key(d.first, d.second));
    for (const auto& [k, arms] : points) {
        const auto [px, py] = where[k];
        const std::string at = "(" + fmt(px) + ", " + fmt(py) + ")";
        std::set<int> dirs;
        std::set<int> owners;
        for (const Arm& a : arms) {
            dirs.insert(a.dir);
            owners.insert(a.owner);
        }
        const bool dot = dotted.count(k) > 0;
        if (dot && dirs.size() < 3)
            report.faults.push_back("dot at " + at + " on a joint of " + std::to_string(dirs.size()) + " lines");
        if (dot || dirs.size() <= 2) {
            for (const Arm& a : arms) unite(a.owner, arms.front().owner);
        } else if (dirs.size() == 3) {
            report.faults.push_back("T-joint without a dot at " + at);
            for (const Arm& a : arms) unite(a.owner, arms.front().owner);
        } else {
            // A crossing: each axis joins on its own.
            int h = -1, v = -1;
            for (const Arm& a : arms) {
                int& first = (a.dir == E || a.dir == W) ? h : v;
                if (first < 0) first = a.owner;
                else unite(a.owner, first);
            }
        }
        // Line ends and part terminals must meet something else.
        for (const Arm& a : arms) {
            bool alone = true;
            for (int o : owners)
                if (o != a.owner) alone = false;
            if (!alone) continue;
            if (a.owner < nseg) {
                bool end_of_line = false;
                const Seg& s = segs[a.owner];
                end_of_line = (std::fabs(px - s.x1) < EPS && std::fabs(py - s.y1) < EPS) ||
                              (std::fabs(px - s.x2) < EPS && std::fabs(py - s.y2) < EPS);
                if (end_of_line) report.faults.push_back("line end at " + at + " touches nothing");
            } else {
                const Terminal& t = terms[static_cast<std::size_t>(a.owner - nseg)];
                if (!t.composite && !in.free.count(t.name))
                    report.faults.push_back("terminal " + t.name + " at " + at + " is reached by nothing");
            }
        }
    }
    std::map<int, std::set<std::string>> groups;
    for (std::size_t t = 0; t < terms.size(); ++t) groups[find(nseg + static_cast<int>(t))].insert(terms[t].name);
    for (const auto& [root, names] : groups) {
        if (names.size() == 1) {
            const std::string& only = *names.begin();
            const bool composite = only == "left" || only == "right" || only == "third";
            if (composite || in.free.count(only)) continue;
        }
        report.nets.insert(names);
    }
    return report;
}

// "left L2 S5 | right R3 R4 | L1 L5" as nets; "free R2" lists terminals that
// stay unconnected and is not a net.
inline Nets parse_nets(const std::string& text, std::set<std::string>* free = nullptr) {
    Nets nets;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t bar = text.find('|', pos);
        if (bar == std::string::npos) bar = text.size();
        std::set<std::string> group;
        bool is_free = false;
        std::size_t p = pos;
        while (p < bar) {
            while (p < bar && text[p] == ' ') ++p;
            std::size_t e = p;
            while (e < bar && text[e] != ' ') ++e;
            if (e > p) {
                const std::string word = text.substr(p, e - p);
                if (word == "free") is_free = true;
                else group.insert(word);
            }
            p = e;
        }
        if (is_free) {
            if (free) free->insert(group.begin(), group.end());
        } else if (!group.empty()) {
            nets.insert(group);
        }
        pos = bar + 1;
    }
    return nets;
}

// The nets with the left and right ends of every part exchanged (Lk for Rk)
// when `parts` is set, and the composite's left and right terminals exchanged.
// A part listed in `keep` keeps its ends.
inline Nets mirrored(const Nets& nets, bool parts, const std::set<std::string>& keep = {}) {
    Nets out;
    for (const auto& group : nets) {
        std::set<std::string> g;
        for (const std::string& t : group) {
            if (t == "left") g.insert("right");
            else if (t == "right") g.insert("left");
            else if (parts && t[0] == 'L' && !keep.count(t.substr(1))) g.insert("R" + t.substr(1));
            else if (parts && t[0] == 'R' && !keep.count(t.substr(1))) g.insert("L" + t.substr(1));
            else g.insert(t);
        }
        out.insert(g);
    }
    return out;
}

inline std::string to_string(const Nets& nets) {
    std::string out;
    for (const auto& g : nets) {
        if (!out.empty()) out += " | ";
        bool first = true;
        for (const std::string& t : g) {
            if (!first) out += " ";
            out += t;
            first = false;
        }
    }
    return out;
}

}  // namespace vt::layout::testing
