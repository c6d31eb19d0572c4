#include "ui/window/clipboard_items.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include "tools/text_out_of_comment.h"
#include "ui/widgets/tab_view.h"
#include "ui/window/menu_place.h"
#include "ui/window/pasted_data.h"
#include "ui/window/picture_canvas.h"
#include "ui/window/selection_actions.h"

namespace viv::ui {

namespace {

QAction* itemShowingKey(QMenu* edition, const QString& text, QKeySequence::StandardKey key) {
    auto* item = new QAction(text, edition);
    item->setShortcut(key);
    // Shown in the menu, and taken only while the menu itself has the keyboard: everywhere
    // else the key goes where it went before (the canvas in either mode, a box's own text).
    item->setShortcutContext(Qt::WidgetShortcut);
    return item;
}

}  // namespace

ClipboardItems::ClipboardItems(Editor& model, PictureCanvas& canvas, TabView* tab,
                               SelectionActions& selection, QMenu* edition, QAction* after)
    : QObject(edition),
      Couper1(itemShowingKey(edition, tr("Couper"), QKeySequence::Cut)),
      Copier1(itemShowingKey(edition, tr("Copier"), QKeySequence::Copy)),
      Coller1(itemShowingKey(edition, tr("Coller"), QKeySequence::Paste)),
      CollerUnCommentaire1(new QAction(tr("Coller un commentaire"), edition)),
      ToutSelectionner1(itemShowingKey(edition, tr("Tout sélectionner"), QKeySequence::SelectAll)),
      Model(model),
      Canvas(canvas),
      Tab(tab),
      Selection(selection),
      Edition(edition) {
    QAction* before = actionAfter(edition, after);
    edition->insertSeparator(before);
    edition->insertActions(before,
                           {Couper1, Copier1, Coller1, CollerUnCommentaire1, ToutSelectionner1});
    // No control of the window takes this key for itself: it acts wherever the focus is.
    CollerUnCommentaire1->setShortcut(
        QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_V));

    // The two ways are plain callables: a call through a pointer to member function here made
    // GCC's undefined-behaviour instrumentation take its object from a register's leftover, and
    // the sanitizer build crashed when the item was reached by its key in the open menu.
    const auto act = [this](const auto& inDrawMode, const auto& inText) {
        if (Model.DrawMode) {
            inDrawMode();
        } else {
            inText();
        }
        Canvas.refresh();
    };
    connect(Couper1, &QAction::triggered, this,
            [this, act] { act([this] { Selection.cut(); }, [this] { Tab->cut(); }); });
    connect(Copier1, &QAction::triggered, this, [this] {
        if (Model.DrawMode) {
            Selection.copy();
        } else {
            Tab->copy();
        }
    });
    connect(Coller1, &QAction::triggered, this, [this, act] {
        act([this] { Selection.paste(pointedCell()); }, [this] { Tab->paste(); });
    });
    connect(CollerUnCommentaire1, &QAction::triggered, this, [this] {
        pasteComment();
        Canvas.refresh();
    });
    // The menu closes before its item acts: where it stood is kept, until the item has acted
    // (in the same event). Kept longer, it would take Ctrl+Shift+V pressed on the canvas later,
    // with the pointer where the menu once stood, for a click in the menu.
    connect(edition, &QMenu::aboutToHide, this, [this] {
        ClosedMenuPlace = Edition->geometry();
        QTimer::singleShot(0, this, [this] { ClosedMenuPlace = QRect(); });
    });
    connect(ToutSelectionner1, &QAction::triggered, this,
            [this, act] { act([this] { Selection.selectAll(); }, [this] { Tab->selectAll(); }); });

    // A text selection made with the keys changes nothing the refresh hears of: the items
    // look again whenever the menu opens. The clipboard is asked only then and when it
    // changes, never at each refresh: under X11 asking another program's clipboard is a
    // round trip to that program.
    connect(&canvas, &PictureCanvas::refreshed, this, &ClipboardItems::showSelectionState);
    connect(edition, &QMenu::aboutToShow, this, [this] {
        showSelectionState();
        showClipboardState();
    });
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &ClipboardItems::showClipboardState);
    showClipboardState();
}

std::optional<Cell> ClipboardItems::pointedCell() const {
    const QRect menuPlace = Edition->isVisible() ? Edition->geometry() : ClosedMenuPlace;
    if (menuPlace.contains(QCursor::pos())) return std::nullopt;
    return Tab->cellUnderPointer();
}

void ClipboardItems::pasteComment() {
    const QString clipboard = QApplication::clipboard()->text();
    // Through UTF-32 on the way to UTF-8: a lone surrogate becomes U+FFFD, which the code page
    // lacks and the paste counts among the characters it writes as "?", as Coller does, where
    // toStdString would make it a "?" that no count tells of.
    const std::string utf8 = QString::fromStdU32String(clipboard.toStdU32String()).toStdString();
    const TextOutOfComment out = TextOutOfCommentOf(utf8);
    const QString text =
        out.Form == CommentForm::None ? clipboard : QString::fromStdString(out.Text);
    const std::optional<Cp1252Conversion> converted =
        Model.DrawMode ? Selection.pasteText(text, pointedCell()) : Tab->pasteText(text);
    // Said only over a paste that went in: a refusal's reason stays in the status bar.
    if (converted && out.Form == CommentForm::None) Canvas.tell(noCommentFoundText(*converted));
}

void ClipboardItems::showSelectionState() {
    const bool somethingSelected = Model.DrawMode
                                       ? !Model.Select.Box.Empty() || Model.Select.Floating
                                       : !Model.Text.Selection().Empty();
    Couper1->setEnabled(somethingSelected);
    Copier1->setEnabled(somethingSelected);
}

void ClipboardItems::showClipboardState() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    Coller1->setEnabled(Model.DrawMode ? SelectionActions::canPaste() : data && data->hasText());
    CollerUnCommentaire1->setEnabled(data && data->hasText());
}

}  // namespace viv::ui
