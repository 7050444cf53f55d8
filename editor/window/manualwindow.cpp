// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/manualwindow.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace whirlan::editor {

namespace {

// The widest a picture is shown, in the window's pixels: the screenshots are
// as wide as the windows they show, which would make every line of text
// scroll sideways beside them.
constexpr int kWidestPicture = 640;

class ManualBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        const QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::ImageResource || !resource.isValid())
            return resource;
        QImage picture = resource.canConvert<QImage>() ? resource.value<QImage>()
                                                       : QImage::fromData(resource.toByteArray());
        const qreal ratio = devicePixelRatioF();
        if (picture.isNull() || picture.width() <= kWidestPicture * ratio)
            return resource;
        picture = picture.scaledToWidth(qRound(kWidestPicture * ratio), Qt::SmoothTransformation);
        picture.setDevicePixelRatio(ratio);
        return picture;
    }
};

}  // namespace

ManualWindow::ManualWindow(QWidget* parent) : QWidget(parent, Qt::Window), m_browser(new ManualBrowser(this))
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
