// The frame of the three workbench windows, control by control: every named
// control's place in its window, whether it shows, whether it takes input and
// what it says, for each window at its designed size, at a larger size and
// with its component box turned to the second page. The tables in data/ hold
// the frame as the program opens it; a change of the window code that moves
// a pixel, hides a control or changes a caption shows up here, named.
//
// With VELTRANE_WRITE_FRAME_TABLES set the tables are written instead of
// compared (only for a deliberate change of the frame).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTextStream>
#include <QToolBar>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "household/window/household_window.h"
#include "schematic/window/schematic_window.h"

namespace vt {
namespace {

// FNV-1a over the pixels: pictures are drawn in code, so the same picture
// gives the same number on every machine.
QString picture_digest(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    std::uint32_t h = 2166136261u;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = argb.constScanLine(y);
        for (int i = 0; i < argb.width() * 4; ++i) {
            h ^= line[i];
            h *= 16777619u;
        }
    }
    return QStringLiteral("%1x%2:%3").arg(argb.width()).arg(argb.height()).arg(h, 8, 16, QLatin1Char('0'));
}

QString one_line(QString text) {
    text.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    text.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return text;
}

// What a control says: its caption, its value or its contents.
QString control_text(const QWidget* w) {
    if (const auto* m = qobject_cast<const QMenu*>(w)) {
        QStringList items{m->title()};
        for (QAction* a : m->actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return items.join(QLatin1Char('|'));
    }
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        const QPixmap p = l->pixmap();
        return p.isNull() ? l->text() : l->text() + QStringLiteral(" picture ") + picture_digest(p.toImage());
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text() + (b->isCheckable() ? (b->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]"))
                                             : QString());
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (const auto* e = qobject_cast<const QTextEdit*>(w)) return e->toPlainText();
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(w)) return e->toPlainText();
    if (const auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (const auto* s = qobject_cast<const QSpinBox*>(w)) return QString::number(s->value());
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    if (const auto* t = qobject_cast<const QTabWidget*>(w)) {
        QStringList tabs;
        for (int i = 0; i < t->count(); ++i) tabs << t->tabText(i);
        return QString::number(t->currentIndex()) + QLatin1Char(':') + tabs.join(QLatin1Char('|'));
    }
    return {};
}

struct Row {
    QString name;
    QRect place;  // in the window's client coordinates
    QString line;
};

// One line per named control of the window (menus without a place), and one
// per named toolbar command with the place of its button.
QStringList frame_rows(QWidget& window, const QString& stage) {
    std::vector<Row> rows;
    auto add = [&](const QString& name, const QString& kind, QRect place, bool shown, bool enabled,
                   const QString& text, bool placed = true) {
        const QString where = placed ? QStringLiteral("%1\t%2\t%3\t%4")
                                           .arg(place.x())
                                           .arg(place.y())
                                           .arg(place.width())
                                           .arg(place.height())
                                     : QStringLiteral("-\t-\t-\t-");
        rows.push_back({name, placed ? place : QRect(),
                        name + QLatin1Char('\t') + kind + QLatin1Char('\t') + where + QLatin1Char('\t') +
                            (shown ? QStringLiteral("shown") : QStringLiteral("hidden")) + QLatin1Char('\t') +
                            (enabled ? QStringLiteral("on") : QStringLiteral("off")) + QLatin1Char('\t') +
                            one_line(text)});
    };
    add(window.objectName(), QStringLiteral("window"), QRect(QPoint(0, 0), window.size()), true,
        window.isEnabled(), window.windowTitle() + QStringLiteral(" min ") +
                                QString::number(window.minimumWidth()) + QLatin1Char('x') +
                                QString::number(window.minimumHeight()));
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // Qt names the parts of its own controls too ("qt_…", a tab bar's scroll buttons).
        if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")) || qobject_cast<QTabBar*>(w->parent()))
            continue;
        const bool menu = qobject_cast<QMenu*>(w) != nullptr;
        const QRect place(w->mapTo(&window, QPoint(0, 0)), w->size());
        add(name, QString::fromLatin1(w->metaObject()->className()), place, !menu && w->isVisibleTo(&window),
            w->isEnabled(), control_text(w), !menu);
    }
    for (QToolBar* bar : window.findChildren<QToolBar*>()) {
        for (QAction* a : bar->actions()) {
            if (a->objectName().isEmpty()) continue;
            QWidget* button = bar->widgetForAction(a);
            const QRect place = button ? QRect(button->mapTo(&window, QPoint(0, 0)), button->size()) : QRect();
            add(a->objectName(), QStringLiteral("command"), place,
                a->isVisible() && button && button->isVisibleTo(&window), a->isEnabled(),
                a->text() + QStringLiteral(" / ") + a->toolTip());
        }
    }
    // Controls that share a name (the component box's buttons) are told apart
    // by their place; the order of creation does not count.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.name != b.name) return a.name < b.name;
        if (a.place.y() != b.place.y()) return a.place.y() < b.place.y();
        return a.place.x() < b.place.x();
    });
    QStringList lines;
    for (const Row& r : rows) lines << stage + QLatin1Char('\t') + r.line;
    return lines;
}

void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The window shown normally with its client area at that size.
void show_at(QWidget& window, int width, int height) {
    window.showNormal();
    window.resize(width, height);
    settle();
}

// A left press on the component box's page label, as the user turns the page.
void turn_box_page(QWidget& window, const char* label_name) {
    auto* label = window.findChild<QLabel*>(QString::fromUtf8(label_name));
    ASSERT_NE(label, nullptr) << label_name;
    ASSERT_TRUE(label->isVisibleTo(&window)) << label_name << " does not show at this size";
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &release);
    settle();
}

QString table_path(const char* window) {
    return QStringLiteral(VELTRANE_TEST_DATA "/frame_%1.tsv").arg(QString::fromLatin1(window));
}

QStringList read_table(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
    return lines;
}

// Compares the frame with its stored table, or writes the table when asked.
void check_table(const char* window, const QStringList& rows) {
    const QString path = table_path(window);
    if (std::getenv("VELTRANE_WRITE_FRAME_TABLES")) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        f.write((rows.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return;
    }
    const QStringList stored = read_table(path);
    ASSERT_FALSE(stored.isEmpty()) << "no table " << path.toStdString();
    // Name the first lines that differ, each with its stored and its present form.
    int reported = 0;
    const qsizetype n = std::max(stored.size(), rows.size());
    for (qsizetype i = 0; i < n && reported < 12; ++i) {
        const QString want = i < stored.size() ? stored[i] : QStringLiteral("<none>");
        const QString got = i < rows.size() ? rows[i] : QStringLiteral("<none>");
        if (want == got) continue;
        ADD_FAILURE() << window << " line " << i + 1 << "\n  stored:  " << want.toStdString()
                      << "\n  present: " << got.toStdString();
        ++reported;
    }
    EXPECT_EQ(stored.size(), rows.size()) << window;
}

class FrameGeometry : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        start_app();
        app->start({});
        settle();
    }
};

TEST_F(FrameGeometry, TheApparatusLabsFrameStaysAsStored) {
    QWidget& w = app->window();
    QStringList rows;
    show_at(w, 842, 621);
    rows << frame_rows(w, QStringLiteral("design"));
    turn_box_page(w, "实物上下标签");
    rows << frame_rows(w, QStringLiteral("design, second page"));
    turn_box_page(w, "实物上下标签");
    show_at(w, 1280, 800);
    rows << frame_rows(w, QStringLiteral("large"));
    check_table("apparatus", rows);
}

TEST_F(FrameGeometry, TheSchematicBoardsFrameStaysAsStored) {
    app->open_schematic_board();
    settle();
    ASSERT_NE(app->schematic_window(), nullptr);
    QWidget& w = *app->schematic_window();
    QStringList rows;
    show_at(w, 847, 650);
    rows << frame_rows(w, QStringLiteral("design"));
    turn_box_page(w, "手绘上下标签");
    rows << frame_rows(w, QStringLiteral("design, second page"));
    turn_box_page(w, "手绘上下标签");
    show_at(w, 1200, 820);
    rows << frame_rows(w, QStringLiteral("large"));
    check_table("schematic", rows);
}

TEST_F(FrameGeometry, TheHouseholdLabsFrameStaysAsStored) {
    app->open_household_lab();
    settle();
    ASSERT_NE(app->household_window(), nullptr);
    QWidget& w = *app->household_window();
    QStringList rows;
    show_at(w, 847, 650);
    rows << frame_rows(w, QStringLiteral("design"));
    // The household box holds every entry at the designed size: it pages in
    // a window at its smallest.
    show_at(w, 837, 643);
    rows << frame_rows(w, QStringLiteral("smallest"));
    turn_box_page(w, "家电上下标签");
    rows << frame_rows(w, QStringLiteral("smallest, second page"));
    turn_box_page(w, "家电上下标签");
    show_at(w, 1200, 820);
    rows << frame_rows(w, QStringLiteral("large"));
    check_table("household", rows);
}

}  // namespace
}  // namespace vt
