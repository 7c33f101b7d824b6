// Ending the program from the main window with board windows open: each
// workbench with unsaved work is asked about once, "取消" at any question
// keeps the program and every window as they were, and answering every
// question ends it. The quit runs in the program's event loop, as a click on
// 退出 runs it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "catalogue/defaults.h"
#include "core/lab_text.h"
#include "household/window/household_window.h"
#include "schematic/window/schematic_window.h"

namespace vt {
namespace {

enum class Bench { Lab, Board, House };  // the apparatus lab, the schematic board, the household lab
enum class Reply { Save, Discard, Cancel, SaveDialogCancelled };

const char* bench_name(Bench b) {
    switch (b) {
        case Bench::Lab: return "lab";
        case Bench::Board: return "board";
        case Bench::House: return "house";
    }
    return "?";
}

std::string names(const std::vector<Bench>& benches) {
    std::string s;
    for (const Bench b : benches) s += std::string(s.empty() ? "" : " ") + bench_name(b);
    return s;
}

class QuitTest : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Each question is answered by the next reply and noted with the
        // workbench whose window it belongs to; a save dialog gives the file
        // of that workbench, or is cancelled.
        set_message_box_hook([this](const MessageBoxRequest& r) {
            asked.push_back(bench_of(r.parent));
            if (replies.empty()) return BoxAnswer::Cancel;
            last_reply = replies.front();
            replies.pop_front();
            switch (last_reply) {
                case Reply::Save:
                case Reply::SaveDialogCancelled: return BoxAnswer::Yes;
                case Reply::Discard: return BoxAnswer::No;
                case Reply::Cancel: break;
            }
            return BoxAnswer::Cancel;
        });
        set_file_dialog_hook([this](const FileDialogRequest& r) -> std::optional<std::string> {
            if (last_reply == Reply::SaveDialogCancelled) return std::nullopt;
            for (const Bench b : {Bench::Lab, Bench::Board, Bench::House})
                if (r.filter.find("*" + file_of(b).substr(4)) != std::string::npos) return path(file_of(b));
            return std::nullopt;
        });
    }

    static std::string file_of(Bench b) {
        switch (b) {
            case Bench::Lab: return "quit.aie";
            case Bench::Board: return "quit.aip";
            case Bench::House: return "quit.aij";
        }
        return {};
    }

    Bench bench_of(const QWidget* parent) const {
        if (parent && parent == app->schematic_window()) return Bench::Board;
        if (parent && parent == app->household_window()) return Bench::House;
        return Bench::Lab;
    }

    WorkbenchRecords& records(Bench b) {
        if (b == Bench::Board) return app->state().schematic;
        if (b == Bench::House) return app->state().household;
        return app->state().apparatus;
    }

    QWidget* window_of(Bench b) {
        if (b == Bench::Board) return app->schematic_window();
        if (b == Bench::House) return app->household_window();
        return &app->window();
    }

    // An edit not yet saved: a lamp more.
    void modify(Bench b) {
        WorkbenchRecords& r = records(b);
        const LabType lab = b == Bench::Board ? LabType::Schematic : b == Bench::House ? LabType::Household
                                                                                        : LabType::Apparatus;
        const DisplaySettings display;
        r.components.push_back(init_component_defaults(KindId::Lamp, r.components, lab,
                                                       static_cast<int>(r.components.size()) + 1, 5, 5, display, {}));
        r.modified = true;
    }

    // Presses 退出 in the main window inside the event loop; true when the
    // program ended, false when it runs on after the press.
    bool press_exit() {
        QObject turn;
        bool ended = true;
        QTimer::singleShot(0, &turn, [&] {
            press_main_toolbar("退出");
            // Reached only when the press left the loop running.
            QTimer::singleShot(0, &turn, [&] {
                ended = false;
                QCoreApplication::exit(1);
            });
        });
        QApplication::exec();
        return ended;
    }

    std::deque<Reply> replies;
    Reply last_reply = Reply::Cancel;
    std::vector<Bench> asked;
};

TEST_F(QuitTest, EachModifiedWorkbenchIsAskedOnceAndCancelKeepsEverything) {
    using B = Bench;
    using R = Reply;
    struct Case {
        std::vector<B> open;  // the board windows open besides the main window
        std::vector<B> modified;
        std::vector<R> replies;
        std::vector<B> asked;
        std::vector<B> saved;
        bool ends;
    };
    const Case cases[] = {
        {{B::Board, B::House}, {}, {}, {}, {}, true},
        {{B::House}, {B::House}, {R::Discard}, {B::House}, {}, true},
        {{B::House}, {B::House}, {R::Cancel}, {B::House}, {}, false},
        {{B::House}, {B::House, B::Lab}, {R::Discard, R::Discard}, {B::House, B::Lab}, {}, true},
        {{B::House}, {B::House, B::Lab}, {R::Discard, R::Cancel}, {B::House, B::Lab}, {}, false},
        {{B::House}, {B::House}, {R::SaveDialogCancelled}, {B::House}, {}, false},
        {{B::Board}, {B::Board}, {R::Save}, {B::Board}, {B::Board}, true},
        {{B::Board}, {B::Board, B::Lab}, {R::Discard, R::Cancel}, {B::Board, B::Lab}, {}, false},
        {{B::Board, B::House}, {B::Lab}, {R::Discard}, {B::Lab}, {}, true},
        {{B::Board, B::House}, {B::Board, B::House}, {R::Cancel}, {B::Board}, {}, false},
        {{B::Board, B::House}, {B::Board, B::House, B::Lab}, {R::Save, R::Discard, R::Save},
         {B::Board, B::House, B::Lab}, {B::Board, B::Lab}, true},
        {{B::Board, B::House}, {B::Board, B::House, B::Lab}, {R::Discard, R::Save, R::Cancel},
         {B::Board, B::House, B::Lab}, {B::House}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("open: " + names(c.open) + "; modified: " + names(c.modified));
        app.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const Bench b : {Bench::Lab, Bench::Board, Bench::House}) QFile::remove(to_qstring(path(file_of(b))));
        start_app();
        app->start({});
        for (const Bench b : c.open) {
            if (b == Bench::Board) app->open_schematic_board();
            if (b == Bench::House) app->open_household_lab();
        }
        for (const Bench b : c.modified) modify(b);
        std::map<Bench, std::string> texts;
        for (const Bench b : {Bench::Lab, Bench::Board, Bench::House}) texts[b] = write_lab_text(records(b));
        replies.assign(c.replies.begin(), c.replies.end());
        asked.clear();

        const bool ended = press_exit();

        EXPECT_EQ(names(asked), names(c.asked));
        EXPECT_EQ(ended, c.ends);
        for (const Bench b : {Bench::Lab, Bench::Board, Bench::House}) {
            const bool saved = std::find(c.saved.begin(), c.saved.end(), b) != c.saved.end();
            std::string message;
            const std::optional<std::string> file = app->read_experiment_text(path(file_of(b)), message);
            EXPECT_EQ(file.has_value(), saved) << bench_name(b);
            if (file) {
                EXPECT_EQ(*file, texts[b]) << bench_name(b);
            }
        }
        if (c.ends) {
            // Nothing is left on the screen: the boards went with the main window.
            EXPECT_FALSE(app->window().isVisible());
            EXPECT_EQ(app->schematic_window(), nullptr);
            EXPECT_EQ(app->household_window(), nullptr);
            continue;
        }
        // Every window stands as it stood, its workbench with it; what was
        // saved before the cancel is no longer modified, the rest still is.
        EXPECT_TRUE(app->window().isVisible());
        for (const Bench b : c.open) {
            ASSERT_NE(window_of(b), nullptr) << bench_name(b);
            EXPECT_TRUE(window_of(b)->isVisible()) << bench_name(b);
        }
        for (const Bench b : c.modified) {
            const bool saved = std::find(c.saved.begin(), c.saved.end(), b) != c.saved.end();
            EXPECT_EQ(write_lab_text(records(b)), texts[b]) << bench_name(b);
            EXPECT_EQ(records(b).modified, !saved) << bench_name(b);
        }
    }
}

// A step back on a workbench with nothing to step back over changes nothing:
// the three fresh workbenches stay unmodified and the program ends without a
// question.
TEST_F(QuitTest, AStepBackOnFreshWorkbenchesLeavesNothingToSave) {
    start_app();
    app->start({});
    app->open_schematic_board();
    app->open_household_lab();
    press_main_toolbar("后退");
    app->schematic_window()->on_toolbar_clicked(4);
    app->household_window()->on_toolbar_clicked(4);
    for (const Bench b : {Bench::Lab, Bench::Board, Bench::House}) EXPECT_FALSE(records(b).modified) << bench_name(b);
    asked.clear();
    EXPECT_TRUE(press_exit());
    EXPECT_TRUE(asked.empty()) << names(asked);
}

}  // namespace
}  // namespace vt
