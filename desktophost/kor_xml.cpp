#include "kor_xml.h"

#include "kor_file.h"

#include <QFile>

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <deque>
#include <unordered_map>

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
    const auto* s = reinterpret_cast<const unsigned char*>(data);
    size_t i = 0;
    while (i < size) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            low = c == 0xE0 ? 0xA0 : 0x80;
            high = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            low = c == 0xF0 ? 0x90 : 0x80;
            high = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (size - i < length || s[i + 1] < low || s[i + 1] > high)
            return false;
        for (size_t k = 2; k < length; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
        }
        i += length;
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
    pugi::xml_document document;
    std::deque<NodeObject> nodes;
    std::unordered_map<void*, xmlElement*> index;

    void reset()
    {
        index.clear();
        nodes.clear();
        document.reset();
    }
};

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
    const QByteArray bytes = file.readAll();
    return LoadFromBuffer(bytes.constData(), static_cast<size_t>(bytes.size()));
}

bool xmlFile::LoadFromBuffer(const char* pData, size_t nBytes)
{
    d->reset();
    if (!pData)
        return false;
    pugi::xml_encoding encoding = pugi::encoding_auto;
    if (!declaresEncoding(pData, nBytes) && !isUtf8(pData, nBytes))
        encoding = pugi::encoding_latin1;
    const pugi::xml_parse_result result = d->document.load_buffer(pData, nBytes, kParseOptions, encoding);
    if (!result) {
        d->document.reset();
        return false;
    }
    return true;
}

xmlBaseNode* xmlFile::FirstChild()
{
    return wrap(d->document.first_child().internal_object());
}

xmlElement* xmlFile::wrap(void* pNode)
{
    if (!pNode)
        return nullptr;
    auto found = d->index.find(pNode);
    if (found != d->index.end())
        return found->second;
    d->nodes.emplace_back(this, pNode);
    xmlElement* object = &d->nodes.back();
    d->index.emplace(pNode, object);
    return object;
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
    return m_pFile->wrap(node(m_pNode).first_child().internal_object());
}

xmlBaseNode* xmlBaseNode::NextSibling() const
{
    return m_pFile->wrap(node(m_pNode).next_sibling().internal_object());
}

int xmlBaseNode::ChildCount() const
{
    int count = 0;
    for (pugi::xml_node child = node(m_pNode).first_child(); child; child = child.next_sibling())
        ++count;
    return count;
}

xmlElement* xmlBaseNode::FindChildElement(phraseConstTextA lpszName) const
{
    if (!lpszName)
        return nullptr;
    for (pugi::xml_node child = node(m_pNode).first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && std::strcmp(child.name(), lpszName) == 0)
            return m_pFile->wrap(child.internal_object());
    }
    return nullptr;
}

xmlElement* xmlBaseNode::FindChildElementByAttribute(phraseConstTextA lpszAttr, phraseConstTextA lpszValue) const
{
    if (!lpszAttr || !lpszValue)
        return nullptr;
    for (pugi::xml_node child = node(m_pNode).first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        const pugi::xml_attribute attribute = child.attribute(lpszAttr);
        if (attribute && std::strcmp(attribute.value(), lpszValue) == 0)
            return m_pFile->wrap(child.internal_object());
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
