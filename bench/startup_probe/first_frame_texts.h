// The texts of a first frame, with where and in what font each is drawn: the
// start-up probe writes them down, and the text floor probe shows the same
// texts alone, so that the start-up benchmark can tell what the interface's
// text costs by itself.
//
// One line per text: the font's families (comma-separated), pixel size, point
// size, weight, italic (0/1), the place in the window (x, y, width, height),
// then the text, with line breaks written as "\n"; fields are separated by tabs.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRect>
#include <QTabBar>
#include <QTextEdit>
#include <QTextStream>
#include <QWidget>
#include <vector>

struct FrameText {
    QFont font;
    QRect place;  // in the window's coordinates
    QString text;
};

// The texts shown by the visible widgets of `window`.
inline std::vector<FrameText> first_frame_texts(QWidget* window) {
    std::vector<FrameText> out;
    auto add = [&](QWidget* w, const QRect& local, const QString& text) {
        if (text.isEmpty()) return;
        out.push_back({w->font(), QRect(w->mapTo(window, local.topLeft()), local.size()), text});
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) add(w, w->rect(), l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) add(w, w->rect(), b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w)) add(w, w->rect(), g->title());
        else if (auto* e = qobject_cast<QLineEdit*>(w)) add(w, w->rect(), e->text());
        // An editable combo box shows its text in its line edit, found on its own.
        else if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable()) add(w, w->rect(), c->currentText());
        else if (auto* t = qobject_cast<QTextEdit*>(w)) add(w, w->rect(), t->toPlainText());
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) add(w, w->rect(), p->toPlainText());
        else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) add(w, tabs->tabRect(i), tabs->tabText(i));
        }
    }
    return out;
}

inline bool write_first_frame_texts(const QString& path, const std::vector<FrameText>& texts) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QTextStream out(&file);
    for (const FrameText& t : texts) {
        QString text = t.text;
        text.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        text.replace(QLatin1Char('\t'), QLatin1Char(' '));
        out << t.font.families().join(QLatin1Char(',')) << '\t' << t.font.pixelSize() << '\t'
            << t.font.pointSizeF() << '\t' << t.font.weight() << '\t' << (t.font.italic() ? 1 : 0) << '\t'
            << t.place.x() << '\t' << t.place.y() << '\t' << t.place.width() << '\t' << t.place.height() << '\t'
            << text << '\n';
    }
    return out.status() == QTextStream::Ok;
}

inline std::vector<FrameText> read_first_frame_texts(const QString& path) {
    std::vector<FrameText> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return out;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split(QLatin1Char('\t'));
        if (f.size() < 10) continue;
        QFont font;
        font.setFamilies(f[0].split(QLatin1Char(','), Qt::SkipEmptyParts));
        if (f[1].toInt() > 0) font.setPixelSize(f[1].toInt());
        else if (f[2].toDouble() > 0) font.setPointSizeF(f[2].toDouble());
        font.setWeight(static_cast<QFont::Weight>(f[3].toInt()));
        font.setItalic(f[4] == QLatin1String("1"));
        QString text;
        const QString& raw = f[9];
        for (int i = 0; i < raw.size(); ++i) {
            if (raw[i] == QLatin1Char('\\') && i + 1 < raw.size()) {
                text += raw[i + 1] == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : raw[i + 1];
                ++i;
            } else {
                text += raw[i];
            }
        }
        out.push_back({font, QRect(f[5].toInt(), f[6].toInt(), f[7].toInt(), f[8].toInt()), text});
    }
    return out;
}
