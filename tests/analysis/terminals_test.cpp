// Terminals by number: what a wire end's text names, and keeping the ends'
// ids across solves until the wiring or the components change.
#include <gtest/gtest.h>

#include "analysis/terminals.h"

namespace vt {
namespace {

Component part(KindId kind, const std::string& name) {
    Component c;
    c.kind = kind;
    c.name = name;
    return c;
}

Wire wire(const std::string& start, const std::string& end) {
    Wire w;
    w.start = start;
    w.end = end;
    return w;
}

TEST(Terminals, NamesResolveToTheComponentAndThePlaceOfTheirMark) {
    const std::vector<std::string> names = {"电源1", "变阻器1", "单刀双掷开关1", "接线柱1", "电源1", "灯泡12"};
    const std::vector<KindId> kinds = {KindId::Supply, KindId::Rheostat, KindId::ChangeOver,
                                       KindId::Post, KindId::Lamp, KindId::Lamp};
    TerminalResolver r;
    r.index(names, kinds);
    struct Case {
        const char* name;
        TerminalId id;
    };
    const Case cases[] = {
        {"电源1∧", {0, 0}},          {"电源1∨", {0, 1}},  // the first of two parts of one name keeps it
        {"变阻器1左∧", {1, 0}},      {"变阻器1右∨", {1, 1}}, {"变阻器1左∨", {1, 2}}, {"变阻器1右∧", {1, 3}},
        {"单刀双掷开关1左∨", {2, 1}}, {"单刀双掷开关1右∨", {2, 2}},
        {"接线柱1∧", {3, 0}},        {"灯泡12∨", {5, 1}},
        {"接线柱1∨", {}},            // a post has one terminal
        {"变阻器1∧", {}},            // a rheostat's marks have two characters
        {"灯泡1∧", {}},              {"灯泡123∧", {}}, {"", {}}, {"∧", {}}, {"电源1", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(r.resolve(c.name), c.id) << c.name;
}

TEST(Terminals, WireEndsAreResolvedAgainOnlyWhenTheWiringOrThePartsChange) {
    std::vector<Component> parts = {part(KindId::Supply, "电源1"), part(KindId::Lamp, "灯泡1")};
    std::vector<Wire> wires = {wire("电源1∧", "灯泡1∧"), wire("灯泡1∨", "")};
    WireTerminals t;
    EXPECT_FALSE(t.update(parts, wires));  // the first update knows nothing yet
    EXPECT_EQ(t.start(0), (TerminalId{0, 0}));
    EXPECT_EQ(t.end(0), (TerminalId{1, 0}));
    EXPECT_EQ(t.start(1), (TerminalId{1, 1}));
    EXPECT_FALSE(t.end(1).valid());
    EXPECT_TRUE(t.update(parts, wires));  // nothing changed

    wires[1].end = "电源1∨";  // one end fastened
    EXPECT_FALSE(t.update(parts, wires));
    EXPECT_EQ(t.end(1), (TerminalId{0, 1}));
    EXPECT_TRUE(t.update(parts, wires));

    // The parts trade places in the list: every id follows.
    std::swap(parts[0], parts[1]);
    EXPECT_FALSE(t.update(parts, wires));
    EXPECT_EQ(t.start(0), (TerminalId{1, 0}));
    EXPECT_EQ(t.end(0), (TerminalId{0, 0}));

    // A renamed part: ends naming the old name name nothing.
    parts[0].name = "灯泡2";
    EXPECT_FALSE(t.update(parts, wires));
    EXPECT_FALSE(t.end(0).valid());
    EXPECT_FALSE(t.start(1).valid());

    // A wire taken away.
    wires.pop_back();
    EXPECT_FALSE(t.update(parts, wires));
    EXPECT_TRUE(t.update(parts, wires));
    EXPECT_EQ(t.start(0), (TerminalId{1, 0}));
}

// A change of one byte anywhere in a name or a wire end, in names of every
// length from one byte to well past the sixteen that most texts have, is
// seen; so is the change back.
TEST(Terminals, AChangeOfOneByteAnywhereInANameOrAnEndIsSeen) {
    for (std::size_t length = 1; length <= 40; ++length) {
        std::string name;
        for (std::size_t k = 0; k < length; ++k) name += static_cast<char>('a' + k % 26);
        std::vector<Component> parts = {part(KindId::Supply, name), part(KindId::Lamp, "灯泡1")};
        std::vector<Wire> wires = {wire(name + "∧", "灯泡1∧"), wire("灯泡1∨", name + "∨")};
        WireTerminals t;
        t.update(parts, wires);
        ASSERT_TRUE(t.update(parts, wires)) << length;
        // Each text with the end that names the supply through it.
        struct Text {
            std::string* text;
            bool start;  // wire 0's start, else wire 1's end
            TerminalId id;
        };
        const Text texts[] = {{&wires[0].start, true, {0, 0}}, {&wires[1].end, false, {0, 1}}, {&parts[0].name, false, {0, 1}}};
        for (const Text& text : texts) {
            auto id = [&] { return text.start ? t.start(0) : t.end(1); };
            for (std::size_t at = 0; at < text.text->size(); ++at) {
                SCOPED_TRACE(testing::Message() << length << " bytes, byte " << at);
                (*text.text)[at] ^= 0x20;
                EXPECT_FALSE(t.update(parts, wires));
                EXPECT_FALSE(id().valid());
                (*text.text)[at] ^= 0x20;
                EXPECT_FALSE(t.update(parts, wires));
                EXPECT_EQ(id(), text.id);
                EXPECT_TRUE(t.update(parts, wires));
            }
        }
    }
}

}  // namespace
}  // namespace vt
