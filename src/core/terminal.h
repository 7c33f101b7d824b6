// What a wire end's text names.
//
// A TerminalName is a component's instance name followed by the terminal's
// mark. Most marks are one character ("∧", "∨", "◇", "○" ...); the four posts
// of a rheostat and the three of a change-over switch carry a side word in
// front of it ("左∧", "右∨"). Every place that takes such a text apart reads
// it through Terminal::parse, so that the analysis, the hit tests and the
// nets agree on which component an end belongs to.
#pragma once

#include <string_view>

namespace vt {

struct Terminal {
    // The instance name of the component the end is fastened to.
    std::string_view component;
    // The whole mark, side word included: "∧", "左∧".
    std::string_view mark;
    // The text less its last character: the component for a one-character
    // mark, the component and its side word ("变阻器1左") for a post of a
    // rheostat or change-over switch. The nets of the analyses and of the
    // diagram call this a token's element; the diagram has turned the side
    // posts into ports of their own before it looks at elements.
    std::string_view element;

    // Splits a TerminalName. The views point into `text`. A side word
    // directly in front of "∧" or "∨" belongs to the mark: instance names are
    // a kind word and a number, so none ends in "左" or "右". The empty text
    // gives three empty views; a text of one character is a mark alone.
    static Terminal parse(std::string_view text);
};

}  // namespace vt
