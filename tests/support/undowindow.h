// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/canvasgestures.h"
#include "tests/support/editorfixture.h"
#include "tests/support/filebytes.h"

#include <QPushButton>
#include <QTest>

#include <cstring>
#include <functional>

// The editor window of the undo, Edit menu and drop tests, with what they
// share.

// Outer-ring cells lie far enough apart that the dot under a cell's own
// position is that cell.
inline const int kCellA = whirlan::editor::cellNumber(31, 10);
inline const int kCellB = whirlan::editor::cellNumber(31, 14);
inline const int kCellC = whirlan::editor::cellNumber(31, 18);

inline QString fixture(const char* name)
{
    return QStringLiteral(WHIRLAN_FIXTURES_DIR "/%1").arg(QLatin1String(name));
}

inline QString errorText(int number)
{
    return QString::number(number) + QString::fromLocal8Bit(std::strerror(number));
}

// The editor window in its own working folder, where an export leaves its dump.
struct UndoWindow : EditorFixture {
    UndoWindow() : EditorFixture(WorkingFolder::FixtureFolder) {}

    Gestures mouse{window};

    const QUndoStack& stack() const { return window->session().history().stack(); }
    const whirlan::editor::PointColorTable& cells() const { return window->session().picture().PointColor; }
    whirlan::editor::PixelPos pos(int cell) const { return window->session().positions().PointPos[cell]; }

    void click(const char* name)
    {
        auto* widget = child<QWidget>(name);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    void selectTool(whirlan::editor::Tool tool)
    {
        click(qPrintable(QStringLiteral("OptionTool_%1").arg(static_cast<int>(tool))));
    }
    void loadPhotograph()
    {
        answer(fixture("quadrants.bmp"));
        click("Command1");
    }
    void drag(whirlan::editor::Tool tool, Qt::MouseButton button, QPoint from, QPoint to)
    {
        selectTool(tool);
        mouse.press(button, from);
        mouse.move(to);
        mouse.release(button, to);
    }

    // Every cell holds something, some of them values only a foreign project
    // file can bring (above 7).
    void fillPicture()
    {
        setCells([](whirlan::editor::PointColorTable& PointColor) {
            for (int cell = whirlan::editor::kFirstCell; cell <= whirlan::editor::kLastCell; ++cell)
                PointColor[cell] = static_cast<std::uint8_t>(cell % 13 == 0 ? 200 : (cell * 5) % 8);
            PointColor[kCellA] = 9;
        });
        window->session().redrawAll();
    }
    // The path of a project file written into the folder; empty if that failed.
    QString writeProject(const QString& name, const QByteArray& bytes)
    {
        return writeBytes(path(name), bytes) ? path(name) : QString();
    }
};

using Action = std::function<void(UndoWindow&)>;

inline QByteArray projectBytes()
{
    QByteArray bytes(whirlan::editor::kCellCount, '\0');
    for (int i = 0; i < whirlan::editor::kCellCount; ++i)
        bytes[i] = static_cast<char>((i * 3) % 11);
    return bytes;
}

Q_DECLARE_METATYPE(Action)
