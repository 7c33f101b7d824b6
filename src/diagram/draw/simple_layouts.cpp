#include "diagram/draw/simple_layouts.h"

#include "analysis/nets.h"
#include "diagram/draw/primitives.h"

namespace vt {

namespace {

constexpr std::string_view UP = "∧";
constexpr std::string_view DOWN = "∨";

void draw_box(DiagramDrawContext& ctx, const DiagramItem& c, std::string token, int x, int y, double w,
              double h) {
    draw_diagram_item(ctx, part_call(c, std::move(token), x, y, w, h));
}

void hline(DiagramDrawContext& ctx, int y, int x1, int x2) { draw_diagram_hline(ctx.canvas, x1, x2, y); }
void vline(DiagramDrawContext& ctx, int x, int y1, int y2) { draw_diagram_vline(ctx.canvas, x, y1, y2); }

// The virtual source with the switches beside it, one column each, left to
// right from the "∧" side for power direction 0, from the "∨" side (each part
// turned end for end) for 1. The parts' own leads meet at the box edges.
void draw_source_band(DiagramDrawContext& ctx, const DiagramItem& c) {
    const int direction = ctx.power_direction;
    if (direction != 0 && direction != 1) return;
    int column = 0;
    for (int step = 0; step < 3; ++step) {
        const std::size_t i = direction == 0 ? static_cast<std::size_t>(step + 1) : static_cast<std::size_t>(3 - step);
        const std::string p = c.part(i);
        if (p.empty()) continue;
        draw_box(ctx, c, direction == 0 ? p : opposite_terminal(p), layout_column(c, column), layout_row(c, 0),
                 1 * c.sx, c.H * c.sy);
        ++column;
    }
}

// Parts side by side in chain order at the full height: their leads meet at
// the box edges on the middle row. For "∨" the chain is drawn from its far end.
void draw_series(DiagramDrawContext& ctx, const DiagramItem& c) {
    const std::size_t n = c.part_count();
    if (c.end_mark != UP && c.end_mark != DOWN) return;
    const bool up = c.end_mark == UP;
    double offset = 0;  // pixels, truncated once per box
    for (std::size_t step = 0; step < n; ++step) {
        const std::size_t i = up ? step + 1 : n - step;
        const std::string p = c.part(i);
        const double wi = part_width(ctx, p);
        draw_box(ctx, c, up ? p : opposite_terminal(p), diagram_pixel(c.x + offset), layout_row(c, 0), wi * c.sx,
                 c.H * c.sy);
        offset += wi * c.sx;
    }
}

// Parts stacked top to bottom between a left and a right bus; the entry and
// exit stubs meet the buses at the middle row with a junction dot.
void draw_parallel(DiagramDrawContext& ctx, const DiagramItem& c) {
    const std::size_t n = c.part_count();
    const bool up = c.end_mark == UP, down = c.end_mark == DOWN;
    double offset = 0;
    for (std::size_t i = 1; i <= n; ++i) {
        const std::string p = c.part(i);
        const double hi = part_height(ctx, p);
        if (up || down)
            draw_box(ctx, c, up ? p : opposite_terminal(p), layout_column(c, 0.25), diagram_pixel(c.y + offset),
                     (c.W - 0.5) * c.sx, hi * c.sy);
        offset += hi * c.sy;
    }
    const double h1 = part_height(ctx, c.part(1)), hn = part_height(ctx, c.part(n));
    use_line_pen(ctx);
    hline(ctx, layout_row(c, c.H / 2), layout_column(c, 0), layout_column(c, 0.25));
    hline(ctx, layout_row(c, c.H / 2), layout_column(c, c.W - 0.25), layout_column_plus_pixel(c, c.W));
    vline(ctx, layout_column(c, 0.25), layout_row(c, h1 / 2), layout_row(c, c.H - hn / 2));
    vline(ctx, layout_column(c, c.W - 0.25), layout_row(c, h1 / 2), layout_row(c, c.H - hn / 2));
    use_dot_pen(ctx);
    draw_diagram_dot(ctx.canvas, layout_column(c, 0.25), layout_row(c, c.H / 2));
    draw_diagram_dot(ctx.canvas, layout_column(c, c.W - 0.25), layout_row(c, c.H / 2));
    use_line_pen(ctx);
}

// Two branches in a top and a bottom row between the buses, the cross element
// between the rows: its left terminal wired up to the top row's middle
// junction, its right terminal down to the bottom row's.
void draw_bridge(DiagramDrawContext& ctx, const DiagramItem& c) {
    const std::string p1 = c.part(1), p2 = c.part(2), p3 = c.part(3), p4 = c.part(4), p5 = c.part(5);
    const double w1 = part_width(ctx, p1), w2 = part_width(ctx, p2), w3 = part_width(ctx, p3);
    const double w4 = part_width(ctx, p4), w5 = part_width(ctx, p5);
    const double h1 = part_height(ctx, p1), h2 = part_height(ctx, p2), h3 = part_height(ctx, p3);
    const double h4 = part_height(ctx, p4), h5 = part_height(ctx, p5);
    const double W = c.W, H = c.H;

    use_line_pen(ctx);
    hline(ctx, layout_row(c, H / 2), layout_column(c, 0), layout_column(c, 0.25));
    hline(ctx, layout_row(c, H / 2), layout_column(c, W - 0.25), layout_column(c, W));
    const bool up = c.end_mark == UP;
    if (!up && c.end_mark != DOWN) return;

    const double A = up ? max_with_tolerance(w1, w4) : max_with_tolerance(w2, w5);
    const double B = up ? max_with_tolerance(w2, w5) : max_with_tolerance(w1, w4);
    const double T = up ? max_with_tolerance(h1, h2) : max_with_tolerance(h2, h1);
    const double U = max_with_tolerance(h4, h5);
    const std::string top_left = up ? p1 : opposite_terminal(p2);
    const std::string top_right = up ? p2 : opposite_terminal(p1);
    const std::string bottom_left = up ? p4 : opposite_terminal(p5);
    const std::string bottom_right = up ? p5 : opposite_terminal(p4);

    draw_box(ctx, c, top_left, layout_column(c, 0.25), layout_row(c, 0), A * c.sx, T * c.sy);
    draw_box(ctx, c, top_right, layout_column(c, W - B - 0.25), layout_row(c, 0), B * c.sx, T * c.sy);
    hline(ctx, layout_row(c, T / 2), layout_column(c, A + 0.25), layout_column(c, W - B - 0.25));
    draw_box(ctx, c, p3, layout_column(c, A + 0.5), layout_row(c, T / 2 + 0.5), w3 * c.sx, h3 * c.sy);
    const int cross_row = layout_row_from(c, layout_row(c, T / 2 + 0.5), h3 / 2);
    vline(ctx, layout_column(c, A + 0.5), layout_row(c, T / 2), cross_row);
    vline(ctx, layout_column(c, w3 + A + 0.5), cross_row, layout_row(c, H - U / 2));
    draw_box(ctx, c, bottom_left, layout_column(c, 0.25), layout_row(c, H - U), A * c.sx, U * c.sy);
    draw_box(ctx, c, bottom_right, layout_column(c, W - B - 0.25), layout_row(c, H - U), B * c.sx, U * c.sy);
    hline(ctx, layout_row_from(c, layout_row(c, H - U), U / 2), layout_column(c, A + 0.25),
          layout_column(c, W - B - 0.25));
    vline(ctx, layout_column(c, 0.25), layout_row(c, T / 2), layout_row(c, H - U / 2));
    vline(ctx, layout_column(c, W - 0.25), layout_row(c, T / 2), layout_row(c, H - U / 2));
    use_dot_pen(ctx);
    draw_diagram_dot(ctx.canvas, layout_column(c, 0.25), layout_row(c, H / 2));
    draw_diagram_dot(ctx.canvas, layout_column(c, W - 0.25), layout_row(c, H / 2));
    draw_diagram_dot(ctx.canvas, layout_column(c, A + 0.5), layout_row(c, T / 2));
    draw_diagram_dot(ctx.canvas, layout_column(c, w3 + A + 0.5), layout_row(c, H - U / 2));
    use_line_pen(ctx);
}

// One part whose two terminals share a net: a loop under the part joins
// them, and only the left side connects outward.
void draw_self_loop(DiagramDrawContext& ctx, const DiagramItem& c) {
    const double W = c.W, H = c.H;
    draw_box(ctx, c, c.part(1), layout_column(c, 0.25), layout_row(c, 1.0 / 16), (W - 0.25) * c.sx,
             (H - 1.0 / 8) * c.sy);
    use_line_pen(ctx);
    hline(ctx, layout_row(c, H / 2), layout_column(c, 0), layout_column(c, 0.25));
    vline(ctx, layout_column(c, 0.25), layout_row(c, H / 2), layout_row(c, H - 1.0 / 32));
    vline(ctx, layout_column(c, W), layout_row(c, H / 2), layout_row(c, H - 1.0 / 32));
    hline(ctx, layout_row(c, H - 1.0 / 32), layout_column(c, 0.25), layout_column(c, W));
    use_dot_pen(ctx);
    draw_diagram_dot(ctx.canvas, layout_column(c, 0.25), layout_row(c, H / 2));
    use_line_pen(ctx);
}

// Parts hanging from one node: their entry ends are joined on the left bus,
// their other ends stay apart. The group is named only by its "∧" token; a
// parent that hands it the "∨" token still gets its parts drawn as stored.
void draw_dangling_group(DiagramDrawContext& ctx, const DiagramItem& c) {
    const std::size_t n = c.part_count();
    const bool drawn = c.end_mark == UP || c.end_mark == DOWN;
    double offset = 0;
    for (std::size_t i = 1; i <= n; ++i) {
        const std::string p = c.part(i);
        const double hi = part_height(ctx, p);
        if (drawn)
            draw_box(ctx, c, p, layout_column(c, 0.25), diagram_pixel(c.y + offset), (c.W - 0.25) * c.sx, hi * c.sy);
        offset += hi * c.sy;
    }
    const double h1 = part_height(ctx, c.part(1)), hn = part_height(ctx, c.part(n));
    use_line_pen(ctx);
    hline(ctx, layout_row(c, c.H / 2), layout_column(c, 0), layout_column(c, 0.25));
    vline(ctx, layout_column(c, 0.25), layout_row(c, h1 / 2), layout_row(c, c.H - hn / 2));
    use_dot_pen(ctx);
    draw_diagram_dot(ctx.canvas, layout_column(c, 0.25), layout_row(c, c.H / 2));
    use_line_pen(ctx);
}

}  // namespace

bool draw_simple_composite(DiagramDrawContext& ctx, const DiagramItem& c) {
    if (!c.composite) return false;
    const std::string& kind = c.composite->merge_operator;
    if (kind == merge_op::VIRTUAL_SOURCE)
        draw_source_band(ctx, c);
    else if (kind == merge_op::SERIES)
        draw_series(ctx, c);
    else if (kind == merge_op::PARALLEL)
        draw_parallel(ctx, c);
    else if (kind == merge_op::BRIDGE)
        draw_bridge(ctx, c);
    else if (kind == merge_op::SELF_LOOP)
        draw_self_loop(ctx, c);
    else if (kind == merge_op::DANGLING_GROUP)
        draw_dangling_group(ctx, c);
    else
        return false;
    return true;
}

}  // namespace vt
