// Tools as objects. A work area's mouse events go to the tool that is
// current; each tool keeps what its own gesture needs between events, and
// the workbench routes every event through one ToolDispatch instead of
// comparing the current tool in each handler.
//
// `Context` is the workbench's canvas context (what a handler reaches: the
// records, the view, the gesture, the edit commit). Coordinates are pixels of
// the work area.
#pragma once

#include "core/workbench.h"

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

namespace vt {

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
    // The gesture under way stops without the user finishing it: the work
    // area lost the focus, a dialog opened, another tool was chosen.
    virtual void cancel(Context&) {}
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

private:
    static constexpr std::size_t COUNT = static_cast<std::size_t>(ToolId::TestPen) + 1;
    static constexpr std::size_t index(ToolId id) { return static_cast<std::size_t>(id); }
    std::array<ToolPtr, COUNT> tools_{};
};

}  // namespace vt
