/*
 * Fills a combo box from one named section of an XML media list, showing each item's name and
 * keeping its path as the item data.
 */
#include "qComboItems.h"

#include "kor_file.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>

#include <pugixml.hpp>

void qAddComboBoxItem(QComboBox* pCombo, const chStringA& text, const chStringA& data)
{
    // Stored as a chStringA, so readers must ask the variant for that type, not for a QString.
    if (pCombo)
        pCombo->addItem(toQString(text), QVariant::fromValue(data));
}

bool qFillMediaCommboView(QComboBox* pCombo, const char* lpszFile, const char* lpszSection)
{
    if (!pCombo || !lpszFile || !*lpszFile || !lpszSection)
        return false;
    pugi::xml_document document;
    const QByteArray path = QFile::encodeName(phonePath(lpszFile));
    if (!document.load_file(path.constData()))
        return false;
    const pugi::xml_node list = document.child("mediaList");
    if (!list)
        return false;
    const pugi::xml_node section = list.find_child_by_attribute("section", "name", lpszSection);
    if (!section)
        return false;

    // Read first, append after: a list is never left half filled.
    QList<QPair<chStringA, chStringA>> entries;
    for (const pugi::xml_node& item : section.children("item")) {
        const chStringA file(item.attribute("path").value());
        if (file.IsEmpty())
            continue;
        chStringA name(item.attribute("name").value());
        // Without a name, the file name minus its last suffix is shown: "tones/a.b.wav" gives
        // "a.b".
        if (name.IsEmpty())
            name = fromQString(QFileInfo(toQString(file)).completeBaseName());
        entries.append(qMakePair(name, file));
    }
    for (const auto& entry : entries)
        qAddComboBoxItem(pCombo, entry.first, entry.second);
    // A section without usable items also counts as success; items already in the combo box stay.
    return true;
}
