// The contact data file: reading and writing the store's contents.
// The format is described in docs/contact-file.md.
#pragma once

#include "contactmodel.h"
#include "kor_string.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// A save waiting to be written: the file text of the store as it was when
// the snapshot was taken.
struct contactSnapshot {
    QByteArray text;
    unsigned long sequence = 0;  // order in which snapshots were taken
};

namespace contactFile {

constexpr int kFormatVersion = 1;
// A text longer than this is cut at import, on a character boundary; the
// contact editor types far less.
constexpr int kMaxFieldBytes = 4096;
// A larger file is not read at all: it is unreadable and kept aside.
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

// What a document holds, as read: records of the store, the contacts not
// yet members of their groups.
struct Contents {
    chList<contactGroup> groups;
    chList<contactItem> contacts;
    std::vector<int> groupOf;  // for each contact, its group's index in groups or -1 for none
};

// What a read left out of a document: how much, and the first few items.
struct Losses {
    int count = 0;
    QStringList examples;
    void add(const QString& what);
    QString summary() const;
};

// The document text of the store's groups and contacts.
QByteArray serialize(const contactManager& store);
// Reads a document, parsing the bytes in place (they are changed); false
// (with a reason) when it is not a contact file this version can read.
// Whatever it reads but cannot keep (elements, attributes or texts it does
// not know, records without what the format requires, texts over
// kMaxFieldBytes, which are cut) is counted in losses.
bool parse(QByteArray& bytes, Contents& contents, QString* reason, Losses* losses = nullptr);
// The two readers parse() tries in turn. readAsWritten reads a document in
// exactly the form serialize() writes, byte for byte, with every record read
// whole, and leaves the bytes and contents as they were for any other:
// saves leave that form, which it reads without building a document.
// parseDocument reads any document with the XML parser.
bool readAsWritten(const QByteArray& bytes, Contents& contents);
bool parseDocument(QByteArray& bytes, Contents& contents, QString* reason, Losses* losses = nullptr);

enum class LoadResult { Whole, Partly, Missing, Unreadable };
// Reads the contact file at a file system path for the import, after
// removing what interrupted saves left beside it. Never blocks on the file.
// A file that cannot be read at all (an odd file, too large, not a contact
// file) is moved aside; one read in part is copied aside before any save
// can replace it. Both are traced; if keeping it aside fails, no write
// replaces the file until it is read again. The contents hold what was read
// for Whole and Partly.
LoadResult load(const QString& path, Contents& contents);

// Writes the snapshot's text to a file system path atomically (the old
// file or the new one, never a torn one), checking every step; a link at the path is
// replaced, never written through. Snapshots older than the last one
// written to the same file are skipped. A failure is traced at error level.
bool write(const contactSnapshot& snapshot, const QString& path);

}  // namespace contactFile
