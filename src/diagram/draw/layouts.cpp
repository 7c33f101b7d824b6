/*
 * Draws a composite whose merge operator the layout engine knows. It gathers the grid sizes of the
 * composite's parts, fills a LayoutFrame with the call's box, marks and parts, and runs the kind's
 * layout program. The program reports each pen change, line, dot and part as a step to CanvasSink.
 * The sink paints lines and dots on the canvas and draws each part by a recursive
 * draw_diagram_item call in the box the step gives. An end mark, stub or side the layout cannot
 * use is only noted, and drawing goes on.
 */
#include "diagram/draw/layouts.h"

#include <string>
#include <vector>

#include "diagram/draw/primitives.h"
#include "diagram/layout/layout_program.h"
#include "diagram/layout/layout_trace.h"

namespace vt {

namespace {

constexpr std::string_view UP = "∧";
constexpr std::string_view DOWN = "∨";

// Draws what the layout engine lays out: lines and dots on the diagram's
// canvas, each part by a recursive call in its box.
class CanvasSink : public layout::LayoutSink {
public:
    // Holds references only, so the sink lives inside draw_layout_composite and must not outlive
    // the context or the call it draws.
    CanvasSink(DiagramDrawContext& ctx, const DiagramItem& call) : ctx_(ctx), call_(call) {}

    void step(const layout::LayoutStep& s) override {
        using Kind = layout::LayoutStep::Kind;
        switch (s.kind) {
            case Kind::PenWidth:
                // Any width other than the dot pen's selects the line pen, so every other
                // requested width draws one-pixel lines.
                if (s.a[0] == DIAGRAM_DOT_PEN)
                    use_dot_pen(ctx_);
                else
                    use_line_pen(ctx_);
                break;
            case Kind::HLine: draw_diagram_hline(ctx_.canvas, s.a[0], s.a[1], s.a[2]); break;
            case Kind::VLine: draw_diagram_vline(ctx_.canvas, s.a[0], s.a[1], s.a[2]); break;
            case Kind::Dot: draw_diagram_dot(ctx_.canvas, s.a[0], s.a[1]); break;
            case Kind::Part: {
                // The part inherits the composite's tag side. It takes a side word and stub side
                // from the step only where the layout set them; otherwise part_call's empty
                // defaults stay.
                DiagramCall part = part_call(call_, s.token, s.a[0], s.a[1], s.w, s.h);
                if (s.side_given) part.side_word = s.side;
                if (s.stub_given) part.stub_side = s.stub;
                draw_diagram_item(ctx_, part);
                break;
            }
        }
    }

private:
    DiagramDrawContext& ctx_;
    const DiagramItem& call_;
};

}  // namespace

bool draw_layout_composite(DiagramDrawContext& ctx, const DiagramItem& call) {
    if (!call.composite) return false;
    const layout::LayoutLibrary& library = layout::LayoutLibrary::instance();
    const std::string& kind = call.composite->merge_operator;
    if (!library.has_kind(kind)) {
        layout::note_layout_skip("no layout for the kind \"" + kind + "\" of " + call.composite->name);
        return false;
    }

    const std::vector<std::string>& parts = call.composite->parts;
    std::vector<double> widths, heights;
    widths.reserve(parts.size());
    heights.reserve(parts.size());
    // Sizes are looked up per part token: a part naming a composite gets that record's W and H, a
    // real element 1 by 1. The layout program reads them through the frame.
    for (const std::string& p : parts) {
        widths.push_back(part_width(ctx, p));
        heights.push_back(part_height(ctx, p));
    }

    layout::LayoutFrame frame;
    frame.x = call.x;
    frame.y = call.y;
    frame.w = call.w;
    frame.h = call.h;
    frame.W = call.W;
    frame.H = call.H;
    frame.end_mark = call.end_mark;
    frame.side = call.side_word;
    frame.stub = call.stub_side;
    frame.parts = parts;
    frame.directions = call.composite->dirs;
    frame.part_widths = widths;
    frame.part_heights = heights;

    // A composite that hangs by one node is named only by its "∧" token; a
    // parent that reaches it through its other token still gets its picture.
    if (library.single_ended(kind)) frame.end_mark = UP;

    // The three checks below only record a note; the layout still runs with the unexpected end
    // mark, stub or side.
    const layout::LayoutLibrary::Orientation by = library.orientation(kind);
    if (by.end_mark && frame.end_mark != UP && frame.end_mark != DOWN)
        layout::note_layout_skip("composite " + call.composite->name + " drawn from its token " + call.token +
                                 ": its layout has nothing for that end mark");
    if (by.stub && frame.stub != 0 && frame.stub != 1)
        layout::note_layout_skip("composite " + call.composite->name + " handed the stub side " +
                                 std::to_string(frame.stub) + ": its layout has nothing for it");
    if (by.side && frame.side != SIDE_LEFT && frame.side != SIDE_RIGHT)
        layout::note_layout_skip("composite " + call.composite->name + " handed the side word \"" + call.side_word +
                                 "\": its layout has nothing for it");

    CanvasSink sink(ctx, call);
    // Either way the kind had a layout, so true is returned; the result only decides whether a
    // note is left.
    if (library.run(kind, frame, sink) == layout::LayoutResult::TooFewParts) {
        layout::note_layout_skip("composite " + call.composite->name + " holds fewer parts than its layout reads");
        return true;
    }
    return true;
}

}  // namespace vt
