// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/drawingtool.h"
#include "editor/core/model.h"
#include "editor/core/photoadjustment.h"

#include <QImage>

#include <optional>

namespace whirlan::editor {

class EditorSession;

// One visit of "Photo" > "Adjust...": while the dialog is open, each
// adjustment it shows is traced into the cells at once, with the session's
// trace mode and thresholds, and no step is made; OK keeps the last as one
// step "Adjust Photograph" and the session's adjustment from then on, Cancel
// puts back the cells and the adjustment as they were.
class LiveAdjustment {
public:
    explicit LiveAdjustment(EditorSession& session);
    LiveAdjustment(const LiveAdjustment&) = delete;
    LiveAdjustment& operator=(const LiveAdjustment&) = delete;

    Redraw show(const PhotoAdjustment& adjustment);
    Redraw keep(const PhotoAdjustment& adjustment);
    Redraw restore();

private:
    void traceInto(const PhotoAdjustment& adjustment, PointColorTable& PointColor) const;

    EditorSession& m_session;
    // Composed once: the photograph and its place do not change while the
    // dialog is open, only the adjustment does.
    QImage m_photo;
    PointColorTable m_before;
    PhotoAdjustment m_adjustmentBefore;
    std::optional<PhotoAdjustment> m_shown;
};

}  // namespace whirlan::editor
