<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AdjustPhotoDialogForm</name>
    <message>
        <source>Adjust Photograph</source>
        <translation>Ajustar la foto</translation>
    </message>
    <message>
        <source>&amp;Brightness:</source>
        <translation>&amp;Brillo:</translation>
    </message>
    <message>
        <source>Darker to the left (black at the end), lighter to the right (white at the end)</source>
        <translation>Más oscuro hacia la izquierda (negro al final), más claro hacia la derecha (blanco al final)</translation>
    </message>
    <message>
        <source>&amp;Contrast:</source>
        <translation>&amp;Contraste:</translation>
    </message>
    <message>
        <source>Flatter to the left (grey at the end), harder to the right</source>
        <translation>Más suave hacia la izquierda (gris al final), más duro hacia la derecha</translation>
    </message>
    <message>
        <source>&amp;Saturation:</source>
        <translation>&amp;Saturación:</translation>
    </message>
    <message>
        <source>Paler colours to the left (grey at the end), deeper to the right</source>
        <translation>Colores más pálidos hacia la izquierda (gris al final), más intensos hacia la derecha</translation>
    </message>
    <message>
        <source>&amp;Dither strength:</source>
        <translation>Intensidad del &amp;tramado:</translation>
    </message>
</context>
<context>
    <name>AppearanceDialogForm</name>
    <message>
        <source>Appearance Setup</source>
        <translation>Ajuste de la apariencia</translation>
    </message>
    <message>
        <source>General Offset</source>
        <translation>Desfase general</translation>
    </message>
    <message>
        <source>Red Offset = Base</source>
        <translation>Rojo = base</translation>
    </message>
    <message>
        <source>Green Offset</source>
        <translation>Desfase verde</translation>
    </message>
    <message>
        <source>Blue Offset</source>
        <translation>Desfase azul</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Lines the colours up on the display: every export turns the picture, and green and blue against red, by these sectors (1/256 of a turn).</source>
        <translation>Alinea los colores en la pantalla: cada exportación gira la imagen, y el verde y el azul respecto al rojo, estos sectores (1/256 de vuelta).</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>EditorWindowForm</name>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Útiles</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Calcar</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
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
        <translation>Umbral de color</translation>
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
        <translation>Previa</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Dibujo</translation>
    </message>
    <message>
        <source>&amp;Photo</source>
        <translation>&amp;Foto</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>&amp;Arearance Setup</source>
        <translation>Ajuste de la &amp;apariencia</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ace&amp;rca de</translation>
    </message>
</context>
<context>
    <name>RingTextDialogForm</name>
    <message>
        <source>Text along a Ring</source>
        <translation>Texto a lo largo de un anillo</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>Height in rings:</source>
        <translation>Altura en anillos:</translation>
    </message>
    <message>
        <source>How many rings the capitals take</source>
        <translation>Cuántos anillos ocupan las mayúsculas</translation>
    </message>
    <message>
        <source>Outer ring:</source>
        <translation>Anillo exterior:</translation>
    </message>
    <message>
        <source>The ring the text reaches out to: 0 is the innermost, 31 the outermost</source>
        <translation>El anillo hasta el que llega el texto: 0 es el más interior, 31 el más exterior</translation>
    </message>
    <message>
        <source>Centred at:</source>
        <translation>Centrado en:</translation>
    </message>
    <message>
        <source>Degrees clockwise from the right, as the sectors count: 270 is the top, 90 the bottom</source>
        <translation>Grados en sentido horario desde la derecha, como cuentan los sectores: 270 es arriba, 90 abajo</translation>
    </message>
    <message>
        <source>Feet toward:</source>
        <translation>Pie de las letras hacia:</translation>
    </message>
    <message>
        <source>the centre (upright at the top)</source>
        <translation>el centro (al derecho arriba)</translation>
    </message>
    <message>
        <source>the rim (upright at the bottom)</source>
        <translation>el borde (al derecho abajo)</translation>
    </message>
    <message>
        <source>A smaller height, or an outer ring further out, holds more letters</source>
        <translation>Una altura menor, o un anillo exterior más alejado, admite más letras</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>Contorno:</translation>
    </message>
    <message>
        <source>A ring of dots in another colour round the letters, so that they can be read over a photograph</source>
        <translation>Un borde de puntos de otro color alrededor de las letras, para que se lean sobre una foto</translation>
    </message>
    <message>
        <source>The colour of the dots round the letters</source>
        <translation>El color de los puntos alrededor de las letras</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::AdjustPhotoDialog</name>
    <message>
        <source>How far the dither mixes the colours: at 0 % each dot takes the nearest colour</source>
        <translation>Cuánto mezcla los colores el tramado: al 0 % cada punto toma el color más cercano</translation>
    </message>
    <message>
        <source>Only a dithered trace has a strength: turn on Photo &gt; Dither first</source>
        <translation>Solo un calco con tramado tiene intensidad: active antes Foto &gt; Tramado</translation>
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
        <translation>Gira toda la imagen en la pantalla, en sectores; un valor positivo gira en sentido horario</translation>
    </message>
    <message>
        <source>Turns the green LEDs against the red ones, in sectors</source>
        <translation>Gira los LED verdes respecto a los rojos, en sectores</translation>
    </message>
    <message>
        <source>Turns the blue LEDs against the red ones, in sectors</source>
        <translation>Gira los LED azules respecto a los rojos, en sectores</translation>
    </message>
    <message>
        <source>The red LEDs are where the others are turned from</source>
        <translation>Los LED rojos son la referencia desde la que se giran los demás</translation>
    </message>
    <message>
        <source>The general offset as an angle: 0 points right</source>
        <translation>El desfase general como ángulo: 0 apunta a la derecha</translation>
    </message>
    <message>
        <source>The offsets are kept in offset.dat when the editor ends</source>
        <translation>Los desfases se guardan en offset.dat al cerrar el editor</translation>
    </message>
    <message>
        <source>Set all three offsets to 0</source>
        <translation>Poner los tres desfases a 0</translation>
    </message>
    <message>
        <source>Close the dialog and keep the offsets as they are</source>
        <translation>Cerrar el diálogo y mantener los desfases como están</translation>
    </message>
    <message>
        <source>General offset</source>
        <translation>Desfase general</translation>
    </message>
    <message>
        <source>Green offset</source>
        <translation>Desfase verde</translation>
    </message>
    <message>
        <source>Blue offset</source>
        <translation>Desfase azul</translation>
    </message>
    <message>
        <source>The offsets on the display</source>
        <translation>Los desfases en la pantalla</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::AsSeenWindow</name>
    <message>
        <source>As the Display Shows It</source>
        <translation>Como lo muestra la pantalla</translation>
    </message>
    <message>
        <source>The picture as a viewer sees the spinning display: the LEDs&apos; light mixed and blurred as the eye blurs it from the viewing distance.</source>
        <translation>La imagen tal como un espectador ve la pantalla giratoria: la luz de los LED mezclada y difuminada como la ve el ojo desde la distancia de observación.</translation>
    </message>
    <message>
        <source>Viewing distance</source>
        <translation>Distancia de observación</translation>
    </message>
    <message>
        <source>How far the viewer stands: the blur of their eye, in canvas pixels (one ring is 10 pixels wide).</source>
        <translation>A qué distancia está el espectador: el desenfoque de su ojo, en píxeles del lienzo (un anillo mide 10 píxeles de ancho).</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Turns the picture at the speed beside, to judge it in motion.</source>
        <translation>Gira la imagen a la velocidad indicada al lado, para juzgarla en movimiento.</translation>
    </message>
    <message>
        <source>How fast the picture turns, in turns a minute.</source>
        <translation>A qué velocidad gira la imagen, en vueltas por minuto.</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>1 turn a minute</source>
        <translation>1 vuelta por minuto</translation>
    </message>
    <message>
        <source>%1 turns a minute</source>
        <translation>%1 vueltas por minuto</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::DrawingTool</name>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Pick Colour</source>
        <translation>Tomar color</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::EditorSession</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Text along a Ring</source>
        <translation>Texto a lo largo de un anillo</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Calcar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::EditorWindow</name>
    <message>
        <source>The picture has changes that were not saved.
Do you want to save them before you open another project?</source>
        <translation>La imagen tiene cambios sin guardar.
¿Desea guardarlos antes de abrir otro proyecto?</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>Remove it from Open Recent?</source>
        <translation>¿Quitarlo de los archivos recientes?</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 guardado</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 exportado</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Pick Colour</source>
        <translation>Tomar color</translation>
    </message>
    <message>
        <source>Symmetry: off</source>
        <translation>Simetría: desactivada</translation>
    </message>
    <message>
        <source>Symmetry: mirror</source>
        <translation>Simetría: espejo</translation>
    </message>
    <message>
        <source>Symmetry: %1-fold + mirror</source>
        <translation>Simetría: orden %1 + espejo</translation>
    </message>
    <message>
        <source>Symmetry: %1-fold</source>
        <translation>Simetría: orden %1</translation>
    </message>
    <message>
        <source>Ring %1, sector %2</source>
        <translation>Anillo %1, sector %2</translation>
    </message>
    <message>
        <source>The ring and sector of the dot under the pointer</source>
        <translation>Anillo y sector del punto bajo el puntero</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Herramienta: %1</translation>
    </message>
    <message>
        <source>The tool a press on the canvas draws with (Tools, Draw)</source>
        <translation>La herramienta con la que dibuja un clic en el lienzo (Herramientas, Dibujo)</translation>
    </message>
    <message>
        <source>The symmetry every tool paints under (Draw &gt; Symmetry)</source>
        <translation>La simetría con la que pinta cada herramienta (Dibujo &gt; Simetría)</translation>
    </message>
    <message>
        <source>Dither: off</source>
        <translation>Tramado: desactivado</translation>
    </message>
    <message>
        <source>How Trace turns the photograph into dots (Photo &gt; Dither)</source>
        <translation>Cómo Calcar convierte la foto en puntos (Foto &gt; Tramado)</translation>
    </message>
    <message>
        <source>Dither: on</source>
        <translation>Tramado: activado</translation>
    </message>
    <message>
        <source>Turn the photograph under the dots into the eight colours, mixing them by dithering (Photo &gt; Dither is on)</source>
        <translation>Convertir la foto bajo los puntos a los ocho colores, mezclándolos por tramado (Foto &gt; Tramado está activado)</translation>
    </message>
    <message>
        <source>Turn what lies under each dot into one of the eight colours, by the thresholds</source>
        <translation>Convertir lo que hay bajo cada punto en uno de los ocho colores, según los umbrales</translation>
    </message>
    <message>
        <source>Offsets: %1, %2, %3</source>
        <translation>Desfases: %1, %2, %3</translation>
    </message>
    <message>
        <source>Every export is shifted by the colour offsets: general %1, green %2, blue %3 sectors. Click to change them in Appearance Setup.</source>
        <translation>Cada exportación se desplaza según los desfases de color: general %1, verde %2, azul %3 sectores. Haga clic para cambiarlos en Ajuste de la apariencia.</translation>
    </message>
    <message>
        <source>For help and contact, see the README of the Whirlan project.</source>
        <translation>Para obtener ayuda y contacto, consulte el README del proyecto Whirlan.</translation>
    </message>
    <message>
        <source>For help and contact, see the README of the Whirlan project: %1</source>
        <translation>Para obtener ayuda y contacto, consulte el README del proyecto Whirlan: %1</translation>
    </message>
    <message>
        <source>Whirlan Editor, written by the Whirlan project&apos;s developers as a team.</source>
        <translation>Whirlan Editor, escrito en equipo por los desarrolladores del proyecto Whirlan.</translation>
    </message>
    <message>
        <source>About Whirlan Editor</source>
        <translation>Acerca de Whirlan Editor</translation>
    </message>
    <message>
        <source>Do you want to exit?</source>
        <translation>¿Desea salir?</translation>
    </message>
    <message>
        <source>The picture has changes that were not saved.
Do you want to save them before you exit?</source>
        <translation>La imagen tiene cambios sin guardar.
¿Desea guardarlos antes de salir?</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>2-fold</source>
        <translation>Orden 2</translation>
    </message>
    <message>
        <source>4-fold</source>
        <translation>Orden 4</translation>
    </message>
    <message>
        <source>8-fold</source>
        <translation>Orden 8</translation>
    </message>
    <message>
        <source>16-fold</source>
        <translation>Orden 16</translation>
    </message>
    <message>
        <source>Text along a Ring...</source>
        <translation>Texto a lo largo de un anillo...</translation>
    </message>
    <message>
        <source>Symmetry</source>
        <translation>Simetría</translation>
    </message>
    <message>
        <source>Mirror Images</source>
        <translation>Imágenes especulares</translation>
    </message>
    <message>
        <source>Whirlan Projects *.POV</source>
        <translation>Proyectos de Whirlan *.POV</translation>
    </message>
    <message>
        <source>Binary Memory Files *.BIN</source>
        <translation>Archivos de memoria binarios *.BIN</translation>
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
        <source>Draw in red</source>
        <translation>Dibujar en rojo</translation>
    </message>
    <message>
        <source>Draw in yellow</source>
        <translation>Dibujar en amarillo</translation>
    </message>
    <message>
        <source>Draw in green</source>
        <translation>Dibujar en verde</translation>
    </message>
    <message>
        <source>Draw in cyan</source>
        <translation>Dibujar en cian</translation>
    </message>
    <message>
        <source>Draw in blue</source>
        <translation>Dibujar en azul</translation>
    </message>
    <message>
        <source>Draw in magenta</source>
        <translation>Dibujar en magenta</translation>
    </message>
    <message>
        <source>Draw in white</source>
        <translation>Dibujar en blanco</translation>
    </message>
    <message>
        <source>Zoom 1x, the whole disc</source>
        <translation>Zoom 1x, el disco entero</translation>
    </message>
    <message>
        <source>Zoom 2x (not available)</source>
        <translation>Zoom 2x (no disponible)</translation>
    </message>
    <message>
        <source>Zoom 4x (not available)</source>
        <translation>Zoom 4x (no disponible)</translation>
    </message>
    <message>
        <source>Zoom 8x (not available)</source>
        <translation>Zoom 8x (no disponible)</translation>
    </message>
    <message>
        <source>Switch every dot off</source>
        <translation>Apagar todos los puntos</translation>
    </message>
    <message>
        <source>Give every dot the opposite colour: red and cyan, black and white swap</source>
        <translation>Dar a cada punto el color opuesto: rojo y cian, negro y blanco se intercambian</translation>
    </message>
    <message>
        <source>Point: set the dot under the pointer (right button: erase)</source>
        <translation>Punto: encender el punto bajo el puntero (botón derecho: borrar)</translation>
    </message>
    <message>
        <source>Pen: set the dots under the pointer while you drag (right button: erase)</source>
        <translation>Lápiz: encender los puntos bajo el puntero mientras arrastra (botón derecho: borrar)</translation>
    </message>
    <message>
        <source>Line: drag a line and set the dots along it</source>
        <translation>Línea: arrastrar una línea y encender los puntos a lo largo de ella</translation>
    </message>
    <message>
        <source>Circle: drag an ellipse from its centre and set the dots on it</source>
        <translation>Círculo: arrastrar una elipse desde su centro y encender los puntos sobre ella</translation>
    </message>
    <message>
        <source>Lay a photograph under the grid to trace it (Esc)</source>
        <translation>Colocar una foto bajo la cuadrícula para calcarla (Esc)</translation>
    </message>
    <message>
        <source>Take the photograph away</source>
        <translation>Quitar la foto</translation>
    </message>
    <message>
        <source>Where the photograph&apos;s top left corner lies: x above, y below</source>
        <translation>Dónde está la esquina superior izquierda de la foto: x arriba, y abajo</translation>
    </message>
    <message>
        <source>The photograph&apos;s width above, its height below</source>
        <translation>El ancho de la foto arriba, su alto abajo</translation>
    </message>
    <message>
        <source>Red threshold of Trace</source>
        <translation>Umbral del rojo para Calcar</translation>
    </message>
    <message>
        <source>Green threshold of Trace</source>
        <translation>Umbral del verde para Calcar</translation>
    </message>
    <message>
        <source>Blue threshold of Trace</source>
        <translation>Umbral del azul para Calcar</translation>
    </message>
    <message>
        <source>Show the picture in small at the top right</source>
        <translation>Mostrar la imagen en pequeño arriba a la derecha</translation>
    </message>
    <message>
        <source>Photograph&apos;s left edge</source>
        <translation>Borde izquierdo de la foto</translation>
    </message>
    <message>
        <source>Photograph&apos;s top edge</source>
        <translation>Borde superior de la foto</translation>
    </message>
    <message>
        <source>Photograph&apos;s width</source>
        <translation>Ancho de la foto</translation>
    </message>
    <message>
        <source>Photograph&apos;s height</source>
        <translation>Alto de la foto</translation>
    </message>
    <message>
        <source>Red threshold</source>
        <translation>Umbral del rojo</translation>
    </message>
    <message>
        <source>Green threshold</source>
        <translation>Umbral del verde</translation>
    </message>
    <message>
        <source>Blue threshold</source>
        <translation>Umbral del azul</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a scroll bar&apos;s tip: what it sets, its value</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The manual is not installed.</source>
        <translation>El manual no está instalado.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Whirlan &amp;Manual</source>
        <translation>&amp;Manual de Whirlan</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Tramado</translation>
    </message>
    <message>
        <source>Cover the Disc</source>
        <translation>Cubrir el disco</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Todas las imágenes</translation>
    </message>
    <message>
        <source>Files *.JPG,*.BMP,*.GIF</source>
        <translation>Archivos *.JPG,*.BMP,*.GIF</translation>
    </message>
    <message>
        <source>Load Picture</source>
        <translation>Cargar imagen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>View &gt; Zoom In (Ctrl++), Zoom Out (Ctrl+-), Actual Size (Ctrl+0), or Ctrl and the mouse wheel</source>
        <translation>Ver &gt; Acercar (Ctrl++), Alejar (Ctrl+-), Tamaño real (Ctrl+0), o Ctrl y la rueda del ratón</translation>
    </message>
    <message>
        <source>As the &amp;Display Shows It</source>
        <translation>Como lo muestra la &amp;pantalla</translation>
    </message>
    <message>
        <source>Send to &amp;Display</source>
        <translation>Enviar a la &amp;pantalla</translation>
    </message>
    <message>
        <source>Open the picture in the loader, whirlan-programmer, to write it into the display</source>
        <translation>Abrir la imagen en el cargador, whirlan-programmer, para escribirla en la pantalla</translation>
    </message>
    <message>
        <source>Send to Display needs the loader, %1, and it is neither in %2 nor on the PATH.</source>
        <translation>Enviar a la pantalla necesita el cargador, %1, y no está ni en %2 ni en el PATH.</translation>
    </message>
    <message>
        <source>Send to Display could not write the image into %1: %2</source>
        <translation>Enviar a la pantalla no pudo escribir la imagen en %1: %2</translation>
    </message>
    <message>
        <source>The loader %1 could not be started: %2</source>
        <translation>No se pudo iniciar el cargador %1: %2</translation>
    </message>
    <message>
        <source>Opened in the loader: %1</source>
        <translation>Abierto en el cargador: %1</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Cuadrícula</translation>
    </message>
    <message>
        <source>off</source>
        <translation>apagado</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Draw in this colour</source>
        <translation>Dibujar en este color</translation>
    </message>
    <message>
        <source>Photo left edge</source>
        <translation>Borde izquierdo de la foto</translation>
    </message>
    <message>
        <source>Photo top edge</source>
        <translation>Borde superior de la foto</translation>
    </message>
    <message>
        <source>Photo width</source>
        <translation>Ancho de la foto</translation>
    </message>
    <message>
        <source>Photo height</source>
        <translation>Alto de la foto</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Previa</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Photo stretched: Cover the Disc (C)</source>
        <translation>Foto deformada: Cubrir el disco (C)</translation>
    </message>
    <message>
        <source>The &quot;Size&quot; bars draw the photograph out of its proportions, and Trace traces it so. Click, or press C (Photo &gt; Cover the Disc), to lay it over the disc with its proportions kept.</source>
        <translation>Las barras de «Tamaño» deforman la foto, y Calcar la calca así. Haga clic, o pulse C (Foto &gt; Cubrir el disco), para colocarla sobre el disco manteniendo sus proporciones.</translation>
    </message>
    <message>
        <source>Show &amp;Photograph</source>
        <translation>Mostrar &amp;foto</translation>
    </message>
    <message>
        <source>Nearest colour: on</source>
        <translation>Color más cercano: activado</translation>
    </message>
    <message>
        <source>Turn what lies under each dot into the nearest of the eight colours, without mixing (Photo &gt; Nearest Colour is on)</source>
        <translation>Convertir lo que hay bajo cada punto en el más cercano de los ocho colores, sin mezclar (Foto &gt; Color más cercano está activado)</translation>
    </message>
    <message>
        <source>Nearest Colour</source>
        <translation>Color más cercano</translation>
    </message>
    <message>
        <source>Adjust...</source>
        <translation>Ajustar...</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::LiveAdjustment</name>
    <message>
        <source>Adjust Photograph</source>
        <translation>Ajustar la foto</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::ManualWindow</name>
    <message>
        <source>Whirlan Manual</source>
        <translation>Manual de Whirlan</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::PictureMove</name>
    <message>
        <source>Turn Clockwise by One Sector</source>
        <translation>Girar un sector en sentido horario</translation>
    </message>
    <message>
        <source>Turn Anticlockwise by One Sector</source>
        <translation>Girar un sector en sentido antihorario</translation>
    </message>
    <message>
        <source>Turn Clockwise by a Sixteenth</source>
        <translation>Girar un dieciseisavo en sentido horario</translation>
    </message>
    <message>
        <source>Turn Anticlockwise by a Sixteenth</source>
        <translation>Girar un dieciseisavo en sentido antihorario</translation>
    </message>
    <message>
        <source>Mirror across the Horizontal Axis</source>
        <translation>Reflejar sobre el eje horizontal</translation>
    </message>
    <message>
        <source>Mirror across the Vertical Axis</source>
        <translation>Reflejar sobre el eje vertical</translation>
    </message>
    <message>
        <source>Rings Outward</source>
        <translation>Anillos hacia fuera</translation>
    </message>
    <message>
        <source>Rings Inward</source>
        <translation>Anillos hacia dentro</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::RingTextDialog</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Only %1 of the %2 letters fit this ring; the rest is left out.</source>
        <translation>Solo caben %1 de las %2 letras en este anillo; el resto se omite.</translation>
    </message>
</context>
<context>
    <name>whirlan::editor::SaveTarget</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>whirlan::platform::PictureFile</name>
    <message>
        <source>The picture is too large: %1 x %2 pixels need more than the %3 MB a picture may take</source>
        <translation>La imagen es demasiado grande: %1 x %2 píxeles necesitan más de los %3 MB que puede ocupar una imagen</translation>
    </message>
    <message>
        <source>the file is truncated or corrupt</source>
        <translation>el archivo está truncado o dañado</translation>
    </message>
</context>
</TS>
