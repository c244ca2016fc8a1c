// Reading and writing files of the host so that a full or failing disk, an
// odd file (a FIFO, a device, a socket) or a symbolic link cannot fool it.
// Internal to the host library; paths are file system paths.
#pragma once

#include "hostcontrol.h"

#include <QByteArray>
#include <QString>

namespace hostFile {

// Faults a test asks for, as a failing or slow disk would give them.
using Faults = hostControl::FileFaults;

// True when the folder, or the nearest of its ancestors that exists, lies
// inside the phone root once every link on the way is resolved. *pExists,
// when given, tells whether the folder itself is there (as a folder).
bool folderInsideRoot(const QString& folder, bool* pExists = nullptr);

// Replaces the file at path by one holding exactly bytes, or leaves the old
// file as it was: the bytes go to a new file "<name>.XXXXXX" in the same
// folder, every write and the sync are checked, and only then is the new
// file renamed over the old one. A link at path is replaced itself, never
// written through; a folder that leads out of the phone root is refused.
// False (with a reason) when the new file is not in place, or when its
// folder could not be synced afterwards.
bool replace(const QString& path, const QByteArray& bytes, QString* reason, const Faults& faults = Faults());

// Removes the leftovers of replace() beside path ("<name>.XXXXXX", files
// and links only, as an interrupted save leaves them). Returns how many.
// *pListedRegular, when given, tells whether the folder's listing names a
// regular file at path itself.
int removeLeftovers(const QString& path, bool* pListedRegular = nullptr);

enum class ReadResult { Read, Missing, Unreadable };
// Reads the regular file at path (through a link) without ever blocking on
// it: a FIFO, a device, a socket, a folder or a file of more than maxBytes
// is Unreadable, with the reason. listedRegular: the folder was just read
// and named a regular file at path, so it is opened without asking first;
// what was opened is checked all the same.
ReadResult readRegular(const QString& path, qint64 maxBytes, QByteArray* bytes, QString* reason,
                       bool listedRegular = false);

// Opens path for writing with open(2) flags (O_WRONLY or O_RDWR, O_CREAT...)
// the way replace() treats links and odd files: a link or anything but a
// regular file at path, or a folder that leads out of the phone root, is
// refused. The descriptor, or -1 with a reason.
int openForWriting(const QString& path, int flags, QString* reason);

}  // namespace hostFile
