#pragma once

#include <QFile>
#include <QFileInfo>

#ifndef _WIN32
#include <unistd.h>
#endif

// Makes a file readable but not writable for the test process while the guard
// lives; a folder stays open for reading and passing through but takes no new
// files. Root may write anything, so when the tests run as root (as CI does)
// the process acts as the unprivileged user "nobody" meanwhile; the folder
// holding the path is opened to others for that. The permissions come back
// when the guard goes. A guard that could not do all of it says so through
// isReadOnly(): QVERIFY(readOnly.isReadOnly()).
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& path) : m_path(path), m_permissions(QFile::permissions(path))
    {
        QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        if (QFileInfo(path).isDir())
            readOnly |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        if (!QFile::setPermissions(path, readOnly))
            return;
#ifndef _WIN32
        if (geteuid() == 0) {
            const QString folder = QFileInfo(path).absolutePath();
            // Group and others alike: the process keeps root's groups.
            if (!QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ReadGroup |
                                                   QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther))
                return;
            constexpr uid_t kNobody = 65534;
            if (seteuid(kNobody) != 0)
                return;
            m_droppedRoot = true;
        }
#endif
        m_readOnly = true;
    }
    ~ReadOnlyFile()
    {
#ifndef _WIN32
        if (m_droppedRoot && seteuid(0) != 0)
            qFatal("could not return to root");
#endif
        QFile::setPermissions(m_path, m_permissions);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool isReadOnly() const
    {
        return m_readOnly;
    }

private:
    QString m_path;
    QFile::Permissions m_permissions;
    bool m_readOnly = false;
    bool m_droppedRoot = false;
};
