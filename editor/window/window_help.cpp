// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/window.h"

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

struct ControlTip {
    const char* name;
    const char* tip;
};

// What each control does; a button's shortcut is added to its tip.
constexpr std::array kControlTips{
    ControlTip{"Label6_0", "Draw in red"},
    ControlTip{"Label6_1", "Draw in yellow"},
    ControlTip{"Label6_2", "Draw in green"},
    ControlTip{"Label6_3", "Draw in cyan"},
    ControlTip{"Label6_4", "Draw in blue"},
    ControlTip{"Label6_5", "Draw in magenta"},
    ControlTip{"Label6_6", "Draw in white"},
    ControlTip{"Option1_0", "Zoom 1x, the whole disc"},
    ControlTip{"Option1_1", "Zoom 2x (not available)"},
    ControlTip{"Option1_2", "Zoom 4x (not available)"},
    ControlTip{"Option1_3", "Zoom 8x (not available)"},
    ControlTip{"Command4", "Switch every dot off"},
    ControlTip{"Command5", "Give every dot the opposite colour: red and cyan, black and white swap"},
    ControlTip{"OptionTool_0", "Point: set the dot under the pointer (right button: erase)"},
    ControlTip{"OptionTool_1", "Pen: set the dots under the pointer while you drag (right button: erase)"},
    ControlTip{"OptionTool_2", "Line: drag a line and set the dots along it"},
    ControlTip{"OptionTool_3", "Circle: drag an ellipse from its centre and set the dots on it"},
    ControlTip{"Command1", "Lay a photograph under the grid to trace it (Esc)"},
    ControlTip{"Command3", "Take the photograph away"},
    // "Trace" says which trace it runs: the status bar keeps its tip (window_status.cpp).
    ControlTip{"Label4", "Where the photograph's top left corner lies: x above, y below"},
    ControlTip{"Label5", "The photograph's width above, its height below"},
    ControlTip{"Label1", "Red threshold of Trace"},
    ControlTip{"Label2", "Green threshold of Trace"},
    ControlTip{"Label3", "Blue threshold of Trace"},
    ControlTip{"Check1", "Show the picture in small at the top right"},
};

// The scroll bars say what they set and their value.
struct BarTip {
    const char* name;
    const char* what;
};
constexpr std::array kBarTips{
    BarTip{"HScroll4", "Photograph's left edge"}, BarTip{"HScroll5", "Photograph's top edge"},
    BarTip{"HScroll6", "Photograph's width"},     BarTip{"HScroll7", "Photograph's height"},
    BarTip{"HScroll1", "Red threshold"},          BarTip{"HScroll2", "Green threshold"},
    BarTip{"HScroll3", "Blue threshold"},
};

QString withShortcut(const QString& tip, const QWidget* control)
{
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (!button || button->shortcut().isEmpty())
        return tip;
    return tip + QStringLiteral(" (") + button->shortcut().toString(QKeySequence::NativeText) +
           QLatin1Char(')');
}

QString scrollBarTip(const QString& what, int value)
{
    return what + QStringLiteral(": ") + QString::number(value);
}

}  // namespace

void EditorWindow::showManual()
{
    const QString manual = platform::manualFile(m_environment.programFolder);
    if (manual.isEmpty()) {
        m_dialogs.showMessage(tr("The manual is not installed."));
        return;
    }
    if (!m_manualWindow)
        m_manualWindow = new ManualWindow(this);
    m_manualWindow->showFile(manual);
    m_manualWindow->show();
    m_manualWindow->raise();
    m_manualWindow->activateWindow();
}

void EditorWindow::wireHelp()
{
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* manual = help->addAction(QStringLiteral("Whirlan &Manual"));
    manual->setObjectName(QStringLiteral("mnuManual"));
    manual->setShortcut(QKeySequence::HelpContents);
    connect(manual, &QAction::triggered, this, &EditorWindow::showManual);

    for (const ControlTip& control : kControlTips)
        if (auto* widget = findChild<QWidget*>(QString::fromLatin1(control.name)))
            widget->setToolTip(withShortcut(QString::fromLatin1(control.tip), widget));
    for (const BarTip& bar : kBarTips) {
        auto* scrollBar = findChild<QScrollBar*>(QString::fromLatin1(bar.name));
        const QString what = QString::fromLatin1(bar.what);
        scrollBar->setToolTip(scrollBarTip(what, scrollBar->value()));
        connect(scrollBar, &QScrollBar::valueChanged, scrollBar,
                [scrollBar, what](int value) { scrollBar->setToolTip(scrollBarTip(what, value)); });
        // The bars change nothing while the thumb moves; the value shows all the same.
        connect(scrollBar, &QScrollBar::sliderMoved, scrollBar, [scrollBar, what](int value) {
            scrollBar->setToolTip(scrollBarTip(what, value));
            QToolTip::showText(QCursor::pos(), scrollBar->toolTip(), scrollBar);
        });
    }
}

}  // namespace whirlan::editor
