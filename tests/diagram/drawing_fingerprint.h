// Everything a drawing of a built diagram depends on, written out as text,
// and a short fingerprint of it: two builds with the same description draw
// the same picture (the drawing is a function of these fields and of the
// copied components).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "diagram/diagram_types.h"

namespace vt::testing {

inline void describe_number(std::string& out, double v) {
    char buffer[40];
    // %.17g prints enough digits for any double to read back exactly, so values that differ never
    // print the same; the trailing space keeps neighbouring numbers apart.
    std::snprintf(buffer, sizeof buffer, "%.17g ", v);
    out += buffer;
}

// One line per call: the token, then its position, size and tag side as numbers.
inline void describe_call(std::string& out, const DiagramCall& c) {
    out += c.token + " ";
    describe_number(out, c.x);
    describe_number(out, c.y);
    describe_number(out, c.w);
    describe_number(out, c.h);
    describe_number(out, c.tag_side);
    out += "\n";
}

inline void describe_texts(std::string& out, const TextList& texts) {
    out += "[";
    // Each text ends with "|" inside the brackets, so an empty list "[]" differs from a list
    // holding one empty text "[|]".
    for (const std::string& t : texts) out += t + "|";
    out += "]";
}

inline std::string drawing_description(const DiagramResult& r) {
    std::string out;
    // Enum fields are cast to int, and every int is written as a number with the same formatting.
    for (int v : {static_cast<int>(r.status), static_cast<int>(r.layout), static_cast<int>(r.source_lab),
                  r.power_direction, r.ac_source, r.canvas_width, r.canvas_height, r.window_width, r.window_height,
                  r.floating_caption_x, r.floating_caption_y})
        describe_number(out, v);
    out += r.direction_caption + "\nroot ";
    describe_call(out, r.root);
    out += "band ";
    describe_call(out, r.source_band);
    // Each line adds exactly four numbers, so line boundaries stay clear without separators.
    for (const DiagramLine& l : r.lines)
        for (int v : {l.x1, l.y1, l.x2, l.y2}) describe_number(out, v);
    out += "\n";
    for (const FloatingBandRow& row : r.floating_rows) {
        for (int v : {row.number, row.number_x, row.number_y, row.ellipse_left, row.ellipse_top, row.ellipse_right,
                      row.ellipse_bottom})
            describe_number(out, v);
        describe_call(out, row.item);
    }
    // Each tag's texts are bracketed, so tags of different sizes run together without ambiguity.
    for (const Net& tag : r.tags) describe_texts(out, tag);
    out += "\n";
    // One row per pseudo-component, in table order, so reordering the table changes the
    // fingerprint.
    for (const PseudoComponent& c : r.work.table) {
        out += c.name + " " + c.merge_operator + " ";
        describe_texts(out, c.parts);
        describe_texts(out, c.dirs);
        describe_number(out, c.width);
        describe_number(out, c.height);
        out += "\n";
    }
    for (const CollapsedElement& e : r.work.collapsed) {
        out += e.name + " ";
        for (int v : {static_cast<int>(e.shape), e.end_side, e.slider_side}) describe_number(out, v);
        out += "\n";
    }
    return out;
}

// FNV-1a over the description, 32 bits.
inline std::uint32_t drawing_fingerprint(const DiagramResult& r) {
    // Hashes each byte of the description in turn, XOR then multiply; unsigned overflow wraps
    // modulo 2^32.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : drawing_description(r)) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

}  // namespace vt::testing
