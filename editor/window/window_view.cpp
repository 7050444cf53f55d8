// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/window.h"

#include "editor/window/asseenwindow.h"
#include "ui_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace whirlan::editor {

// Beyond the design: "View" holds "As the Display Shows It", a window beside
// the canvas that shows the picture as a viewer sees the spinning display.
// It follows every redraw while it is open, and draws nothing while closed.
void EditorWindow::wireViewMenu()
{
    auto* view = findChild<QMenu*>(QStringLiteral("mnuView"));
    if (!view) {
        view = new QMenu(tr("&View"), this);
        view->setObjectName(QStringLiteral("mnuView"));
        menuBar()->insertMenu(ui->mnuSetup->menuAction(), view);
    }
    QAction* asSeen = view->addAction(tr("As the &Display Shows It"));
    asSeen->setObjectName(QStringLiteral("mnuAsSeen"));
    asSeen->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    connect(asSeen, &QAction::triggered, this, &EditorWindow::showAsSeen);

    m_session->setDrawnHook([this](const PointColorTable& PointColor) {
        if (m_asSeen && m_asSeen->isVisible())
            m_asSeen->showPicture(PointColor.data() + kFirstCell);
    });
}

// Made when first asked for, so that the editor starts as fast without it.
void EditorWindow::showAsSeen()
{
    if (!m_asSeen)
        m_asSeen = new AsSeenWindow(this);
    if (!m_asSeen->isVisible()) {
        // Beside the canvas, on the right where there is room, else on the left.
        const QRect frame = frameGeometry();
        m_asSeen->adjustSize();
        QPoint place = frame.topRight() + QPoint(8, 0);
        if (const QScreen* screen = this->screen();
            screen && place.x() + m_asSeen->width() > screen->availableGeometry().right())
            place = frame.topLeft() - QPoint(m_asSeen->frameGeometry().width() + 8, 0);
        m_asSeen->move(place);
    }
    m_asSeen->show();
    m_asSeen->raise();
    m_asSeen->showPicture(m_session->picture().PointColor.data() + kFirstCell);
}

}  // namespace whirlan::editor
