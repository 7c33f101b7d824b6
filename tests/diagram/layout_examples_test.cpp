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

TEST_P(LayoutExample, DrawsTheWorkedExample) {
    const Example& e = GetParam();
    EXPECT_EQ(draw(e), e.expected);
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
};

INSTANTIATE_TEST_SUITE_P(Parts, LayoutExample, ::testing::ValuesIn(kExamples),
                         [](const ::testing::TestParamInfo<Example>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vt::layout::testing
