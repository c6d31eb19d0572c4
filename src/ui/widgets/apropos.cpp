#include "ui/widgets/apropos.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace viv::ui {

namespace {

const QColor kPurple(128, 0, 128);
const QColor kTeal(0, 128, 128);

QFont sansFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace

QStringList TAboutBox::memoLines() {
    return {
        QStringLiteral(""),
        QStringLiteral(""),
        QStringLiteral("destiné"),
        QStringLiteral("à la création de dessins en mode texte ,à "),
        QStringLiteral("coups de"),
        QStringLiteral("@ # ~  % ....."),
        QStringLiteral("Et ,donc il faut le penser comme un faux "),
        QStringLiteral("traitement de "),
        QStringLiteral("texte..."),
        QStringLiteral("En effet on manipule ici des caractères."),
        QStringLiteral("d'où , certains "),
        QStringLiteral("inconvéniants :"),
        QStringLiteral("-il faut utiliser le bouton droit pour dessiner ."),
        QStringLiteral("-une ligne blanche ne contient pas "),
        QStringLiteral("forcement rien"),
        QStringLiteral("(il peut y avoir des espaces)"),
        QStringLiteral("-la fonction remplir ne remplit que les "),
        QStringLiteral("espaces ."),
        QStringLiteral(""),
        QStringLiteral("C'est pour ca que j'ai inclu une fonction "),
        QStringLiteral("blanchir ,"),
        QStringLiteral("qui remplit toute la page d'espaces"),
        QStringLiteral("(alors que CLEAR efface tout)"),
        QStringLiteral("Deux modes sont aussi possibles :"),
        QStringLiteral("-mode texte ou on tape ses caractères"),
        QStringLiteral("comme avec un traitement de texte normal"),
        QStringLiteral("(presque, car il faut effacer ce sur quoi on "),
        QStringLiteral("ecrit )"),
        QStringLiteral("-un mode dessin  pour lequel on choisit le "),
        QStringLiteral("caractère à utiliser ds une liste,ou en"),
        QStringLiteral("le tapant soi-même ds la case ."),
        QStringLiteral(""),
        QStringLiteral("Voila j'espère que vous trouverez votre "),
        QStringLiteral("bonheur."),
        QStringLiteral("Et, ne pestez pas ,SVP ,contre les "),
        QStringLiteral("quelques imperfections:"),
        QStringLiteral("ce n'est qu'un petit logiciel"),
        QStringLiteral(":-)"),
        QStringLiteral("Vivurovad 1.0.0"),
        QStringLiteral("Sources : le dépôt du projet Vivurovad"),
        QStringLiteral(""),
        QStringLiteral(""),
        QStringLiteral(" "),
        QStringLiteral(" "),
    };
}

// A plain window rather than Qt's dialog kind, which a window manager may keep in front of the
// program's other windows; a title and a close button only, like a dialog's.
TAboutBox::TAboutBox()
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    // Closing the main window ends the program even while this one is shown.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("A propos"));
    setFixedSize(352, 213);
    setFont(sansFont(11, false));
    QPalette purple = palette();
    purple.setColor(QPalette::Window, kPurple);
    setPalette(purple);
    setAutoFillBackground(true);

    Panel1 = new QFrame(this);
    Panel1->setGeometry(8, 8, 337, 161);
    // A lowered outer edge around a raised inner one: an etched groove.
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setGeometry(8, 8, 321, 145);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFont(sansFont(11, true));
    QPalette teal = Memo1->palette();
    teal.setColor(QPalette::Text, kTeal);
    Memo1->setPalette(teal);
    Memo1->setPlainText(memoLines().join(u'\n'));

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setGeometry(7, 172, 338, 25);
    OKButton->setFont(sansFont(13, true));
    QPalette tealButton = OKButton->palette();
    tealButton.setColor(QPalette::ButtonText, kTeal);
    OKButton->setPalette(tealButton);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);

    // Centred on the screen once, here; an explicit position also keeps the dialog from
    // re-centring itself on the main window at every showing.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    move(screen.center() - rect().center());
}

void TAboutBox::OKButtonClick() {
    hide();
}

}  // namespace viv::ui
