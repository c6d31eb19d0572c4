<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>ConfirmBox</name>
    <message>
        <source>Boîte message</source>
        <translation>Message Box</translation>
    </message>
</context>
<context>
    <name>Cp1252Text</name>
    <message>
        <source>« %1 » (%2) n&apos;existe pas en Windows-1252</source>
        <translation>“%1” (%2) does not exist in Windows-1252</translation>
    </message>
</context>
<context>
    <name>PastedData</name>
    <message>
        <source>Collage impossible : le texte contient un caractère nul (U+0000)</source>
        <translation>Cannot paste: the text holds a null character (U+0000)</translation>
    </message>
    <message>
        <source>Collage impossible : le texte contient un retour chariot seul (U+000D)</source>
        <translation>Cannot paste: the text holds a lone carriage return (U+000D)</translation>
    </message>
    <message>
        <source>Collage impossible : bloc trop grand (%1 × %2 cases)</source>
        <translation>Cannot paste: block too large (%1 × %2 cells)</translation>
    </message>
    <message>
        <source>1 caractère refusé</source>
        <translation>1 character refused</translation>
    </message>
    <message>
        <source>%1 caractères refusés</source>
        <translation>%1 characters refused</translation>
    </message>
    <message>
        <source>Collage impossible : %1 ; %2</source>
        <translation>Cannot paste: %1; %2</translation>
    </message>
    <message>
        <source>1 caractère de trait converti en ASCII</source>
        <translation>1 line character turned into ASCII</translation>
    </message>
    <message>
        <source>%1 caractères de traits convertis en ASCII</source>
        <translation>%1 line characters turned into ASCII</translation>
    </message>
    <message>
        <source>Collage : %1</source>
        <translation>Paste: %1</translation>
    </message>
    <message>
        <source>Collage : aucun commentaire trouvé, texte collé tel quel</source>
        <translation>Paste: no comment found, text pasted as it is</translation>
    </message>
    <message>
        <source>%1 ; %2</source>
        <extracomment>What the paste did, then how many characters it turned into ASCII lines.</extracomment>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>RecoveryPrompt</name>
    <message>
        <source>dd/MM/yyyy &apos;à&apos; HH:mm</source>
        <translation>yyyy-MM-dd &apos;at&apos; HH:mm</translation>
    </message>
    <message>
        <source>Un dessin non enregistré du %1 a été retrouvé. Le récupérer ?</source>
        <translation>An unsaved picture from %1 was found. Recover it?</translation>
    </message>
    <message>
        <source>&amp;Récupérer</source>
        <translation>&amp;Recover</translation>
    </message>
    <message>
        <source>&amp;Supprimer</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Plus tard</source>
        <translation>&amp;Later</translation>
    </message>
</context>
<context>
    <name>viv::ui::AttachedLinesItem</name>
    <message>
        <source>Traits attachés</source>
        <translation>Attached Lines</translation>
    </message>
</context>
<context>
    <name>viv::ui::CharacterTable</name>
    <message>
        <source>Table des caractères</source>
        <translation>Character Table</translation>
    </message>
    <message>
        <source>Derniers pinceaux</source>
        <translation>Recent brushes</translation>
    </message>
</context>
<context>
    <name>viv::ui::ClipboardItems</name>
    <message>
        <source>Couper</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Coller un commentaire</source>
        <translation>Paste Comment</translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>viv::ui::DrawingAids</name>
    <message>
        <source>Traits ASCII</source>
        <translation>ASCII Lines</translation>
    </message>
    <message>
        <source>Table des caractères...</source>
        <translation>Character Table...</translation>
    </message>
</context>
<context>
    <name>viv::ui::ExportAndPrint</name>
    <message>
        <source>Exporter...</source>
        <translation>Export...</translation>
    </message>
</context>
<context>
    <name>viv::ui::ExportDialog</name>
    <message>
        <source>Image PNG</source>
        <translation>PNG Image</translation>
    </message>
    <message>
        <source>Image SVG</source>
        <translation>SVG Image</translation>
    </message>
    <message>
        <source>Page HTML</source>
        <translation>HTML Page</translation>
    </message>
    <message>
        <source>Texte UTF-8</source>
        <translation>UTF-8 Text</translation>
    </message>
    <message>
        <source>&amp;Remplacer</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Échelle PNG :</source>
        <translation>PNG scale:</translation>
    </message>
    <message>
        <source>&amp;Commentaire</source>
        <translation>&amp;Comment</translation>
    </message>
    <message>
        <source>&amp;Traits</source>
        <translation>Line s&amp;tyle</translation>
    </message>
    <message>
        <source>« %1 » est le fichier du dessin : l&apos;exporter ici remplacera le dessin enregistré par un export. Continuer ?</source>
        <translation>“%1” is the picture&apos;s own file: exporting here will replace the saved picture with an export. Continue?</translation>
    </message>
    <message>
        <source>Le fichier « %1 » existe déjà. Le remplacer ?</source>
        <translation>The file “%1” already exists. Replace it?</translation>
    </message>
</context>
<context>
    <name>viv::ui::FileChanges</name>
    <message>
        <source>Le fichier « %1 » n&apos;existe plus.</source>
        <translation>The file “%1” no longer exists.</translation>
    </message>
    <message>
        <source>Le fichier « %1 » a été modifié par un autre programme. Le recharger ?</source>
        <translation>The file “%1” was changed by another program. Reload it?</translation>
    </message>
    <message>
        <source>Recharger</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Ignorer</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Le fichier « %1 » a été modifié par un autre programme. Le recharger ? Vos modifications non enregistrées seront remplacées.</source>
        <translation>The file “%1” was changed by another program. Reload it? Your unsaved changes will be replaced.</translation>
    </message>
    <message>
        <source>&amp;Recharger</source>
        <translation>&amp;Reload</translation>
    </message>
    <message>
        <source>&amp;Ignorer</source>
        <translation>&amp;Ignore</translation>
    </message>
    <message>
        <source>Le fichier « %1 » a été modifié par un autre programme depuis son ouverture. L&apos;écraser ?</source>
        <translation>The file “%1” was changed by another program since it was opened. Overwrite it?</translation>
    </message>
    <message>
        <source>Écraser</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>viv::ui::HistoryItems</name>
    <message>
        <source>%1 : %2</source>
        <extracomment>An Édition item and the name of the step it would undo or redo: &quot;Annuler : Ligne&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&amp;Édition</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Rétablir</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>viv::ui::LabelTyping</name>
    <message>
        <source>Étiquette</source>
        <translation>Label</translation>
    </message>
</context>
<context>
    <name>viv::ui::PictureDocument</name>
    <message>
        <source>Le fichier « %1 » semble écrit en UTF-8. Le convertir en Windows-1252 ?</source>
        <translation>The file “%1” seems to be written in UTF-8. Convert it to Windows-1252?</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>Garder les octets</source>
        <translation>Keep the Bytes</translation>
    </message>
    <message>
        <source>Fichier converti d&apos;UTF-8 en Windows-1252 : %1, %2</source>
        <translation>File converted from UTF-8 to Windows-1252: %1, %2</translation>
    </message>
    <message>
        <source>%1 caractère de trait converti en ASCII</source>
        <translation>%1 line character turned into ASCII</translation>
    </message>
    <message>
        <source>%1 caractères de traits convertis en ASCII</source>
        <translation>%1 line characters turned into ASCII</translation>
    </message>
    <message>
        <source>%1 caractère remplacé par « ? »</source>
        <translation>%1 character replaced with “?”</translation>
    </message>
    <message>
        <source>%1 caractères remplacés par « ? »</source>
        <translation>%1 characters replaced with “?”</translation>
    </message>
    <message>
        <source>Fichier texte (*.txt)</source>
        <translation>Text file (*.txt)</translation>
    </message>
    <message>
        <source>Tout fichier (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Adapter le fichier a la bonne taille?</source>
        <translation>Fit the file to the right size?</translation>
    </message>
    <message>
        <source>Le dessin a été modifié. Enregistrer les modifications ?</source>
        <translation>The picture has been changed. Save the changes?</translation>
    </message>
    <message>
        <source>&amp;Enregistrer</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Ne pas enregistrer</source>
        <translation>Do&amp;n&apos;t Save</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>viv::ui::RecentFilesAndDrops</name>
    <message>
        <source>Fichiers récents</source>
        <translation>Recent Files</translation>
    </message>
</context>
<context>
    <name>viv::ui::SelectionActions</name>
    <message>
        <source>Sélection</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Collage transparent</source>
        <translation>Transparent Paste</translation>
    </message>
    <message>
        <source>Retourner horizontalement</source>
        <translation>Flip Horizontally</translation>
    </message>
    <message>
        <source>Retourner verticalement</source>
        <translation>Flip Vertically</translation>
    </message>
    <message>
        <source>Pivoter d&apos;un quart de tour</source>
        <translation>Rotate a Quarter Turn</translation>
    </message>
    <message>
        <source>%1 impossible : le bloc tourné sortirait de la grille</source>
        <translation>%1: not possible, the turned block would go off the grid</translation>
    </message>
</context>
<context>
    <name>viv::ui::SidePanel</name>
    <message>
        <source>EFFACER votre chef-d&apos;oeuvre ??</source>
        <translation>ERASE your masterpiece??</translation>
    </message>
    <message>
        <source>BLANCHIR votre chef-d&apos;oeuvre ??</source>
        <translation>BLANK your masterpiece??</translation>
    </message>
</context>
<context>
    <name>viv::ui::TAboutBox</name>
    <message>
        <source>

destiné
à la création de dessins en mode texte ,à 
coups de
@ # ~  % .....
Et ,donc il faut le penser comme un faux 
traitement de 
texte...
En effet on manipule ici des caractères.
d&apos;où , certains 
inconvéniants :
-il faut utiliser le bouton droit pour dessiner .
-une ligne blanche ne contient pas 
forcement rien
(il peut y avoir des espaces)
-la fonction remplir ne remplit que les 
espaces .

C&apos;est pour ca que j&apos;ai inclu une fonction 
blanchir ,
qui remplit toute la page d&apos;espaces
(alors que CLEAR efface tout)
Deux modes sont aussi possibles :
-mode texte ou on tape ses caractères
comme avec un traitement de texte normal
(presque, car il faut effacer ce sur quoi on 
ecrit )
-un mode dessin  pour lequel on choisit le 
caractère à utiliser ds une liste,ou en
le tapant soi-même ds la case .

Voila j&apos;espère que vous trouverez votre 
bonheur.
Et, ne pestez pas ,SVP ,contre les 
quelques imperfections:
ce n&apos;est qu&apos;un petit logiciel
:-)
Vivurovad 1.0.0
Sources : le dépôt du projet Vivurovad


 
 </source>
        <translation>

meant
for making pictures in text mode, out
of
@ # ~  % .....
So, think of it as a make-believe word
processor...

Indeed, what you handle here are characters,
hence a few
drawbacks:
-you draw with the right button.
-a blank line does not necessarily
hold nothing
(there may be spaces)
-the fill function fills only
spaces.

That is why I included a blank
function,
which fills the whole page with spaces
(whereas CLEAR erases everything)
Two modes are possible as well:
-text mode, where you type your characters
as in an ordinary word processor
(almost, since you must erase what you
write over)
-a draw mode, where you choose the
character to use from a list, or
type it yourself in the box.

There: I hope you will find what
you are looking for.
And please, do not curse the
few flaws:
it is only a small program
:-)
Vivurovad 1.0.0
Sources: the Vivurovad project&apos;s repository


 
 </translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>viv::ui::TForm1</name>
    <message>
        <source>CLEAR</source>
        <translation>CLEAR</translation>
    </message>
    <message>
        <source>&amp;Blanchir</source>
        <translation>&amp;Blank</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>What about a propos..</source>
        <translation>About Vivurovad...</translation>
    </message>
</context>
<context>
    <name>viv::ui::UnicodeLinesView</name>
    <message>
        <source>Traits Unicode</source>
        <translation>Unicode Lines</translation>
    </message>
</context>
<context>
    <name>viv::ui::ZoomItems</name>
    <message>
        <source>&amp;Affichage</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Zoom avant</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom arrière</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Taille réelle</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
</context>
</TS>
