// What the numbers of an experiment file may be. The lab-text reader takes
// any well-formed text; before a file's records reach a workbench, every
// number in them is checked against the range the catalogue allows for its
// field (catalogue/tables/file_limits.tsv), so that a damaged or hostile file
// cannot put a NaN resistance, a position at the end of the int range or an
// unknown state into the lab. Undo snapshots are the program's own and are
// not checked.
#pragma once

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
};

// The range of one field of a record (for components, of a kind) on a
// workbench, by the most particular row of the table; nothing for a field the
// table does not know.
std::optional<FileLimit> file_field_limit(LabType lab, FileRecord record, KindId kind, std::string_view field);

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
