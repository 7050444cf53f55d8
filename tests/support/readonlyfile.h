// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QFileInfo>

#include <optional>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <unistd.h>
#endif

// Keeps an entry in the state a test put it in while the program works on it;
// holds() says whether it could.
class EntryGuard {
public:
    virtual ~EntryGuard() = default;
    virtual bool holds() const = 0;
};

// While the guard lives, the test process acts as the unprivileged user
// "nobody" when the tests run as root (as CI does), so permissions count as
// they do for every user; as any other user nothing changes. Everything the
// test prepares with root's rights comes before the guard.
class Unprivileged {
public:
    Unprivileged()
    {
#ifndef _WIN32
        if (geteuid() == 0) {
            constexpr uid_t kNobody = 65534;
            m_droppedRoot = seteuid(kNobody) == 0;
            m_active = m_droppedRoot;
        }
#endif
    }
    ~Unprivileged()
    {
#ifndef _WIN32
        if (m_droppedRoot && seteuid(0) != 0)
            qFatal("could not return to root");
#endif
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

    bool isActive() const
    {
        return m_active;
    }

private:
    bool m_active = true;
    bool m_droppedRoot = false;
};

// Makes a file readable but not writable for the test process while the guard
// lives; a folder stays open for reading and passing through but takes no new
// files. Meanwhile the process is Unprivileged; the folder holding the path is
// opened to others for that. All permissions come back when the guard goes.
// A guard that could not do all of it says so through isReadOnly():
// QVERIFY(readOnly.isReadOnly()).
class ReadOnlyFile : public EntryGuard {
public:
    explicit ReadOnlyFile(const QString& path)
        : m_path(path), m_permissions(QFile::permissions(path)), m_folder(QFileInfo(path).absolutePath()),
          m_folderPermissions(QFile::permissions(m_folder))
    {
        QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        if (QFileInfo(path).isDir())
            readOnly |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        if (!QFile::setPermissions(path, readOnly))
            return;
        // Group and others alike: the process keeps root's groups.
        if (!QFile::setPermissions(m_folder, m_folderPermissions | QFile::ReadGroup | QFile::ExeGroup |
                                                 QFile::ReadOther | QFile::ExeOther))
            return;
        m_unprivileged.emplace();
        m_readOnly = m_unprivileged->isActive();
    }
    ~ReadOnlyFile() override
    {
        m_unprivileged.reset();
        QFile::setPermissions(m_path, m_permissions);
        QFile::setPermissions(m_folder, m_folderPermissions);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool isReadOnly() const { return m_readOnly; }
    bool holds() const override { return m_readOnly; }

private:
    QString m_path;
    QFile::Permissions m_permissions;
    QString m_folder;
    QFile::Permissions m_folderPermissions;
    std::optional<Unprivileged> m_unprivileged;
    bool m_readOnly = false;
};

#ifdef _WIN32
// A file that another program holds open and shares with nobody, as an editor
// or a virus scanner may: while the guard lives, every open of it fails.
class HeldFile : public EntryGuard {
public:
    explicit HeldFile(const QString& path)
        : m_handle(::CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ, 0, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~HeldFile() override
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_handle);
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    bool holds() const override { return m_handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_handle;
};
#endif
