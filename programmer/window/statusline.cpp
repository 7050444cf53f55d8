// SPDX-License-Identifier: GPL-3.0-or-later
#include "programmer/window/statusline.h"

#include <QLabel>

#include <algorithm>

namespace whirlan::programmer {

StatusLine::StatusLine(QLabel& label, int lowestBottom)
    : m_label(label), m_ownSize(label.size()), m_lowestBottom(lowestBottom), m_ownToolTip(label.toolTip())
{
    m_label.setWordWrap(true);
}

void StatusLine::show(const QString& text)
{
    m_label.setText(text);
    const int needed = m_label.heightForWidth(m_ownSize.width());
    const int height = std::max(m_ownSize.height(), std::min(needed, m_lowestBottom - m_label.y()));
    m_label.resize(m_ownSize.width(), height);
    // A word wider than the line (a long device name without a place to
    // break) runs out of it sideways.
    const QRect room = m_label.contentsRect();
    const QRect drawn =
        m_label.fontMetrics().boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text);
    const bool whole = drawn.width() <= room.width() && drawn.height() <= room.height();
    m_label.setToolTip(whole ? m_ownToolTip : text);
}

}  // namespace whirlan::programmer
