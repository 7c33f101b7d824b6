/*
 * Turns the settings texts supplied through a lookup callback into ProgramSettings, and gives the
 * texts the menus write back for each choice. Reading is forgiving: numbers are parsed leniently
 * and range-checked, choices are compared against fixed codes, and anything unrecognised, out of
 * range or malformed falls back to a default instead of failing. The three arrows share one reader
 * that checks the shaft against the head just read. The *_setting_text functions are the writers'
 * side, each producing a text the matching read turns back into the chosen value.
 */
#include "core/settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/experiment_file.h"

namespace vt {
namespace {

std::string get(const SettingLookup& lookup, std::string_view key, std::string_view default_value) {
    return lookup(std::string(key), std::string(default_value));
}

// Both bounds are inclusive: in_range_or(2, 0, 2, 0) keeps 2, while in_range_or(3, 0, 2, 0) gives
// 0.
int in_range_or(int value, int lo, int hi, int fallback) {
    return value >= lo && value <= hi ? value : fallback;
}

ArrowSettings read_arrow(const SettingLookup& lookup, std::string_view type_key,
                         std::string_view head_key, std::string_view shaft_key) {
    ArrowSettings a;
    // A type text that does not parse, or parses to anything outside 0..1, reads as type 0.
    a.type = in_range_or(setting_number(get(lookup, type_key, "0"), 0), 0, 1, 0);
    a.head_length = in_range_or(setting_number(get(lookup, head_key, "15"), ARROW_HEAD_DEFAULT),
                                ARROW_HEAD_MIN, ARROW_HEAD_MAX, ARROW_HEAD_DEFAULT);
    // The shaft may be wider than the head allows (a settings file edited by hand).
    const int limit = arrow_shaft_limit(a.head_length);
    const int fallback = std::min(ARROW_SHAFT_DEFAULT, limit);
    a.shaft_width = in_range_or(setting_number(get(lookup, shaft_key, "3"), fallback), 1, limit, fallback);
    return a;
}

}  // namespace

int arrow_shaft_limit(int head_length) {
    // floor() for negative halves too, though heads are never below 10.
    int half = head_length >= 0 ? head_length / 2 : -((-head_length + 1) / 2);
    return half - 3;
}

int setting_number(std::string_view text, int fallback) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double v = 0;
    // Only the leading number is read: "12abc" gives 12, and in fixed format "1e5" stops at the e
    // and gives 1.
    auto r = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed);
    // The 1e9 bound keeps the cast within a 32-bit int; the fraction is cut toward zero, so "3.9"
    // gives 3 and "-2.7" gives -2.
    if (r.ec != std::errc() || !std::isfinite(v) || std::abs(v) > 1e9) return fallback;
    return static_cast<int>(std::trunc(v));
}

ProgramSettings read_display_settings(const SettingLookup& lookup) {
    ProgramSettings s;
    DisplaySettings& d = s.display;

    // An unknown choice reads as the one the menu writes for it.
    d.label_display = label_display_from_setting(get(lookup, KEY_LABEL_DISPLAY, LABELS_ALL_SHOWN));
    d.large_labels = get(lookup, KEY_LARGE_LABELS, "X") == "D";

    const std::string wire = get(lookup, KEY_WIRE_WIDTH, "");
    // Only the three letters written by wire_width_setting_text pick 3, 5 or 6; any other text,
    // the empty one included, gives 4, which that writer stores as the empty text.
    s.wire_width = wire == "X" ? 3 : wire == "C" ? 5 : wire == "T" ? 6 : 4;

    // The flags read differently: some are on for any non-empty text, others only for one exact
    // code, each matching what its writer below stores.
    d.short_circuit_text_only = !get(lookup, KEY_SHORT_CIRCUIT_TEXT, "").empty();
    d.burnt_lamp_unchanged = !get(lookup, KEY_BURNT_LAMP_UNCHANGED, "").empty();
    d.rheostat_marks = in_range_or(setting_number(get(lookup, KEY_RHEOSTAT_MARKS, "0"), 0), 0, 2, 0);
    d.flask_clock_shown = get(lookup, KEY_FLASK_CLOCK, "J") == "Z";
    d.large_meter_name_shown = get(lookup, KEY_LARGE_METER_NAME, "Z") == "Z";
    d.manual_zeroing = get(lookup, KEY_MANUAL_ZEROING, "") == "Z";
    d.r_letter_slant = get(lookup, KEY_R_LETTER_SLANT, "") == "QX";
    d.schematic_names_shown = !get(lookup, KEY_SCHEMATIC_NAMES, "Z").empty();
    d.schematic_p_marks_shown = !get(lookup, KEY_SCHEMATIC_P_MARKS, "").empty();
    d.household_names_shown = !get(lookup, KEY_HOUSEHOLD_NAMES, "Z").empty();
    d.phase_naming = get(lookup, KEY_PHASE_NAMING, "").empty();

    s.apparatus_arrow = read_arrow(lookup, KEY_APPARATUS_ARROW_TYPE, KEY_APPARATUS_ARROW_HEAD,
                                   KEY_APPARATUS_ARROW_SHAFT);
    s.schematic_arrow = read_arrow(lookup, KEY_SCHEMATIC_ARROW_TYPE, KEY_SCHEMATIC_ARROW_HEAD,
                                   KEY_SCHEMATIC_ARROW_SHAFT);
    s.household_arrow = read_arrow(lookup, KEY_HOUSEHOLD_ARROW_TYPE, KEY_HOUSEHOLD_ARROW_HEAD,
                                   KEY_HOUSEHOLD_ARROW_SHAFT);

    std::string key = get(lookup, CIPHER_KEY_SETTING, DEFAULT_CIPHER_KEY);
    // A stored key that fails cipher_key_is_valid is replaced by the default rather than kept.
    s.cipher_key = cipher_key_is_valid(key) ? key : std::string(DEFAULT_CIPHER_KEY);
    return s;
}

LabelDisplay label_display_from_setting(std::string_view text) {
    if (text == LABELS_SOURCES_HIDDEN) return LabelDisplay::SourcesHidden;
    if (text == LABELS_ALL_HIDDEN) return LabelDisplay::AllHidden;
    return LabelDisplay::AllShown;
}

std::string label_display_setting_text(LabelDisplay label_display) {
    switch (label_display) {
        case LabelDisplay::SourcesHidden: return std::string(LABELS_SOURCES_HIDDEN);
        case LabelDisplay::AllHidden: return std::string(LABELS_ALL_HIDDEN);
        case LabelDisplay::AllShown: break;
    }
    return std::string(LABELS_ALL_SHOWN);
}

std::string large_labels_setting_text(bool large) { return large ? "D" : "X"; }

std::string wire_width_setting_text(int width) {
    switch (width) {
        case 3: return "X";
        case 5: return "C";
        case 6: return "T";
        default: return "";
    }
}

std::string flag_setting_text(bool on) { return on ? "Z" : ""; }
std::string flask_clock_setting_text(bool shown) { return shown ? "Z" : "J"; }
std::string r_letter_slant_setting_text(bool on) { return on ? "QX" : ""; }
// Inverted on purpose: the empty text means phase naming is on, since the reader tests only for
// emptiness.
std::string phase_naming_setting_text(bool phase_naming) { return phase_naming ? "" : "假"; }
std::string number_setting_text(int value) { return std::to_string(value); }

}  // namespace vt
