// The edit cycle of a workbench, run once per user edit.
//
// A handler changes the workbench's records and then says what it changed in
// a Change; the workbench's commit runs the cycle in the one order every
// workbench shares:
//
//     analyse (when the circuit changed and the workbench analyses)
//       -> redraw
//       -> settings panel
//       -> undo snapshot (and the modified flag)
//
// The household lab's snapshot thus always follows its analysis, which sets
// the lamp and breaker pictures the snapshot keeps. No handler spells the
// cycle out; a workbench plugs in by implementing the four steps.
#pragma once

#include "core/workbench.h"

namespace vt {

// What the settings panel does after an edit.
enum class PanelUpdate {
    Keep,          // nothing
    ShowSelected,  // show the selected component anew (selected, changed, wired or unwired)
    Clear,         // the selection went away: the panel shows no component
};

struct Change {
    bool circuit = false;       // the circuit may have changed: analyse again (implies a redraw)
    bool redraw = true;         // repaint the drawing area
    bool rebuild_hint = false;  // recompose the meter hint lines although nothing was analysed
    PanelUpdate panel = PanelUpdate::Keep;
    bool snapshot = false;      // the records changed: take one undo snapshot
    // Take the snapshot only if the records are no longer what the history's
    // top holds: for an edit that usually leaves the board as it was but now
    // and then does not (a part put down where it was taken up and joined again).
    bool snapshot_when_changed = false;

    // The usual kinds of edit.
    static constexpr Change electrical(PanelUpdate p = PanelUpdate::Keep) { return {true, true, false, p, true}; }
    static constexpr Change drawing(PanelUpdate p = PanelUpdate::Keep) { return {false, true, false, p, true}; }
    static constexpr Change view_only() { return {false, true, false, PanelUpdate::Keep, false}; }
};

// The order of the steps, as a commit reports them (for the tests that pin it).
enum class CommitStep { Analyse, Redraw, Panel, Snapshot };

// The controller side of a workbench: the records it edits and the four steps
// of the cycle. commit() runs them; the steps are the workbench's own.
class EditCommit {
public:
    explicit EditCommit(WorkbenchRecords& records) : records_(records) {}
    virtual ~EditCommit() = default;
    EditCommit(const EditCommit&) = delete;
    EditCommit& operator=(const EditCommit&) = delete;

    void commit(const Change& change);

    WorkbenchRecords& records() { return records_; }

protected:
    // Solves the circuit again. The default (the schematic board) has no analysis.
    virtual void analyse() {}
    // Repaints the drawing area; `rebuild_hint` after an analysis or when asked.
    virtual void redraw(bool rebuild_hint) = 0;
    virtual void update_panel(PanelUpdate update) = 0;
    // Takes one undo snapshot of the records (the apparatus lab adds its own entries).
    virtual void take_snapshot();

private:
    WorkbenchRecords& records_;
};

}  // namespace vt
