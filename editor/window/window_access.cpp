// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/window.h"

#include "editor/window/canvaskeyboard.h"
#include "platform/core/mousebuttons.h"
#include "platform/widgets/canvaswidget.h"
#include "ui_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace whirlan::editor {

// What assistive technology (a screen reader, a switch) meets in the window:
// every control named by what it does, the colour chips as a row of
// exclusive check buttons, and the canvas as a focusable picture the
// keyboard draws on (CanvasKeyboard), which announces the cell under its
// cursor.

namespace {

// The chips are known by their names, which they have from the moment the
// form makes them: a label's first text already asks for its interface.
bool isColourChip(const QObject* object)
{
    auto* label = qobject_cast<const QLabel*>(object);
    return label && label->objectName().startsWith(QLatin1String("Label6_")) &&
           qobject_cast<const EditorWindow*>(label->window());
}

// A colour chip is a label that behaves as one button of a group of
// exclusive ones: it says so, says whether it is the chosen colour, and its
// press action picks it as Space on it does.
class ColourChipAccessible : public QAccessibleWidget {
public:
    explicit ColourChipAccessible(QWidget* chip) : QAccessibleWidget(chip, QAccessible::RadioButton) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = widget()->property("chosen").toBool();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action != pressAction())
            return;
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(widget(), &space);
    }
};

QAccessibleInterface* colourChipFactory(const QString&, QObject* object)
{
    return isColourChip(object) ? new ColourChipAccessible(static_cast<QLabel*>(object)) : nullptr;
}

}  // namespace

QString EditorWindow::colourName(int colourIndex)
{
    switch (colourIndex) {
    case 0:
        return tr("off");
    case 1:
        return tr("Red");
    case 2:
        return tr("Yellow");
    case 3:
        return tr("Green");
    case 4:
        return tr("Cyan");
    case 5:
        return tr("Blue");
    case 6:
        return tr("Magenta");
    case 7:
        return tr("White");
    default:
        return tr("Black");
    }
}

void EditorWindow::installAccessibleChips()
{
    static const bool installed = [] {
        QAccessible::installFactory(colourChipFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void EditorWindow::wireAccessibility()
{
    for (int i = 0; i < kChipCount; ++i) {
        m_chips[i]->setAccessibleName(colourName(chipColour(i)));
        m_chips[i]->setAccessibleDescription(tr("Draw in this colour"));
    }
    const std::pair<QScrollBar*, QString> bars[] = {
        {ui->HScroll4, tr("Photo left edge")}, {ui->HScroll5, tr("Photo top edge")},
        {ui->HScroll6, tr("Photo width")},     {ui->HScroll7, tr("Photo height")},
        {ui->HScroll1, tr("Red threshold")},   {ui->HScroll2, tr("Green threshold")},
        {ui->HScroll3, tr("Blue threshold")},
    };
    for (const auto& [bar, name] : bars)
        bar->setAccessibleName(name);
    ui->Picture1->setAccessibleName(tr("Preview"));

    ui->canvas->setAccessibleName(tr("Picture"));
    CanvasKeyboardActions actions;
    actions.dotCentre = [this](int cell) {
        const PixelPos at = m_session->positions().PointPos[cell];
        return QPointF(at.X, at.Y);
    };
    actions.press = [this](std::int16_t button, QPointF at) {
        canvasPressed(button, float(at.x()), float(at.y()));
    };
    actions.move = [this](std::int16_t buttons, QPointF at) {
        canvasMoved(buttons, float(at.x()), float(at.y()));
    };
    actions.release = [this](std::int16_t button, QPointF at) {
        canvasReleased(button, float(at.x()), float(at.y()));
    };
    actions.cursorChanged = [this](int cell) { showKeyboardCursor(cell); };
    actions.cursorHidden = [this] { ui->canvas->setMarkedDot(std::nullopt); };
    actions.lost = [this] { canvasMouseLost(); };
    m_canvasKeyboard = new CanvasKeyboard(*ui->canvas, std::move(actions));
}

// The cursor's cell in the status bar, its dot marked on the canvas and in
// view, and the same said to assistive technology as the canvas's
// description.
void EditorWindow::showKeyboardCursor(int cell)
{
    const PixelPos at = m_session->positions().PointPos[cell];
    ui->canvas->setMarkedDot(QPoint(at.X, at.Y));
    // Zoomed in, the view scrolls to keep the cursor's dot in sight.
    if (m_canvasArea && m_canvasArea->widget()) {
        const QPoint seen = ui->canvas->mapTo(m_canvasArea->widget(), QPoint(at.X, at.Y) * m_viewZoom);
        m_canvasArea->ensureVisible(seen.x(), seen.y());
    }
    const QString where = tr("Ring %1, sector %2").arg(ringOfCell(cell)).arg(sectorOfCell(cell));
    m_pointerStatus->setText(where);
    ui->canvas->setAccessibleDescription(
        tr("%1: %2").arg(where, colourName(m_session->picture().PointColor[cell])));
}

void EditorWindow::announceChipState(QLabel* chip)
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(chip, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace whirlan::editor
