<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Affiche cette aide.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Affiche la version du programme.</source>
        <translation>Shows the program&apos;s version.</translation>
    </message>
    <message>
        <source>Écrit le dessin de FICHIER dans SORTIE, sans fenêtre. Le format suit le suffixe de SORTIE : .png, .svg, .html ou .txt (texte UTF-8).</source>
        <translation>Writes the picture of FILE to OUTPUT, with no window. The format follows OUTPUT&apos;s suffix: .png, .svg, .html or .txt (UTF-8 text).</translation>
    </message>
    <message>
        <source>SORTIE</source>
        <translation>OUTPUT</translation>
    </message>
    <message>
        <source>Échelle de l&apos;image PNG, de 1 à 4 : une cellule fait 8 x 15 pixels à l&apos;échelle 1 (par défaut).</source>
        <translation>Scale of the PNG image, 1 to 4: a cell is 8 x 15 pixels at scale 1 (the default).</translation>
    </message>
    <message>
        <source>%1 ou %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>Écrit le texte UTF-8 (SORTIE en .txt) en commentaire de code, de la FORME : %1.</source>
        <translation>Writes the UTF-8 text (OUTPUT in .txt) as a code comment, in the FORM: %1.</translation>
    </message>
    <message>
        <source>FORME</source>
        <translation>FORM</translation>
    </message>
    <message>
        <source>Écrit les traits du dessin (- | + et les pointes &lt; &gt; ^ v) en caractères Unicode de boîte, quel que soit le format, du STYLE : %1 (ascii, par défaut, les laisse tels quels).</source>
        <translation>Writes the picture&apos;s lines (- | + and the heads &lt; &gt; ^ v) as Unicode box-drawing characters, whatever the format, in the STYLE: %1 (ascii, the default, leaves them as they are).</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>STYLE</translation>
    </message>
    <message>
        <source>Il manque le style des traits après --lines : %1.</source>
        <translation>The line style is missing after --lines: %1.</translation>
    </message>
    <message>
        <source>Vivurovad : des dessins faits de caractères, sur une grille de cellules.</source>
        <translation>Vivurovad: pictures made of characters, on a grid of cells.</translation>
    </message>
    <message>
        <source>FICHIER</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Le dessin (fichier texte) à ouvrir, ou à exporter avec --export. Écrit en UTF-8, il fait demander à l&apos;ouverture s&apos;il faut le convertir en Windows-1252 ; --export en lit les octets tels quels.</source>
        <translation>The picture (a text file) to open, or to export with --export. When written in UTF-8, opening it asks whether to convert it to Windows-1252; --export reads its bytes as they are.</translation>
    </message>
    <message>
        <source>[FICHIER]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>%1 Voir « vivurovad --help ».</source>
        <translation>%1 See “vivurovad --help”.</translation>
    </message>
    <message>
        <source>Il manque la forme du commentaire après --comment : %1.</source>
        <translation>The comment form is missing after --comment: %1.</translation>
    </message>
    <message>
        <source>Forme de commentaire inconnue : %1 (au choix : %2).</source>
        <translation>Unknown comment form: %1 (choose from %2).</translation>
    </message>
    <message>
        <source>L&apos;option --comment ne va qu&apos;avec un export en texte UTF-8 (SORTIE en .txt), sous la forme %1.</source>
        <translation>The --comment option only goes with an export to UTF-8 text (OUTPUT in .txt), in the form %1.</translation>
    </message>
    <message>
        <source>Option inconnue : %1.</source>
        <translation>Unknown option: %1.</translation>
    </message>
    <message>
        <source>Un seul fichier à la fois : %1 est de trop.</source>
        <translation>One file at a time: %1 is one too many.</translation>
    </message>
    <message>
        <source>L&apos;option --scale ne va qu&apos;avec --export.</source>
        <translation>The --scale option only goes with --export.</translation>
    </message>
    <message>
        <source>L&apos;option --comment ne va qu&apos;avec --export.</source>
        <translation>The --comment option only goes with --export.</translation>
    </message>
    <message>
        <source>L&apos;option --lines ne va qu&apos;avec --export.</source>
        <translation>The --lines option only goes with --export.</translation>
    </message>
    <message>
        <source>Style de traits inconnu : %1 (au choix : %2).</source>
        <translation>Unknown line style: %1 (choose from %2).</translation>
    </message>
    <message>
        <source>Il manque le dessin à exporter, après --export SORTIE.</source>
        <translation>The picture to export is missing, after --export OUTPUT.</translation>
    </message>
</context>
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
    <name>ExportCommand</name>
    <message>
        <source>%1 dans le fichier %2</source>
        <translation>%1 in the file %2</translation>
    </message>
    <message>
        <source>Échelle invalide : %1 (un nombre entier de %2 à %3).</source>
        <translation>Invalid scale: %1 (a whole number from %2 to %3).</translation>
    </message>
    <message>
        <source>Format inconnu pour le fichier %1 : son nom doit finir par .png, .svg, .html ou .txt.</source>
        <translation>Unknown format for the file %1: its name must end in .png, .svg, .html or .txt.</translation>
    </message>
    <message>
        <source>%1 est le fichier %2 lui-même : il ne sera pas remplacé.</source>
        <translation>%1 is the file %2 itself: it will not be replaced.</translation>
    </message>
</context>
<context>
    <name>HistoryLabels</name>
    <message>
        <source>Effacer</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Blanchir</source>
        <translation>Blank</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Recharger</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Pavé</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Cercle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Remplissage</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Mode dessin</source>
        <translation>Draw Mode</translation>
    </message>
    <message>
        <source>Étiquette</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Cut</translation>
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
        <source>Frappe</source>
        <translation>Typing</translation>
    </message>
    <message>
        <source>Trait droit</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Courbe libre</source>
        <translation>Freehand</translation>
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
        <extracomment>What the paste did, then what its conversion changed, one count at a time.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>1 caractère remplacé par ?</source>
        <translation>1 character replaced with ?</translation>
    </message>
    <message>
        <source>%1 caractères remplacés par ?</source>
        <translation>%1 characters replaced with ?</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>qui finit par %1 et lui joindrait la ligne suivante</source>
        <translation>which ends in %1 and would join the next line to it</translation>
    </message>
    <message>
        <source>qui contient %1 et le fermerait</source>
        <translation>which holds %1 and would close it</translation>
    </message>
    <message>
        <source>Le commentaire %1 ne peut contenir la ligne %2 du dessin, %3 : la forme %4 le peut</source>
        <translation>The comment %1 cannot hold line %2 of the picture, %3: the form %4 can</translation>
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
    <name>ReplaceQuestion</name>
    <message>
        <source>&amp;Remplacer</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Le fichier « %1 » existe déjà. Le remplacer ?</source>
        <translation>The file “%1” already exists. Replace it?</translation>
    </message>
</context>
<context>
    <name>TextComments</name>
    <message>
        <source>Aucun</source>
        <translation>None</translation>
    </message>
    <message>
        <source>// C, C++, Java, JavaScript</source>
        <translation>// C, C++, Java, JavaScript</translation>
    </message>
    <message>
        <source># Shell, Python, YAML</source>
        <translation># Shell, Python, YAML</translation>
    </message>
    <message>
        <source>-- SQL, Lua, Haskell</source>
        <translation>-- SQL, Lua, Haskell</translation>
    </message>
    <message>
        <source>; Lisp, assembleur</source>
        <translation>; Lisp, assembly</translation>
    </message>
    <message>
        <source>/* */ Bloc C</source>
        <translation>/* */ C block</translation>
    </message>
    <message>
        <source>Bloc Markdown</source>
        <translation>Markdown block</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Ne peut ouvrir le fichier %1</source>
        <translation>Cannot open the file %1</translation>
    </message>
    <message>
        <source>Erreur à l&apos;enregistrement de flux</source>
        <translation>Stream write error</translation>
    </message>
    <message>
        <source>Le dessin a été enregistré dans « %1 », mais il pourrait ne pas survivre à une coupure de courant : le dossier n&apos;a pas pu être synchronisé</source>
        <translation>The picture was saved to “%1”, but it might not survive a power cut: its folder could not be synced</translation>
    </message>
    <message>
        <source>Ne peut créer le fichier %1</source>
        <translation>Cannot create the file %1</translation>
    </message>
    <message>
        <source>L&apos;export « %1 » est écrit, mais pourrait ne pas survivre à une coupure de courant : le dossier n&apos;a pas pu être synchronisé</source>
        <translation>The export “%1” is written, but it might not survive a power cut: its folder could not be synced</translation>
    </message>
</context>
<context>
    <name>UnicodeLines</name>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Unicode fins</source>
        <translation>Unicode thin</translation>
    </message>
    <message>
        <source>Unicode arrondis</source>
        <translation>Unicode rounded</translation>
    </message>
    <message>
        <source>Unicode doubles</source>
        <translation>Unicode double</translation>
    </message>
    <message>
        <source>Unicode épais</source>
        <translation>Unicode heavy</translation>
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
    <name>viv::ui::CanvasAsText</name>
    <message>
        <source>Dessin</source>
        <translation>Drawing</translation>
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
    <message numerus="yes">
        <source>%1 caractère de trait converti en ASCII</source>
        <translation>
            <numerusform>%1 line character turned into ASCII</numerusform>
            <numerusform>%1 line characters turned into ASCII</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 caractères de traits convertis en ASCII</source>
        <translation>
            <numerusform>%1 line character turned into ASCII</numerusform>
            <numerusform>%1 line characters turned into ASCII</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 caractère remplacé par « ? »</source>
        <translation>
            <numerusform>%1 character replaced with “?”</numerusform>
            <numerusform>%1 characters replaced with “?”</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 caractères remplacés par « ? »</source>
        <translation>
            <numerusform>%1 character replaced with “?”</numerusform>
            <numerusform>%1 characters replaced with “?”</numerusform>
        </translation>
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
    <name>viv::ui::ScreenReaderView</name>
    <message>
        <source>%1 (%2)</source>
        <comment>a tool&apos;s name and the key that chooses it</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Mode dessin</source>
        <translation>Draw Mode</translation>
    </message>
    <message>
        <source>Mode texte</source>
        <translation>Text Mode</translation>
    </message>
    <message>
        <source>Pinceau</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>Colonnes</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Lignes</source>
        <translation>Rows</translation>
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
