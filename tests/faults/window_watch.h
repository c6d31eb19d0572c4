#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

#include "support/message_box_answerer.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/essai.h"

// What a failed open or save must leave as it was: the picture and every setting around it.
struct WindowState {
    std::string Text;
    int GridCols;
    int GridRows;
    std::string Brush;
    bool DrawMode;
    int MaxLength;

    explicit WindowState(const viv::ui::TForm1& form)
        : Text(form.Model.Picture.Lines().Text()),
          GridCols(form.Model.Picture.GridCols),
          GridRows(form.Model.Picture.GridRows),
          Brush(form.Model.Picture.Brush),
          DrawMode(form.Model.DrawMode),
          MaxLength(form.tab->maxLength()) {}

    bool operator==(const WindowState&) const = default;
};

// A picture of the given number of 100-character lines, put into the window as a file would.
inline void putPicture(viv::ui::TForm1& form, int lines) {
    std::vector<std::string> text;
    for (int i = 0; i < lines; ++i) text.push_back(std::to_string(i) + std::string(100, '#'));
    form.Model.Picture.StartWith(std::move(text));
    form.tab->refreshChanged();
}
