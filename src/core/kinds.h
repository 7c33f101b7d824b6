// The kinds of component of every workbench. Inside the program a kind is a
// KindId; its text ("电源", "开关" ...) exists only where the program meets the
// outside world: experiment files, undo snapshots and the texts shown to the
// user. Everything else the program knows about a kind lives in the catalogue,
// in rows keyed by KindId.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/model.h"

namespace vt {

// Counter slots of each workbench: which entry of KindCounters a kind uses,
// 0 when the kind does not exist on that workbench. The apparatus lab's
// single-range meters share the slots of the dual-range meters they are
// converted from; slot 11 is unused on the schematic board.
struct KindRow {
    KindId id;
    std::string_view text;
    int apparatus_slot;
    int schematic_slot;
    int household_slot;
};

// Every kind, in KindId order (KindId::None has no row).
std::span<const KindRow> kind_rows();

// The kind's text, "" for KindId::None.
std::string_view kind_text(KindId kind);

// The kind a text names, nullopt for a text that names no kind.
std::optional<KindId> kind_from_text(std::string_view text);

// Slot 1.. of the kind on the given workbench, 0 when the kind has no slot there.
int kind_slot(LabType lab, KindId kind);

// The trailing decimal number of an instance name ("电源12" -> 12), 0 when none.
int instance_number(const std::string& name);

}  // namespace vt
