// Text helpers. Inside the program text is UTF-8 in std::string; files and the
// settings file are GBK (code page 936), converted at the boundary with the
// routines below.
//
// Several rules of the workbenches count "bytes" of a name or a label in the
// old double-byte sense (a terminal mark such as "∧" is one unit, "the last
// two bytes" is the last character). Those rules use the character helpers
// here, never raw byte arithmetic on UTF-8 strings.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

// ---- GBK conversion -------------------------------------------------------

// UTF-8 to GBK bytes. Fails (nullopt) when the input is not valid UTF-8 or
// holds a character GBK cannot represent.
std::optional<std::string> utf8_to_gbk(std::string_view utf8);

// GBK bytes to UTF-8. Fails (nullopt) on a byte sequence that is not GBK.
std::optional<std::string> gbk_to_utf8(std::string_view gbk);

// Lossy variants for places where something must be shown or written anyway
// (settings values, messages): characters GBK cannot hold become "?", and
// invalid GBK sequences become U+FFFD. They never fail.
std::string utf8_to_gbk_lossy(std::string_view utf8);
std::string gbk_to_utf8_lossy(std::string_view gbk);

// True when the code point can be written in GBK.
bool gbk_can_encode(char32_t code_point);

// Byte length of the text in GBK: ASCII and the euro sign take one byte,
// every other character two (a character GBK cannot hold is counted as two,
// the width it would take if it could). Invalid UTF-8 bytes count one each.
std::size_t gbk_length(std::string_view utf8);

// ---- Characters -----------------------------------------------------------

// Decodes one UTF-8 character at `pos`. On success returns the code point and
// sets `length` to its byte count; on an invalid sequence returns nullopt and
// sets `length` to 1 (the offending byte), so a scan always makes progress.
std::optional<char32_t> decode_utf8_char(std::string_view text, std::size_t pos,
                                         std::size_t& length);

// Appends the UTF-8 form of a code point.
void append_utf8(std::string& out, char32_t code_point);

// True when the text is valid UTF-8.
bool is_valid_utf8(std::string_view text);

// Number of characters. Each invalid byte counts as one character.
std::size_t utf8_chars(std::string_view text);

// The text without its last n characters ("" when it has n or fewer).
std::string drop_last_chars(std::string_view text, std::size_t n);

// The last n characters (the whole text when it has n or fewer).
std::string last_chars(std::string_view text, std::size_t n);

// The first n characters (the whole text when it has n or fewer).
std::string first_chars(std::string_view text, std::size_t n);

// True when every byte is below 0x80 (the text is all ASCII, the empty text included).
bool is_single_byte(std::string_view text);

// ---- Words ------------------------------------------------------------------

// The words of a space-separated cell of the program's tables, in order;
// several spaces in a row, and spaces at either end, make no empty word.
std::vector<std::string> split_words(std::string_view text);

}  // namespace vt
