// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/window.h"

#include "editor/window/canvaskeyboard.h"
#include "platform/core/canvas.h"
#include "platform/core/colour.h"
#include "platform/core/imageahead.h"
#include "platform/core/programfolder.h"
#include "platform/core/programicon.h"
#include "platform/widgets/firstframe.h"
#include "ui_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace whirlan::editor {

namespace {

constexpr std::array<std::int16_t, 4> kZoomFactors{1, 2, 4, 8};
constexpr int kChosenChipBorder = 2;

// The chip of the drawing colour wears a thick border in black or white,
// whichever stands out from the chip's own colour; the others keep their
// single line.
QString chipStyle(std::uint32_t bgr, bool chosen)
{
    const QColor colour = QColor::fromRgb(platform::rgbFromBgr(bgr));
    QString style = QStringLiteral("background-color: %1;").arg(colour.name());
    if (chosen)
        style += QStringLiteral(" border: %1px solid %2;")
                     .arg(kChosenChipBorder)
                     .arg(qGray(colour.rgb()) < 128 ? QStringLiteral("white") : QStringLiteral("black"));
    return style;
}

// Seen only with the keyboard: Tab reaches the chips and the bars, a click
// leaves the focus where it was.
void takeTabFocus(QWidget* widget, QObject* filter)
{
    widget->setFocusPolicy(Qt::TabFocus);
    widget->installEventFilter(filter);
}

// The focused chip or bar wears a dotted line inside its edge, clear of the
// chip's mark; on a chip in black or white, whichever stands out from it.
void paintFocus(QWidget* widget, std::optional<std::uint32_t> chipBgr)
{
    QPainter painter(widget);
    QColor colour = widget->palette().color(QPalette::Highlight);
    if (chipBgr)
        colour = qGray(platform::rgbFromBgr(*chipBgr)) < 128 ? Qt::white : Qt::black;
    painter.setPen(QPen(colour, 1, Qt::DotLine));
    const int inset = chipBgr ? 3 : 1;
    painter.drawRect(widget->rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

}  // namespace

EditorWindow::EditorWindow(platform::UserDialogs& dialogs, EditorEnvironment environment, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::EditorWindowForm>()),
      m_dialogs(dialogs,
                [this] {
                    ui->canvas->forgetHeldButtons();
                    if (m_canvasKeyboard)
                        m_canvasKeyboard->forgetHeld();
                }),
      m_environment(std::move(environment))
{
    if (!m_environment.endProgram)
        m_environment.endProgram = [] { QCoreApplication::exit(0); };
    if (!m_environment.startProgram)
        m_environment.startProgram = platform::startDetachedProgram;

    installAccessibleChips();
    ui->setupUi(this);
    // The icon is a search through the desktop's icon themes, which the
    // first frame does not wait for.
    platform::afterFirstFrame(*this,
                              [this] { setWindowIcon(platform::programIcon(QStringLiteral("whirlan"))); });
    canvas().setBackgroundColour(kCanvasBackground);
    ui->canvas->setCanvasSize(QSize(kClientWidth, kClientHeight));
    previewCanvas().setBackgroundColour(kPreviewBackground);
    const QRect previewInner = ui->Picture1->contentsRect();
    previewCanvas().resize(previewInner.width(), previewInner.height());
    m_session = std::make_unique<EditorSession>(
        canvas(), previewCanvas(), platform::programDataFile(m_environment.programFolder, kBackdropFileName),
        m_environment.recentProjectsFile);
    m_session->setPreviewShown(ui->Check1->isChecked());

    m_chips = {ui->Label6_0, ui->Label6_1, ui->Label6_2, ui->Label6_3,
               ui->Label6_4, ui->Label6_5, ui->Label6_6};
    for (int i = 0; i < kChipCount; ++i) {
        m_chips[i]->setText(QString());
        takeTabFocus(m_chips[i], this);
    }
    for (QScrollBar* bar :
         {ui->HScroll4, ui->HScroll5, ui->HScroll6, ui->HScroll7, ui->HScroll1, ui->HScroll2, ui->HScroll3})
        takeTabFocus(bar, this);
    showChosenChip();

    m_zoomButtons = new QButtonGroup(this);
    m_zoomButtons->addButton(ui->Option1_0, 0);
    m_zoomButtons->addButton(ui->Option1_1, 1);
    m_zoomButtons->addButton(ui->Option1_2, 2);
    m_zoomButtons->addButton(ui->Option1_3, 3);
    connect(m_zoomButtons, &QButtonGroup::idClicked, this, &EditorWindow::zoomClicked);

    m_redrawTimer = new QTimer(this);
    m_redrawTimer->setObjectName(QStringLiteral("Timer1"));
    m_redrawTimer->setInterval(kRedrawInterval);
    connect(m_redrawTimer, &QTimer::timeout, this, [this] { redraw(Redraw::Dots); });

    // Drawn anew at the screen's device pixels when the window meets another.
    for (platform::CanvasWidget* surface : {ui->canvas, ui->Picture1})
        connect(surface, &platform::CanvasWidget::deviceScaleChanged, this, [this] { redraw(Redraw::All); });
    connect(ui->Command4, &QPushButton::clicked, this, [this] { redraw(m_session->clear()); });
    connect(ui->Command5, &QPushButton::clicked, this, [this] { redraw(m_session->invert()); });
    connect(ui->Check1, &QCheckBox::clicked, this, &EditorWindow::previewToggled);
    for (QScrollBar* bar : {ui->HScroll4, ui->HScroll5, ui->HScroll6, ui->HScroll7})
        connect(bar, &QScrollBar::valueChanged, this, &EditorWindow::placementChanged);
    connect(ui->mnuAbout, &QAction::triggered, this, &EditorWindow::showAbout);

    // "Load" is the window's cancel button: Esc presses it.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, ui->Command1, &QPushButton::click);

    wireEditMenu();
    wireTools();
    wireDrawMenu();
    wireTracing();
    wireFiles();
    wireHelp();
    wireStatusBar();
    wireView();
    wireAsSeen();
    wireShowPhotograph();
    wireAccessibility();
    ui->canvas->setFixedSize(contentSize());
    resize(sizeHint());
}

EditorWindow::~EditorWindow()
{
    // The canvas, hidden as the window goes, would end a gesture still under
    // way by calling on the session, which has gone by then; so would the
    // keyboard's gesture as the canvas loses the focus.
    ui->canvas->disconnect(this);
    delete m_canvasKeyboard;
    m_canvasKeyboard = nullptr;
}

platform::Canvas& EditorWindow::canvas()
{
    return ui->canvas->canvas();
}

platform::Canvas& EditorWindow::previewCanvas()
{
    return ui->Picture1->canvas();
}

void EditorWindow::start()
{
    redraw(Redraw::All);
    loadOffsetsAtStartUp();
}

void EditorWindow::prepareFirstFrame()
{
    // The canvas's image, whose memory its first clear would touch page by
    // page; the constructor takes it if it is made by then.
    platform::makeImageAhead(QSize(kClientWidth, kClientHeight), QImage::Format_RGB32);
    // The first redraw comes before the window is shown: at the scale of 1,
    // the first zoom and in the black MakePoints leaves the canvas drawing in.
    recordGridLinesAhead({QSize(kClientWidth, kClientHeight), 1, kZoomFactors[0], 0x000000});
}

void EditorWindow::redraw(Redraw what)
{
    m_session->redraw(what);
}

void EditorWindow::showFailure(const std::optional<platform::Failure>& failure)
{
    if (failure)
        m_dialogs.showMessage(failure->text());
}

// "Undo" and "Redo" come from the history; the design's menus keep their items.
void EditorWindow::wireEditMenu()
{
    QAction* undo = m_session->createUndoAction(this);
    undo->setObjectName(QStringLiteral("mnuUndo"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = m_session->createRedoAction(this);
    redo->setObjectName(QStringLiteral("mnuRedo"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    ui->mnuEdit->addAction(undo);
    ui->mnuEdit->addAction(redo);
}

void EditorWindow::previewToggled()
{
    const bool shown = ui->Check1->isChecked();
    ui->Picture1->setVisible(shown);
    redraw(m_session->setPreviewShown(shown));
}

void EditorWindow::zoomClicked(int index)
{
    redraw(m_session->setZoom(kZoomFactors[static_cast<std::size_t>(index)]));
}

void EditorWindow::placementChanged()
{
    redraw(m_session->setPlacement(
        QRect(ui->HScroll4->value(), ui->HScroll5->value(), ui->HScroll6->value(), ui->HScroll7->value())));
    showState();
}

void EditorWindow::showAbout()
{
    // Installed, the README lies in the documentation folder; elsewhere (the
    // build tree) at the top of the source.
    const QString readme =
        platform::installedDocument(m_environment.programFolder, QStringLiteral("README.md"));
    const QString contact = readme.isEmpty()
                                ? tr("For help and contact, see the README of the Whirlan project.")
                                : tr("For help and contact, see the README of the Whirlan project: %1")
                                      .arg(QDir::toNativeSeparators(readme));
    m_dialogs.showMessage(tr("Whirlan Editor, written by the Whirlan project's developers as a team.") +
                              QStringLiteral("\r\n") + contact,
                          tr("About Whirlan Editor"), platform::MessageIcon::Information);
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (m_canvasArea && watched == m_canvasArea->viewport()) {
        if (event->type() == QEvent::Wheel && viewWheel(*static_cast<QWheelEvent*>(event)))
            return true;
        if (event->type() == QEvent::Resize)
            placeControls();
        return QMainWindow::eventFilter(watched, event);
    }
    const auto chip = std::find(m_chips.begin(), m_chips.end(), watched);
    const bool isChip = chip != m_chips.end();
    if (isChip && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        (*chip)->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        chooseChip(static_cast<int>(chip - m_chips.begin()));
        return true;
    }
    if (isChip && event->type() == QEvent::KeyPress &&
        chipKeyPressed(static_cast<int>(chip - m_chips.begin()), *static_cast<QKeyEvent*>(event)))
        return true;
    auto* bar = qobject_cast<QScrollBar*>(watched);
    if (bar && event->type() == QEvent::KeyPress && barKeyPressed(*bar, *static_cast<QKeyEvent*>(event)))
        return true;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint && widget && widget->hasFocus() && (isChip || bar)) {
        watched->event(event);
        paintFocus(widget, isChip ? std::optional(m_session->picture().Palette[chip - m_chips.begin() + 1])
                                  : std::nullopt);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void EditorWindow::chooseChip(int chip)
{
    m_session->setCurrentColour(chipColour(chip));
    showChosenChip();
}

// Left and Right step a bar as its arrow buttons at that side do (Qt's own
// keys for a scroll bar run the other way).
bool EditorWindow::barKeyPressed(QScrollBar& bar, const QKeyEvent& key)
{
    if ((key.modifiers() & ~Qt::KeypadModifier) || (key.key() != Qt::Key_Left && key.key() != Qt::Key_Right))
        return false;
    const bool towardsMinimum = (key.key() == Qt::Key_Left) != bar.isRightToLeft();
    bar.triggerAction(towardsMinimum ? QAbstractSlider::SliderSingleStepSub
                                     : QAbstractSlider::SliderSingleStepAdd);
    return true;
}

// Space or Enter picks the focused chip as a click does; Left and Right pick
// its neighbour, which takes the focus.
bool EditorWindow::chipKeyPressed(int chip, const QKeyEvent& key)
{
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        chooseChip(chip);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int next = std::clamp(chip + (key.key() == Qt::Key_Left ? -1 : 1), 0, kChipCount - 1);
        chooseChip(next);
        m_chips[next]->setFocus(Qt::TabFocusReason);
        return true;
    }
    default:
        return false;
    }
}

void EditorWindow::showChosenChip()
{
    const Picture& picture = m_session->picture();
    for (int i = 0; i < kChipCount; ++i) {
        const bool chosen = chipColour(i) == picture.CurrentColor;
        if (m_chips[i]->property("chosen").toBool() == chosen && !m_chips[i]->styleSheet().isEmpty())
            continue;
        m_chips[i]->setProperty("chosen", chosen);
        m_chips[i]->setStyleSheet(chipStyle(picture.Palette[i + 1], chosen));
        announceChipState(m_chips[i]);
    }
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    if (m_ending) {
        event->accept();
        return;
    }
    // Unsaved work gets the question every program asks; a saved picture
    // the design's own.
    if (m_session->isSaved()) {
        if (!m_dialogs.askYesNo(tr("Do you want to exit?"))) {
            event->ignore();
            return;
        }
    } else {
        const platform::UnsavedChoice choice = m_dialogs.askSaveChanges(
            tr("The picture has changes that were not saved.\nDo you want to save them before you exit?"));
        if (choice == platform::UnsavedChoice::Cancel ||
            (choice == platform::UnsavedChoice::Save && !saveProject())) {
            event->ignore();
            return;
        }
    }
    // Offsets that Appearance Setup could not write are tried once more.
    saveChangedOffsets();
    m_ending = true;
    event->accept();
    m_environment.endProgram();
}

}  // namespace whirlan::editor
