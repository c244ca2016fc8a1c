// XML reader of the host support library.
//
// An xmlFile holds one parsed document; the node objects it hands out are
// owned by the file and stay valid until it is destroyed or loads another
// document. The reader never loads anything external: document type
// declarations are skipped and no entity beyond XML's predefined ones and
// character references is expanded; a reference to a character XML
// forbids (such as "&#0;") makes the document ill-formed. White space
// between elements and comments do not appear as nodes.
//
// Texts come out as UTF-8 whatever the document's encoding: UTF-16 and
// UTF-32 (with a byte-order mark or without), a declared encoding Qt's
// codecs know (ISO-8859-1 and US-ASCII read as windows-1252), and, in a
// document that declares none, its valid UTF-8 as it is with every other
// byte read as windows-1252. Declared UTF-8 is taken as it stands.
#pragma once

#include "kor_string.h"

#include <cstddef>
#include <memory>

namespace KOR_FileHelper {

using phraseConstTextA = const char*;

class xmlFile;
class xmlElement;

class xmlBaseNode {
public:
    // Element name; "" for text nodes.
    const char* GetName() const;
    // A text node (character data or CDATA section).
    bool IsTextNode() const;
    bool IsElement() const;
    // The text of a text node; "" otherwise.
    const char* GetText() const;

    xmlBaseNode* FirstChild() const;
    xmlBaseNode* NextSibling() const;
    int ChildCount() const;

    // First child element of that name (byte-exact), or null.
    xmlElement* FindChildElement(phraseConstTextA lpszName) const;
    // First child element whose attribute lpszAttr has the value lpszValue, or null.
    xmlElement* FindChildElementByAttribute(phraseConstTextA lpszAttr, phraseConstTextA lpszValue) const;

protected:
    friend class xmlFile;
    xmlBaseNode(xmlFile* pFile, void* pNode) : m_pFile(pFile), m_pNode(pNode) {}
    ~xmlBaseNode() = default;

    xmlFile* m_pFile;
    void* m_pNode;
    // Each reader node gets one node object, reached only through its
    // parent's first-child link or its previous sibling's next link; the
    // links are kept once looked up, so walking a document twice makes no
    // new objects and looks nothing up.
    mutable xmlBaseNode* m_pFirstChild = nullptr;
    mutable xmlBaseNode* m_pNextSibling = nullptr;
    mutable bool m_bFirstChildKnown = false;
    mutable bool m_bNextSiblingKnown = false;
};

class xmlAttributeNode : public xmlBaseNode {
public:
    // The attribute's value, or null when the node has no such attribute.
    const char* GetAttributeValue(phraseConstTextA lpszName) const;

protected:
    using xmlBaseNode::xmlBaseNode;
};

class xmlElement : public xmlAttributeNode {
protected:
    friend class xmlFile;
    using xmlAttributeNode::xmlAttributeNode;
};

class xmlFile {
public:
    explicit xmlFile(const char* lpszName = nullptr);
    ~xmlFile();
    xmlFile(const xmlFile&) = delete;
    xmlFile& operator=(const xmlFile&) = delete;

    // Loads the file at a phone path; false when it cannot be read as XML.
    bool LoadFromFile(const char* lpszPath);
    // Loads a document from memory; false when it is not XML.
    bool LoadFromBuffer(const char* pData, size_t nBytes);

    // The first top-level node, or null.
    xmlBaseNode* FirstChild();

    // Internal: a new node object for a reader node (null for none).
    xmlElement* wrap(void* pNode);

private:
    bool load();

    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace KOR_FileHelper

namespace KOR_StringHelper {
// Copies the text of a text node into the string; true on success.
bool operator>>(const KOR_FileHelper::xmlBaseNode& node, chStringA& text);
}  // namespace KOR_StringHelper
