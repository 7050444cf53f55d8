// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/grid.h"
#include "editor/history.h"
#include "editor/model.h"
#include "editor/offsets.h"
#include "editor/tools.h"
#include "platform/core/userdialogs.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;
class QLabel;
class QPushButton;
class QScrollBar;

namespace Ui {
class EditorWindowForm;
}

namespace whirlan::platform {
class Canvas;
}

namespace whirlan::editor {

// What the editor window needs from outside besides the user's answers: where
// its files live and how the program ends. Tests pass their own.
struct EditorEnvironment {
    QString programFolder;  // holds whitebmp.bmp, or its installation's share/ does
    QString offsetsFile;    // offset.dat, read at start-up and written at exit
    // The program folder's offset.dat that a per-user offsetsFile starts as a
    // copy of while it does not exist yet; empty when offsetsFile is that one.
    QString offsetsFileStartsFrom;
    // Ends the program at once; the default quits the application.
    std::function<void()> endProgram;
};

inline constexpr int kTimerInterval = 300;

// The editor's main window. Its client area is the canvas with the polar
// grid; the controls sit on it. The handlers here only wire events to the
// picture, the grid, the tools and the file routines.
class EditorWindow : public QMainWindow {
    Q_OBJECT
public:
    EditorWindow(platform::UserDialogs& dialogs, EditorEnvironment environment, QWidget* parent = nullptr);
    ~EditorWindow() override;

    // State shared with the tests, which look at it after driving the controls.
    const Picture& picture() const { return m_picture; }
    Picture& picture() { return m_picture; }
    const DotPositions& positions() const { return m_positions; }
    std::int16_t currentMagnifier() const { return m_currentMagnifier; }
    const BackgroundLayer& background() const { return m_background; }
    platform::Canvas& canvas();
    platform::Canvas& previewCanvas();
    std::uint8_t thresholdR() const { return m_thresholdR; }
    std::uint8_t thresholdG() const { return m_thresholdG; }
    std::uint8_t thresholdB() const { return m_thresholdB; }
    int currentTool() const { return m_currentTool; }
    const QString& currentFileName() const { return m_currentFileName; }
    QTimer& redrawTimer() { return m_redrawTimer; }
    const ColourOffsets& offsets() const { return m_offsets; }
    ColourOffsets& offsets() { return m_offsets; }
    const PictureHistory& history() const { return m_history; }

    // A file named on the command line: a project opens as "Open" opens it,
    // any other file loads as a photograph, as "Load" loads it.
    void openGivenFile(const QString& path);

    // The full redraw that ends every change of the picture or background.
    void redrawAll();
    void redrawDots();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Start-up and shut-down.
    void startUp();
    void placeDots();
    void showAbout();

    // The picture commands and the grid's own handlers.
    void clearClicked();
    void invertClicked();
    void chipClicked(int chip);
    void previewToggled();
    void zoomClicked(int index);
    void placementChanged();
    void wireEditMenu();

    // Drawing tools (window_tools.cpp).
    void wireTools();
    void canvasMouseDown(std::int16_t button, float x, float y);
    void canvasMouseMove(std::int16_t buttons, float x, float y);
    void canvasMouseUp(std::int16_t button, float x, float y);
    void drawRubberBand(float X1, float Y1, float X2, float Y2);
    void plotWithWaitPointer(const QString& step, const std::function<void()>& plot);
    QString toolStepText() const;

    // Photograph tracing (window_trace.cpp).
    void wireTracing();
    void loadPictureClicked();
    void loadPictureFile(const QString& path);
    void hidePictureClicked();
    void traceClicked();

    // Project file, offsets and export (window_files.cpp).
    void wireFiles();
    void loadOffsetsAtStartUp();
    void saveOffsetsAtExit();
    void openProject();
    void openProjectFile(const QString& path);
    void saveProject();
    void exportImage();
    void showAppearanceSetup();

    std::unique_ptr<Ui::EditorWindowForm> ui;
    platform::UserDialogs& m_dialogs;
    EditorEnvironment m_environment;
    std::array<QLabel*, kChipCount> m_chips{};
    QButtonGroup* m_zoomButtons = nullptr;
    QButtonGroup* m_toolButtons = nullptr;
    QTimer m_redrawTimer;

    Picture m_picture;
    DotPositions m_positions;
    BackgroundLayer m_background;
    GridImage m_gridImage;
    PictureHistory m_history;
    std::int16_t m_currentMagnifier = 1;
    std::uint8_t m_thresholdR = 128;
    std::uint8_t m_thresholdG = 128;
    std::uint8_t m_thresholdB = 128;

    // Drawing tool state.
    std::uint8_t m_currentTool = 0;
    bool m_dragging = false;
    std::int16_t m_dragStartX = 0;
    std::int16_t m_dragStartY = 0;
    DotLookup m_dotLookup;

    // Files.
    QString m_currentFileName;
    platform::FileDialogState m_commonDialog1;
    platform::FileDialogState m_commonDialog2;
    ColourOffsets m_offsets;
    // Set when the offsets file could not be read at start-up: what that left.
    std::optional<ColourOffsets> m_offsetsAfterFailedStart;

    bool m_ending = false;
};

}  // namespace whirlan::editor
