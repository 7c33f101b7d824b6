// The routing every workbench gives its moves and releases: the first tool
// of the workbench's order with a gesture under way takes the event, else the
// tool named to take it otherwise; no other tool hears of it.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "workbench/canvas_tool.h"

namespace vt {
namespace {

struct FakeContext {
    std::set<ToolId> under_way;  // the tools with a gesture under way
    std::vector<std::string> heard;
};

// Says what it did with each event, as "<tool> <what>".
class FakeTool final : public CanvasTool<FakeContext> {
public:
    explicit FakeTool(std::string name, ToolId id) : name_(std::move(name)), id_(id) {}

    void press(FakeContext& c, int, int) override { say(c, "press"); }
    void move(FakeContext& c, int, int) override { say(c, "move"); }
    void release(FakeContext& c, int, int) override { say(c, "release"); }
    bool follow(FakeContext& c, int, int) override { return take(c, "follow"); }
    bool finish(FakeContext& c, int, int) override { return take(c, "finish"); }

private:
    void say(FakeContext& c, const char* what) const { c.heard.push_back(name_ + " " + what); }
    bool take(FakeContext& c, const char* what) const {
        if (!c.under_way.contains(id_)) return false;
        say(c, what);
        return true;
    }

    std::string name_;
    ToolId id_;
};

ToolDispatch<FakeContext> fake_tools() {
    ToolDispatch<FakeContext> d;
    d.add(ToolId::Select, std::make_unique<FakeTool>("select", ToolId::Select));
    d.add(ToolId::Wire, std::make_unique<FakeTool>("wire", ToolId::Wire));
    d.add(ToolId::Arrow, std::make_unique<FakeTool>("arrow", ToolId::Arrow));
    d.add(ToolId::Pen, std::make_unique<FakeTool>("pen", ToolId::Pen));
    d.add(ToolId::Delete, std::make_unique<FakeTool>("delete", ToolId::Delete));
    return d;
}

TEST(ToolDispatch, TheFirstToolWithAGestureUnderWayTakesTheMoveOrTheReleaseElseTheToolNamed) {
    struct Case {
        const char* name;
        std::set<ToolId> under_way;
        ToolId otherwise;
        std::vector<std::string> move, release;  // what the tools did, in order
    };
    // The order asked: the arrow, the pen, the wire (the grid boards' moves).
    const Case cases[] = {
        {"nothing under way", {}, ToolId::Delete, {"delete move"}, {"delete release"}},
        {"the one under way, another current", {ToolId::Pen}, ToolId::Delete, {"pen follow"}, {"pen finish"}},
        {"the earlier of two", {ToolId::Wire, ToolId::Pen}, ToolId::Select, {"pen follow"}, {"pen finish"}},
        {"the first of three", {ToolId::Wire, ToolId::Pen, ToolId::Arrow}, ToolId::Wire, {"arrow follow"},
         {"arrow finish"}},
        // A gesture of a tool left out of the order is no reason to pass the current tool by.
        {"outside the order", {ToolId::Select}, ToolId::Delete, {"delete move"}, {"delete release"}},
        // The current tool in the order with its gesture under way follows it, once.
        {"the current one under way", {ToolId::Wire}, ToolId::Wire, {"wire follow"}, {"wire finish"}},
        {"the tool named, not under way", {}, ToolId::Wire, {"wire move"}, {"wire release"}},
        // An id without a tool of its own is served by the select tool.
        {"no tool of its own", {}, ToolId::Colour, {"select move"}, {"select release"}},
    };
    const ToolDispatch<FakeContext> tools = fake_tools();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        FakeContext c{k.under_way, {}};
        tools.route_move(c, {ToolId::Arrow, ToolId::Pen, ToolId::Wire}, k.otherwise, 10, 20);
        EXPECT_EQ(c.heard, k.move);
        c.heard.clear();
        tools.route_release(c, {ToolId::Arrow, ToolId::Pen, ToolId::Wire}, k.otherwise, 10, 20);
        EXPECT_EQ(c.heard, k.release);
    }
}

// The table has a place for every id, the last included: a new id placed
// after the others is served by its own tool, not by the select tool.
TEST(ToolDispatch, EveryIdHasAPlaceOfItsOwn) {
    ToolDispatch<FakeContext> tools;
    for (int i = 0; i < static_cast<int>(ToolId::Count); ++i) {
        const auto id = static_cast<ToolId>(i);
        tools.add(id, std::make_unique<FakeTool>(std::to_string(i), id));
    }
    for (int i = 0; i < static_cast<int>(ToolId::Count); ++i) {
        FakeContext c;
        tools[static_cast<ToolId>(i)].press(c, 0, 0);
        EXPECT_EQ(c.heard, std::vector<std::string>{std::to_string(i) + " press"});
    }
}

}  // namespace
}  // namespace vt
