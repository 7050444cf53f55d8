// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/window.h"

#include "editor/window/asseenwindow.h"
#include "editor/window/besidewindow.h"
#include "editor/window/menuitem.h"
#include "platform/core/colour.h"
#include "platform/widgets/canvaswidget.h"
#include "ui_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace whirlan::editor {

// The canvas in a scroll area, so the window fits any screen, and the "View"
// menu: zoom from 100 % to 400 %, and the grid shown or not. Zoom only enlarges what is
// shown: the canvas, its dot positions and every figure stay in canvas
// pixels, and the design's own zoom (the "Zoom" frame) is another matter.

namespace {

constexpr int kFirstViewZoom = 1;
constexpr int kLastViewZoom = 4;
// One notch of a mouse wheel.
constexpr int kWheelNotch = 120;
// Room for the window's frame and title bar before the desktop has told
// how much it takes.
constexpr QSize kFrameAllowance{16, 48};

}  // namespace

void EditorWindow::wireView()
{
    // The controls of the design lie over the canvas; the "Size" frame
    // reaches below it, and the canvas widget is tall enough to show it whole.
    QRect extent(QPoint(0, 0), QSize(kClientWidth, kClientHeight));
    for (QWidget* control : ui->canvas->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        extent |= control->geometry();
        m_designPlaces.push_back({control, control->pos()});
    }
    m_designExtent = extent.intersected(QRect(0, 0, extent.right() + 1, extent.bottom() + 1)).size();

    m_canvasArea = new QScrollArea(this);
    m_canvasArea->setObjectName(QStringLiteral("canvasArea"));
    m_canvasArea->setFrameShape(QFrame::NoFrame);
    m_canvasArea->setAlignment(Qt::AlignCenter);
    m_canvasArea->setBackgroundRole(QPalette::Dark);
    QPalette dark = m_canvasArea->palette();
    dark.setColor(QPalette::Dark, QColor::fromRgb(platform::rgbFromBgr(kCanvasBackground)));
    m_canvasArea->setPalette(dark);
    m_canvasArea->setWidget(takeCentralWidget());
    setCentralWidget(m_canvasArea);
    m_canvasArea->viewport()->installEventFilter(this);
    for (QScrollBar* bar : {m_canvasArea->horizontalScrollBar(), m_canvasArea->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &EditorWindow::placeControls);

    QMenu* view = new QMenu(tr("&View"), menuBar());
    view->setObjectName(QStringLiteral("mnuView"));
    menuBar()->insertMenu(ui->mnuSetup->menuAction(), view);
    QAction* zoomIn = addMenuItem(view, "mnuZoomIn", tr("Zoom &In"),
                                  {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(zoomIn, &QAction::triggered, this, [this] { setViewZoom(m_viewZoom + 1); });
    QAction* zoomOut = addMenuItem(view, "mnuZoomOut", tr("Zoom &Out"), {QKeySequence::ZoomOut});
    connect(zoomOut, &QAction::triggered, this, [this] { setViewZoom(m_viewZoom - 1); });
    QAction* actualSize =
        addMenuItem(view, "mnuActualSize", tr("&Actual Size"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    connect(actualSize, &QAction::triggered, this, [this] { setViewZoom(kFirstViewZoom); });
    view->addSeparator();
    QAction* grid = addMenuItem(view, "mnuGrid", tr("&Grid"), {QKeySequence(Qt::CTRL | Qt::Key_G)});
    grid->setCheckable(true);
    grid->setChecked(m_session->gridShown());
    connect(grid, &QAction::toggled, this, [this](bool shown) { redraw(m_session->setGridShown(shown)); });

    m_zoomStatus = new QLabel(statusBar());
    m_zoomStatus->setObjectName(QStringLiteral("statusZoom"));
    m_zoomStatus->setMinimumWidth(m_zoomStatus->fontMetrics().horizontalAdvance(tr("Zoom %1 %").arg(400)) +
                                  4);
    m_zoomStatus->setToolTip(tr("View > Zoom In (Ctrl++), Zoom Out (Ctrl+-), Actual Size (Ctrl+0), or "
                                "Ctrl and the mouse wheel"));
    statusBar()->addPermanentWidget(m_zoomStatus);
    showViewZoom();
}

QSize EditorWindow::contentSize() const
{
    const QSize zoomed(kClientWidth * m_viewZoom, kClientHeight * m_viewZoom);
    return zoomed.expandedTo(m_designExtent);
}

QSize EditorWindow::sizeHint() const
{
    const QSize content = contentSize();
    return {content.width(),
            menuBar()->sizeHint().height() + content.height() + statusBar()->sizeHint().height()};
}

void EditorWindow::placeOnScreen()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize frame = isVisible() ? frameGeometry().size() - size() : kFrameAllowance;
    const QSize room = available.size() - frame;
    QSize wanted = sizeHint();
    // Cut in one direction, the canvas scrolls that way: room for the scroll
    // bar then keeps the other direction whole.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_canvasArea);
    if (wanted.height() > room.height())
        wanted.rwidth() += bar;
    if (wanted.width() > room.width())
        wanted.rheight() += bar;
    resize(wanted.boundedTo(room));
    QRect placed(QPoint(0, 0), size() + frame);
    placed.moveCenter(available.center());
    move(std::max(placed.left(), available.left()), std::max(placed.top(), available.top()));
}

void EditorWindow::setViewZoom(int zoom, std::optional<QPoint> anchor)
{
    zoom = std::clamp(zoom, kFirstViewZoom, kLastViewZoom);
    if (zoom == m_viewZoom)
        return;
    // The canvas pixel under the anchor (the pointer, or else the middle of
    // what is in view) stays where it is.
    QScrollBar* across = m_canvasArea->horizontalScrollBar();
    QScrollBar* down = m_canvasArea->verticalScrollBar();
    const QPoint at = anchor.value_or(m_canvasArea->viewport()->rect().center());
    const QPointF canvasPoint = QPointF(ui->canvas->mapFrom(m_canvasArea->viewport(), at)) / m_viewZoom;
    m_viewZoom = zoom;
    ui->canvas->setZoom(zoom);
    ui->canvas->setFixedSize(contentSize());
    const QPoint kept = (canvasPoint * zoom).toPoint() - at;
    across->setValue(kept.x());
    down->setValue(kept.y());
    placeControls();
    showViewZoom();
}

void EditorWindow::showViewZoom()
{
    m_zoomStatus->setText(tr("Zoom %1 %").arg(m_viewZoom * 100));
    findChild<QAction*>(QStringLiteral("mnuZoomIn"))->setEnabled(m_viewZoom < kLastViewZoom);
    findChild<QAction*>(QStringLiteral("mnuZoomOut"))->setEnabled(m_viewZoom > kFirstViewZoom);
}

// The controls stay in view over the enlarged canvas as it scrolls. While
// the view is smaller than the design they slide a little slower than the
// canvas, so that each comes whole into view at some point of the scroll.
void EditorWindow::placeControls()
{
    const auto shiftAlong = [](int scrolled, int content, int view, int extent) {
        if (content <= extent)
            return 0;
        if (view >= extent)
            return std::min(scrolled, content - extent);
        return static_cast<int>(static_cast<qint64>(scrolled) * (content - extent) / (content - view));
    };
    const QSize content = ui->canvas->size();
    const QSize view = m_canvasArea->viewport()->size();
    const QPoint shift(shiftAlong(m_canvasArea->horizontalScrollBar()->value(), content.width(), view.width(),
                                  m_designExtent.width()),
                       shiftAlong(m_canvasArea->verticalScrollBar()->value(), content.height(), view.height(),
                                  m_designExtent.height()));
    for (const auto& [control, place] : m_designPlaces)
        control->move(place + shift);
}

bool EditorWindow::viewWheel(const QWheelEvent& wheel)
{
    if (!(wheel.modifiers() & Qt::ControlModifier))
        return false;
    m_wheelTurned += wheel.angleDelta().y();
    const int notches = m_wheelTurned / kWheelNotch;
    m_wheelTurned -= notches * kWheelNotch;
    if (notches != 0)
        setViewZoom(m_viewZoom + notches, wheel.position().toPoint());
    return true;
}

// Beyond the design: "View" holds "As the Display Shows It", a window beside
// the canvas that shows the picture as a viewer sees the spinning display.
// It follows every redraw while it is open, and draws nothing while closed.
void EditorWindow::wireAsSeen()
{
    // Under the zoom that wireView() put in the menu.
    auto* view = findChild<QMenu*>(QStringLiteral("mnuView"));
    view->addSeparator();
    QAction* asSeen = view->addAction(tr("As the &Display Shows It"));
    asSeen->setObjectName(QStringLiteral("mnuAsSeen"));
    asSeen->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    connect(asSeen, &QAction::triggered, this, &EditorWindow::showAsSeen);

    m_session->setDrawnHook([this](const PointColorTable& PointColor) {
        if (m_asSeen && m_asSeen->isVisible())
            m_asSeen->showPicture(PointColor.data() + kFirstCell);
    });
}

// Beyond the design, "Show Photograph" brings back what "Hide" hid; Load
// checks it and Hide unchecks it. Either changes only what is seen: Trace
// traces the photograph as placed, shown or not.
void EditorWindow::wireShowPhotograph()
{
    auto* view = findChild<QMenu*>(QStringLiteral("mnuView"));
    view->addSeparator();
    m_showPhotograph = view->addAction(tr("Show &Photograph"));
    m_showPhotograph->setObjectName(QStringLiteral("mnuShowPhotograph"));
    m_showPhotograph->setCheckable(true);
    connect(m_showPhotograph, &QAction::triggered, this, [this](bool shown) {
        redraw(shown ? m_session->showPhotograph() : m_session->hidePhotograph());
        showState();
    });
    showState();
}

// Made when first asked for, so that the editor starts as fast without it.
void EditorWindow::showAsSeen()
{
    if (!m_asSeen) {
        m_asSeen = new AsSeenWindow(this);
        m_asSeen->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    // Beside the whole window, which stays in use while the view is open,
    // and clear of the editor's other windows.
    if (!m_asSeen->isVisible())
        placeBeside(*m_asSeen, *this, *this);
    // The view only looks on: the keyboard stays with the editor, so drawing
    // from it and the editor's keys go on as before. Where the desktop
    // activates a new window all the same, the editor takes it back; the
    // view is raised after that, as a desktop raises the window it activates.
    const bool editorActive = isActiveWindow();
    m_asSeen->show();
    if (editorActive)
        activateWindow();
    m_asSeen->raise();
    m_asSeen->showPicture(m_session->picture().PointColor.data() + kFirstCell);
}

}  // namespace whirlan::editor
