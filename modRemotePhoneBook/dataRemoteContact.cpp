/*
 * Turns a phone book URL into a page in memory: EnterPageFromURL puts a RemotePage on the
 * manager's list, downloads it to a temporary file, parses that into items and soft keys and
 * removes the file. The page owns its items, and m_listRemoteItem only points at them; texts made
 * by pageText lie in the page's m_texts, so all of these end with the page. A failure drops the
 * new page and leaves its reason in the manager's ErrorInfo. DataManager keeps the one manager and
 * the current page; LoadManger comes first, because it makes the manager.
 */
#include "dataRemoteContact.h"

#include "contactmodel.h"
#include "directoryPage.h"
#include "kor_trace.h"
#include "utf8text.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>
#include <string>

using KOR_FileHelper::xmlBaseNode;
using KOR_FileHelper::xmlElement;
using KOR_FileHelper::xmlFile;

namespace {

// Limits in bytes, not characters; the terminating zero is not counted.
constexpr int kMaxNameBytes = 99;
constexpr int kMaxNumberBytes = 32;
// Soft keys placed by position fill the eight slots a soft-key bar has at most.
constexpr int kMaxPositionSoftKeys = 8;
// A server-search page is named "Search \"text\""; its failure names the
// quoted text alone.
constexpr int kSearchPrefixChars = 7;
constexpr const char* kSearchNamePrefix = "Search \"";

// Replaces every occurrence of lpszOld, stepping over whole characters so
// that a match never starts inside one.
bool replaceAll(chStringA& text, const char* lpszOld, const char* lpszNew)
{
    const int oldBytes = static_cast<int>(std::strlen(lpszOld));
    if (oldBytes == 0)
        return false;
    const QByteArray& source = text.toByteArray();
    const char* bytes = source.constData();
    const int size = source.size();
    QByteArray result;
    int copied = 0;
    int at = 0;
    // Bytes from copied up to at are scanned but not yet in result. With "#IP" in "a#IPb", the
    // match at 1 appends "a" and the new text and moves both to 4; the tail "b" follows after the
    // loop. Inserted text is not scanned again, so a replacement that contains lpszOld cannot
    // loop.
    while (at + oldBytes <= size) {
        if (std::memcmp(bytes + at, lpszOld, static_cast<size_t>(oldBytes)) == 0) {
            result.append(bytes + copied, at - copied);
            result.append(lpszNew);
            at += oldBytes;
            copied = at;
        } else {
            at += KOR_StringHelper::utf8CharLength(bytes + at, size - at);
        }
    }
    // A match leaves copied at oldBytes or more, so 0 means that nothing matched and text stays as
    // it was.
    if (copied == 0)
        return false;
    result.append(bytes + copied, size - copied);
    text = chStringA(result);
    return true;
}

struct ErrorText {
    const char* info;
    const char* title;
};

// By ERR_TYPE; English sources, which the dialog translates when it shows them.
constexpr ErrorText kErrorTexts[] = {
    {"", ""},
    {QT_TRANSLATE_NOOP("PhoneBook", "Empty file!"), QT_TRANSLATE_NOOP("PhoneBook", "Note")},
    {QT_TRANSLATE_NOOP("PhoneBook", "Ill-formed XML file!"), QT_TRANSLATE_NOOP("PhoneBook", "Error")},
    {QT_TRANSLATE_NOOP("PhoneBook", "The XML file must < 200K!"), QT_TRANSLATE_NOOP("PhoneBook", "Note")},
    {QT_TRANSLATE_NOOP("PhoneBook", "Loading failed!"), QT_TRANSLATE_NOOP("PhoneBook", "Error")},
    {QT_TRANSLATE_NOOP("PhoneBook", "Invalid URL!"), QT_TRANSLATE_NOOP("PhoneBook", "Error")},
};

// Labels are shared by every field that carries them instead of being
// allocated per field: a page can hold thousands of entries.
// Static bytes: copying them into thousands of fields counts no references.
const chStringA& labelNumber()
{
    static const chStringA label(QByteArrayLiteral("number"));
    return label;
}

// What a label in the attribute form stands for: the field type it gives and the byte limit of the
// field's value.
struct LabelKind {
    const char* label;
    int kind;
    int maxBytes;
};

// In the order the labels are tried; the first match wins.
constexpr LabelKind kLabelKinds[] = {
    {"name", RFT_NAME, kMaxNameBytes},
    {"office", RFT_OFFICE, kMaxNumberBytes},
    {"mobile", RFT_MOBILE, kMaxNumberBytes},
    {"private", RFT_PRIVATE, kMaxNumberBytes},
    {"email", RFT_EMAIL, kMaxNameBytes},
    {"address", RFT_ADDRESS, kMaxNameBytes},
    {"ring", RFT_RING, kMaxNameBytes},
    {"image", RFT_IMAGE, kMaxNameBytes},
};

bool isNamed(const xmlBaseNode* node, const char* name)
{
    // Element names are short: a loop beats a call of strcmp.
    const char* own = node->GetName();
    while (*own && *own == *name) {
        ++own;
        ++name;
    }
    // The loop stops at the first difference or at the end of own. The names are equal only if
    // both stand at their terminating zero, so "Name" does not match "Names". Letter case counts
    // here, unlike in knownLabel.
    return *own == *name;
}

// Every node the reader hands out is an element object; only the ones
// whose kind was checked are used as elements.
xmlElement* asElement(xmlBaseNode* node)
{
    return static_cast<xmlElement*>(node);
}

// An absolute http or https URL.
bool isWebURL(const char* lpszURL)
{
    const urlInfo url(lpszURL);
    const QString scheme = url.url().scheme();
    return url.IsValidURL() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// The text of a node that holds exactly one child, a text node; null
// otherwise (the rule of PeekValue, without a copy).
const char* peekText(xmlBaseNode* pNode)
{
    xmlBaseNode* child = pNode ? pNode->FirstChild() : nullptr;
    if (!child || !child->IsTextNode() || child->NextSibling())
        return nullptr;
    // The text still belongs to the XML tree, which ends with the xmlFile in ParseXmlFile. Callers
    // hand it straight to pageText, which copies it.
    return child->GetText();
}

// The shared label of a kind whose label matches the attribute's value in
// any letter case, or null.
const LabelKind* knownLabel(const char* lpszValue)
{
    for (const LabelKind& candidate : kLabelKinds) {
        const char* a = candidate.label;
        const char* b = lpszValue;
        // Only the value is folded to lower case, so the labels in the table must be lower case
        // themselves. "OFFICE" matches "office"; "officer" does not, because the value has to end
        // together with the label.
        while (*a && (*b == *a || (*b >= 'A' && *b <= 'Z' && *b - 'A' + 'a' == *a))) {
            ++a;
            ++b;
        }
        if (!*a && !*b)
            return &candidate;
    }
    return nullptr;
}

const chStringA& sharedLabel(const LabelKind& kind)
{
    // Indexed by the kind's place in kLabelKinds, so both lists need the same order; the assertion
    // below compares only their lengths. The argument must be an element of kLabelKinds itself,
    // not a copy, or the subtraction has no meaning.
    static const chStringA labels[] = {
        chStringA(QByteArrayLiteral("name")),    chStringA(QByteArrayLiteral("office")),
        chStringA(QByteArrayLiteral("mobile")),  chStringA(QByteArrayLiteral("private")),
        chStringA(QByteArrayLiteral("email")),   chStringA(QByteArrayLiteral("address")),
        chStringA(QByteArrayLiteral("ring")),    chStringA(QByteArrayLiteral("image"))};
    static_assert(std::size(labels) == std::size(kLabelKinds), "one label per kind");
    return labels[&kind - kLabelKinds];
}

}  // namespace

// --- remotebookurlInfo -------------------------------------------------------

remotebookurlInfo::remotebookurlInfo(const char* lpszURL) : urlInfo(lpszURL), m_strURL(lpszURL) {}

remotebookurlInfo::~remotebookurlInfo()
{
    m_strURL.Empty();
}

// Tells a search by the URL text alone: either the "#SEARCH" placeholder is still in it or it has
// a "name=" part. EnterPageFromURL uses the answer to choose the wording of a failure.
int remotebookurlInfo::IsServerSearch()
{
    const chStringA text = toString();
    return text.Contains("#SEARCH") || text.Contains("name=") ? 1 : 0;
}

// Placeholders start with "#", and any other lpszOld is refused. False also comes back when the
// placeholder does not occur, so it does not by itself mean a bad argument.
bool remotebookurlInfo::ReplaceInfo(const char* lpszOld, const char* lpszNew)
{
    KOR_ASSERT(lpszOld != NULL && lpszNew != NULL && lpszOld[0] == '#');
    if (!lpszOld || !lpszNew || lpszOld[0] != '#')
        return false;
    return replaceAll(m_strURL, lpszOld, lpszNew);
}

const char* remotebookurlInfo::GetURL()
{
    // The placeholders are filled in within m_strURL itself, so a second call finds none left and
    // returns the same text. The address and the MAC are asked for only when their placeholder is
    // present; a MAC that cannot be had is replaced by nothing. The returned pointer holds until
    // m_strURL changes.
    if (m_strURL.Contains("#IP"))
        replaceAll(m_strURL, "#IP", addr2String(netGetLocalIPv4()).c_str());
    if (m_strURL.Contains("#MAC")) {
        const char* mac = netGetMACText(":");
        replaceAll(m_strURL, "#MAC", mac ? mac : "");
    }
    return m_strURL.c_str();
}

// --- ErrorInfo -----------------------------------------------------------------

ErrorInfo::ErrorInfo()
{
    Clear();
}

ErrorInfo::~ErrorInfo()
{
    Clear();
}

void ErrorInfo::Clear()
{
    m_eErrorType = ERR_NONE;
    m_strErrorInfo.Empty();
    m_strErrorTitle.Empty();
}

void ErrorInfo::SetError(ErrorInfo::ERR_TYPE eType)
{
    // The type is the index into kErrorTexts, so the table must keep the order of ERR_TYPE. A type
    // outside the table is still recorded, with empty texts.
    const int index = static_cast<int>(eType);
    const bool known = index >= 0 && index < static_cast<int>(std::size(kErrorTexts));
    SetError(eType, known ? kErrorTexts[index].info : "", known ? kErrorTexts[index].title : "");
}

void ErrorInfo::SetError(ErrorInfo::ERR_TYPE eType, const char* lpszInfo, const char* lpszTitle)
{
    SetErrorType(eType);
    SetErrorInfo(lpszInfo);
    SetErrorTitle(lpszTitle);
}

void ErrorInfo::SetErrorType(ErrorInfo::ERR_TYPE eType)
{
    m_eErrorType = eType;
}

void ErrorInfo::SetErrorInfo(const char* lpszInfo)
{
    m_strErrorInfo = chStringA(lpszInfo);
}

void ErrorInfo::SetErrorTitle(const char* lpszTitle)
{
    m_strErrorTitle = chStringA(lpszTitle);
}

ErrorInfo::ERR_TYPE ErrorInfo::GetErrorType()
{
    return m_eErrorType;
}

const char* ErrorInfo::GetErrorInfo()
{
    return m_strErrorInfo.c_str();
}

const char* ErrorInfo::GetErrorTitle()
{
    return m_strErrorTitle.c_str();
}

// --- Directory entries -----------------------------------------------------------

contactItem* RemoteDirectoryItem::MapRemoteToLocalInfo()
{
    KOR_ASSERT(m_eItemType == RIT_DIRECTORY);
    auto* contact = new contactItem;
    for (const RemoteDirectoryField& page : m_listField) {
        // The contact outlives the page, whose texts it must not share.
        RemoteDirectoryField field;
        field.m_eFieldType = page.m_eFieldType;
        field.m_strValue = detached(page.m_strValue);
        switch (field.m_eFieldType) {
        case RFT_NAME:
            contact->m_strName = field.m_strValue;
            break;
        case RFT_NUMBER:
            // Unlabelled numbers take the first free place: office, mobile, family, then other.
            // With 1001, 1002, 1003 and 1004 the last goes to other, and a fifth would replace it
            // there. The test is for an empty text, so an empty Telephone uses up no place.
            if (contact->m_strOfficeNumber.IsEmpty())
                contact->m_strOfficeNumber = field.m_strValue;
            else if (contact->m_strMobileNumber.IsEmpty())
                contact->m_strMobileNumber = field.m_strValue;
            else if (contact->m_strFamilyNumber.IsEmpty())
                contact->m_strFamilyNumber = field.m_strValue;
            else
                contact->m_strOtherNumber = field.m_strValue;
            break;
        case RFT_OFFICE:
            contact->m_strOfficeNumber = field.m_strValue;
            break;
        case RFT_MOBILE:
            contact->m_strMobileNumber = field.m_strValue;
            break;
        case RFT_PRIVATE:
            contact->m_strFamilyNumber = field.m_strValue;
            break;
        case RFT_EMAIL:
            contact->m_strEmail = field.m_strValue;
            break;
        case RFT_RING:
            contact->m_strRing = field.m_strValue;
            break;
        case RFT_IMAGE:
            contact->m_strImage = field.m_strValue;
            break;
        default:  // addresses and unknown fields have no place in a contact
            break;
        }
    }
    return contact;
}

// --- RemotePage --------------------------------------------------------------------

RemotePage::RemotePage() : m_pFocusItem(nullptr) {}

RemotePage::~RemotePage()
{
    m_pFocusItem = nullptr;
    m_strFilePath.Empty();
    m_strURL.Empty();
    m_errorInfo.Clear();
    clearItems();
}

void RemotePage::clearItems()
{
    // Pointers go before the items they point at, and the items go before m_texts, whose bytes
    // their strings may share.
    m_pFocusItem = nullptr;
    m_listRemoteItem.clear();
    m_directoryItems.clear();
    m_menuItems.clear();
    m_listSoftKey.clear();
    m_listPositionSoftKey.clear();
    m_texts.clear();
}

RemoteDirectoryItem* RemotePage::NewDirectoryItem()
{
    // The address is kept in m_listRemoteItem while more items are added, so the container has to
    // leave its items where they are as it grows. The item is not listed yet: the caller lists it
    // once it proves complete.
    return &m_directoryItems.emplace_back(m_fieldNodes);
}

RemoteMenuItem* RemotePage::NewMenuItem()
{
    return &m_menuItems.emplace_back();
}

chStringA RemotePage::pageText(const char* lpszText, int nMax)
{
    if (!lpszText)
        return chStringA();
    // Texts are short: a loop counts them faster than a call of strlen.
    int bytes = 0;
    while (lpszText[bytes])
        ++bytes;
    // An nMax of 0 means no limit, as for URLs. With a limit of 32, a number of 32 bytes stays
    // whole and one of 40 is cut at the place cutPoint gives.
    if (nMax > 0 && bytes > nMax)
        bytes = utf8text::cutPoint(lpszText, bytes, nMax);
    return m_texts.make(lpszText, bytes);
}

int RemotePage::GetHotKeyCount() const
{
    return m_listSoftKey.GetCount() + m_listPositionSoftKey.GetCount();
}

const char* RemotePage::GetRemoteName()
{
    return m_strRemoteName.c_str();
}

void RemotePage::SetRemoteName(const char* lpcsText)
{
    KOR_ASSERT(lpcsText != NULL);
    // The first name stays, so a later call cannot rename the page. A Title element in the page
    // still can, since ParseXMLSubNode writes the member directly.
    if (m_strRemoteName.IsEmpty())
        m_strRemoteName = chStringA(lpcsText);
}

const char* RemotePage::GetURL()
{
    return m_strURL.c_str();
}

void RemotePage::SetURL(const char* lpcsText)
{
    KOR_ASSERT(lpcsText != NULL);
    m_strURL = chStringA(lpcsText);
}

bool RemotePage::ParseXmlFile()
{
    KOR_ASSERT(!m_strFilePath.IsEmpty());
    xmlFile file;
    if (!file.LoadFromFile(m_strFilePath.c_str())) {
        m_errorInfo.SetError(ErrorInfo::ERR_XML_FORMAT);
        return false;
    }
    xmlElement* root = GetXMLRootNode(file);
    if (!root || !root->FirstChild()) {
        m_errorInfo.SetError(ErrorInfo::ERR_EMPTY_FILE);
        return false;
    }
    // Old items are dropped only now that the file is read and has a root with content; the
    // earlier failures leave the page's items alone.
    clearItems();
    ParseXMLSubNode(root);
    // A page needs at least one item or one soft key with a key of its own. A title or soft keys
    // placed by position do not make a page, and it is reported as empty.
    if (m_listRemoteItem.empty() && m_listSoftKey.empty()) {
        m_errorInfo.SetError(ErrorInfo::ERR_EMPTY_FILE);
        return false;
    }
    m_errorInfo.Clear();
    return true;
}

xmlElement* RemotePage::GetXMLRootNode(xmlFile& file)
{
    for (xmlBaseNode* node = file.FirstChild(); node; node = node->NextSibling()) {
        // The name only has to contain "IPPhone", so roots with a prefix or a suffix around it are
        // accepted. Nodes before the root that are no elements are passed over, and the first
        // match is taken.
        if (node->IsElement() && std::strstr(node->GetName(), "IPPhone"))
            return asElement(node);
    }
    return nullptr;
}

void RemotePage::ParseXMLSubNode(xmlElement* pRoot)
{
    KOR_ASSERT(pRoot != NULL);
    if (!pRoot)
        return;
    // One text serves every Title: a Title without text repeats the last
    // one that had text.
    chStringA title;
    // Entries and menu items go into one list in document order, whatever their mix. Elements with
    // other names are ignored.
    for (xmlBaseNode* child = pRoot->FirstChild(); child; child = child->NextSibling()) {
        if (!child->IsElement())
            continue;
        if (isNamed(child, "DirectoryEntry")) {
            ParseXMLDirectoryEntryNode(asElement(child));
        } else if (isNamed(child, "MenuItem")) {
            ParseXMLMenuItemNode(asElement(child));
        } else if (isNamed(child, "SoftKeyItem")) {
            ParseXMLSoftKeyItemNode(asElement(child));
        } else if (isNamed(child, "Title")) {
            // This relies on PeekValue leaving title untouched when there is no text. With several
            // titles, the last one with text names the page.
            PeekValue(child, title);
            CopyByMaxSize(m_strRemoteName, title, kMaxNameBytes);
        }
    }
}

void RemotePage::ParseXMLMenuItemNode(xmlElement* pNode)
{
    KOR_ASSERT(pNode != NULL);
    if (!pNode)
        return;
    // Both elements are looked up before an item is made, so an incomplete entry leaves nothing to
    // take back. Their texts may be missing: the item then has an empty name or URL.
    xmlElement* name = pNode->FindChildElement("Name");
    xmlElement* url = name ? pNode->FindChildElement("URL") : nullptr;
    if (!url)
        return;
    RemoteMenuItem* item = NewMenuItem();
    item->m_strName = pageText(peekText(name), kMaxNameBytes);
    item->m_strURL = pageText(peekText(url), 0);
    m_listRemoteItem.push_back(item);
}

void RemotePage::ParseXMLDirectoryEntryNode(xmlElement* pNode)
{
    KOR_ASSERT(pNode != NULL);
    if (!pNode)
        return;
    // Read as the element form while finding out whether it is one: an
    // entry with both a Name and a Telephone element (most entries are).
    RemoteDirectoryItem* item = NewDirectoryItem();
    bool hasName = false;
    bool hasTelephone = false;
    // Each field is made whole in its node (its strings copied and moved,
    // not assigned).
    for (xmlBaseNode* child = pNode->FirstChild(); child; child = child->NextSibling()) {
        if (child->IsElement() && isNamed(child, "Name")) {
            hasName = true;
            // Entry 0 of kLabelKinds has to stay the name.
            item->m_listField.push_back({sharedLabel(kLabelKinds[0]), RFT_NAME, pageText(peekText(child), kMaxNameBytes)});
        } else if (child->IsElement() && isNamed(child, "Telephone")) {
            hasTelephone = true;
            item->m_listField.push_back({labelNumber(), RFT_NUMBER, pageText(peekText(child), kMaxNumberBytes)});
        } else {
            item->m_listField.emplace_back();  // RFT_OTHER, without label or value
        }
    }
    if (hasName && hasTelephone) {
        m_listRemoteItem.push_back(item);
        return;
    }
    // The first pass filled in fields without labels or values; the attribute form starts again
    // from an empty list.
    item->m_listField.clear();
    // The attribute form: neither element, a child labelled "Name" and one
    // labelled "Mobile", "Office" or "Private".
    if (hasName || hasTelephone || !pNode->FirstChild() || !pNode->FindChildElementByAttribute("name", "Name")
        || (!pNode->FindChildElementByAttribute("name", "Mobile") && !pNode->FindChildElementByAttribute("name", "Office")
            && !pNode->FindChildElementByAttribute("name", "Private"))) {
        // This removes exactly the item made above: it is the newest one, and it has not been put
        // in m_listRemoteItem, so no pointer to it remains.
        m_directoryItems.pop_back();
        return;
    }
    for (xmlBaseNode* child = pNode->FirstChild(); child; child = child->NextSibling()) {
        RemoteDirectoryField& field = item->m_listField.emplace_back();
        const char* label = asElement(child)->GetAttributeValue("name");
        field.m_eFieldType = RFT_OTHER;
        int maxBytes = kMaxNameBytes;
        if (!label) {
            // No label: the empty one.
        } else if (const LabelKind* known = knownLabel(label)) {
            field.m_eFieldType = known->kind;
            field.m_strLabel = sharedLabel(*known);
            maxBytes = known->maxBytes;
        } else {
            // An unknown label is kept in lower case as the page's own text, and its field stays
            // RFT_OTHER with the name limit of 99 bytes.
            std::string lower(label);
            for (char& c : lower) {
                if (c >= 'A' && c <= 'Z')
                    c = static_cast<char>(c - 'A' + 'a');
            }
            field.m_strLabel = m_texts.make(lower.data(), static_cast<int>(lower.size()));
        }
        field.m_strValue = pageText(peekText(child), maxBytes);
    }
    m_listRemoteItem.push_back(item);
}

void RemotePage::ParseXMLSoftKeyItemNode(xmlElement* pNode)
{
    KOR_ASSERT(pNode != NULL);
    if (!pNode)
        return;
    xmlElement* name = pNode->FindChildElement("Name");
    xmlElement* url = pNode->FindChildElement("URL");
    if (!name || !url)
        return;
    chStringA key;
    PeekValue(name, key);
    // Only a name of exactly one character can be a key: "5" gives code 53, while "12" or "Exit"
    // gives the zero character and is tried as a soft key placed by position.
    const char code = key.GetLength() == 1 ? key[0] : '\0';
    if (!((code >= '0' && code <= '9') || code == '*' || code == '#')) {
        addPositionSoftKey(name, url, pNode);
        return;
    }

    SoftKeyItem value;
    PeekValue(url, value.m_strURL);
    if (xmlElement* tip = pNode->FindChildElement("Tip")) {
        chStringA text;
        PeekValue(tip, text);
        CopyByMaxSize(value.m_strTip, text, kMaxNameBytes);
    }
    // The list stays sorted by character code, "#" (35) before "*" (42) before "0" (48), which
    // lets SeekURLBySoftkey stop early. A key that occurs twice keeps one entry, with the later
    // values.
    auto it = m_listSoftKey.begin();
    while (it != m_listSoftKey.end() && it->first < code)
        ++it;
    if (it == m_listSoftKey.end() || it->first != code)
        it = m_listSoftKey.emplace(it, static_cast<int>(code), SoftKeyItem());
    it->second = value;
}

void RemotePage::addPositionSoftKey(xmlElement* pName, xmlElement* pURL, xmlElement* pNode)
{
    // Built-in actions ("SoftKey:Exit", "SoftKey:Dial" and the like) are the
    // server's own phone's; only keys that lead to a page are offered.
    PositionSoftKey entry{INT_MAX, {0, SoftKeyItem()}};
    PeekValue(pURL, entry.m_softKey.second.m_strURL);
    // Blanks around the URL are ignored for this test only; the stored URL keeps them.
    if (!isWebURL(entry.m_softKey.second.m_strURL.Trimmed().c_str()))
        return;
    chStringA label;
    PeekValue(pName, label);
    label = label.Trimmed();
    if (label.IsEmpty())
        return;  // a row with neither key nor label would show nothing
    CopyByMaxSize(entry.m_softKey.second.m_strTip, label, kMaxNameBytes);
    chStringA position;
    // A Position that is missing or not a number leaves INT_MAX, which sorts the key behind the
    // numbered ones.
    if (PeekValue(pNode->FindChildElement("Position"), position)) {
        bool isNumber = false;
        const int value = position.toByteArray().trimmed().toInt(&isNumber);
        if (isNumber)
            entry.m_nPosition = value;
    }
    // Passing over equal positions keeps document order among them: keys at 2, 1, none and 2 end
    // up as 1, 2, 2, none.
    auto it = m_listPositionSoftKey.begin();
    while (it != m_listPositionSoftKey.end() && it->m_nPosition <= entry.m_nPosition)
        ++it;
    m_listPositionSoftKey.insert(it, entry);
    // A ninth key pushes out whichever is last in the order, which may be the one just inserted. A
    // low position that comes late in the page therefore still gets its slot.
    if (m_listPositionSoftKey.GetCount() > kMaxPositionSoftKeys)
        m_listPositionSoftKey.pop_back();
}

void RemotePage::CopyByMaxSize(chStringA& dest, chStringA& src, int nMax)
{
    // A limit of 0 or less copies everything, as in pageText.
    if (nMax > 0 && src.GetLength() > nMax)
        dest = src.Left(utf8text::cutPoint(src.c_str(), src.GetLength(), nMax));
    else
        dest = src;
}

void RemotePage::SetFocusRemoteItem(RemoteBaseItem* pItem)
{
    // Null is allowed and clears the focus.
    if (pItem) {
        const auto it = std::find(m_listRemoteItem.begin(), m_listRemoteItem.end(), pItem);
        KOR_ASSERT(it != m_listRemoteItem.end());
        // A foreign item would dangle once its own page is gone.
        if (it == m_listRemoteItem.end())
            pItem = nullptr;
    }
    m_pFocusItem = pItem;
}

// nKey is the character code of the key, such as 53 for "5". The URL belongs to the page and ends
// with it; null means that the page gives this key no action.
const char* RemotePage::SeekURLBySoftkey(int nKey)
{
    KOR_ASSERT(nKey >= 0 && nKey < 256);
    for (const SoftKeyPair& pair : m_listSoftKey) {
        if (pair.first == nKey)
            return pair.second.m_strURL.c_str();
        if (pair.first > nKey)
            break;
    }
    return nullptr;
}

bool PeekValue(xmlBaseNode* pNode, chStringA& text)
{
    if (!pNode)
        return false;
    xmlBaseNode* child = pNode->FirstChild();
    // An element with no child, several children or a child element has no value. text is not
    // written in these cases, so callers keep what they had in it.
    if (!child || !child->IsTextNode() || child->NextSibling())
        return false;
    return *child >> text;
}

// --- RemoteBookManager -----------------------------------------------------------------

RemoteBookManager::RemoteBookManager() = default;

RemoteBookManager::~RemoteBookManager()
{
    ClearData();
}

RemotePage* RemoteBookManager::EnterPageFromURL(const char* lpszURL, const char* lpcsName, RemoteBaseItem* pItem)
{
    KOR_ASSERT(lpszURL != NULL && lpcsName != NULL);
    if (!lpszURL) {
        m_errorInfo.SetError(ErrorInfo::ERR_INVALID_URL);
        return nullptr;
    }
    if (!lpcsName)
        lpcsName = "";
    remotebookurlInfo url(lpszURL);
    // Recorded before the fetch so that coming back selects the item again,
    // whether or not the new page arrives.
    if (!m_listPage.empty())
        m_listPage.back().SetFocusRemoteItem(pItem);

    // The page joins the list before it is loaded and is filled in place, so the pointer returned
    // is the list's own. Each failure below has to take it off again.
    m_listPage.emplace_back();
    RemotePage& page = m_listPage.back();
    page.SetRemoteName(lpcsName);
    page.SetURL(lpszURL);
    // A directory's search URL is a prompt until the text is put in; the
    // search results it gives carry no mark of a search but their name.
    const bool bDirectory = url.IsValidURL() && directoryPage::isDirectoryURL(url);
    // No request is made for a prompt, so there is no file to remove either.
    if (bDirectory && url.m_strURL.Contains("#SEARCH")) {
        directoryPage::makeSearchPrompt(page);
        return &page;
    }
    const bool bSearch = url.IsServerSearch()
                         || (bDirectory && std::strncmp(lpcsName, kSearchNamePrefix, std::strlen(kSearchNamePrefix)) == 0);
    if (!page.DownloadXmlFile(lpszURL)) {
        // The error is copied into the manager because the page that holds it is removed at the
        // end.
        m_errorInfo.SetError(page.m_errorInfo.GetErrorType(), page.m_errorInfo.GetErrorInfo(),
                             page.m_errorInfo.GetErrorTitle());
    } else if (bDirectory ? directoryPage::readDirectoryFile(page) : page.ParseXmlFile()) {
        page.RemoveXMLFile();
        return &page;
    } else {
        m_errorInfo.SetErrorType(page.m_errorInfo.GetErrorType());
        m_errorInfo.SetErrorTitle(page.m_errorInfo.GetErrorTitle());
        if (bSearch) {
            const int nameBytes = static_cast<int>(std::strlen(lpcsName));
            // Skips the 7 characters of "Search " but not the quote after them: a page named
            // Search "bob" is reported as "bob", still quoted, followed by the suffix.
            const int skipped = utf8text::skipChars(lpcsName, nameBytes, kSearchPrefixChars);
            m_errorInfo.SetErrorInfo((chStringA(lpcsName + skipped) + ErrorInfo::SEARCH_FAILED_SUFFIX).c_str());
        } else {
            m_errorInfo.SetErrorInfo(page.m_errorInfo.GetErrorInfo());
        }
    }
    // The file goes first: the page's destructor forgets the path without deleting anything.
    page.RemoveXMLFile();
    m_listPage.pop_back();
    return nullptr;
}

RemotePage* RemoteBookManager::RollbackPage(int bReload)
{
    if (m_listPage.empty())
        return nullptr;
    m_listPage.pop_back();
    if (m_listPage.empty())
        return nullptr;
    if (!bReload)
        return &m_listPage.back();
    // Copies, because the page that owns these texts is removed before they are used. With pages
    // A, B and C, a reload drops C and B and fetches B again; if that fails, A is the last page
    // and null is returned.
    const chStringA url = m_listPage.back().m_strURL;
    const chStringA name = m_listPage.back().m_strRemoteName;
    m_listPage.pop_back();
    return EnterPageFromURL(url.c_str(), name.c_str(), nullptr);
}

int RemoteBookManager::CheckXMLLoop(const char* lpszURL)
{
    // Compares URLs as they were entered, with placeholders unfilled, because SetURL stores them
    // that way. Only blanks at the ends are ignored. The answer is 1 when a page in the list
    // already has this URL.
    const chStringA wanted = chStringA(lpszURL).Trimmed();
    for (const RemotePage& page : m_listPage) {
        if (page.m_strURL.Trimmed() == wanted)
            return 1;
    }
    return 0;
}

void RemoteBookManager::ClearData()
{
    // Pointers to pages and their items end here, which is why EmptyManger also resets m_pCurPage.
    while (!m_listPage.empty())
        m_listPage.pop_front();
    m_errorInfo.Clear();
}

void RemoteBookManager::ExitRemoteBook()
{
    ClearData();
}

ErrorInfo::ERR_TYPE RemoteBookManager::GetErrorType()
{
    return m_errorInfo.GetErrorType();
}

const char* RemoteBookManager::GetErrorInfo()
{
    return m_errorInfo.GetErrorInfo();
}

const char* RemoteBookManager::GetErrorTitle()
{
    return m_errorInfo.GetErrorTitle();
}

// --- DataManager -------------------------------------------------------------------------

RemotePage* DataManager::m_pCurPage = nullptr;
// The single manager, made by the first LoadManger and deleted by FreeManger. m_pCurPage owns
// nothing; it is meant to point at a page in the manager's list.
RemoteBookManager* DataManager::m_remoteBookMng = nullptr;

bool DataManager::LoadManger(const char* lpcsURL, const char* lpcsName, RemoteBaseItem* pItem)
{
    KOR_ASSERT(lpcsURL != NULL);
    if (!m_remoteBookMng)
        m_remoteBookMng = new RemoteBookManager;
    // Without a URL the call only makes sure that the manager exists.
    if (!lpcsURL)
        return true;
    RemotePage* page = m_remoteBookMng->EnterPageFromURL(lpcsURL, lpcsName, pItem);
    // The current page stays as it was, since a failed load removes only the page it added.
    if (!page)
        return false;
    m_pCurPage = page;
    return true;
}

bool DataManager::GetManger(RemoteBookManager*& pMng)
{
    // pMng is left unchanged when there is no manager, so the result has to be checked before
    // using it.
    if (!m_remoteBookMng)
        return false;
    pMng = m_remoteBookMng;
    return true;
}

// Ends a use begun with GetManger: the caller's pointer is set to null if it is the manager's, and
// the manager itself lives on.
bool DataManager::PutManger(RemoteBookManager*& pMng)
{
    if (!m_remoteBookMng || pMng != m_remoteBookMng)
        return false;
    pMng = nullptr;
    return true;
}

bool DataManager::FreeManger()
{
    if (!m_remoteBookMng)
        return false;
    delete m_remoteBookMng;
    m_remoteBookMng = nullptr;
    m_pCurPage = nullptr;
    return true;
}

bool DataManager::EmptyManger()
{
    if (!m_remoteBookMng)
        return false;
    m_remoteBookMng->ClearData();
    m_pCurPage = nullptr;
    return true;
}

// Has to follow a RollbackPage, which removes the page m_pCurPage may point at without touching
// it. Null is accepted and stands for no current page.
bool DataManager::SetCurPage(RemotePage* pPage)
{
    m_pCurPage = pPage;
    return true;
}

RemotePage* DataManager::GetCurPage()
{
    return m_pCurPage;
}
