// Download of a remote page into a file, under a size limit.
#pragma once

#include "network.h"

// The host's download stream, copied into a file chunk by chunk.
class PHBKFileStream : public fileDownload {
public:
    PHBKFileStream();
    ~PHBKFileStream();

    // Copies the open stream into the file at the phone path lpszFile, in
    // chunks of at most 4,096 bytes, reporting the received-byte count after
    // each. Returns the bytes written when the stream ended within
    // nMaxBytes, 0 when it gave nothing, failed before its end (whatever
    // it gave before) or the file cannot be made, or -1 as soon as it gave
    // more than nMaxBytes; the chunk that went past the limit has been
    // written too.
    int DownloadToFileByMaxBytes(const char* lpszFile, int nMaxBytes);
};
