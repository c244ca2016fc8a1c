// The bytes of an XML document as servers send them, brought into the form
// the XML reader parses: UTF-8, or UTF-16 and UTF-32 as the reader detects
// them itself.
#pragma once

#include <QByteArray>

namespace xmlencoding {

// Makes bytes UTF-8 and returns true, or leaves them and returns false
// when a byte-order mark or the zero bytes of UTF-16 or UTF-32 tell their
// encoding (the reader detects those).
//  - Declared UTF-8 stays as it is, bytes that are not UTF-8 included.
//  - Another declared encoding that Qt's codecs know is converted;
//    ISO-8859-1 and US-ASCII are read as windows-1252, their superset for
//    every printable character, as servers that declare them send it.
//  - Undeclared text (also a declared encoding Qt does not know, or UTF-16
//    declared on 8-bit text) keeps its valid UTF-8 sequences; every other
//    byte is read as windows-1252.
bool toUtf8(QByteArray& bytes);

}  // namespace xmlencoding
