/*
 * Replaces the accessibility interface Qt would make for a brush box. Installation registers a
 * factory, then asks for the box's interface and discards the answer if another factory made it.
 * Later queries reach the class here, which answers from the live widget and leaves the rest to
 * QAccessibleWidget.
 */
#include "ui/widgets/accessible_brush_box.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLineEdit>

#include "ui/widgets/brush_box.h"

namespace viv::ui {

namespace {

class AccessibleBrushBox : public QAccessibleWidget {
  public:
    explicit AccessibleBrushBox(BrushBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value) return box()->currentText();
        return QAccessibleWidget::text(type);
    }

    // The list first, then the edit field, as Qt's combo box has them.
    int childCount() const override { return box()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->lineEdit()) {
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        }
        return nullptr;
    }
    // Must mirror the order in child: the list is 0, the edit field 1, and anything else -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child->object() == box()->view()) return 0;
        if (box()->lineEdit() && child->object() == box()->lineEdit()) return 1;
        return -1;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    // Both actions toggle the list: shown when hidden, hidden when visible.
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) return;
        if (box()->view()->isVisible()) {
            box()->hidePopup();
        } else {
            box()->showPopup();
        }
    }

  private:
    // The cast holds because the factory builds this interface only for an object that
    // qobject_cast has accepted as a BrushBox.
    BrushBox* box() const { return static_cast<BrushBox*>(widget()); }
};

QAccessibleInterface* brushBoxInterface(const QString&, QObject* object) {
    auto* box = qobject_cast<BrushBox*>(object);
    // A null answer lets Qt try its other factories for every other object.
    return box ? new AccessibleBrushBox(box) : nullptr;
}

}  // namespace

void installAccessibleBrushBox(BrushBox* box) {
    QAccessible::installFactory(brushBoxInterface);  // once: Qt skips a factory it holds
    // The factory must be installed first, since this query creates an interface when none is
    // cached.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(box);
    if (made && !dynamic_cast<AccessibleBrushBox*>(made)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

}  // namespace viv::ui
