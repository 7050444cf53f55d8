<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AdjustPhotoDialogForm</name>
    <message>
        <source>Adjust Photograph</source>
        <translation>Ajuster la photo</translation>
    </message>
    <message>
        <source>&amp;Brightness:</source>
        <translation>&amp;Luminosité :</translation>
    </message>
    <message>
        <source>Darker to the left (black at the end), lighter to the right (white at the end)</source>
        <translation>Plus sombre vers la gauche (noir au bout), plus clair vers la droite (blanc au bout)</translation>
    </message>
    <message>
        <source>&amp;Contrast:</source>
        <translation>&amp;Contraste :</translation>
    </message>
    <message>
        <source>Flatter to the left (grey at the end), harder to the right</source>
        <translation>Plus doux vers la gauche (gris au bout), plus dur vers la droite</translation>
    </message>
    <message>
        <source>&amp;Saturation:</source>
        <translation>&amp;Saturation :</translation>
    </message>
    <message>
        <source>Paler colours to the left (grey at the end), deeper to the right</source>
        <translation>Couleurs plus pâles vers la gauche (gris au bout), plus intenses vers la droite</translation>
    </message>
    <message>
        <source>&amp;Dither strength:</source>
        <translation>Intensité du &amp;tramage :</translation>
    </message>
</context>
<context>
    <name>AppearanceDialogForm</name>
    <message>
        <source>Appearance Setup</source>
        <translation>Réglages d&apos;affichage</translation>
    </message>
    <message>
        <source>General Offset</source>
        <translation>Décalage global</translation>
    </message>
    <message>
        <source>Red Offset = Base</source>
        <translation>Rouge = base</translation>
    </message>
    <message>
        <source>Green Offset</source>
        <translation>Décalage vert</translation>
    </message>
    <message>
        <source>Blue Offset</source>
        <translation>Décalage bleu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Lines the colours up on the display: every export turns the picture, and green and blue against red, by these sectors (1/256 of a turn).</source>
        <translation>Aligne les couleurs sur l&apos;afficheur : chaque export tourne l&apos;image, et le vert et le bleu par rapport au rouge, de ces secteurs (1/256 de tour).</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>EditorWindowForm</name>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Calquer</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Dim.</translation>
    </message>
    <message>
        <source>Color Threshold</source>
        <translation>Seuil de couleur</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>V</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Dessin</translation>
    </message>
    <message>
        <source>&amp;Photo</source>
        <translation>&amp;Photo</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>&amp;Arearance Setup</source>
        <translation>Réglages d&apos;&amp;affichage</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;À propos</translation>
    </message>
</context>
<context>
    <name>RingTextDialogForm</name>
    <message>
        <source>Text along a Ring</source>
        <translation>Texte le long d&apos;un anneau</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>Height in rings:</source>
        <translation>Hauteur en anneaux :</translation>
    </message>
    <message>
        <source>How many rings the capitals take</source>
        <translation>Nombre d&apos;anneaux qu&apos;occupent les majuscules</translation>
    </message>
    <message>
        <source>Outer ring:</source>
        <translation>Anneau extérieur :</translation>
    </message>
    <message>
        <source>The ring the text reaches out to: 0 is the innermost, 31 the outermost</source>
        <translation>L&apos;anneau jusqu&apos;où s&apos;étend le texte : 0 est le plus intérieur, 31 le plus extérieur</translation>
    </message>
    <message>
        <source>Centred at:</source>
        <translation>Centré à :</translation>
    </message>
    <message>
        <source>Degrees clockwise from the right, as the sectors count: 270 is the top, 90 the bottom</source>
        <translation>Degrés dans le sens horaire depuis la droite, comme comptent les secteurs : 270 en haut, 90 en bas</translation>
    </message>
    <message>
        <source>Feet toward:</source>
        <translation>Pied des lettres vers :</translation>
    </message>
    <message>
        <source>the centre (upright at the top)</source>
        <translation>le centre (à l&apos;endroit en haut)</translation>
    </message>
    <message>
        <source>the rim (upright at the bottom)</source>
        <translation>le bord (à l&apos;endroit en bas)</translation>
    </message>
    <message>
        <source>A smaller height, or an outer ring further out, holds more letters</source>
        <translation>Une hauteur plus petite, ou un anneau extérieur plus éloigné, contient plus de lettres</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>Contour :</translation>
    </message>
    <message>
        <source>A ring of dots in another colour round the letters, so that they can be read over a photograph</source>
        <translation>Une bordure de points d&apos;une autre couleur autour des lettres, pour qu&apos;elles restent lisibles sur une photo</translation>
    </message>
    <message>
        <source>The colour of the dots round the letters</source>
        <translation>La couleur des points autour des lettres</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::AdjustPhotoDialog</name>
    <message>
        <source>How far the dither mixes the colours: at 0 % each dot takes the nearest colour</source>
        <translation>Dans quelle mesure le tramage mélange les couleurs : à 0 %, chaque point prend la couleur la plus proche</translation>
    </message>
    <message>
        <source>Only a dithered trace has a strength: turn on Photo &gt; Dither first</source>
        <translation>Seul un calque tramé a une intensité : activez d&apos;abord Photo &gt; Tramage</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::AppearanceDialog</name>
    <message>
        <source>Turns the whole picture on the display, in sectors; positive turns clockwise</source>
        <translation>Tourne toute l&apos;image sur l&apos;afficheur, en secteurs ; une valeur positive tourne dans le sens horaire</translation>
    </message>
    <message>
        <source>Turns the green LEDs against the red ones, in sectors</source>
        <translation>Tourne les LED vertes par rapport aux rouges, en secteurs</translation>
    </message>
    <message>
        <source>Turns the blue LEDs against the red ones, in sectors</source>
        <translation>Tourne les LED bleues par rapport aux rouges, en secteurs</translation>
    </message>
    <message>
        <source>The red LEDs are where the others are turned from</source>
        <translation>Les LED rouges sont la référence des autres</translation>
    </message>
    <message>
        <source>The general offset as an angle: 0 points right</source>
        <translation>Le décalage global sous forme d&apos;angle : 0 pointe vers la droite</translation>
    </message>
    <message>
        <source>The offsets are kept in offset.dat when the editor ends</source>
        <translation>Les décalages sont enregistrés dans offset.dat à la fermeture de l&apos;éditeur</translation>
    </message>
    <message>
        <source>Set all three offsets to 0</source>
        <translation>Remettre les trois décalages à 0</translation>
    </message>
    <message>
        <source>Close the dialog and keep the offsets as they are</source>
        <translation>Fermer la boîte de dialogue et garder les décalages tels quels</translation>
    </message>
    <message>
        <source>General offset</source>
        <translation>Décalage global</translation>
    </message>
    <message>
        <source>Green offset</source>
        <translation>Décalage vert</translation>
    </message>
    <message>
        <source>Blue offset</source>
        <translation>Décalage bleu</translation>
    </message>
    <message>
        <source>The offsets on the display</source>
        <translation>Les décalages sur l&apos;afficheur</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::AsSeenWindow</name>
    <message>
        <source>As the Display Shows It</source>
        <translation>Tel que l&apos;afficheur le montre</translation>
    </message>
    <message>
        <source>The picture as a viewer sees the spinning display: the LEDs&apos; light mixed and blurred as the eye blurs it from the viewing distance.</source>
        <translation>L&apos;image telle qu&apos;un spectateur voit l&apos;afficheur en rotation : la lumière des LED mélangée et floutée comme l&apos;œil la voit à la distance d&apos;observation.</translation>
    </message>
    <message>
        <source>Viewing distance</source>
        <translation>Distance d&apos;observation</translation>
    </message>
    <message>
        <source>How far the viewer stands: the blur of their eye, in canvas pixels (one ring is 10 pixels wide).</source>
        <translation>La distance du spectateur : le flou de son œil, en pixels du canevas (un anneau fait 10 pixels de large).</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tourner</translation>
    </message>
    <message>
        <source>Turns the picture at the speed beside, to judge it in motion.</source>
        <translation>Fait tourner l&apos;image à la vitesse indiquée à côté, pour la juger en mouvement.</translation>
    </message>
    <message>
        <source>How fast the picture turns, in turns a minute.</source>
        <translation>La vitesse de rotation de l&apos;image, en tours par minute.</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>1 turn a minute</source>
        <translation>1 tour par minute</translation>
    </message>
    <message>
        <source>%1 turns a minute</source>
        <translation>%1 tours par minute</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::DrawingTool</name>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Pick Colour</source>
        <translation>Prélever la couleur</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::EditorSession</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Text along a Ring</source>
        <translation>Texte le long d&apos;un anneau</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Calquer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::EditorWindow</name>
    <message>
        <source>The picture has changes that were not saved.
Do you want to save them before you open another project?</source>
        <translation>L&apos;image contient des modifications non enregistrées.
Voulez-vous les enregistrer avant d&apos;ouvrir un autre projet ?</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Remove it from Open Recent?</source>
        <translation>Le retirer des fichiers récents ?</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 exporté</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Pick Colour</source>
        <translation>Prélever la couleur</translation>
    </message>
    <message>
        <source>Symmetry: off</source>
        <translation>Symétrie : désactivée</translation>
    </message>
    <message>
        <source>Symmetry: mirror</source>
        <translation>Symétrie : miroir</translation>
    </message>
    <message>
        <source>Symmetry: %1-fold + mirror</source>
        <translation>Symétrie : ordre %1 + miroir</translation>
    </message>
    <message>
        <source>Symmetry: %1-fold</source>
        <translation>Symétrie : ordre %1</translation>
    </message>
    <message>
        <source>Ring %1, sector %2</source>
        <translation>Anneau %1, secteur %2</translation>
    </message>
    <message>
        <source>The ring and sector of the dot under the pointer</source>
        <translation>Anneau et secteur du point sous le pointeur</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Outil : %1</translation>
    </message>
    <message>
        <source>The tool a press on the canvas draws with (Tools, Draw)</source>
        <translation>L&apos;outil avec lequel un clic sur le canevas dessine (Outils, Dessin)</translation>
    </message>
    <message>
        <source>The symmetry every tool paints under (Draw &gt; Symmetry)</source>
        <translation>La symétrie appliquée par chaque outil (Dessin &gt; Symétrie)</translation>
    </message>
    <message>
        <source>Dither: off</source>
        <translation>Tramage : désactivé</translation>
    </message>
    <message>
        <source>How Trace turns the photograph into dots (Photo &gt; Dither)</source>
        <translation>Comment Calquer transforme la photo en points (Photo &gt; Tramage)</translation>
    </message>
    <message>
        <source>Dither: on</source>
        <translation>Tramage : activé</translation>
    </message>
    <message>
        <source>Turn the photograph under the dots into the eight colours, mixing them by dithering (Photo &gt; Dither is on)</source>
        <translation>Convertir la photo sous les points dans les huit couleurs, en les mélangeant par tramage (Photo &gt; Tramage est activé)</translation>
    </message>
    <message>
        <source>Turn what lies under each dot into one of the eight colours, by the thresholds</source>
        <translation>Convertir ce qui se trouve sous chaque point en une des huit couleurs, selon les seuils</translation>
    </message>
    <message>
        <source>Offsets: %1, %2, %3</source>
        <translation>Décalages : %1, %2, %3</translation>
    </message>
    <message>
        <source>Every export is shifted by the colour offsets: general %1, green %2, blue %3 sectors. Click to change them in Appearance Setup.</source>
        <translation>Chaque export est décalé des décalages de couleur : global %1, vert %2, bleu %3 secteurs. Cliquez pour les modifier dans Réglages d&apos;affichage.</translation>
    </message>
    <message>
        <source>For help and contact, see the README of the Whirlan project.</source>
        <translation>Pour obtenir de l&apos;aide ou nous contacter, consultez le README du projet Whirlan.</translation>
    </message>
    <message>
        <source>For help and contact, see the README of the Whirlan project: %1</source>
        <translation>Pour obtenir de l&apos;aide ou nous contacter, consultez le README du projet Whirlan : %1</translation>
    </message>
    <message>
        <source>Whirlan Editor, written by the Whirlan project&apos;s developers as a team.</source>
        <translation>Whirlan Editor, écrit en équipe par les développeurs du projet Whirlan.</translation>
    </message>
    <message>
        <source>About Whirlan Editor</source>
        <translation>À propos de Whirlan Editor</translation>
    </message>
    <message>
        <source>Do you want to exit?</source>
        <translation>Voulez-vous quitter ?</translation>
    </message>
    <message>
        <source>The picture has changes that were not saved.
Do you want to save them before you exit?</source>
        <translation>L&apos;image contient des modifications non enregistrées.
Voulez-vous les enregistrer avant de quitter ?</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>2-fold</source>
        <translation>Ordre 2</translation>
    </message>
    <message>
        <source>4-fold</source>
        <translation>Ordre 4</translation>
    </message>
    <message>
        <source>8-fold</source>
        <translation>Ordre 8</translation>
    </message>
    <message>
        <source>16-fold</source>
        <translation>Ordre 16</translation>
    </message>
    <message>
        <source>Text along a Ring...</source>
        <translation>Texte le long d&apos;un anneau...</translation>
    </message>
    <message>
        <source>Symmetry</source>
        <translation>Symétrie</translation>
    </message>
    <message>
        <source>Mirror Images</source>
        <translation>Images miroir</translation>
    </message>
    <message>
        <source>Whirlan Projects *.POV</source>
        <translation>Projets Whirlan *.POV</translation>
    </message>
    <message>
        <source>Binary Memory Files *.BIN</source>
        <translation>Fichiers mémoire binaires *.BIN</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Draw in red</source>
        <translation>Dessiner en rouge</translation>
    </message>
    <message>
        <source>Draw in yellow</source>
        <translation>Dessiner en jaune</translation>
    </message>
    <message>
        <source>Draw in green</source>
        <translation>Dessiner en vert</translation>
    </message>
    <message>
        <source>Draw in cyan</source>
        <translation>Dessiner en cyan</translation>
    </message>
    <message>
        <source>Draw in blue</source>
        <translation>Dessiner en bleu</translation>
    </message>
    <message>
        <source>Draw in magenta</source>
        <translation>Dessiner en magenta</translation>
    </message>
    <message>
        <source>Draw in white</source>
        <translation>Dessiner en blanc</translation>
    </message>
    <message>
        <source>Zoom 1x, the whole disc</source>
        <translation>Zoom 1x, le disque entier</translation>
    </message>
    <message>
        <source>Zoom 2x (not available)</source>
        <translation>Zoom 2x (non disponible)</translation>
    </message>
    <message>
        <source>Zoom 4x (not available)</source>
        <translation>Zoom 4x (non disponible)</translation>
    </message>
    <message>
        <source>Zoom 8x (not available)</source>
        <translation>Zoom 8x (non disponible)</translation>
    </message>
    <message>
        <source>Switch every dot off</source>
        <translation>Éteindre tous les points</translation>
    </message>
    <message>
        <source>Give every dot the opposite colour: red and cyan, black and white swap</source>
        <translation>Donner à chaque point la couleur opposée : rouge et cyan, noir et blanc s&apos;échangent</translation>
    </message>
    <message>
        <source>Point: set the dot under the pointer (right button: erase)</source>
        <translation>Point : allumer le point sous le pointeur (bouton droit : effacer)</translation>
    </message>
    <message>
        <source>Pen: set the dots under the pointer while you drag (right button: erase)</source>
        <translation>Stylo : allumer les points sous le pointeur pendant le glissement (bouton droit : effacer)</translation>
    </message>
    <message>
        <source>Line: drag a line and set the dots along it</source>
        <translation>Ligne : tracer une ligne et allumer les points le long de celle-ci</translation>
    </message>
    <message>
        <source>Circle: drag an ellipse from its centre and set the dots on it</source>
        <translation>Cercle : tracer une ellipse depuis son centre et allumer les points dessus</translation>
    </message>
    <message>
        <source>Lay a photograph under the grid to trace it (Esc)</source>
        <translation>Placer une photo sous la grille pour la calquer (Échap)</translation>
    </message>
    <message>
        <source>Take the photograph away</source>
        <translation>Retirer la photo</translation>
    </message>
    <message>
        <source>Where the photograph&apos;s top left corner lies: x above, y below</source>
        <translation>Position du coin supérieur gauche de la photo : x en haut, y en bas</translation>
    </message>
    <message>
        <source>The photograph&apos;s width above, its height below</source>
        <translation>La largeur de la photo en haut, sa hauteur en bas</translation>
    </message>
    <message>
        <source>Red threshold of Trace</source>
        <translation>Seuil du rouge pour Calquer</translation>
    </message>
    <message>
        <source>Green threshold of Trace</source>
        <translation>Seuil du vert pour Calquer</translation>
    </message>
    <message>
        <source>Blue threshold of Trace</source>
        <translation>Seuil du bleu pour Calquer</translation>
    </message>
    <message>
        <source>Show the picture in small at the top right</source>
        <translation>Afficher l&apos;image en petit en haut à droite</translation>
    </message>
    <message>
        <source>Photograph&apos;s left edge</source>
        <translation>Bord gauche de la photo</translation>
    </message>
    <message>
        <source>Photograph&apos;s top edge</source>
        <translation>Bord supérieur de la photo</translation>
    </message>
    <message>
        <source>Photograph&apos;s width</source>
        <translation>Largeur de la photo</translation>
    </message>
    <message>
        <source>Photograph&apos;s height</source>
        <translation>Hauteur de la photo</translation>
    </message>
    <message>
        <source>Red threshold</source>
        <translation>Seuil du rouge</translation>
    </message>
    <message>
        <source>Green threshold</source>
        <translation>Seuil du vert</translation>
    </message>
    <message>
        <source>Blue threshold</source>
        <translation>Seuil du bleu</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a scroll bar&apos;s tip: what it sets, its value</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>The manual is not installed.</source>
        <translation>Le manuel n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Whirlan &amp;Manual</source>
        <translation>&amp;Manuel de Whirlan</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Tramage</translation>
    </message>
    <message>
        <source>Cover the Disc</source>
        <translation>Couvrir le disque</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <source>Files *.JPG,*.BMP,*.GIF</source>
        <translation>Fichiers *.JPG,*.BMP,*.GIF</translation>
    </message>
    <message>
        <source>Load Picture</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>View &gt; Zoom In (Ctrl++), Zoom Out (Ctrl+-), Actual Size (Ctrl+0), or Ctrl and the mouse wheel</source>
        <translation>Affichage &gt; Zoom avant (Ctrl++), Zoom arrière (Ctrl+-), Taille réelle (Ctrl+0), ou Ctrl et la molette de la souris</translation>
    </message>
    <message>
        <source>As the &amp;Display Shows It</source>
        <translation>Tel que l&apos;a&amp;fficheur le montre</translation>
    </message>
    <message>
        <source>Send to &amp;Display</source>
        <translation>Envoyer à l&apos;&amp;afficheur</translation>
    </message>
    <message>
        <source>Open the picture in the loader, whirlan-programmer, to write it into the display</source>
        <translation>Ouvrir l&apos;image dans le programme de chargement, whirlan-programmer, pour l&apos;écrire dans l&apos;afficheur</translation>
    </message>
    <message>
        <source>Send to Display needs the loader, %1, and it is neither in %2 nor on the PATH.</source>
        <translation>Envoyer à l&apos;afficheur a besoin du programme de chargement, %1, qui n&apos;est ni dans %2 ni dans le PATH.</translation>
    </message>
    <message>
        <source>Send to Display could not write the image into %1: %2</source>
        <translation>Envoyer à l&apos;afficheur n&apos;a pas pu écrire l&apos;image dans %1 : %2</translation>
    </message>
    <message>
        <source>The loader %1 could not be started: %2</source>
        <translation>Le programme de chargement %1 n&apos;a pas pu être lancé : %2</translation>
    </message>
    <message>
        <source>Opened in the loader: %1</source>
        <translation>Ouvert dans le programme de chargement : %1</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>off</source>
        <translation>éteint</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Draw in this colour</source>
        <translation>Dessiner dans cette couleur</translation>
    </message>
    <message>
        <source>Photo left edge</source>
        <translation>Bord gauche de la photo</translation>
    </message>
    <message>
        <source>Photo top edge</source>
        <translation>Bord supérieur de la photo</translation>
    </message>
    <message>
        <source>Photo width</source>
        <translation>Largeur de la photo</translation>
    </message>
    <message>
        <source>Photo height</source>
        <translation>Hauteur de la photo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Photo stretched: Cover the Disc (C)</source>
        <translation>Photo déformée : Couvrir le disque (C)</translation>
    </message>
    <message>
        <source>The &quot;Size&quot; bars draw the photograph out of its proportions, and Trace traces it so. Click, or press C (Photo &gt; Cover the Disc), to lay it over the disc with its proportions kept.</source>
        <translation>Les barres de « Taille » déforment la photo, et Calquer la calque ainsi. Cliquez, ou appuyez sur C (Photo &gt; Couvrir le disque), pour la poser sur le disque en gardant ses proportions.</translation>
    </message>
    <message>
        <source>Show &amp;Photograph</source>
        <translation>Afficher la &amp;photo</translation>
    </message>
    <message>
        <source>Nearest colour: on</source>
        <translation>Couleur la plus proche : activée</translation>
    </message>
    <message>
        <source>Turn what lies under each dot into the nearest of the eight colours, without mixing (Photo &gt; Nearest Colour is on)</source>
        <translation>Convertir ce qui se trouve sous chaque point en la plus proche des huit couleurs, sans mélange (Photo &gt; Couleur la plus proche est activé)</translation>
    </message>
    <message>
        <source>Nearest Colour</source>
        <translation>Couleur la plus proche</translation>
    </message>
    <message>
        <source>Adjust...</source>
        <translation>Ajuster...</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::LiveAdjustment</name>
    <message>
        <source>Adjust Photograph</source>
        <translation>Ajuster la photo</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::ManualWindow</name>
    <message>
        <source>Whirlan Manual</source>
        <translation>Manuel de Whirlan</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::PictureMove</name>
    <message>
        <source>Turn Clockwise by One Sector</source>
        <translation>Tourner d&apos;un secteur dans le sens horaire</translation>
    </message>
    <message>
        <source>Turn Anticlockwise by One Sector</source>
        <translation>Tourner d&apos;un secteur dans le sens antihoraire</translation>
    </message>
    <message>
        <source>Turn Clockwise by a Sixteenth</source>
        <translation>Tourner d&apos;un seizième dans le sens horaire</translation>
    </message>
    <message>
        <source>Turn Anticlockwise by a Sixteenth</source>
        <translation>Tourner d&apos;un seizième dans le sens antihoraire</translation>
    </message>
    <message>
        <source>Mirror across the Horizontal Axis</source>
        <translation>Retourner selon l&apos;axe horizontal</translation>
    </message>
    <message>
        <source>Mirror across the Vertical Axis</source>
        <translation>Retourner selon l&apos;axe vertical</translation>
    </message>
    <message>
        <source>Rings Outward</source>
        <translation>Anneaux vers l&apos;extérieur</translation>
    </message>
    <message>
        <source>Rings Inward</source>
        <translation>Anneaux vers l&apos;intérieur</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::RingTextDialog</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Only %1 of the %2 letters fit this ring; the rest is left out.</source>
        <translation>Seules %1 des %2 lettres tiennent sur cet anneau ; le reste est omis.</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::SaveTarget</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>whirlan::platform::PictureFile</name>
    <message>
        <source>The picture is too large: %1 x %2 pixels need more than the %3 MB a picture may take</source>
        <translation>L&apos;image est trop grande : %1 x %2 pixels demandent plus que les %3 Mo permis pour une image</translation>
    </message>
    <message>
        <source>the file is truncated or corrupt</source>
        <translation>le fichier est tronqué ou corrompu</translation>
    </message>
</context>
</TS>
