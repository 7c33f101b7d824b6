#include <gtest/gtest.h>

#include <vector>

#include "workbench/edit_commit.h"

namespace vt {
namespace {

// A workbench that only records the steps its commit runs.
class RecordingCommit : public EditCommit {
public:
    RecordingCommit(WorkbenchRecords& r, bool analyses) : EditCommit(r), analyses_(analyses) {}
    std::vector<CommitStep> steps;
    std::vector<bool> rebuilds;

protected:
    void analyse() override {
        if (analyses_) steps.push_back(CommitStep::Analyse);
    }
    void redraw(bool rebuild_hint) override {
        steps.push_back(CommitStep::Redraw);
        rebuilds.push_back(rebuild_hint);
    }
    void update_panel(PanelUpdate) override { steps.push_back(CommitStep::Panel); }
    void take_snapshot() override {
        steps.push_back(CommitStep::Snapshot);
        EditCommit::take_snapshot();
    }

private:
    bool analyses_;
};

using S = CommitStep;

TEST(EditCommit, RunsTheCycleOnceInTheSharedOrder) {
    struct Case {
        LabType lab;
        bool analyses;
        Change change;
        std::vector<S> steps;
    };
    const Case cases[] = {
        {LabType::Apparatus, true, Change::electrical(PanelUpdate::ShowSelected),
         {S::Analyse, S::Redraw, S::Panel, S::Snapshot}},
        {LabType::Household, true, Change::electrical(PanelUpdate::ShowSelected),
         {S::Analyse, S::Redraw, S::Panel, S::Snapshot}},
        // The schematic board has no analysis: the same order without it.
        {LabType::Schematic, false, Change::electrical(PanelUpdate::ShowSelected), {S::Redraw, S::Panel, S::Snapshot}},
        {LabType::Apparatus, true, Change::drawing(), {S::Redraw, S::Snapshot}},
        {LabType::Apparatus, true, Change::view_only(), {S::Redraw}},
        {LabType::Apparatus, true, Change{false, false, false, PanelUpdate::ShowSelected, false}, {S::Panel}},
    };
    for (const Case& c : cases) {
        WorkbenchRecords records(c.lab);
        RecordingCommit commit(records, c.analyses);
        commit.commit(c.change);
        EXPECT_EQ(commit.steps, c.steps);
        EXPECT_EQ(records.undo.size(), c.change.snapshot ? 1u : 0u);
        EXPECT_EQ(records.modified, c.change.snapshot ? 1 : 0);
    }
}

TEST(EditCommit, TheHintIsRebuiltAfterAnAnalysisOrOnRequest) {
    WorkbenchRecords records(LabType::Apparatus);
    RecordingCommit commit(records, true);
    commit.commit(Change::electrical());
    commit.commit(Change::drawing());
    commit.commit(Change{false, false, true, PanelUpdate::Keep, false});
    EXPECT_EQ(commit.rebuilds, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace vt
