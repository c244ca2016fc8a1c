/*
 * Replaces, reads and opens files with direct system calls. A replacement is written to a
 * temporary file beside the target, synced and then renamed over it, so a failure before the
 * rename leaves the old content. removeLeftovers deletes temporaries that an interrupted
 * replacement left, and can tell readRegular that the folder lists a regular file, which saves a
 * status call. Replacing and opening for writing first check that the folder resolves inside the
 * phone root; reading does not. Failures put their text in an optional reason.
 */
#include "fileio.h"

#include "kor_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool fail(QString* reason, const QString& why)
{
    if (reason)
        *reason = why;
    return false;
}

// Depends on errno, so call it before anything else that may change it.
QString lastError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Writes all bytes, or fails as the disk does (or as the faults say).
bool writeAll(int fd, const char* data, qint64 size, const hostFile::Faults& faults)
{
    qint64 written = 0;
    while (written < size) {
        qint64 chunk = size - written;
        // A negative limit turns this fault off. With a limit of 10 and 4096 bytes to write, the
        // first chunk is 10 bytes, and the next pass finds nothing left and fails like a full
        // disk.
        if (faults.failAfterBytes >= 0) {
            chunk = std::min(chunk, faults.failAfterBytes - written);
            if (chunk <= 0) {
                errno = ENOSPC;
                return false;
            }
        }
        const ssize_t n = ::write(fd, data + written, size_t(chunk));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for lastError.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        written += n;
    }
    return true;
}

bool syncFile(int fd, const hostFile::Faults& faults)
{
    if (faults.syncDelayMs > 0)
        QThread::msleep(static_cast<unsigned long>(faults.syncDelayMs));
    if (faults.failSync) {
        errno = EIO;
        return false;
    }
    return ::fsync(fd) == 0;
}

// A rename is sure to survive a power loss only once the folder holding the name is synced too.
bool syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

namespace hostFile {

bool folderInsideRoot(const QString& folder, bool* pExists)
{
    QFileInfo existing(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    // Set before any return, so it is valid even when the answer is false.
    if (pExists)
        *pExists = existing.isDir();
    const QString rootPath = phoneRoot();
    QString root = QFileInfo(rootPath).canonicalFilePath();
    if (root.isEmpty())
        root = QDir::cleanPath(rootPath);
    // The prefix test below would look for "//" and refuse every folder.
    if (root == QLatin1String("/"))
        return true;
    // A missing path has no canonical form, so the nearest existing ancestor is judged. For
    // /phone/a/b with only /phone/a present, that is /phone/a, with its links resolved.
    while (!existing.exists()) {
        const QString parent = existing.path();
        if (parent == existing.filePath())
            return false;
        existing.setFile(parent);
    }
    const QString resolved = existing.canonicalFilePath();
    // The added slash keeps /phone2 from passing as part of /phone.
    return resolved == root || resolved.startsWith(root + QLatin1Char('/'));
}

bool replace(const QString& path, const QByteArray& bytes, QString* reason, const Faults& faults)
{
    const QString folder = QFileInfo(path).absolutePath();
    bool folderExists = false;
    if (!folderInsideRoot(folder, &folderExists))
        return fail(reason, QStringLiteral("its folder leads out of the phone root"));
    // The first check may have judged only an ancestor, so the folder is checked again once it
    // exists.
    if (!folderExists && (!QDir().mkpath(folder) || !folderInsideRoot(folder)))
        return fail(reason, QStringLiteral("its folder cannot be made inside the phone root"));

    const QByteArray target = QFile::encodeName(path);
    // In the target's own folder, because rename cannot cross file systems. mkostemp overwrites
    // the X's in place, so this array then holds the real name.
    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return fail(reason, QStringLiteral("cannot make a new file: ") + lastError() + QStringLiteral("; the old file is left as it was"));
    struct stat old;
    // A regular old file passes its permissions on. A link is not followed: it counts as no old
    // file, and the rename replaces the link itself.
    const mode_t mode = ::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 0777) : 0644;
    ::fchmod(fd, mode);  // mkostemp makes it 0600; a failure only leaves it private

    QString why;
    // The data is synced before the rename; otherwise a crash could leave the target's name on
    // incomplete content.
    if (!writeAll(fd, bytes.constData(), bytes.size(), faults))
        why = QStringLiteral("writing failed: ") + lastError();
    else if (!syncFile(fd, faults))
        why = QStringLiteral("syncing failed: ") + lastError();
    // Closes even after a failure, but keeps the first reason.
    if (::close(fd) != 0 && why.isEmpty())
        why = QStringLiteral("closing failed: ") + lastError();
    if (why.isEmpty() && ::rename(temporary.constData(), target.constData()) != 0)
        why = QStringLiteral("renaming into place failed: ") + lastError();
    if (!why.isEmpty()) {
        ::unlink(temporary.constData());
        return fail(reason, why + QStringLiteral("; the old file is left as it was"));
    }
    // False here does not mean the old content is still there: the rename has already happened.
    if (!syncFolder(folder))
        return fail(reason, QStringLiteral("the new file is in place but its folder could not be synced: ") + lastError());
    return true;
}

// For contacts.dat, contacts.dat.a1B2c3 is deleted and contacts.dat.bak stays. It must not run
// during a replace() of the same path, whose temporary it would delete. The result counts
// deletions, and is 0 when the folder cannot be opened.
int removeLeftovers(const QString& path, bool* pListedRegular)
{
    // NAME and a dot and six letters or digits, as replace() names them. The
    // folder is read directly, into a buffer of its own: this runs at every
    // import.
    if (pListedRegular)
        *pListedRegular = false;
    const QFileInfo info(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const QByteArray own = QFile::encodeName(info.fileName());
    const QByteArray stem = own + '.';
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    const auto isLeftover = [&stem](const char* name) {
        if (std::strncmp(name, stem.constData(), size_t(stem.size())) != 0)
            return false;
        const char* tail = name + stem.size();
        // A shorter name ends the loop at its terminating zero, so nothing past it is read.
        for (int i = 0; i < 6; ++i) {
            const unsigned char c = static_cast<unsigned char>(tail[i]);
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
                return false;
        }
        return tail[6] == '\0';
    };
    int removed = 0;
    alignas(dirent64) char entries[8192];
    for (;;) {
        const ssize_t n = ::getdents64(fd, entries, sizeof entries);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        for (ssize_t at = 0; at < n;) {
            const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
            // Advanced before the checks, so that skipping an entry still moves on to the next.
            at += entry->d_reclen;
            // Some file systems report no type; the flag then stays false and readRegular asks for
            // the status itself.
            if (pListedRegular && entry->d_type == DT_REG && own == entry->d_name)
                *pListedRegular = true;
            if (!isLeftover(entry->d_name))
                continue;
            const QByteArray leftover = folder + '/' + entry->d_name;
            struct stat st;
            if (::lstat(leftover.constData(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
                continue;
            if (::unlink(leftover.constData()) == 0)
                ++removed;
        }
    }
    ::close(fd);
    return removed;
}

namespace {

// Why a file of that status cannot be read as a whole regular file, or empty.
QString unreadable(const struct stat& st, qint64 maxBytes)
{
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("it is a folder");
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("it is not a regular file (a FIFO, a device or a socket)");
    if (st.st_size > maxBytes)
        return QStringLiteral("it is larger than %1 bytes").arg(maxBytes);
    return QString();
}

}  // namespace

// Missing leaves the reason untouched, and the bytes are set only on Read. Pass listedRegular only
// straight after a listing that showed the file.
ReadResult readRegular(const QString& path, qint64 maxBytes, QByteArray* bytes, QString* reason, bool listedRegular)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    QString why;
    // Asked before opening, unless the folder's listing just named a regular
    // file there: a socket cannot be opened at all, and opening a device may
    // do something.
    if (!listedRegular) {
        if (::stat(name.constData(), &st) != 0) {
            if (errno == ENOENT)
                return ReadResult::Missing;
            fail(reason, lastError());
            return ReadResult::Unreadable;
        }
        why = unreadable(st, maxBytes);
        if (!why.isEmpty()) {
            fail(reason, why);
            return ReadResult::Unreadable;
        }
    }
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (listedRegular && errno == ENOENT)
            return ReadResult::Missing;  // gone since it was listed
        fail(reason, lastError());
        return ReadResult::Unreadable;
    }
    // Asked again of what was opened, which may have been swapped meanwhile.
    if (::fstat(fd, &st) != 0)
        why = lastError();
    else
        why = unreadable(st, maxBytes);
    QByteArray read;
    if (why.isEmpty()) {
        // Read straight into the result, one byte more than the size found
        // so that a file grown meanwhile is seen; a larger one grows it. A
        // read that gives the size found and not the byte more has met the
        // end: the read for an empty answer is left out.
        qint64 used = 0;
        read.resize(int(st.st_size + 1));
        for (;;) {
            if (used == read.size()) {
                if (used > maxBytes) {
                    why = QStringLiteral("it is larger than %1 bytes").arg(maxBytes);
                    break;
                }
                // Doubles up to one byte past the limit, enough to prove the file too large. The
                // buffer starts with at least one byte, so doubling makes progress.
                read.resize(int(std::min(used * 2, maxBytes + 1)));
            }
            const ssize_t n = ::read(fd, read.data() + used, size_t(read.size() - used));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                why = lastError();
                break;
            }
            if (n == 0)
                break;
            // With a size of 100, the first read asks for 101 bytes; getting exactly 100 means the
            // end. Compared before used moves on.
            const bool atEnd = used + n == st.st_size && n < read.size() - used;
            used += n;
            if (atEnd)
                break;
        }
        if (why.isEmpty() && used > maxBytes)
            why = QStringLiteral("it is larger than %1 bytes").arg(maxBytes);
        read.resize(int(used));
    }
    ::close(fd);
    if (!why.isEmpty()) {
        fail(reason, why);
        return ReadResult::Unreadable;
    }
    if (bytes)
        *bytes = std::move(read);
    return ReadResult::Read;
}

// Returns a descriptor the caller must close, or -1 with the reason set.
int openForWriting(const QString& path, int flags, QString* reason)
{
    if (!folderInsideRoot(QFileInfo(path).absolutePath())) {
        fail(reason, QStringLiteral("its folder leads out of the phone root"));
        return -1;
    }
    // O_NOFOLLOW covers only the last part of the path; the folder check above handles links
    // before it. O_NONBLOCK keeps a FIFO from blocking the open and is cleared once the file
    // proves regular.
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        fail(reason, errno == ELOOP ? QStringLiteral("a link is in its place") : lastError());
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        fail(reason, QStringLiteral("it is not a regular file"));
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace hostFile
