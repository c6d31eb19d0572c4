#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/editor.h"

namespace viv::ui {

class KeyboardDrawing;
class PictureCanvas;
class TabView;

// What changed from one text to the next, told as the one stretch between what the two share
// at their start and at their end: a stroke or a typed character is a small removal and
// insertion, whatever the size of the picture. Both empty when the texts are equal.
struct TextChange {
    int Position = 0;
    QString Removed;
    QString Inserted;
};
TextChange ChangeBetween(const QString& before, const QString& after);

// The canvas `tab` as assistive technology reads it, in either mode: a text area named
// "Dessin" whose text is the picture's lines as the canvas shows them (a floating block in
// them), one line a row, "\n" between, each byte the
// character its cell shows; and whose caret is the cell the user is at (caretCell), or in text
// mode the text caret. It tells assistive technology when the caret moves and when the text
// changes, so that a screen reader says the character under the caret.
//
// A child of the canvas, where the canvas's accessible interface (accessible_canvas.h) finds
// it. Offsets count characters from the start of the text; a byte is one character.
class CanvasAsText : public QObject {
    Q_OBJECT

  public:
    CanvasAsText(Editor& model, PictureCanvas& canvas, TabView* tab, const KeyboardDrawing& keys);

    QString name() const;
    // The picture's lines as shown joined by "\n". Kept until the picture's next write, while
    // no block floats.
    const QString& text() const;
    bool editable() const;

    // The cell the caret stands on in draw mode: the label's caret while a label is under
    // way, else the keyboard cursor's (keyboard_drawing.h: the cell of the pointer's last press
    // or move over the canvas until the arrows move it).
    Cell caretCell() const;
    int caretOffset() const;
    // Text mode's selection, empty (start equal to end) when there is none or in draw mode.
    void selection(int* start, int* end) const;

    // A character's place on the screen; a null rect for an offset outside the text.
    QRect characterRect(int offset) const;
    // The offset of the character under a point of the screen, -1 when none is.
    int offsetAtPoint(QPoint screenPoint) const;

  private:
    // The picture as the canvas shows it, a floating block landed (EditorState::ShownLines).
    const std::vector<std::string>& lines() const;
    // The offset of a place in the text, brought onto the text: a column past its line's end
    // is that line's end, a line past the last is the text's end.
    int offsetOf(int line, int col) const;
    // After anything that may have changed the text or moved the caret: the events assistive
    // technology needs, sent only while one listens (the text is not even built otherwise: in
    // text mode a picture may hold megabytes).
    void tellChanges();

    Editor& Model;
    TabView* Tab;
    const KeyboardDrawing& Keys;

    mutable QString Text;
    mutable uint64_t TextRevision = UINT64_MAX;

    // What assistive technology was last told: valid only while Told.
    bool Told = false;
    QString ToldText;
    int ToldCaret = 0;
};

}  // namespace viv::ui
