// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/window.h"

#include "editor/window/menuitem.h"
#include "editor/window/ringtextdialog.h"
#include "ui_window.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QMenu>
#include <QSignalBlocker>

namespace whirlan::editor {

// The "Draw" menu, beyond the design: Fill and Pick Colour beside the
// "Tools" buttons, text along a ring, the radial symmetry and the moves of
// the whole picture. Every item shows its shortcut.

namespace {

// `order` becomes the action's data, which symmetryOrderChosen and symmetryChosen read back; 1 is
// the row for "Off". `text` stays untranslated here, only marked for the translation tools, and
// goes through tr() when the menu is built.
struct SymmetryItem {
    const char* name;
    const char* text;
    Qt::Key key;
    int order;
};
// The orders on their digits; 16 on the 6, its last.
constexpr std::array<SymmetryItem, 5> kSymmetryItems{{
    {"mnuSymmetryOff", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "Off"), Qt::Key_1, 1},
    {"mnuSymmetry2", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "2-fold"), Qt::Key_2, 2},
    {"mnuSymmetry4", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "4-fold"), Qt::Key_4, 4},
    {"mnuSymmetry8", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "8-fold"), Qt::Key_8, 8},
    {"mnuSymmetry16", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "16-fold"), Qt::Key_6, 16},
}};

// Carries no text of its own: wireDrawMenu asks pictureMoveName for it.
struct MoveItem {
    PictureMove move;
    const char* name;
    QKeyCombination keys;
};
// The order here is the order in the menu, and wireDrawMenu sets its separators after two of these
// moves, so moving a row can split a group. The size follows kPictureMoves: a row too many does
// not compile, while a missing one leaves an entry with a null name.
constexpr std::array<MoveItem, kPictureMoves.size()> kMoveItems{{
    {PictureMove::TurnClockwise, "mnuTurnClockwise", Qt::CTRL | Qt::Key_Right},
    {PictureMove::TurnAnticlockwise, "mnuTurnAnticlockwise", Qt::CTRL | Qt::Key_Left},
    {PictureMove::TurnClockwiseBySixteenth, "mnuTurnClockwiseSixteenth",
     Qt::CTRL | Qt::SHIFT | Qt::Key_Right},
    {PictureMove::TurnAnticlockwiseBySixteenth, "mnuTurnAnticlockwiseSixteenth",
     Qt::CTRL | Qt::SHIFT | Qt::Key_Left},
    {PictureMove::MirrorAcrossHorizontal, "mnuMirrorHorizontal", QKeyCombination(Qt::Key_H)},
    {PictureMove::MirrorAcrossVertical, "mnuMirrorVertical", QKeyCombination(Qt::Key_V)},
    {PictureMove::RingsOutward, "mnuRingsOutward", Qt::CTRL | Qt::Key_Up},
    {PictureMove::RingsInward, "mnuRingsInward", Qt::CTRL | Qt::Key_Down},
}};

}  // namespace

void EditorWindow::wireDrawMenu()
{
    m_drawTools = new QActionGroup(this);
    // Optional, so that triggering the checked tool again unchecks it; drawToolTriggered takes
    // that as the way back to Point.
    m_drawTools->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    connect(m_drawTools, &QActionGroup::triggered, this, &EditorWindow::drawToolTriggered);
    addDrawTool("mnuFill", tr("Fill"), QKeySequence(Qt::Key_F), Tool::Fill);
    addDrawTool("mnuPickColour", tr("Pick Colour"), QKeySequence(Qt::Key_I), Tool::PickColour);
    ui->mnuDraw->addSeparator();

    QAction* text =
        addMenuItem(ui->mnuDraw, "mnuRingText", tr("Text along a Ring..."), {QKeySequence(Qt::Key_T)});
    connect(text, &QAction::triggered, this, &EditorWindow::writeTextClicked);
    m_lastRingText.fontFamily = QApplication::font().family();
    // A prompt handed in with the environment, as tests do, stays in place of the dialog.
    if (!m_environment.askRingText)
        m_environment.askRingText = ringTextDialogPrompt(this, ui->canvas);

    addSymmetryMenu();
    ui->mnuDraw->addSeparator();

    for (const MoveItem& item : kMoveItems) {
        QAction* action =
            addMenuItem(ui->mnuDraw, item.name, pictureMoveName(item.move), {QKeySequence(item.keys)});
        // The move is captured by value, so the action does not depend on the loop's variable.
        connect(action, &QAction::triggered, this,
                [this, move = item.move] { redraw(m_session->movePicture(move)); });
        // Separates the four turns, the two mirrorings and the two ring moves.
        if (item.move == PictureMove::TurnAnticlockwiseBySixteenth ||
            item.move == PictureMove::MirrorAcrossVertical)
            ui->mnuDraw->addSeparator();
    }
}

// Needs m_drawTools to exist. The tool travels as an int in the action's data, and
// drawToolTriggered casts it back.
void EditorWindow::addDrawTool(const char* name, const QString& text, QKeySequence shortcut, Tool tool)
{
    QAction* action = addMenuItem(ui->mnuDraw, name, text, {shortcut});
    action->setCheckable(true);
    action->setData(static_cast<int>(tool));
    m_drawTools->addAction(action);
}

void EditorWindow::addSymmetryMenu()
{
    QMenu* symmetry = ui->mnuDraw->addMenu(tr("Symmetry"));
    symmetry->setObjectName(QStringLiteral("mnuSymmetry"));
    m_symmetryOrders = new QActionGroup(this);
    // No order checked stands for the mirror alone.
    m_symmetryOrders->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const SymmetryItem& item : kSymmetryItems) {
        QAction* action = addMenuItem(symmetry, item.name, tr(item.text), {QKeySequence(item.key)});
        action->setCheckable(true);
        // "Off" starts checked. This comes before the connections below, so building the menu does
        // not call the session.
        action->setChecked(item.order == 1);
        action->setData(item.order);
        m_symmetryOrders->addAction(action);
    }
    symmetry->addSeparator();
    m_mirrorSymmetry =
        addMenuItem(symmetry, "mnuMirrorSymmetry", tr("Mirror Images"), {QKeySequence(Qt::Key_M)});
    m_mirrorSymmetry->setCheckable(true);
    // The orders are heard through triggered, which setChecked does not emit, so symmetryChosen
    // can correct the check marks without calling itself again.
    connect(m_symmetryOrders, &QActionGroup::triggered, this, &EditorWindow::symmetryOrderChosen);
    connect(m_mirrorSymmetry, &QAction::toggled, this, &EditorWindow::symmetryChosen);
}

// "Off" is no symmetry at all: it takes the mirror images off too.
void EditorWindow::symmetryOrderChosen(QAction* order)
{
    if (order->data().toInt() == 1) {
        // Without the blocker, unchecking the mirror would emit toggled and run symmetryChosen
        // once here and again below.
        const QSignalBlocker quiet(m_mirrorSymmetry);
        m_mirrorSymmetry->setChecked(false);
    }
    symmetryChosen();
}

// Works out the symmetry from the check marks, then sets the marks to match it. Triggering the
// checked "4-fold" again leaves no order checked, which counts as order 1; with the mirror off
// too, the loop then checks "Off".
void EditorWindow::symmetryChosen()
{
    const QAction* order = m_symmetryOrders->checkedAction();
    const Symmetry symmetry{order ? order->data().toInt() : 1, m_mirrorSymmetry->isChecked()};
    // The menu shows "Off" checked only while nothing is turned or mirrored;
    // the mirror alone checks no order.
    for (QAction* item : m_symmetryOrders->actions()) {
        const int itemOrder = item->data().toInt();
        item->setChecked(itemOrder == symmetry.order && (itemOrder != 1 || symmetry.isOff()));
    }
    redraw(m_session->setSymmetry(symmetry));
    showState();
}

// A "Draw" tool takes over from the "Tools" buttons, which then show none
// pressed; choosing it again puts Point back.
void EditorWindow::drawToolTriggered(QAction* action)
{
    // The action has already flipped its check mark when triggered arrives, so unchecked means
    // that it was the chosen tool.
    if (!action->isChecked()) {
        m_toolButtons->button(static_cast<int>(Tool::Point))->click();
        return;
    }
    if (QAbstractButton* pressed = m_toolButtons->checkedButton()) {
        // An exclusive button group does not let its checked button be unchecked, so the rule is
        // lifted for that one step.
        m_toolButtons->setExclusive(false);
        pressed->setChecked(false);
        m_toolButtons->setExclusive(true);
    }
    redraw(m_session->setTool(static_cast<Tool>(action->data().toInt())));
    showState();
}

// `id` is the button's id in m_toolButtons, which equals the Tool's value. Unchecking the "Draw"
// action emits no triggered, so drawToolTriggered does not run in answer.
void EditorWindow::designToolClicked(int id)
{
    if (QAction* checked = m_drawTools->checkedAction())
        checked->setChecked(false);
    redraw(m_session->setTool(static_cast<Tool>(id)));
    showState();
}

// While the dialog is open, the canvas shows the picture as OK would leave it.
void EditorWindow::writeTextClicked()
{
    // The callback keeps each previewed text as the last one, so a cancelled dialog still opens
    // next time with what was typed.
    const std::optional<RingText> text = m_environment.askRingText(m_lastRingText, [this](const RingText& t) {
        m_lastRingText = t;
        redraw(m_session->showTextPreview(t));
    });
    // No text means that the dialog was cancelled: the preview is taken off and nothing is
    // written.
    if (!text) {
        redraw(m_session->hideTextPreview());
        return;
    }
    // A prompt may return a text it never previewed, so the answer is stored here as well.
    m_lastRingText = *text;
    redraw(m_session->writeText(*text));
}

}  // namespace whirlan::editor
