#include "kor_xml.h"

#include "kor_file.h"
#include "xmlencoding.h"

#include <QFile>

#include <pugixml.hpp>

#include <algorithm>
#include <climits>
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
// The document itself keeps the text of an element that begins with text as
// the element's value rather than as a child node of its own (far fewer
// nodes for a page of short elements); the node objects give that text its
// own object, the element's first child, as if it were a node.
constexpr unsigned int kReadOptions = kParseOptions | pugi::parse_embed_pcdata;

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

// Element names are short: a loop beats a call of strcmp.
bool sameText(const char* a, const char* b)
{
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

pugi::xml_node node(void* p)
{
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(p));
}

// Node objects are not copyable; a tiny derived type lets the file make them.
class NodeObject : public xmlElement {
public:
    using Kind = xmlBaseNode::Kind;
    static constexpr Kind kElement = KIND_ELEMENT;
    static constexpr Kind kText = KIND_TEXT;
    static constexpr Kind kOther = KIND_OTHER;
    NodeObject(void* p, Kind eKind, const char* lpszText) : xmlElement(p, eKind, lpszText) {}
    void setFirstChild(xmlBaseNode* child) { m_pFirstChild = child; }
    void setNextSibling(xmlBaseNode* next) { m_pNextSibling = next; }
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
    unsigned char* next = nullptr;  // the free part of the last block
    unsigned char* blockEnd = nullptr;
    xmlBaseNode* first = nullptr;

    NodeObject* allocate(void* p, NodeObject::Kind eKind, const char* lpszText)
    {
        if (next == blockEnd) {
            blocks.emplace_back(new Block);
            next = blocks.back()->bytes;
            blockEnd = next + sizeof(Block::bytes);
        }
        auto* made = new (next) NodeObject(p, eKind, lpszText);
        next += sizeof(NodeObject);
        return made;
    }

    void reset()
    {
        blocks.clear();
        next = blockEnd = nullptr;
        first = nullptr;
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
    // Read whole with one read where the size is known, past Qt's buffer.
    QFile file(phonePath(lpszPath));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    const qint64 size = file.size();
    if (size > 0 && size < qint64(INT_MAX)) {
        d->text.resize(int(size));
        const qint64 read = file.read(d->text.data(), size);
        if (read < 0)
            return false;
        d->text.resize(int(read));
    }
    // A file whose size says nothing (a pipe, a file of the proc file system)
    // or that grew meanwhile.
    d->text += file.readAll();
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
    const pugi::xml_parse_result result = d->document.load_buffer_inplace(data, size, kReadOptions, encoding);
    if (!result) {
        d->reset();
        return false;
    }
    makeNodeObjects();
    return true;
}

void xmlFile::makeNodeObjects()
{
    // The reader walks its tree itself (depth first, without recursion),
    // which costs far fewer calls into it than walking it by links. Each
    // level keeps the object made last under the current parent: the next
    // one made at that level is its next sibling, the first one at the
    // level below its parent's first child.
    struct Maker : pugi::xml_tree_walker {
        Private* d = nullptr;
        std::vector<NodeObject*> last = std::vector<NodeObject*>(32);
        size_t deepest = 0;  // the level of the object linked last
        bool for_each(pugi::xml_node& node) override
        {
            const size_t level = static_cast<size_t>(depth());
            if (level + 2 > last.size())
                last.resize(2 * level + 2);
            void* p = node.internal_object();
            switch (node.type()) {
            case pugi::node_element: {
                link(level, d->allocate(p, NodeObject::kElement, node.name()));
                // The text the document keeps as the element's value
                // (kReadOptions) becomes its first child.
                const char* text = node.value();
                if (*text)
                    link(level + 1, d->allocate(nullptr, NodeObject::kText, text));
                break;
            }
            case pugi::node_pcdata:
            case pugi::node_cdata:
                link(level, d->allocate(p, NodeObject::kText, node.value()));
                break;
            default:
                link(level, d->allocate(p, NodeObject::kOther, ""));
                break;
            }
            return true;
        }
        // last has room for the level (for_each made it).
        void link(size_t level, NodeObject* made)
        {
            NodeObject** levels = last.data();
            // A level deeper than the last object's begins a parent's children.
            NodeObject* before = level > deepest ? nullptr : levels[level];
            if (before)
                before->setNextSibling(made);
            else if (level > 0)
                levels[level - 1]->setFirstChild(made);
            else
                d->first = made;
            levels[level] = made;
            deepest = level;
        }
    } maker;
    maker.d = d.get();
    d->document.traverse(maker);
}

xmlBaseNode* xmlFile::FirstChild()
{
    return d->first;
}

int xmlBaseNode::ChildCount() const
{
    int count = 0;
    for (const xmlBaseNode* child = FirstChild(); child; child = child->NextSibling())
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
        if (child->IsElement() && sameText(child->m_pszText, lpszName))
            return static_cast<xmlElement*>(child);
    }
    return nullptr;
}

xmlElement* xmlBaseNode::FindChildElementByAttribute(phraseConstTextA lpszAttr, phraseConstTextA lpszValue) const
{
    if (!lpszAttr || !lpszValue)
        return nullptr;
    for (xmlBaseNode* child = FirstChild(); child; child = child->NextSibling()) {
        if (!child->IsElement())
            continue;
        const pugi::xml_attribute attribute = node(child->m_pNode).attribute(lpszAttr);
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
