/*
 * Tests how display and arrow settings are read and written. A local helper stands in for the
 * settings file with a map, so each test names only the keys it sets, and every other key gets the
 * default the reader asks for. The cases cover defaults, accepted values, values that fall back,
 * the number parser and the arrow shaft limit. They also check that the text each writer produces
 * reads back as the value written.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/experiment_file.h"
#include "core/settings.h"

namespace vt {
namespace {

// A settings file as a map; missing keys give the caller's default.
ProgramSettings read(const std::map<std::string, std::string>& file) {
    // read_display_settings asks for each key through this callback, passing the key's own
    // default. Returning def for an absent key makes an empty map act as a missing file.
    return read_display_settings([&](const std::string& key, const std::string& def) {
        auto it = file.find(key);
        return it == file.end() ? def : it->second;
    });
}

TEST(SettingsTest, DefaultsOfAMissingFile) {
    const ProgramSettings s = read({});
    const DisplaySettings& d = s.display;
    EXPECT_EQ(d.label_display, LabelDisplay::AllShown);
    EXPECT_EQ(d.large_labels, 0);
    EXPECT_EQ(s.wire_width, 4);
    EXPECT_EQ(d.short_circuit_text_only, 0);
    EXPECT_EQ(d.burnt_lamp_unchanged, 0);
    EXPECT_EQ(d.rheostat_marks, 0);
    EXPECT_EQ(d.flask_clock_shown, 0);
    EXPECT_EQ(d.large_meter_name_shown, 1);
    EXPECT_EQ(d.manual_zeroing, 0);
    EXPECT_EQ(d.r_letter_slant, 0);
    EXPECT_EQ(d.schematic_names_shown, 1);
    EXPECT_EQ(d.schematic_p_marks_shown, 0);
    EXPECT_EQ(d.household_names_shown, 1);
    EXPECT_EQ(d.phase_naming, 1);
    // One loop covers the apparatus, schematic and household arrow groups, so all three must share
    // these defaults.
    for (const ArrowSettings& a : {s.apparatus_arrow, s.schematic_arrow, s.household_arrow}) {
        EXPECT_EQ(a.type, 0);
        EXPECT_EQ(a.head_length, 15);
        EXPECT_EQ(a.shaft_width, 3);
    }
    EXPECT_EQ(s.cipher_key, "qorvanti");
    EXPECT_EQ(CIPHER_KEY_SETTING, "MYWJMY");
}

TEST(SettingsTest, ValuesAreRead) {
    const ProgramSettings s = read({
        {"XSYJBQ", "隐藏电源"}, {"SYJDZT", "D"}, {"DXCX", "T"}, {"BXSZH", "Z"}, {"SHBBY", "1"},
        {"BZQBS", "2"}, {"HSPSZ", "Z"}, {"BPDZ", ""}, {"SDTL", "Z"}, {"RZQX", "QX"},
        {"SWJLX", "1"}, {"SWJRC", "30"}, {"SWJBC", "12"}, {"XSSHM", ""}, {"XSPBS", "Z"},
        {"SHJLX", "1"}, {"SHJRC", "12.9"}, {"SHJBC", "2"}, {"XSJDM", ""}, {"JDJLX", "0"},
        {"JDJRC", "20"}, {"JDJBC", "7"}, {"XDYMM", "假"}, {"MYWJMY", "K3y!abcd"},
    });
    const DisplaySettings& d = s.display;
    // This is also the text label_display_setting_text writes for SourcesHidden, as the round-trip
    // test checks.
    EXPECT_EQ(d.label_display, LabelDisplay::SourcesHidden);
    EXPECT_EQ(d.large_labels, 1);
    EXPECT_EQ(s.wire_width, 6);
    EXPECT_EQ(d.short_circuit_text_only, 1);
    EXPECT_EQ(d.burnt_lamp_unchanged, 1);
    EXPECT_EQ(d.rheostat_marks, 2);
    EXPECT_EQ(d.flask_clock_shown, 1);
    EXPECT_EQ(d.large_meter_name_shown, 0);
    EXPECT_EQ(d.manual_zeroing, 1);
    EXPECT_EQ(d.r_letter_slant, 1);
    EXPECT_EQ(d.schematic_names_shown, 0);
    EXPECT_EQ(d.schematic_p_marks_shown, 1);
    EXPECT_EQ(d.household_names_shown, 0);
    EXPECT_EQ(d.phase_naming, 0);
    EXPECT_EQ(s.apparatus_arrow.type, 1);
    EXPECT_EQ(s.apparatus_arrow.head_length, 30);
    EXPECT_EQ(s.apparatus_arrow.shaft_width, 12);
    EXPECT_EQ(s.schematic_arrow.head_length, 12);  // the number in the text, truncated
    EXPECT_EQ(s.schematic_arrow.shaft_width, 2);
    EXPECT_EQ(s.household_arrow.head_length, 20);
    EXPECT_EQ(s.household_arrow.shaft_width, 7);
    // An eight-character key is kept as given, while the ten-character key in the next test is
    // refused and the default kept.
    EXPECT_EQ(s.cipher_key, "K3y!abcd");
}

// Each value is one its setting refuses, so the field keeps its default. Arrow numbers are judged
// one by one, so in the household group a valid head of 12 stays while the shaft is reset.
TEST(SettingsTest, OutOfRangeFallsBackToDefaults) {
    const ProgramSettings s = read({
        {"XSYJBQ", "乱码"}, {"SYJDZT", "Q"}, {"DXCX", "W"}, {"BZQBS", "3"}, {"HSPSZ", "J"},
        {"BPDZ", "X"}, {"SDTL", "yes"}, {"RZQX", "Q"},
        {"SWJLX", "2"}, {"SWJRC", "9"}, {"SWJBC", "0"},    // head below 10, shaft below 1
        {"SHJLX", "-1"}, {"SHJRC", "31"}, {"SHJBC", "x"},
        {"JDJRC", "12"}, {"JDJBC", "6"},                    // shaft above floor(12/2)-3 = 3
        {"MYWJMY", "toolongkey"},
    });
    const DisplaySettings& d = s.display;
    EXPECT_EQ(d.label_display, LabelDisplay::AllShown);
    EXPECT_EQ(d.large_labels, 0);
    EXPECT_EQ(s.wire_width, 4);
    EXPECT_EQ(d.rheostat_marks, 0);
    EXPECT_EQ(d.flask_clock_shown, 0);
    // Unlike its neighbours, this field reads 0 rather than its default of 1, so the text X is
    // taken as off rather than refused.
    EXPECT_EQ(d.large_meter_name_shown, 0);
    EXPECT_EQ(d.manual_zeroing, 0);
    EXPECT_EQ(d.r_letter_slant, 0);
    EXPECT_EQ(s.apparatus_arrow.type, 0);
    EXPECT_EQ(s.apparatus_arrow.head_length, 15);
    EXPECT_EQ(s.apparatus_arrow.shaft_width, 3);
    EXPECT_EQ(s.schematic_arrow.type, 0);
    EXPECT_EQ(s.schematic_arrow.head_length, 15);
    EXPECT_EQ(s.schematic_arrow.shaft_width, 3);
    EXPECT_EQ(s.household_arrow.head_length, 12);
    EXPECT_EQ(s.household_arrow.shaft_width, 3);
    EXPECT_EQ(s.cipher_key, "qorvanti");

    // With the shortest head the default shaft itself is too wide: the limit is used.
    const ProgramSettings narrow = read({{"SWJRC", "10"}, {"SWJBC", "5"}});
    // arrow_shaft_limit(10) is 2, which is below the default shaft of 3. The default itself is
    // therefore out of range, and the stored width is clipped to 2 rather than reset.
    EXPECT_EQ(narrow.apparatus_arrow.shaft_width, 2);
}

// setting_number skips leading spaces, takes an optional sign and digits, and stops at the first
// other character. It truncates toward zero, so -2.5 gives -2. Text without a leading number, or
// with one too large, gives the default.
TEST(SettingsTest, NumbersInText) {
    EXPECT_EQ(setting_number("15", -1), 15);
    EXPECT_EQ(setting_number(" 12.9", -1), 12);
    EXPECT_EQ(setting_number("-2.5", -1), -2);
    EXPECT_EQ(setting_number("+7", -1), 7);
    EXPECT_EQ(setting_number("20px", -1), 20);
    EXPECT_EQ(setting_number("", -1), -1);
    EXPECT_EQ(setting_number("abc", -1), -1);
    EXPECT_EQ(setting_number("99999999999999", -1), -1);
    // The limit is floor(head/2) - 3: 10 gives 5-3 = 2, 15 gives 7-3 = 4, and 30 gives 15-3 = 12.
    EXPECT_EQ(arrow_shaft_limit(10), 2);
    EXPECT_EQ(arrow_shaft_limit(15), 4);
    EXPECT_EQ(arrow_shaft_limit(30), 12);
}

// Every writer is checked against the reader, so a text changed on one side and not the other
// fails here.
TEST(SettingsTest, WrittenTextsReadBack) {
    for (int width : {3, 4, 5, 6}) {
        EXPECT_EQ(read({{"DXCX", wire_width_setting_text(width)}}).wire_width, width);
    }
    EXPECT_EQ(wire_width_setting_text(4), "");
    // Each label display writes its own text, which reads back as itself.
    const std::pair<LabelDisplay, const char*> labels[] = {
        {LabelDisplay::AllShown, "全部显示"},
        {LabelDisplay::SourcesHidden, "隐藏电源"},
        {LabelDisplay::AllHidden, "全部隐藏"},
    };
    for (const auto& [choice, text] : labels) {
        EXPECT_EQ(label_display_setting_text(choice), text);
        EXPECT_EQ(read({{"XSYJBQ", text}}).display.label_display, choice) << text;
    }
    // Each key is written as 0 and then as 1 through its own writer. Several keys share
    // flag_setting_text, and rheostat marks go through number_setting_text as 0 or 2.
    for (int on : {0, 1}) {
        auto s = read({{"SYJDZT", large_labels_setting_text(on)},
                       {"BXSZH", flag_setting_text(on)},
                       {"SHBBY", flag_setting_text(on)},
                       {"HSPSZ", flask_clock_setting_text(on)},
                       {"BPDZ", flag_setting_text(on)},
                       {"SDTL", flag_setting_text(on)},
                       {"RZQX", r_letter_slant_setting_text(on)},
                       {"XSSHM", flag_setting_text(on)},
                       {"XSPBS", flag_setting_text(on)},
                       {"XSJDM", flag_setting_text(on)},
                       {"XDYMM", phase_naming_setting_text(on)},
                       {"BZQBS", number_setting_text(on * 2)}});
        const DisplaySettings& d = s.display;
        for (int v : {d.large_labels, d.short_circuit_text_only, d.burnt_lamp_unchanged,
                      d.flask_clock_shown, d.large_meter_name_shown, d.manual_zeroing,
                      d.r_letter_slant, d.schematic_names_shown, d.schematic_p_marks_shown,
                      d.household_names_shown, d.phase_naming})
            EXPECT_EQ(v, on);
        EXPECT_EQ(d.rheostat_marks, on * 2);
    }
    // The loop only proves that the texts read back, so two of the off texts are also pinned
    // exactly.
    EXPECT_EQ(phase_naming_setting_text(0), "假");
    EXPECT_EQ(flask_clock_setting_text(0), "J");
}

}  // namespace
}  // namespace vt
