// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/editorsession.h"
#include "platform/core/companionprogram.h"
#include "platform/core/userdialogs.h"

#include <QKeySequence>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QActionGroup;
class QButtonGroup;
class QKeyEvent;
class QLabel;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QTimer;
class QToolButton;
class QWheelEvent;

namespace Ui {
class EditorWindowForm;
}

namespace whirlan::platform {
class Canvas;
}

namespace whirlan::editor {

class AsSeenWindow;
class ManualWindow;
class CanvasKeyboard;

// What the editor window needs from outside besides the user's answers: where
// its files live and how the program ends. Tests pass their own.
struct EditorEnvironment {
    QString programFolder;  // holds whitebmp.bmp, or its installation's share/ does
    QString offsetsFile;    // offset.dat, read at start-up, written when the offsets change
    // The program folder's offset.dat that a per-user offsetsFile starts as a
    // copy of while it does not exist yet; empty when offsetsFile is that one.
    QString offsetsFileStartsFrom;
    // Ends the program at once; the default quits the application.
    std::function<void()> endProgram;
    // Asks for a text along a ring; the default is the "Text along a Ring" dialog.
    RingTextPrompt askRingText;
    // Asks for the photograph's adjustment; the default is the "Adjust Photograph" dialog.
    AdjustmentPrompt askAdjustment;
    // Where "Open Recent" keeps its projects: an INI file; empty for the
    // user's own settings.
    QString recentProjectsFile;
    // Starts the loader for "Send to Display"; the default starts it on its
    // own, so it stays open after the editor ends.
    platform::ProgramStarter startProgram;
    // Where "Send to Display" keeps the images it hands to the loader; empty
    // for the user's own cache folder.
    QString sentImagesFolder;
};

// While a button is held on the canvas, the dots a stroke sets are drawn at
// this interval (milliseconds) rather than at every move.
inline constexpr int kRedrawInterval = 300;
// How long a message stays in the status bar (milliseconds): long enough to
// be read after looking back from a dialog.
inline constexpr int kStatusMessageTime = 10000;

// The editor's main window. Its client area is the canvas with the polar
// grid; the controls sit on it. It only wires: controls call the session,
// the canvas's mouse events go to it, and what they return drives the
// redraws, the pointer, the caption and the boxes.
class EditorWindow : public QMainWindow {
    Q_OBJECT
public:
    EditorWindow(platform::UserDialogs& dialogs, EditorEnvironment environment, QWidget* parent = nullptr);
    ~EditorWindow() override;

    // Reads the files of start-up (offset.dat) and draws the first picture.
    // Called once the dialogs have their parent window, so a box about a
    // file has it.
    void start();
    // Starts what the window's first frame needs and a thread can make
    // before the window exists (the canvas's image, the recording of its grid
    // lines), for a program to call as soon as its application exists.
    static void prepareFirstFrame();

    EditorSession& session() { return *m_session; }
    const EditorSession& session() const { return *m_session; }
    platform::Canvas& canvas();
    platform::Canvas& previewCanvas();

    // Opens at its natural size, or as large as the screen's free area
    // allows, centred on it; the canvas scrolls in what is left.
    void placeOnScreen();
    // The canvas and its controls, the menu bar and the status bar at the
    // zoom in view.
    QSize sizeHint() const override;
    // The zoom in view, 1 to 4 (100 % to 400 %).
    int viewZoom() const { return m_viewZoom; }

    // Says in the status bar what a command has just done ("Export wrote
    // ..."), for the given milliseconds; 0 keeps it until the next message.
    void showStatusMessage(const QString& message, int milliseconds = kStatusMessageTime);

    // A file named on the command line: a project opens as "Open" opens it,
    // any other file loads as a photograph, as "Load" loads it.
    void openGivenFile(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void redraw(Redraw what);
    void showFailure(const std::optional<platform::Failure>& failure);
    void showAbout();

    // The picture commands and the grid's own handlers.
    void previewToggled();
    void zoomClicked(int index);
    void placementChanged();
    void wireEditMenu();

    // Drawing tools (window_tools.cpp).
    void wireTools();
    void canvasPressed(std::int16_t button, float x, float y);
    void canvasMoved(std::int16_t buttons, float x, float y);
    void canvasReleased(std::int16_t button, float x, float y);
    void canvasMouseLost();
    void showBusyPointer();

    // The "Draw" menu and the mark of the chosen colour chip (window_draw.cpp).
    void wireDrawMenu();
    void addDrawTool(const char* name, const QString& text, QKeySequence shortcut, Tool tool);
    void addSymmetryMenu();
    void drawToolTriggered(QAction* action);
    void designToolClicked(int id);
    void writeTextClicked();
    void symmetryOrderChosen(QAction* order);
    void symmetryChosen();
    void showChosenChip();
    void chooseChip(int chip);
    bool chipKeyPressed(int chip, const QKeyEvent& key);
    bool barKeyPressed(QScrollBar& bar, const QKeyEvent& key);

    // Photograph tracing and the "Photo" menu (window_trace.cpp).
    void wireTracing();
    void wirePhotoMenu();
    void loadPictureClicked();
    void loadPictureFile(const QString& path);
    void coverTheDiscClicked();
    void adjustPhotoClicked();
    // What a photograph being there makes possible in the "Photo" menu.
    void showPhotoCommands();

    // Tooltips, the scroll bars' values, the manual (window_help.cpp).
    void wireHelp();
    void showManual();

    // Names for assistive technology and drawing from the keyboard
    // (window_access.cpp).
    // Before the form is made: the chips' interfaces are asked for then.
    static void installAccessibleChips();
    void wireAccessibility();
    static QString colourName(int colourIndex);
    void showKeyboardCursor(int cell);
    void announceChipState(QLabel* chip);

    // The status bar (window_status.cpp): the cell under the pointer, the
    // tool, the symmetry, Dither, the colour offsets and a photograph drawn
    // out of its shape.
    void wireStatusBar();
    void showState();
    void showPointer(float x, float y);
    static QString toolName(Tool tool);
    static QString symmetryText(const Symmetry& symmetry);

    // The scroll area and the "View" menu: zoom, and the window "As the
    // Display Shows It" (window_view.cpp).
    void wireView();
    void wireAsSeen();
    void showAsSeen();
    // "Show Photograph", checked while the photograph is shown.
    void wireShowPhotograph();
    QSize contentSize() const;
    // Keeps the canvas pixel under the anchor (in the scroll area's view;
    // its middle when none is given) where it is.
    void setViewZoom(int zoom, std::optional<QPoint> anchor = std::nullopt);
    void showViewZoom();
    void placeControls();
    // Ctrl and the wheel zoom; true when the wheel was taken.
    bool viewWheel(const QWheelEvent& wheel);

    // Project file, offsets and export (window_files.cpp).
    void wireFiles();
    void loadOffsetsAtStartUp();
    void saveChangedOffsets();
    void showOffsetsFailure(const std::optional<platform::Failure>& failure);
    void openProject();
    // Open Recent, a dropped project and the command line: the question
    // about unsaved work first, then the project.
    void openProjectFile(const QString& path);
    // Recent: chosen from "Open Recent", where a project no longer there is
    // offered for removal from the list.
    enum class Listed { Chosen, Recent };
    void openChosenProject(const QString& path, Listed listed = Listed::Chosen);
    // Asks Save, Discard or Cancel while the picture has changes that were
    // not saved; true when the command that would replace it may go on.
    bool mayReplacePicture(const QString& question);
    // Each true once the picture is saved; false when cancelled or failed.
    // Save writes the window's project without a dialog and asks only when
    // there is none; Save As always asks.
    bool saveProject();
    bool saveProjectAs();
    bool writeProject(const QString& path);
    std::optional<QString> askSavePath(platform::FileDialogState& folder, const QString& filter,
                                       EditorSession::SavedFile kind);
    void exportImage();
    // The picture's memory image, opened in the loader.
    void sendToDisplay();
    bool acceptsDrop(QDropEvent& event) const;
    void showAppearanceSetup();
    void showCaption();
    void rememberProject(const QString& path);
    void showRecentProjects();

    std::unique_ptr<Ui::EditorWindowForm> ui;
    // Every box and dialog ends a gesture on the canvas first: it takes the
    // mouse, and the release goes to it.
    platform::NotifyingDialogs m_dialogs;
    EditorEnvironment m_environment;
    std::unique_ptr<EditorSession> m_session;
    std::array<QLabel*, kChipCount> m_chips{};
    CanvasKeyboard* m_canvasKeyboard = nullptr;
    QButtonGroup* m_zoomButtons = nullptr;
    QButtonGroup* m_toolButtons = nullptr;
    QActionGroup* m_drawTools = nullptr;
    QActionGroup* m_symmetryOrders = nullptr;
    QAction* m_mirrorSymmetry = nullptr;
    RingText m_lastRingText;  // what the text dialog shows when it opens
    QTimer* m_redrawTimer = nullptr;
    QLabel* m_pointerStatus = nullptr;
    QLabel* m_toolStatus = nullptr;
    QLabel* m_symmetryStatus = nullptr;
    QLabel* m_ditherStatus = nullptr;
    QToolButton* m_offsetsStatus = nullptr;
    QLabel* m_zoomStatus = nullptr;
    QToolButton* m_photoShapeStatus = nullptr;
    QAction* m_showPhotograph = nullptr;

    QScrollArea* m_canvasArea = nullptr;
    // The design's controls over the canvas and their places at the top left.
    std::vector<std::pair<QWidget*, QPoint>> m_designPlaces;
    QSize m_designExtent;  // the canvas and every control of the design
    int m_viewZoom = 1;
    int m_wheelTurned = 0;  // eighths of a degree not yet a whole notch

    // The folders the file dialogs open in: one for projects and
    // photographs, one for exported images.
    platform::FileDialogState m_projectFolder;
    platform::FileDialogState m_exportFolder;
    QMenu* m_recentMenu = nullptr;
    AsSeenWindow* m_asSeen = nullptr;
    ManualWindow* m_manualWindow = nullptr;  // made at the first F1

    bool m_ending = false;
};

}  // namespace whirlan::editor
