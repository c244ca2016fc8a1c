/*
 * Finds the machine's IPv4 and MAC addresses and formats them as text. The system's entries are
 * first merged into one record per interface name, and the look-ups then take the first record
 * that fits, in the system's order. An identity set in the host state takes precedence over what
 * the system reports. IPv4 values are passed around in host byte order and turned into network
 * order only for formatting.
 */
#include "network.h"

#include "hoststate.h"

#include <QByteArray>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netpacket/packet.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// What the phone needs of a network interface, in the system's order of
// interfaces. Read with getifaddrs: Qt's network module, loaded for this
// alone, cost every start of the program its loading and relocation.
struct Interface {
    QByteArray name;
    unsigned int flags = 0;
    unsigned int ipv4 = 0;  // the first IPv4 address outside 127/8, host order
    QByteArray mac;         // six bytes, or empty
};

bool isLoopbackAddress(unsigned int ipv4)
{
    return (ipv4 >> 24) == 127;
}

std::vector<Interface> interfaces()
{
    std::vector<Interface> found;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return found;
    // Frees the list on return. The records outlive it, so names and MAC bytes are copied out.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(list, ::freeifaddrs);
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_name)
            continue;
        const QByteArray name(entry->ifa_name);
        // The system lists an interface once per address, so a name can come up again: a packet
        // entry and an IPv4 entry for the same name fill one record.
        auto face = std::find_if(found.begin(), found.end(), [&name](const Interface& f) { return f.name == name; });
        if (face == found.end()) {
            found.push_back(Interface{name, entry->ifa_flags, 0, QByteArray()});
            face = found.end() - 1;
        }
        // Tested after the record is made, so an interface without an address is still listed with
        // its flags.
        if (!entry->ifa_addr)
            continue;
        if (entry->ifa_addr->sa_family == AF_INET && face->ipv4 == 0) {
            const unsigned int ipv4 = ntohl(reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr.s_addr);
            if (!isLoopbackAddress(ipv4))
                face->ipv4 = ipv4;
        } else if (entry->ifa_addr->sa_family == AF_PACKET) {
            const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
            if (link->sll_halen == 6)
                face->mac = QByteArray(reinterpret_cast<const char*>(link->sll_addr), 6);
        }
    }
    return found;
}

bool isCandidate(const Interface& face)
{
    return (face.flags & IFF_UP) && (face.flags & IFF_RUNNING) && !(face.flags & IFF_LOOPBACK);
}

// Empty when the address is missing or only zeros.
QByteArray macBytes(const Interface& face)
{
    if (face.mac.size() != 6 || face.mac.count('\0') == face.mac.size())
        return QByteArray();
    return face.mac;
}

// The interface that carries the phone's address gives its MAC first; any
// other running interface with one comes next.
QByteArray machineMac()
{
    const std::vector<Interface> faces = interfaces();
    for (const Interface& face : faces) {
        if (isCandidate(face) && face.ipv4 != 0 && !macBytes(face).isEmpty())
            return macBytes(face);
    }
    for (const Interface& face : faces) {
        if (isCandidate(face) && !macBytes(face).isEmpty())
            return macBytes(face);
    }
    return QByteArray();
}

}  // namespace

unsigned int netGetLocalIPv4()
{
    {
        HostState& state = hostState();
        QMutexLocker lock(&state.mutex);
        // A set identity is returned as it stands, even when its address is 0, and the interfaces
        // are not read.
        if (state.networkIdentitySet)
            return state.networkIPv4;
    }
    for (const Interface& face : interfaces()) {
        if (isCandidate(face) && face.ipv4 != 0)
            return face.ipv4;
    }
    return 0;
}

chStringA addr2String(unsigned int nIPv4)
{
    const in_addr address {htonl(nIPv4)};
    char text[INET_ADDRSTRLEN] = {};
    return chStringA(::inet_ntop(AF_INET, &address, text, sizeof text) ? text : "");
}

// The result points into a buffer of the calling thread and lasts until that thread's next call
// that finds a MAC; null means there is none. Bytes 00 1A 2B 3C 4D 5E with "-" give
// "00-1A-2B-3C-4D-5E"; a null separator joins the pairs directly.
const char* netGetMACText(const char* lpszSeparator)
{
    QByteArray mac;
    bool overridden = false;
    {
        HostState& state = hostState();
        QMutexLocker lock(&state.mutex);
        overridden = state.networkIdentitySet;
        mac = state.networkMac;
    }
    if (!overridden)
        mac = machineMac();
    if (mac.isEmpty())
        return nullptr;

    thread_local QByteArray text;
    const QByteArray hex = mac.toHex().toUpper();
    text.clear();
    for (int i = 0; i < hex.size(); i += 2) {
        if (i > 0 && lpszSeparator)
            text += lpszSeparator;
        text += hex.mid(i, 2);
    }
    return text.constData();
}
