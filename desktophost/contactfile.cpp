#include "contactfile.h"

#include "kor_trace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <pugixml.hpp>

#include <map>
#include <mutex>
#include <sstream>

namespace {

const char* const kContactAttributes[11] = {
    "name", "reserved1", "reserved2", "reserved3", "office", "mobile",
    "family", "other", "ring", "image", "email",
};

struct Writes {
    std::mutex mutex;
    std::map<QString, unsigned long> lastWritten;
    QSet<QString> blocked;  // unreadable files that could not be moved aside
};

Writes& writes()
{
    static Writes* w = new Writes;  // used by save threads until exit
    return *w;
}

chStringA attributeText(const pugi::xml_node& node, const char* name)
{
    return chStringA(node.attribute(name).value());
}

}  // namespace

namespace contactFile {

QByteArray serialize(const contactSnapshot& snapshot)
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";

    pugi::xml_node root = document.append_child("contactData");
    root.append_attribute("version") = kFormatVersion;
    pugi::xml_node groups = root.append_child("groups");
    for (const contactSnapshot::Group& group : snapshot.groups) {
        pugi::xml_node node = groups.append_child("group");
        node.append_attribute("name") = group.name.c_str();
        node.append_attribute("ring") = group.ring.c_str();
        node.append_attribute("editable") = group.editable != 0 ? 1 : 0;
    }
    pugi::xml_node contacts = root.append_child("contacts");
    for (const contactSnapshot::Contact& contact : snapshot.contacts) {
        pugi::xml_node node = contacts.append_child("contact");
        node.append_attribute("group") = contact.group;
        for (int i = 0; i < 11; ++i)
            node.append_attribute(kContactAttributes[i]) = contact.fields[i].c_str();
    }

    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    const std::string text = out.str();
    return QByteArray(text.data(), static_cast<int>(text.size()));
}

bool parse(const QByteArray& bytes, contactSnapshot& snapshot, QString* reason)
{
    auto fail = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        return fail(QStringLiteral("not well-formed XML at byte %1: %2").arg(result.offset).arg(QString::fromUtf8(result.description())));
    const pugi::xml_node root = document.child("contactData");
    if (!root)
        return fail(QStringLiteral("no contactData root"));
    if (root.attribute("version").as_int(-1) != kFormatVersion)
        return fail(QStringLiteral("unsupported version \"%1\"").arg(QString::fromUtf8(root.attribute("version").value())));

    contactSnapshot read;
    for (const pugi::xml_node& node : root.child("groups").children("group")) {
        contactSnapshot::Group group;
        group.name = attributeText(node, "name");
        group.ring = attributeText(node, "ring");
        group.editable = node.attribute("editable").as_int(1) != 0 ? 1 : 0;
        read.groups.push_back(group);
    }
    for (const pugi::xml_node& node : root.child("contacts").children("contact")) {
        contactSnapshot::Contact contact;
        for (int i = 0; i < 11; ++i)
            contact.fields[i] = attributeText(node, kContactAttributes[i]);
        const int group = node.attribute("group").as_int(-1);
        contact.group = group >= 0 && group < static_cast<int>(read.groups.size()) ? group : -1;
        read.contacts.push_back(contact);
    }
    snapshot = std::move(read);
    return true;
}

bool write(const contactSnapshot& snapshot, const QString& path)
{
    Writes& w = writes();
    std::lock_guard<std::mutex> lock(w.mutex);
    if (w.blocked.contains(path)) {
        korTrace(0, "contact file %s could not be moved aside; not overwriting it", qPrintable(path));
        return false;
    }
    const auto last = w.lastWritten.find(path);
    if (last != w.lastWritten.end() && last->second > snapshot.sequence)
        return true;  // a newer state is already on disk

    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        korTrace(0, "cannot write contact file %s: %s", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    const QByteArray bytes = serialize(snapshot);
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        korTrace(0, "cannot write contact file %s: %s", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    w.lastWritten[path] = snapshot.sequence;
    return true;
}

QString setAside(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".broken-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".broken-") + stamp + QStringLiteral("-%1").arg(n);
    // A copy is as good as a move: the broken bytes are kept either way.
    if (QFile::rename(path, aside) || QFile::copy(path, aside))
        return aside;
    Writes& w = writes();
    std::lock_guard<std::mutex> lock(w.mutex);
    w.blocked.insert(path);
    return QString();
}

}  // namespace contactFile
