// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/editordocument.h"

#include "editor/core/export.h"
#include "editor/core/projectfile.h"

#include <QCoreApplication>

namespace whirlan::editor {

namespace {

// The undo steps of the commands are named as their controls are, in the
// language of the window that shows them; the translations know them under
// the session, whose commands they are.

// The start-up dot: ring 0, sector 100, red.
constexpr int kStartUpDot = 100;
constexpr std::uint8_t kStartUpColour = 1;

}  // namespace

EditorDocument::EditorDocument(std::function<void()> cellsChanged)
    : m_history(m_picture.PointColor, std::move(cellsChanged))
{
    m_picture.Palette = makePalette();
    m_picture.CurrentColor = 1;
    m_picture.PointColor[kStartUpDot] = kStartUpColour;
}

void EditorDocument::startFrom(const PointColorTable& cells)
{
    m_picture.PointColor = cells;
    m_history.clear();
}

void EditorDocument::clear()
{
    m_history.catchUp();
    m_history.record(QCoreApplication::translate("whirlan::editor::EditorSession", "Clear"),
                     [this] { clearCells(m_picture.PointColor); });
}

void EditorDocument::invert()
{
    m_history.catchUp();
    m_history.record(QCoreApplication::translate("whirlan::editor::EditorSession", "Invert"),
                     [this] { invertCells(m_picture.PointColor); });
}

void EditorDocument::movePicture(PictureMove move)
{
    m_history.catchUp();
    m_history.record(pictureMoveName(move), [&] { editor::movePicture(m_picture.PointColor, move); });
}

void EditorDocument::trace(const QImage& photo, const PositionTable& PointPos, const TraceSettings& settings)
{
    m_history.catchUp();
    m_history.record(QCoreApplication::translate("whirlan::editor::EditorSession", "Trace"),
                     [&] { tracePhoto(photo, PointPos, settings, m_picture.PointColor); });
}

void EditorDocument::writeText(const std::vector<RingTextDot>& dots, const CellSetter& setCell)
{
    m_history.record(QCoreApplication::translate("whirlan::editor::EditorSession", "Text along a Ring"), [&] {
        for (const RingTextDot& dot : dots)
            setCell(dot.cell, dot.colour);
    });
}

void EditorDocument::recordCells(const QString& stepName, const PointColorTable& before,
                                 const PointColorTable& after)
{
    m_picture.PointColor = before;
    m_history.record(stepName, [&] { m_picture.PointColor = after; });
}

std::optional<platform::Failure> EditorDocument::open(const QString& path)
{
    m_currentFileName = path;
    // A read that fails changes no cell, so it leaves no step.
    std::optional<platform::Failure> failure;
    m_history.catchUp();
    m_history.record(QCoreApplication::translate("whirlan::editor::EditorSession", "Open"),
                     [&] { failure = readProjectFile(m_currentFileName, m_picture.PointColor); });
    if (failure)
        return failure;
    m_projectFile = path;
    m_history.markClean();
    return std::nullopt;
}

std::optional<platform::Failure> EditorDocument::save(const QString& path)
{
    m_currentFileName = path;
    std::optional<platform::Failure> failure = writeProjectFile(m_currentFileName, m_picture.PointColor);
    if (!failure) {
        m_projectFile = path;
        m_history.markClean();
    }
    return failure;
}

std::optional<platform::Failure> EditorDocument::exportImage(const QString& path, const QString& dumpPath)
{
    m_currentFileName = path;
    ExportFailures failures =
        writeExport(m_currentFileName, dumpPath, buildExport(m_picture.PointColor, m_offsets));
    // An image that did not reach the file in full must never pass for exported.
    if (!failures.image)
        m_exportedImage = path;
    return std::move(failures.image);
}

std::optional<platform::Failure> EditorDocument::loadOffsets(const QString& path, const QString& startsFrom)
{
    // A per-user file that cannot start from the shipped one is not made at
    // all, so the next start tries the shipped one again.
    auto failure = copyOffsetsFileIfMissing(path, startsFrom);
    if (!failure)
        failure = LoadOffsets(path, m_offsets);
    m_offsetsInFile = m_offsets;
    return failure;
}

std::optional<platform::Failure> EditorDocument::saveOffsets(const QString& path)
{
    if (m_offsets == m_offsetsInFile)
        return std::nullopt;
    auto failure = SaveOffsets(path, m_offsets);
    if (!failure)
        m_offsetsInFile = m_offsets;
    return failure;
}

void EditorDocument::rereadChangedOffsets(const QString& path)
{
    if (m_offsets != m_offsetsInFile)
        return;
    ColourOffsets now = m_offsets;
    if (readExistingOffsetsFile(path, now))
        return;
    m_offsets = now;
    m_offsetsInFile = now;
}

}  // namespace whirlan::editor
