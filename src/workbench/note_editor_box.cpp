#include "workbench/note_editor_box.h"

#include <QMouseEvent>
#include <QTextCursor>

#include "platform/qt_text.h"
#include "workbench/window_frame.h"

namespace vt {

NoteEditorBox::NoteEditorBox(QWidget* drawing_area, const QString& name) : QPlainTextEdit(drawing_area) {
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setContextMenuPolicy(Qt::NoContextMenu);
    document()->setDocumentMargin(0);
    hide();
    set_canvas_font(CanvasFont{});
}

void NoteEditorBox::show_at(int left, int top, int width, int height, Colour text_colour) {
    apply_document_font();
    set_text_colour(text_colour);
    setGeometry(left, top, width, height);
    show();
    raise();
}

void NoteEditorBox::set_text_colour(Colour c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Text, to_qcolor(c));
    setPalette(pal);
}

void NoteEditorBox::set_canvas_font(const CanvasFont& font) {
    font_ = font;
    setFont(qfont_from_canvas_font(font));
}

void NoteEditorBox::changeEvent(QEvent* event) {
    // A hidden editor's document takes a new font when the editor next
    // shows: laying the document out in it opens the face, and the window
    // starts with no note being written.
    if (event->type() == QEvent::FontChange && isHidden()) {
        document_font_pending_ = true;
        QAbstractScrollArea::changeEvent(event);
        return;
    }
    QPlainTextEdit::changeEvent(event);
}

void NoteEditorBox::apply_document_font() {
    if (!document_font_pending_) return;
    document_font_pending_ = false;
    document()->setDefaultFont(font());
}

Point NoteEditorBox::focus_and_caret() {
    setFocus();
    // The note is placed by the caret's offset at the start of its first
    // line; the typing goes on at the end.
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::Start);
    setTextCursor(cursor);
    const QPoint caret = viewport()->mapTo(this, cursorRect().topLeft());
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
    return {caret.x(), caret.y()};
}

AnnotationMetrics NoteEditorBox::measure(const std::string& text) const { return measure_annotation_editor(text, font_); }

std::string NoteEditorBox::note_editor_text() const { return program_lines(toPlainText()); }

void NoteEditorBox::set_note_editor_text(const std::string& text) { setPlainText(display_lines(text)); }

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
