// The apparatus lab's main window: its named controls, the two settings
// panels kept in step, the display menus, the panel's field edits, the colour
// bars, the arrow spinners, the hint box and the tool resets.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <map>
#include <memory>

#include "apparatus/render/hint_lines.h"
#include "apparatus/art/pictures.h"
#include "apparatus/window/box_pictures.h"
#include "apparatus/window/main_window.h"
#include "workbench/parameter_dialog.h"
#include "catalogue/defaults.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "platform/qt_app.h"
#include "window_rig.h"
#include "workbench/panel_tabs.h"

namespace vt {
namespace {

// Every test gets its own rig: a window, a counting workbench, a settings file in a scratch folder
// and recording commands. The fixture's members are references into that rig. Members are built in
// declaration order, so `app` has to stay ahead of `rig` for the test application to exist before
// any widget is made. The references have to follow `rig` so that they bind to members that are
// already built.
class ApparatusWindowTest : public ::testing::Test {
protected:
    // Looks a child of the window up by object name and type, searching all descendants. It
    // returns null when there is no match, and most callers dereference the result at once, so a
    // renamed control will crash the test instead of failing an expectation.
    template <class T = QWidget>
    T* control(const std::string& name) {
        return window->findChild<T*>(to_qstring(name));
    }

    // Places a component of the kind the way the canvas does and selects it.
    int place(KindId kind) {
        // The generator lambda always returns its lower bound, which keeps every default that the
        // canvas would draw at random the same from run to run. The component goes into the list
        // before it is shown, so the list it is checked against does not yet hold it.
        const Component c = init_component_defaults(kind, state.apparatus.components, LabType::Apparatus,
                                                    1, 100, 100, state.display, [](int lo, int) { return lo; });
        state.apparatus.components.push_back(c);
        // The index is 1-based and equals the new size of the list. With two components already
        // placed, the new one is index 3 and lives at components[2], which is why every lookup
        // here subtracts one.
        const int index = static_cast<int>(state.apparatus.components.size());
        // Showing the component also selects it: PanelShowsTheComponentInBothTwins expects
        // `selected` to equal this index afterwards.
        window->show_component_in_settings_panel(index);
        return index;
    }

    // The saved fields of a component, to compare before and after.
    std::string write_component(int index) {
        const Component& c = state.apparatus.components[static_cast<std::size_t>(index - 1)];
        // Joining the fields with "|" turns them into one string, so a single comparison catches a
        // change in any of them. A refused edit must leave this string exactly as it was.
        return c.label + "|" + std::string(kind_text(c.kind)) + "|" + std::to_string(c.state_a) + "|" + std::to_string(c.state_b) + "|" +
               std::to_string(c.value_a) + "|" + std::to_string(c.resistance) + "|" +
               std::to_string(c.rated_current) + "|" + std::to_string(c.rated_voltage);
    }

    // Reads the named line edit's text and dereferences the lookup without a null check, so the
    // control must exist.
    std::string field_text(const std::string& name) { return to_std_string(control<QLineEdit>(name)->text()); }

    // A note typed into the note editor, as the annotation tool leaves it.
    void type_note(const std::string& text) {
        // Opens the note editor at a fixed rectangle and fills in its text without committing it.
        // Tests then check that some other action commits the note first, which shows up as
        // notes() growing by one.
        window->shell().open_note_editor({10, 10, 80, 30}, 0);
        window->shell().note_editor().set_note_editor_text(text);
    }
    std::size_t notes() const { return state.apparatus.annotations.size(); }

    // Its only job is to run ensure_test_app during member construction, before `rig` builds any
    // widget.
    struct App {
        App() { ensure_test_app(); }
    } app;
    testing_support::WindowRig rig;
    AppState& state = rig.state;
    std::unique_ptr<ApparatusWindow>& window = rig.window;
    // The workbench's counters are references to the rig's WorkbenchCounts, so these bind straight
    // to the rig's own integers. They can still be read after window.reset() has destroyed the
    // workbench, and DestroyingTheWindowWithAnEditedFieldAppliesNothing depends on that.
    int& snapshots = rig.workbench->snapshots;
    int& analyses = rig.workbench->analyses;
    std::vector<MessageBoxRequest>& boxes = rig.boxes;
};

TEST_F(ApparatusWindowTest, EveryNamedControlExists) {
    // These are looked up as QObject rather than QWidget because not all of them are widgets: 电机时钟
    // is a QTimer, as the last check of this test shows.
    const char* window_controls[] = {
        "实物前画板", "实物注释编辑框", "实物提示超级编辑框", "实物_选择", "实物_删除", "实物_导线",
        "实物导线标签", "实物父按钮", "元件箱顶标签", "元件箱底标签", "工具箱顶标签", "工具箱底标签",
        "菜单工具条", "实物工具条", "电机时钟"};
    for (const char* name : window_controls)
        EXPECT_NE(window->findChild<QObject*>(to_qstring(name)), nullptr) << name;

    // Each panel control exists twice, once with the suffix 小 and once with 大, one copy for each
    // settings panel.
    const char* panel_controls[] = {
        "实物选择夹", "名称标签", "类别标签", "电压标签", "电阻标签", "触点位标签", "额流标签", "额压标签",
        "名称编辑框", "类别编辑框", "电压编辑框", "电阻值编辑框", "触点位编辑框", "额流编辑框", "额压编辑框",
        "元件设置分组框", "元件设置标签", "元件说明标题标签", "实物元件说明标签", "实物问对框",
        "实物元件彩条框", "实物箭头画板", "实物字体名列表框", "实物字体大小列表框", "实物粗体框",
        "实物倾斜框", "实物下划线框", "实物箭头调节器", "实物箭刃调节器", "实物箭粗调节器",
        "实物线粗细列表框", "实物线画法列表框"};
    for (const char* base : panel_controls)
        for (const char* suffix : {"小", "大"}) {
            const std::string name = std::string(base) + suffix;
            EXPECT_NE(control(name), nullptr) << name;
        }

    // The component box holds 21 entries in box order; the window shows as
    // many buttons as fit beside the work area.
    const auto& entries = apparatus_component_box_entries();
    ASSERT_EQ(entries.size(), 21u);
    EXPECT_EQ(entries.front(), Tool::place(KindId::Supply));
    EXPECT_EQ(entries[2], Tool::place(KindId::ChangeOver));
    EXPECT_EQ(entries[17], Tool::place(KindId::Flask));
    EXPECT_EQ(entries.back(), TOOL_PEN);
    // The button count depends on the space available and is capped at the number of box entries:
    // 502 pixels give 14 buttons, and 800 already give all 21.
    EXPECT_EQ(ApparatusWindow::component_buttons_fitting(502), 14);
    EXPECT_EQ(ApparatusWindow::component_buttons_fitting(800), 21);
    EXPECT_EQ(control<QTimer>("电机时钟")->interval(), 100);
}

TEST_F(ApparatusWindowTest, EveryBoxEntryHasAPictureOfTheButtonsOwnSize) {
    // One picture for each box entry, in box order, so pictures[i] belongs to entries[i].
    const std::vector<QImage> pictures = component_box_pictures();
    const auto& entries = apparatus_component_box_entries();
    ASSERT_EQ(pictures.size(), entries.size());
    auto buttons = window->findChildren<QToolButton*>(QStringLiteral("实物父按钮"));
    ASSERT_FALSE(buttons.empty());
    // The first button's icon size is the reference for every picture, which assumes all box
    // buttons share one icon size.
    const QSize icon = buttons.front()->iconSize();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Drawn for the button: nothing is squeezed on the way to the screen.
        EXPECT_EQ(pictures[i].size(), icon) << entries[i];
        // Counts pixels with alpha above 128. More than 40 such pixels means the picture is not
        // almost blank.
        int drawn = 0;
        for (int y = 0; y < pictures[i].height(); ++y)
            for (int x = 0; x < pictures[i].width(); ++x) drawn += qAlpha(pictures[i].pixel(x, y)) > 128;
        EXPECT_GT(drawn, 40) << entries[i];
        // A fully transparent top-left pixel means the picture has no opaque background of its
        // own.
        EXPECT_EQ(qAlpha(pictures[i].pixel(0, 0)), 0) << entries[i] << ": the button shows through";
    }
    // No two entries look alike, the three meters least of all.
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j) {
            // Two pairs are exempt from the check for distinct pictures: dual and single ammeter,
            // and dual and single voltmeter. The check only matches each pair with the dual meter
            // at the lower index.
            const bool same_look = (entries[i] == Tool::place(KindId::DualAmmeter) &&
                                    entries[j] == Tool::place(KindId::SingleAmmeter)) ||
                                   (entries[i] == Tool::place(KindId::DualVoltmeter) &&
                                    entries[j] == Tool::place(KindId::SingleVoltmeter));
            if (same_look) continue;
            int differing = 0;
            for (int y = 0; y < icon.height(); ++y)
                for (int x = 0; x < icon.width(); ++x) {
                    const QColor a = QColor::fromRgba(pictures[i].pixel(x, y));
                    const QColor b = QColor::fromRgba(pictures[j].pixel(x, y));
                    // The distance is the summed absolute difference over four channels, from 0 to
                    // 1020. For example, (200,0,0,255) against (10,20,30,255) gives 190+20+30+0 =
                    // 240, which is above 120, so the pixel counts as differing. More than 12 such
                    // pixels are needed.
                    const int d = std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                                  std::abs(a.blue() - b.blue()) + std::abs(a.alpha() - b.alpha());
                    differing += d > 120;
                }
            EXPECT_GT(differing, 12) << entries[i] << " and " << entries[j] << " look alike";
        }
    // Installs the pictures, then renders the first button's icon back at its own size to check
    // that nothing was scaled on the way.
    window->set_component_box_pictures(pictures);
    const QImage shown = buttons.front()->icon().pixmap(icon).toImage();
    EXPECT_EQ(shown.size(), icon);
    // Both images are converted to ARGB32 so that only the pixels decide equality, not the format
    // each image happens to be stored in.
    EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32), pictures.front().convertToFormat(QImage::Format_ARGB32))
        << "the button shows the picture as drawn";
}

TEST_F(ApparatusWindowTest, PanelsStayOnTheSamePage) {
    auto* small = control<QTabWidget>("实物选择夹小");
    auto* large = control<QTabWidget>("实物选择夹大");
    // The Arrow page is tab index 2 in both panels.
    window->shell().show_settings_page(SettingsPage::Arrow);
    EXPECT_EQ(small->currentIndex(), 2);
    EXPECT_EQ(large->currentIndex(), 2);
    // The user turns a page of one panel: the other follows.
    large->setCurrentIndex(3);
    EXPECT_EQ(small->currentIndex(), 3);
    small->setCurrentIndex(1);
    EXPECT_EQ(large->currentIndex(), 1);

    // A component-box tool chooses its page; a tool radio goes back to page 0.
    window->workbench().choose_tool(TOOL_SELECT);
    auto buttons = window->findChildren<QToolButton*>(QStringLiteral("实物父按钮"));
    ASSERT_FALSE(buttons.empty());
    // The note is typed before the radio click so that committing it on a tool change can be seen
    // in notes().
    type_note("a note");
    control<QRadioButton>("实物_导线")->click();
    EXPECT_EQ(state.apparatus.current_tool, TOOL_WIRE);
    EXPECT_EQ(small->currentIndex(), 0);
    EXPECT_EQ(large->currentIndex(), 0);
    EXPECT_EQ(notes(), 1u);  // the tool radio commits a note being typed first

    // Only one panel is shown, by the window's size.
    window->lay_out(842, 621);
    EXPECT_FALSE(large->isVisibleTo(window.get()));
    EXPECT_TRUE(small->isVisibleTo(window.get()));
    window->lay_out(1280, 860);
    EXPECT_TRUE(large->isVisibleTo(window.get()));
    EXPECT_FALSE(small->isVisibleTo(window.get()));
}

TEST_F(ApparatusWindowTest, EveryTabOfBothPanelsShowsWholeAtTheDesignedSizeAndLarger) {
    window->show();
    for (const QSize size : {QSize(842, 621), QSize(1099, 700), QSize(1100, 700), QSize(1600, 1000)}) {
        window->resize(size);
        // Processing events lets the layouts settle after the resize before anything is measured.
        QApplication::processEvents();
        for (const char* name : {"实物选择夹小", "实物选择夹大"}) {
            auto* panel = control<QTabWidget>(name);
            // Only the panel that is shown at this size is checked. The hidden twin has no
            // meaningful geometry.
            if (!panel->isVisible()) continue;
            EXPECT_EQ(test::tabs_cut_off(panel), "") << name << " " << size.width() << "x" << size.height();
        }
    }
}

TEST_F(ApparatusWindowTest, DisplayMenusWriteTheirKeyAndSetTheGlobal) {
    // item is the menu text, key is the settings key it writes, value is the text expected in the
    // file, and global reads the state that the item sets. Boolean globals compare as 1 or 0.
    struct Case {
        const char* item;
        const char* key;
        const char* value;
        std::function<int(const AppState&)> global;
        int expected;
    };
    const Case cases[] = {
        {"隐藏电源", "XSYJBQ", "隐藏电源", [](const AppState& s) { return s.display.label_display == LabelDisplay::SourcesHidden; }, 1},
        {"大字标签", "SYJDZT", "D", [](const AppState& s) { return s.display.large_labels; }, 1},
        {"特粗导线", "DXCX", "T", [](const AppState& s) { return s.apparatus.wire_width; }, 6},
        {"细导线", "DXCX", "X", [](const AppState& s) { return s.apparatus.wire_width; }, 3},
        {"只显示文字提示", "BXSZH", "Z", [](const AppState& s) { return s.display.short_circuit_text_only; }, 1},
        {"烧坏后灯泡不变", "SHBBY", "Z", [](const AppState& s) { return s.display.burnt_lamp_unchanged; }, 1},
        {"标P、A、B、C、D", "BZQBS", "2", [](const AppState& s) { return s.display.rheostat_marks; }, 2},
        {"R字母倾斜", "RZQX", "QX", [](const AppState& s) { return s.display.r_letter_slant; }, 1},
        {"通电显示时钟", "HSPSZ", "Z", [](const AppState& s) { return s.display.flask_clock_shown; }, 1},
        {"不显示时钟", "HSPSZ", "J", [](const AppState& s) { return s.display.flask_clock_shown; }, 0},
        {"隐藏大字表名", "BPDZ", "", [](const AppState& s) { return s.display.large_meter_name_shown; }, 0},
        {"需手动调零", "SDTL", "Z", [](const AppState& s) { return s.display.manual_zeroing; }, 1},
    };
    // The cases run in order on one window, so later items see the effects of earlier ones. For
    // example, 细导线 follows 特粗导线 on the same key DXCX and must overwrite T with X and the width 6
    // with 3.
    for (const Case& c : cases) {
        QAction* a = window->menu_action(c.item);
        ASSERT_NE(a, nullptr) << c.item;
        a->trigger();
        EXPECT_EQ(rig.setting(c.key), c.value) << c.item;
        EXPECT_EQ(c.global(state), c.expected) << c.item;
        EXPECT_TRUE(a->isChecked()) << c.item;
    }
    // The other item of a pair is unchecked.
    EXPECT_FALSE(window->menu_action("通电显示时钟")->isChecked());
    EXPECT_FALSE(window->menu_action("显示大字表名")->isChecked());
}

TEST_F(ApparatusWindowTest, ZeroingMenusPutMetersBackAndTakeASnapshot) {
    // Manual zeroing starts switched on, so the menu item below has a meter to put back.
    state.display.manual_zeroing = 1;
    Component meter;
    meter.kind = KindId::DualAmmeter;
    meter.value_a = 233.2;
    meter.state_b = 4;
    state.apparatus.components.push_back(meter);
    window->menu_action("已调零免操作")->trigger();
    EXPECT_EQ(state.display.manual_zeroing, 0);
    // Triggering the item changes value_a from 233.2 to 230.8 and state_b from 4 to 1 on the dual
    // ammeter, and writes SDTL as an empty string.
    EXPECT_DOUBLE_EQ(state.apparatus.components[0].value_a, 230.8);
    EXPECT_EQ(state.apparatus.components[0].state_b, 1);
    EXPECT_EQ(rig.setting("SDTL"), "");
    EXPECT_EQ(snapshots, 1);
    // Switching to manual zeroing while it is already on does nothing.
    window->menu_action("需手动调零")->trigger();
    window->menu_action("需手动调零")->trigger();
    EXPECT_EQ(snapshots, 2);
}

TEST_F(ApparatusWindowTest, PanelShowsTheComponentInBothTwins) {
    const char* labels[] = {"名称标签", "类别标签", "电压标签", "电阻标签", "触点位标签", "额流标签", "额压标签"};
    const char* edits[] = {"名称编辑框", "类别编辑框", "电压编辑框", "电阻值编辑框", "触点位编辑框", "额流编辑框", "额压编辑框"};
    // Only place tools are visited. Each one adds another component, so the list grows across the
    // loop and each new component becomes the one shown.
    for (const Tool tool : apparatus_component_box_entries()) {
        if (!tool.is(ToolId::Place)) continue;
        const KindId kind = tool.kind;
        const int index = place(kind);
        EXPECT_EQ(state.apparatus.selected, index) << kind;
        const Component& c = state.apparatus.components[static_cast<std::size_t>(index - 1)];
        EXPECT_EQ(field_text("名称编辑框小"), c.label) << kind;
        // Compares each field of the two panels: the text, whether it is enabled, and the caption
        // of its label. The two arrays above give the names of the controls that are compared.
        for (int i = 0; i < PANEL_FIELD_COUNT; ++i) {
            const std::string small = std::string(edits[i]) + "小", large = std::string(edits[i]) + "大";
            EXPECT_EQ(field_text(small), field_text(large)) << kind << " " << edits[i];
            EXPECT_EQ(control<QLineEdit>(small)->isEnabled(), control<QLineEdit>(large)->isEnabled()) << kind;
            EXPECT_EQ(control<QLabel>(std::string(labels[i]) + "小")->text(),
                      control<QLabel>(std::string(labels[i]) + "大")->text())
                << kind;
        }
        EXPECT_FALSE(control<QLabel>("实物元件说明标签小")->text().isEmpty()) << kind;
        EXPECT_EQ(control<QLabel>("实物元件说明标签小")->text(), control<QLabel>("实物元件说明标签大")->text());
    }

    // A wired resistor may not change its category; clearing empties both twins.
    const int index = place(KindId::Resistor);
    const Component& c = state.apparatus.components[static_cast<std::size_t>(index - 1)];
    // A loose precondition: the category field either starts out enabled or already shows a value.
    EXPECT_TRUE(control<QLineEdit>("类别编辑框小")->isEnabled() || field_text("类别编辑框小") != "");
    Wire w;
    // A wire whose start is the component's name followed by ∧ makes the resistor count as wired.
    w.start = c.name + "∧";
    state.apparatus.wires.push_back(w);
    // The panel is shown again because enablement is only worked out when a component is shown.
    // Without this call the category edits would keep their old state.
    window->show_component_in_settings_panel(index);
    EXPECT_FALSE(control<QLineEdit>("类别编辑框小")->isEnabled());
    EXPECT_FALSE(control<QLineEdit>("类别编辑框大")->isEnabled());
    window->clear_settings_panel();
    EXPECT_EQ(field_text("名称编辑框大"), "");
    // Clearing the panel also puts the voltage label back to its default caption.
    EXPECT_EQ(to_std_string(control<QLabel>("电压标签小")->text()), "电压(Ⅴ)：");
}

// The controls of a settings page that are too low for their text or lie
// partly outside the page. A control inside a scroll area only has to be
// tall enough for all of its text (the area scrolls it into view).
std::string squeezed_controls(SettingsPanel* panel) {
    std::string faults;
    QWidget* page = panel->currentWidget();
    // Walks every descendant of the current page and checks only visible labels, line edits, spin
    // boxes, combo boxes and check boxes.
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w) &&
            !qobject_cast<QComboBox*>(w) && !qobject_cast<QCheckBox*>(w))
            continue;
        bool inner = false, scrolled = false;
        // Climbs from the widget up to the page. A widget that sits inside a spin box or combo
        // box, such as its internal line edit, is skipped. A scroll area along the way waives the
        // check that the widget lies within the page.
        for (QWidget* a = w->parentWidget(); a && a != page; a = a->parentWidget()) {
            if (qobject_cast<QAbstractSpinBox*>(a) || qobject_cast<QComboBox*>(a)) inner = true;
            if (qobject_cast<QAbstractScrollArea*>(a)) scrolled = true;
        }
        if (inner) continue;
        const QString name = w->objectName().isEmpty() ? QString::fromUtf8(w->metaObject()->className())
                                                       : w->objectName();
        // Word-wrapped widgets need the height they report for their current width. Other widgets
        // need their size hint's height.
        const int need = w->hasHeightForWidth() ? w->heightForWidth(w->width()) : w->sizeHint().height();
        if (w->height() < need)
            faults += to_std_string(name) + " " + std::to_string(w->height()) + "<" + std::to_string(need) + "; ";
        const QRect on_page(w->mapTo(page, QPoint(0, 0)), w->size());
        if (!scrolled && !page->rect().contains(on_page)) faults += to_std_string(name) + " outside; ";
    }
    return faults;
}

TEST_F(ApparatusWindowTest, LongHelpTextScrollsAndLeavesEveryControlItsHeight) {
    // The component with the longest help text.
    KindId longest = KindId::None;
    // Starting at -1 makes the first kind win the first comparison. The strict > keeps the
    // earliest kind when two help texts are equally long.
    qsizetype longest_length = -1;
    for (const Tool tool : apparatus_component_box_entries()) {
        if (!tool.is(ToolId::Place)) continue;
        const KindId kind = tool.kind;
        place(kind);
        const qsizetype length = control<QLabel>("实物元件说明标签小")->text().size();
        if (length > longest_length) {
            longest_length = length;
            longest = kind;
        }
    }
    // Placing that kind again makes it the shown component, so its help text is the one measured
    // below.
    place(longest);
    window->set_colour_bar_bitmap(vt::pictures().colour_bar_bitmap);

    struct Size {
        int width, height;
        const char* panel;
    };
    window->show();
    // Each size is paired with the panel expected to be visible at that size. The ASSERT inside
    // the loop stops the test if that pairing no longer holds.
    for (const Size& size : {Size{842, 621, "实物选择夹小"}, Size{1100, 700, "实物选择夹大"},
                             Size{1360, 890, "实物选择夹大"}}) {
        window->resize(size.width, size.height);
        auto* panel = control<SettingsPanel>(size.panel);
        // Pages are visited from 3 down to 0, so the loop ends on page 0, where the help text
        // lives.
        for (int page = 3; page >= 0; --page) {
            window->shell().show_settings_page(static_cast<SettingsPage>(page));
            QApplication::processEvents();
            ASSERT_TRUE(panel->isVisible()) << size.panel;
            EXPECT_EQ(squeezed_controls(panel), "") << size.width << "x" << size.height << " page " << page;
        }
        // The help text shows at least two lines and scrolls to the rest.
        auto* help = control<QLabel>(std::string("实物元件说明标签") + panel->suffix().toStdString());
        QScrollArea* area = panel->help_area;
        // The label has to be the scroll area's viewport child, or the area would not scroll it.
        ASSERT_EQ(help->parentWidget(), area->viewport());
        EXPECT_GE(area->viewport()->height(), 2 * help->fontMetrics().lineSpacing()) << size.width;
        // The label must be at least as tall as its wrapped text at the viewport's width, so
        // scrolling reaches every line.
        EXPECT_GE(help->height(), help->heightForWidth(area->viewport()->width())) << size.width;
    }

    // On the narrow panel the wheel over the text scrolls it.
    window->resize(842, 621);
    window->shell().show_settings_page(SettingsPage::Component);
    QApplication::processEvents();
    auto* help = control<QLabel>("实物元件说明标签小");
    QScrollBar* bar = control<SettingsPanel>("实物选择夹小")->help_area->verticalScrollBar();
    // A maximum above zero proves the text is longer than the viewport. Otherwise the wheel check
    // below would prove nothing.
    ASSERT_GT(bar->maximum(), 0);
    // An angle delta of (0,-120) is one downward notch of a standard mouse wheel. The event goes
    // to the label itself, not to the scroll bar.
    QWheelEvent wheel(QPointF(10, 10), help->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(help, &wheel);
    EXPECT_GT(bar->value(), 0);
    // The next component's help starts at its top.
    place(longest);
    // Showing a component again resets the help text's scroll position to its top.
    EXPECT_EQ(bar->value(), 0);
    window->hide();
}

TEST_F(ApparatusWindowTest, RefusedFieldEditKeepsTheOldValue) {
    const int index = place(KindId::Resistor);
    auto resistance = [&] { return state.apparatus.components[static_cast<std::size_t>(index - 1)].resistance; };
    const double before = resistance();
    const std::string shown = field_text("电阻值编辑框小");

    auto* edit = control<QLineEdit>("电阻值编辑框大");
    // Text that is not a number goes into the large twin. The small twin's text from before is
    // what both twins must show afterwards.
    edit->setText(QStringLiteral("十欧"));
    // Emitting editingFinished directly stands in for the user leaving the field, without relying
    // on focus.
    emit edit->editingFinished();
    // The message box hook answers OK at once and keeps the request, so exactly one warning is
    // expected.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, BoxIcon::Warning);
    EXPECT_DOUBLE_EQ(resistance(), before);
    EXPECT_EQ(field_text("电阻值编辑框大"), shown);
    EXPECT_EQ(field_text("电阻值编辑框小"), shown);
    EXPECT_EQ(snapshots, 0);
    EXPECT_EQ(analyses, 0);

    // Out of range values of other kinds are refused the same way.
    struct Bad {
        KindId kind;
        const char* edit;
        const char* text;
    };
    // Each bad case places a fresh component and compares its saved fields and the edited text
    // before and after. The cases are a contact position of 150, a negative rated voltage, a
    // resistance of 100000 and an empty name.
    for (const Bad& bad : {Bad{KindId::Rheostat, "触点位编辑框小", "150"}, Bad{KindId::Lamp, "额压编辑框大", "-3"},
                           Bad{KindId::ResistanceBox, "电阻值编辑框小", "100000"}, Bad{KindId::Supply, "名称编辑框小", ""}}) {
        boxes.clear();
        const int k = place(bad.kind);
        const std::string saved = write_component(k);
        const std::string before_text = field_text(bad.edit);
        auto* e = control<QLineEdit>(bad.edit);
        e->setText(QString::fromUtf8(bad.text));
        emit e->editingFinished();
        EXPECT_EQ(boxes.size(), 1u) << bad.kind;
        EXPECT_EQ(write_component(k), saved) << bad.kind;
        EXPECT_EQ(field_text(bad.edit), before_text) << bad.kind;
    }
    EXPECT_EQ(snapshots, 0);
    // Shows the first resistor again, because the loop left the last placed component in the
    // panel.
    window->show_component_in_settings_panel(index);

    // A valid value is applied, analysed and snapshotted once, in both twins.
    edit->setText(QStringLiteral("20"));
    emit edit->editingFinished();
    EXPECT_DOUBLE_EQ(resistance(), 20.0);
    EXPECT_EQ(analyses, 1);
    EXPECT_EQ(snapshots, 1);
    EXPECT_EQ(field_text("电阻值编辑框小"), "20");
    // Confirming the same text again changes nothing.
    emit edit->editingFinished();
    EXPECT_EQ(snapshots, 1);
}

TEST_F(ApparatusWindowTest, ColourBarPicksAColourAndMayTurnToTheBrush) {
    // The bar is a 130×24 image in one colour, with a single red pixel at (15,5). This shows
    // whether a pick reads the exact pixel.
    QImage bar(130, 24, QImage::Format_RGB32);
    bar.fill(QColor(10, 20, 30));
    bar.setPixelColor(15, 5, QColor(200, 0, 0));
    window->set_colour_bar_bitmap(bar);

    // While the wire tool is current, picking a colour keeps that tool.
    window->workbench().choose_tool(TOOL_WIRE);
    window->shell().pick_colour(15, 5);
    EXPECT_EQ(state.apparatus.current_colour, rgb(200, 0, 0));
    EXPECT_EQ(state.apparatus.current_tool, TOOL_WIRE);

    // After a reset to select, a pick switches to the colour tool and releases the select radio
    // and every box button. Which tool is current decides how the pick behaves.
    window->reset_apparatus_tool_to_select();
    window->shell().pick_colour(2, 2);
    EXPECT_EQ(state.apparatus.current_colour, rgb(10, 20, 30));
    EXPECT_EQ(state.apparatus.current_tool, TOOL_COLOUR);
    EXPECT_FALSE(control<QRadioButton>("实物_选择")->isChecked());
    for (QToolButton* b : window->findChildren<QToolButton*>(QStringLiteral("实物父按钮")))
        EXPECT_FALSE(b->isChecked());

    // A press on the bar's widget reaches the same routine.
    window->workbench().choose_tool(TOOL_SELECT);
    // A press at (15,5) on the large arrow page's bar widget must land on the red pixel, so the
    // widget's coordinates are expected to match the bitmap's.
    auto* widget = control<QLabel>("实物箭头彩条框大");
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(15, 5), QPointF(15, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    EXPECT_EQ(state.apparatus.current_colour, rgb(200, 0, 0));
}

TEST_F(ApparatusWindowTest, ArrowSpinnersKeepTheShaftWithinItsLimit) {
    auto* head = control<QSpinBox>("实物箭刃调节器小");
    auto* shaft = control<QSpinBox>("实物箭粗调节器大");
    // A head length of 20 allows a shaft width of 6, which is stored as it is.
    head->setValue(20);
    shaft->setValue(6);
    EXPECT_EQ(state.apparatus.arrow.shaft_width, 6);
    EXPECT_EQ(rig.setting("SWJBC"), "6");
    // Lowering the head to 12 lowers the shaft to 3, and the narrower shaft
    // is what is stored: the next start finds the shaft that was drawn.
    head->setValue(12);
    EXPECT_EQ(state.apparatus.arrow.head_length, 12);
    EXPECT_EQ(rig.setting("SWJRC"), "12");
    EXPECT_EQ(state.apparatus.arrow.shaft_width, 3);
    EXPECT_EQ(rig.setting("SWJBC"), "3");
    EXPECT_EQ(control<QSpinBox>("实物箭粗调节器小")->value(), 3);
    EXPECT_EQ(control<QSpinBox>("实物箭刃调节器大")->value(), 12);
    // The limit is shown in the hint box without replacing the lab's own hint.
    EXPECT_TRUE(control<QTextEdit>("实物提示超级编辑框")->toPlainText().contains(QStringLiteral("上限值为3")));
    EXPECT_EQ(state.apparatus.hint_text.find("上限值"), std::string::npos);
    // The type alternates.
    auto* type = control<QSpinBox>("实物箭头调节器大");
    // The arrow type steps 0 → 1 → 0, so two steps up bring it back to where it started, and 0 is
    // stored.
    type->stepUp();
    EXPECT_EQ(state.apparatus.arrow.type, 1);
    type->stepUp();
    EXPECT_EQ(state.apparatus.arrow.type, 0);
    EXPECT_EQ(rig.setting("SWJLX"), "0");
    // The previews are drawn in the current colour.
    EXPECT_FALSE(window->findChild<PictureBox*>(QStringLiteral("实物箭头画板小"))->image().isNull());
}

TEST_F(ApparatusWindowTest, PenListsSetTheStrokeSettings) {
    // Each list is set on a different twin: width index 0 gives a pen width of 1, and style index
    // 2 gives its style text. Each setting then shows up on the other twin.
    control<QComboBox>("实物线粗细列表框大")->setCurrentIndex(0);
    control<QComboBox>("实物线画法列表框小")->setCurrentIndex(2);
    EXPECT_EQ(state.apparatus.pen_width, 1);
    EXPECT_EQ(state.apparatus.pen_line_style, "垂直线");
    EXPECT_EQ(control<QComboBox>("实物线画法列表框大")->currentIndex(), 2);
    EXPECT_EQ(control<QComboBox>("实物线粗细列表框小")->currentIndex(), 0);
}

TEST_F(ApparatusWindowTest, AnnotationFontControlsSetTheEditorFont) {
    for (const char* suffix : {"小", "大"}) {
        EXPECT_EQ(to_std_string(control<QComboBox>(std::string("实物字体名列表框") + suffix)->currentText()), "宋体");
        EXPECT_EQ(to_std_string(control<QComboBox>(std::string("实物字体大小列表框") + suffix)->currentText()), "9");
    }
    // The note margin is recorded at the default 9 pt regular font, to compare with after the font
    // changes.
    const int margin_at_9 = rig.workbench->gesture().note.margin;
    control<QCheckBox>("实物粗体框小")->setChecked(true);
    control<QComboBox>("实物字体大小列表框大")->setCurrentText(QStringLiteral("16"));
    EXPECT_TRUE(control<QCheckBox>("实物粗体框大")->isChecked());
    EXPECT_EQ(control<QComboBox>("实物字体大小列表框小")->currentText(), QStringLiteral("16"));
    EXPECT_TRUE(window->note_editor_box()->font().bold());
    // 16 pt at 96 dpi is 16 × 96 / 72 = 21.33 pixels, held as a whole pixel size of 21.
    EXPECT_EQ(window->note_editor_box()->font().pixelSize(), 21);  // 16 pt at 96 dpi
    // The editor is measured anew: a wider "aaa" at 16 pt bold.
    EXPECT_GT(rig.workbench->gesture().note.margin, margin_at_9);
}

TEST_F(ApparatusWindowTest, HintBoxDoubleClickHidesCircuitHints) {
    window->set_hint_text("提示：电源没有形成回路。");
    auto* box = control<QTextEdit>("实物提示超级编辑框");
    type_note("a note");
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    // A QTextEdit gets its mouse events on its viewport, so the double click is sent there.
    QApplication::sendEvent(box->viewport(), &dbl);
    EXPECT_TRUE(state.apparatus.circuit_hints_hidden);
    EXPECT_EQ(to_std_string(box->toPlainText()), "已隐藏电路提示，双击提示栏恢复显示。");
    EXPECT_EQ(notes(), 1u);  // the note being typed was committed first
    // A second double click shows the circuit hints again, along with the text that was stored
    // before they were hidden.
    QApplication::sendEvent(box->viewport(), &dbl);
    EXPECT_FALSE(state.apparatus.circuit_hints_hidden);
    EXPECT_EQ(to_std_string(box->toPlainText()), "提示：电源没有形成回路。");
}

TEST_F(ApparatusWindowTest, MovingOntoPanelControlsCancelsTheCanvasGesture) {
    // A carried probe shows whether the gesture was cancelled: the cancel lets it go.
    ApparatusGesture& g = rig.workbench->gesture();
    for (const char* name : {"名称标签小", "额流标签大", "元件设置分组框小", "实物元件说明标签小", "实物_选择",
                             "工具箱顶标签", "实物工具条"}) {
        // The probe is set before each move. The cancel has to clear it, so 0 afterwards shows the
        // move reached the cancel.
        g.probe.probe = 1;
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(control(name), &move);
        EXPECT_EQ(g.probe.probe, 0) << name;
    }
    // The resistance caption cancels on a right release instead.
    g.probe.probe = 1;
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(control("电阻标签小"), &release);
    EXPECT_EQ(g.probe.probe, 0);
}

TEST_F(ApparatusWindowTest, ToolResets) {
    // Captions of the component-box buttons that are pressed.
    auto pressed_buttons = [&] {
        std::vector<std::string> out;
        for (QToolButton* b : window->findChildren<QToolButton*>(QStringLiteral("实物父按钮")))
            if (b->isChecked()) out.push_back(to_std_string(b->text()));
        return out;
    };
    window->workbench().choose_tool(Tool::place(KindId::Lamp));
    EXPECT_EQ(pressed_buttons(), std::vector<std::string>{apparatus_box_caption(Tool::place(KindId::Lamp))});
    window->workbench().choose_tool(TOOL_ARROW);
    // A reset to select makes the select tool current, checks its radio, releases all box buttons
    // and returns to the Component page.
    window->reset_apparatus_tool_to_select();
    EXPECT_EQ(state.apparatus.current_tool, TOOL_SELECT);
    EXPECT_TRUE(control<QRadioButton>("实物_选择")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("实物_导线")->isChecked());
    EXPECT_TRUE(pressed_buttons().empty());
    EXPECT_EQ(window->shell().settings_page(), SettingsPage::Component);

    window->workbench().choose_tool(TOOL_WIRE);
    window->shell().show_settings_page(SettingsPage::Arrow);
    // A reset of the tool state makes the first box entry, the supply, the current tool. Its
    // button is pressed, both radios are released, and the Component page is shown even though the
    // Arrow page was open.
    window->reset_apparatus_tool_state();
    EXPECT_EQ(state.apparatus.current_tool, Tool::place(KindId::Supply));
    EXPECT_FALSE(control<QRadioButton>("实物_选择")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("实物_导线")->isChecked());
    EXPECT_EQ(pressed_buttons(), std::vector<std::string>{apparatus_box_caption(Tool::place(KindId::Supply))});
    EXPECT_EQ(window->shell().settings_page(), SettingsPage::Component);

    // The notice goes through the message box hook with the given title, and the tool returns to
    // select.
    window->show_notice_and_reset_tool("只能放一个电源。");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "提示：");
    EXPECT_EQ(state.apparatus.current_tool, TOOL_SELECT);

    // Resetting the lab empties it and the panel.
    place(KindId::Lamp);
    // Counter 3 is set to a value other than zero so that the reset visibly puts it back to 0.
    state.apparatus.counters[3] = 1;
    rig.workbench->reset_lab();
    EXPECT_TRUE(state.apparatus.components.empty());
    EXPECT_EQ(state.apparatus.selected, 0);
    EXPECT_EQ(state.apparatus.counters[3], 0);
    EXPECT_EQ(field_text("名称编辑框小"), "");
}

TEST_F(ApparatusWindowTest, ToolbarButtonsRunTheirCommandsAfterCommittingTheNote) {
    // Toolbar index 5 is not in the list. Each listed index must call exactly the one command
    // given.
    const std::pair<int, const char*> buttons[] = {{1, "new_lab"},      {2, "open_file"},
                                                   {3, "save_file"},    {4, "undo"},
                                                   {6, "export_picture"}, {7, "open_diagram"},
                                                   {8, "open_schematic_board"}, {9, "open_household_lab"},
                                                   {10, "help"},         {11, "exit"}};
    for (const auto& [index, command] : buttons) {
        rig.commands.calls.clear();
        // A note is typed before each click. The click must commit it before the command is
        // recorded, which shows up as one more note.
        type_note("note");
        const std::size_t before = notes();
        window->on_toolbar_clicked(index);
        EXPECT_EQ(rig.commands.calls, std::vector<std::string>{command}) << index;
        EXPECT_EQ(notes(), before + 1) << index;
    }
}

// A meter's label heads its line of the hint: relabelling it by the panel or
// by the dialog has the hint lines composed again; another component's label
// only needs a plain redraw.
TEST_F(ApparatusWindowTest, RelabelledMeterRebuildsTheHintLines) {
    // A reference to the rig's record of redraws. Each entry is the rebuild flag of one redraw.
    std::vector<bool>& redraws = rig.workbench->redraws;
    struct Case {
        KindId kind;
        bool rebuild;
    };
    for (const Case& c : {Case{KindId::DualAmmeter, true}, Case{KindId::DualVoltmeter, true}, Case{KindId::Galvanometer, true}, Case{KindId::Multimeter, true},
                          Case{KindId::Resistor, false}}) {
        const int index = place(c.kind);
        // Clearing the record after placing means only the redraws caused by the edit are counted.
        redraws.clear();
        auto* edit = control<QLineEdit>("名称编辑框小");
        edit->setText(QStringLiteral("X9"));
        emit edit->editingFinished();
        EXPECT_EQ(state.apparatus.components[static_cast<std::size_t>(index - 1)].label, "X9") << c.kind;
        // A relabel causes exactly one redraw. Its flag is true for the four meter kinds and false
        // for the resistor, and no analysis runs.
        ASSERT_EQ(redraws.size(), 1u) << c.kind;
        EXPECT_EQ(redraws[0], c.rebuild) << c.kind;
    }
    EXPECT_EQ(analyses, 0);

    place(KindId::DualAmmeter);
    redraws.clear();
    // The hook answers "Y7" without showing a dialog. It is cleared straight away because it is
    // global and would otherwise answer later dialogs too.
    set_parameter_dialog_hook([](const ParameterDialogRequest&) -> std::optional<std::string> { return "Y7"; });
    window->open_parameter_dialog(ParameterCommand::Name);
    set_parameter_dialog_hook({});
    ASSERT_EQ(redraws.size(), 1u);
    EXPECT_TRUE(redraws[0]);
    EXPECT_EQ(state.apparatus.components.back().label, "Y7");
}

// Closing the program while a value box has the focus and holds a new value:
// the box reports editingFinished as it is destroyed, after the window's own
// members are gone; nothing may be applied then.
TEST_F(ApparatusWindowTest, DestroyingTheWindowWithAnEditedFieldAppliesNothing) {
    const int index = place(KindId::Resistor);
    const double before = state.apparatus.components[static_cast<std::size_t>(index - 1)].resistance;
    // The window is shown, activated and given events to process so that the focus really lands on
    // the field, as it would when a user closes the program.
    window->show();
    window->activateWindow();
    auto* edit = control<QLineEdit>("电阻值编辑框小");
    edit->setFocus();
    QApplication::processEvents();
    // The new text is set but editingFinished is never emitted before the window is destroyed.
    edit->setText(QStringLiteral("20"));
    // Destroying the window also destroys its workbench. The counts live in the rig, so they can
    // still be checked afterwards.
    window.reset();
    EXPECT_DOUBLE_EQ(state.apparatus.components[static_cast<std::size_t>(index - 1)].resistance, before);
    EXPECT_EQ(analyses, 0);
    EXPECT_EQ(snapshots, 0);
}

TEST_F(ApparatusWindowTest, ParameterDialogChoosesOrTypesAResistance) {
    const int index = place(KindId::Resistor);
    Component& c = state.apparatus.components[static_cast<std::size_t>(index - 1)];
    std::vector<ParameterDialogRequest> asked;
    std::vector<std::string> answers = {"abc", "47"};
    // The hook records each request and hands out the answers in order. When no answers are left
    // it returns nullopt, which stands for cancelling.
    set_parameter_dialog_hook([&](const ParameterDialogRequest& r) -> std::optional<std::string> {
        asked.push_back(r);
        if (answers.empty()) return std::nullopt;
        std::string a = answers.front();
        answers.erase(answers.begin());
        return a;
    });
    window->open_parameter_dialog(ParameterCommand::Resistance);
    EXPECT_EQ(window->parameter_dialog_command(), ParameterCommand::Resistance);
    // "abc" is refused with one box and asked again. Then 47 is accepted, with one analysis and
    // one snapshot.
    ASSERT_EQ(asked.size(), 2u);  // the refused text is asked again
    EXPECT_EQ(asked[0].title, "修改电阻值");  // the command's own text, where the user reads it
    EXPECT_FALSE(asked[0].choices.empty());
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_DOUBLE_EQ(c.resistance, 47.0);
    EXPECT_EQ(analyses, 1);
    EXPECT_EQ(snapshots, 1);
    EXPECT_EQ(field_text("电阻值编辑框小"), "47");

    // Cancelled, or the same value again: nothing is pushed.
    window->open_parameter_dialog(ParameterCommand::Resistance);
    answers = {"47"};
    window->open_parameter_dialog(ParameterCommand::Resistance);
    EXPECT_EQ(snapshots, 1);
    // A command that does not apply to the component opens nothing.
    asked.clear();
    // The wire length command does not apply to a resistor, so the hook is never called.
    window->open_parameter_dialog(ParameterCommand::WireLength);
    EXPECT_TRUE(asked.empty());
    set_parameter_dialog_hook({});

    // The dialog itself: the usual values are offered, a refused value is
    // answered and the old one shown again.
    Component copy = c;
    // The dialog is built directly on a copy, so try_accept changes only the copy and the lab
    // stays as it is.
    ParameterDialog dialog(window.get(), ParameterCommand::Resistance, copy, LabType::Apparatus);
    EXPECT_TRUE(dialog.value_box()->isEditable());
    EXPECT_GT(dialog.value_box()->count(), 3);
    EXPECT_EQ(to_std_string(dialog.value_box()->currentText()), "47");
    // -5 is refused: the box shows 47 again and the copy keeps its resistance. Then 100 is
    // accepted and marks the result as changed.
    EXPECT_FALSE(dialog.try_accept("-5"));
    EXPECT_EQ(to_std_string(dialog.value_box()->currentText()), "47");
    EXPECT_DOUBLE_EQ(copy.resistance, 47.0);
    EXPECT_TRUE(dialog.try_accept("100"));
    EXPECT_DOUBLE_EQ(copy.resistance, 100.0);
    EXPECT_TRUE(dialog.edit_result().changed);
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

// A tool reset shows the usage hint in the box but leaves the circuit's own
// hint alone: the next redraw of a wired lab shows the circuit's state again.
TEST(ApparatusWindowHints, ToolResetsChangeOnlyTheHintBox) {
    // This test has no fixture, so the test application has to exist before its own rig is built.
    ensure_test_app();
    testing_support::WindowRig rig;
    ApparatusLab& lab = rig.state.apparatus;
    lab.components.push_back(init_component_defaults(KindId::Supply, {}, LabType::Apparatus, 1, 100, 100,
                                                     rig.state.display, [](int lo, int) { return lo; }));
    // Gives the lab a wire, so the solve below has a circuit to report on.
    lab.wires.push_back(Wire{0, {{0, 0}, {10, 10}}, 0, "电源1∧", ""});
    // With solve set, the committed electrical change runs the real analysis, and the analysis
    // fills lab.hint_text.
    rig.workbench->solve = true;
    rig.workbench->commit(Change::electrical());
    const std::string circuit_hint = lab.hint_text;
    ASSERT_NE(circuit_hint.find("回路"), std::string::npos) << circuit_hint;
    auto* box = rig.window->findChild<QTextEdit*>(QStringLiteral("实物提示超级编辑框"));
    auto shown = [&] { return to_std_string(box->toPlainText()); };

    // Both resets are called through member-function pointers, so each one goes through the same
    // checks.
    for (auto reset : {&ApparatusWindow::reset_apparatus_tool_to_select, &ApparatusWindow::reset_apparatus_tool_state}) {
        (rig.window.get()->*reset)();
        EXPECT_EQ(lab.hint_text, circuit_hint);
        // std::string::substr counts bytes, so only the first 12 bytes of the default hint text
        // are compared.
        EXPECT_EQ(shown().substr(0, 12), std::string(DEFAULT_HINT_TEXT).substr(0, 12));
        // Redrawing without a rebuild has to bring the circuit's own hint back into the box.
        rig.window->redraw_apparatus_lab(false);
        EXPECT_NE(shown().find("回路"), std::string::npos) << shown();
    }
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

// Sends a press and then a release straight to the widget, carrying the same text, much as a
// keystroke arrives.
void send_key(QWidget* to, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &release);
}

// Typing "1" and pressing Enter takes 1, although the list offers 10 and 100.
TEST(ParameterDialogTyping, WhatIsTypedIsWhatIsTaken) {
    ensure_test_app();
    // The flask offers 5, 10, 15 and 20 Ω: "1" is the start of two of them.
    Component r = init_component_defaults(KindId::Flask, {}, LabType::Apparatus, 1, 0, 0, DisplaySettings{},
                                          [](int lo, int) { return lo; });
    ParameterDialog dialog(nullptr, ParameterCommand::Resistance, r, LabType::Apparatus);
    dialog.show();
    // The dialog is made the active window so that setFocus below takes effect.
    QApplication::setActiveWindow(&dialog);
    QLineEdit* edit = dialog.value_box()->lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QApplication::processEvents();
    // Selecting all first means the typed "1" replaces the current text instead of being added to
    // it.
    edit->selectAll();
    send_key(edit, Qt::Key_1, QStringLiteral("1"));
    QApplication::processEvents();
    // The text must be exactly "1". The list has not completed it to 10 or 15.
    EXPECT_EQ(edit->text(), QStringLiteral("1"));
    // Return accepts the dialog with the typed value, so the resistance becomes 1.
    send_key(edit, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(r.resistance, 1.0);
}

}  // namespace
}  // namespace vt
