#include "core/lab_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "core/kinds.h"
#include "core/text.h"

namespace vt {
namespace {

// Record terminator and field separator. Escaping keeps both out of every
// field, so a reader can split on them without looking at escapes.
constexpr std::string_view kRecordEnd = "‖";
constexpr char kFieldSeparator = '|';

constexpr std::string_view kMagic = "VLT";
constexpr std::string_view kTrue = "真";
constexpr std::string_view kFalse = "假";

constexpr std::string_view kComponents = "元件";
constexpr std::string_view kWires = "导线";
constexpr std::string_view kJunctions = "节点";
constexpr std::string_view kAnnotations = "注释";
constexpr std::string_view kArrows = "箭头";
constexpr std::string_view kPenDrawings = "手绘";
constexpr std::string_view kEnd = "结束";

constexpr char kHex[] = "0123456789ABCDEF";

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// ---- Writing ------------------------------------------------------------

// The writer and the reader offer the same field operations, so that one
// field list per record (below) drives both. Every operation returns whether
// it succeeded; the writer always does.
class Writer {
public:
    explicit Writer(LabType lab = LabType::Apparatus) : lab_(lab) {}

    bool text(std::string_view s) {
        raw(escape_lab_field(s));
        return true;
    }

    bool kind(KindId k) { return text(kind_text(k)); }

    bool integer(long long v) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        raw(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
        return true;
    }

    // "%.13g", independent of the C locale the GUI toolkit may have set.
    bool real(double v) {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 13);
        raw(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
        return true;
    }

    // A value the household lab does not keep: each energy meter's reading,
    // disc position and revolutions restart from 0 after an undo or a reopen.
    bool meter_count(double v) { return real(lab_ == LabType::Household ? 0.0 : v); }

    bool boolean(int v) {
        raw(v != 0 ? kTrue : kFalse);
        return true;
    }

    bool points(const std::vector<Point>& pts) {
        integer(static_cast<long long>(pts.size()));
        for (const Point& p : pts) {
            integer(p.x);
            integer(p.y);
        }
        return true;
    }

    bool int_list(const std::vector<int>& list) {
        integer(static_cast<long long>(list.size()));
        for (int v : list) integer(v);
        return true;
    }

    bool text_list(const std::vector<std::string>& list) {
        integer(static_cast<long long>(list.size()));
        for (const auto& s : list) text(s);
        return true;
    }

    bool strokes(const std::vector<PenStroke>& list);

    void end_record() {
        out_ += kRecordEnd;
        out_ += '\n';
        first_ = true;
    }

    void group(std::string_view name, std::size_t count) {
        raw(name);
        integer(static_cast<long long>(count));
        end_record();
    }

    std::string take() { return std::move(out_); }

private:
    void raw(std::string_view s) {
        if (!first_) out_ += kFieldSeparator;
        out_ += s;
        first_ = false;
    }

    LabType lab_;
    std::string out_;
    bool first_ = true;
};

// ---- Measuring ----------------------------------------------------------

// Goes over the fields as the writer does and tells whether the reader would
// take each record: its number of fields, each field's size as written and
// each list's length within the limits.
class Measurer {
public:
    bool text(std::string_view s) {
        // An escape writes at most ten bytes for a character of one to four:
        // only a long field needs to be escaped to be measured.
        if (s.size() * 10 > MAX_LAB_FIELD_BYTES && escape_lab_field(s).size() > MAX_LAB_FIELD_BYTES) return false;
        return field();
    }
    bool kind(KindId) { return field(); }
    bool integer(long long) { return field(); }
    bool real(double) { return field(); }
    bool meter_count(double) { return field(); }
    bool boolean(int) { return field(); }

    bool points(const std::vector<Point>& pts) { return count(pts.size()) && fields(2 * pts.size()); }
    bool int_list(const std::vector<int>& list) { return count(list.size()) && fields(list.size()); }
    bool text_list(const std::vector<std::string>& list) {
        if (!count(list.size())) return false;
        for (const auto& t : list)
            if (!text(t)) return false;
        return true;
    }
    bool strokes(const std::vector<PenStroke>& list) {
        if (!count(list.size())) return false;
        for (const PenStroke& s : list)
            if (!integer(s.colour) || !integer(s.width) || !points(s.points)) return false;
        return true;
    }

    void begin_record() { fields_ = 0; }

private:
    static bool count(std::size_t n) { return n <= static_cast<std::size_t>(MAX_LAB_LIST_LENGTH); }
    bool field() { return fields(1); }
    bool fields(std::size_t n) {
        fields_ += n;
        return fields_ <= MAX_LAB_RECORD_FIELDS;
    }

    std::size_t fields_ = 0;
};

// ---- Reading ------------------------------------------------------------

class Reader {
public:
    Reader(std::string_view text, LabType lab) : text_(text), lab_(lab) {}

    // Moves to the next record; false when none is left or the text ends
    // without a terminator (a truncated text).
    bool next_record() {
        skip_line_breaks();
        if (pos_ >= text_.size()) return false;
        std::size_t end = text_.find(kRecordEnd, pos_);
        if (end == std::string_view::npos) return false;
        std::string_view record = text_.substr(pos_, end - pos_);
        pos_ = end + kRecordEnd.size();
        fields_.clear();
        next_ = 0;
        std::size_t start = 0;
        while (true) {
            std::size_t sep = record.find(kFieldSeparator, start);
            const std::string_view field = record.substr(start, sep == std::string_view::npos ? sep : sep - start);
            if (field.size() > MAX_LAB_FIELD_BYTES || fields_.size() >= MAX_LAB_RECORD_FIELDS)
                return too_large();
            fields_.push_back(field);
            if (sep == std::string_view::npos) break;
            start = sep + 1;
        }
        return true;
    }

    // Marks the text as beyond the limits; returns false for the caller to pass on.
    bool too_large() {
        too_large_ = true;
        return false;
    }
    bool was_too_large() const { return too_large_; }

    // True when nothing but line breaks is left.
    bool at_end() {
        skip_line_breaks();
        return pos_ >= text_.size();
    }

    // True when every field of the current record has been read.
    bool record_done() const { return next_ == fields_.size(); }

    bool text(std::string& out) {
        if (next_ >= fields_.size()) return false;
        out.clear();
        return unescape_lab_field(fields_[next_++], out);
    }

    bool literal(std::string_view expected) {
        if (next_ >= fields_.size() || fields_[next_] != expected) return false;
        ++next_;
        return true;
    }

    bool integer(int& v) {
        if (next_ >= fields_.size()) return false;
        std::string_view f = fields_[next_++];
        if (f.empty()) return false;
        auto r = std::from_chars(f.data(), f.data() + f.size(), v);
        return r.ec == std::errc() && r.ptr == f.data() + f.size();
    }

    // A count of records or list items: at most MAX_LAB_LIST_LENGTH.
    bool count(int& v) {
        if (!integer(v) || v < 0) return false;
        return v <= MAX_LAB_LIST_LENGTH || too_large();
    }

    // A kind text; only the kinds of the workbench being read are taken.
    bool kind(KindId& k) {
        std::string t;
        if (!text(t)) return false;
        const std::optional<KindId> id = kind_from_text(t);
        if (!id || kind_slot(lab_, *id) == 0) return false;
        k = *id;
        return true;
    }

    bool real(double& v) {
        if (next_ >= fields_.size()) return false;
        std::string_view f = fields_[next_++];
        if (f.empty()) return false;
        auto r = std::from_chars(f.data(), f.data() + f.size(), v, std::chars_format::general);
        // The writer never writes "nan" or "inf": no value of a lab is unbounded.
        return r.ec == std::errc() && r.ptr == f.data() + f.size() && std::isfinite(v);
    }

    bool meter_count(double& v) { return real(v); }

    // A flag kept as bool reads the same two words.
    bool boolean(bool& v) {
        int read = 0;
        if (!boolean(read)) return false;
        v = read != 0;
        return true;
    }

    bool boolean(int& v) {
        if (next_ >= fields_.size()) return false;
        std::string_view f = fields_[next_++];
        if (f == kTrue) {
            v = 1;
            return true;
        }
        if (f == kFalse) {
            v = 0;
            return true;
        }
        return false;
    }

    // A count followed by that many items of at least `fields_each` fields,
    // each read by `item`; the count is checked against the fields left
    // before anything is stored, so a huge count cannot make the reader allocate.
    template <class Item, class ReadItem>
    bool counted(std::vector<Item>& list, std::size_t fields_each, ReadItem item) {
        int n;
        if (!count(n) || static_cast<std::size_t>(n) > remaining() / fields_each) return false;
        list.resize(static_cast<std::size_t>(n));
        for (Item& one : list)
            if (!item(one)) return false;
        return true;
    }

    bool points(std::vector<Point>& pts) {
        return counted(pts, 2, [this](Point& p) { return integer(p.x) && integer(p.y); });
    }
    bool int_list(std::vector<int>& list) {
        return counted(list, 1, [this](int& v) { return integer(v); });
    }
    bool text_list(std::vector<std::string>& list) {
        return counted(list, 1, [this](std::string& s) { return text(s); });
    }
    // Each stroke takes at least three fields.
    bool strokes(std::vector<PenStroke>& list) {
        return counted(list, 3,
                       [this](PenStroke& s) { return integer(s.colour) && integer(s.width) && points(s.points); });
    }

    std::size_t remaining() const { return fields_.size() - next_; }

private:
    void skip_line_breaks() {
        while (pos_ < text_.size() && (text_[pos_] == '\n' || text_[pos_] == '\r')) ++pos_;
    }

    std::string_view text_;
    LabType lab_;
    bool too_large_ = false;
    std::size_t pos_ = 0;
    std::vector<std::string_view> fields_;
    std::size_t next_ = 0;
};

bool Writer::strokes(const std::vector<PenStroke>& list) {
    integer(static_cast<long long>(list.size()));
    for (const PenStroke& s : list) {
        integer(s.colour);
        integer(s.width);
        points(s.points);
    }
    return true;
}

// ---- The field lists ----------------------------------------------------
// One list per record kind, in the order the fields stand in the text. V is
// the Writer (with const records) or the Reader.

template <class V, class C>
bool component_fields(V& v, C& c) {
    return v.text(c.name) && v.text(c.label) && v.kind(c.kind) && v.integer(c.state_a) &&
           v.integer(c.state_b) && v.integer(c.x) && v.integer(c.y) && v.meter_count(c.value_a) &&
           v.real(c.resistance) && v.meter_count(c.rated_current) && v.meter_count(c.rated_voltage) &&
           v.real(c.rated_power) && v.boolean(c.params_hidden) && v.integer(c.orientation) &&
           v.integer(c.ints[0]) && v.integer(c.ints[1]) && v.integer(c.ints[2]) && v.integer(c.ints[3]);
}

template <class V, class W>
bool wire_fields(V& v, W& w) {
    return v.integer(w.number) && v.integer(w.colour) && v.text(w.start) && v.text(w.end) && v.points(w.points);
}

template <class V, class J>
bool junction_fields(V& v, J& j) {
    return v.integer(j.point.col) && v.integer(j.point.row) && v.boolean(j.dot) && v.int_list(j.starting_wires) &&
           v.int_list(j.ending_wires) && v.text_list(j.terminals);
}

template <class V, class A>
bool annotation_fields(V& v, A& a) {
    return v.integer(a.x) && v.integer(a.y) && v.integer(a.width) && v.integer(a.height) && v.integer(a.margin) &&
           v.integer(a.line_height) && v.integer(a.font.angle) && v.boolean(a.font.bold) &&
           v.boolean(a.font.italic) && v.boolean(a.font.strike_out) && v.boolean(a.font.underline) &&
           v.integer(a.font.size) && v.text(a.font.face) && v.integer(a.colour) && v.text(a.text);
}

template <class V, class A>
bool arrow_fields(V& v, A& a) {
    return v.integer(a.type) && v.integer(a.colour) && v.integer(a.head_length) && v.integer(a.shaft_width) &&
           v.integer(a.start_x) && v.integer(a.start_y) && v.integer(a.dx) && v.integer(a.dy);
}

template <class V, class D>
bool pen_drawing_fields(V& v, D& d) {
    return v.strokes(d.strokes);
}

// The groups of a lab text in their order; the apparatus lab has no junctions.
// Each entry names the group and applies `fn(name, records, fields)`.
template <class R, class Fn>
bool for_each_group(R& records, Fn fn) {
    const bool grid = records.lab != LabType::Apparatus;
    return fn(kComponents, records.components, [](auto& v, auto& c) { return component_fields(v, c); }) &&
           fn(kWires, records.wires, [](auto& v, auto& w) { return wire_fields(v, w); }) &&
           (!grid || fn(kJunctions, records.junctions, [](auto& v, auto& j) { return junction_fields(v, j); })) &&
           fn(kAnnotations, records.annotations, [](auto& v, auto& a) { return annotation_fields(v, a); }) &&
           fn(kArrows, records.arrows, [](auto& v, auto& a) { return arrow_fields(v, a); }) &&
           fn(kPenDrawings, records.pen_drawings, [](auto& v, auto& d) { return pen_drawing_fields(v, d); });
}

// Reads the group header and then its records, one record each.
template <class Record, class Fn>
bool read_group(Reader& r, std::string_view name, std::vector<Record>& out, Fn fn) {
    int n;
    if (!r.next_record() || !r.literal(name) || !r.count(n) || !r.record_done()) return false;
    for (int i = 0; i < n; ++i) {
        Record rec;
        if (!r.next_record() || !fn(r, rec) || !r.record_done()) return false;
        out.push_back(std::move(rec));
    }
    return true;
}

// Reads every group of the text into `into`, an empty workbench of the lab type.
LabTextError read_content(std::string_view text, WorkbenchRecords& into) {
    Reader r(text, into.lab);
    int version, type;
    if (!r.next_record() || !r.literal(kMagic) || !r.integer(version) || !r.integer(type) ||
        !r.record_done())
        return r.was_too_large() ? LabTextError::TooLarge : LabTextError::Damaged;
    if (version != LAB_TEXT_VERSION) return LabTextError::Damaged;
    if (type != static_cast<int>(into.lab)) {
        const bool workbench = type >= static_cast<int>(LabType::Apparatus) && type <= static_cast<int>(LabType::Household);
        return workbench ? LabTextError::OtherWorkbench : LabTextError::Damaged;
    }
    const bool groups = for_each_group(into, [&r](std::string_view name, auto& records, auto fields) {
        return read_group(r, name, records, fields);
    });
    if (groups && r.next_record() && r.literal(kEnd) && r.record_done() && r.at_end()) return LabTextError::None;
    return r.was_too_large() ? LabTextError::TooLarge : LabTextError::Damaged;
}

template <class T>
void append(std::vector<T>& to, std::vector<T>& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// Label flags and kind counters of the components read.
void apply_components(LabType lab, std::vector<Component>& components, KindCounters& counters) {
    for (Component& c : components) {
        c.label_single_byte = is_single_byte(c.label);
        const int slot = kind_slot(lab, c.kind);
        if (slot < 1 || slot > counters.size()) continue;
        int number = instance_number(c.name);
        if (lab == LabType::Household && (slot == 1 || slot == 2)) number = 1;
        counters[slot] = std::max(counters[slot], number);
    }
}

// The largest wire number the records use, in the wires and in the
// junctions: a junction of a damaged file may name a wire that is gone, and a
// new wire given that number would be joined to it there.
int largest_wire_number(const std::vector<Wire>& wires, const std::vector<Junction>& junctions, int start) {
    for (const Wire& w : wires) start = std::max(start, w.number);
    for (const Junction& j : junctions) {
        for (int n : j.starting_wires) start = std::max(start, n);
        for (int n : j.ending_wires) start = std::max(start, n);
    }
    return start;
}

}  // namespace

std::string escape_lab_field(std::string_view s) {
    // Most fields are plain names that GBK holds entirely; only when the whole
    // field fails is each character checked on its own.
    const bool all_gbk = utf8_to_gbk(s).has_value();
    std::string out;
    out.reserve(s.size() + 8);
    std::size_t pos = 0;
    while (pos < s.size()) {
        std::size_t len;
        auto cp = decode_utf8_char(s, pos, len);
        if (!cp) {
            auto b = static_cast<unsigned char>(s[pos]);
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 15];
            pos += 1;
            continue;
        }
        switch (*cp) {
            case U'\\': out += "\\\\"; break;
            case U'|': out += "\\s"; break;
            case U'‖': out += "\\e"; break;
            case U'\r': out += "\\r"; break;
            case U'\n': out += "\\n"; break;
            case U'\t': out += "\\t"; break;
            default: {
                char32_t c = *cp;
                if (c < 0x20 || c == 0x7F || (c >= 0x80 && !all_gbk && !gbk_can_encode(c))) {
                    out += "\\u{";
                    char buf[8];
                    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<unsigned>(c), 16);
                    for (char* p = buf; p != r.ptr; ++p)
                        out += static_cast<char>(*p >= 'a' ? *p - 'a' + 'A' : *p);
                    out += '}';
                } else {
                    out.append(s.substr(pos, len));
                }
            }
        }
        pos += len;
    }
    return out;
}

bool unescape_lab_field(std::string_view f, std::string& out) {
    for (std::size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= f.size()) return false;
        switch (f[i]) {
            case '\\': out += '\\'; break;
            case 's': out += '|'; break;
            case 'e': out += kRecordEnd; break;
            case 'r': out += '\r'; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'x': {
                if (i + 2 >= f.size()) return false;
                int hi = hex_value(f[i + 1]), lo = hex_value(f[i + 2]);
                if (hi < 0 || lo < 0) return false;
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                break;
            }
            case 'u': {
                if (i + 1 >= f.size() || f[i + 1] != '{') return false;
                std::size_t close = f.find('}', i + 2);
                if (close == std::string_view::npos) return false;
                std::size_t digits = close - (i + 2);
                if (digits < 1 || digits > 6) return false;
                char32_t cp = 0;
                for (std::size_t k = i + 2; k < close; ++k) {
                    int h = hex_value(f[k]);
                    if (h < 0) return false;
                    cp = cp * 16 + static_cast<char32_t>(h);
                }
                if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
                append_utf8(out, cp);
                i = close;
                break;
            }
            default: return false;
        }
    }
    return true;
}

std::string write_lab_text(const WorkbenchRecords& records) {
    Writer w(records.lab);
    w.text(kMagic);
    w.integer(LAB_TEXT_VERSION);
    w.integer(static_cast<int>(records.lab));
    w.end_record();
    for_each_group(records, [&w](std::string_view name, const auto& list, auto fields) {
        w.group(name, list.size());
        for (const auto& record : list) {
            fields(w, record);
            w.end_record();
        }
        return true;
    });
    w.text(kEnd);
    w.end_record();
    return w.take();
}

std::optional<LabTextExcess> find_lab_text_excess(const WorkbenchRecords& records) {
    std::optional<LabTextExcess> excess;
    for_each_group(records, [&excess](std::string_view name, const auto& list, auto fields) {
        if (list.size() > static_cast<std::size_t>(MAX_LAB_LIST_LENGTH)) {
            excess = LabTextExcess{name, 0};
            return false;
        }
        Measurer m;
        for (std::size_t i = 0; i < list.size(); ++i) {
            m.begin_record();
            if (!fields(m, list[i])) {
                excess = LabTextExcess{name, i + 1};
                return false;
            }
        }
        return true;
    });
    return excess;
}

std::string write_lab_text(const AppState& state, LabType lab) {
    const WorkbenchRecords* records = workbench_records(state, lab);
    return records ? write_lab_text(*records) : std::string();
}

bool parse_lab_text(std::string_view text, WorkbenchRecords& records) {
    return parse_lab_text(text, records, nullptr);
}

bool parse_lab_text(std::string_view text, WorkbenchRecords& records, LabTextError* error) {
    WorkbenchRecords read(records.lab);
    const LabTextError e = read_content(text, read);
    if (error) *error = e;
    if (e != LabTextError::None) return false;
    apply_components(records.lab, read.components, records.counters);
    if (records.lab != LabType::Apparatus)
        records.next_wire_id = largest_wire_number(read.wires, read.junctions, records.next_wire_id);
    append(records.components, read.components);
    append(records.wires, read.wires);
    append(records.junctions, read.junctions);
    append(records.annotations, read.annotations);
    append(records.arrows, read.arrows);
    append(records.pen_drawings, read.pen_drawings);
    return true;
}

std::optional<LabType> lab_text_type(std::string_view text) {
    Reader r(text, LabType::Apparatus);
    int version = 0, type = 0;
    if (!r.next_record() || !r.literal(kMagic) || !r.integer(version) || !r.integer(type) || !r.record_done())
        return std::nullopt;
    if (version != LAB_TEXT_VERSION || type < 1 || type > 3) return std::nullopt;
    return static_cast<LabType>(type);
}

bool parse_lab_text(std::string_view text, LabType lab, AppState& state) {
    WorkbenchRecords* records = workbench_records(state, lab);
    return records != nullptr && parse_lab_text(text, *records);
}

}  // namespace vt
