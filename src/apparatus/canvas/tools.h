// The tools of the apparatus lab's work area, one class each. The routines
// they share (hit tests, wire removal, the note editor, wires following a
// moved terminal) are declared in apparatus_canvas.h.
#pragma once

#include <vector>

#include "apparatus/canvas/apparatus_canvas.h"
#include "catalogue/file_limits.h"

namespace vt {

// Places a component of the kind picked in the component box.
class PlaceTool final : public ApparatusTool {
public:
    void press(ApparatusContext& c, int x, int y) override;
    ToolFace face(const ApparatusContext&) const override {
        return {.pointer = ToolPointer::PlaceArrow, .page = SettingsPage::Component};
    }
};

// Draws a wire from a terminal through the moves to a second terminal or to
// a loose end.
class WireTool final : public ApparatusTool {
public:
    void press(ApparatusContext& c, int x, int y) override;
    bool follow(ApparatusContext& c, int x, int y) override;
    bool right_press(ApparatusContext& c, int x, int y) override;
    void cancel(ApparatusContext& c) override;
    std::optional<std::string_view> hint(const ApparatusContext& c) const override;
    ToolFace face(const ApparatusContext&) const override {
        return {.pointer = ToolPointer::WireCross, .page = SettingsPage::Component, .takes_colour = true};
    }
};

// Removes what a press hits; a double click on empty space clears every
// wire and drawing.
class DeleteTool final : public ApparatusTool {
public:
    void press(ApparatusContext& c, int x, int y) override;
    void double_click(ApparatusContext& c, int x, int y) override;
    std::optional<std::string_view> hint(const ApparatusContext& c) const override;
    ToolFace face(const ApparatusContext&) const override {
        return {.pointer = ToolPointer::Eraser, .page = SettingsPage::Component};
    }
};

// Takes the colour under the pointer and hands over to the colour brush.
class EyedropperTool final : public ApparatusTool {
public:
    void press(ApparatusContext& c, int x, int y) override;
    // Chosen from a menu, it keeps the page shown.
    ToolFace face(const ApparatusContext&) const override { return {.pointer = ToolPointer::Pipette}; }
};

// Gives the wire or drawing a press hits the current colour.
class ColourBrushTool final : public ApparatusTool {
public:
    void press(ApparatusContext& c, int x, int y) override;
    // Chosen by a colour bar or the eyedropper, it keeps the page shown.
    ToolFace face(const ApparatusContext&) const override { return {.pointer = ToolPointer::Brush}; }
};

// Opens the note editor at the press point.
class NoteTool final : public ApparatusTool {
public:
    void press(ApparatusContext& c, int x, int y) override;
    bool right_press(ApparatusContext& c, int x, int y) override;
    // The editing flag waits for the editor to open: a right press before
    // any note was begun returns to the select tool.
    ToolFace face(const ApparatusContext&) const override {
        return {.pointer = ToolPointer::IBeam, .page = SettingsPage::Note, .takes_colour = true};
    }
};

// Draws an arrow from the press point to the release point.
class ArrowTool final : public ApparatusTool {
public:
    void press(ApparatusContext& c, int x, int y) override;
    void move(ApparatusContext& c, int x, int y) override;
    bool finish(ApparatusContext& c, int x, int y) override;
    ToolFace face(const ApparatusContext&) const override {
        return {.pointer = ToolPointer::Cross, .page = SettingsPage::Arrow, .takes_colour = true};
    }
};

// Draws pen strokes.
class PenTool final : public ApparatusTool {
public:
    void press(ApparatusContext& c, int x, int y) override;
    bool follow(ApparatusContext& c, int x, int y) override;
    bool finish(ApparatusContext& c, int x, int y) override;
    ToolFace face(const ApparatusContext&) const override {
        return {.pointer = ToolPointer::Cross, .page = SettingsPage::Pen, .takes_colour = true};
    }
};

// Copies of the five lab arrays, taken by a select press that hits nothing:
// the whole lab is then dragged from them.
struct DragSnapshot {
    std::vector<Component> components;
    std::vector<Wire> wires;
    std::vector<Annotation> annotations;
    std::vector<Arrow> arrows;
    std::vector<PenDrawing> pen_drawings;
};

// Picks up, drags and lets go of what a press hits (a note, arrow or pen
// drawing, a probe, a wire by an end or an inner point, a rheostat slider, a
// test-stand clip, a component body or the whole lab); operates components by
// double click, opens instrument windows by right click and turns a
// rheostat's slider by the wheel. What it holds between press and release is
// in ApparatusGesture::held (the tests, the window and the cancel routine read
// it); the press-time copies only its drags read are kept here.
class SelectTool final : public ApparatusTool {
public:
    void press(ApparatusContext& c, int x, int y) override;
    void move(ApparatusContext& c, int x, int y) override;
    void release(ApparatusContext& c, int x, int y) override;
    void double_click(ApparatusContext& c, int x, int y) override;
    bool right_press(ApparatusContext&, int, int) override { return false; }
    void cancel(ApparatusContext& c) override;
    bool follow(ApparatusContext& c, int x, int y) override;
    void right_release(ApparatusContext& c, int x, int y) override;
    void wheel(ApparatusContext& c, int notches) override;
    ToolFace face(const ApparatusContext&) const override {
        return {.pointer = ToolPointer::Hand, .page = SettingsPage::Component};
    }

    // What the press found where the drags start from.
    struct PressCopies {
        Point origin;              // position of the held component at the press
        int part_start = 0;        // slider (state A) or clip (state A / state B) at the press
        DragSnapshot lab;          // the whole lab, for a drag of all of it
        ShiftBounds lab_bounds;    // how far it may go and still be saved and opened again
        ShiftBounds held_bounds;   // the same for a held component with its wires, or a held wire
    };

private:
    PressCopies copies_;
};

}  // namespace vt
