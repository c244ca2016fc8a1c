#include "kor_xml.h"

#include "kor_file.h"
#include "xmlencoding.h"

#include <QFile>

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace KOR_FileHelper {

namespace {

// pugixml's defaults already skip the document type declaration (no entity
// of an internal subset is ever defined or expanded) and drop comments,
// processing instructions and white space between elements.
constexpr unsigned int kParseOptions = pugi::parse_default;

// XML allows character references only to its own characters.
bool isXmlChar(unsigned long c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// A character reference the reader would expand ("&#" digits ";", hex
// after a lower-case "x") that names no character of XML, in the bytes
// from text to end. Other text after "&#" is left as it stands and is no
// reference.
bool namesForbiddenCharacter(const char* text, const char* end)
{
    for (const char* at = text; (at = static_cast<const char*>(std::memchr(at, '&', size_t(end - at)))); ++at) {
        if (end - at < 2 || at[1] != '#')
            continue;
        const char* digit = at + 2;
        const bool hex = digit < end && *digit == 'x';
        if (hex)
            ++digit;
        unsigned long value = 0;
        bool tooLarge = false;
        const char* stop = digit;
        for (; stop < end; ++stop) {
            const char c = *stop;
            int nibble = -1;
            if (c >= '0' && c <= '9')
                nibble = c - '0';
            else if (hex && (c | ' ') >= 'a' && (c | ' ') <= 'f')
                nibble = (c | ' ') - 'a' + 10;
            if (nibble < 0)
                break;
            value = value * (hex ? 16 : 10) + static_cast<unsigned long>(nibble);
            tooLarge = tooLarge || value > 0x10FFFF;
        }
        if (stop != digit && stop < end && *stop == ';' && (tooLarge || !isXmlChar(value)))
            return true;
    }
    return false;
}

bool namesForbiddenCharacter(const char* text)
{
    return namesForbiddenCharacter(text, text + std::strlen(text));
}

// The reader turns a reference to a character XML forbids into bytes that
// are no text (a NUL that cuts it, a surrogate, a code beyond Unicode), so
// such a document is refused, as XML requires. Only where the real parse
// expands references counts: in texts and attribute values, not in
// comments, CDATA sections or the skipped document type declaration; a
// parse without escapes leaves them standing there. That second parse runs
// only when the bytes hold such a reference at all.
bool refersToForbiddenCharacter(const char* data, size_t size, pugi::xml_encoding encoding)
{
    if (encoding == pugi::encoding_utf8 && !namesForbiddenCharacter(data, data + size))
        return false;
    pugi::xml_document unexpanded;
    if (!unexpanded.load_buffer(data, size, kParseOptions & ~pugi::parse_escapes, encoding))
        return false;  // the real parse reports it
    struct Walker : pugi::xml_tree_walker {
        bool found = false;
        bool for_each(pugi::xml_node& n) override
        {
            if (n.type() == pugi::node_pcdata)
                found = namesForbiddenCharacter(n.value());
            for (pugi::xml_attribute a = n.first_attribute(); a && !found; a = a.next_attribute())
                found = namesForbiddenCharacter(a.value());
            return !found;
        }
    } walker;
    unexpanded.traverse(walker);
    return walker.found;
}

pugi::xml_node node(void* p)
{
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(p));
}

// Node objects are not copyable; a tiny derived type lets the file make them.
class NodeObject : public xmlElement {
public:
    NodeObject(xmlFile* file, void* p) : xmlElement(file, p) {}
};

}  // namespace

struct xmlFile::Private {
    // Node objects live in blocks that never move; they hold only
    // pointers, so a block is released without running destructors.
    static constexpr size_t kBlockNodes = 1024;
    struct Block {
        alignas(NodeObject) unsigned char bytes[kBlockNodes * sizeof(NodeObject)];
    };

    QByteArray text;  // the document's bytes, parsed in place
    pugi::xml_document document;
    std::vector<std::unique_ptr<Block>> blocks;
    size_t used = kBlockNodes;  // in the last block
    xmlBaseNode* first = nullptr;
    bool firstKnown = false;

    NodeObject* allocate(xmlFile* file, void* p)
    {
        if (used == kBlockNodes) {
            blocks.emplace_back(new Block);
            used = 0;
        }
        return new (blocks.back()->bytes + used++ * sizeof(NodeObject)) NodeObject(file, p);
    }

    void reset()
    {
        blocks.clear();
        used = kBlockNodes;
        first = nullptr;
        firstKnown = false;
        document.reset();
        text.clear();
    }
};

static_assert(std::is_trivially_destructible<NodeObject>::value, "node blocks are freed without destructors");

xmlFile::xmlFile(const char*) : d(new Private) {}

xmlFile::~xmlFile() = default;

bool xmlFile::LoadFromFile(const char* lpszPath)
{
    d->reset();
    if (!lpszPath || !*lpszPath)
        return false;
    QFile file(phonePath(lpszPath));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    d->text = file.readAll();
    return load();
}

bool xmlFile::LoadFromBuffer(const char* pData, size_t nBytes)
{
    d->reset();
    if (!pData)
        return false;
    d->text = QByteArray(pData, static_cast<int>(nBytes));
    return load();
}

bool xmlFile::load()
{
    // Parsing in place saves a copy of the document; the bytes stay with
    // the file as long as the document does.
    const pugi::xml_encoding encoding = xmlencoding::toUtf8(d->text) ? pugi::encoding_utf8 : pugi::encoding_auto;
    char* data = d->text.data();
    const size_t size = static_cast<size_t>(d->text.size());
    if (refersToForbiddenCharacter(data, size, encoding)) {
        d->reset();
        return false;
    }
    const pugi::xml_parse_result result = d->document.load_buffer_inplace(data, size, kParseOptions, encoding);
    if (!result) {
        d->reset();
        return false;
    }
    return true;
}

xmlBaseNode* xmlFile::FirstChild()
{
    if (!d->firstKnown) {
        d->first = wrap(d->document.first_child().internal_object());
        d->firstKnown = true;
    }
    return d->first;
}

xmlElement* xmlFile::wrap(void* pNode)
{
    return pNode ? d->allocate(this, pNode) : nullptr;
}

const char* xmlBaseNode::GetName() const
{
    return IsElement() ? node(m_pNode).name() : "";
}

bool xmlBaseNode::IsTextNode() const
{
    const pugi::xml_node_type type = node(m_pNode).type();
    return type == pugi::node_pcdata || type == pugi::node_cdata;
}

bool xmlBaseNode::IsElement() const
{
    return node(m_pNode).type() == pugi::node_element;
}

const char* xmlBaseNode::GetText() const
{
    return IsTextNode() ? node(m_pNode).value() : "";
}

xmlBaseNode* xmlBaseNode::FirstChild() const
{
    if (!m_bFirstChildKnown) {
        m_pFirstChild = m_pFile->wrap(node(m_pNode).first_child().internal_object());
        m_bFirstChildKnown = true;
    }
    return m_pFirstChild;
}

xmlBaseNode* xmlBaseNode::NextSibling() const
{
    if (!m_bNextSiblingKnown) {
        m_pNextSibling = m_pFile->wrap(node(m_pNode).next_sibling().internal_object());
        m_bNextSiblingKnown = true;
    }
    return m_pNextSibling;
}

int xmlBaseNode::ChildCount() const
{
    int count = 0;
    for (pugi::xml_node child = node(m_pNode).first_child(); child; child = child.next_sibling())
        ++count;
    return count;
}

// The look-ups walk the node objects, not the reader's nodes, so that the
// node they find is the one a walk by links reaches.
xmlElement* xmlBaseNode::FindChildElement(phraseConstTextA lpszName) const
{
    if (!lpszName)
        return nullptr;
    for (xmlBaseNode* child = FirstChild(); child; child = child->NextSibling()) {
        const pugi::xml_node reader = node(child->m_pNode);
        if (reader.type() == pugi::node_element && std::strcmp(reader.name(), lpszName) == 0)
            return static_cast<xmlElement*>(child);
    }
    return nullptr;
}

xmlElement* xmlBaseNode::FindChildElementByAttribute(phraseConstTextA lpszAttr, phraseConstTextA lpszValue) const
{
    if (!lpszAttr || !lpszValue)
        return nullptr;
    for (xmlBaseNode* child = FirstChild(); child; child = child->NextSibling()) {
        const pugi::xml_node reader = node(child->m_pNode);
        if (reader.type() != pugi::node_element)
            continue;
        const pugi::xml_attribute attribute = reader.attribute(lpszAttr);
        if (attribute && std::strcmp(attribute.value(), lpszValue) == 0)
            return static_cast<xmlElement*>(child);
    }
    return nullptr;
}

const char* xmlAttributeNode::GetAttributeValue(phraseConstTextA lpszName) const
{
    if (!lpszName || !IsElement())
        return nullptr;
    const pugi::xml_attribute attribute = node(m_pNode).attribute(lpszName);
    return attribute ? attribute.value() : nullptr;
}

}  // namespace KOR_FileHelper

namespace KOR_StringHelper {

bool operator>>(const KOR_FileHelper::xmlBaseNode& node, chStringA& text)
{
    if (!node.IsTextNode())
        return false;
    text = chStringA(node.GetText());
    return true;
}

}  // namespace KOR_StringHelper
