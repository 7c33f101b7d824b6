// The layouts' worked examples, pixel for pixel: each case builds a composite
// of real elements (or with one part of a given size), draws it with the end
// mark, side word and stub side of the case into a recording sink, and
// compares every line, dot and part box in drawing order.
#include <gtest/gtest.h>

#include "layout_fixture.h"

namespace vt::layout::testing {
namespace {

struct Example {
    const char* name;
    std::string kind;
    std::vector<std::pair<double, double>> sizes;
    std::vector<int> three_terminal;
    std::string end;
    std::string side;
    int stub;
    std::vector<std::string> expected;  // the drawing, without pen changes
    bool subset = false;                // expected lines appear in this order among others
};

// x = 30, y = 30, 96 × 56 pixels per grid unit: the builder's scales.
std::vector<std::string> draw(const Example& e) {
    Composite c = make_composite(e.kind, e.sizes, e.three_terminal);
    RecordingSink sink;
    EXPECT_EQ(LayoutLibrary::instance().run(c.kind, c.frame(30, 30, 96, 56, e.end, e.side, e.stub), sink),
              LayoutResult::Drawn);
    return sink.drawing();
}

const std::vector<std::pair<double, double>> ones(int n) { return std::vector<std::pair<double, double>>(n, {1, 1}); }

class LayoutExample : public ::testing::TestWithParam<Example> {};

// True when `part` appears in `whole` in the same order (other lines between).
bool in_order(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    std::size_t at = 0;
    for (const std::string& line : part) {
        while (at < whole.size() && whole[at] != line) ++at;
        if (at == whole.size()) return false;
        ++at;
    }
    return true;
}

TEST_P(LayoutExample, DrawsTheWorkedExample) {
    const Example& e = GetParam();
    const std::vector<std::string> drawn = draw(e);
    if (e.subset)
        EXPECT_TRUE(in_order(e.expected, drawn)) << ::testing::PrintToString(drawn);
    else
        EXPECT_EQ(drawn, e.expected);
}

const Example kExamples[] = {
    // Four real elements, W 4, H 2.125.
    {"rho_up", "ρ", ones(4), {1, 4}, "∧", "", 0,
     {"H 30 54 89", "H 414 390 89", "V 54 89 37", "V 390 89 37",
      "box E1○ 78 37 96 56 side 左", "box P2∧ 174 37 96 56", "box E4○ 270 37 96 56 side 右",
      "box P3∧ 78 93 288 56",
      "H 54 126 37", "H 390 318 37", "H 366 366 65", "V 78 65 121", "V 366 65 121"}},
    {"rho_down", "ρ", ones(4), {1, 4}, "∨", "", 0,
     {"H 30 54 89", "H 414 390 89", "V 54 89 37", "V 390 89 37",
      "box E4○ 78 37 96 56 side 左", "box P2∨ 174 37 96 56", "box E1○ 270 37 96 56 side 右",
      "box P3∨ 78 93 288 56",
      "H 54 126 37", "H 390 318 37", "H 78 78 65", "V 78 65 121", "V 366 65 121"}},
    // P3 a composite 5 grid units wide: W 6.
    {"rho_wide_third_up", "ρ", {{1, 1}, {1, 1}, {5, 1}, {1, 1}}, {1, 4}, "∧", "", 0,
     {"H 30 54 89", "H 606 582 89", "V 54 89 37", "V 582 89 37",
      "box E1○ 78 37 96 56 side 左", "box P2∧ 174 37 96 56", "box E4○ 270 37 96 56 side 右",
      "box P3∧ 78 93 480 56",
      "H 54 126 37", "H 582 318 37", "H 558 366 65", "V 78 65 121", "V 558 65 121"}},
    {"rho_wide_third_down", "ρ", {{1, 1}, {1, 1}, {5, 1}, {1, 1}}, {1, 4}, "∨", "", 0,
     {"H 30 54 89", "H 606 582 89", "V 54 89 37", "V 582 89 37",
      "box E4○ 270 37 96 56 side 左", "box P2∨ 366 37 96 56", "box E1○ 462 37 96 56 side 右",
      "box P3∨ 78 93 480 56",
      "H 54 318 37", "H 582 510 37", "H 78 270 65", "V 78 65 121", "V 558 65 121"}},
    // у with four real elements: W 4.5, H 2.125.
    {"u_up", "у", ones(4), {1, 4}, "∧", "", 0,
     {"H 30 54 89", "H 462 438 89", "V 54 37 121", "V 438 65 121",
      "box P2∧ 54 93 96 56", "box E1○ 150 93 96 56 side 左 stub 0",
      "H 246 438 121", "V 198 65 93", "H 198 246 65",
      "box E4○ 246 37 96 56 side 右 stub 0", "H 54 294 37", "box P3∧ 342 37 96 56",
      "dot 54 89", "dot 438 89"}},
    {"u_down", "у", ones(4), {1, 4}, "∨", "", 0,
     {"H 30 54 89", "H 462 438 89", "V 54 65 121", "V 438 37 121",
      "box P3∨ 54 37 96 56", "box E4○ 150 37 96 56 side 左 stub 0",
      "H 198 438 37", "H 246 294 65", "V 294 65 93",
      "box E1○ 246 93 96 56 side 右 stub 0", "box P2∨ 342 93 96 56",
      "H 54 246 121", "dot 54 89", "dot 438 89"}},
    // у with X1 (P2) a composite 2 × 2: W 5.5, H 3.125.
    {"u_two_by_two", "у", {{1, 1}, {2, 2}, {1, 1}, {1, 1}}, {1, 4}, "∧", "", 0,
     {"H 30 54 117", "H 558 534 117", "V 54 37 149", "V 534 65 149",
      "box P2∧ 54 93 192 112", "box E1○ 246 93 96 112 side 左 stub 0",
      "H 342 534 149", "V 294 65 93", "H 294 342 65",
      "box E4○ 342 37 96 56 side 右 stub 0", "H 54 390 37", "box P3∧ 438 37 96 56",
      "dot 54 117", "dot 534 117"}},
    // ш with five real elements: W 4.5, H 2.125.
    {"sha_up", "ш", ones(5), {1, 5}, "∧", "", 0,
     {"H 30 54 89", "H 462 438 89", "V 54 37 121", "V 438 65 121",
      "box P2∧ 54 93 96 56", "box E1○ 150 93 96 56 side 左 stub 0", "box P3∧ 246 93 192 56",
      "V 198 65 93", "H 198 246 65",
      "box E5○ 246 37 96 56 side 右 stub 0", "box P4∧ 342 37 96 56",
      "H 54 294 37", "dot 54 89", "dot 438 89"}},
    {"sha_down", "ш", ones(5), {1, 5}, "∨", "", 0,
     {"H 30 54 89", "H 462 438 89", "V 54 65 121", "V 438 37 121",
      "box P3∨ 54 93 192 56", "box P4∨ 54 37 96 56", "box E5○ 150 37 96 56 side 左 stub 0",
      "H 198 438 37", "H 246 294 65", "V 294 65 93",
      "box E1○ 246 93 96 56 side 右 stub 0", "box P2∨ 342 93 96 56",
      "dot 54 89", "dot 438 89"}},
    // ш with P3 three grid units wide: W 5.5. The upper row is bridged to the
    // right riser for "∧"; for "∨" the line to P1 takes up the width instead.
    {"sha_wide_third_up", "ш", {{1, 1}, {1, 1}, {3, 1}, {1, 1}, {1, 1}}, {1, 5}, "∧", "", 0,
     {"box P3∧ 246 93 288 56", "box E5○ 246 37 96 56 side 右 stub 0", "box P4∧ 342 37 96 56", "H 438 534 65",
      "H 54 294 37"}, true},
    {"sha_wide_third_down", "ш", {{1, 1}, {1, 1}, {3, 1}, {1, 1}, {1, 1}}, {1, 5}, "∨", "", 0,
     {"box P3∨ 54 93 288 56", "H 198 534 37", "H 246 390 65", "V 390 65 93", "box E1○ 342 93 96 56 side 右 stub 0"},
     true},
    // Three real elements stacked: W 2, H 13/4. The stacked family keeps its
    // boxes, tokens and side words for "∨" and only turns the leads round.
    {"stacked_up", "┐", ones(3), {1, 3}, "∧", "", 0,
     {"H 30 54 121", "H 222 198 121", "V 54 37 121", "V 198 205 121", "H 54 126 37", "H 198 126 205",
      "box E1○ 78 37 96 56 side 左", "V 78 65 177", "V 174 65 177", "box P2∧ 78 93 96 56",
      "box E3○ 78 149 96 56 side 右 stub 1", "dot 78 121", "dot 174 121"}},
    {"stacked_down", "┐", ones(3), {1, 3}, "∨", "", 0,
     {"H 30 54 121", "H 222 198 121", "V 54 205 121", "V 198 37 121", "H 198 126 37", "H 54 126 205",
      "box E1○ 78 37 96 56 side 左", "V 78 65 177", "V 174 65 177", "box P2∧ 78 93 96 56",
      "box E3○ 78 149 96 56 side 右 stub 1", "dot 78 121", "dot 174 121"}},
    // Four real elements in three rows: W 3.75, H 3.125.
    {"three_rows_up", "┦", ones(4), {1, 4}, "∧", "", 0,
     {"H 30 54 117", "H 390 366 117", "V 54 37 117", "V 366 177 117", "H 54 126 37",
      "box E1○ 78 37 96 56 side 左", "V 78 65 177", "V 174 65 121", "box P2∧ 78 93 96 56",
      "box P3∧ 174 93 96 56", "H 270 318 121", "V 318 121 149", "box E4○ 270 149 96 56 side 右",
      "H 78 270 177", "dot 78 121", "dot 174 121"}},
    {"three_rows_down", "┦", ones(4), {1, 4}, "∨", "", 0,
     {"H 30 54 117", "H 390 366 117", "V 54 177 117", "V 366 37 117", "H 366 294 37",
      "box E4○ 54 149 96 56 side 左", "H 150 342 177", "box P3∨ 150 93 96 56",
      "box E1○ 246 37 96 56 side 右", "V 246 65 121", "V 342 65 177", "box P2∨ 246 93 96 56",
      "H 102 150 121", "V 102 121 149", "dot 246 121", "dot 342 121"}},
    // Both elements on the bottom row: W 3.5, H 2.125.
    {"bottom_row_up", "┴", ones(3), {1, 3}, "∧", "", 0,
     {"H 30 54 89", "H 366 342 89", "V 54 121 89", "V 342 121 89", "box E1○ 54 93 96 56 side 左",
      "V 102 37 93", "box E3○ 246 93 96 56 side 右", "V 294 37 93", "box P2∧ 150 37 96 56",
      "V 150 37 65", "V 246 121 65", "H 102 294 37", "H 150 246 121", "dot 150 37", "dot 246 121"}},
    {"bottom_row_down", "┴", ones(3), {1, 3}, "∨", "", 0,
     {"H 30 54 89", "H 366 342 89", "V 54 121 89", "V 342 121 89", "box E3○ 54 93 96 56 side 左",
      "V 102 37 93", "box E1○ 246 93 96 56 side 右", "V 294 37 93", "box P2∨ 150 37 96 56",
      "V 246 37 65", "V 150 121 65", "H 102 294 37", "H 150 246 121", "dot 246 37", "dot 150 121"}},
    // Two nodes of three ends: W 3.5, H 3.
    {"meeting_up", "┹", ones(3), {1, 3}, "∧", "", 0,
     {"H 30 54 114", "H 366 342 114", "V 54 58 114", "V 342 170 114", "box E1○ 54 30 96 56 side 左 stub 1",
      "V 102 86 170", "H 150 294 58", "box P2∧ 150 86 96 56", "H 102 150 114", "H 246 294 114",
      "box E3○ 246 142 96 56 side 右", "V 294 58 142", "H 102 246 170", "dot 102 114", "dot 294 114"}},
    {"meeting_down", "┹", ones(3), {1, 3}, "∨", "", 0,
     {"H 30 54 114", "H 366 342 114", "V 54 170 114", "V 342 58 114", "box E3○ 54 142 96 56 side 左",
      "V 102 58 142", "H 150 294 170", "box P2∨ 150 86 96 56", "H 102 150 114", "H 246 294 114",
      "box E1○ 246 30 96 56 side 右 stub 1", "V 294 86 170", "H 102 246 58", "dot 102 114", "dot 294 114"}},
    // A three-terminal composite, side "左": W 2.5, H 2.375.
    {"side_word_stub0", "┾", ones(2), {1}, "∧", "左", 0,
     {"H 30 54 96", "H 270 246 96", "V 54 79 135", "V 246 135 96", "box P2∧ 54 51 96 56", "H 150 198 79",
      "box E1○ 150 107 96 56 side 左 stub 0", "H 54 150 135", "V 198 44 107", "H 150 198 44", "V 150 30 44",
      "dot 54 96", "dot 198 79"}},
    {"side_word_stub1", "┾", ones(2), {1}, "∧", "左", 1,
     {"H 30 54 96", "H 270 246 96", "V 54 58 114", "V 246 58 96", "box E1○ 150 30 96 56 side 左 stub 1",
      "H 54 150 58", "box P2∧ 54 86 96 56", "H 150 198 114", "V 198 149 86", "H 150 198 149",
      "V 150 164 149", "dot 54 96", "dot 198 114"}},
    // The rail of φ at W - 1/4 joins rows 3/2 and 5/2, the lead meets it at H/2 = 25/16.
    {"phi_unit_parts", "φ", ones(5), {1, 5}, "∧", "", 0,
     {"H 30 54 117", "H 366 342 117", "V 342 114 170", "dot 342 117"}, true},
    // ψ with a tall P4 (H 8): both joined rows above H/2; with a tall P2 both below.
    {"psi_tall_fourth", "ψ", {{1, 1}, {1, 1}, {1, 1}, {1, 5}, {1, 1}, {1, 1}}, {1, 6}, "∧", "", 0,
     {"V 342 114 254", "dot 342 170"}, true},
    {"psi_tall_second", "ψ", {{1, 1}, {1, 5}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}, {1, 6}, "∧", "", 0,
     {"V 342 254 394", "dot 342 338"}, true},
    // The rail of ㄩ between P1's centre a and P4's centre b, stretched to H/2.
    {"yu_rail_between", "ㄩ", ones(4), {1, 4}, "∧", "", 0, {"V 246 114 170", "dot 246 142"}, true},
    {"yu_rail_tall_second", "ㄩ", {{1, 1}, {1, 3}, {1, 1}, {1, 1}}, {1, 4}, "∧", "", 0,
     {"V 246 198 282", "dot 246 226"}, true},
    {"yu_rail_second_equal", "ㄩ", {{1, 1}, {1, 2}, {1, 1}, {1, 1}}, {1, 4}, "∧", "", 0,
     {"V 246 170 226", "dot 246 170"}, true},
    {"yu_rail_tall_third", "ㄩ", {{1, 1}, {1, 1}, {1, 3}, {1, 1}}, {1, 4}, "∧", "", 0,
     {"V 246 114 198", "dot 246 170"}, true},
    {"eng_rail_tall_second", "ㄥ", {{1, 1}, {1, 3}, {1, 1}, {1, 1}, {1, 1}}, {1, 5}, "∧", "", 0,
     {"V 342 198 282", "dot 342 226"}, true},
    {"eng_rail_tall_fourth", "ㄥ", {{1, 1}, {1, 1}, {1, 1}, {1, 3}, {1, 1}}, {1, 5}, "∧", "", 0,
     {"V 342 114 198", "dot 342 170"}, true},
    // γ for "∧" has no lead-in: P1's box starts at the left edge; for "∨" it ends at the right edge.
    {"gamma_up", "γ", ones(2), {1}, "∧", "", 0,
     {"box E1○ 30 37 96 56 side 左", "box P2∧ 126 37 96 56", "V 78 33 37", "H 78 222 33", "V 222 33 65",
      "H 222 246 65", "dot 222 65"}},
    {"gamma_down", "γ", ones(2), {1}, "∨", "", 0,
     {"H 30 54 65", "box P2∨ 54 37 96 56", "box E1○ 150 37 96 56 side 右", "V 54 33 65", "V 198 33 37",
      "H 54 198 33", "dot 54 65"}},
    // ≌: the anchor row's middle exactly at H/2 starts the rail there, one row below
    // starts it at H/2 and moves the dot down.
    {"anchor_at_middle", "≌", ones(5), {1}, "∧", "", 0, {"V 54 114 170", "dot 54 114"}, true},
    {"anchor_below_middle", "≌", {{1, 1}, {1, 1}, {1, 2}, {1, 1}, {1, 1}}, {1}, "∧", "", 0,
     {"V 54 142 226", "dot 54 170"}, true},
    // "≡" of two parts: no dots inside the staircase, the three end dots only.
    {"staircase_two", "≡", ones(2), {1, 2}, "∧", "左", 0,
     {"H 30 54 93", "H 270 246 93", "V 150 30 44", "H 102 198 44", "V 54 72 128", "V 246 72 128",
      "box E1○ 54 44 96 56 side 左", "V 102 44 44", "H 54 54 72", "H 150 246 72",
      "box E2○ 150 100 96 56 side 左", "V 198 100 44", "H 150 54 128", "H 246 246 128",
      "dot 150 44", "dot 54 93", "dot 246 93"}},
    // Stub side 2: the two leads only.
    {"staircase_stub_two", "≡", ones(2), {1, 2}, "∧", "左", 2, {"H 30 54 93", "H 270 246 93"}},
};

INSTANTIATE_TEST_SUITE_P(Parts, LayoutExample, ::testing::ValuesIn(kExamples),
                         [](const ::testing::TestParamInfo<Example>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vt::layout::testing
