#include "kor_xml.h"

#include "kor_file.h"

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

// XML without a byte-order mark or an encoding declaration must be UTF-8,
// yet servers send Latin-1 that way. Such a document that is not valid
// UTF-8 is read as Latin-1, so its letters reach the screen instead of
// broken bytes.
bool declaresEncoding(const char* data, size_t size)
{
    const QByteArray head = QByteArray::fromRawData(data, static_cast<int>(std::min<size_t>(size, 256)));
    // A byte-order mark, or the zero bytes of UTF-16 and UTF-32, tell the
    // encoding by themselves.
    if (head.startsWith("\xEF\xBB\xBF") || head.contains('\0'))
        return true;
    if (!head.startsWith("<?xml"))
        return false;
    const int end = head.indexOf("?>");
    return head.left(end < 0 ? head.size() : end).contains("encoding");
}

bool isUtf8(const char* data, size_t size)
{
    const int bytes = static_cast<int>(size);
    for (int at = 0; at < bytes;) {
        if (static_cast<unsigned char>(data[at]) < 0x80) {
            ++at;
            continue;
        }
        const int length = KOR_StringHelper::utf8CharLength(data + at, bytes - at);
        if (length == 1)
            return false;
        at += length;
    }
    return true;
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
    char* data = d->text.data();
    const size_t size = static_cast<size_t>(d->text.size());
    pugi::xml_encoding encoding = pugi::encoding_auto;
    if (!declaresEncoding(data, size) && !isUtf8(data, size))
        encoding = pugi::encoding_latin1;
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
