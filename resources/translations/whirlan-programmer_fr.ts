<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>LoaderWindowForm</name>
    <message>
        <source>Choose the memory image (.BIN) to program and show it in the Preview window. A .BIN file dropped on either window is taken the same way.</source>
        <translation>Choisir l&apos;image mémoire (.BIN) à programmer et l&apos;afficher dans la fenêtre Aperçu. Un fichier .BIN déposé sur l&apos;une des fenêtres est pris de la même façon.</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>The memory image that Program Chip writes into the display</source>
        <translation>L&apos;image mémoire que Programmer écrit dans l&apos;afficheur</translation>
    </message>
    <message>
        <source>File not selected</source>
        <translation>Aucun fichier choisi</translation>
    </message>
    <message>
        <source>The serial port the display is connected to</source>
        <translation>Le port série auquel l&apos;afficheur est relié</translation>
    </message>
    <message>
        <source>COM Port:</source>
        <translation>Port COM :</translation>
    </message>
    <message>
        <source>Find the display on the chosen port, write the memory image into it, then read it back and compare</source>
        <translation>Trouver l&apos;afficheur sur le port choisi, y écrire l&apos;image mémoire, puis la relire et la comparer</translation>
    </message>
    <message>
        <source>Program Chip</source>
        <translation>Programmer</translation>
    </message>
    <message>
        <source>Not needed: Program Chip reads the memory back and compares it by itself</source>
        <translation>Inutile : Programmer relit la mémoire et la compare de lui-même</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>The serial port the display is connected to; point at a port to see its device</source>
        <translation>Le port série auquel l&apos;afficheur est relié ; pointez un port pour voir son périphérique</translation>
    </message>
    <message>
        <source>What the run is doing, and how it ended</source>
        <translation>Ce que fait l&apos;opération, et comment elle s&apos;est terminée</translation>
    </message>
    <message>
        <source>How far the current step of the run has come</source>
        <translation>L&apos;avancement de l&apos;étape en cours</translation>
    </message>
</context>
<context>
    <name>PreviewWindowForm</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>The memory image as the spinning display shows it: each lit LED as a red, blue or green dot. Drop a .BIN file here to load it.</source>
        <translation>L&apos;image mémoire telle que l&apos;afficheur en rotation la montre : chaque LED allumée en point rouge, bleu ou vert. Déposez un fichier .BIN ici pour le charger.</translation>
    </message>
    <message>
        <source>The memory image as a viewer sees the spinning display: the LEDs&apos; light mixed and blurred as the eye blurs it from a few steps away.</source>
        <translation>L&apos;image mémoire telle qu&apos;un spectateur voit l&apos;afficheur en rotation : la lumière des LED mélangée et floutée comme l&apos;œil la voit à quelques pas.</translation>
    </message>
    <message>
        <source>Shows the picture as a viewer sees the spinning display instead of the LEDs one by one.</source>
        <translation>Montre l&apos;image telle qu&apos;un spectateur voit l&apos;afficheur en rotation, au lieu des LED une par une.</translation>
    </message>
    <message>
        <source>As Seen</source>
        <translation>Réaliste</translation>
    </message>
</context>
<context>
    <name>whirlan::platform::SerialPortName</name>
    <message>
        <source>serial number %1</source>
        <translation>numéro de série %1</translation>
    </message>
    <message>
        <source>not reported by the system</source>
        <translation>non signalé par le système</translation>
    </message>
    <message>
        <source>set by %1</source>
        <translation>défini par %1</translation>
    </message>
</context>
<context>
    <name>whirlan::programmer::DeviceLink</name>
    <message>
        <source>Device detection</source>
        <translation>Détection de l&apos;appareil</translation>
    </message>
    <message>
        <source>No answer from device</source>
        <translation>Aucune réponse de l&apos;appareil</translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation>Appareil connecté</translation>
    </message>
    <message>
        <source>Writing memory, please wait.</source>
        <translation>Écriture de la mémoire…</translation>
    </message>
    <message>
        <source>Write error, adress: %1</source>
        <translation>Erreur d&apos;écriture, adresse : %1</translation>
    </message>
    <message>
        <source>Memory writed</source>
        <translation>Mémoire écrite</translation>
    </message>
    <message>
        <source>Checking memory, please wait.</source>
        <translation>Vérification de la mémoire…</translation>
    </message>
    <message>
        <source>Memory checked</source>
        <translation>Mémoire vérifiée</translation>
    </message>
    <message>
        <source>Memory succesfull compared</source>
        <translation>Mémoire comparée avec succès</translation>
    </message>
    <message>
        <source>Reading memory, please wait.</source>
        <translation>Lecture de la mémoire…</translation>
    </message>
    <message>
        <source>Memory read</source>
        <translation>Mémoire lue</translation>
    </message>
    <message>
        <source>Read error, adress: %1</source>
        <translation>Erreur de lecture, adresse : %1</translation>
    </message>
</context>
<context>
    <name>whirlan::programmer::LoaderWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Load File...</source>
        <translation>&amp;Charger un fichier...</translation>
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
        <source>%1 is longer than the %2 bytes of a memory image; only its first %2 bytes are used.</source>
        <translation>%1 dépasse les %2 octets d&apos;une image mémoire ; seuls ses %2 premiers octets sont utilisés.</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, not the %3 of a memory image; the missing bytes count as 0xFF (all LEDs dark).</source>
        <translation>%1 contient %2 octets, et non les %3 d&apos;une image mémoire ; les octets manquants valent 0xFF (toutes les LED éteintes).</translation>
    </message>
    <message>
        <source>no such port</source>
        <translation>port inexistant</translation>
    </message>
    <message>
        <source>COM %1 (%2): %3</source>
        <translation>COM %1 (%2) : %3</translation>
    </message>
    <message>
        <source>Binary Memory Files *.BIN</source>
        <translation>Fichiers mémoire binaires *.BIN</translation>
    </message>
    <message>
        <source>File not selected</source>
        <translation>Aucun fichier choisi</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Port série</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>How the run goes</source>
        <translation>Déroulement de l&apos;opération</translation>
    </message>
</context>
<context>
    <name>whirlan::programmer::SerialChannel</name>
    <message>
        <source>The device closed the line</source>
        <translation>L&apos;appareil a fermé la ligne</translation>
    </message>
    <message>
        <source>The port is in use by another program</source>
        <translation>Le port est utilisé par un autre programme</translation>
    </message>
</context>
</TS>
