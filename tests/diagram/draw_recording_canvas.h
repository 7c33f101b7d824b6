// A diagram surface that draws nothing and writes down every operation in
// order, so that tests can check exactly which lines, dots, texts and
// pictures a drawing makes and where.
#pragma once

#include <string>
#include <vector>

#include "diagram/draw/diagram_canvas.h"
#include "diagram/draw/item.h"

namespace vt::test {

class RecordingCanvas : public DiagramCanvas {
public:
    void clear() override { log.push_back("clear"); }
    void set_pen_width(int width) override {
        pen_width = width;
        log.push_back("pen " + std::to_string(width));
    }
    void set_pen_colour(Colour colour) override {
        pen_colour = colour;
        log.push_back("pen-colour " + rgb_text(colour));
    }
    void set_text_colour(Colour colour) override {
        text_colour = colour;
        log.push_back("text-colour " + rgb_text(colour));
    }
    void set_font(const std::string& face, int points) override {
        log.push_back("font " + face + " " + std::to_string(points));
    }
    // A zero-length line drawn while the width is exactly 5 is logged as "dot x,y". Every other
    // line, including a zero-length one at another width, is logged with both end points.
    void line(int x1, int y1, int x2, int y2) override {
        // Lines drawn with the 5-pixel pen are the junction dots.
        if (pen_width == 5 && x1 == x2 && y1 == y2)
            log.push_back("dot " + pt(x1, y1));
        else
            log.push_back("line " + pt(x1, y1) + " " + pt(x2, y2) + width_note());
    }
    // Only ellipses carry the pen colour note and only texts carry the text colour note. Labels
    // and pictures carry no colour.
    void ellipse(int left, int top, int right, int bottom) override {
        log.push_back("ellipse " + pt(left, top) + " " + pt(right, bottom) + colour_note(pen_colour));
    }
    void text(int x, int y, const std::string& text) override {
        log.push_back("text " + pt(x, y) + " " + text + colour_note(text_colour));
    }
    void label(int x, int y, const std::string& label, int flag, bool r_slant) override {
        log.push_back("label " + pt(x, y) + " " + label + " " + std::to_string(flag) + (r_slant ? " slanted" : ""));
    }
    void picture(int x, int y, DiagramSymbol symbol) override {
        log.push_back("picture " + pt(x, y) + " " + std::string(diagram_symbol_name(symbol)));
    }

    // The entries of the log that begin with one of the words ("line", "dot", ...).
    std::vector<std::string> only(std::initializer_list<std::string> words) const {
        std::vector<std::string> out;
        for (const std::string& e : log)
            for (const std::string& w : words)
                if (e.compare(0, w.size() + 1, w + " ") == 0) out.push_back(e);
        return out;
    }
    // The drawing operations only, leaving out clear and the pen, colour and font settings.
    std::vector<std::string> drawn() const { return only({"line", "dot", "ellipse", "text", "label", "picture"}); }

    std::vector<std::string> log;
    int pen_width = 0;
    // Both colours start at 0, the value colour_note leaves unmarked.
    Colour pen_colour = 0;
    Colour text_colour = 0;

private:
    static std::string pt(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    static std::string rgb_text(Colour c) {
        return std::to_string(colour_red(c)) + "," + std::to_string(colour_green(c)) + "," +
               std::to_string(colour_blue(c));
    }
    // Widths of 0 and 1 add nothing, so thin lines log as bare end points.
    std::string width_note() const { return pen_width > 1 ? " w" + std::to_string(pen_width) : ""; }
    // Any non-zero colour logs as " grey". The log tells zero from non-zero colours, not one
    // colour from another.
    static std::string colour_note(Colour c) { return c == 0 ? "" : " grey"; }
};

// A context over a recording canvas and records the test owns.
struct RecordingDrawing {
    RecordingCanvas canvas;
    CompositeTable composites;
    std::vector<Component> elements;
    std::vector<CollapsedElement> collapsed;
    NetList tags;
    // Declared last, so the canvas and records it is given are built before it.
    DiagramDrawContext ctx{canvas, composites, elements, collapsed, tags};

    // Draws a token in a box as the builder's calls do.
    void draw(const std::string& token, int x, int y, double w, double h, int tag_side = 0, int stub_side = 0,
              const std::string& side_word = "") {
        // Reset before each call, so each draw starts from depth 0 whatever an earlier draw left.
        ctx.depth = 0;
        draw_diagram_item(ctx, DiagramCall{token, x, y, w, h, tag_side, stub_side, side_word});
    }
};

// label_single_byte stays true only when every byte of the label is below 0x80. "R1" keeps it
// true, while a label holding a Chinese character makes it false.
inline Component element(const std::string& name, const std::string& label, int state = 0) {
    Component c;
    c.name = name;
    c.label = label;
    c.label_single_byte = true;
    for (unsigned char ch : label)
        if (ch >= 0x80) c.label_single_byte = false;
    c.state_a = state;
    return c;
}

// dirs defaults to a list of one empty direction word, not to an empty list. Some rules treat
// those two cases alike, as the α cases show.
inline PseudoComponent composite(const std::string& name, const std::string& op, std::vector<std::string> parts,
                                 double w, double h, std::vector<std::string> dirs = {""}) {
    PseudoComponent p;
    p.name = name;
    p.merge_operator = op;
    p.parts = std::move(parts);
    p.dirs = std::move(dirs);
    p.width = w;
    p.height = h;
    return p;
}

}  // namespace vt::test
