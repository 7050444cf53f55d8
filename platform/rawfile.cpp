/*
 * Wraps one system file descriptor, with macros hiding the different call names of the platforms.
 * An open method first closes what was open, then sets the descriptor and the read-only mark that
 * write() consults. Failures pass through fail(), which turns errno into the stored Failure.
 * Success does not clear it, so lastFailure() tells something only right after a call that
 * returned false or -1.
 */
#include "platform/rawfile.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>

#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
// Binary mode keeps the Windows runtime from translating line ends, which would change the bytes
// and their count.
#define WHIRLAN_OPEN(path, flags) ::_open(path, (flags) | _O_BINARY, _S_IREAD | _S_IWRITE)
#define WHIRLAN_READ ::_read
#define WHIRLAN_WRITE ::_write
#define WHIRLAN_CLOSE ::_close
#else
#include <unistd.h>
// Close-on-exec keeps the descriptor out of programs started later; the umask narrows the 0666 of
// a created file.
#define WHIRLAN_OPEN(path, flags) ::open(path, (flags) | O_CLOEXEC, 0666)
#define WHIRLAN_READ ::read
#define WHIRLAN_WRITE ::write
#define WHIRLAN_CLOSE ::close
#endif

namespace platform {

Failure failureFromErrno(int errnoValue)
{
    return Failure{errnoValue, QString::fromLocal8Bit(std::strerror(errnoValue))};
}

RawFile::~RawFile()
{
    if (m_fd >= 0)
        WHIRLAN_CLOSE(m_fd);
}

// Must run before another call can change errno. The constant false lets callers end with "return
// fail()".
bool RawFile::fail()
{
    m_failure = failureFromErrno(errno);
    return false;
}

bool RawFile::openForUpdate(const QString& path)
{
    close();
    const QByteArray name = QFile::encodeName(path);
    m_fd = WHIRLAN_OPEN(name.constData(), O_RDWR | O_CREAT);
    m_readOnly = false;
    // Only a refusal of write access leads to the second try; other errors, such as a missing
    // folder, are reported at once.
    if (m_fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        const int firstError = errno;
        m_fd = WHIRLAN_OPEN(name.constData(), O_RDONLY);
        if (m_fd < 0) {
            // The caller asked for writing, so the refusal of that is reported, not the error of
            // the second try.
            errno = firstError;
            return fail();
        }
        m_readOnly = true;
    }
    return m_fd >= 0 || fail();
}

bool RawFile::openForReading(const QString& path)
{
    close();
    const QByteArray name = QFile::encodeName(path);
    m_fd = WHIRLAN_OPEN(name.constData(), O_RDONLY);
    m_readOnly = true;
    return m_fd >= 0 || fail();
}

bool RawFile::openForReplacing(const QString& path)
{
    close();
    const QByteArray name = QFile::encodeName(path);
    m_fd = WHIRLAN_OPEN(name.constData(), O_WRONLY | O_CREAT | O_TRUNC);
    m_readOnly = false;
    return m_fd >= 0 || fail();
}

std::int64_t RawFile::read(void* buffer, std::int64_t size)
{
    if (m_fd < 0) {
        errno = EBADF;
        fail();
        return -1;
    }
    auto* out = static_cast<char*>(buffer);
    std::int64_t done = 0;
    // One system call may deliver less than asked, so reading goes on until the buffer is full or
    // the file ends. After a failure the result is -1, even if earlier rounds filled part of the
    // buffer.
    while (done < size) {
        const auto n = WHIRLAN_READ(m_fd, out + done, static_cast<unsigned>(size - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail();
            return -1;
        }
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

bool RawFile::write(const void* buffer, std::int64_t size)
{
    if (m_fd < 0) {
        errno = EBADF;
        return fail();
    }
    // A file that fell back to reading reports the access it was refused,
    // not the bad descriptor a write would run into.
    if (m_readOnly) {
        errno = EACCES;
        return fail();
    }
    const auto* in = static_cast<const char*>(buffer);
    std::int64_t done = 0;
    while (done < size) {
        const auto n = WHIRLAN_WRITE(m_fd, in + done, static_cast<unsigned>(size - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail();
        }
        // No progress without an error would repeat this loop forever, so it becomes a failure.
        if (n == 0) {
            errno = EIO;
            return fail();
        }
        done += n;
    }
    return true;
}

bool RawFile::close()
{
    if (m_fd < 0)
        return true;
    const int fd = m_fd;
    // Cleared before the result is known, so the destructor does not close the same number again
    // after a failed close.
    m_fd = -1;
    return WHIRLAN_CLOSE(fd) == 0 || fail();
}

}  // namespace platform
