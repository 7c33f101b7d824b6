// Tools as objects. A work area's mouse events go to the tool that is
// current; each tool keeps what its own gesture needs between events, and
// the workbench routes every event through one ToolDispatch instead of
// comparing the current tool in each handler.
//
// Some gestures outlive a change of tool: a wire being drawn, a pen stroke,
// an arrow, what the select tool holds. Their tool says so through follow()
// and finish(), and the dispatch routes a move or a release to the first of
// them that has one under way (in the order the workbench gives) before the
// tool that would take it otherwise.
//
// Choosing a tool is the tool's business too: what it shows when it becomes
// current (its ToolFace: the pointer, the settings page, the hint, whether a
// colour picked is its own) and what it does then (activate) or when it is
// left for another (leave). workbench/tool_choice.h chooses by them.
//
// `Context` is the workbench's canvas context (what a handler reaches: the
// records, the view, the work area, the gesture, the edit commit).
// Coordinates are pixels of the work area.
#pragma once

#include "core/workbench.h"
#include "workbench/settings_page.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace vt {

// The pointers a tool shows; each workbench window has a cursor for each
// (workbench/work_area.h).
enum class ToolPointer : std::uint8_t {
    Arrow,       // the window system's arrow
    IBeam,       // the text pointer
    Cross,       // the window system's cross
    Hand,        // the select tool's hand
    Brush,       // the colour brush
    Eraser,      // the delete tool's eraser
    WireCross,   // a cross hair with a wire end
    PlaceArrow,  // an arrow with a small component box
    Pipette,     // the eyedropper
};

// What a tool shows when it is chosen. A field left empty leaves what is
// shown as it is.
struct ToolFace {
    // The pointer over the work area.
    std::optional<ToolPointer> pointer{};
    // The settings page turned to, and the pointer over that page's colour bar.
    std::optional<SettingsPage> page{};
    std::optional<ToolPointer> bar_pointer{};
    // The hint line (an empty text clears it).
    std::optional<std::string_view> hint{};
    // The note tool's editing flag: a right press then ends the note being
    // typed rather than the tool.
    std::optional<bool> note_editing{};
    // A colour picked on a colour bar is the tool's own (what it draws next is
    // in that colour); for any other tool the pick makes the colour brush current.
    bool takes_colour = false;
};

template <class Context>
class CanvasTool {
public:
    virtual ~CanvasTool() = default;

    // The left button went down.
    virtual void press(Context& c, int x, int y) = 0;
    // The pointer moved, with or without a button held.
    virtual void move(Context&, int, int) {}
    // The left button came up.
    virtual void release(Context&, int, int) {}
    virtual void double_click(Context&, int, int) {}
    // The right button went down: the tool ends or drops what it is doing.
    // Returns true when the press was the tool's (nothing else acts on it).
    virtual bool right_press(Context&, int, int) { return false; }
    // The right button came up (after a right press the tool left alone).
    virtual void right_release(Context&, int, int) {}
    // The mouse wheel turned by `notches` over the work area.
    virtual void wheel(Context&, int) {}
    // The gesture under way stops without the user finishing it: the work
    // area lost the focus or the pointer left it.
    virtual void cancel(Context&) {}

    // What the tool shows when it is chosen.
    virtual ToolFace face(const Context&) const { return {}; }
    // The tool has become the current one and shows its face.
    virtual void activate(Context&) {}
    // Another tool was chosen while this one was current.
    virtual void leave(Context&) {}

    // A gesture this tool began and that goes on whatever tool is current:
    // follows the pointer to (x, y) and returns true, or returns false when
    // the tool has none under way.
    virtual bool follow(Context&, int, int) { return false; }
    // Ends such a gesture at the left release; false when there is none.
    virtual bool finish(Context&, int, int) { return false; }

    // The tool's words for the hint line while the pointer moves over the
    // work area: an empty text clears the line; none leaves the line to the
    // workbench (its own hint, or the line as it is).
    virtual std::optional<std::string_view> hint(const Context&) const { return std::nullopt; }
};

// One tool object per ToolId; every place tool (whatever kind it places) is
// the ToolId::Place object, which reads the kind from the current Tool.
template <class Context>
class ToolDispatch {
public:
    using ToolPtr = std::unique_ptr<CanvasTool<Context>>;

    // Registers `tool` for `id`; the ToolId::Select tool also serves every id
    // left without a tool of its own.
    void add(ToolId id, ToolPtr tool) { tools_[index(id)] = std::move(tool); }

    CanvasTool<Context>& operator[](ToolId id) const {
        const ToolPtr& own = tools_[index(id)];
        return own ? *own : *tools_[index(ToolId::Select)];
    }
    CanvasTool<Context>& operator[](const Tool& tool) const { return (*this)[tool.id]; }

    // The tools whose gestures may outlive a change of tool, in the order
    // the workbench asks them.
    using Order = std::initializer_list<ToolId>;

    // A pointer move goes to the first tool of `order` with a gesture under
    // way (its follow() takes it), else to the tool `otherwise` (the current
    // tool on every workbench).
    void route_move(Context& c, Order order, ToolId otherwise, int x, int y) const {
        route(c, order, &CanvasTool<Context>::follow, &CanvasTool<Context>::move, otherwise, x, y);
    }
    // The left release goes to the first tool of `order` with a gesture under
    // way (its finish() ends it), else to the tool `otherwise`.
    void route_release(Context& c, Order order, ToolId otherwise, int x, int y) const {
        route(c, order, &CanvasTool<Context>::finish, &CanvasTool<Context>::release, otherwise, x, y);
    }

private:
    using UnderWay = bool (CanvasTool<Context>::*)(Context&, int, int);
    using Plain = void (CanvasTool<Context>::*)(Context&, int, int);

    void route(Context& c, Order order, UnderWay under_way, Plain plain, ToolId otherwise, int x, int y) const {
        for (ToolId id : order)
            if (((*this)[id].*under_way)(c, x, y)) return;
        ((*this)[otherwise].*plain)(c, x, y);
    }

    static constexpr std::size_t COUNT = static_cast<std::size_t>(ToolId::Count);
    // Every id above ToolId::Count has its place; an id put after it has none.
    static std::size_t index(ToolId id) {
        const auto i = static_cast<std::size_t>(id);
        assert(i < COUNT);
        return i;
    }
    std::array<ToolPtr, COUNT> tools_{};
};

}  // namespace vt
