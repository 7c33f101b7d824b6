#include "workbench/note_editor_box.h"

#include <QMouseEvent>

#include "platform/qt_text.h"

namespace vt {

namespace {

// The editor holds "\n" between lines; notes keep "\r\n".
std::string to_note_text(const QString& editor_text) {
    std::string out;
    for (char ch : to_std_string(editor_text)) {
        if (ch == '\n') out += '\r';
        out += ch;
    }
    return out;
}

QString to_editor_text(const std::string& note_text) {
    std::string out;
    for (std::size_t i = 0; i < note_text.size(); ++i)
        if (!(note_text[i] == '\r' && i + 1 < note_text.size() && note_text[i + 1] == '\n')) out += note_text[i];
    return to_qstring(out);
}

}  // namespace

NoteEditorBox::NoteEditorBox(QWidget* drawing_area, const QString& name) : QPlainTextEdit(drawing_area) {
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setContextMenuPolicy(Qt::NoContextMenu);
    document()->setDocumentMargin(0);
    set_canvas_font(CanvasFont{});
    hide();
}

void NoteEditorBox::show_at(int left, int top, int width, int height, Colour text_colour) {
    set_text_colour(text_colour);
    setGeometry(left, top, width, height);
    show();
    raise();
}

void NoteEditorBox::set_text_colour(Colour c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Text, QColor(colour_red(c), colour_green(c), colour_blue(c)));
    setPalette(pal);
}

void NoteEditorBox::set_canvas_font(const CanvasFont& font) {
    font_ = font;
    setFont(qfont_from_canvas_font(font));
}

Point NoteEditorBox::focus_and_caret() {
    setFocus();
    const QPoint caret = viewport()->mapTo(this, cursorRect().topLeft());
    return {caret.x(), caret.y()};
}

AnnotationMetrics NoteEditorBox::measure(const std::string& text) const { return measure_annotation_editor(text, font_); }

std::string NoteEditorBox::note_editor_text() const { return to_note_text(toPlainText()); }

void NoteEditorBox::set_note_editor_text(const std::string& text) { setPlainText(to_editor_text(text)); }

FontSpec NoteEditorBox::note_editor_font() const {
    FontSpec f;
    f.face = font_.face;
    f.size = font_.size;
    f.bold = font_.bold ? 1 : 0;
    f.italic = font_.italic ? 1 : 0;
    f.underline = font_.underline ? 1 : 0;
    f.strike_out = 0;  // never set by the program
    return f;
}

void NoteEditorBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        emit right_pressed();
        event->accept();
        return;
    }
    QPlainTextEdit::mousePressEvent(event);
}

}  // namespace vt
