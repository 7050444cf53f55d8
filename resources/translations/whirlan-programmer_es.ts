<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>LoaderWindowForm</name>
    <message>
        <source>Choose the memory image (.BIN) to program and show it in the Preview window. A .BIN file dropped on either window is taken the same way.</source>
        <translation>Elegir la imagen de memoria (.BIN) que se va a programar y mostrarla en la ventana Vista previa. Un archivo .BIN soltado en cualquiera de las ventanas se toma igual.</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>The memory image that Program Chip writes into the display</source>
        <translation>La imagen de memoria que Programar escribe en la pantalla</translation>
    </message>
    <message>
        <source>File not selected</source>
        <translation>Ningún archivo elegido</translation>
    </message>
    <message>
        <source>The serial port the display is connected to</source>
        <translation>El puerto serie al que está conectada la pantalla</translation>
    </message>
    <message>
        <source>COM Port:</source>
        <translation>Puerto COM:</translation>
    </message>
    <message>
        <source>Find the display on the chosen port, write the memory image into it, then read it back and compare</source>
        <translation>Buscar la pantalla en el puerto elegido, escribir en ella la imagen de memoria y luego leerla y compararla</translation>
    </message>
    <message>
        <source>Program Chip</source>
        <translation>Programar</translation>
    </message>
    <message>
        <source>Not needed: Program Chip reads the memory back and compares it by itself</source>
        <translation>No hace falta: Programar vuelve a leer la memoria y la compara por sí mismo</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>The serial port the display is connected to; point at a port to see its device</source>
        <translation>El puerto serie al que está conectada la pantalla; señale un puerto para ver su dispositivo</translation>
    </message>
    <message>
        <source>What the run is doing, and how it ended</source>
        <translation>Qué está haciendo la operación y cómo terminó</translation>
    </message>
    <message>
        <source>How far the current step of the run has come</source>
        <translation>Cuánto ha avanzado el paso actual de la operación</translation>
    </message>
</context>
<context>
    <name>PreviewWindowForm</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>The memory image as the spinning display shows it: each lit LED as a red, blue or green dot. Drop a .BIN file here to load it.</source>
        <translation>La imagen de memoria tal como la muestra la pantalla giratoria: cada LED encendido como un punto rojo, azul o verde. Suelte aquí un archivo .BIN para cargarlo.</translation>
    </message>
    <message>
        <source>The memory image as a viewer sees the spinning display: the LEDs&apos; light mixed and blurred as the eye blurs it from a few steps away.</source>
        <translation>La imagen de memoria tal como un espectador ve la pantalla giratoria: la luz de los LED mezclada y difuminada como la ve el ojo a unos pasos.</translation>
    </message>
    <message>
        <source>Shows the picture as a viewer sees the spinning display instead of the LEDs one by one.</source>
        <translation>Muestra la imagen como un espectador ve la pantalla giratoria en lugar de los LED uno por uno.</translation>
    </message>
    <message>
        <source>As Seen</source>
        <translation>Realista</translation>
    </message>
</context>
<context>
    <name>whirlan::platform::SerialPortName</name>
    <message>
        <source>serial number %1</source>
        <translation>número de serie %1</translation>
    </message>
    <message>
        <source>not reported by the system</source>
        <translation>no informado por el sistema</translation>
    </message>
    <message>
        <source>set by %1</source>
        <translation>definido por %1</translation>
    </message>
</context>
<context>
    <name>whirlan::programmer::DeviceLink</name>
    <message>
        <source>Device detection</source>
        <translation>Detección del dispositivo</translation>
    </message>
    <message>
        <source>No answer from device</source>
        <translation>Sin respuesta del dispositivo</translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation>Dispositivo conectado</translation>
    </message>
    <message>
        <source>Writing memory, please wait.</source>
        <translation>Escribiendo la memoria…</translation>
    </message>
    <message>
        <source>Write error, adress: %1</source>
        <translation>Error de escritura, dirección: %1</translation>
    </message>
    <message>
        <source>Memory writed</source>
        <translation>Memoria escrita</translation>
    </message>
    <message>
        <source>Checking memory, please wait.</source>
        <translation>Comprobando la memoria…</translation>
    </message>
    <message>
        <source>Memory checked</source>
        <translation>Memoria comprobada</translation>
    </message>
    <message>
        <source>Memory succesfull compared</source>
        <translation>Memoria comparada correctamente</translation>
    </message>
    <message>
        <source>Reading memory, please wait.</source>
        <translation>Leyendo la memoria…</translation>
    </message>
    <message>
        <source>Memory read</source>
        <translation>Memoria leída</translation>
    </message>
    <message>
        <source>Read error, adress: %1</source>
        <translation>Error de lectura, dirección: %1</translation>
    </message>
</context>
<context>
    <name>whirlan::programmer::LoaderWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Load File...</source>
        <translation>&amp;Cargar archivo...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>%1 is longer than the %2 bytes of a memory image; only its first %2 bytes are used.</source>
        <translation>%1 supera los %2 bytes de una imagen de memoria; solo se usan sus primeros %2 bytes.</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, not the %3 of a memory image; the missing bytes count as 0xFF (all LEDs dark).</source>
        <translation>%1 contiene %2 bytes, no los %3 de una imagen de memoria; los bytes que faltan cuentan como 0xFF (todos los LED apagados).</translation>
    </message>
    <message>
        <source>no such port</source>
        <translation>el puerto no existe</translation>
    </message>
    <message>
        <source>COM %1 (%2): %3</source>
        <translation>COM %1 (%2): %3</translation>
    </message>
    <message>
        <source>Binary Memory Files *.BIN</source>
        <translation>Archivos de memoria binarios *.BIN</translation>
    </message>
    <message>
        <source>File not selected</source>
        <translation>Ningún archivo elegido</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Puerto serie</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>How the run goes</source>
        <translation>Cómo va la operación</translation>
    </message>
</context>
<context>
    <name>whirlan::programmer::SerialChannel</name>
    <message>
        <source>The device closed the line</source>
        <translation>El dispositivo cerró la línea</translation>
    </message>
    <message>
        <source>The port is in use by another program</source>
        <translation>El puerto está en uso por otro programa</translation>
    </message>
</context>
</TS>
