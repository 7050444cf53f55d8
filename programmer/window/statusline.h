// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>

class QLabel;

namespace whirlan::programmer {

// The run's status label keeps its place and width and shows every text
// whole, in every language: a text longer than its line wraps, and the label
// grows downwards into the free foot of the window as far as the text needs,
// never below its own height and at most down to `lowestBottom`. A text
// that still does not fit (a device of a very long name) is in the label's
// tooltip, whole; otherwise the tooltip is the label's own.
class StatusLine {
public:
    StatusLine(QLabel& label, int lowestBottom);

    void show(const QString& text);

private:
    QLabel& m_label;
    QSize m_ownSize;
    int m_lowestBottom;
    QString m_ownToolTip;
};

}  // namespace whirlan::programmer
