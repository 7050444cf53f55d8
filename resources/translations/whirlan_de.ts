<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppearanceDialogForm</name>
    <message>
        <source>Appearance Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Offset = Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines the colours up on the display: every export turns the picture, and green and blue against red, by these sectors (1/256 of a turn).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorWindowForm</name>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Arearance Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RingTextDialogForm</name>
    <message>
        <source>Text along a Ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height in rings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many rings the capitals take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer ring:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ring the text reaches out to: 0 is the innermost, 31 the outermost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centred at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees clockwise from the right, as the sectors count: 270 is the top, 90 the bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet toward:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the centre (upright at the top)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rim (upright at the bottom)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>whirlan::editor::AppearanceDialog</name>
    <message>
        <source>Turns the whole picture on the display, in sectors; positive turns clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns the green LEDs against the red ones, in sectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns the blue LEDs against the red ones, in sectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The red LEDs are where the others are turned from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The general offset as an angle: 0 points right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The offsets are kept in offset.dat when the editor ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set all three offsets to 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the dialog and keep the offsets as they are</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>whirlan::editor::DrawingTool</name>
    <message>
        <source>Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>whirlan::editor::EditorSession</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text along a Ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>whirlan::editor::EditorWindow</name>
    <message>
        <source>The picture has changes that were not saved.
Do you want to save them before you open another project?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove it from Open Recent?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetry: off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetry: mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetry: %1-fold + mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetry: %1-fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring %1, sector %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ring and sector of the dot under the pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tool a press on the canvas draws with (Tools, Draw)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The symmetry every tool paints under (Draw &gt; Symmetry)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dither: off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How Trace turns the photograph into dots (Photo &gt; Dither)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dither: on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the photograph under the dots into the eight colours, mixing them by dithering (Photo &gt; Dither is on)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn what lies under each dot into one of the eight colours, by the thresholds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offsets: %1, %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every export is shifted by the colour offsets: general %1, green %2, blue %3 sectors. Click to change them in Appearance Setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For help and contact, see the README of the Whirlan project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For help and contact, see the README of the Whirlan project: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whirlan Editor, written by the Whirlan project&apos;s developers as a team.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Whirlan Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture has changes that were not saved.
Do you want to save them before you exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8-fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16-fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text along a Ring...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whirlan Projects *.POV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary Memory Files *.BIN</source>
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
        <source>Draw in red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw in yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw in green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw in cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw in blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw in magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw in white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom 1x, the whole disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom 2x (not available)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom 4x (not available)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom 8x (not available)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch every dot off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give every dot the opposite colour: red and cyan, black and white swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point: set the dot under the pointer (right button: erase)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen: set the dots under the pointer while you drag (right button: erase)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line: drag a line and set the dots along it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle: drag an ellipse from its centre and set the dots on it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lay a photograph under the grid to trace it (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the photograph away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the photograph&apos;s top left corner lies: x above, y below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The photograph&apos;s width above, its height below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red threshold of Trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green threshold of Trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue threshold of Trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the picture in small at the top right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photograph&apos;s left edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photograph&apos;s top edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photograph&apos;s width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photograph&apos;s height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a scroll bar&apos;s tip: what it sets, its value</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The manual is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program was found to show the manual, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whirlan &amp;Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dither</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover the Disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files *.JPG,*.BMP,*.GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>whirlan::editor::PictureMove</name>
    <message>
        <source>Turn Clockwise by One Sector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Anticlockwise by One Sector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Clockwise by a Sixteenth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Anticlockwise by a Sixteenth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror across the Horizontal Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror across the Vertical Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rings Outward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rings Inward</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>whirlan::editor::SaveTarget</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>whirlan::platform::PictureFile</name>
    <message>
        <source>The picture is too large: %1 x %2 pixels need more than the %3 MB a picture may take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is truncated or corrupt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
