// Interpretation of the settings file's values. The file itself (ini-style,
// section "qorvantis", GBK) is read and written by the platform layer; here
// each key's text becomes the program's value and back, with the defaults the
// program starts with when a key is missing. A value that is out of range or
// not understood counts as the key's default.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/workbench.h"

namespace vt {

inline constexpr std::string_view SETTINGS_SECTION = "qorvantis";

// Keys.
inline constexpr std::string_view KEY_LABEL_DISPLAY = "XSYJBQ";        // label_display
inline constexpr std::string_view KEY_LARGE_LABELS = "SYJDZT";         // "X" small, "D" large
inline constexpr std::string_view KEY_WIRE_WIDTH = "DXCX";             // "X" 3, "" 4, "C" 5, "T" 6
inline constexpr std::string_view KEY_SHORT_CIRCUIT_TEXT = "BXSZH";    // non-empty: text only
inline constexpr std::string_view KEY_BURNT_LAMP_UNCHANGED = "SHBBY";  // non-empty: unchanged
inline constexpr std::string_view KEY_RHEOSTAT_MARKS = "BZQBS";        // 0, 1, 2
inline constexpr std::string_view KEY_FLASK_CLOCK = "HSPSZ";           // "Z" shown, "J" hidden
inline constexpr std::string_view KEY_LARGE_METER_NAME = "BPDZ";       // "Z" shown
inline constexpr std::string_view KEY_MANUAL_ZEROING = "SDTL";         // "Z" manual
inline constexpr std::string_view KEY_R_LETTER_SLANT = "RZQX";         // "QX" slanted
inline constexpr std::string_view KEY_APPARATUS_ARROW_TYPE = "SWJLX";
inline constexpr std::string_view KEY_APPARATUS_ARROW_HEAD = "SWJRC";
inline constexpr std::string_view KEY_APPARATUS_ARROW_SHAFT = "SWJBC";
inline constexpr std::string_view KEY_SCHEMATIC_NAMES = "XSSHM";       // non-empty: shown
inline constexpr std::string_view KEY_SCHEMATIC_P_MARKS = "XSPBS";     // non-empty: shown
inline constexpr std::string_view KEY_SCHEMATIC_ARROW_TYPE = "SHJLX";
inline constexpr std::string_view KEY_SCHEMATIC_ARROW_HEAD = "SHJRC";
inline constexpr std::string_view KEY_SCHEMATIC_ARROW_SHAFT = "SHJBC";
inline constexpr std::string_view KEY_HOUSEHOLD_NAMES = "XSJDM";       // non-empty: shown
inline constexpr std::string_view KEY_HOUSEHOLD_ARROW_TYPE = "JDJLX";
inline constexpr std::string_view KEY_HOUSEHOLD_ARROW_HEAD = "JDJRC";
inline constexpr std::string_view KEY_HOUSEHOLD_ARROW_SHAFT = "JDJBC";
inline constexpr std::string_view KEY_PHASE_NAMING = "XDYMM";          // "" 相线…, "假" 火线…
// The cipher key of experiment files: CIPHER_KEY_SETTING ("MYWJMY") in experiment_file.h.

// The label display choices.
inline constexpr std::string_view LABELS_ALL_SHOWN = "全部显示";
inline constexpr std::string_view LABELS_SOURCES_HIDDEN = "隐藏电源";
inline constexpr std::string_view LABELS_ALL_HIDDEN = "全部隐藏";

// Arrow limits shared by the three workbenches' spinners.
inline constexpr int ARROW_HEAD_MIN = 10;
inline constexpr int ARROW_HEAD_MAX = 30;
inline constexpr int ARROW_HEAD_DEFAULT = 15;
inline constexpr int ARROW_SHAFT_DEFAULT = 3;
// Widest shaft a head length allows: floor(head / 2) - 3.
int arrow_shaft_limit(int head_length);

// Everything read from the settings file at start-up (and, for the grid boards,
// when their window is created).
struct ProgramSettings {
    DisplaySettings display;
    ArrowSettings apparatus_arrow;
    ArrowSettings schematic_arrow;
    ArrowSettings household_arrow;
    int wire_width = 4;
    std::string cipher_key;
};

// Reads a key's value; the second argument is the text to use when the key is missing.
using SettingLookup =
    std::function<std::string(const std::string& key, const std::string& default_value)>;

ProgramSettings read_display_settings(const SettingLookup& lookup);

// "The number in the text": a leading decimal number, truncated towards zero;
// `fallback` when the text holds none.
int setting_number(std::string_view text, int fallback);

// The label display a setting's text chooses; a text that is none of the
// three reads as LabelDisplay::AllShown, as the menu writes it.
LabelDisplay label_display_from_setting(std::string_view text);

// The texts the menus and spinners write.
std::string label_display_setting_text(LabelDisplay label_display);  // the choice's own text
std::string large_labels_setting_text(bool large);
std::string wire_width_setting_text(int width);
std::string flag_setting_text(bool on);            // "Z" or "": BXSZH, SHBBY, BPDZ, SDTL, XSSHM, XSPBS, XSJDM
std::string flask_clock_setting_text(bool shown);  // "Z" or "J"
std::string r_letter_slant_setting_text(bool on);  // "QX" or ""
std::string phase_naming_setting_text(bool phase_naming);  // "" (相线、中性线、保护线) or "假"
std::string number_setting_text(int value);       // BZQBS and the arrow keys

}  // namespace vt
