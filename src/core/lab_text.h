// The lab text: the serialised text of one workbench. It is what undo
// snapshots hold and, enciphered, what experiment files hold. The format is
// described in docs/lab-text.md.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/model.h"
#include "core/workbench.h"

namespace vt {

// Version written into the header record; the reader accepts this version only.
inline constexpr int LAB_TEXT_VERSION = 1;

// What a lab text may hold. Each limit lies far above anything the program
// writes (a note of a few lines, a few hundred points per wire), so that a
// damaged or hostile text is refused at once instead of costing minutes and
// gigabytes.
inline constexpr std::size_t MAX_LAB_FIELD_BYTES = 64 * 1024;  // one field, as written
inline constexpr int MAX_LAB_LIST_LENGTH = 100000;             // records of a group, points of a list
inline constexpr std::size_t MAX_LAB_RECORD_FIELDS = 1000000;   // fields of one record

// Why a text was refused.
enum class LabTextError {
    None,
    Damaged,         // not a well-formed lab text of the workbench
    OtherWorkbench,  // a well-formed header of another workbench's text
    TooLarge,        // a field, a list or a group beyond the limits above
};

// Writes every saved field of every record of the workbench. The text is
// valid UTF-8 and every character of it can be written in GBK (characters GBK
// cannot hold are escaped), so it can always be stored in an experiment file.
// The household text stores 0 for the reading, disc position and revolutions
// (value_a, rated_current, rated_voltage) of every component, so that an undo
// or a reopened file restarts each energy meter's counting.
std::string write_lab_text(const WorkbenchRecords& records);
// LabType 1..3; the diagram (4) has no lab text and gives the empty text.
std::string write_lab_text(const AppState& state, LabType lab);

// What of a workbench lies beyond the limits above, so that its lab text
// would be refused as TooLarge: the group (its name in the text: "元件",
// "导线", "节点", "注释", "箭头", "手绘") and, when one record of it is too
// large (a text too long, too many points or strokes), that record's
// 1-based index; 0 when the group has too many records.
struct LabTextExcess {
    std::string_view group;
    std::size_t record = 0;
    friend bool operator==(const LabTextExcess&, const LabTextExcess&) = default;
};
// Nothing when write_lab_text(records) reads back: it measures what the
// writer would write without writing it.
std::optional<LabTextExcess> find_lab_text_excess(const WorkbenchRecords& records);

// Reads a lab text into a workbench the caller has emptied first (the records
// are appended). Returns false, changing nothing, when the text is not a
// well-formed lab text of that workbench (a kind of another workbench
// included); it never crashes on bad input.
//
// On success it also recomputes each label's single-byte flag, raises each
// kind counter to the largest instance number read (household service
// entries set their slot to 1) and, on the grid boards, raises next_wire_id
// to the largest wire number read, in the wires or in the junctions.
//
// Reals must be finite; every other check of the values read is the
// catalogue's (catalogue/file_limits.h).
bool parse_lab_text(std::string_view text, WorkbenchRecords& records);
bool parse_lab_text(std::string_view text, WorkbenchRecords& records, LabTextError* error);
bool parse_lab_text(std::string_view text, LabType lab, AppState& state);

// The workbench a lab text says it belongs to (its header), nullopt when the
// text has no readable header. The text need not be valid beyond it.
std::optional<LabType> lab_text_type(std::string_view text);

// Escaping of one text field (exposed for the tests and the fuzz target).
std::string escape_lab_field(std::string_view text);
// False on a malformed escape.
bool unescape_lab_field(std::string_view field, std::string& out);

}  // namespace vt
