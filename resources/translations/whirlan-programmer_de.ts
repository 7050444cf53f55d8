<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>LoaderWindowForm</name>
    <message>
        <source>Choose the memory image (.BIN) to program and show it in the Preview window. A .BIN file dropped on either window is taken the same way.</source>
        <translation>Das zu programmierende Speicherabbild (.BIN) wählen und im Vorschaufenster zeigen. Eine auf eines der Fenster gezogene .BIN-Datei wird ebenso übernommen.</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Datei laden</translation>
    </message>
    <message>
        <source>The memory image that Program Chip writes into the display</source>
        <translation>Das Speicherabbild, das „Programmieren“ in die Anzeige schreibt</translation>
    </message>
    <message>
        <source>File not selected</source>
        <translation>Keine Datei gewählt</translation>
    </message>
    <message>
        <source>The serial port the display is connected to</source>
        <translation>Die serielle Schnittstelle, an der die Anzeige hängt</translation>
    </message>
    <message>
        <source>COM Port:</source>
        <translation>COM-Port:</translation>
    </message>
    <message>
        <source>Find the display on the chosen port, write the memory image into it, then read it back and compare</source>
        <translation>Die Anzeige an der gewählten Schnittstelle suchen, das Speicherabbild hineinschreiben, dann zurücklesen und vergleichen</translation>
    </message>
    <message>
        <source>Program Chip</source>
        <translation>Programmieren</translation>
    </message>
    <message>
        <source>Not needed: Program Chip reads the memory back and compares it by itself</source>
        <translation>Nicht nötig: „Programmieren“ liest den Speicher selbst zurück und vergleicht ihn</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>The serial port the display is connected to; point at a port to see its device</source>
        <translation>Die serielle Schnittstelle, an der die Anzeige hängt; zeigen Sie auf eine, um ihr Gerät zu sehen</translation>
    </message>
    <message>
        <source>What the run is doing, and how it ended</source>
        <translation>Was der Vorgang gerade tut und wie er endete</translation>
    </message>
    <message>
        <source>How far the current step of the run has come</source>
        <translation>Wie weit der aktuelle Schritt des Vorgangs ist</translation>
    </message>
</context>
<context>
    <name>PreviewWindowForm</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>The memory image as the spinning display shows it: each lit LED as a red, blue or green dot. Drop a .BIN file here to load it.</source>
        <translation>Das Speicherabbild, wie die drehende Anzeige es zeigt: jede leuchtende LED als roter, blauer oder grüner Punkt. Ziehen Sie eine .BIN-Datei hierher, um sie zu laden.</translation>
    </message>
    <message>
        <source>The memory image as a viewer sees the spinning display: the LEDs&apos; light mixed and blurred as the eye blurs it from a few steps away.</source>
        <translation>Das Speicherabbild, wie ein Betrachter die drehende Anzeige sieht: das Licht der LEDs gemischt und verschwommen, wie das Auge es aus einigen Schritten Entfernung sieht.</translation>
    </message>
    <message>
        <source>Shows the picture as a viewer sees the spinning display instead of the LEDs one by one.</source>
        <translation>Zeigt das Bild, wie ein Betrachter die drehende Anzeige sieht, statt der einzelnen LEDs.</translation>
    </message>
    <message>
        <source>As Seen</source>
        <translation>Wie echt</translation>
    </message>
</context>
<context>
    <name>whirlan::platform::SerialPortName</name>
    <message>
        <source>serial number %1</source>
        <translation>Seriennummer %1</translation>
    </message>
    <message>
        <source>not reported by the system</source>
        <translation>vom System nicht gemeldet</translation>
    </message>
    <message>
        <source>set by %1</source>
        <translation>gesetzt durch %1</translation>
    </message>
</context>
<context>
    <name>whirlan::programmer::DeviceLink</name>
    <message>
        <source>Device detection</source>
        <translation>Gerätesuche</translation>
    </message>
    <message>
        <source>No answer from device</source>
        <translation>Keine Antwort vom Gerät</translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation>Gerät verbunden</translation>
    </message>
    <message>
        <source>Writing memory, please wait.</source>
        <translation>Speicher wird geschrieben …</translation>
    </message>
    <message>
        <source>Write error, adress: %1</source>
        <translation>Schreibfehler, Adresse: %1</translation>
    </message>
    <message>
        <source>Memory writed</source>
        <translation>Speicher geschrieben</translation>
    </message>
    <message>
        <source>Checking memory, please wait.</source>
        <translation>Speicher wird geprüft …</translation>
    </message>
    <message>
        <source>Memory checked</source>
        <translation>Speicher geprüft</translation>
    </message>
    <message>
        <source>Memory succesfull compared</source>
        <translation>Speicher erfolgreich verglichen</translation>
    </message>
    <message>
        <source>Reading memory, please wait.</source>
        <translation>Speicher wird gelesen …</translation>
    </message>
    <message>
        <source>Memory read</source>
        <translation>Speicher gelesen</translation>
    </message>
    <message>
        <source>Read error, adress: %1</source>
        <translation>Lesefehler, Adresse: %1</translation>
    </message>
</context>
<context>
    <name>whirlan::programmer::LoaderWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Load File...</source>
        <translation>Datei &amp;laden...</translation>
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
        <source>%1 is longer than the %2 bytes of a memory image; only its first %2 bytes are used.</source>
        <translation>%1 ist länger als die %2 Bytes eines Speicherabbilds; nur die ersten %2 Bytes werden verwendet.</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, not the %3 of a memory image; the missing bytes count as 0xFF (all LEDs dark).</source>
        <translation>%1 enthält %2 Bytes statt der %3 eines Speicherabbilds; die fehlenden Bytes gelten als 0xFF (alle LEDs dunkel).</translation>
    </message>
    <message>
        <source>no such port</source>
        <translation>Schnittstelle nicht vorhanden</translation>
    </message>
    <message>
        <source>COM %1 (%2): %3</source>
        <translation>COM %1 (%2): %3</translation>
    </message>
    <message>
        <source>Binary Memory Files *.BIN</source>
        <translation>Binäre Speicherdateien *.BIN</translation>
    </message>
    <message>
        <source>File not selected</source>
        <translation>Keine Datei gewählt</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>How the run goes</source>
        <translation>Wie der Vorgang läuft</translation>
    </message>
</context>
<context>
    <name>whirlan::programmer::SerialChannel</name>
    <message>
        <source>The device closed the line</source>
        <translation>Das Gerät hat die Leitung geschlossen</translation>
    </message>
    <message>
        <source>The port is in use by another program</source>
        <translation>Die Schnittstelle wird von einem anderen Programm benutzt</translation>
    </message>
</context>
</TS>
