// Resolution of composite terminals down to real element terminals, by the
// rule table, as tables of cases.
#include <gtest/gtest.h>

#include <set>

#include "core/table.h"
#include "core/text.h"
#include "diagram/draw/item.h"
#include "diagram/terminal_resolution.h"
#include "draw_recording_canvas.h"
#include "tables/draw_tables.h"

namespace vt {
namespace {

using test::composite;

// One resolution to check: what is printed on failure, the records, the token to resolve and the
// text expected.
struct Case {
    const char* what;
    CompositeTable table;
    std::string token;
    std::string expected;
};

// Each case is resolved twice and its records are compared field by field with a copy taken
// beforehand. This checks that resolution repeats its answer and leaves merge_operator, parts and
// dirs as they were.
void run(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const CompositeTable before = c.table;
        EXPECT_EQ(resolve_composite_terminal(c.token, c.table), c.expected) << c.what;
        // Resolving again gives the same, and the table is untouched.
        EXPECT_EQ(resolve_composite_terminal(c.token, c.table), c.expected) << c.what;
        // ASSERT rather than EXPECT, because the loop below indexes both tables by the size of the
        // copy.
        ASSERT_EQ(c.table.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(c.table[i].merge_operator, before[i].merge_operator) << c.what;
            EXPECT_EQ(c.table[i].parts, before[i].parts) << c.what;
            EXPECT_EQ(c.table[i].dirs, before[i].dirs) << c.what;
        }
    }
}

// check_composite_terminal_rules gives the empty text when the table is sound. In the table "—"
// marks a mark with no rule. The operators must equal the diagram's kinds exactly, so no drawn
// kind lacks a row and no row is for a kind never drawn.
TEST(CompositeTerminalRules, TheTableIsSoundAndCoversEveryKindTheDiagramDraws) {
    EXPECT_EQ(check_composite_terminal_rules(), "");
    const Table t = Table::parse_or_die("composite_terminal_rules", tables::composite_terminal_rules());
    std::set<std::string> ops;
    int two_terminal = 0, three_terminal = 0;
    for (const Table::Row& row : t.rows()) {
        ops.insert(t.cell(row, "operator"));
        const bool two = t.cell(row, "up") != "—" || t.cell(row, "down") != "—";
        const bool three = t.cell(row, "common") != "—" || t.cell(row, "end") != "—" || t.cell(row, "other_end") != "—";
        // Comparing the two flags demands exactly one kind per row. A row with no rule at all
        // fails here too.
        EXPECT_NE(two, three) << t.cell(row, "operator") << ": rules for one kind of mark only";
        two_terminal += two;
        three_terminal += three;
    }
    EXPECT_EQ(two_terminal, 172);  // the 169 of the reduction and the source band, "/" and "\"
    EXPECT_EQ(three_terminal, 9);
    std::set<std::string> kinds;
    for (const DiagramKind& k : diagram_kinds()) kinds.insert(k.kind);
    EXPECT_EQ(ops, kinds);
}

TEST(CompositeTerminalResolution, EveryRuleLeadsToATerminalOfOneOfItsParts) {
    // Each operator's composite with seven real parts: every mark it has a
    // rule for resolves, for either direction, to a terminal or port of one
    // of those parts; the marks it has no rule for resolve to nothing.
    const Table t = Table::parse_or_die("composite_terminal_rules", tables::composite_terminal_rules());
    // Each rule column paired with the mark appended to the composite's name to ask for it.
    const std::pair<const char*, const char*> columns[] = {
        {"up", "∧"}, {"down", "∨"}, {"common", "◎"}, {"end", "○"}, {"other_end", "●"}};
    // Seven parts alternating ∧ and ∨, so that a rule naming any part from P1 to P7 finds one.
    const std::vector<std::string> parts = {"甲1∧", "甲2∨", "甲3∧", "甲4∨", "甲5∧", "甲6∨", "甲7∧"};
    int resolved = 0;
    for (const Table::Row& row : t.rows()) {
        const std::string& op = t.cell(row, "operator");
        for (const char* d1 : {"左", "右"}) {
            const CompositeTable table = {composite("拟组件2", op, parts, 3, 3, {d1})};
            for (const auto& [column, mark] : columns) {
                const std::string got = resolve_composite_terminal(std::string("拟组件2") + mark, table);
                if (t.cell(row, column) == "—") {
                    EXPECT_EQ(got, "") << op << " " << mark;
                    continue;
                }
                // The check compares byte lengths after dropping the mark. "甲7∨" becomes "甲7", the
                // same length as "甲1" and starting with 甲, so any part of this record passes.
                const std::string name = drop_last_chars(got, 1);
                EXPECT_TRUE(name.size() == std::string("甲1").size() && name.rfind("甲", 0) == 0)
                    << op << " " << mark << " " << d1 << " gave '" << got << "'";
                ++resolved;
            }
        }
    }
    // 169 ∧ rules, 163 ∨ rules (six operators have ∧ only), both for the
    // source band, "/" and "\\", and three for each three-terminal operator.
    EXPECT_EQ(resolved, 2 * (169 + 163 + 3 * 2 + 9 * 3));
}

// An element's terminal, a port, the empty text and unrelated text come back as given. A composite
// name without a record, a mark no rule knows and a mark its operator has no rule for all give the
// empty text.
TEST(CompositeTerminalResolution, TokensThatNameNoCompositeComeBackUnchangedOrResolveToNothing) {
    const CompositeTable t = {composite("拟电源1", "*", {"", "电源1∧", ""}, 1, 1),
                              composite("拟组件2", "-", {"电灯1∧", "电阻1∨"}, 2, 1)};
    run({
        {"a real element's terminal", t, "电源1∧", "电源1∧"},
        {"a port of a real element", t, "变阻器1◎", "变阻器1◎"},
        {"the empty text", t, "", ""},
        {"a composite no record names", t, "拟组件9∧", ""},
        {"a mark no rule knows", t, "拟组件2x", ""},
        {"a common port of a series composite", t, "拟组件2◎", ""},
        {"the text no net holds", t, "※§※", "※§※"},
    });
    // The three-terminal operator has rules only for ◎, ○ and ●, so ∧ gives nothing.
    const CompositeTable three = {composite("拟组件2", "≡", {"双掷开关1○", "双掷开关2○"}, 2.5, 2.25)};
    run({{"the ∧ of a three-terminal composite", three, "拟组件2∧", ""}});
}

// The parts are the switch before the source, the source and the switch after it. Empty switch
// places lead to the source's own terminals, its ∨ included, although the part lists ∧. With
// switches, ∧ takes 开关1∨ as listed and ∨ takes the far terminal of 开关2∧.
TEST(CompositeTerminalResolution, TheVirtualSourceLeadsToTheSourceOrTheSwitchBesideIt) {
    const CompositeTable bare = {composite("拟电源1", "*", {"", "电源1∧", ""}, 1, 1)};
    const CompositeTable switched = {composite("拟电源1", "*", {"开关1∨", "电源1∧", "开关2∧"}, 3, 1)};
    run({
        {"∧ without a switch", bare, "拟电源1∧", "电源1∧"},
        {"∨ without a switch", bare, "拟电源1∨", "电源1∨"},
        {"∧ through the switch at the + terminal: its far terminal", switched, "拟电源1∧", "开关1∨"},
        {"∨ through the switch at the − terminal: its far terminal", switched, "拟电源1∨", "开关2∨"},
        {"a virtual source without a record", {}, "拟电源1∨", ""},
    });
}

TEST(CompositeTerminalResolution, EveryFamilyOfRulesStepsToItsPart) {
    // Because the parts alternate ∧ and ∨, each result shows whether a rule takes its part as
    // listed or turns it to its far terminal. Series ∨ turns 庚∧ into 庚∨, while β keeps 乙∨.
    const std::vector<std::string> P = {"甲∧", "乙∨", "丙∧", "丁∨", "戊∧", "己∨", "庚∧"};
    auto two = [&](const std::string& op, std::vector<std::string> dirs = {""}) {
        return CompositeTable{composite("拟组件2", op, P, 3, 2, std::move(dirs))};
    };
    // A port of a three-terminal element comes first, for the rules that choose its ○, ● or ◎ by
    // the direction word.
    const std::vector<std::string> E = {"变阻器1◎", "乙∨", "丙∧", "丁∨"};
    auto port = [&](const std::string& op, std::vector<std::string> dirs = {""}) {
        return CompositeTable{composite("拟组件2", op, E, 3, 2, std::move(dirs))};
    };
    run({
        {"series ∧: the first part", two("-"), "拟组件2∧", "甲∧"},
        {"series ∨: the far terminal of the last part", two("-"), "拟组件2∨", "庚∨"},
        {"parallel ∨", two("|"), "拟组件2∨", "庚∨"},
        {"bridge ∨", two("#"), "拟组件2∨", "庚∨"},
        {"dangling group ∧", two("&"), "拟组件2∧", "甲∧"},
        {"dangling group has no ∨", two("&"), "拟组件2∨", ""},
        {"self-loop ∧", two("@"), "拟组件2∧", "甲∧"},
        {"α ∨, 右: the ● end of P1's element", port("\u03B1", {"右"}), "拟组件2∨", "变阻器1●"},
        {"α ∨, 左: the ○ end", port("\u03B1", {"左"}), "拟组件2∨", "变阻器1○"},
        {"α ∨ with no direction: nothing", port("\u03B1", {""}), "拟组件2∨", ""},
        {"α ∨ with no direction list at all", port("\u03B1", {}), "拟组件2∨", ""},
        {"ε ∨, 右: the ○ end", port("\u03B5", {"右"}), "拟组件2∨", "变阻器1○"},
        {"γ ∨: the common port", port("\u03B3", {"左"}), "拟组件2∨", "变阻器1◎"},
        {"β ∨: P2 as it is", two("\u03B2"), "拟组件2∨", "乙∨"},
        {"ζ ∨: the far terminal of P2", two("\u03B6"), "拟组件2∨", "乙∧"},
        {"☆ ∧ P2, ∨ ~P3", two("\u2606"), "拟组件2∧", "乙∨"},
        {"∽ ∨ ~P6", two("\u223D"), "拟组件2∨", "己∧"},
        {"η ∨ P2", two("\u03B7"), "拟组件2∨", "乙∨"},
        {"τ ∨ P4", two("\u03C4"), "拟组件2∨", "丁∨"},
        {"Cyrillic а ∧ P2, ∨ P3", two("\u0430"), "拟组件2∧", "乙∨"},
        {"Cyrillic о ∨ P3", two("\u043E"), "拟组件2∨", "丙∧"},
        {"Greek ο ∨ P3", two("\u03BF"), "拟组件2∨", "丙∧"},
        {"ㄓ ∧ P4", two("\u3113"), "拟组件2∧", "丁∨"},
        {"ㄈ ∨ P6", two("\u3108"), "拟组件2∨", "己∨"},
        {"ㄖ ∧: the common port of P1's element", port("\u3116"), "拟组件2∧", "变阻器1◎"},
        {"┓ ∨: the common port of P7's element", two("\u2513"), "拟组件2∨", "庚∧"},
        {"┣ ∨ P7", two("\u2523"), "拟组件2∨", "庚∧"},
        {"┽ ∨ P7", two("\u253D"), "拟组件2∨", "庚∧"},
        {"┓ ∧ of a first part without ports: the part as it is", two("\u2513", {}), "拟组件2∧", "甲∧"},
    });
    // ┣ asks for P7; with only two parts the answer is the empty text.
    const CompositeTable short_parts = {composite("拟组件2", "\u2523", {"甲∧", "乙∧"}, 3, 2)};
    run({{"P7 of a record with two parts: nothing", short_parts, "拟组件2∨", ""}});
}

TEST(CompositeTerminalResolution, TheBuildersOwnCompositesAndTheThreeTerminalOnes) {
    // Two parts: the one under test first, then a fixed 乙∧.
    auto one = [](const std::string& op, const std::string& p1, std::vector<std::string> dirs = {""}) {
        return CompositeTable{composite("拟组件2", op, {p1, "乙∧"}, 2, 2, std::move(dirs))};
    };
    // ∴, ! and / choose an end by the direction word: 右 turns ○ to ● and ! turns ◎ to ● for 左, to
    // ○ for 右. $ and ┾ end on ●, ≡ ● gives the other end of a part ending ●, and 〓 swaps the end.
    run({
        {"∴ 左: the first part", one("\u2234", "开关A○", {"左"}), "拟组件2∧", "开关A○"},
        {"∴ 右: its ends exchanged", one("\u2234", "开关A○", {"右"}), "拟组件2∧", "开关A●"},
        {"∴ has no ∨", one("\u2234", "开关A○", {"左"}), "拟组件2∨", ""},
        {"∵ ∧: the common port", one("\u2235", "开关A●", {"左"}), "拟组件2∧", "开关A◎"},
        {"! 左 ∨: ◎ made ●", one("!", "双掷1◎", {"左"}), "拟组件2∨", "双掷1●"},
        {"! 右 ∨: ◎ made ○", one("!", "双掷1◎", {"右"}), "拟组件2∨", "双掷1○"},
        {"$ ∨ of a part ending ●: unchanged", one("$", "双掷1●"), "拟组件2∨", "双掷1●"},
        {"$ ∨ of a part ending ○: made ●", one("$", "双掷1○"), "拟组件2∨", "双掷1●"},
        {"^ has no ∨", one("^", "双掷1◎"), "拟组件2∨", ""},
        {"≡ ◎", one("\u2261", "双掷1●"), "拟组件2◎", "双掷1◎"},
        {"≡ ○", one("\u2261", "双掷1●"), "拟组件2○", "双掷1●"},
        {"≡ ● of a part ending ●: its ○ end", one("\u2261", "双掷1●"), "拟组件2●", "双掷1○"},
        {"┾ ● of a part ending ●: unchanged", one("\u253E", "双掷1●"), "拟组件2●", "双掷1●"},
        {"〓 ● swaps the end", one("\u3013", "双掷1○"), "拟组件2●", "双掷1●"},
        // relabelled three-terminal composites: "\" keeps both ends as ∧ and ∨
        {"\\ ∧: the ○ end", one("\\", "双掷1○", {"左"}), "拟组件2∧", "双掷1○"},
        {"\\ ∨: the ● end", one("\\", "双掷1○", {"左"}), "拟组件2∨", "双掷1●"},
        {"/ ∧: the common", one("/", "双掷1○", {"左"}), "拟组件2∧", "双掷1◎"},
        {"/ 左 ∨: the ● end", one("/", "双掷1○", {"左"}), "拟组件2∨", "双掷1●"},
        {"/ 右 ∨: the ○ end", one("/", "双掷1○", {"右"}), "拟组件2∨", "双掷1○"},
    });
}

// Resolution follows parts that are themselves composite terminals. 拟组件3∨ leads to its last part
// 拟组件2∧, then to the parallel composite's ∨, then to the far terminal of its last member 电阻1∧,
// giving 电阻1∨. For the duplicate name the first record is used.
TEST(CompositeTerminalResolution, ChainsOfCompositesResolveDownToOneRealTerminal) {
    const CompositeTable t = {
        composite("拟电源1", "*", {"", "电源1∧", ""}, 1, 1),
        composite("拟组件2", "|", {"电灯1∧", "电灯2∨", "电阻1∧"}, 1.5, 3),
        composite("拟组件3", "-", {"电阻2∧", "电铃1∨", "拟组件2∧"}, 3.5, 3),
        composite("拟组件4", "\u2261", {"双掷1○", "双掷2●"}, 2.5, 2.25),
        composite("拟组件5", "\u03B3", {"拟组件4◎", "电阻3∧"}, 3, 3),
        composite("拟组件3", "-", {"电灯9∧"}, 1, 1),  // a later record of the same name is never used
    };
    run({
        {"series ∨ → the parallel composite's ∨ → the far terminal of its last member", t, "拟组件3∨", "电阻1∨"},
        {"series ∧ → its first member", t, "拟组件3∧", "电阻2∧"},
        {"a part that is a port of a three-terminal composite resolves through it", t, "拟组件5∧", "双掷1◎"},
        {"γ ∨ names the common port of P1's element, itself a composite", t, "拟组件5∨", "双掷1◎"},
    });
}

// 拟组件2∧ leads to 拟组件3∧, which leads back to 拟组件2∧. The answer is the empty text, and the test
// would not finish if resolution kept following the loop.
TEST(CompositeTerminalResolution, PartsLeadingBackToTheirOwnCompositeResolveToNothing) {
    const CompositeTable t = {composite("拟组件2", "-", {"拟组件3∧"}, 1, 1),
                              composite("拟组件3", "|", {"拟组件2∧"}, 1, 1)};
    EXPECT_EQ(resolve_composite_terminal("拟组件2∧", t), "");
}

}  // namespace
}  // namespace vt
