#include "ringlist.h"

#include "LanguageHelper.h"
#include "qComboItems.h"

#include <QComboBox>
#include <QVariant>

namespace {

const char* const MEDIA_LIST_FILE = "/phone/resource/mediafile.xml";
const char* const MEDIA_SECTION_RINGS = "sound";

int ringDatumType()
{
    // The host's list fillers store their data under this very name.
    static const int s_nType = qRegisterMetaType<chStringA>("chStringA");
    return s_nType;
}

// Datum of an entry under Qt::UserRole; invalid when the entry does not exist.
QVariant datumOf(QComboBox* pList, int index)
{
    return pList ? pList->itemData(index, Qt::UserRole) : QVariant();
}

}  // namespace

bool FillRingListFromXMLFile(QComboBox* pList)
{
    if (!pList)
        return true;
    pList->clear();
    // The entry is found by its datum and a stored ring by its index, so its
    // text is free to be the translation.
    qAddComboBoxItem(pList, fromQString(CLanguageHelper::Translate(QT_TRANSLATE_NOOP("PhoneBook", "Default Ring"))),
                     chStringA(DEFAULT_RING_FILE));
    // A missing media list leaves the default ring alone in the list.
    qFillMediaCommboView(pList, MEDIA_LIST_FILE, MEDIA_SECTION_RINGS);
    pList->setCurrentIndex(0);
    return true;
}

chStringA getCurrentRingPathFromCombbox(QComboBox* pList, int index)
{
    if (!pList)
        return chStringA();
    if (index == -1)
        index = pList->currentIndex();
    const QVariant datum = datumOf(pList, index);
    return datum.userType() == ringDatumType() ? datum.value<chStringA>() : chStringA();
}

int getIndexFromComboxBychStringData(QComboBox* pList, const chStringA& ring)
{
    if (ring.IsEmpty() || ring == DEFAULT_RING_NAME)
        return 0;
    const int count = pList ? pList->count() : 0;
    for (int i = 0; i < count; ++i) {
        const QVariant datum = datumOf(pList, i);
        if (datum.userType() == ringDatumType() && datum.value<chStringA>() == ring)
            return i;
    }
    return -1;
}

QString getRingnameFromCombbox(QComboBox* pList, const QString& ring)
{
    const int index = getIndexFromComboxBychStringData(pList, fromQString(ring));
    return index >= 0 && pList ? pList->itemText(index) : QString();
}

int getIndexFromComboxByQStringData(QComboBox* pList, const QString& value)
{
    if (value.isEmpty() || value == QLatin1String(DEFAULT_RING_NAME))
        return 0;
    const int count = pList ? pList->count() : 0;
    for (int i = 0; i < count; ++i) {
        const QVariant datum = datumOf(pList, i);
        if (datum.userType() == QMetaType::QString && datum.toString() == value)
            return i;
    }
    return -1;
}

int getIndexFromComboxByGroupData(QComboBox* pList, contactGroup* pGroup)
{
    const int count = pList ? pList->count() : 0;
    for (int i = 0; i < count; ++i) {
        const QVariant datum = datumOf(pList, i);
        if (datum.userType() == qMetaTypeId<contactGroup*>() && datum.value<contactGroup*>() == pGroup)
            return i;
    }
    return -1;
}
