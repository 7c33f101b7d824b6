/*
 * Splits a wire end's text by stepping back over whole UTF-8 characters from its end, never over
 * single bytes.
 */
#include "core/terminal.h"

namespace vt {
namespace {

// Byte offset where the last UTF-8 character before `end` starts.
std::size_t last_char_start(std::string_view text, std::size_t end) {
    std::size_t i = end;
    while (i > 0) {
        --i;
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) break;
    }
    return i;
}

constexpr std::string_view SIDES[] = {"左", "右"};
constexpr std::string_view SIDED_MARKS[] = {"∧", "∨"};

}  // namespace

Terminal Terminal::parse(std::string_view text) {
    Terminal t;
    if (text.empty()) return t;
    const std::size_t last = last_char_start(text, text.size());
    t.element = text.substr(0, last);
    std::size_t mark_at = last;
    const std::string_view end = text.substr(last);
    // For "变阻器1左∧", "∧" is preceded by "左", so mark_at moves back to it: component "变阻器1", mark
    // "左∧", element "变阻器1左". last > 0 keeps a lone mark from looking for a side word.
    if (last > 0 && (end == SIDED_MARKS[0] || end == SIDED_MARKS[1])) {
        const std::size_t side = last_char_start(text, last);
        const std::string_view word = text.substr(side, last - side);
        if (word == SIDES[0] || word == SIDES[1]) mark_at = side;
    }
    t.component = text.substr(0, mark_at);
    t.mark = text.substr(mark_at);
    return t;
}

}  // namespace vt
