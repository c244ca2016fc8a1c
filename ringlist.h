// Drop-down lists of rings (and the contact editor's picture and group lists):
// filling them with the rings the phone offers and translating between a
// stored value, a list position and a display name.
//
// A ring list holds "Default Ring" at entry 0 and then the offered rings; each
// entry's datum (Qt::UserRole) is its ring file path as a chStringA. A stored
// ring is either "Default Ring" (or empty), meaning entry 0, or a ring path.
#pragma once

#include "contactmodel.h"
#include "kor_string.h"

#include <QString>

class QComboBox;

// What a stored ring holds when entry 0 is chosen, and the text of entry 0.
#define DEFAULT_RING_NAME "Default Ring"
// The ring file entry 0 stands for.
#define DEFAULT_RING_FILE "/phone/resource/wav/ring.wav"

// Refills the list: entry 0 is the default ring, then one entry per ring of
// the "sound" section of the phone's media list. Entry 0 becomes current.
// Always true.
bool FillRingListFromXMLFile(QComboBox* pList);
// The ring path of the entry (-1: the current one); empty when there is no
// such entry or it carries no ring path.
chStringA getCurrentRingPathFromCombbox(QComboBox* pList, int index);
// The first entry whose ring path equals the stored ring byte for byte; an
// empty ring and "Default Ring" give 0; -1 when no entry matches.
int getIndexFromComboxBychStringData(QComboBox* pList, const chStringA& ring);
// The text of the entry the stored ring selects; empty when none does.
QString getRingnameFromCombbox(QComboBox* pList, const QString& ring);
// The first entry whose datum is the QString value (case-sensitive); an empty
// value and "Default Ring" give 0; -1 when none matches.
int getIndexFromComboxByQStringData(QComboBox* pList, const QString& value);
// The first entry whose datum is this contactGroup* (null is compared like
// any other pointer); -1 when none is.
int getIndexFromComboxByGroupData(QComboBox* pList, contactGroup* pGroup);
