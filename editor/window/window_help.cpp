// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/window.h"

#include "editor/window/besidewindow.h"
#include "editor/window/manualwindow.h"
#include "platform/core/programfolder.h"
#include "ui_window.h"

#include <QAbstractButton>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QToolTip>

namespace whirlan::editor {

// Help where users look: a tooltip on every control, the scroll bars' values,
// and the manual behind F1 and "Help".

namespace {

// Builds the editor window's help: tooltips for its controls and scroll bars, a Help menu, and the
// command that opens the manual. Two constant tables pair object names with untranslated texts,
// and wireHelp() finds each widget by name, translates its text and attaches the tip. It therefore
// has to run once the widgets exist, carry their names and have their shortcuts, because a
// shortcut is copied into the tip at that moment. Scroll bar tips are rewritten later as the bars
// move. showManual() runs from the menu or its key and keeps one manual window for reuse.
struct ControlTip {
    // The widget's object name, matched exactly by findChild(); renaming a control in the form
    // means renaming it here as well.
    const char* name;
    // Source text only: the macro marks it for translation, and wireHelp() passes it to tr(). The
    // context given to the macro has to stay the class's full name, or the lookup finds no
    // translation.
    const char* tip;
};

// What each control does; a button's shortcut is added to its tip.
constexpr std::array kControlTips{
    ControlTip{"Label6_0", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "Draw in red")},
    ControlTip{"Label6_1", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "Draw in yellow")},
    ControlTip{"Label6_2", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "Draw in green")},
    ControlTip{"Label6_3", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "Draw in cyan")},
    ControlTip{"Label6_4", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "Draw in blue")},
    ControlTip{"Label6_5", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "Draw in magenta")},
    ControlTip{"Label6_6", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "Draw in white")},
    ControlTip{"Option1_0", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "Zoom 1x, the whole disc")},
    ControlTip{"Option1_1", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "Zoom 2x (not available)")},
    ControlTip{"Option1_2", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "Zoom 4x (not available)")},
    ControlTip{"Option1_3", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "Zoom 8x (not available)")},
    ControlTip{"Command4", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "Switch every dot off")},
    ControlTip{"Command5",
               QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow",
                                 "Give every dot the opposite colour: red and cyan, black and white swap")},
    ControlTip{"OptionTool_0",
               QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow",
                                 "Point: set the dot under the pointer (right button: erase)")},
    ControlTip{"OptionTool_1",
               QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow",
                                 "Pen: set the dots under the pointer while you drag (right button: erase)")},
    ControlTip{"OptionTool_2", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow",
                                                 "Line: drag a line and set the dots along it")},
    ControlTip{"OptionTool_3",
               QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow",
                                 "Circle: drag an ellipse from its centre and set the dots on it")},
    ControlTip{"Command1", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow",
                                             "Lay a photograph under the grid to trace it (Esc)")},
    ControlTip{"Command3", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "Take the photograph away")},
    // "Trace" says which trace it runs: the status bar keeps its tip (window_status.cpp).
    ControlTip{"Label4", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow",
                                           "Where the photograph's top left corner lies: x above, y below")},
    ControlTip{"Label5", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow",
                                           "The photograph's width above, its height below")},
    ControlTip{"Label1", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "Red threshold of Trace")},
    ControlTip{"Label2", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "Green threshold of Trace")},
    ControlTip{"Label3", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "Blue threshold of Trace")},
    ControlTip{"Check1", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow",
                                           "Show the picture in small at the top right")},
};

// The scroll bars say what they set and their value.
struct BarTip {
    // Has to be the object name of a QScrollBar in the window, because wireHelp() counts on
    // finding each bar listed.
    const char* name;
    // The part before the colon: "Red threshold" on a bar at 120 gives the tip "Red threshold:
    // 120".
    const char* what;
};
// The array's size is deduced from its rows, and each row is handled on its own, so rows can be
// added or reordered without touching the loop.
constexpr std::array kBarTips{
    BarTip{"HScroll4", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "Photograph's left edge")},
    BarTip{"HScroll5", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "Photograph's top edge")},
    BarTip{"HScroll6", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "Photograph's width")},
    BarTip{"HScroll7", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "Photograph's height")},
    BarTip{"HScroll1", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "Red threshold")},
    BarTip{"HScroll2", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "Green threshold")},
    BarTip{"HScroll3", QT_TRANSLATE_NOOP("whirlan::editor::EditorWindow", "Blue threshold")},
};

// Appends a button's shortcut in brackets: "Draw in red" on a button with the shortcut Ctrl+R
// would become "Draw in red (Ctrl+R)".
QString withShortcut(const QString& tip, const QWidget* control)
{
    // The cast gives null for labels, frames and other widgets that are not buttons; their tips
    // come back unchanged.
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    // The null test has to come first, as the second test reads the button. Without the second, a
    // button that has no shortcut would end in an empty "()".
    if (!button || button->shortcut().isEmpty())
        return tip;
    // NativeText writes the keys as the user's platform shows them, so the result is for display
    // and not for parsing back.
    return tip + QStringLiteral(" (") + button->shortcut().toString(QKeySequence::NativeText) +
           QLatin1Char(')');
}

QString scrollBarTip(const QString& what, int value)
{
    // The second argument of tr() is a note that tells translators apart equal source texts, so
    // changing it detaches existing translations. The first arg() fills %1 and the next fills %2,
    // so the text in "what" must not hold a place marker itself.
    return EditorWindow::tr("%1: %2", "a scroll bar's tip: what it sets, its value").arg(what).arg(value);
}

}  // namespace

void EditorWindow::showManual()
{
    // Looked up on each call; an empty path means there is no manual to open, and the user gets a
    // message instead of an empty window.
    const QString manual = platform::manualFile(m_environment.programFolder);
    if (manual.isEmpty()) {
        m_dialogs.showMessage(tr("The manual is not installed."));
        return;
    }
    // Created on first use and then kept. The editor is its parent and deletes it, so nothing else
    // may.
    if (!m_manualWindow)
        m_manualWindow = new ManualWindow(this);
    // Inside the screen, which a desktop's own place for a new window may
    // leave, and beside the editor where there is room.
    if (!m_manualWindow->isVisible())
        placeBeside(*m_manualWindow, *this, *this);
    // The file is handed over on every call, also when the window is already open.
    m_manualWindow->showFile(manual);
    m_manualWindow->show();
    // show() does nothing for a window that is already visible, so raising and activating are what
    // bring an open manual out from behind the editor.
    m_manualWindow->raise();
    m_manualWindow->activateWindow();
}

void EditorWindow::wireHelp()
{
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* manual = help->addAction(tr("Whirlan &Manual"));
    manual->setObjectName(QStringLiteral("mnuManual"));
    // Qt picks the platform's usual help key for this, which is F1 on Windows.
    manual->setShortcut(QKeySequence::HelpContents);
    connect(manual, &QAction::triggered, this, &EditorWindow::showManual);

    // A name without a matching widget is skipped. The text is translated here once, so a later
    // change of language does not reach these tips.
    for (const ControlTip& control : kControlTips)
        if (auto* widget = findChild<QWidget*>(QString::fromLatin1(control.name)))
            widget->setToolTip(withShortcut(tr(control.tip), widget));
    for (const BarTip& bar : kBarTips) {
        auto* scrollBar = findChild<QScrollBar*>(QString::fromLatin1(bar.name));
        // Translated once and copied into both lambdas below, which outlive this loop.
        const QString what = tr(bar.what);
        // valueChanged reports changes only, so the starting value needs a tip of its own.
        scrollBar->setToolTip(scrollBarTip(what, scrollBar->value()));
        // The bar is also the connection's context: the connection ends with the bar, and the
        // captured pointer is never used after that.
        connect(scrollBar, &QScrollBar::valueChanged, scrollBar,
                [scrollBar, what](int value) { scrollBar->setToolTip(scrollBarTip(what, value)); });
        // The bars change nothing while the thumb moves; the value shows all the same.
        connect(scrollBar, &QScrollBar::sliderMoved, scrollBar, [scrollBar, what](int value) {
            // Uses the signal's value, the thumb's position, because the bar's own value can lag
            // behind during a drag. The tip is set before showText() reads it back.
            scrollBar->setToolTip(scrollBarTip(what, value));
            // Shown at once at the pointer, since an ordinary tooltip waits for the mouse to rest.
            QToolTip::showText(QCursor::pos(), scrollBar->toolTip(), scrollBar);
        });
    }
}

}  // namespace whirlan::editor
