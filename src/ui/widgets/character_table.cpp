/*
 * Builds a separate window from two character grids and a label between them. Hovering over either
 * grid rewrites the label, and a click in either leaves through the same chosen signal. The recent
 * row changes only through noteBrush(), so a click here does not by itself reorder it.
 */
#include "ui/widgets/character_table.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "canvas/cp1252.h"
#include "ui/render/cp1252_text.h"
#include "ui/widgets/character_cells.h"

namespace viv::ui {

namespace {

std::vector<unsigned char> printableCodes() {
    std::vector<unsigned char> codes;
    // The counter is an int because an unsigned char would wrap from 0xFF back to 0 and the loop
    // would not end.
    for (int code = 0x20; code <= 0xFF; ++code) {
        if (viv::IsPrintableCp1252(static_cast<unsigned char>(code))) codes.push_back(code);
    }
    return codes;
}

}  // namespace

CharacterTable::CharacterTable(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("Table des caractères"));

    Characters = new CharacterCells(kPerRow, 1, this);
    Characters->setCodes(printableCodes());
    CodeLabel = new QLabel(this);
    // Holds a line's height while the label is empty; the layout fixes the window to its size
    // hint.
    CodeLabel->setMinimumHeight(CodeLabel->fontMetrics().height() + 4);
    auto* recentCaption = new QLabel(tr("Derniers pinceaux"), this);
    RecentBrushes = new CharacterCells(kRecentCount, 1, this);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(Characters);
    layout->addWidget(CodeLabel);
    layout->addWidget(recentCaption);
    layout->addWidget(RecentBrushes);

    for (CharacterCells* cells : {Characters, RecentBrushes}) {
        connect(cells, &CharacterCells::hovered, this,
                [this](int code) { CodeLabel->setText(codeText(code)); });
        connect(cells, &CharacterCells::clicked, this, &CharacterTable::chosen);
    }
}

QString CharacterTable::codeText(int code) {
    if (code < 0) return {};
    const QString digits = QString::number(code, 16).toUpper().rightJustified(2, u'0');
    return QStringLiteral("0x") + digits + u' ' + fromCp1252(static_cast<unsigned char>(code));
}

void CharacterTable::noteBrush(unsigned char code) {
    std::vector<unsigned char> recent = RecentBrushes->codes();
    // Repeating the newest brush changes nothing, so the row is left alone.
    if (!recent.empty() && recent.front() == code) return;
    // Taking the old entry out first keeps codes unique: with A B C, noting C gives C A B.
    recent.erase(std::remove(recent.begin(), recent.end(), code), recent.end());
    recent.insert(recent.begin(), code);
    if (recent.size() > kRecentCount) recent.resize(kRecentCount);
    RecentBrushes->setCodes(std::move(recent));
}

void CharacterTable::showBeside(const QWidget* main) {
    if (!Placed) {
        // Before the first show the layout has not yet set the size that the placing below needs.
        adjustSize();
        constexpr int kGap = 8;
        const QRect screen = main->screen()->availableGeometry();
        const QRect beside = main->frameGeometry();
        // The frame is not known before the window shows: the main window's stands for it.
        const QSize size = this->size() + (beside.size() - main->geometry().size());
        // QRect::right() is the last pixel inside: a frame at 100, 800 wide, has right() 899, so x
        // is 908.
        int x = beside.right() + 1 + kGap;
        if (x + size.width() > screen.right() + 1) {
            // No room on the right: on the left, or else over the main window's right
            // edge, inside the screen.
            const int left = beside.left() - kGap - size.width();
            x = left >= screen.left() ? left : screen.right() + 1 - size.width();
        }
        // Keeps clamp's upper bound from falling below its lower one when the window is taller
        // than the screen.
        const int lowest = std::max(screen.top(), screen.bottom() + 1 - size.height());
        move(std::max(x, screen.left()), std::clamp(beside.top(), screen.top(), lowest));
        Placed = true;
    }
    show();
    raise();
    activateWindow();
}

void CharacterTable::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace viv::ui
