<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AdjustPhotoDialogForm</name>
    <message>
        <source>Adjust Photograph</source>
        <translation>Foto anpassen</translation>
    </message>
    <message>
        <source>&amp;Brightness:</source>
        <translation>&amp;Helligkeit:</translation>
    </message>
    <message>
        <source>Darker to the left (black at the end), lighter to the right (white at the end)</source>
        <translation>Nach links dunkler (am Ende schwarz), nach rechts heller (am Ende weiß)</translation>
    </message>
    <message>
        <source>&amp;Contrast:</source>
        <translation>&amp;Kontrast:</translation>
    </message>
    <message>
        <source>Flatter to the left (grey at the end), harder to the right</source>
        <translation>Nach links flacher (am Ende grau), nach rechts härter</translation>
    </message>
    <message>
        <source>&amp;Saturation:</source>
        <translation>&amp;Sättigung:</translation>
    </message>
    <message>
        <source>Paler colours to the left (grey at the end), deeper to the right</source>
        <translation>Nach links blassere Farben (am Ende grau), nach rechts kräftigere</translation>
    </message>
    <message>
        <source>&amp;Dither strength:</source>
        <translation>&amp;Dithering-Stärke:</translation>
    </message>
</context>
<context>
    <name>AppearanceDialogForm</name>
    <message>
        <source>Appearance Setup</source>
        <translation>Darstellung einstellen</translation>
    </message>
    <message>
        <source>General Offset</source>
        <translation>Gesamtversatz</translation>
    </message>
    <message>
        <source>Red Offset = Base</source>
        <translation>Rotversatz = Basis</translation>
    </message>
    <message>
        <source>Green Offset</source>
        <translation>Grünversatz</translation>
    </message>
    <message>
        <source>Blue Offset</source>
        <translation>Blauversatz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Lines the colours up on the display: every export turns the picture, and green and blue against red, by these sectors (1/256 of a turn).</source>
        <translation>Richtet die Farben auf der Anzeige aus: Jeder Export dreht das Bild, und Grün und Blau gegen Rot, um diese Sektoren (1/256 einer Umdrehung).</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>EditorWindowForm</name>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Foto aus</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Rastern</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Lage</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maße</translation>
    </message>
    <message>
        <source>Color Threshold</source>
        <translation>Farbschwelle</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Miniatur</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Zeichnen</translation>
    </message>
    <message>
        <source>&amp;Photo</source>
        <translation>&amp;Foto</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Arearance Setup</source>
        <translation>&amp;Darstellung einstellen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
</context>
<context>
    <name>RingTextDialogForm</name>
    <message>
        <source>Text along a Ring</source>
        <translation>Text entlang eines Rings</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>Height in rings:</source>
        <translation>Höhe in Ringen:</translation>
    </message>
    <message>
        <source>How many rings the capitals take</source>
        <translation>Wie viele Ringe die Großbuchstaben einnehmen</translation>
    </message>
    <message>
        <source>Outer ring:</source>
        <translation>Äußerer Ring:</translation>
    </message>
    <message>
        <source>The ring the text reaches out to: 0 is the innermost, 31 the outermost</source>
        <translation>Der Ring, bis zu dem der Text nach außen reicht: 0 ist der innerste, 31 der äußerste</translation>
    </message>
    <message>
        <source>Centred at:</source>
        <translation>Mittig bei:</translation>
    </message>
    <message>
        <source>Degrees clockwise from the right, as the sectors count: 270 is the top, 90 the bottom</source>
        <translation>Grad im Uhrzeigersinn von rechts, wie die Sektoren zählen: 270 ist oben, 90 unten</translation>
    </message>
    <message>
        <source>Feet toward:</source>
        <translation>Füße zeigen zu:</translation>
    </message>
    <message>
        <source>the centre (upright at the top)</source>
        <translation>der Mitte (oben aufrecht)</translation>
    </message>
    <message>
        <source>the rim (upright at the bottom)</source>
        <translation>dem Rand (unten aufrecht)</translation>
    </message>
    <message>
        <source>A smaller height, or an outer ring further out, holds more letters</source>
        <translation>Eine geringere Höhe oder ein weiter außen liegender äußerer Ring fasst mehr Buchstaben</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>Umriss:</translation>
    </message>
    <message>
        <source>A ring of dots in another colour round the letters, so that they can be read over a photograph</source>
        <translation>Ein Kranz von Punkten in einer anderen Farbe um die Buchstaben, damit sie über einem Foto lesbar sind</translation>
    </message>
    <message>
        <source>The colour of the dots round the letters</source>
        <translation>Die Farbe der Punkte um die Buchstaben</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::AdjustPhotoDialog</name>
    <message>
        <source>How far the dither mixes the colours: at 0 % each dot takes the nearest colour</source>
        <translation>Wie stark das Dithering die Farben mischt: bei 0 % nimmt jeder Punkt die nächste Farbe</translation>
    </message>
    <message>
        <source>Only a dithered trace has a strength: turn on Photo &gt; Dither first</source>
        <translation>Nur Rastern mit Dithering hat eine Stärke: zuerst Foto &gt; Dithering einschalten</translation>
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
        <translation>Dreht das ganze Bild auf der Anzeige, in Sektoren; positiv dreht im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Turns the green LEDs against the red ones, in sectors</source>
        <translation>Dreht die grünen LEDs gegen die roten, in Sektoren</translation>
    </message>
    <message>
        <source>Turns the blue LEDs against the red ones, in sectors</source>
        <translation>Dreht die blauen LEDs gegen die roten, in Sektoren</translation>
    </message>
    <message>
        <source>The red LEDs are where the others are turned from</source>
        <translation>Die roten LEDs sind der Bezug, gegen den die anderen gedreht werden</translation>
    </message>
    <message>
        <source>The general offset as an angle: 0 points right</source>
        <translation>Der Gesamtversatz als Winkel: 0 zeigt nach rechts</translation>
    </message>
    <message>
        <source>The offsets are kept in offset.dat when the editor ends</source>
        <translation>Die Versätze werden beim Beenden des Editors in offset.dat gespeichert</translation>
    </message>
    <message>
        <source>Set all three offsets to 0</source>
        <translation>Alle drei Versätze auf 0 setzen</translation>
    </message>
    <message>
        <source>Close the dialog and keep the offsets as they are</source>
        <translation>Den Dialog schließen und die Versätze so belassen</translation>
    </message>
    <message>
        <source>General offset</source>
        <translation>Gesamtversatz</translation>
    </message>
    <message>
        <source>Green offset</source>
        <translation>Grünversatz</translation>
    </message>
    <message>
        <source>Blue offset</source>
        <translation>Blauversatz</translation>
    </message>
    <message>
        <source>The offsets on the display</source>
        <translation>Die Versätze auf der Anzeige</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::AsSeenWindow</name>
    <message>
        <source>As the Display Shows It</source>
        <translation>Wie die Anzeige es zeigt</translation>
    </message>
    <message>
        <source>The picture as a viewer sees the spinning display: the LEDs&apos; light mixed and blurred as the eye blurs it from the viewing distance.</source>
        <translation>Das Bild, wie ein Betrachter die drehende Anzeige sieht: das Licht der LEDs gemischt und verschwommen, wie das Auge es aus dem Betrachtungsabstand sieht.</translation>
    </message>
    <message>
        <source>Viewing distance</source>
        <translation>Betrachtungsabstand</translation>
    </message>
    <message>
        <source>How far the viewer stands: the blur of their eye, in canvas pixels (one ring is 10 pixels wide).</source>
        <translation>Wie weit der Betrachter entfernt steht: die Unschärfe seines Auges, in Pixeln der Zeichenfläche (ein Ring ist 10 Pixel breit).</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Turns the picture at the speed beside, to judge it in motion.</source>
        <translation>Dreht das Bild mit der daneben eingestellten Geschwindigkeit, um es in Bewegung zu beurteilen.</translation>
    </message>
    <message>
        <source>How fast the picture turns, in turns a minute.</source>
        <translation>Wie schnell sich das Bild dreht, in Umdrehungen pro Minute.</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>1 turn a minute</source>
        <translation>1 Umdrehung pro Minute</translation>
    </message>
    <message>
        <source>%1 turns a minute</source>
        <translation>%1 Umdrehungen pro Minute</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::DrawingTool</name>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Pick Colour</source>
        <translation>Farbe aufnehmen</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::EditorSession</name>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Text along a Ring</source>
        <translation>Text entlang eines Rings</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Rastern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::EditorWindow</name>
    <message>
        <source>The picture has changes that were not saved.
Do you want to save them before you open another project?</source>
        <translation>Das Bild hat ungespeicherte Änderungen.
Möchten Sie sie speichern, bevor Sie ein anderes Projekt öffnen?</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Remove it from Open Recent?</source>
        <translation>Aus „Zuletzt geöffnet“ entfernen?</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 exportiert</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Pick Colour</source>
        <translation>Farbe aufnehmen</translation>
    </message>
    <message>
        <source>Symmetry: off</source>
        <translation>Symmetrie: aus</translation>
    </message>
    <message>
        <source>Symmetry: mirror</source>
        <translation>Symmetrie: Spiegelung</translation>
    </message>
    <message>
        <source>Symmetry: %1-fold + mirror</source>
        <translation>Symmetrie: %1-fach + Spiegelung</translation>
    </message>
    <message>
        <source>Symmetry: %1-fold</source>
        <translation>Symmetrie: %1-fach</translation>
    </message>
    <message>
        <source>Ring %1, sector %2</source>
        <translation>Ring %1, Sektor %2</translation>
    </message>
    <message>
        <source>The ring and sector of the dot under the pointer</source>
        <translation>Ring und Sektor des Punkts unter dem Mauszeiger</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Werkzeug: %1</translation>
    </message>
    <message>
        <source>The tool a press on the canvas draws with (Tools, Draw)</source>
        <translation>Das Werkzeug, mit dem ein Klick auf die Zeichenfläche zeichnet (Werkzeuge, Zeichnen)</translation>
    </message>
    <message>
        <source>The symmetry every tool paints under (Draw &gt; Symmetry)</source>
        <translation>Die Symmetrie, unter der jedes Werkzeug zeichnet (Zeichnen &gt; Symmetrie)</translation>
    </message>
    <message>
        <source>Dither: off</source>
        <translation>Dithering: aus</translation>
    </message>
    <message>
        <source>How Trace turns the photograph into dots (Photo &gt; Dither)</source>
        <translation>Wie Rastern das Foto in Punkte umsetzt (Foto &gt; Dithering)</translation>
    </message>
    <message>
        <source>Dither: on</source>
        <translation>Dithering: an</translation>
    </message>
    <message>
        <source>Turn the photograph under the dots into the eight colours, mixing them by dithering (Photo &gt; Dither is on)</source>
        <translation>Das Foto unter den Punkten in die acht Farben umsetzen und sie durch Dithering mischen (Foto &gt; Dithering ist an)</translation>
    </message>
    <message>
        <source>Turn what lies under each dot into one of the eight colours, by the thresholds</source>
        <translation>Was unter jedem Punkt liegt, nach den Schwellen in eine der acht Farben umsetzen</translation>
    </message>
    <message>
        <source>Offsets: %1, %2, %3</source>
        <translation>Versatz: %1, %2, %3</translation>
    </message>
    <message>
        <source>Every export is shifted by the colour offsets: general %1, green %2, blue %3 sectors. Click to change them in Appearance Setup.</source>
        <translation>Jeder Export wird um die Farbversätze verschoben: gesamt %1, grün %2, blau %3 Sektoren. Klicken, um sie unter „Darstellung einstellen“ zu ändern.</translation>
    </message>
    <message>
        <source>For help and contact, see the README of the Whirlan project.</source>
        <translation>Hilfe und Kontakt finden Sie in der README des Whirlan-Projekts.</translation>
    </message>
    <message>
        <source>For help and contact, see the README of the Whirlan project: %1</source>
        <translation>Hilfe und Kontakt finden Sie in der README des Whirlan-Projekts: %1</translation>
    </message>
    <message>
        <source>Whirlan Editor, written by the Whirlan project&apos;s developers as a team.</source>
        <translation>Whirlan Editor, gemeinsam geschrieben von den Entwicklern des Whirlan-Projekts.</translation>
    </message>
    <message>
        <source>About Whirlan Editor</source>
        <translation>Über Whirlan Editor</translation>
    </message>
    <message>
        <source>Do you want to exit?</source>
        <translation>Möchten Sie das Programm beenden?</translation>
    </message>
    <message>
        <source>The picture has changes that were not saved.
Do you want to save them before you exit?</source>
        <translation>Das Bild hat ungespeicherte Änderungen.
Möchten Sie sie vor dem Beenden speichern?</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>2-fold</source>
        <translation>2-fach</translation>
    </message>
    <message>
        <source>4-fold</source>
        <translation>4-fach</translation>
    </message>
    <message>
        <source>8-fold</source>
        <translation>8-fach</translation>
    </message>
    <message>
        <source>16-fold</source>
        <translation>16-fach</translation>
    </message>
    <message>
        <source>Text along a Ring...</source>
        <translation>Text entlang eines Rings...</translation>
    </message>
    <message>
        <source>Symmetry</source>
        <translation>Symmetrie</translation>
    </message>
    <message>
        <source>Mirror Images</source>
        <translation>Spiegelbilder</translation>
    </message>
    <message>
        <source>Whirlan Projects *.POV</source>
        <translation>Whirlan-Projekte *.POV</translation>
    </message>
    <message>
        <source>Binary Memory Files *.BIN</source>
        <translation>Binäre Speicherdateien *.BIN</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Draw in red</source>
        <translation>In Rot zeichnen</translation>
    </message>
    <message>
        <source>Draw in yellow</source>
        <translation>In Gelb zeichnen</translation>
    </message>
    <message>
        <source>Draw in green</source>
        <translation>In Grün zeichnen</translation>
    </message>
    <message>
        <source>Draw in cyan</source>
        <translation>In Cyan zeichnen</translation>
    </message>
    <message>
        <source>Draw in blue</source>
        <translation>In Blau zeichnen</translation>
    </message>
    <message>
        <source>Draw in magenta</source>
        <translation>In Magenta zeichnen</translation>
    </message>
    <message>
        <source>Draw in white</source>
        <translation>In Weiß zeichnen</translation>
    </message>
    <message>
        <source>Zoom 1x, the whole disc</source>
        <translation>Zoom 1x, die ganze Scheibe</translation>
    </message>
    <message>
        <source>Zoom 2x (not available)</source>
        <translation>Zoom 2x (nicht verfügbar)</translation>
    </message>
    <message>
        <source>Zoom 4x (not available)</source>
        <translation>Zoom 4x (nicht verfügbar)</translation>
    </message>
    <message>
        <source>Zoom 8x (not available)</source>
        <translation>Zoom 8x (nicht verfügbar)</translation>
    </message>
    <message>
        <source>Switch every dot off</source>
        <translation>Alle Punkte ausschalten</translation>
    </message>
    <message>
        <source>Give every dot the opposite colour: red and cyan, black and white swap</source>
        <translation>Jedem Punkt die Gegenfarbe geben: Rot und Cyan, Schwarz und Weiß tauschen</translation>
    </message>
    <message>
        <source>Point: set the dot under the pointer (right button: erase)</source>
        <translation>Punkt: den Punkt unter dem Mauszeiger setzen (rechte Taste: löschen)</translation>
    </message>
    <message>
        <source>Pen: set the dots under the pointer while you drag (right button: erase)</source>
        <translation>Stift: beim Ziehen die Punkte unter dem Mauszeiger setzen (rechte Taste: löschen)</translation>
    </message>
    <message>
        <source>Line: drag a line and set the dots along it</source>
        <translation>Linie: eine Linie ziehen und die Punkte entlang setzen</translation>
    </message>
    <message>
        <source>Circle: drag an ellipse from its centre and set the dots on it</source>
        <translation>Kreis: eine Ellipse von ihrer Mitte aus ziehen und die Punkte darauf setzen</translation>
    </message>
    <message>
        <source>Lay a photograph under the grid to trace it (Esc)</source>
        <translation>Ein Foto unter das Gitter legen, um es zu rastern (Esc)</translation>
    </message>
    <message>
        <source>Take the photograph away</source>
        <translation>Das Foto entfernen</translation>
    </message>
    <message>
        <source>Where the photograph&apos;s top left corner lies: x above, y below</source>
        <translation>Wo die linke obere Ecke des Fotos liegt: oben x, unten y</translation>
    </message>
    <message>
        <source>The photograph&apos;s width above, its height below</source>
        <translation>Oben die Breite des Fotos, unten seine Höhe</translation>
    </message>
    <message>
        <source>Red threshold of Trace</source>
        <translation>Rotschwelle für Rastern</translation>
    </message>
    <message>
        <source>Green threshold of Trace</source>
        <translation>Grünschwelle für Rastern</translation>
    </message>
    <message>
        <source>Blue threshold of Trace</source>
        <translation>Blauschwelle für Rastern</translation>
    </message>
    <message>
        <source>Show the picture in small at the top right</source>
        <translation>Das Bild verkleinert oben rechts zeigen</translation>
    </message>
    <message>
        <source>Photograph&apos;s left edge</source>
        <translation>Linker Rand des Fotos</translation>
    </message>
    <message>
        <source>Photograph&apos;s top edge</source>
        <translation>Oberer Rand des Fotos</translation>
    </message>
    <message>
        <source>Photograph&apos;s width</source>
        <translation>Breite des Fotos</translation>
    </message>
    <message>
        <source>Photograph&apos;s height</source>
        <translation>Höhe des Fotos</translation>
    </message>
    <message>
        <source>Red threshold</source>
        <translation>Rotschwelle</translation>
    </message>
    <message>
        <source>Green threshold</source>
        <translation>Grünschwelle</translation>
    </message>
    <message>
        <source>Blue threshold</source>
        <translation>Blauschwelle</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a scroll bar&apos;s tip: what it sets, its value</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The manual is not installed.</source>
        <translation>Das Handbuch ist nicht installiert.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Whirlan &amp;Manual</source>
        <translation>Whirlan-&amp;Handbuch</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Dithering</translation>
    </message>
    <message>
        <source>Cover the Disc</source>
        <translation>Scheibe ausfüllen</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Alle Bilder</translation>
    </message>
    <message>
        <source>Files *.JPG,*.BMP,*.GIF</source>
        <translation>Dateien *.JPG,*.BMP,*.GIF</translation>
    </message>
    <message>
        <source>Load Picture</source>
        <translation>Bild laden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>View &gt; Zoom In (Ctrl++), Zoom Out (Ctrl+-), Actual Size (Ctrl+0), or Ctrl and the mouse wheel</source>
        <translation>Ansicht &gt; Vergrößern (Strg++), Verkleinern (Strg+-), Originalgröße (Strg+0), oder Strg und das Mausrad</translation>
    </message>
    <message>
        <source>As the &amp;Display Shows It</source>
        <translation>Wie die &amp;Anzeige es zeigt</translation>
    </message>
    <message>
        <source>Send to &amp;Display</source>
        <translation>An &amp;Anzeige senden</translation>
    </message>
    <message>
        <source>Open the picture in the loader, whirlan-programmer, to write it into the display</source>
        <translation>Das Bild im Ladeprogramm whirlan-programmer öffnen, um es in die Anzeige zu schreiben</translation>
    </message>
    <message>
        <source>Send to Display needs the loader, %1, and it is neither in %2 nor on the PATH.</source>
        <translation>„An Anzeige senden“ braucht das Ladeprogramm %1, es ist aber weder in %2 noch im PATH.</translation>
    </message>
    <message>
        <source>Send to Display could not write the image into %1: %2</source>
        <translation>„An Anzeige senden“ konnte das Abbild nicht in %1 schreiben: %2</translation>
    </message>
    <message>
        <source>The loader %1 could not be started: %2</source>
        <translation>Das Ladeprogramm %1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>Opened in the loader: %1</source>
        <translation>Im Ladeprogramm geöffnet: %1</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>Gitter&amp;linien</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Draw in this colour</source>
        <translation>In dieser Farbe zeichnen</translation>
    </message>
    <message>
        <source>Photo left edge</source>
        <translation>Linker Rand des Fotos</translation>
    </message>
    <message>
        <source>Photo top edge</source>
        <translation>Oberer Rand des Fotos</translation>
    </message>
    <message>
        <source>Photo width</source>
        <translation>Breite des Fotos</translation>
    </message>
    <message>
        <source>Photo height</source>
        <translation>Höhe des Fotos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Miniatur</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Photo stretched: Cover the Disc (C)</source>
        <translation>Foto verzerrt: Scheibe ausfüllen (C)</translation>
    </message>
    <message>
        <source>The &quot;Size&quot; bars draw the photograph out of its proportions, and Trace traces it so. Click, or press C (Photo &gt; Cover the Disc), to lay it over the disc with its proportions kept.</source>
        <translation>Die Leisten unter „Größe“ verzerren das Foto, und Rastern rastert es so. Klicken oder C drücken (Foto &gt; Scheibe ausfüllen), um es mit seinen Seitenverhältnissen über die Scheibe zu legen.</translation>
    </message>
    <message>
        <source>Show &amp;Photograph</source>
        <translation>&amp;Foto zeigen</translation>
    </message>
    <message>
        <source>Nearest colour: on</source>
        <translation>Nächste Farbe: an</translation>
    </message>
    <message>
        <source>Turn what lies under each dot into the nearest of the eight colours, without mixing (Photo &gt; Nearest Colour is on)</source>
        <translation>Was unter jedem Punkt liegt, in die nächste der acht Farben umsetzen, ohne zu mischen (Foto &gt; Nächste Farbe ist an)</translation>
    </message>
    <message>
        <source>Nearest Colour</source>
        <translation>Nächste Farbe</translation>
    </message>
    <message>
        <source>Adjust...</source>
        <translation>Anpassen...</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::LiveAdjustment</name>
    <message>
        <source>Adjust Photograph</source>
        <translation>Foto anpassen</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::ManualWindow</name>
    <message>
        <source>Whirlan Manual</source>
        <translation>Whirlan-Handbuch</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::PictureMove</name>
    <message>
        <source>Turn Clockwise by One Sector</source>
        <translation>Um einen Sektor im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Turn Anticlockwise by One Sector</source>
        <translation>Um einen Sektor gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Turn Clockwise by a Sixteenth</source>
        <translation>Um ein Sechzehntel im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Turn Anticlockwise by a Sixteenth</source>
        <translation>Um ein Sechzehntel gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Mirror across the Horizontal Axis</source>
        <translation>An der waagerechten Achse spiegeln</translation>
    </message>
    <message>
        <source>Mirror across the Vertical Axis</source>
        <translation>An der senkrechten Achse spiegeln</translation>
    </message>
    <message>
        <source>Rings Outward</source>
        <translation>Ringe nach außen</translation>
    </message>
    <message>
        <source>Rings Inward</source>
        <translation>Ringe nach innen</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::RingTextDialog</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Only %1 of the %2 letters fit this ring; the rest is left out.</source>
        <translation>Nur %1 der %2 Buchstaben passen auf diesen Ring; der Rest entfällt.</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::SaveTarget</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>whirlan::platform::PictureFile</name>
    <message>
        <source>The picture is too large: %1 x %2 pixels need more than the %3 MB a picture may take</source>
        <translation>Das Bild ist zu groß: %1 x %2 Pixel brauchen mehr als die %3 MB, die ein Bild belegen darf</translation>
    </message>
    <message>
        <source>the file is truncated or corrupt</source>
        <translation>die Datei ist unvollständig oder beschädigt</translation>
    </message>
</context>
</TS>
