// The topology check: every kind drawn with leaf parts of many sizes joins
// exactly the terminals it should. For the kinds with net tables the nets are
// compared with the tables; every other orientation joins the same terminals
// with the ends exchanged as its mirror rule says. Every dot sits on a joint
// of three or more lines, every T-joint has a dot, no line end dangles and no
// part terminal is left unconnected.
#include <gtest/gtest.h>

#include "layout_fixture.h"
#include "layout_topology.h"

namespace vt::layout::testing {
namespace {

// name labels failures; sizes gives the width and height of parts 1 to 7, and draw_kind takes only
// as many from the front as the kind has parts.
struct SizeSet {
    const char* name;
    std::vector<std::pair<double, double>> sizes;  // parts 1 .. 7
};

// Every one of the seven parts gets the same size, e.g. all(2, 1) makes seven parts of 2 × 1.
std::vector<std::pair<double, double>> all(double w, double h) { return std::vector<std::pair<double, double>>(7, {w, h}); }
std::vector<std::pair<double, double>> one(int k, double w, double h) {
    auto s = all(1, 1);
    // k is 1-based, so it must lie in 1..7. Example: one(3, 3, 1) leaves parts 1, 2 and 4 to 7 at
    // 1 × 1 and makes part 3 3 × 1.
    s[static_cast<std::size_t>(k - 1)] = {w, h};
    return s;
}

// Real elements are 1 × 1; composites come in eighths of a grid unit.
const std::vector<SizeSet>& size_sets() {
    // A function-local static, built once. The test loop compares &set with &size_sets().front(),
    // which works only because every call returns this same vector.
    static const std::vector<SizeSet> sets = {
        {"unit", all(1, 1)},
        {"all wide", all(2, 1)},
        {"all tall", all(1, 2)},
        {"first wide", one(1, 3, 1)},   {"second wide", one(2, 3, 1)}, {"third wide", one(3, 3, 1)},
        {"fourth wide", one(4, 3, 1)},  {"fifth wide", one(5, 3, 1)},  {"sixth wide", one(6, 3, 1)},
        {"first tall", one(1, 1, 3)},   {"second tall", one(2, 1, 3)}, {"third tall", one(3, 1, 3)},
        {"fourth tall", one(4, 1, 3)},  {"fifth tall", one(5, 1, 3)},  {"sixth tall", one(6, 1, 3)},
        {"last two tall", {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 3}, {1, 3}}},
        {"mixed", {{1, 1}, {2, 1.5}, {1, 2}, {3, 1}, {1.5, 1}, {2, 2}, {1, 3}}},
        {"composites", {{2.5, 2.125}, {1, 1}, {3.75, 3.125}, {1, 1}, {2.25, 1.25}, {1, 1}, {2.5, 2.25}}},
        // Equal heights in pairs: the middle rows of many layouts fall exactly on H/2.
        {"height ties", {{1, 2}, {1, 2}, {1, 1}, {1, 1}, {1, 2}, {1, 2}, {1, 1}}},
        {"second tie", {{1, 1}, {1, 2}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}},
        {"narrow wide mix", {{2, 1}, {1, 1}, {1, 2}, {2, 2}, {1, 1}, {3, 1}, {1, 1}}},
    };
    // Later entries that list all seven sizes by hand must keep seven pairs, since draw_kind
    // copies up to seven from the front.
    return sets;
}

struct Drawn {
    // report holds the nets and faults read from the drawing; parts_drawn holds the part number of
    // each Part step, sorted.
    TopologyReport report;
    std::vector<int> parts_drawn;
};

Drawn draw_kind(const KindFacts& facts, const SizeSet& set, std::string_view end, std::string_view side, int stub,
                bool third, const std::set<std::string>& free) {
    // A parts field of "n" marks a staircase kind, drawn here with three parts; any other value
    // must be a number, or std::stoi throws.
    const int n = facts.parts == "n" ? 3 : std::stoi(facts.parts);
    // n must not exceed seven, the length of every size set.
    std::vector<std::pair<double, double>> sizes(set.sizes.begin(), set.sizes.begin() + n);
    Composite c = make_composite(facts.kind, sizes);
    RecordingSink sink;
    // The frame's numbers are the same for every drawing; only end, side and stub change between
    // calls.
    LayoutLibrary::instance().run(c.kind, c.frame(30, 30, 96, 56, end, side, stub), sink);
    TopologyInput in;
    in.steps = sink.steps;
    in.W = c.W;
    in.H = c.H;
    in.third = third;
    in.stub = stub;
    // Terminal names marked free in the net tables are passed on to read_topology with the other
    // drawing settings.
    in.free = free;
    Drawn d;
    d.report = read_topology(in);
    for (const LayoutStep& s : sink.steps)
        if (s.kind == LayoutStep::Kind::Part) d.parts_drawn.push_back(s.part);
    // Sorted so check can compare with 1..n whatever order the parts were drawn in. Duplicates are
    // kept, so a part drawn twice gives a mismatch.
    std::sort(d.parts_drawn.begin(), d.parts_drawn.end());
    return d;
}

// Checks one drawing: no faults, every part drawn once, and the nets.
void check(const KindFacts& facts, const SizeSet& set, const std::string& how, const Drawn& d, const Nets* expected,
           int& failures) {
    const int n = facts.parts == "n" ? 3 : std::stoi(facts.parts);
    std::vector<int> want(static_cast<std::size_t>(n));
    // want is 1..n, e.g. {1, 2, 3} for a staircase kind.
    std::iota(want.begin(), want.end(), 1);
    std::string problems;
    if (d.parts_drawn != want) problems += " parts drawn wrongly;";
    for (const std::string& f : d.report.faults) problems += " " + f + ";";
    // With no expected nets only faults and drawn parts are checked, as for a ∧ drawing whose
    // table is empty.
    if (expected && d.report.nets != *expected)
        problems += " nets " + to_string(d.report.nets) + " instead of " + to_string(*expected) + ";";
    // failures counts every bad drawing, but only the first 40 are printed; the final EXPECT_EQ
    // still sees the full count.
    if (!problems.empty() && ++failures <= 40)
        ADD_FAILURE() << "\"" << facts.kind << "\" " << set.name << " " << how << ":" << problems;
}

// A two-terminal composite reaches both its terminals and does not short them.
void check_terminals(const KindFacts& facts, const SizeSet& set, const Drawn& d, int& failures) {
    bool left = false, right = false, shorted = false;
    for (const auto& g : d.report.nets) {
        // left and right are true once any net holds that terminal; shorted is true once one net
        // holds both.
        left = left || g.count("left");
        right = right || g.count("right");
        shorted = shorted || (g.count("left") && g.count("right"));
    }
    if ((!left || !right || shorted) && ++failures <= 40)
        ADD_FAILURE() << "\"" << facts.kind << "\" " << set.name << ": terminals " << to_string(d.report.nets);
}

TEST(LayoutTopology, EveryKindJoinsTheTerminalsOfItsTable) {
    int failures = 0;
    int checked = 0;
    for (const KindFacts& facts : kind_facts()) {
        ASSERT_TRUE(LayoutLibrary::instance().has_kind(facts.kind)) << facts.kind;
        std::set<std::string> free;
        // Both tables fill the same free set, so every drawing of the kind gets the free names of
        // either table.
        const Nets nets = parse_nets(facts.nets, &free);
        const Nets other = parse_nets(facts.nets_other, &free);
        // Only the given and up rules use this flag; the side and stub rules always pass true.
        const bool third = facts.nets.find("third") != std::string::npos;
        const bool staircase = facts.parts == "n";
        for (const SizeSet& set : size_sets()) {
            // Staircase kinds are drawn only with the first size set; later sets break out of the
            // loop.
            if (staircase && &set != &size_sets().front()) break;
            ++checked;
            // Rules starting with "ends", and the rule "terminals", draw both ∧ and ∨ and expect ∨
            // to join the mirror of whatever ∧ joined. "terminals" passes parts = false to
            // mirrored, and "ends keep X" puts the text after the prefix into keep.
            if (facts.mirror.rfind("ends", 0) == 0 || facts.mirror == "terminals") {
                const bool parts = facts.mirror != "terminals";
                std::set<std::string> keep;
                if (facts.mirror.rfind("ends keep ", 0) == 0) keep.insert(facts.mirror.substr(10));
                const Drawn up = draw_kind(facts, set, "∧", "", 0, false, free);
                const Drawn down = draw_kind(facts, set, "∨", "", 0, false, free);
                check(facts, set, "∧", up, nets.empty() ? nullptr : &nets, failures);
                const Nets want_down = mirrored(up.report.nets, parts, keep);
                check(facts, set, "∨", down, &want_down, failures);
                // Only the ∧ drawing is checked for reaching both terminals without shorting them,
                // since ∨ must already equal its mirror.
                check_terminals(facts, set, up, failures);
            } else if (facts.mirror == "side") {
                // The side rule pairs ∧ with 左 against nets and ∨ with 右 against nets_other, each
                // with stub 0 and 1.
                for (int stub : {0, 1}) {
                    check(facts, set, "stub " + std::to_string(stub) + " 左",
                          draw_kind(facts, set, "∧", "左", stub, true, free), &nets, failures);
                    check(facts, set, "stub " + std::to_string(stub) + " 右",
                          draw_kind(facts, set, "∨", "右", stub, true, free), &other, failures);
                }
            } else if (facts.mirror == "stub") {
                for (int stub : {0, 1})
                    check(facts, set, "stub " + std::to_string(stub), draw_kind(facts, set, "∧", "左", stub, true, free),
                          &nets, failures);
            } else if (facts.mirror == "given") {
                check(facts, set, "∧", draw_kind(facts, set, "∧", "", 0, third, free), &nets, failures);
                check(facts, set, "∨", draw_kind(facts, set, "∨", "", 0, third, free), &other, failures);
            } else if (facts.mirror == "up") {
                check(facts, set, "∧", draw_kind(facts, set, "∧", "", 0, third, free), &nets, failures);
            } else {
                // An unknown rule is reported but counted neither as a failure nor as a skipped
                // check.
                ADD_FAILURE() << facts.kind << ": mirror rule " << facts.mirror;
            }
        }
    }
    EXPECT_EQ(failures, 0);
    // checked rises once per kind and size set. This floor of more than 3320 catches a kind list
    // or size list that has shrunk.
    EXPECT_GT(checked, 166 * 20);
}

}  // namespace
}  // namespace vt::layout::testing
