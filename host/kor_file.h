// Files of the host support library.
//
// Every path the module names is a phone path ("/rundata/...", "/phone/..."):
// the host resolves it under the phone root, the directory named by the
// environment variable PHONE_ROOT ("/" when unset). A resolved path never
// leaves the root: ".." cannot climb above it.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdio>

// The file system path of a phone path.
QString phonePath(const char* lpszPhonePath);
QString phonePath(const QString& phonePath);
// The phone root directory itself.
QString phoneRoot();

// True when the file or folder exists.
bool pathFileExist(const char* lpszPath);
// Removes a file; a missing file is no error. True when no file remains.
bool pathRemoveFile(const char* lpszPath);

// A C stdio file on a phone path.
class chFileStdio {
public:
    chFileStdio() = default;
    ~chFileStdio();
    chFileStdio(const chFileStdio&) = delete;
    chFileStdio& operator=(const chFileStdio&) = delete;

    // Modes as fopen's ("rb", "wb", ...). False when the file cannot be opened.
    // A mode that writes refuses (traced) a link or anything but a regular
    // file at the path, and a folder that leads out of the phone root.
    bool Open(const char* lpszPath, const char* lpszMode);
    bool IsOpen() const { return m_pFile != nullptr; }
    // Bytes written or read; 0 when no file is open.
    size_t Write(const void* pData, size_t nBytes);
    size_t Read(void* pData, size_t nBytes);
    // Flushes and closes; false when writing the buffered bytes failed.
    bool Close();

private:
    FILE* m_pFile = nullptr;
};
