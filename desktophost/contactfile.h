// The contact data file: reading and writing the store's contents.
// The format is described in docs/contact-file.md.
#pragma once

#include "kor_string.h"

#include <QByteArray>
#include <QString>

#include <vector>

struct contactSnapshot {
    struct Group {
        chStringA name;
        chStringA ring;
        int editable = 1;
    };
    struct Contact {
        // name, reserved 1 to 3, office, mobile, family, other, ring, image, email
        chStringA fields[11];
        int group = -1;  // index into groups, -1 for none
    };
    std::vector<Group> groups;
    std::vector<Contact> contacts;
    unsigned long sequence = 0;  // order in which snapshots were taken
};

namespace contactFile {

constexpr int kFormatVersion = 1;

// The document text of a snapshot.
QByteArray serialize(const contactSnapshot& snapshot);
// Reads a document; false (with a reason) when it is not a contact file this
// version can read.
bool parse(const QByteArray& bytes, contactSnapshot& snapshot, QString* reason);

// Writes the snapshot to a file system path atomically (the old file or the
// new one, never a torn one). Snapshots older than the last one written to
// the same file are skipped, so overlapping saves end with the latest state.
bool write(const contactSnapshot& snapshot, const QString& path);
// Moves an unreadable file aside (same folder, a ".broken-<time>" suffix);
// if that fails no later write replaces the file. Returns the new name or
// an empty string.
QString setAside(const QString& path);

}  // namespace contactFile
