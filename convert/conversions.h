// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/asseen.h"
#include "editor/core/editorsession.h"
#include "editor/core/export.h"
#include "editor/core/offsets.h"
#include "editor/core/phototrace.h"
#include "editor/core/redraw.h"
#include "editor/core/trace.h"
#include "platform/core/canvas.h"
#include "platform/core/picturefile.h"
#include "programmer/core/preview.h"

#include <QByteArray>
#include <QRect>
#include <QString>

#include <memory>

// One input file turned into the bytes of its output, by the very core calls
// the editor's and the loader's windows make. Nothing here writes a file.
namespace whirlan::convert {

// What a conversion made of its input, or why it made nothing.
struct Converted {
    QString error;      // empty when the conversion worked
    QByteArray output;  // the output file's whole content
    QByteArray dump;    // "debug.txt" of an export
};

// The editor as it has just started, without its window: a session on a
// canvas of the window's size (zoom 1, the dot positions, a kept grid). One
// per worker thread, reused by every conversion the thread runs.
struct EditorScene {
    EditorScene();
    platform::Canvas canvas;
    // The preview box, which no output shows; a full redraw clears it.
    platform::Canvas preview;
    whirlan::editor::EditorSession session;
};

// What a worker thread keeps between its conversions.
class Workspace {
public:
    EditorScene& scene();
    programmer::LedSpotTable& ledSpots();
    platform::PictureBuffers& pictureBuffers() { return m_pictureBuffers; }
    // The memory the workspace holds between its conversions, beyond what
    // a conversion takes and gives back.
    std::int64_t keptBytes() const { return m_pictureBuffers.keptBytes(); }

private:
    platform::PictureBuffers m_pictureBuffers;
    std::unique_ptr<EditorScene> m_scene;
    std::unique_ptr<programmer::LedSpotTable> m_ledSpots;
};

// Where the photograph goes: into the placement given, or scaled with its
// proportions kept to cover the disc of the grid (as the editor's "Cover the
// Disc" sets the "Size" bars) or to lie wholly inside it on dark.
enum class Fit { Placement, Cover, Contain };

// The editor's "Load" and "Trace" with the "Size" and "Color Threshold" bars,
// the "Photo" menu's trace mode and its "Adjust..." at these values; the
// defaults are the editor's start-up values.
struct PhotographTrace {
    whirlan::editor::TraceSettings trace;
    QRect placement = whirlan::editor::PhotoLayer().placement;
    Fit fit = Fit::Placement;
    QString backdropFile;
};

// A project file (.pov) of the photograph traced.
Converted tracePhotograph(const QString& photo, const PhotographTrace& settings, Workspace& workspace);
// The memory image (.BIN) of a project file and, where one is written, its
// dump, as "Export" writes them.
Converted exportProject(const QString& project, const whirlan::editor::ColourOffsets& offsets,
                        whirlan::editor::DumpText dumpText);
// The project file whose export is the memory image.
Converted importImage(const QString& image, const whirlan::editor::ColourOffsets& offsets);
// A PNG of the "Preview" window after "Load File" of the memory image.
Converted previewImage(const QString& image, std::uint32_t background, Workspace& workspace);
// A PNG of a project file's dots on black as the display shows them, or with
// the grid the editor's canvas after "Open".
// What "render" draws: the dots on black, the editor's canvas (withGrid), or
// the display as a viewer sees it from the viewing distance (asSeen).
struct RenderSettings {
    bool withGrid = false;
    bool asSeen = false;
    double sigma = display::kDefaultViewingSigma;
};
Converted renderProject(const QString& project, const RenderSettings& settings, Workspace& workspace);

}  // namespace whirlan::convert
