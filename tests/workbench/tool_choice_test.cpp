// Choosing a tool is the same on every workbench: the note being typed is
// kept first, the tool left lets go (only when another is chosen), the new
// one becomes current, shows its face and is activated; a colour picked keeps
// a tool that takes it and otherwise makes the colour brush current.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/qt_app.h"
#include "workbench/recording_work_area.h"
#include "workbench/tool_choice.h"

namespace vt {
namespace {

// Holds only the note editor state that choosing a tool reads and sets; each case below sets
// `editing` and checks it afterwards.
struct FakeGesture {
    NoteEditorState note;
};

// An edit commit whose redraw, panel update and refusal message do nothing, so a kept note can be
// committed without a window while its annotation and undo entry still land in the board.
class QuietCommit : public EditCommit {
public:
    using EditCommit::EditCommit;

protected:
    void redraw(bool) override {}
    void update_panel(PanelUpdate) override {}
    void tell_edit_refused(const std::string&) override {}
};

// References to the fixture's own members, so whatever the tools and `choose_tool` change is seen
// directly by the checks.
struct FakeContext {
    SchematicBoard& records;
    FakeGesture& gesture;
    test::RecordingWorkArea& area;
    EditCommit& edit;
    std::vector<std::string>& heard;
    DrawingOrigin origin() const { return {}; }
};

// Says when it is left and activated; shows the face it was given.
class FakeTool final : public CanvasTool<FakeContext> {
public:
    FakeTool(std::string name, ToolFace face) : name_(std::move(name)), face_(face) {}
    void press(FakeContext&, int, int) override {}
    // Returns the face it was built with, whatever the context holds.
    ToolFace face(const FakeContext&) const override { return face_; }
    void activate(FakeContext& c) override { c.heard.push_back(name_ + " activated"); }
    void leave(FakeContext& c) override { c.heard.push_back(name_ + " left"); }

private:
    std::string name_;
    ToolFace face_;
};

// Four tools with different faces. The select face clears note editing and sets a hint. The note
// face sets editing and takes a colour. The pen takes a colour but has no editing flag, so editing
// stays as it was. The brush sets only a pointer, so it leaves the page and hint alone.
ToolDispatch<FakeContext> fake_tools() {
    ToolDispatch<FakeContext> d;
    d.add(ToolId::Select, std::make_unique<FakeTool>("select", ToolFace{.pointer = ToolPointer::Hand,
                                                                        .page = SettingsPage::Component,
                                                                        .hint = "select",
                                                                        .note_editing = false}));
    d.add(ToolId::Annotation, std::make_unique<FakeTool>("note", ToolFace{.pointer = ToolPointer::IBeam,
                                                                          .page = SettingsPage::Note,
                                                                          .hint = "",
                                                                          .note_editing = true,
                                                                          .takes_colour = true}));
    d.add(ToolId::Pen, std::make_unique<FakeTool>("pen", ToolFace{.pointer = ToolPointer::Cross,
                                                                  .page = SettingsPage::Pen,
                                                                  .takes_colour = true}));
    d.add(ToolId::Colour, std::make_unique<FakeTool>("brush", ToolFace{.pointer = ToolPointer::Brush}));
    return d;
}

class ToolChoice : public ::testing::Test {
protected:
    ToolChoice() { ensure_test_app(); }

    SchematicBoard records;
    FakeGesture gesture;
    test::RecordingWorkArea area;
    // Built from `records`, which is declared above it. `c` likewise names only members declared
    // before it.
    QuietCommit edit{records};
    std::vector<std::string> heard;
    FakeContext c{records, gesture, area, edit, heard};
    const ToolDispatch<FakeContext> tools = fake_tools();

    // The text is set after opening because `open_note_editor` clears it; the editor is left
    // visible with text, as when a note is being typed.
    void type_note(const std::string& text) {
        area.open_note_editor({100, 100, 30, 20}, 0);
        area.editor.text = text;
    }
};

TEST_F(ToolChoice, TheToolLeftLetsGoTheNewOneShowsItsFaceAndIsActivated) {
    struct Case {
        const char* name;
        Tool before, chosen;
        bool editing_before;
        std::vector<std::string> heard;
        bool editing_after;  // the face's flag, or the one before when it has none
        SettingsPage page;
        ToolPointer pointer;
        std::string hint;  // "-" when the hint line is left alone
    };
    const Case cases[] = {
        {"another tool", TOOL_SELECT, TOOL_ANNOTATION, false, {"select left", "note activated"}, true,
         SettingsPage::Note, ToolPointer::IBeam, ""},
        {"the same tool again", TOOL_ANNOTATION, TOOL_ANNOTATION, false, {"note activated"}, true,
         SettingsPage::Note, ToolPointer::IBeam, ""},
        {"a face without the flag", TOOL_ANNOTATION, TOOL_PEN, true, {"note left", "pen activated"}, true,
         SettingsPage::Pen, ToolPointer::Cross, "-"},
        {"back to select", TOOL_PEN, TOOL_SELECT, true, {"pen left", "select activated"}, false,
         SettingsPage::Component, ToolPointer::Hand, "select"},
    };
    // The fixture is reused across cases, so each case resets the tool, the editing flag and what
    // was heard. It also writes the hint "-" so a face without a hint visibly leaves it. For
    // example, the pen case ends with hint_text still "-", while the note's empty hint replaces it
    // with "".
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        records.current_tool = k.before;
        gesture.note.editing = k.editing_before;
        heard.clear();
        area.show_hint("-");
        choose_tool(c, tools, k.chosen);
        EXPECT_EQ(records.current_tool, k.chosen);
        EXPECT_EQ(heard, k.heard);
        EXPECT_EQ(gesture.note.editing, k.editing_after);
        EXPECT_EQ(area.controls_tool, k.chosen);
        EXPECT_EQ(area.page, k.page);
        EXPECT_EQ(area.pointer, k.pointer);
        EXPECT_EQ(area.hint_text, k.hint);
    }
}

// Leaving the note tool commits the typed text first: one annotation, the editor hidden and one
// undo entry.
TEST_F(ToolChoice, ANoteBeingTypedIsKeptBeforeTheToolChanges) {
    records.current_tool = TOOL_ANNOTATION;
    type_note("电源");
    choose_tool(c, tools, TOOL_SELECT);
    ASSERT_EQ(records.annotations.size(), 1u);
    EXPECT_EQ(records.annotations[0].text, "电源");
    EXPECT_FALSE(area.editor.visible);
    EXPECT_EQ(records.undo.size(), 1u);
}

TEST_F(ToolChoice, AColourPickKeepsATakingToolAndOtherwiseTakesTheBrush) {
    struct Case {
        Tool before, after;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {TOOL_PEN, TOOL_PEN, {}},
        {TOOL_ANNOTATION, TOOL_ANNOTATION, {}},
        {TOOL_SELECT, TOOL_COLOUR, {"select left", "brush activated"}},
        {TOOL_COLOUR, TOOL_COLOUR, {"brush activated"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k.before));
        records.current_tool = k.before;
        heard.clear();
        // Each pick must show the current colour exactly once, whether or not the tool changes.
        const int shown = area.colour_shows;
        pick_colour(c, tools, rgb(0, 0, 255));
        EXPECT_EQ(records.current_colour, rgb(0, 0, 255));
        EXPECT_EQ(records.current_tool, k.after);
        EXPECT_EQ(heard, k.heard);
        EXPECT_EQ(area.colour_shows, shown + 1);
    }
    // The brush keeps the page and hint it was chosen on.
    records.current_tool = TOOL_SELECT;
    // Set after the loop, on the select tool, so picking a colour switches to the brush. Because
    // its face names no page or hint, the arrow page and hint shown here remain, and only the
    // pointer turns to the brush.
    area.show_settings_page(SettingsPage::Arrow);
    area.show_hint("the arrow's");
    pick_colour(c, tools, rgb(255, 0, 0));
    EXPECT_EQ(area.page, SettingsPage::Arrow);
    EXPECT_EQ(area.hint_text, "the arrow's");
    EXPECT_EQ(area.pointer, ToolPointer::Brush);
}

}  // namespace
}  // namespace vt
