// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/liveadjustment.h"

#include "editor/core/editorsession.h"
#include "editor/core/phototrace.h"

#include <QCoreApplication>

namespace whirlan::editor {

LiveAdjustment::LiveAdjustment(EditorSession& session)
    : m_session(session), m_photo(session.photoToTrace()), m_adjustmentBefore(session.adjustment())
{
    // Undo asked for during a gesture runs first, so the cells kept here are
    // the ones the step will start from.
    m_session.catchUpHistory();
    m_before = m_session.picture().PointColor;
}

void LiveAdjustment::traceInto(const PhotoAdjustment& adjustment, PointColorTable& PointColor) const
{
    TraceSettings settings = m_session.traceSettings();
    settings.adjustment = adjustment;
    tracePhoto(m_photo, m_session.positions().PointPos, settings, PointColor);
}

Redraw LiveAdjustment::show(const PhotoAdjustment& adjustment)
{
    if (m_shown && *m_shown == adjustment)
        return Redraw::Nothing;
    PointColorTable traced = m_before;
    traceInto(adjustment, traced);
    m_session.previewCells(traced);
    m_shown = adjustment;
    return Redraw::All;
}

Redraw LiveAdjustment::keep(const PhotoAdjustment& adjustment)
{
    // The step leads from the cells before the dialog to the trace, whatever
    // was shown on the way.
    PointColorTable traced = m_before;
    traceInto(adjustment, traced);
    m_session.recordCells(QCoreApplication::translate("whirlan::editor::LiveAdjustment", "Adjust Photograph"),
                          m_before, traced);
    m_session.setAdjustment(adjustment);
    m_shown.reset();
    return Redraw::All;
}

Redraw LiveAdjustment::restore()
{
    m_session.previewCells(m_before);
    m_session.setAdjustment(m_adjustmentBefore);
    const bool changed = m_shown.has_value();
    m_shown.reset();
    return changed ? Redraw::All : Redraw::Nothing;
}

}  // namespace whirlan::editor
