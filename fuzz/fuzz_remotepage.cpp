// Fuzz target: one remote page as a server could send it, read through
// RemotePage and then used the way the remote dialog uses a page. Any
// crash, sanitizer report, failed assertion or text over its limit is a
// finding.
#include "hostcontrol.h"
#include "modRemotePhoneBook/dataRemoteContact.h"

#include "contactmodel.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

const char* const kPagePath = "/rundata/fuzz.xml";
QTemporaryDir* g_root = nullptr;

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// Every byte over 127 begins a whole UTF-8 sequence. (Decoding and
// encoding again is no test: QString::fromUtf8 drops a leading U+FEFF.)
bool isUtf8(const chStringA& text)
{
    const char* p = text.c_str();
    for (int at = 0, n = text.GetLength(); at < n;) {
        const int length = KOR_StringHelper::utf8CharLength(p + at, n - at);
        if (length == 1 && static_cast<unsigned char>(p[at]) > 0x7F)
            return false;
        at += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_root = new QTemporaryDir;
    qputenv("PHONE_ROOT", QFile::encodeName(g_root->path()));
    QDir().mkpath(g_root->path() + QStringLiteral("/rundata"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 204800)  // larger pages never reach the parser
        return 0;
    QFile file(g_root->path() + QString::fromLatin1(kPagePath));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    hostControl::clearTraces();
    RemotePage page;
    page.SetRemoteName("Fuzz");
    page.SetURL("http://127.0.0.1/fuzz.xml");
    page.m_strFilePath = kPagePath;
    const bool ok = page.ParseXmlFile();
    check(ok == (!page.m_listRemoteItem.empty() || !page.m_listSoftKey.empty()), "result matches the lists");
    check(ok || page.m_errorInfo.GetErrorType() != ErrorInfo::ERR_NONE, "a failure has a kind");
    check(page.m_strRemoteName.GetLength() <= 99, "page name within 99 bytes");
    // Whatever the page's encoding, the reader hands out UTF-8; only what
    // says it is UTF-8 (a declaration, a byte-order mark) is taken as it
    // stands, and zero bytes leave the encoding to the reader's detection.
    const QByteArray head = QByteArray(reinterpret_cast<const char*>(data), int(std::min<size_t>(size, 512)));
    if (!head.toLower().contains("utf") && !head.startsWith("\xEF\xBB\xBF") && !head.contains('\0'))
        check(isUtf8(page.m_strRemoteName), "page name in UTF-8");

    for (RemoteBaseItem* item : page.m_listRemoteItem) {
        if (item->m_eItemType == RIT_MENUITEM) {
            auto* menu = static_cast<RemoteMenuItem*>(item);
            check(menu->m_strName.GetLength() <= 99, "menu name within 99 bytes");
            remotebookurlInfo url(menu->m_strURL.c_str());
            if (url.IsServerSearch())
                url.ReplaceInfo("#SEARCH", "smith");
            continue;
        }
        auto* entry = static_cast<RemoteDirectoryItem*>(item);
        for (const RemoteDirectoryField& field : entry->m_listField) {
            const bool number = field.m_eFieldType >= RFT_NUMBER && field.m_eFieldType <= RFT_PRIVATE;
            check(field.m_strValue.GetLength() <= (number ? 32 : 99), "field within its limit");
        }
        std::unique_ptr<contactItem> contact(entry->MapRemoteToLocalInfo());
        page.SetFocusRemoteItem(item);
    }
    int previous = -1;
    for (const SoftKeyPair& pair : page.m_listSoftKey) {
        check(pair.first > previous, "soft keys ascending and unique");
        check(pair.second.m_strTip.GetLength() <= 99, "tip within 99 bytes");
        previous = pair.first;
    }
    check(page.m_listPositionSoftKey.GetCount() <= 8, "at most 8 soft keys by position");
    int position = INT_MIN;
    for (const PositionSoftKey& placed : page.m_listPositionSoftKey) {
        check(placed.m_nPosition >= position, "soft keys by position in order");
        check(placed.m_softKey.first == 0, "soft keys by position have no key");
        check(!placed.m_softKey.second.m_strTip.IsEmpty() && placed.m_softKey.second.m_strTip.GetLength() <= 99,
              "label of a soft key by position within 1 to 99 bytes");
        const urlInfo url(placed.m_softKey.second.m_strURL.Trimmed().c_str());
        check(url.IsValidURL() && url.url().scheme().startsWith(QLatin1String("http")),
              "soft keys by position lead to http or https");
        position = placed.m_nPosition;
    }
    check(page.GetHotKeyCount() == page.m_listSoftKey.GetCount() + page.m_listPositionSoftKey.GetCount(),
          "hot keys are both lists");
    for (int key = 0; key < 256; ++key)
        page.SeekURLBySoftkey(key);
    page.SetFocusRemoteItem(nullptr);
    check(hostControl::assertions().isEmpty(), "no assertion failed");
    return 0;
}
