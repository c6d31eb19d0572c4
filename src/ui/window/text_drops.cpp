#include "ui/window/text_drops.h"

#include <QDropEvent>
#include <QMimeData>

#include "ui/widgets/tab_view.h"
#include "ui/window/picture_canvas.h"
#include "ui/window/selection_actions.h"

namespace viv::ui {

namespace {

// Text, and no address: a link or a file (which the window opens) is not a picture's text, and
// Qt counts a list of addresses as text. The text is copied, never taken from the program it
// came from.
bool acceptTextAsCopy(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    if (!(event->possibleActions() & Qt::CopyAction) || !data || data->hasUrls() ||
        !data->hasText()) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

}  // namespace

TextDrops::TextDrops(Editor& model, PictureCanvas& canvas, TabView* tab,
                     SelectionActions& selection)
    : QObject(tab), Model(model), Canvas(canvas), Tab(tab), Selection(selection) {
    tab->setAcceptDrops(true);
    tab->installEventFilter(this);
}

bool TextDrops::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
            // An ignored drag goes on to the window, which takes files.
            return acceptTextAsCopy(static_cast<QDropEvent*>(event));
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!acceptTextAsCopy(drop)) return false;
            const QString text = drop->mimeData()->text();
            if (Model.DrawMode) {
                Selection.pasteText(text, Tab->cellAtPoint(drop->position().toPoint()));
            } else {
                Tab->pasteText(text);
            }
            Canvas.refresh();
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace viv::ui
