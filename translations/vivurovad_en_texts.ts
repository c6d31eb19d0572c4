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
        <source>Trait libre</source>
        <translation>Freehand</translation>
    </message>
    <message>
        <source>Ligne</source>
        <translation>Line</translation>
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
</TS>
