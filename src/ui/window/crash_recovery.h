#pragma once

#include <QObject>
#include <QString>

#include "tools/editor.h"

class QWidget;

namespace viv::ui {

class RecoveryKeeper;
class SizeBox;

class PictureCanvas;
class PictureDocument;

// Crash recovery in the window: a copy of the unsaved picture kept on the side (the keeper is
// told of every change and every save), and at start the offer of a picture that a program
// which ended without saving left behind.
class CrashRecovery : public QObject {
    Q_OBJECT

  public:
    // The size boxes set the grid of a recovered picture, as the user would.
    CrashRecovery(Editor& model, PictureCanvas& canvas, PictureDocument& document, QWidget* window,
                  SizeBox* cols, SizeBox* rows);

    // Newest first; the window holds one picture, so once one is recovered the others wait
    // for a later start.
    void offerRecoveredPictures();
    RecoveryKeeper* keeper() const { return Keeper; }

  private:
    // Tells the keeper whether the picture differs from the saved one; changed says the
    // picture changed since the last call.
    void tell(bool changed);

    Editor& Model;
    PictureCanvas& Canvas;
    PictureDocument& Document;
    QWidget* Window;
    SizeBox* Cols;
    SizeBox* Rows;
    RecoveryKeeper* Keeper;
    bool Due = false;  // the keeper was last told of unsaved changes
};

}  // namespace viv::ui
