// The note editor of a workbench window: a frameless multi-line edit box laid
// over the work area where the note tool was pressed. It grows with its
// text, keeps the font the annotation page chose (as the canvas draws it) and
// hands its text over with "\r\n" between lines, as notes keep it.
#pragma once

#include <QPlainTextEdit>
#include <string>

#include "core/model.h"
#include "platform/canvas.h"
#include "platform/draw_helpers.h"
#include "workbench/drawing_tools.h"

namespace vt {

class NoteEditorBox : public QPlainTextEdit, public NoteEditorControl {
    Q_OBJECT
public:
    // `name` is the control's name in the program (…注释编辑框).
    NoteEditorBox(QWidget* drawing_area, const QString& name);

    // Shows the empty editor at (left, top) with that size and text colour.
    void show_at(int left, int top, int width, int height, Colour text_colour);
    void set_text_colour(Colour colour);
    // The font as the canvas draws it (face and point size as chosen).
    CanvasFont canvas_font() const { return font_; }
    void set_canvas_font(const CanvasFont& font);
    // Gives the editor the focus and returns where the caret stands inside it
    // at the start of the text; the caret is left at the end.
    Point focus_and_caret();
    // The editor's size for a text in its font, with the font's margin and line height.
    AnnotationMetrics measure(const std::string& text) const;

    // NoteEditorControl
    bool note_editor_visible() const override { return !isHidden(); }
    void hide_note_editor() override { hide(); }
    int note_editor_left() const override { return x(); }
    int note_editor_top() const override { return y(); }
    int note_editor_width() const override { return width(); }
    int note_editor_height() const override { return height(); }
    std::string note_editor_text() const override;
    void set_note_editor_text(const std::string& text) override;
    FontSpec note_editor_font() const override;

signals:
    // The right button was pressed in the editor: the note ends.
    void right_pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void apply_document_font();

    CanvasFont font_;
    bool document_font_pending_ = false;
};

}  // namespace vt
