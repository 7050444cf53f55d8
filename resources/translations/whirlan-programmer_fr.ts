<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>LoaderWindowForm</name>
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
<context>
    <name>whirlan::platform::SerialPortName</name>
    <message>
        <source>serial number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not reported by the system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set by %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>whirlan::programmer::DeviceLink</name>
    <message>
        <source>Device detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer from device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing memory, please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write error, adress: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory writed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking memory, please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory succesfull compared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading memory, please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read error, adress: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>whirlan::programmer::LoaderWindow</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is longer than the %2 bytes of a memory image; only its first %2 bytes are used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, not the %3 of a memory image; the missing bytes count as 0xFF (all LEDs dark).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM %1 (%2): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary Memory Files *.BIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>whirlan::programmer::SerialChannel</name>
    <message>
        <source>The device closed the line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port is in use by another program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
