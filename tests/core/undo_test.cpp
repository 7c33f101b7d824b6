/*
 * Tests undo snapshots for the apparatus lab, the schematic board and the household lab. A
 * snapshot is an UndoRecord holding the text from write_lab_text plus view state under fixed keys.
 * undo_step drops the top snapshot and restores the lab from the one beneath it, which stays on
 * the stack. Stepping back from the only snapshot empties the lab. clear_records empties a lab's
 * records and derived counts but keeps its undo stack.
 */
#include <gtest/gtest.h>

#include "core/lab_text.h"
#include "core/undo.h"
#include "core/workbench_generator.h"

namespace vt {
namespace {

// Name and label are the same. The name's trailing number is what a restore uses to raise the kind
// counter, as the schematic case shows.
Component make(KindId kind, const char* name) {
    Component c;
    c.kind = kind;
    c.name = name;
    c.label = name;
    return c;
}

TEST(UndoTest, ApparatusSnapshotKeys) {
    ApparatusLab lab;
    DisplaySettings display;
    display.burnt_lamp_unchanged = 1;
    display.manual_zeroing = 1;
    lab.components.push_back(make(KindId::DualAmmeter, "流表双1"));
    lab.selected = 1;
    lab.dial_windows[0] = {1, "流表双1", 0};
    lab.dial_windows[1] = {0, "压表双2", 0};  // closed: its name is not kept
    lab.last_dial_window = 1;
    lab.resistance_box_window.open = true;
    lab.resistance_box_window.box_name = "电阻箱1";
    lab.multimeter_window.open = true;
    // The two display flags in the snapshot come from the settings passed in, not from the lab.
    push_apparatus_undo_snapshot(lab, display);
    ASSERT_EQ(lab.undo.size(), 1u);
    const UndoRecord& r = lab.undo.back();
    EXPECT_EQ(r.get("操作文本"), write_lab_text(lab));
    EXPECT_EQ(r.get("灯坏效果"), "1");
    EXPECT_EQ(r.get("是否调零"), "1");
    EXPECT_EQ(r.get("当前实物元件号"), "1");
    EXPECT_EQ(r.get("右击电表名1"), "流表双1");
    EXPECT_EQ(r.get("右击电表名2"), "");
    EXPECT_EQ(r.get("当前表盘窗号"), "1");
    EXPECT_EQ(r.get("右击电阻箱名"), "电阻箱1");
    EXPECT_EQ(r.get("有多用表窗"), "1");
    // The count of nine includes the key for the closed second dial window, so a closed window
    // still writes its key, empty.
    EXPECT_EQ(r.entries.size(), 9u);
}

TEST(UndoTest, ApparatusSequence) {
    ApparatusLab lab;
    DisplaySettings display;
    lab.components.push_back(make(KindId::Supply, "电源1"));
    lab.counters[1] = 1;
    lab.selected = 1;
    push_apparatus_undo_snapshot(lab, display);
    lab.components.push_back(make(KindId::Multimeter, "多用表1"));
    lab.counters[11] = 1;
    lab.selected = 2;
    push_apparatus_undo_snapshot(lab, display);
    lab.components.push_back(make(KindId::VariableLamp, "温变电灯1"));
    lab.selected = 3;
    push_apparatus_undo_snapshot(lab, display);
    ASSERT_EQ(lab.undo.size(), 3u);

    // The returned record is the snapshot now on top, which the lab was rebuilt from.
    auto r = undo_step(lab);
    ASSERT_TRUE(r);
    EXPECT_EQ(lab.undo.size(), 2u);  // the snapshot read stays on top
    EXPECT_EQ(r->get("操作文本"), lab.undo.back().get("操作文本"));
    ASSERT_EQ(lab.components.size(), 2u);
    EXPECT_EQ(lab.selected, 2);
    // These values are recomputed from the restored components. The multimeter is the second
    // component, and the lamp, added after this snapshot, is gone.
    EXPECT_EQ(multimeter_index(lab), 2);
    EXPECT_EQ(variable_lamp_present(lab), 0);
    EXPECT_EQ(lab.counters[16], 0);
    EXPECT_EQ(lab.counters[11], 1);

    r = undo_step(lab);
    ASSERT_TRUE(r);
    EXPECT_EQ(lab.undo.size(), 1u);
    ASSERT_EQ(lab.components.size(), 1u);
    EXPECT_EQ(multimeter_index(lab), 0);
    EXPECT_EQ(lab.selected, 1);

    // Undoing the only snapshot leaves the lab and the stack empty.
    r = undo_step(lab);
    EXPECT_FALSE(r);
    EXPECT_TRUE(lab.undo.empty());
    EXPECT_TRUE(lab.components.empty());
    // Apparatus counters compare to a fresh KindCounters(18), while the schematic and household
    // ones below compare to KindCounters(15).
    EXPECT_EQ(lab.counters, KindCounters(18));
    EXPECT_EQ(lab.selected, 0);

    // With nothing to undo nothing changes.
    lab.components.push_back(make(KindId::Supply, "电源1"));
    EXPECT_FALSE(undo_step(lab));
    EXPECT_EQ(lab.components.size(), 1u);
}

TEST(UndoTest, GridBoardsSequences) {
    testing::WorkbenchGenerator gen(21);
    SchematicBoard board = gen.schematic();
    // A selection equal to the component count is in range: the second undo below restores it
    // unchanged, while 99 is reset.
    board.selected = static_cast<int>(board.components.size());
    push_undo_snapshot(board);
    const std::string first = write_lab_text(board);
    const std::size_t first_count = board.components.size();
    board.components.push_back(make(KindId::Supply, "电源40"));
    board.selected = 99;  // beyond the array when read back: becomes 0
    push_undo_snapshot(board);
    board.components.clear();
    push_undo_snapshot(board);
    // The snapshot keeps the raw 99, and the range check happens only when it is read back.
    EXPECT_EQ(board.undo.back().get("当前手绘元件号"), "99");

    // This restores the second snapshot: one component more than the generated board, with its
    // kind counter set from the name rather than incremented.
    auto r = undo_step(board);
    ASSERT_TRUE(r);
    EXPECT_EQ(board.components.size(), first_count + 1);
    EXPECT_EQ(board.counters[1], 40);  // raised from "电源40"
    EXPECT_EQ(board.selected, 0);
    r = undo_step(board);
    ASSERT_TRUE(r);
    // Reading back the first snapshot reproduces the exact text written, so a generated board
    // survives the round trip.
    EXPECT_EQ(write_lab_text(board), first);
    EXPECT_EQ(board.selected, static_cast<int>(board.components.size()));
    EXPECT_FALSE(undo_step(board));
    EXPECT_TRUE(board.undo.empty());
    EXPECT_TRUE(board.components.empty() && board.wires.empty() && board.junctions.empty());
    // Emptying the board by undo also resets next_wire_id and the supply count, as clear_records
    // does.
    EXPECT_EQ(board.next_wire_id, 0);
    EXPECT_EQ(schematic_supply_count(board), 0);

    HouseholdLab house;
    house.components.push_back(make(KindId::EnergyMeter, "电能表1"));
    house.components.back().value_a = 2.5;
    house.selected = 1;
    push_undo_snapshot(house);
    EXPECT_EQ(house.undo.back().get("当前家电元件号"), "1");
    house.components.push_back(make(KindId::Lamp, "电灯1"));
    push_undo_snapshot(house);
    ASSERT_TRUE(undo_step(house));
    ASSERT_EQ(house.components.size(), 1u);
    EXPECT_EQ(house.components[0].value_a, 0);  // the meter restarts counting
    EXPECT_EQ(house.selected, 1);
    EXPECT_FALSE(undo_step(house));
    EXPECT_TRUE(house.components.empty());
}

// A snapshot that cannot be read back (a history written before edits were
// held to what a snapshot holds) is stepped over, never to an empty board.
TEST(UndoTest, AnUnreadableSnapshotIsSteppedOver) {
    SchematicBoard board;
    board.components.push_back(make(KindId::Lamp, "电灯1"));
    push_undo_snapshot(board);
    const std::string readable = write_lab_text(board);
    // Growing the arrows past MAX_LAB_LIST_LENGTH gives a list too long for the reader, so this
    // snapshot and the next one cannot be restored.
    board.arrows.resize(MAX_LAB_LIST_LENGTH + 1);
    push_undo_snapshot(board);  // beyond the reader's limit
    board.arrows.push_back({});
    push_undo_snapshot(board);

    // undo_step drops the top snapshot, finds the one beneath unreadable and drops it too, then
    // restores the first. Only that first snapshot is left on the stack.
    ASSERT_TRUE(undo_step(board));
    EXPECT_EQ(write_lab_text(board), readable);
    EXPECT_EQ(board.undo.size(), 1u);
    EXPECT_EQ(board.undo.back().get(UNDO_LAB_TEXT), readable);
}

TEST(UndoTest, ClearingResetsDerivedState) {
    ApparatusLab lab;
    lab.components.push_back(make(KindId::Multimeter, "多用表1"));
    lab.wires.resize(2);
    lab.annotations.resize(1);
    lab.arrows.resize(1);
    lab.pen_drawings.resize(1);
    lab.counters[11] = 1;
    lab.selected = 1;
    lab.current_tool = Tool::place(KindId::Lamp);
    lab.file_name = "a.aie";
    lab.undo.resize(2);
    // clear_records empties every record list and resets the counters, selection and derived
    // indices. It leaves the current tool, the file name and the undo stack as they were.
    clear_records(lab);
    EXPECT_TRUE(lab.components.empty() && lab.wires.empty() && lab.annotations.empty() &&
                lab.arrows.empty() && lab.pen_drawings.empty());
    EXPECT_EQ(lab.counters, KindCounters(18));
    EXPECT_EQ(lab.selected, 0);
    EXPECT_EQ(multimeter_index(lab), 0);
    EXPECT_EQ(variable_lamp_present(lab), 0);
    EXPECT_EQ(lab.current_tool, Tool::place(KindId::Lamp));
    EXPECT_EQ(lab.file_name, "a.aie");
    EXPECT_EQ(lab.undo.size(), 2u);

    SchematicBoard board;
    board.components.resize(1);
    board.junctions.resize(1);
    board.next_wire_id = 9;
    board.counters[15] = 3;
    board.undo.resize(1);
    clear_records(board);
    EXPECT_TRUE(board.components.empty() && board.junctions.empty());
    EXPECT_EQ(schematic_supply_count(board), 0);
    EXPECT_EQ(board.next_wire_id, 0);
    EXPECT_EQ(board.counters, KindCounters(15));
    EXPECT_EQ(board.undo.size(), 1u);

    HouseholdLab house;
    house.components.resize(1);
    house.junctions.resize(1);
    house.next_wire_id = 4;
    house.counters[1] = 1;
    house.selected = 1;
    clear_records(house);
    EXPECT_TRUE(house.components.empty() && house.junctions.empty());
    EXPECT_EQ(house.next_wire_id, 0);
    EXPECT_EQ(house.selected, 0);
    EXPECT_EQ(house.counters, KindCounters(15));
}

}  // namespace
}  // namespace vt
