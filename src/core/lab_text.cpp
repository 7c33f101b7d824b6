#include "core/lab_text.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "core/kind_slots.h"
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

class Writer {
public:
    void text(std::string_view s) { raw(escape_lab_field(s)); }

    void integer(long long v) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        raw(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
    }

    // "%.13g", independent of the C locale the GUI toolkit may have set.
    void real(double v) {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 13);
        raw(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
    }

    void boolean(int v) { raw(v != 0 ? kTrue : kFalse); }

    void points(const std::vector<Point>& pts) {
        integer(static_cast<long long>(pts.size()));
        for (const Point& p : pts) {
            integer(p.x);
            integer(p.y);
        }
    }

    void int_list(const std::vector<int>& list) {
        integer(static_cast<long long>(list.size()));
        for (int v : list) integer(v);
    }

    void text_list(const std::vector<std::string>& list) {
        integer(static_cast<long long>(list.size()));
        for (const auto& s : list) text(s);
    }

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

    std::string out_;
    bool first_ = true;
};

void write_component(Writer& w, const Component& c, bool household) {
    w.text(c.name);
    w.text(c.label);
    w.text(c.kind);
    w.integer(c.state_a);
    w.integer(c.state_b);
    w.integer(c.x);
    w.integer(c.y);
    w.real(household ? 0.0 : c.value_a);
    w.real(c.resistance);
    w.real(household ? 0.0 : c.rated_current);
    w.real(household ? 0.0 : c.rated_voltage);
    w.real(c.rated_power);
    w.boolean(c.params_hidden);
    w.integer(c.orientation);
    for (int v : c.ints) w.integer(v);
    w.end_record();
}

void write_wire(Writer& w, const Wire& wire) {
    w.integer(wire.number);
    w.integer(wire.colour);
    w.text(wire.start);
    w.text(wire.end);
    w.points(wire.points);
    w.end_record();
}

void write_junction(Writer& w, const Junction& j) {
    w.integer(j.point.col);
    w.integer(j.point.row);
    w.boolean(j.dot);
    w.int_list(j.starting_wires);
    w.int_list(j.ending_wires);
    w.text_list(j.terminals);
    w.end_record();
}

void write_annotation(Writer& w, const Annotation& a) {
    w.integer(a.x);
    w.integer(a.y);
    w.integer(a.width);
    w.integer(a.height);
    w.integer(a.margin);
    w.integer(a.line_height);
    w.integer(a.font.angle);
    w.boolean(a.font.bold);
    w.boolean(a.font.italic);
    w.boolean(a.font.strike_out);
    w.boolean(a.font.underline);
    w.integer(a.font.size);
    w.text(a.font.face);
    w.integer(a.colour);
    w.text(a.text);
    w.end_record();
}

void write_arrow(Writer& w, const Arrow& a) {
    w.integer(a.type);
    w.integer(a.colour);
    w.integer(a.head_length);
    w.integer(a.shaft_width);
    w.integer(a.start_x);
    w.integer(a.start_y);
    w.integer(a.dx);
    w.integer(a.dy);
    w.end_record();
}

void write_pen_drawing(Writer& w, const PenDrawing& d) {
    w.integer(static_cast<long long>(d.strokes.size()));
    for (const PenStroke& s : d.strokes) {
        w.integer(s.colour);
        w.integer(s.width);
        w.points(s.points);
    }
    w.end_record();
}

template <class Record, class Fn>
void write_group(Writer& w, std::string_view name, const std::vector<Record>& records, Fn fn) {
    w.group(name, records.size());
    for (const Record& r : records) fn(w, r);
}

std::string write_workbench(LabType lab, const std::vector<Component>& components,
                            const std::vector<Wire>& wires, const std::vector<Junction>* junctions,
                            const std::vector<Annotation>& annotations,
                            const std::vector<Arrow>& arrows,
                            const std::vector<PenDrawing>& pen_drawings) {
    const bool household = lab == LabType::Household;
    Writer w;
    w.text(kMagic);
    w.integer(LAB_TEXT_VERSION);
    w.integer(static_cast<int>(lab));
    w.end_record();
    write_group(w, kComponents, components,
                [household](Writer& wr, const Component& c) { write_component(wr, c, household); });
    write_group(w, kWires, wires, write_wire);
    if (junctions) write_group(w, kJunctions, *junctions, write_junction);
    write_group(w, kAnnotations, annotations, write_annotation);
    write_group(w, kArrows, arrows, write_arrow);
    write_group(w, kPenDrawings, pen_drawings, write_pen_drawing);
    w.text(kEnd);
    w.end_record();
    return w.take();
}

// ---- Reading ------------------------------------------------------------

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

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
            if (sep == std::string_view::npos) {
                fields_.push_back(record.substr(start));
                break;
            }
            fields_.push_back(record.substr(start, sep - start));
            start = sep + 1;
        }
        return true;
    }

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

    bool count(int& v) { return integer(v) && v >= 0; }

    bool real(double& v) {
        if (next_ >= fields_.size()) return false;
        std::string_view f = fields_[next_++];
        if (f.empty()) return false;
        auto r = std::from_chars(f.data(), f.data() + f.size(), v, std::chars_format::general);
        return r.ec == std::errc() && r.ptr == f.data() + f.size();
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

    // A count followed by that many items; the count is checked against the
    // fields left before anything is stored, so a huge count cannot make the
    // reader allocate.
    bool points(std::vector<Point>& pts) {
        int n;
        if (!count(n) || static_cast<std::size_t>(n) > remaining() / 2) return false;
        pts.resize(static_cast<std::size_t>(n));
        for (Point& p : pts)
            if (!integer(p.x) || !integer(p.y)) return false;
        return true;
    }

    bool int_list(std::vector<int>& list) {
        int n;
        if (!count(n) || static_cast<std::size_t>(n) > remaining()) return false;
        list.resize(static_cast<std::size_t>(n));
        for (int& v : list)
            if (!integer(v)) return false;
        return true;
    }

    bool text_list(std::vector<std::string>& list) {
        int n;
        if (!count(n) || static_cast<std::size_t>(n) > remaining()) return false;
        list.resize(static_cast<std::size_t>(n));
        for (auto& s : list)
            if (!text(s)) return false;
        return true;
    }

    std::size_t remaining() const { return fields_.size() - next_; }

private:
    void skip_line_breaks() {
        while (pos_ < text_.size() && (text_[pos_] == '\n' || text_[pos_] == '\r')) ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::vector<std::string_view> fields_;
    std::size_t next_ = 0;
};

bool read_component(Reader& r, Component& c) {
    return r.text(c.name) && r.text(c.label) && r.text(c.kind) && r.integer(c.state_a) &&
           r.integer(c.state_b) && r.integer(c.x) && r.integer(c.y) && r.real(c.value_a) &&
           r.real(c.resistance) && r.real(c.rated_current) && r.real(c.rated_voltage) &&
           r.real(c.rated_power) && r.boolean(c.params_hidden) && r.integer(c.orientation) &&
           r.integer(c.ints[0]) && r.integer(c.ints[1]) && r.integer(c.ints[2]) &&
           r.integer(c.ints[3]);
}

bool read_wire(Reader& r, Wire& w) {
    return r.integer(w.number) && r.integer(w.colour) && r.text(w.start) && r.text(w.end) &&
           r.points(w.points);
}

bool read_junction(Reader& r, Junction& j) {
    return r.integer(j.point.col) && r.integer(j.point.row) && r.boolean(j.dot) &&
           r.int_list(j.starting_wires) && r.int_list(j.ending_wires) && r.text_list(j.terminals);
}

bool read_annotation(Reader& r, Annotation& a) {
    return r.integer(a.x) && r.integer(a.y) && r.integer(a.width) && r.integer(a.height) &&
           r.integer(a.margin) && r.integer(a.line_height) && r.integer(a.font.angle) &&
           r.boolean(a.font.bold) && r.boolean(a.font.italic) && r.boolean(a.font.strike_out) &&
           r.boolean(a.font.underline) && r.integer(a.font.size) && r.text(a.font.face) &&
           r.integer(a.colour) && r.text(a.text);
}

bool read_arrow(Reader& r, Arrow& a) {
    return r.integer(a.type) && r.integer(a.colour) && r.integer(a.head_length) &&
           r.integer(a.shaft_width) && r.integer(a.start_x) && r.integer(a.start_y) &&
           r.integer(a.dx) && r.integer(a.dy);
}

bool read_pen_drawing(Reader& r, PenDrawing& d) {
    int n;
    // Each stroke takes at least three fields.
    if (!r.count(n) || static_cast<std::size_t>(n) > r.remaining() / 3) return false;
    d.strokes.resize(static_cast<std::size_t>(n));
    for (PenStroke& s : d.strokes)
        if (!r.integer(s.colour) || !r.integer(s.width) || !r.points(s.points)) return false;
    return true;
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

struct Content {
    std::vector<Component> components;
    std::vector<Wire> wires;
    std::vector<Junction> junctions;
    std::vector<Annotation> annotations;
    std::vector<Arrow> arrows;
    std::vector<PenDrawing> pen_drawings;
};

bool read_content(std::string_view text, LabType lab, Content& c) {
    Reader r(text);
    int version, type;
    if (!r.next_record() || !r.literal(kMagic) || !r.integer(version) || !r.integer(type) ||
        !r.record_done())
        return false;
    if (version != LAB_TEXT_VERSION || type != static_cast<int>(lab)) return false;
    if (!read_group(r, kComponents, c.components, read_component)) return false;
    if (!read_group(r, kWires, c.wires, read_wire)) return false;
    if (lab != LabType::Apparatus && !read_group(r, kJunctions, c.junctions, read_junction))
        return false;
    if (!read_group(r, kAnnotations, c.annotations, read_annotation)) return false;
    if (!read_group(r, kArrows, c.arrows, read_arrow)) return false;
    if (!read_group(r, kPenDrawings, c.pen_drawings, read_pen_drawing)) return false;
    if (!r.next_record() || !r.literal(kEnd) || !r.record_done()) return false;
    return r.at_end();
}

template <class T>
void append(std::vector<T>& to, std::vector<T>& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// Label flags and kind counters, common to every workbench.
template <int N>
void apply_components(LabType lab, std::vector<Component>& components, KindCounters<N>& counters) {
    for (Component& c : components) {
        c.label_single_byte = is_single_byte(c.label) ? 1 : 0;
        int slot = kind_slot(lab, c.kind);
        if (slot < 1 || slot > N) continue;
        int number = instance_number(c.name);
        if (lab == LabType::Household && (slot == 1 || slot == 2)) number = 1;
        counters[slot] = std::max(counters[slot], number);
    }
}

int largest_wire_number(const std::vector<Wire>& wires, int start) {
    for (const Wire& w : wires) start = std::max(start, w.number);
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

std::string write_lab_text(const ApparatusLab& lab) {
    return write_workbench(LabType::Apparatus, lab.components, lab.wires, nullptr, lab.annotations,
                           lab.arrows, lab.pen_drawings);
}

std::string write_lab_text(const SchematicBoard& board) {
    return write_workbench(LabType::Schematic, board.components, board.wires, &board.junctions,
                           board.annotations, board.arrows, board.pen_drawings);
}

std::string write_lab_text(const HouseholdLab& lab) {
    return write_workbench(LabType::Household, lab.components, lab.wires, &lab.junctions,
                           lab.annotations, lab.arrows, lab.pen_drawings);
}

std::string write_lab_text(const AppState& state, LabType lab) {
    switch (lab) {
        case LabType::Apparatus: return write_lab_text(state.apparatus);
        case LabType::Schematic: return write_lab_text(state.schematic);
        case LabType::Household: return write_lab_text(state.household);
        case LabType::Diagram: break;
    }
    return {};
}

bool parse_lab_text(std::string_view text, ApparatusLab& lab) {
    Content c;
    if (!read_content(text, LabType::Apparatus, c)) return false;
    apply_components(LabType::Apparatus, c.components, lab.counters);
    const std::size_t base = lab.components.size();
    for (std::size_t i = 0; i < c.components.size(); ++i) {
        const std::string& kind = c.components[i].kind;
        if (kind == "多用表" && lab.multimeter_index == 0)
            lab.multimeter_index = static_cast<int>(base + i + 1);
        if (kind == "温变电灯") lab.variable_lamp_present = 1;
    }
    append(lab.components, c.components);
    append(lab.wires, c.wires);
    append(lab.annotations, c.annotations);
    append(lab.arrows, c.arrows);
    append(lab.pen_drawings, c.pen_drawings);
    return true;
}

bool parse_lab_text(std::string_view text, SchematicBoard& board) {
    Content c;
    if (!read_content(text, LabType::Schematic, c)) return false;
    apply_components(LabType::Schematic, c.components, board.counters);
    for (const Component& comp : c.components)
        if (comp.kind == "电源" || comp.kind == "交流电源") ++board.supply_count;
    board.next_wire_id = largest_wire_number(c.wires, board.next_wire_id);
    append(board.components, c.components);
    append(board.wires, c.wires);
    append(board.junctions, c.junctions);
    append(board.annotations, c.annotations);
    append(board.arrows, c.arrows);
    append(board.pen_drawings, c.pen_drawings);
    return true;
}

bool parse_lab_text(std::string_view text, HouseholdLab& lab) {
    Content c;
    if (!read_content(text, LabType::Household, c)) return false;
    apply_components(LabType::Household, c.components, lab.counters);
    lab.next_wire_id = largest_wire_number(c.wires, lab.next_wire_id);
    append(lab.components, c.components);
    append(lab.wires, c.wires);
    append(lab.junctions, c.junctions);
    append(lab.annotations, c.annotations);
    append(lab.arrows, c.arrows);
    append(lab.pen_drawings, c.pen_drawings);
    return true;
}

bool parse_lab_text(std::string_view text, LabType lab, AppState& state) {
    switch (lab) {
        case LabType::Apparatus: return parse_lab_text(text, state.apparatus);
        case LabType::Schematic: return parse_lab_text(text, state.schematic);
        case LabType::Household: return parse_lab_text(text, state.household);
        case LabType::Diagram: break;
    }
    return false;
}

}  // namespace vt
