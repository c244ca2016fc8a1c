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
    const char* GetName() const { return m_eKind == KIND_ELEMENT ? m_pszText : ""; }
    // A text node (character data or CDATA section).
    bool IsTextNode() const { return m_eKind == KIND_TEXT; }
    bool IsElement() const { return m_eKind == KIND_ELEMENT; }
    // The text of a text node; "" otherwise.
    const char* GetText() const { return m_eKind == KIND_TEXT ? m_pszText : ""; }

    xmlBaseNode* FirstChild() const { return m_pFirstChild; }
    xmlBaseNode* NextSibling() const { return m_pNextSibling; }
    int ChildCount() const;

    // First child element of that name (byte-exact), or null.
    xmlElement* FindChildElement(phraseConstTextA lpszName) const;
    // First child element whose attribute lpszAttr has the value lpszValue, or null.
    xmlElement* FindChildElementByAttribute(phraseConstTextA lpszAttr, phraseConstTextA lpszValue) const;

protected:
    friend class xmlFile;
    enum Kind : unsigned char { KIND_OTHER, KIND_ELEMENT, KIND_TEXT };
    xmlBaseNode(void* pNode, Kind eKind, const char* lpszText) : m_pNode(pNode), m_pszText(lpszText), m_eKind(eKind) {}
    ~xmlBaseNode() = default;

    // Each reader node has one node object, made with the document in
    // document order, with its kind, its name or text, and its links to the
    // objects of its first child and its next sibling: walking a document
    // looks nothing up in the reader.
    void* m_pNode;  // the reader's node; null for an element's text kept with the element
    xmlBaseNode* m_pFirstChild = nullptr;
    xmlBaseNode* m_pNextSibling = nullptr;
    const char* m_pszText;  // an element's name, a text node's text, else ""
    Kind m_eKind;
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

private:
    bool load();
    void makeNodeObjects();

    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace KOR_FileHelper

namespace KOR_StringHelper {
// Copies the text of a text node into the string; true on success.
bool operator>>(const KOR_FileHelper::xmlBaseNode& node, chStringA& text);
}  // namespace KOR_StringHelper
