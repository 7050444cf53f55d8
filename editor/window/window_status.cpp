// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/window.h"

#include "platform/widgets/canvaswidget.h"
#include "ui_window.h"

#include <QLabel>
#include <QStatusBar>
#include <QToolButton>

namespace whirlan::editor {

// The status bar under the canvas. On its right, what a click would reach
// and the settings every tool and Trace work under, which the canvas itself
// does not show; on its left, what a command has just done.

namespace {

// Fills the status bar and keeps it in step with the session. wireStatusBar() creates the labels
// and buttons, connects the canvas's pointer signals and finishes with showState(), which rewrites
// the settings from the session and is called again by handlers that change them. The pointer's
// ring and sector take their own path through showPointer(), because they change with each mouse
// move. Labels come from addStateLabel(), which reserves the width of a sample text and leaves
// ownership with the bar. Passing messages go through showStatusMessage() and leave the permanent
// widgets alone.
QLabel* addStateLabel(QStatusBar* bar, const char* name, const QString& widest)
{
    auto* label = new QLabel(bar);
    label->setObjectName(QString::fromLatin1(name));
    // Wide enough for its longest text, so the others do not shift as it changes.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widest) + 4);
    bar->addPermanentWidget(label);
    return label;
}

}  // namespace

QString EditorWindow::toolName(Tool tool)
{
    // There is no default case, so a compiler can warn when a new tool lacks a name here.
    switch (tool) {
    case Tool::Point:
        return tr("Point");
    case Tool::Pen:
        return tr("Pen");
    case Tool::Line:
        return tr("Line");
    case Tool::Circle:
        return tr("Circle");
    case Tool::Fill:
        return tr("Fill");
    case Tool::PickColour:
        return tr("Pick Colour");
    }
    // Reached only for a value outside the cases above; the label then shows no name.
    return {};
}

// The order of the tests matters. "Off" is ruled out first, so an order of 1 can then be reported
// as a plain mirror; higher orders follow, with or without one. Order 16 with mirror reads
// "Symmetry: 16-fold + mirror".
QString EditorWindow::symmetryText(const Symmetry& symmetry)
{
    if (symmetry.isOff())
        return tr("Symmetry: off");
    if (symmetry.order == 1)
        return tr("Symmetry: mirror");
    if (symmetry.mirror)
        return tr("Symmetry: %1-fold + mirror").arg(symmetry.order);
    return tr("Symmetry: %1-fold").arg(symmetry.order);
}

// Permanent widgets appear from left to right in the order they are added here. The session has to
// exist by now, since showState() reads it at the end.
void EditorWindow::wireStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    // 88 and 888 are only wide digits for measuring, not limits. The label itself starts empty.
    m_pointerStatus = addStateLabel(bar, "statusPointer", tr("Ring %1, sector %2").arg(88).arg(888));
    m_pointerStatus->setToolTip(tr("The ring and sector of the dot under the pointer"));
    // The sample sets a minimum width, so a longer tool name in some translation still fits, at
    // the price of a shift.
    m_toolStatus = addStateLabel(bar, "statusTool", tr("Tool: %1").arg(toolName(Tool::PickColour)));
    m_toolStatus->setToolTip(tr("The tool a press on the canvas draws with (Tools, Draw)"));
    // An order of two digits together with the mirror uses the longest of the wordings in
    // symmetryText().
    m_symmetryStatus = addStateLabel(bar, "statusSymmetry", symmetryText(Symmetry{16, true}));
    m_symmetryStatus->setToolTip(tr("The symmetry every tool paints under (Draw > Symmetry)"));
    m_ditherStatus = addStateLabel(bar, "statusDither", tr("Dither: off"));
    m_ditherStatus->setToolTip(tr("How Trace turns the photograph into dots (Photo > Dither)"));

    // Offsets other than 0 shift every export: they show, and lead to where
    // they are set.
    m_offsetsStatus = new QToolButton(bar);
    m_offsetsStatus->setObjectName(QStringLiteral("statusOffsets"));
    m_offsetsStatus->setAutoRaise(true);
    // The button can be reached with Tab, but a click does not take the keyboard focus away from
    // where it was.
    m_offsetsStatus->setFocusPolicy(Qt::TabFocus);
    bar->addPermanentWidget(m_offsetsStatus);
    connect(m_offsetsStatus, &QToolButton::clicked, this, &EditorWindow::showAppearanceSetup);

    // A photograph drawn out of its shape is traced so too: the bar says so
    // and leads to the placement that keeps its proportions.
    m_photoShapeStatus = new QToolButton(bar);
    m_photoShapeStatus->setObjectName(QStringLiteral("statusPhotoShape"));
    m_photoShapeStatus->setAutoRaise(true);
    m_photoShapeStatus->setFocusPolicy(Qt::TabFocus);
    m_photoShapeStatus->setText(tr("Photo stretched: Cover the Disc (C)"));
    m_photoShapeStatus->setToolTip(
        tr("The \"Size\" bars draw the photograph out of its proportions, and Trace "
           "traces it so. Click, or press C (Photo > Cover the Disc), to lay it over "
           "the disc with its proportions kept."));
    bar->addPermanentWidget(m_photoShapeStatus);
    connect(m_photoShapeStatus, &QToolButton::clicked, this, &EditorWindow::coverTheDiscClicked);

    // Without tracking, Qt reports mouse moves only while a button is held, and the ring and
    // sector would show only during a drag.
    ui->canvas->setMouseTracking(true);
    connect(ui->canvas, &platform::CanvasWidget::pointerMoved, this, &EditorWindow::showPointer);
    // Once the pointer is off the canvas no further move arrives to correct the label, so leaving
    // has to clear it.
    connect(ui->canvas, &platform::CanvasWidget::pointerLeft, m_pointerStatus, &QLabel::clear);
    // Has to come last: showState() writes to the labels and buttons created above.
    showState();
}

void EditorWindow::showStatusMessage(const QString& message, int milliseconds)
{
    // A time of 0 keeps the message until it is cleared or another replaces it.
    statusBar()->showMessage(message, milliseconds);
}

void EditorWindow::showPointer(float x, float y)
{
    // Cell 0 means there is no dot at this place, so the label is emptied and does not keep the
    // last dot's numbers.
    const int cell = m_session->cellAt(x, y);
    if (cell == 0)
        m_pointerStatus->clear();
    else
        m_pointerStatus->setText(tr("Ring %1, sector %2").arg(ringOfCell(cell)).arg(sectorOfCell(cell)));
}

// Derives everything from the session instead of tracking single changes, so it can be called
// after any change and as often as needed.
void EditorWindow::showState()
{
    m_toolStatus->setText(tr("Tool: %1").arg(toolName(m_session->tool())));
    m_symmetryStatus->setText(symmetryText(m_session->symmetry()));

    // The trace mode decides two texts together, the label and the tip of the Trace button; a new
    // mode needs both.
    switch (m_session->traceMode()) {
    case TraceMode::Dither:
        m_ditherStatus->setText(tr("Dither: on"));
        ui->Command2->setToolTip(tr("Turn the photograph under the dots into the eight colours, mixing them "
                                    "by dithering (Photo > Dither is on)"));
        break;
    case TraceMode::Nearest:
        m_ditherStatus->setText(tr("Nearest colour: on"));
        ui->Command2->setToolTip(tr("Turn what lies under each dot into the nearest of the eight colours, "
                                    "without mixing (Photo > Nearest Colour is on)"));
        break;
    case TraceMode::Thresholds:
        m_ditherStatus->setText(tr("Dither: off"));
        ui->Command2->setToolTip(
            tr("Turn what lies under each dot into one of the eight colours, by the thresholds"));
        break;
    }

    const PhotoLayer& photo = m_session->photoLayer();
    m_photoShapeStatus->setVisible(m_session->photographStretched());
    // The action is made by wireShowPhotograph(), and this function also runs from
    // wireStatusBar(), so the pointer may still be null here.
    if (m_showPhotograph) {
        m_showPhotograph->setEnabled(!photo.photograph.isNull());
        // setChecked() does not emit triggered, the signal the action's handler listens to, so
        // updating the check mark here does not run that handler and come back.
        m_showPhotograph->setChecked(photo.shown && !photo.photograph.isNull());
    }

    const ColourOffsets& offsets = m_session->offsets();
    // Each offset is tested by itself, because a sum could cancel out: 2, -2 and 0 still shift the
    // export.
    const bool shifted = offsets.GeneralOffset != 0 || offsets.GreenOffset != 0 || offsets.BlueOffset != 0;
    m_offsetsStatus->setVisible(shifted);
    m_offsetsStatus->setText(tr("Offsets: %1, %2, %3")
                                 .arg(offsets.GeneralOffset)
                                 .arg(offsets.GreenOffset)
                                 .arg(offsets.BlueOffset));
    m_offsetsStatus->setToolTip(tr("Every export is shifted by the colour offsets: general %1, green %2, "
                                   "blue %3 sectors. Click to change them in Appearance Setup.")
                                    .arg(offsets.GeneralOffset)
                                    .arg(offsets.GreenOffset)
                                    .arg(offsets.BlueOffset));
}

}  // namespace whirlan::editor
