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

// The memo's lines, as one text so that a translation can break its lines where its own
// words fall.
QStringList TAboutBox::memoLines() {
    return tr("\n"
              "\n"
              "destiné\n"
              "à la création de dessins en mode texte ,à \n"
              "coups de\n"
              "@ # ~  % .....\n"
              "Et ,donc il faut le penser comme un faux \n"
              "traitement de \n"
              "texte...\n"
              "En effet on manipule ici des caractères.\n"
              "d'où , certains \n"
              "inconvéniants :\n"
              "-il faut utiliser le bouton droit pour dessiner .\n"
              "-une ligne blanche ne contient pas \n"
              "forcement rien\n"
              "(il peut y avoir des espaces)\n"
              "-la fonction remplir ne remplit que les \n"
              "espaces .\n"
              "\n"
              "C'est pour ca que j'ai inclu une fonction \n"
              "blanchir ,\n"
              "qui remplit toute la page d'espaces\n"
              "(alors que CLEAR efface tout)\n"
              "Deux modes sont aussi possibles :\n"
              "-mode texte ou on tape ses caractères\n"
              "comme avec un traitement de texte normal\n"
              "(presque, car il faut effacer ce sur quoi on \n"
              "ecrit )\n"
              "-un mode dessin  pour lequel on choisit le \n"
              "caractère à utiliser ds une liste,ou en\n"
              "le tapant soi-même ds la case .\n"
              "\n"
              "Voila j'espère que vous trouverez votre \n"
              "bonheur.\n"
              "Et, ne pestez pas ,SVP ,contre les \n"
              "quelques imperfections:\n"
              "ce n'est qu'un petit logiciel\n"
              ":-)\n"
              "Vivurovad 1.0.0\n"
              "Sources : le dépôt du projet Vivurovad\n"
              "\n"
              "\n"
              " \n"
              " ")
        .split(u'\n');
}

// A plain window rather than Qt's dialog kind, which a window manager may keep in front of the
// program's other windows; a title and a close button only, like a dialog's.
TAboutBox::TAboutBox()
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    // Closing the main window ends the program even while this one is shown.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("A propos"));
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

    OKButton = new QPushButton(tr("OK"), this);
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
