// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QTextBrowser;

namespace whirlan::editor {

// The maker's manual, shown by Help and F1: the Markdown file rendered with
// its pictures, which lie beside it. Links to the other documents open in the
// same window; Alt+Left goes back.
class ManualWindow : public QWidget {
    Q_OBJECT
public:
    explicit ManualWindow(QWidget* parent = nullptr);

    void showFile(const QString& manual);
    const QTextBrowser& browser() const { return *m_browser; }

private:
    QTextBrowser* m_browser;
};

}  // namespace whirlan::editor
