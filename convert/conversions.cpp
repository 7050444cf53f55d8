// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/conversions.h"

#include "display/light.h"
#include "editor/core/export.h"
#include "editor/core/import.h"
#include "editor/core/model.h"
#include "editor/core/placement.h"
#include "editor/core/projectfile.h"
#include "platform/core/picturefile.h"
#include "platform/core/rawfile.h"

#include <QBuffer>
#include <QImageWriter>

namespace whirlan::convert {

using namespace whirlan;
using namespace whirlan::editor;

namespace {

Converted failed(const QString& why)
{
    Converted c;
    c.error = why;
    return c;
}

Converted made(QByteArray output, QByteArray dump = QByteArray())
{
    Converted c;
    c.output = std::move(output);
    c.dump = std::move(dump);
    return c;
}

Converted png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return failed(QStringLiteral("cannot encode the PNG: ") + writer.errorString());
    return made(bytes);
}

}  // namespace

EditorScene::EditorScene()
    : canvas(kClientWidth, kClientHeight, kCanvasBackground), preview(1, 1, kPreviewBackground),
      session(canvas, preview, QString())
{
}

EditorScene& Workspace::scene()
{
    if (!m_scene)
        m_scene = std::make_unique<EditorScene>();
    // Each conversion starts as a freshly started editor: no earlier
    // photograph kept in the canvas's background picture.
    m_scene->canvas.clearBackgroundPicture();
    return *m_scene;
}

programmer::LedSpotTable& Workspace::ledSpots()
{
    if (!m_ledSpots)
        m_ledSpots = std::make_unique<programmer::LedSpotTable>();
    return *m_ledSpots;
}

Converted tracePhotograph(const QString& photo, const PhotographTrace& settings, Workspace& workspace)
{
    const QSize canvasSize(kClientWidth, kClientHeight);
    const Centre centre = centreOf(canvasSize);
    const auto placementFor = [&](QSize size) {
        if (settings.fit == Fit::Cover)
            return coverPlacement(size, centre);
        if (settings.fit == Fit::Contain)
            return containPlacement(size, centre);
        return settings.placement;
    };
    // The photograph is drawn once, into the composition below, and let go
    // before the workspace loads the next.
    QImage picture;
    if (const auto failure = platform::loadPictureToDraw(photo, picture, workspace.pictureBuffers(),
                                                         {canvasSize, placementFor}, kLargestPlacement))
        return failed(failure->description);
    const QRect placement = placementFor(picture.size());

    // A photograph that lies inside the disc lies on dark: the whole canvas
    // under it is black, so the cells beside it stay off.
    const QImage composed = settings.fit == Fit::Contain
                                ? composePhoto(canvasSize, 0x000000, QImage(), picture, placement)
                                : composePhoto(canvasSize, kCanvasBackground,
                                               readBackdrop(settings.backdropFile), picture, placement);
    const PositionTable& PointPos = workspace.scene().session.positions().PointPos;
    PointColorTable PointColor{};
    tracePhoto(composed, PointPos, settings.trace, PointColor);
    return made(projectFileBytes(PointColor));
}

Converted exportProject(const QString& project, const ColourOffsets& offsets, DumpText dumpText)
{
    PointColorTable PointColor{};
    if (const auto failure = readProjectFile(project, PointColor))
        return failed(failure->description);
    ExportData data = buildExport(PointColor, offsets, dumpText);
    return made(QByteArray(reinterpret_cast<const char*>(data.image.data()), kMemoryImageSize),
                std::move(data.dump));
}

Converted importImage(const QString& image, const ColourOffsets& offsets)
{
    MemoryImage bytes{};
    std::int64_t got = 0;
    if (auto failure = platform::readFileStart(image, bytes.data(), kMemoryImageSize, got))
        return failed(failure->description);
    // Of a longer file the first 3072 bytes are the image, as for the loader
    // (an export keeps what a longer file held after them). The LEDs past the
    // end of a shorter one are unknown: no picture can be told from it.
    if (got < kMemoryImageSize)
        return failed(
            QStringLiteral("holds %1 bytes, not the %2 of a memory image, so its picture cannot be known")
                .arg(got)
                .arg(kMemoryImageSize));
    return made(projectFileBytes(pictureFromImage(bytes, offsets)));
}

Converted previewImage(const QString& image, std::uint32_t background, Workspace& workspace)
{
    // "Load File": a fresh geometry, then the preview drawn into the window.
    programmer::LedSpotTable& spots = workspace.ledSpots();
    platform::Canvas previewArea(programmer::kPreviewAreaWidth, programmer::kPreviewAreaHeight, background);
    programmer::BuildPreviewGeometry(spots);
    if (const auto failure = programmer::ShowMemoryPreview(spots, image, previewArea))
        return failed(failure->description);
    return png(previewArea.image());
}

Converted renderProject(const QString& project, const RenderSettings& settings, Workspace& workspace)
{
    EditorScene& scene = workspace.scene();
    EditorSession& session = scene.session;
    PointColorTable cells{};
    if (const auto failure = readProjectFile(project, cells))
        return failed(failure->description);
    // Each conversion starts afresh, as an editor started with the project:
    // no step of an earlier one is kept.
    const Redraw opened = session.startFrom(cells);
    if (settings.asSeen) {
        // At the canvas's own scale: each canvas pixel one pixel of the view.
        static const display::AsSeenView view(1.0);
        const auto light = std::make_unique<display::CellLights>();
        const PointColorTable& PointColor = session.picture().PointColor;
        for (std::size_t a = 0; a < light->size(); ++a)
            (*light)[a] = display::lightOfColour(PointColor[kFirstCell + a]);
        return png(view.image(*light, settings.sigma));
    }
    if (settings.withGrid) {
        // What "Open" leaves on the canvas.
        session.redraw(opened);
        return png(scene.canvas.image());
    }
    platform::Canvas dark(kClientWidth, kClientHeight, 0x000000);
    RedrawPoints(dark, nullptr, session.picture(), session.positions());
    return png(dark.image());
}

}  // namespace whirlan::convert
