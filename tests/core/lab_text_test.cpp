/*
 * Tests the lab text format carried inside experiment files: records each ended by a double-bar
 * mark and a newline, fields split by '|', a header naming version and workbench, and counted
 * sections of components, wires, junctions, notes, arrows and pen drawings closed by an end
 * record. Seeded workbenches from WorkbenchGenerator are written, converted to GBK, enciphered,
 * deciphered and parsed back, and must match field for field and rewrite to the same text. Other
 * tests pin the exact layout, field escaping, the counters and flags a read raises, and the
 * refusal of truncated, malformed, non-finite and oversized texts, where the target must stay
 * untouched and a LabTextError tells why. The last test ties find_lab_text_excess to the reader's
 * TooLarge refusals.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "core/experiment_file.h"
#include "core/lab_text.h"
#include "core/text.h"
#include "core/workbench_generator.h"

namespace vt {
namespace {

using testing::WorkbenchGenerator;

// Equality of everything a lab text keeps.
template <class Lab>
void expect_same_saved(const Lab& read, const Lab& original, bool household = false) {
    // Compares with a copy of each original component adjusted for what the text does not keep, so
    // the originals stay unchanged.
    ASSERT_EQ(read.components.size(), original.components.size());
    for (std::size_t i = 0; i < read.components.size(); ++i) {
        Component expected = original.components[i];
        // The household workbench does not keep value_a, rated_current and rated_voltage, so they
        // are expected back as zero.
        if (household) expected.value_a = expected.rated_current = expected.rated_voltage = 0;
        EXPECT_TRUE(read.components[i].same_saved_fields(expected)) << "component " << i;
        // label_single_byte is derived on reading from the label itself, not taken from the
        // original.
        EXPECT_EQ(read.components[i].label_single_byte, is_single_byte(expected.label) ? 1 : 0);
        // Results are not saved.
        EXPECT_EQ(read.components[i].current, 0.0);
        EXPECT_EQ(read.components[i].energised, 0);
    }
    EXPECT_EQ(read.wires, original.wires);
    EXPECT_EQ(read.annotations, original.annotations);
    EXPECT_EQ(read.arrows, original.arrows);
    EXPECT_EQ(read.pen_drawings, original.pen_drawings);
    // Only workbench types with a junctions member are compared on it; the requires expression
    // drops the check at compile time for the others.
    if constexpr (requires { read.junctions; }) {
        EXPECT_EQ(read.junctions, original.junctions);
    }
}

template <class Lab>
void round_trip_through_file(const Lab& original, bool household) {
    // The text must be valid UTF-8 and convertible to GBK, must survive enciphering and
    // deciphering with the default key unchanged, and writing what was parsed must reproduce it
    // exactly, so the format is stable over repeated saves.
    const std::string text = write_lab_text(original);
    ASSERT_TRUE(is_valid_utf8(text));
    ASSERT_TRUE(utf8_to_gbk(text)) << "a lab text must always be writable in GBK";
    auto file = encipher_experiment(text, DEFAULT_CIPHER_KEY);
    ASSERT_TRUE(file);
    auto back = decipher_experiment(*file, DEFAULT_CIPHER_KEY);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, text);
    Lab read;
    ASSERT_TRUE(parse_lab_text(*back, read)) << text;
    expect_same_saved(read, original, household);
    // Writing what was read gives the same text again.
    EXPECT_EQ(write_lab_text(read), text);
}

TEST(LabTextTest, RandomWorkbenchesRoundTripThroughFiles) {
    // 60 seeds, each giving an apparatus, a schematic and a household workbench; SCOPED_TRACE
    // reports the failing seed.
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        WorkbenchGenerator gen(seed);
        round_trip_through_file(gen.apparatus(), false);
        round_trip_through_file(gen.schematic(), false);
        round_trip_through_file(gen.household(), true);
    }
}

// The inputs include an empty string, CR LF breaks, the separators themselves, backslash
// sequences, an emoji outside GBK, an embedded NUL and broken UTF-8; each escaped field must
// contain no separator or line break, convert to GBK, and unescape to the exact bytes.
TEST(LabTextTest, EscapingKeepsAnyText) {
    const std::string texts[] = {
        "", "第一行\r\n第二行\r\n", "a‖b|c\\d\"e'f", "\\e\\s\\u{41}\\x41", "😀 not in GBK",
        std::string("nul\0inside", 10), "\xFF\xFE broken UTF-8 \xE7\x94", "\x7F\x1B\t",
    };
    for (const auto& s : texts) {
        std::string field = escape_lab_field(s);
        EXPECT_EQ(field.find("‖"), std::string::npos) << s;
        EXPECT_EQ(field.find('|'), std::string::npos) << s;
        EXPECT_EQ(field.find('\r'), std::string::npos) << s;
        EXPECT_EQ(field.find('\n'), std::string::npos) << s;
        EXPECT_TRUE(utf8_to_gbk(field)) << s;
        std::string back;
        ASSERT_TRUE(unescape_lab_field(field, back)) << field;
        EXPECT_EQ(back, s);
    }
    std::string out;
    for (std::string bad : {"\\", "\\q", "\\x4", "\\xZZ", "\\u{}", "\\u{110000}", "\\u{D800}",
                            "\\u{1234567}", "\\u41", "\\u{41"}) {
        out.clear();
        EXPECT_FALSE(unescape_lab_field(bad, out)) << bad;
    }
}

TEST(LabTextTest, FormatIsReadable) {
    SchematicBoard board;
    Component c;
    c.name = "电源1";
    c.label = "E";
    c.kind = KindId::Supply;
    c.value_a = 1.5;
    c.resistance = 0.1;
    board.components.push_back(c);
    Wire w;
    w.number = 3;
    w.points = {{1, 2}, {1, 5}};
    board.wires.push_back(w);
    // The expected text is matched as a prefix (rfind at position 0), so only the start is pinned;
    // the header's second number is 2 for the schematic board and each section begins with its
    // count.
    const std::string text = write_lab_text(board);
    // A wire record holds its number, a zero, two empty fields, the point count and then x, y for
    // each point.
    EXPECT_EQ(text.rfind("VLT|1|2‖\n元件|1‖\n电源1|E|电源|0|0|0|0|1.5|0.1|0|0|0|假|0|0|0|0|0‖\n"
                         "导线|1‖\n3|0|||2|1|2|1|5‖\n节点|0‖\n注释|0‖\n箭头|0‖\n手绘|0‖\n结束‖\n",
                         0),
              0u)
        << text;
}

// Reals are written with at most 13 significant digits and no trailing zeros: one third becomes
// 0.3333333333333, 91929394959 stays whole, and 1e-20 keeps its exponent form.
TEST(LabTextTest, RealsUseThirteenSignificantDigits) {
    ApparatusLab lab;
    Component c;
    c.kind = KindId::Resistor;
    c.resistance = 1.0 / 3.0;
    c.value_a = 91929394959.0;
    c.rated_power = 1e-20;
    lab.components.push_back(c);
    const std::string text = write_lab_text(lab);
    EXPECT_NE(text.find("|91929394959|0.3333333333333|"), std::string::npos) << text;
    EXPECT_NE(text.find("|1e-20|"), std::string::npos) << text;
}

// Reading raises each kind's counter to the number at the end of a name of that kind, and records
// where the multimeter is and whether a variable lamp is present.
TEST(LabTextTest, ReadingRaisesCountersAndFlags) {
    ApparatusLab lab;
    auto add = [&](KindId kind, const char* name) {
        Component c;
        c.kind = kind;
        c.name = name;
        c.label = "灯";
        lab.components.push_back(c);
    };
    add(KindId::Lamp, "电灯12");
    add(KindId::Lamp, "电灯3");
    add(KindId::SingleAmmeter, "流表单5");  // shares slot 7 with the dual-range ammeter
    add(KindId::Multimeter, "多用表1");
    add(KindId::VariableLamp, "温变电灯1");
    ApparatusLab read;
    // The lamps are numbered 12 and 3, but a counter already at 20 is kept, since counters are
    // only raised.
    read.counters[3] = 20;  // never lowered
    ASSERT_TRUE(parse_lab_text(write_lab_text(lab), read));
    EXPECT_EQ(read.counters[3], 20);
    EXPECT_EQ(read.counters[7], 5);
    EXPECT_EQ(read.counters[11], 1);
    EXPECT_EQ(read.counters[16], 1);
    // The multimeter is the fourth component, at index 3; a lab without one gives 0, as the
    // malformed-text test shows.
    EXPECT_EQ(multimeter_index(read), 4);
    EXPECT_TRUE(variable_lamp_present(read));
    // The label 灯 is not single-byte, so the flag is 0.
    EXPECT_EQ(read.components[0].label_single_byte, 0);

    SchematicBoard board;
    // Both the direct and the alternating supply count as supplies, giving 2.
    for (auto [kind, name] : {std::pair{KindId::Supply, "电源2"}, {KindId::AcSupply, "交流电源7"}, {KindId::Lamp, "电灯4"}}) {
        Component c;
        c.kind = kind;
        c.name = name;
        board.components.push_back(c);
    }
    for (int n : {4, 17, 9}) {
        Wire w;
        w.number = n;
        board.wires.push_back(w);
    }
    SchematicBoard read_board;
    ASSERT_TRUE(parse_lab_text(write_lab_text(board), read_board));
    EXPECT_EQ(schematic_supply_count(read_board), 2);
    // next_wire_id is the largest wire number read, 17, not the last one or the count.
    EXPECT_EQ(read_board.next_wire_id, 17);
    // A junction naming a wire that is gone counts too: a new wire must not
    // take that number and be joined there.
    Junction stale;
    stale.starting_wires = {3};
    stale.ending_wires = {23, 9};
    board.junctions.push_back(stale);
    SchematicBoard read_stale;
    ASSERT_TRUE(parse_lab_text(write_lab_text(board), read_stale));
    // 23 comes only from the junction's ending wires, above every wire number present.
    EXPECT_EQ(read_stale.next_wire_id, 23);
    board.junctions.clear();
    // Slot 1 comes from 电源2, slot 15 from 交流电源7 and slot 3 from 电灯4.
    EXPECT_EQ(read_board.counters[1], 2);
    EXPECT_EQ(read_board.counters[15], 7);
    EXPECT_EQ(read_board.counters[3], 4);

    // On the household workbench the reading, disc position and revolutions are dropped on reading
    // while the load is kept.
    HouseholdLab house;
    for (auto [kind, name] : {std::pair{KindId::ThreeWireEntry, "进户三线4"}, {KindId::EnergyMeter, "电能表2"}}) {
        Component c;
        c.kind = kind;
        c.name = name;
        c.value_a = 3.5;        // reading
        c.rated_current = 120;  // disc position
        c.rated_voltage = 200;  // revolutions
        c.rated_power = 1500;   // load: kept
        house.components.push_back(c);
    }
    Wire w;
    w.number = 31;
    house.wires.push_back(w);
    HouseholdLab read_house;
    ASSERT_TRUE(parse_lab_text(write_lab_text(house), read_house));
    EXPECT_EQ(read_house.counters[2], 1);
    EXPECT_EQ(read_house.counters[3], 2);
    EXPECT_EQ(read_house.next_wire_id, 31);
    EXPECT_EQ(read_house.components[1].value_a, 0);
    EXPECT_EQ(read_house.components[1].rated_current, 0);
    EXPECT_EQ(read_house.components[1].rated_voltage, 0);
    EXPECT_EQ(read_house.components[1].rated_power, 1500);
}

// Every prefix shorter than the end of the last record mark is refused and leaves the board in its
// default state; the prefix ending right at the mark is accepted, so the final newline is
// optional.
TEST(LabTextTest, EveryTruncationIsRefusedAndChangesNothing) {
    WorkbenchGenerator gen(7);
    SchematicBoard board = gen.schematic();
    const std::string text = write_lab_text(board);
    // The mark is several bytes in UTF-8, so its byte size is added to reach the byte after it.
    const std::size_t last_end = text.rfind("‖") + std::string("‖").size();
    for (std::size_t n = 0; n < last_end; ++n) {
        SchematicBoard read;
        ASSERT_FALSE(parse_lab_text(std::string_view(text).substr(0, n), read)) << n;
        EXPECT_TRUE(read.components.empty() && read.wires.empty() && read.junctions.empty());
        EXPECT_EQ(read.counters, KindCounters(15));
        EXPECT_EQ(schematic_supply_count(read), 0);
        EXPECT_EQ(read.next_wire_id, 0);
    }
    SchematicBoard read;
    EXPECT_TRUE(parse_lab_text(std::string_view(text).substr(0, last_end), read));
    // Windows line breaks between records are accepted too.
    std::string crlf;
    // Inserting a CR before every LF turns each record break into CR LF.
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    SchematicBoard read_crlf;
    EXPECT_TRUE(parse_lab_text(crlf, read_crlf));
}

TEST(LabTextTest, MalformedTextsAreRefused) {
    ApparatusLab lab;
    Component c;
    c.kind = KindId::Supply;
    c.name = "电源1";
    lab.components.push_back(c);
    const std::string good = write_lab_text(lab);
    ApparatusLab probe;
    ASSERT_TRUE(parse_lab_text(good, probe));

    // Returns the good text with the first occurrence of from replaced; the EXPECT flags a pattern
    // that no longer occurs in the written text.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        auto at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return s.replace(at, from.size(), to);
    };
    const std::string bad[] = {
        replaced("VLT|1|1", "VLT|2|1"),             // a later version
        replaced("VLT|1|1", "VLT|1|2"),             // another workbench's text
        replaced("VLT", "XYZ"),                     // not a lab text
        replaced("元件|1", "元件|2"),               // count larger than the records
        replaced("元件|1", "元件|-1"),
        replaced("元件|1", "元件|99999999999"),     // overflow
        replaced("|假|", "|否|"),                   // not a boolean
        replaced("|假|", "|假|7|"),                 // extra field
        replaced("电源1|", "电源1\\q|"),            // bad escape
        replaced("结束", "结尾"),
        good + "junk",
        good + "结束‖",
        replaced("导线|0", "节点|0‖\n导线|0"),     // junctions on the apparatus lab
        replaced("|0|0|0|0|0|假", "|0|0|0|0|0x1|假"),
        replaced("|0|0|0|0|0|假", "|0|0|0|0| 1|假"),
        "",
        "‖‖‖",
    };
    // Each refusal must leave the lab empty and no multimeter recorded.
    for (const auto& s : bad) {
        ApparatusLab read;
        EXPECT_FALSE(parse_lab_text(s, read)) << s;
        EXPECT_TRUE(read.components.empty());
        EXPECT_EQ(multimeter_index(read), 0);
    }
    AppState state;
    // The AppState overload reads into the workbench the LabType names, so an apparatus text is
    // refused for the diagram and accepted for the apparatus, where reading 电源1 raises counter
    // slot 1 to 1.
    EXPECT_FALSE(parse_lab_text(good, LabType::Diagram, state));
    EXPECT_TRUE(parse_lab_text(good, LabType::Apparatus, state));
    EXPECT_EQ(state.apparatus.counters[1], 1);
    EXPECT_EQ(write_lab_text(state, LabType::Apparatus), good);
    // With no diagram content in this state, writing the diagram gives an empty string.
    EXPECT_EQ(write_lab_text(state, LabType::Diagram), "");
}

// The wire record claims 2,000,000,000 points and the pen record opens with 2,000,000,000, with
// only a few fields present; both must be refused.
TEST(LabTextTest, HugeCountsDoNotAllocate) {
    // A count far beyond the fields present must fail quickly, not reserve memory.
    const std::string text =
        "VLT|1|1‖\n元件|0‖\n导线|1‖\n0|0|||2000000000|1|2‖\n注释|0‖\n箭头|0‖\n手绘|0‖\n结束‖\n";
    ApparatusLab read;
    EXPECT_FALSE(parse_lab_text(text, read));
    const std::string pens =
        "VLT|1|1‖\n元件|0‖\n导线|0‖\n注释|0‖\n箭头|0‖\n手绘|1‖\n2000000000|0|0|0‖\n结束‖\n";
    EXPECT_FALSE(parse_lab_text(pens, read));
}

// Reals the writer never writes: a file holding them is damaged, whatever
// value the field would take.
TEST(LabTextTest, NonFiniteRealsAreRefused) {
    // The resistance 0.125 is written as exactly |0.125|, giving a single place to splice each bad
    // real into an otherwise good text.
    ApparatusLab lab;
    Component c;
    c.kind = KindId::DualAmmeter;
    c.name = "电流表1";
    c.resistance = 0.125;
    lab.components.push_back(c);
    const std::string good = write_lab_text(lab);
    ASSERT_NE(good.find("|0.125|"), std::string::npos);
    // NaN and infinity spellings, and finite-looking values that overflow a double, are all
    // refused as Damaged with nothing read.
    for (const char* bad : {"nan", "NaN", "-nan", "inf", "-inf", "infinity", "INF", "1e309", "-1e400"}) {
        std::string text = good;
        text.replace(text.find("|0.125|"), 7, std::string("|") + bad + "|");
        ApparatusLab read;
        LabTextError error = LabTextError::None;
        EXPECT_FALSE(parse_lab_text(text, read, &error)) << bad;
        EXPECT_EQ(error, LabTextError::Damaged) << bad;
        EXPECT_TRUE(read.components.empty()) << bad;
    }
    // Large finite values are the catalogue's to judge (catalogue/file_limits.h).
    std::string large = good;
    large.replace(large.find("|0.125|"), 7, "|1e308|");
    ApparatusLab read;
    EXPECT_TRUE(parse_lab_text(large, read));
}

// Limits far above anything the program writes keep a hostile text from
// costing minutes and gigabytes; each is refused as too large, at once.
TEST(LabTextTest, TextsBeyondTheLimitsAreRefusedAsTooLarge) {
    // The text of a lab with one note holding `text` (plain letters, written as they are).
    auto with_note = [](const std::string& text) {
        // The note is written as the single letter @, which is then replaced in the written text
        // by text unescaped, so only plain letters keep the text valid.
        ApparatusLab lab;
        Annotation a;
        a.text = "@";
        lab.annotations.push_back(a);
        std::string written = write_lab_text(lab);
        return written.replace(written.find('@'), 1, text);
    };
    struct Case {
        const char* what;
        std::string text;
        LabTextError error;
    };
    // A field of exactly MAX_LAB_FIELD_BYTES is still accepted; one byte more is refused.
    const std::string fields_at_limit(MAX_LAB_FIELD_BYTES, 'a');
    const Case cases[] = {
        {"a 20 MB note", with_note(std::string(20u << 20, 'x')), LabTextError::TooLarge},
        {"a note one byte over", with_note(fields_at_limit + "b"), LabTextError::TooLarge},
        {"a note at the limit", with_note(fields_at_limit), LabTextError::None},
        {"too many components",
         "VLT|1|1‖\n元件|" + std::to_string(MAX_LAB_LIST_LENGTH + 1) + "‖\n", LabTextError::TooLarge},
        {"a point list over the limit",
         "VLT|1|1‖\n元件|0‖\n导线|1‖\n0|0|||" + std::to_string(MAX_LAB_LIST_LENGTH + 1) + "‖\n",
         LabTextError::TooLarge},
        {"a record of too many fields", "VLT|1|1‖\n元件|0‖\n导线|1‖\n" + std::string(MAX_LAB_RECORD_FIELDS, '|') + "‖\n",
         LabTextError::TooLarge},
        {"an apparatus text read as a schematic", "", LabTextError::OtherWorkbench},
        {"a damaged text", with_note("n").substr(0, 30), LabTextError::Damaged},
    };
    // error starts at Damaged so that the None case shows a successful read resets it; the
    // OtherWorkbench case reads an apparatus text into a SchematicBoard instead of using c.text.
    for (const Case& c : cases) {
        ApparatusLab read;
        SchematicBoard board;
        LabTextError error = LabTextError::Damaged;
        const bool other = c.error == LabTextError::OtherWorkbench;
        const bool ok = other ? parse_lab_text(with_note("n"), board, &error) : parse_lab_text(c.text, read, &error);
        EXPECT_EQ(ok, c.error == LabTextError::None) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
        if (!ok) {
            // A refused read leaves no notes in either target.
            EXPECT_TRUE(read.annotations.empty() && board.annotations.empty()) << c.what;
        }
    }
}

// What find_lab_text_excess finds is exactly what the reader refuses as too
// large in the written text, at and one beyond each limit.
TEST(LabTextTest, TheExcessOfAWorkbenchIsWhatItsTextIsRefusedFor) {
    struct Case {
        const char* what;
        // fill builds the workbench for the case; excess is what find_lab_text_excess should
        // report, empty when every limit holds.
        std::function<void(WorkbenchRecords&)> fill;
        std::optional<LabTextExcess> excess;
    };
    const auto lamp = [](std::string label = {}) {
        Component c;
        c.kind = KindId::Lamp;
        c.label = std::move(label);
        return c;
    };
    const auto note = [](std::size_t bytes) {
        Annotation a;
        a.text = std::string(bytes, 'a');
        return a;
    };
    // parts(n) gives n copies of a lamp with an empty label.
    const auto parts = [&](int n) {
        return [n, &lamp](WorkbenchRecords& r) { r.components.resize(static_cast<std::size_t>(n), lamp()); };
    };
    // The points go on the second wire, so the excess names record 2 of the wire section; 0 names
    // the section's count, as for one part too many.
    const auto wire_of = [](int points) {
        return [points](WorkbenchRecords& r) {
            r.wires.resize(2);
            r.wires[1].points.resize(static_cast<std::size_t>(points));
        };
    };
    // A drawing of strokes of 99,997 points, 199,997 fields each: five of
    // them and the count make 999,986 fields, a sixth goes beyond.
    const auto drawing_of = [](int strokes) {
        // Each stroke is a default PenStroke with 99,997 points, matching the arithmetic above.
        return [strokes](WorkbenchRecords& r) {
            r.pen_drawings.resize(1);
            r.pen_drawings[0].strokes.resize(static_cast<std::size_t>(strokes), PenStroke{.points = std::vector<Point>(99997)});
        };
    };
    // Since each character escapes to five bytes, (MAX_LAB_FIELD_BYTES / 4 + 1) × 5 bytes lies
    // above the field limit, though the raw label is far below it.
    const std::string escapes_over(MAX_LAB_FIELD_BYTES / 4 + 1, '\x01');  // each written as a five-byte escape
    const Case cases[] = {
        {"parts at the limit", parts(MAX_LAB_LIST_LENGTH), std::nullopt},
        {"one part too many", parts(MAX_LAB_LIST_LENGTH + 1), LabTextExcess{"元件", 0}},
        {"a wire's points at the limit", wire_of(MAX_LAB_LIST_LENGTH), std::nullopt},
        {"a wire of one point too many", wire_of(MAX_LAB_LIST_LENGTH + 1), LabTextExcess{"导线", 2}},
        {"a drawing's fields within the limit", drawing_of(5), std::nullopt},
        {"a drawing of too many fields", drawing_of(6), LabTextExcess{"手绘", 1}},
        {"a label that escapes beyond a field",
         [&](WorkbenchRecords& r) { r.components.push_back(lamp(escapes_over)); },
         LabTextExcess{"元件", 1}},
        {"a note at the field limit",
         [&](WorkbenchRecords& r) { r.annotations.push_back(note(MAX_LAB_FIELD_BYTES)); },
         std::nullopt},
        {"a note one byte over",
         [&](WorkbenchRecords& r) { r.annotations.push_back(note(MAX_LAB_FIELD_BYTES + 1)); },
         LabTextExcess{"注释", 1}},
        {"too many junctions",
         [](WorkbenchRecords& r) { r.junctions.resize(static_cast<std::size_t>(MAX_LAB_LIST_LENGTH) + 1); },
         LabTextExcess{"节点", 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The schematic type is used so that junctions are written, making the junction case
        // possible.
        WorkbenchRecords records(LabType::Schematic);
        c.fill(records);
        // find_lab_text_excess must match the expectation, and reading the written text must
        // report TooLarge exactly when an excess is expected and None otherwise.
        EXPECT_EQ(find_lab_text_excess(records), c.excess);
        WorkbenchRecords read(LabType::Schematic);
        LabTextError error = LabTextError::None;
        parse_lab_text(write_lab_text(records), read, &error);
        EXPECT_EQ(error, c.excess ? LabTextError::TooLarge : LabTextError::None);
    }
}

}  // namespace
}  // namespace vt
