#include "diagram/draw/leaf.h"

#include <algorithm>
#include <cmath>

#include "catalogue/kind_fields.h"
#include "core/text.h"
#include "diagram/draw/picture_choice.h"
#include "diagram/draw/primitives.h"
#include "diagram/layout/layout_trace.h"

namespace vt {

namespace {

constexpr Colour BLACK = rgb(0, 0, 0);
constexpr Colour TAG_GREY = rgb(192, 192, 192);

int floor_px(double v) { return diagram_pixel(std::floor(v)); }

// The ring of a floating-part mark in the box between two corners, given in
// either order, and the part's number beside it.
void ring_and_number(DiagramCanvas& canvas, int x1, int y1, int x2, int y2, int nx, int ny, int number) {
    canvas.ellipse(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    // The numbers are always written in one font, whatever the element's
    // label left set on the canvas.
    canvas.set_font(DIAGRAM_FONT_FACE, TAG_NUMBER_POINTS);
    canvas.text(nx, ny, std::to_string(number));
}

void begin_grey(DiagramCanvas& canvas) {
    canvas.set_pen_width(DIAGRAM_LINE_PEN);
    canvas.set_pen_colour(TAG_GREY);
    canvas.set_text_colour(TAG_GREY);
}

void end_grey(DiagramCanvas& canvas) {
    canvas.set_pen_colour(BLACK);
    canvas.set_text_colour(BLACK);
}

// A grey mark on a stalk standing up (or hanging down) from the lead at column x.
void stalk_mark(DiagramCanvas& canvas, int x, int cy, bool up, int nx, int ny, int number) {
    begin_grey(canvas);
    const int dir = up ? -1 : 1;
    draw_diagram_vline(canvas, x, cy, cy + dir * 10);
    ring_and_number(canvas, x - 2, cy + dir * 13, x + 3, cy + dir * 8, nx, ny, number);
    end_grey(canvas);
}

// The grey mark of a three-terminal element's common terminal, on a stalk
// leaving the common lead sideways at row y.
void common_mark(DiagramCanvas& canvas, int cx, int y, int number) {
    begin_grey(canvas);
    draw_diagram_hline(canvas, cx, cx + 10, y);
    ring_and_number(canvas, cx + 8, y - 2, cx + 13, y + 3, cx + 15, y, number);
    end_grey(canvas);
}

// A black ring at the end of a lead, where the outer wire joins it.
void end_ring(DiagramCanvas& canvas, int x, int cy, int number) {
    canvas.set_pen_colour(BLACK);
    canvas.set_text_colour(BLACK);
    canvas.set_pen_width(DIAGRAM_LINE_PEN);
    ring_and_number(canvas, x - 2, cy - 2, x + 3, cy + 3, x - 2, cy - 14, number);
}

// A part handed no direction word is drawn as stored, facing "左".
bool faces_left(const std::string& side_word) { return side_word != SIDE_RIGHT; }

// Draws the mark of entry `number` at this leaf when one of the net's
// terminals is one of the leaf's; true when a mark was drawn.
bool draw_tag(DiagramDrawContext& ctx, const DiagramItem& c, bool three_terminal, const Net& net, int number,
              const std::string& name, int cx, int cy) {
    DiagramCanvas& canvas = ctx.canvas;
    const int grey_left = floor_px(cx - 3 * (c.w / 8)), grey_right = floor_px(cx + 3 * (c.w / 8));
    for (const std::string& t : net) {
        if (!three_terminal) {
            std::string m;
            if (t == name + "∧")
                m = "∧";
            else if (t == name + "∨")
                m = "∨";
            else
                continue;
            // The token's own mark names the terminal drawn on the left.
            const bool left = c.end_mark == m;
            if (c.tag_side == 0) {
                const int x = left ? grey_left : grey_right;
                stalk_mark(canvas, x, cy, true, x - 2, cy - 25, number);
            } else if (c.tag_side == 1) {
                end_ring(canvas, floor_px(left ? cx - c.w / 2 : cx + c.w / 2), cy, number);
            } else {
                layout::note_layout_skip("the mark of floating part " + std::to_string(number) + " at " + t +
                                         " is left for a later leaf: tag side " + std::to_string(c.tag_side));
                continue;
            }
            return true;
        }
        if (t == name + std::string(PORT_COMMON)) {
            if (c.stub_side != 0 && c.stub_side != 1) continue;
            common_mark(canvas, cx, floor_px(c.stub_side == 0 ? cy - c.h / 3 : cy + c.h / 3), number);
            return true;
        }
        const bool end_port = t == name + std::string(PORT_END);
        const bool other_port = t == name + std::string(PORT_OTHER_END);
        if (!end_port && !other_port) continue;
        // ○ stands on the side the element faces: lower left when it faces
        // "左", upper right otherwise; ● the other way round.
        const bool lower_left = end_port == faces_left(c.side_word);
        if (lower_left)
            stalk_mark(canvas, grey_left, cy, false, grey_left + 4, cy + 2, number);
        else
            stalk_mark(canvas, grey_right, cy, true, grey_right + 4, cy - 16, number);
        return true;
    }
    return false;
}

}  // namespace

void draw_leaf_item(DiagramDrawContext& ctx, const DiagramItem& c, bool three_terminal) {
    DiagramCanvas& canvas = ctx.canvas;
    const int cx = floor_px(c.x + c.w / 2);
    const int cy = floor_px(c.y + c.h / 2);
    canvas.set_pen_colour(BLACK);
    canvas.set_pen_width(DIAGRAM_LINE_PEN);
    // The leads run from the box edges to the symbol; the right one ends a
    // pixel past the box, where the next box's lead begins. In a box
    // narrower than the gap around the symbol they stop at the box's edges
    // rather than run back out of it.
    const int right_end = diagram_pixel(c.x + c.w + 1);
    draw_diagram_hline(canvas, c.x, std::max(c.x, diagram_pixel(cx - 15)), cy);
    draw_diagram_hline(canvas, std::min(diagram_pixel(cx + 15), right_end), right_end, cy);
    if (three_terminal) {
        if (c.stub_side == 0)
            draw_diagram_vline(canvas, cx, c.y, diagram_pixel(cy - 10));
        else
            draw_diagram_vline(canvas, cx, diagram_pixel(c.y + c.h), diagram_pixel(cy + 10));
    }
    draw_diagram_leaf_element(ctx, c.token, cx, cy, c.stub_side, c.side_word);

    const std::string name = drop_last_chars(c.token, 1);
    for (std::size_t i = 0; i < ctx.tags.size(); ++i) {
        const Net net = ctx.tags[i];  // a copy: drawing the mark empties the entry
        if (draw_tag(ctx, c, three_terminal, net, static_cast<int>(i + 1), name, cx, cy)) ctx.tags[i].clear();
    }
}

void draw_diagram_leaf_element(DiagramDrawContext& ctx, const std::string& token, int cx, int cy, int stub_side,
                               const std::string& side_word) {
    DiagramCanvas& canvas = ctx.canvas;
    const std::string name = drop_last_chars(token, 1);
    std::string label;
    int single_byte = 0;
    LeafFacts facts;
    facts.token = token;
    facts.source_lab = ctx.source_lab;
    facts.ac_source = ctx.ac_source;
    facts.stub_side = stub_side;
    facts.side_word = side_word;
    facts.multimeter_position = ctx.multimeter_position;
    for (const Component& e : ctx.elements) {
        if (e.name != name) continue;
        label = e.label;
        single_byte = e.label_single_byte;
        facts.state = picture_state(e);
        break;
    }
    if (const CollapsedElement* collapsed = find_collapsed_element(ctx.collapsed, name)) {
        facts.collapse_code = static_cast<int>(collapsed->shape);
        facts.hollow_end_up = collapsed->end_side;
        facts.hollow_end_kept = collapsed->slider_side;
    }

    canvas.set_pen_colour(BLACK);
    canvas.set_text_colour(BLACK);
    canvas.set_font(DIAGRAM_FONT_FACE, single_byte != 0 ? 11 : 9);

    const LeafChoice choice = choose_leaf_picture(facts);
    // The label goes first, so that an element without a symbol keeps it.
    if (choice.has_label)
        canvas.label(leaf_label_x(choice, cx, label), cy - 26, label, single_byte, ctx.r_letter_slant);
    if (choice.symbol) canvas.picture(cx - 17, cy - 12, *choice.symbol);
}

}  // namespace vt
