#include "directorysearch.h"

#include "kor_file.h"
#include "kor_trace.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

#include <ldap.h>
#include <ldif.h>

#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

constexpr const char* kSettingsFile = "/rundata/config/network.ini";
constexpr const char* kSettingsSection = "LDAP";
// Enough for every page the module accepts; a server that sends more is
// not followed further.
constexpr int kMaxLdifBytes = 1 << 20;

// What a directory entry needs to become a contact, when the URL names no
// attributes of its own.
const char* const kDefaultAttributes[] = {"displayName", "cn", "telephoneNumber", "mobile", "homePhone", "mail", nullptr};

// A text setting of [LDAP]; empty when unset. An unquoted value with commas
// (a DN, typically) reads as a list and is joined again.
QByteArray textSetting(const char* key)
{
    const QString path = phonePath(kSettingsFile);
    if (!QFileInfo(path).isFile())
        return QByteArray();
    QSettings settings(path, QSettings::IniFormat);
    const QVariant value = settings.value(QLatin1String(kSettingsSection) + QLatin1Char('/') + QLatin1String(key));
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QLatin1Char(',')).toUtf8();
    return value.toString().toUtf8();
}

struct UrlDescFree {
    void operator()(LDAPURLDesc* desc) const { ldap_free_urldesc(desc); }
};
struct LdapUnbind {
    void operator()(LDAP* ld) const { ldap_unbind_ext_s(ld, nullptr, nullptr); }
};
struct MessageFree {
    void operator()(LDAPMessage* message) const { ldap_msgfree(message); }
};
using MessagePtr = std::unique_ptr<LDAPMessage, MessageFree>;

timeval timeLeft(const QDeadlineTimer& deadline)
{
    const qint64 ms = std::max<qint64>(deadline.remainingTime(), 1);
    return timeval{static_cast<time_t>(ms / 1000), static_cast<suseconds_t>((ms % 1000) * 1000)};
}

// Shuts the armed socket down at the deadline, so that a read the library
// blocks in returns. Disarmed before the socket is closed: a closed
// descriptor's number may already belong to another file.
class Watchdog {
public:
    explicit Watchdog(const QDeadlineTimer& deadline) : m_deadline(deadline) {}
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_fd = -1;
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void arm(int fd)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_fd = fd;
        if (!m_thread.joinable())
            m_thread = std::thread([this] { watch(); });
    }
    void disarm()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_fd = -1;
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_deadline.remainingTime());
        m_wake.wait_until(lock, until, [this] { return m_stop; });
        if (!m_stop && m_fd >= 0)
            ::shutdown(m_fd, SHUT_RDWR);
    }

    QDeadlineTimer m_deadline;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    int m_fd = -1;
    bool m_stop = false;
};

// One search: the handle, the reason of a failure and where it happened.
class Search {
public:
    Search(const QByteArray& target, int totalMs) : m_target(target), m_deadline(totalMs) {}

    bool run(const LDAPURLDesc& desc, int connectMs, QByteArray& ldif)
    {
        if (!connect(desc, connectMs) || !bind())
            return false;
        return search(desc, ldif);
    }

private:
    bool fail(const char* step, int code, const char* detail = nullptr)
    {
        const bool late = code != LDAP_TIMEOUT && m_deadline.hasExpired();
        korTrace(1, "directory search of %s failed at %s: %s%s%s%s", m_target.constData(), step, ldap_err2string(code),
                 detail && *detail ? ": " : "", detail ? detail : "", late ? " (time-out)" : "");
        return false;
    }

    // The library's own reason after a failed call.
    bool failFromHandle(const char* step)
    {
        int code = LDAP_OTHER;
        ldap_get_option(m_ld.get(), LDAP_OPT_RESULT_CODE, &code);
        char* detail = nullptr;
        ldap_get_option(m_ld.get(), LDAP_OPT_DIAGNOSTIC_MESSAGE, &detail);
        fail(step, code, detail);
        ldap_memfree(detail);
        return false;
    }

    bool connect(const LDAPURLDesc& desc, int connectMs)
    {
        // Only the server part: base, filter and the rest are ours to send.
        const QByteArray host(desc.lud_host);
        QByteArray uri = QByteArray(desc.lud_scheme) + "://" + (host.contains(':') ? "[" + host + "]" : host);
        if (desc.lud_port > 0)
            uri += ":" + QByteArray::number(desc.lud_port);
        LDAP* ld = nullptr;
        const int code = ldap_initialize(&ld, uri.constData());
        if (code != LDAP_SUCCESS)
            return fail("set-up", code);
        m_ld.reset(ld);

        const int version = LDAP_VERSION3;
        ldap_set_option(ld, LDAP_OPT_PROTOCOL_VERSION, &version);
        // Referrals would take the search, and a bind, to other servers.
        ldap_set_option(ld, LDAP_OPT_REFERRALS, LDAP_OPT_OFF);
        const int ms = std::min<qint64>(connectMs, m_deadline.remainingTime());
        const timeval network{ms / 1000, (ms % 1000) * 1000};
        ldap_set_option(ld, LDAP_OPT_NETWORK_TIMEOUT, &network);
        const timeval api = timeLeft(m_deadline);
        ldap_set_option(ld, LDAP_OPT_TIMEOUT, &api);
        // The library waits for a TLS handshake without a limit: a
        // watchdog ends the connection at the deadline instead, until the
        // first request is out.
        m_connected.lc_add = &Search::onConnected;
        m_connected.lc_del = &Search::onClosed;
        m_connected.lc_arg = this;
        ldap_set_option(ld, LDAP_OPT_CONNECT_CB, &m_connected);

        if (QByteArray(desc.lud_scheme) == "ldaps") {
            // Whatever the machine's ldap.conf says: no server without a
            // certificate that checks out for its name.
            const int demand = LDAP_OPT_X_TLS_DEMAND;
            ldap_set_option(ld, LDAP_OPT_X_TLS_REQUIRE_CERT, &demand);
            const QByteArray caFile = textSetting("strCACertFile");
            if (!caFile.isEmpty()) {
                const QByteArray path = QFile::encodeName(phonePath(QString::fromUtf8(caFile)));
                ldap_set_option(ld, LDAP_OPT_X_TLS_CACERTFILE, path.constData());
            }
            const int isServer = 0;
            const int tls = ldap_set_option(ld, LDAP_OPT_X_TLS_NEWCTX, &isServer);
            if (tls != LDAP_OPT_SUCCESS)
                return fail("TLS set-up", tls);
        }
        return true;
    }

    // Anonymous unless the settings name a DN; the password is only ever
    // handed to the library.
    bool bind()
    {
        const QByteArray dn = textSetting("strBindDN");
        if (dn.isEmpty())
            return true;
        QByteArray password = textSetting("strBindPassword");
        berval credentials{static_cast<ber_len_t>(password.size()), password.data()};
        int messageId = 0;
        const int sent = ldap_sasl_bind(m_ld.get(), dn.constData(), LDAP_SASL_SIMPLE, &credentials, nullptr, nullptr,
                                        &messageId);
        password.fill('\0');
        m_watchdog.disarm();  // connected: the waits below have time-outs
        if (sent != LDAP_SUCCESS)
            return failFromHandle("bind");
        MessagePtr answer;
        if (!await(messageId, LDAP_MSG_ALL, "bind", answer))
            return false;
        return checkResult("bind", answer.release(), nullptr);
    }

    // The next message of the answer to messageId (the whole answer with
    // LDAP_MSG_ALL) and its kind; 0, with the failure traced, when none
    // came in time or the connection failed.
    int await(int messageId, int all, const char* step, MessagePtr& message)
    {
        LDAPMessage* raw = nullptr;
        timeval left = timeLeft(m_deadline);
        const int kind = ldap_result(m_ld.get(), messageId, all, &left, &raw);
        message.reset(raw);
        if (kind == 0) {
            ldap_abandon_ext(m_ld.get(), messageId, nullptr, nullptr);
            fail(step, LDAP_TIMEOUT);
        } else if (kind < 0) {
            failFromHandle(step);
        }
        return kind > 0 ? kind : 0;
    }

    // The result code of a final message (freed here); a size limit the
    // server reached still leaves the entries it sent.
    bool checkResult(const char* step, LDAPMessage* message, bool* pCut)
    {
        int code = LDAP_OTHER;
        char* detail = nullptr;
        const int parsed = ldap_parse_result(m_ld.get(), message, &code, nullptr, &detail, nullptr, nullptr, 1);
        if (parsed != LDAP_SUCCESS)
            code = parsed;
        const bool cut = pCut && code == LDAP_SIZELIMIT_EXCEEDED;
        if (cut)
            *pCut = true;
        const bool ok = code == LDAP_SUCCESS || cut;
        if (!ok)
            fail(step, code, detail);
        ldap_memfree(detail);
        return ok;
    }

    bool search(const LDAPURLDesc& desc, QByteArray& ldif)
    {
        const int scope = desc.lud_scope == LDAP_SCOPE_DEFAULT ? LDAP_SCOPE_BASE : desc.lud_scope;
        const char* filter = desc.lud_filter && *desc.lud_filter ? desc.lud_filter : "(objectClass=*)";
        char** attributes = desc.lud_attrs ? desc.lud_attrs : const_cast<char**>(kDefaultAttributes);
        // The server gives up too, at the same time (whole seconds).
        timeval serverLimit{static_cast<time_t>((m_deadline.remainingTime() + 999) / 1000), 0};
        int messageId = 0;
        const int sent = ldap_search_ext(m_ld.get(), desc.lud_dn ? desc.lud_dn : "", scope, filter, attributes, 0,
                                         nullptr, nullptr, &serverLimit, kDirectoryMaxEntries, &messageId);
        m_watchdog.disarm();
        if (sent != LDAP_SUCCESS)
            return failFromHandle("search");

        ldif += "version: 1\n";
        int entries = 0;
        for (;;) {
            MessagePtr message;
            const int kind = await(messageId, LDAP_MSG_ONE, "search", message);
            if (!kind)
                return false;
            if (kind == LDAP_RES_SEARCH_ENTRY) {
                appendEntry(message.get(), ldif);
                ++entries;
                if (ldif.size() > kMaxLdifBytes) {
                    ldap_abandon_ext(m_ld.get(), messageId, nullptr, nullptr);
                    korTrace(1, "directory search of %s: answer cut at %d bytes", m_target.constData(), kMaxLdifBytes);
                    return true;
                }
            } else if (kind == LDAP_RES_SEARCH_RESULT) {
                bool cut = false;
                if (!checkResult("search", message.release(), &cut))
                    return false;
                korTrace(2, "directory search of %s: %d entries%s", m_target.constData(), entries,
                         cut ? ", the size limit reached" : "");
                return true;
            }
            // Continuation references lead to other servers: not followed.
        }
    }

    void appendEntry(LDAPMessage* entry, QByteArray& ldif)
    {
        LDAP* ld = m_ld.get();
        if (char* dn = ldap_get_dn(ld, entry)) {
            putLine("dn", dn, strlen(dn), ldif);
            ldap_memfree(dn);
        }
        BerElement* ber = nullptr;
        for (char* name = ldap_first_attribute(ld, entry, &ber); name; name = ldap_next_attribute(ld, entry, ber)) {
            if (berval** values = ldap_get_values_len(ld, entry, name)) {
                for (berval** value = values; *value; ++value)
                    putLine(name, (*value)->bv_val, (*value)->bv_len, ldif);
                ldap_value_free_len(values);
            }
            ldap_memfree(name);
        }
        if (ber)
            ber_free(ber, 0);
        ldif += '\n';
    }

    // "name: value", or "name:: base64" for a value that is not plain
    // ASCII text, on one line.
    static void putLine(const char* name, const char* value, ber_len_t length, QByteArray& ldif)
    {
        if (char* line = ldif_put_wrap(LDIF_PUT_VALUE, name, value, length, LDIF_LINE_WIDTH_MAX)) {
            ldif += line;
            ber_memfree(line);
        }
    }

    static int onConnected(LDAP*, Sockbuf* sb, LDAPURLDesc*, sockaddr*, ldap_conncb* ctx)
    {
        int fd = -1;
        if (ber_sockbuf_ctrl(sb, LBER_SB_OPT_GET_FD, &fd) == 1 && fd >= 0)
            static_cast<Search*>(ctx->lc_arg)->m_watchdog.arm(fd);
        return 0;
    }
    static void onClosed(LDAP*, Sockbuf*, ldap_conncb* ctx) { static_cast<Search*>(ctx->lc_arg)->m_watchdog.disarm(); }

    QByteArray m_target;
    QDeadlineTimer m_deadline;
    Watchdog m_watchdog{m_deadline};
    ldap_conncb m_connected{};
    std::unique_ptr<LDAP, LdapUnbind> m_ld;
};

}  // namespace

bool directorySearch(const QUrl& url, int connectMs, int totalMs, QByteArray& ldif)
{
    // The fragment is the client's, as for downloads.
    const QByteArray target = url.toEncoded(QUrl::RemoveFragment);
    LDAPURLDesc* raw = nullptr;
    const int parsed = ldap_url_parse(target.constData(), &raw);
    std::unique_ptr<LDAPURLDesc, UrlDescFree> desc(raw);
    if (parsed != LDAP_URL_SUCCESS || !desc || !desc->lud_host || !*desc->lud_host) {
        korTrace(1, "directory search of %s failed: not an LDAP URL (%d)", target.constData(), parsed);
        return false;
    }
    const QByteArray scheme(desc->lud_scheme);
    if (scheme != "ldap" && scheme != "ldaps") {
        korTrace(1, "directory search of %s failed: scheme %s not searched", target.constData(), scheme.constData());
        return false;
    }
    // A critical extension must be understood, and none is.
    if (desc->lud_crit_exts > 0) {
        korTrace(1, "directory search of %s failed: critical extension", target.constData());
        return false;
    }
    return Search(target, totalMs).run(*desc, connectMs, ldif);
}
