/*
 * Tests the text helpers: UTF-8 to GBK conversion both ways in strict and lossy forms, and the GBK
 * byte length of UTF-8 text. It also covers counting and slicing UTF-8 by characters, decoding and
 * encoding single code points, and splitting on spaces. Strict conversions return nothing on any
 * unencodable or malformed input, while lossy ones put a marker in its place.
 */
#include <gtest/gtest.h>

#include "core/text.h"

namespace vt {
namespace {

TEST(GbkTest, RoundTripsProgramTexts) {
    for (std::string s : {"", "电源1∧", "多用表1左∧", "‖\r\n\"'\\", "已隐藏电路提示，双击提示栏恢复显示。",
                          "R1 abc", "€"}) {
        auto gbk = utf8_to_gbk(s);
        ASSERT_TRUE(gbk) << s;
        auto back = gbk_to_utf8(*gbk);
        ASSERT_TRUE(back) << s;
        EXPECT_EQ(*back, s);
        // gbk_length must give the converted size from the UTF-8 text alone.
        EXPECT_EQ(gbk->size(), gbk_length(s)) << s;
    }
}

TEST(GbkTest, KnownBytes) {
    // "‖" is A1AC and "∧" A1C4 in code page 936.
    EXPECT_EQ(*utf8_to_gbk("‖∧"), "\xA1\xAC\xA1\xC4");
    EXPECT_EQ(*gbk_to_utf8("\xB5\xE7\xD4\xB4"), "电源");
}

TEST(GbkTest, UnencodableAndInvalidInput) {
    // An emoji is not in GBK; a lone continuation byte is not UTF-8.
    EXPECT_FALSE(utf8_to_gbk("a😀b"));
    EXPECT_FALSE(utf8_to_gbk("a\x80"));
    // Lossy encoding writes one ? for each unencodable character and one for each invalid byte.
    EXPECT_EQ(utf8_to_gbk_lossy("a😀b\x80电"), "a?b?\xB5\xE7");
    // 0xFF is never a GBK lead byte; a lead byte at the end is incomplete.
    EXPECT_FALSE(gbk_to_utf8("a\xFF"));
    EXPECT_FALSE(gbk_to_utf8("a\xB5"));
    // Lossy decoding writes U+FFFD for a byte that cannot start a character and for a lead byte
    // with nothing after it.
    EXPECT_EQ(gbk_to_utf8_lossy("a\xFF\xB5\xE7"), "a\xEF\xBF\xBD电");
    EXPECT_EQ(gbk_to_utf8_lossy("a\xB5"), "a\xEF\xBF\xBD");
    EXPECT_FALSE(gbk_can_encode(U'😀'));
    EXPECT_TRUE(gbk_can_encode(U'‖'));
    EXPECT_FALSE(gbk_can_encode(0xD800));
}

TEST(GbkTest, LengthCountsDoubleBytes) {
    EXPECT_EQ(gbk_length(""), 0u);
    EXPECT_EQ(gbk_length("abc"), 3u);
    EXPECT_EQ(gbk_length("电源12"), 6u);
    // A character GBK cannot encode is still counted as two bytes.
    EXPECT_EQ(gbk_length("😀"), 2u);
}

TEST(CharsTest, CountsAndSlices) {
    const std::string name = "多用表1左∧";
    EXPECT_EQ(utf8_chars(name), 6u);
    EXPECT_EQ(last_chars(name, 1), "∧");
    EXPECT_EQ(last_chars(name, 2), "左∧");
    EXPECT_EQ(drop_last_chars(name, 2), "多用表1");
    EXPECT_EQ(first_chars(name, 3), "多用表");
    EXPECT_EQ(first_chars(name, 99), name);
    EXPECT_EQ(last_chars(name, 99), name);
    EXPECT_EQ(drop_last_chars(name, 6), "");
    EXPECT_EQ(drop_last_chars(name, 0), name);
    EXPECT_EQ(first_chars(name, 0), "");
    // Invalid bytes count as one character each and are never split.
    EXPECT_EQ(utf8_chars("a\xE7\x94"), 3u);
    EXPECT_EQ(last_chars("a\xE7\x94", 1), "\x94");
}

TEST(CharsTest, SingleByte) {
    EXPECT_TRUE(is_single_byte(""));
    EXPECT_TRUE(is_single_byte("R1"));
    EXPECT_FALSE(is_single_byte("R₁"));
    EXPECT_FALSE(is_single_byte("电阻1"));
}

TEST(CharsTest, DecodeRejectsOverlongAndSurrogates) {
    std::size_t len;
    // All three inputs are refused. After a refusal, len is 1, which lets a scan move past a
    // single bad byte. After a success, len is the sequence length.
    EXPECT_FALSE(decode_utf8_char("\xC0\xAF", 0, len));
    EXPECT_FALSE(decode_utf8_char("\xED\xA0\x80", 0, len));
    EXPECT_FALSE(decode_utf8_char("\xF4\x90\x80\x80", 0, len));
    EXPECT_EQ(len, 1u);
    EXPECT_EQ(*decode_utf8_char("\xF0\x9F\x98\x80", 0, len), U'😀');
    EXPECT_EQ(len, 4u);
    std::string out;
    append_utf8(out, U'😀');
    append_utf8(out, U'‖');
    EXPECT_EQ(out, "😀‖");
}

TEST(WordsTest, SplitsOnSpacesWithoutEmptyWords) {
    struct Case {
        const char* text;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {"single", {"single"}},
        {"a b", {"a", "b"}},
        {"  a  b ", {"a", "b"}},
        {"◎:empty ○:左∧", {"◎:empty", "○:左∧"}},  // multibyte words stay whole
        {"a\tb c", {"a\tb", "c"}},              // only the space separates
    };
    for (const Case& c : cases) EXPECT_EQ(split_words(c.text), c.words) << '"' << c.text << '"';
}

}  // namespace
}  // namespace vt
