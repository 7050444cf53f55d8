<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>LoaderWindowForm</name>
    <message>
        <source>RER Ivarovovar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the memory image (.BIN) to program and show it in the Preview window. A .BIN file dropped on either window is taken the same way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The memory image that Program Chip writes into the display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The serial port the display is connected to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the display on the chosen port, write the memory image into it, then read it back and compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Chip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not needed: Program Chip reads the memory back and compares it by itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The serial port the display is connected to; point at a port to see its device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the run is doing, and how it ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the current step of the run has come</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewWindowForm</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The memory image as the spinning display shows it: each lit LED as a red, blue or green dot. Drop a .BIN file here to load it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
