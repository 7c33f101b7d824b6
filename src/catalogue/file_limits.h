// What the numbers of an experiment file may be. The lab-text reader takes
// any well-formed text; before a file's records reach a workbench, every
// number in them is checked against the range the catalogue allows for its
// field (catalogue/tables/file_limits.tsv), so that a damaged or hostile file
// cannot put a NaN resistance, a position at the end of the int range or an
// unknown state into the lab. Undo snapshots are the program's own and are
// not checked.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "core/model.h"
#include "core/workbench.h"

namespace vt {

enum class FileRecord { Component, Wire, Junction, Note, Arrow, Pen };

struct FileLimit {
    double min = 0;
    double max = 0;
    bool holds(double v) const { return v >= min && v <= max; }
    // The whole number within the range nearest to v.
    int held(long long v) const {
        return static_cast<int>(std::clamp(static_cast<double>(v), std::ceil(min), std::floor(max)));
    }
};

// The range of one field of a record (for components, of a kind) on a
// workbench, by the most particular row of the table; nothing for a field the
// table does not know.
std::optional<FileLimit> file_field_limit(LabType lab, FileRecord record, KindId kind, std::string_view field);

// The ranges of a record's position: a component's x and y (on the grid
// boards its column and row), the points of a wire or a pen stroke, a
// junction's column and row, a note's corner, an arrow's start; and the
// range of an arrow's extent (dx, dy). Looked up once per workbench, so a
// drag over a crowded lab can ask for every record.
struct PositionLimits {
    FileLimit x;
    FileLimit y;
    Point held(long long px, long long py) const { return {x.held(px), y.held(py)}; }
};
PositionLimits position_limits(LabType lab, FileRecord record, KindId kind = KindId::None);
PositionLimits arrow_extent_limits(LabType lab);
// The ranges of the multimeter's probe tip `tip` (1 the red, 2 the black).
PositionLimits probe_tip_limits(LabType lab, int tip);

// How far positions that move together may be shifted along one axis so that
// each stays within its range. A position moves by the shift times its
// `scale` (the grid boards move notes, arrows and strokes by a cell's pixels
// for every cell the board moves). A position that already lies outside is
// never pushed further out, and nothing is pulled in: a shift of 0 is always
// allowed.
class ShiftRange {
public:
    void keep(int position, FileLimit limit, int scale = 1);
    int held(int shift) const;

private:
    long long low_ = -(1LL << 40);
    long long high_ = 1LL << 40;
};

struct ShiftBounds {
    ShiftRange x;
    ShiftRange y;
    void keep(Point p, const PositionLimits& limits, int scale = 1) {
        x.keep(p.x, limits.x, scale);
        y.keep(p.y, limits.y, scale);
    }
    // The shift nearest (dx, dy), axis by axis, that keeps every position within.
    Point held(int dx, int dy) const { return {x.held(dx), y.held(dy)}; }
};

// The bounds of the whole workbench moved as one (the select tool's drag of
// the apparatus lab, the scroll of a grid board): every component (the
// multimeter's probe tips with it), wire and junction moves by the shift,
// every note, arrow and pen stroke by the shift times `drawing_scale` pixels.
ShiftBounds whole_lab_shift_bounds(const WorkbenchRecords& records, int drawing_scale);
// The same for one note, arrow (its start) or pen drawing moved alone.
ShiftBounds note_shift_bounds(LabType lab, const Annotation& note);
ShiftBounds arrow_shift_bounds(LabType lab, const Arrow& arrow);
ShiftBounds pen_drawing_shift_bounds(LabType lab, const PenDrawing& drawing);

// A number outside its range: the record it belongs to, in words for the user
// ("元件“电源1”", "第2根导线"), and the field's name in the table.
struct FileLimitBreach {
    std::string record;
    std::string field;
};

// The first number of the records that lies outside its field's range;
// nothing when every number is within.
std::optional<FileLimitBreach> find_value_out_of_limits(const WorkbenchRecords& records);

// A board its workbench cannot hold although every number in it is within
// range: the household analysis knows one supply, so a household board holds
// one service entry, of either kind. The reason for the user (the notice a
// second entry placed on the board gets); nothing for a board that can be held.
std::optional<std::string> find_refused_part_count(const WorkbenchRecords& records);

}  // namespace vt
