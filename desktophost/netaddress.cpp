#include "network.h"

#include "hoststate.h"

#include <QHostAddress>
#include <QNetworkInterface>

namespace {

bool isCandidate(const QNetworkInterface& face)
{
    const QNetworkInterface::InterfaceFlags flags = face.flags();
    return flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
        && !flags.testFlag(QNetworkInterface::IsLoopBack);
}

unsigned int firstIPv4(const QNetworkInterface& face)
{
    for (const QNetworkAddressEntry& entry : face.addressEntries()) {
        if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && !entry.ip().isLoopback())
            return entry.ip().toIPv4Address();
    }
    return 0;
}

// "AA:BB:..." as bytes; empty when the text holds no address or only zeros.
QByteArray macBytes(const QString& hardwareAddress)
{
    const QByteArray bytes = QByteArray::fromHex(hardwareAddress.toLatin1());
    if (bytes.size() != 6 || bytes.count('\0') == bytes.size())
        return QByteArray();
    return bytes;
}

// The interface that carries the phone's address gives its MAC first; any
// other running interface with one comes next.
QByteArray machineMac()
{
    const QList<QNetworkInterface> faces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& face : faces) {
        if (isCandidate(face) && firstIPv4(face) != 0 && !macBytes(face.hardwareAddress()).isEmpty())
            return macBytes(face.hardwareAddress());
    }
    for (const QNetworkInterface& face : faces) {
        if (isCandidate(face) && !macBytes(face.hardwareAddress()).isEmpty())
            return macBytes(face.hardwareAddress());
    }
    return QByteArray();
}

}  // namespace

unsigned int netGetLocalIPv4()
{
    {
        HostState& state = hostState();
        QMutexLocker lock(&state.mutex);
        if (state.networkIdentitySet)
            return state.networkIPv4;
    }
    for (const QNetworkInterface& face : QNetworkInterface::allInterfaces()) {
        if (!isCandidate(face))
            continue;
        if (const unsigned int address = firstIPv4(face))
            return address;
    }
    return 0;
}

chStringA addr2String(unsigned int nIPv4)
{
    return chStringA(QHostAddress(nIPv4).toString().toLatin1());
}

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
