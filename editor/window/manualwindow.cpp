// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/manualwindow.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace whirlan::editor {

ManualWindow::ManualWindow(QWidget* parent) : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("ManualWindow"));
    setWindowTitle(tr("Whirlan Manual"));
    m_browser->setObjectName(QStringLiteral("manualText"));
    m_browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    QSize size(820, 760);
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
}

void ManualWindow::showFile(const QString& manual)
{
    // The pictures lie beside the manual; its links name the documents there.
    m_browser->setSearchPaths({QFileInfo(manual).absolutePath()});
    m_browser->setSource(QUrl::fromLocalFile(manual), QTextDocument::MarkdownResource);
}

}  // namespace whirlan::editor
