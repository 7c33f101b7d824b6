/*
 * Converts between the program's UTF-8 and the GBK of files through iconv, and counts and cuts
 * UTF-8 text by characters. Every GBK routine goes through Converter, whose descriptors are kept
 * one per thread and direction. decode_utf8_char is the one decoder behind validation, counting,
 * cutting and lossy conversion; its length of 1 on a bad byte keeps each of their loops moving.
 * The strict conversions fail on any problem, while the lossy ones convert valid stretches whole
 * and replace only what stopped them.
 */
#include "core/text.h"

#include <iconv.h>

#include <cerrno>

namespace vt {
namespace {

// One iconv descriptor per direction and thread, opened on first use and kept:
// opening a descriptor costs far more than a conversion of a short name.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // iconv_open reports failure as (iconv_t)-1; a converter that failed to open makes every
    // convert return EBADF.
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much of `in` as possible, appending to `out`. Returns 0 when
    // everything was converted, else errno (EILSEQ or EINVAL) with `consumed`
    // telling how many input bytes were converted before the problem.
    int convert(std::string_view in, std::string& out, std::size_t& consumed) {
        consumed = 0;
        if (!ok()) return EBADF;
        // Resetting first keeps a conversion state left by an earlier call on the same descriptor
        // from carrying into this one.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // initial shift state
        char* src = const_cast<char*>(in.data());
        std::size_t left = in.size();
        char buffer[1024];
        int result = 0;
        while (left > 0) {
            char* dst = buffer;
            std::size_t room = sizeof buffer;
            std::size_t r = iconv(cd_, &src, &left, &dst, &room);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            if (r == static_cast<std::size_t>(-1)) {
                // E2BIG only means the 1024-byte buffer filled; its bytes are already appended, so
                // the loop goes on with the buffer emptied.
                if (errno == E2BIG) continue;
                result = errno;
                break;
            }
        }
        consumed = in.size() - left;
        return result;
    }

private:
    iconv_t cd_;
};

Converter& to_gbk() {
    thread_local Converter c("GBK", "UTF-8");
    return c;
}

Converter& from_gbk() {
    thread_local Converter c("UTF-8", "GBK");
    return c;
}

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

std::optional<char32_t> decode_utf8_char(std::string_view text, std::size_t pos,
                                         std::size_t& length) {
    length = 1;
    if (pos >= text.size()) return std::nullopt;
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b0 = byte(pos);
    if (b0 < 0x80) return b0;
    std::size_t n;
    char32_t cp;
    char32_t min;
    // Lead bytes 0xC0, 0xC1 and 0xF5 and above, and every continuation byte, start no valid
    // sequence.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2, cp = b0 & 0x1F, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3, cp = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return std::nullopt;
    }
    if (pos + n > text.size()) return std::nullopt;
    for (std::size_t i = 1; i < n; ++i) {
        unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
    }
    // min rejects overlong forms such as E0 80 80, and surrogates and values past U+10FFFF are
    // refused. For C3 A9 the loop gives (0x03 << 6) | 0x29 = 0xE9 with length 2.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    length = n;
    return cp;
}

void append_utf8(std::string& out, char32_t cp) {
    // Surrogates become U+FFFD here; values past U+10FFFF reach the last branch, whose recursive
    // call writes U+FFFD in three bytes.
    if (cp >= 0xD800 && cp <= 0xDFFF) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp <= 0x10FFFF) {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        append_utf8(out, kReplacement);
    }
}

bool is_valid_utf8(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t len;
        if (!decode_utf8_char(text, pos, len)) return false;
        pos += len;
    }
    return true;
}

std::optional<std::string> utf8_to_gbk(std::string_view utf8) {
    if (!is_valid_utf8(utf8)) return std::nullopt;
    std::string out;
    out.reserve(utf8.size());
    std::size_t consumed;
    if (to_gbk().convert(utf8, out, consumed) != 0) return std::nullopt;
    return out;
}

std::optional<std::string> gbk_to_utf8(std::string_view gbk) {
    std::string out;
    out.reserve(gbk.size() * 3 / 2);
    std::size_t consumed;
    if (from_gbk().convert(gbk, out, consumed) != 0) return std::nullopt;
    return out;
}

std::string utf8_to_gbk_lossy(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        // Convert the longest valid stretch in one call, then deal with the
        // character that stopped it.
        std::size_t end = pos;
        // The run stops before the first invalid byte, and it is empty when pos itself is one.
        while (end < utf8.size()) {
            std::size_t len;
            if (!decode_utf8_char(utf8, end, len)) break;
            end += len;
        }
        std::string_view run = utf8.substr(pos, end - pos);
        std::size_t consumed;
        int err = to_gbk().convert(run, out, consumed);
        pos += consumed;
        if (err == 0) {
            // With the whole run converted, a stop short of the end can only be a byte that is not
            // UTF-8; it becomes one '?' and is skipped.
            if (pos < utf8.size()) {  // an invalid UTF-8 byte
                out += '?';
                ++pos;
            }
            continue;
        }
        // Otherwise iconv stopped at a valid character GBK cannot hold; its full length is
        // skipped, so it yields a single '?', not one per byte.
        std::size_t len;
        decode_utf8_char(utf8, pos, len);
        out += '?';
        pos += len;
    }
    return out;
}

std::string gbk_to_utf8_lossy(std::string_view gbk) {
    std::string out;
    out.reserve(gbk.size() * 3 / 2);
    std::size_t pos = 0;
    while (pos < gbk.size()) {
        std::size_t consumed;
        int err = from_gbk().convert(gbk.substr(pos), out, consumed);
        pos += consumed;
        // An invalid sequence becomes one U+FFFD and only its first byte is skipped, so conversion
        // resumes at the very next byte; EINVAL means the text ended inside a character.
        if (err == 0) break;
        append_utf8(out, kReplacement);
        if (err == EINVAL) break;  // an incomplete sequence at the end
        ++pos;
    }
    return out;
}

bool gbk_can_encode(char32_t cp) {
    if (cp < 0x80) return true;
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    std::string utf8;
    append_utf8(utf8, cp);
    std::string out;
    std::size_t consumed;
    return to_gbk().convert(utf8, out, consumed) == 0 && !out.empty();
}

std::size_t gbk_length(std::string_view utf8) {
    std::size_t n = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        std::size_t len;
        auto cp = decode_utf8_char(utf8, pos, len);
        // Counts by rule without calling iconv: "灯∧1" gives 2 + 2 + 1 = 5, and an invalid byte
        // counts 1.
        if (!cp || *cp < 0x80 || *cp == 0x20AC)
            n += 1;
        else
            n += 2;
        pos += len;
    }
    return n;
}

std::size_t utf8_chars(std::string_view text) {
    std::size_t n = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t len;
        // The decoder's length is at least 1 even on an invalid byte, so each such byte counts as
        // one character and the loop always ends.
        decode_utf8_char(text, pos, len);
        pos += len;
        ++n;
    }
    return n;
}

namespace {

// Byte offset where character number `index` (0-based) begins, or the text's
// size when it has fewer characters.
std::size_t char_offset(std::string_view text, std::size_t index) {
    std::size_t pos = 0;
    while (index > 0 && pos < text.size()) {
        std::size_t len;
        decode_utf8_char(text, pos, len);
        pos += len;
        --index;
    }
    return pos;
}

}  // namespace

std::string drop_last_chars(std::string_view text, std::size_t n) {
    std::size_t count = utf8_chars(text);
    if (n >= count) return {};
    // For "变阻器1左" (five characters) and n = 1, the cut falls where character 4 begins, giving
    // "变阻器1"; last_chars with n = 2 gives "1左".
    return std::string(text.substr(0, char_offset(text, count - n)));
}

std::string last_chars(std::string_view text, std::size_t n) {
    std::size_t count = utf8_chars(text);
    if (n >= count) return std::string(text);
    return std::string(text.substr(char_offset(text, count - n)));
}

std::string first_chars(std::string_view text, std::size_t n) {
    return std::string(text.substr(0, char_offset(text, n)));
}

bool is_single_byte(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

std::vector<std::string> split_words(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        // Only the space character separates words; "  a  b " gives "a" and "b", because the empty
        // stretches between spaces are dropped.
        if (end > start) out.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

}  // namespace vt
