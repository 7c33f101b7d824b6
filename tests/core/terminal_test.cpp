// Reading a wire end's text: the component, the mark and the element.
#include <gtest/gtest.h>

#include "core/terminal.h"

namespace vt {
namespace {

TEST(Terminal, ParseSplitsNameMarkAndElement) {
    struct Case {
        const char* text;
        const char* component;
        const char* mark;
        const char* element;
    };
    const Case cases[] = {
        {"电源1∧", "电源1", "∧", "电源1"},
        {"变阻器1左∧", "变阻器1", "左∧", "变阻器1左"},  // a side post: the side word is the mark's
        {"双掷开关2右∨", "双掷开关2", "右∨", "双掷开关2右"},
        {"电能表1入∧", "电能表1入", "∧", "电能表1入"},    // only 左/右 are side words
        {"变阻器1○", "变阻器1", "○", "变阻器1"},          // ports take no side word
        {"左灯1∧", "左灯1", "∧", "左灯1"},                // a side word inside a name stays there
        {"灯1左◇", "灯1左", "◇", "灯1左"},                // nor is it a side before another mark
        {"左∧", "", "左∧", "左"},
        {"∧", "", "∧", ""},
        {"R1x", "R1", "x", "R1"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        const Terminal t = Terminal::parse(c.text);
        EXPECT_EQ(t.component, c.component) << c.text;
        EXPECT_EQ(t.mark, c.mark) << c.text;
        EXPECT_EQ(t.element, c.element) << c.text;
    }
}

}  // namespace
}  // namespace vt
