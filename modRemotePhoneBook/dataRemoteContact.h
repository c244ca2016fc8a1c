// Data of the remote phone book: URL templates, failure records, the pages
// fetched from a server with their items and soft keys, and the stack of
// pages the user has walked through.
//
// Pages come from the network and are untrusted: nothing in them can make
// the reader fetch or read anything else, and every text is cut to its
// limit on whole UTF-8 characters.
#pragma once

#include "kor_list.h"
#include "kor_string.h"
#include "kor_xml.h"
#include "network.h"
#include "pageTextStore.h"

#include <utility>

class contactItem;

// A URL as the server wrote it, possibly a template with the placeholders
// "#SEARCH" (the user's search text), "#IP" and "#MAC" (the phone's own
// addresses). The base describes the text given at construction; the
// substitutions only change m_strURL.
class remotebookurlInfo : public urlInfo {
public:
    explicit remotebookurlInfo(const char* lpszURL);
    ~remotebookurlInfo();

    // 1 when the URL as given asks the server to search: it holds "#SEARCH"
    // or "name=". Replacing "#SEARCH" does not change the answer.
    int IsServerSearch();
    // Replaces every lpszOld (a placeholder, beginning with "#") by lpszNew;
    // false, and nothing changed, when the URL does not hold it.
    bool ReplaceInfo(const char* lpszOld, const char* lpszNew);
    // Puts the phone's IPv4 and MAC addresses in and returns the URL to
    // fetch. The text belongs to this object.
    const char* GetURL();

    chStringA m_strURL;
};

// Why the last page entry failed, with the text and title the user sees
// (English sources; the dialog translates them).
class ErrorInfo {
public:
    enum ERR_TYPE {
        ERR_NONE = 0,
        ERR_EMPTY_FILE = 1,
        ERR_XML_FORMAT = 2,
        ERR_FILE_TOO_LARGE = 3,
        ERR_LOAD_FAILED = 4,
        ERR_INVALID_URL = 5,
    };
    // The end of the text of a server search that found nothing, after the
    // quoted search text; shown as the translation of "%1 doesn't exist!".
    static constexpr const char* SEARCH_FAILED_SUFFIX = " doesn't exist!";

    ErrorInfo();
    ~ErrorInfo();

    void Clear();
    // The kind with its own text and title (ERR_NONE: both empty).
    void SetError(ErrorInfo::ERR_TYPE eType);
    // A null or empty text empties that field.
    void SetError(ErrorInfo::ERR_TYPE eType, const char* lpszInfo, const char* lpszTitle);
    void SetErrorType(ErrorInfo::ERR_TYPE eType);
    void SetErrorInfo(const char* lpszInfo);
    void SetErrorTitle(const char* lpszTitle);

    ErrorInfo::ERR_TYPE GetErrorType();
    // Never null.
    const char* GetErrorInfo();
    const char* GetErrorTitle();

    ERR_TYPE m_eErrorType;
    chStringA m_strErrorInfo;
    chStringA m_strErrorTitle;
};

enum RemoteItemType {
    RIT_DIRECTORY = 0,
    RIT_MENUITEM = 1,
};

enum RemoteFieldType {
    RFT_NAME = 0,
    RFT_NUMBER = 1,
    RFT_OFFICE = 2,
    RFT_MOBILE = 3,
    RFT_PRIVATE = 4,
    RFT_EMAIL = 5,
    RFT_ADDRESS = 6,
    RFT_RING = 7,
    RFT_IMAGE = 8,
    RFT_OTHER = 9,
};

// An item of a page: a RemoteMenuItem or a RemoteDirectoryItem, as
// m_eItemType tells. Items are owned by their page, which destroys each as
// its own kind (hence no public destructor here).
class RemoteBaseItem {
public:
    int m_eItemType;

protected:
    explicit RemoteBaseItem(int eItemType) : m_eItemType(eItemType) {}
    ~RemoteBaseItem() = default;
    RemoteBaseItem(const RemoteBaseItem&) = delete;
    RemoteBaseItem& operator=(const RemoteBaseItem&) = delete;
};

// A link to a further page.
class RemoteMenuItem : public RemoteBaseItem {
public:
    RemoteMenuItem() : RemoteBaseItem(RIT_MENUITEM) {}
    ~RemoteMenuItem() = default;

    chStringA m_strName;  // at most 99 bytes
    chStringA m_strURL;
};

// One field of a directory entry; m_eFieldType is a RemoteFieldType.
class RemoteDirectoryField {
public:
    chStringA m_strLabel;
    int m_eFieldType = RFT_OTHER;
    chStringA m_strValue;
};

using RemoteFieldAllocator = KOR_ListHelper::chNodeAllocator<RemoteDirectoryField>;

// One contact of a directory page: its fields in document order.
class RemoteDirectoryItem : public RemoteBaseItem {
public:
    RemoteDirectoryItem() : RemoteBaseItem(RIT_DIRECTORY) {}
    // The fields' nodes come from the given allocator's blocks (a page's
    // entries share one).
    explicit RemoteDirectoryItem(const RemoteFieldAllocator& fields)
        : RemoteBaseItem(RIT_DIRECTORY), m_listField(fields) {}
    ~RemoteDirectoryItem() = default;

    // A new record filled from the fields, its texts with bytes of their own
    // (it outlives the page); the caller owns and deletes it.
    contactItem* MapRemoteToLocalInfo();

    chList<RemoteDirectoryField> m_listField;
};

// What a soft key shows and where it leads.
class SoftKeyItem {
public:
    chStringA m_strTip;  // at most 99 bytes, empty when the page gives none
    chStringA m_strURL;
};

// A soft key of a page: the key code ('0' to '9', '*', '#') and its item.
using SoftKeyPair = std::pair<int, SoftKeyItem>;

// A soft key as most directory servers write them: a label (its Name, kept
// as the tip) for a slot of the phone's soft-key bar (its Position) instead
// of a keypad key, leading to an http or https URL. Its pair's key code is
// 0: no key reaches it, only its row in the hot-key list.
struct PositionSoftKey {
    int m_nPosition;  // INT_MAX when the page gives none
    SoftKeyPair m_softKey;
};

// One page of the remote phone book. Its items and soft-key pairs keep
// their addresses for the page's whole life: list rows point at them. The
// page owns its items (in blocks) and the texts of its items (in a
// pageTextStore): a text kept beyond the page must be detached.
class RemotePage {
public:
    RemotePage();
    ~RemotePage();
    RemotePage(const RemotePage&) = delete;
    RemotePage& operator=(const RemotePage&) = delete;

    // Never null.
    const char* GetRemoteName();
    // Names a page that has no name yet; a named page keeps its name.
    void SetRemoteName(const char* lpcsText);
    const char* GetURL();
    void SetURL(const char* lpcsText);

    // Fetches the page into its temporary file "/rundata/<name>.xml" (every
    // "/" of the name made "_"), refusing more than 204,800 bytes. False
    // with m_errorInfo set on failure; a partial file may remain, which
    // RemoveXMLFile deletes.
    bool DownloadXmlFile(const char* lpszURL);
    // Deletes the temporary file, if any.
    void RemoveXMLFile();

    // Reads the downloaded file; true when it gave at least one item or
    // soft key, else false with m_errorInfo set.
    bool ParseXmlFile();
    // The first top-level node whose name contains "IPPhone", or null.
    KOR_FileHelper::xmlElement* GetXMLRootNode(KOR_FileHelper::xmlFile& file);
    void ParseXMLSubNode(KOR_FileHelper::xmlElement* pRoot);
    void ParseXMLMenuItemNode(KOR_FileHelper::xmlElement* pNode);
    void ParseXMLDirectoryEntryNode(KOR_FileHelper::xmlElement* pNode);
    void ParseXMLSoftKeyItemNode(KOR_FileHelper::xmlElement* pNode);

    // dest = src cut to at most nMax bytes (nMax > 0), never inside a UTF-8
    // character: a character that does not fit whole is left out.
    void CopyByMaxSize(chStringA& dest, chStringA& src, int nMax);

    // pItem: null, or an item of this page; any other pointer is refused
    // (the focus becomes null).
    void SetFocusRemoteItem(RemoteBaseItem* pItem);
    // The URL of the soft key with key code nKey (0 to 255), or null. The
    // text stays valid while the page exists.
    const char* SeekURLBySoftkey(int nKey);

    chStringA m_strRemoteName;
    chStringA m_strFilePath;
    chStringA m_strURL;
    chList<RemoteBaseItem*> m_listRemoteItem;
    RemoteBaseItem* m_pFocusItem;
    chList<SoftKeyPair> m_listSoftKey;  // ascending by key code, each code once
    ErrorInfo m_errorInfo;
    // The soft keys whose Name is no keypad key and whose URL is an http or
    // https URL, by Position, then in document order; at most 8. They do not
    // make a page valid on their own.
    chList<PositionSoftKey> m_listPositionSoftKey;

    // The rows of the hot-key list: both soft-key lists.
    int GetHotKeyCount() const;

    // New empty items owned by the page until it is destroyed or parses
    // again; the caller appends them to m_listRemoteItem (or not).
    RemoteDirectoryItem* NewDirectoryItem();
    RemoteMenuItem* NewMenuItem();

private:
    void clearItems();
    // A text of the page, cut to nMax bytes (when nMax > 0) on a character
    // boundary; null gives the empty text.
    chStringA pageText(const char* lpszText, int nMax);
    void addPositionSoftKey(KOR_FileHelper::xmlElement* pName, KOR_FileHelper::xmlElement* pURL,
                            KOR_FileHelper::xmlElement* pNode);

    // Declared before the items that point into them.
    pageTextStore m_texts;
    RemoteFieldAllocator m_fieldNodes = RemoteFieldAllocator::shared();
    chList<RemoteDirectoryItem> m_directoryItems;
    chList<RemoteMenuItem> m_menuItems;
};

// When pNode holds exactly one child and that is text: text = that text and
// true. Otherwise false and text unchanged.
bool PeekValue(KOR_FileHelper::xmlBaseNode* pNode, chStringA& text);

// The pages entered, first to current, each kept as it was left.
class RemoteBookManager {
public:
    RemoteBookManager();
    ~RemoteBookManager();
    RemoteBookManager(const RemoteBookManager&) = delete;
    RemoteBookManager& operator=(const RemoteBookManager&) = delete;

    // Downloads, parses and pushes the page at lpszURL named lpcsName,
    // entered through pItem of the current page (null: not through an item;
    // the current page records it either way). Returns the new page, or
    // null with the reason in m_errorInfo and the stack as it was.
    RemotePage* EnterPageFromURL(const char* lpszURL, const char* lpcsName, RemoteBaseItem* pItem);
    // Drops the current page and returns the one before it, fetched anew
    // when bReload is nonzero; null when no page is left.
    RemotePage* RollbackPage(int bReload);
    // 1 when a page on the stack has that URL (white space around ignored).
    int CheckXMLLoop(const char* lpszURL);
    void ClearData();
    void ExitRemoteBook();

    ErrorInfo::ERR_TYPE GetErrorType();
    const char* GetErrorInfo();
    const char* GetErrorTitle();

    chList<RemotePage> m_listPage;
    ErrorInfo m_errorInfo;  // of the last entry that failed
};

// The one page manager and the page the remote dialog shows.
class DataManager {
public:
    DataManager() {}
    ~DataManager() {}

    // Creates the manager when there is none; enters the page at lpcsURL
    // and makes it current. False, the current page unchanged, when the
    // entry failed.
    static bool LoadManger(const char* lpcsURL, const char* lpcsName, RemoteBaseItem* pItem);
    static bool GetManger(RemoteBookManager*& pMng);
    static bool PutManger(RemoteBookManager*& pMng);
    // Destroys the manager and its pages.
    static bool FreeManger();
    // Discards every page; the manager stays.
    static bool EmptyManger();
    static bool SetCurPage(RemotePage* pPage);
    static RemotePage* GetCurPage();

    static RemotePage* m_pCurPage;
    static RemoteBookManager* m_remoteBookMng;
};
