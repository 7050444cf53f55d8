#pragma once

#include <QFile>
#include <QFileInfo>

#ifndef _WIN32
#include <unistd.h>
#endif

// Makes a file readable but not writable for the test process while the guard
// lives. Root may write any file, so when the tests run as root (as CI does)
// the process acts as the unprivileged user "nobody" meanwhile; the file's
// folder is opened to others for that. A guard that could not do all of it
// says so through isReadOnly(): QVERIFY(readOnly.isReadOnly()).
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& path)
    {
        if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther))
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
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool isReadOnly() const
    {
        return m_readOnly;
    }

private:
    bool m_readOnly = false;
    bool m_droppedRoot = false;
};
