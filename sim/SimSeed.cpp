/*
 * Fills the phone root with ring sounds and a list of them, theme pictures, settings files and a
 * contact file, leaving what is already there untouched. seedPhoneRoot runs these steps one after
 * another and combines their results, so a failing step makes the result false without stopping
 * the later ones. Sounds and settings go through writeIfMissing, while the contacts are built in a
 * contactManager and exported in one go. The presence of a file is the only record that it was
 * seeded, so a changed default reaches only roots that lack that file.
 */
#include "SimSeed.h"

#include "SimThemePictures.h"
#include "contactmodel.h"
#include "kor_file.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtMath>

#include <functional>

namespace simSeed {

namespace {

// The name goes into the media list's XML unescaped, so it must hold no markup characters or
// quotes. The file is a bare name under /phone/resource/wav/, and the frequency is in hertz.
struct Ring {
    const char* name;
    const char* file;
    double frequency;
};

const Ring kRings[] = {
    {"Classic", "ring1.wav", 440.0},
    {"Bell", "ring2.wav", 660.0},
    {"Chirp", "ring3.wav", 880.0},
    {"Pulse", "ring4.wav", 330.0},
};

// Writes the bytes that make() gives, when the file is not there yet (only
// then are they made: a seeded root starts without making any).
bool writeIfMissing(const char* phone, const std::function<QByteArray()>& make)
{
    // Only existence is checked: a file that is there counts as success whatever it holds, and
    // make() is not called.
    const QString path = phonePath(phone);
    if (QFileInfo::exists(path))
        return true;
    // QFile creates the file but not its folders, so on a fresh root the open below would fail
    // without this.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray bytes = make();
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// For content that costs nothing to make. Capturing bytes by reference is enough, because make()
// is called, if at all, before this returns.
bool writeIfMissing(const char* phone, const QByteArray& bytes)
{
    return writeIfMissing(phone, [&bytes] { return bytes; });
}

// Two short beeps: a 16-bit mono PCM file.
QByteArray beepWav(double frequency)
{
    const int rate = 8000;
    QByteArray samples;
    QDataStream pcm(&samples, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise, and WAV data is little-endian; the
    // second stream below needs the same setting.
    pcm.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < rate; ++i) {
        // One second in two halves of 4,000 samples, each 2,000 samples of tone and 2,000 of
        // silence: samples 0 to 1999 and 4000 to 5999 sound.
        const bool on = (i % (rate / 2)) < rate / 4;
        const double value = on ? qSin(2 * M_PI * frequency * i / rate) * 9000 : 0;
        pcm << qint16(value);
    }
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // writeRawData puts out the bare bytes; the stream's << would put a length before a byte array
    // and break the layout.
    out.writeRawData("RIFF", 4);
    // The size leaves out the 8 bytes up to and including itself. The 36 are 4 for "WAVE", 24 for
    // the format chunk and 8 for the data chunk's header; with 8,000 samples of 2 bytes the field
    // is 16,036.
    out << quint32(36 + samples.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples.size());
    out.writeRawData(samples.constData(), samples.size());
    return wav;
}

bool seedRings()
{
    bool ok = writeIfMissing("/phone/resource/wav/ring.wav", [] { return beepWav(520.0); });
    QByteArray media = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<mediaList version=\"1\">\n  <section name=\"sound\">\n";
    for (const Ring& ring : kRings) {
        const QByteArray path = QByteArray("/phone/resource/wav/") + ring.file;
        // The call stands before "&& ok" so that one failed ring does not keep the others from
        // being written.
        ok = writeIfMissing(path.constData(), [&ring] { return beepWav(ring.frequency); }) && ok;
        media += "    <item name=\"" + QByteArray(ring.name) + "\" path=\"" + path + "\"/>\n";
    }
    media += "  </section>\n</mediaList>\n";
    return writeIfMissing("/phone/resource/mediafile.xml", media) && ok;
}

// Owns no text: the pointers lead to literals or, for made-up contacts, into the byte arrays that
// demoContacts fills.
struct DemoContact {
    const char* name;
    const char* office;
    const char* mobile;
    const char* family;
    int group;  // index into the store's groups
};

// Groups 0 to 2 are the factory groups; 3 and on are added below.
const char* const kUserGroups[] = {"Sales", "Support", "Закупки", "Partners"};

// A count below the table's 34 rows takes them from the top, so the order decides who is in a
// short phone book.
const DemoContact kContacts[] = {
    {"Anna Schmidt", "2001", "", "", 0},
    {"Ben Carter", "2002", "0171 5550102", "", 1},
    {"Chloé Martin", "", "0612 555 013", "01 55 50 13", 1},
    {"Dmitri Ivanov", "2004", "", "", 2},
    {"Eva Novák", "", "0601 555 015", "", 3},
    {"Fatima Zahra", "2006", "0661 555 016", "0522 555 016", 3},
    {"Georg Müller", "2007", "", "", 4},
    {"Hana Suzuki", "", "090 5550 1018", "", 4},
    {"Ivan Petrov", "2009", "", "", 5},
    {"Jürgen Weiß", "2010", "0160 5550110", "", 5},
    {"Karin Olsen", "", "", "555 0111", 0},
    {"Lars Berg", "2012", "", "", 6},
    {"Maria Rossi", "2013", "347 555 0113", "", 2},
    {"Nils Holm", "", "070 555 0114", "", 2},
    {"Olga Smirnova", "2015", "", "", 5},
    {"Paolo Bianchi", "2016", "", "06 555 0116", 3},
    {"Quentin Roux", "", "07 55 50 11 17", "", 4},
    {"Rosa Díaz", "2018", "", "", 6},
    {"Sven Lund", "2019", "0731 555 019", "", 1},
    {"Tomasz Nowak", "2020", "", "", 3},
    {"Ulla Kaur", "", "0781 555 021", "", 4},
    {"Viktor Horváth", "2022", "", "", 6},
    {"Wei Zhang", "2023", "138 5550 0123", "010 5550 0123", 0},
    {"Xenia Popescu", "", "0722 555 024", "", 5},
    {"Yusuf Demir", "2025", "", "", 3},
    {"Zoë Clarke", "2026", "07700 900026", "", 1},
    {"Алексей Кузнецов", "2027", "", "", 5},
    {"Мария Соколова", "", "915 555 0128", "", 5},
    {"王芳", "2029", "", "", 4},
    {"佐藤 健", "", "080 5550 0130", "", 4},
    {"Øystein Dahl", "2031", "", "", 6},
    {"Émile Girard", "2032", "", "01 55 50 32", 3},
    {"Reception", "2000", "", "", 2},
    {"Help Desk", "2099", "", "", 4},
};

// Names for contacts beyond the hand-written ones: every first name with
// every last name, in many scripts, none of them among the names above.
const char* const kMoreFirstNames[] = {
    "Åsa", "Björn", "Chiara", "Dagmar", "Eszter", "Filip", "Greta", "Henrik", "Inés", "Jonáš",
    "Kateřina", "Luís", "Małgorzata", "Nikolaj", "Oddný", "Pál", "Radka", "Søren", "Thảo", "Żaneta",
};
// Indexed by i / 20 without wrapping, so these 16 names with the 20 first names serve 320 made-up
// contacts, or 354 with the hand-written ones. A larger count needs more names here.
const char* const kMoreLastNames[] = {
    "Andersson", "Сидоров", "Bauer", "Çelik", "Παπαδόπουλος", "Dvořák", "Esposito", "Fernández",
    "Gómez", "Hansen", "Işık", "Jovanović", "Kowalczyk", "Lindqvist", "Nguyễn", "Öztürk",
};

// The seeded contacts: the hand-written ones first, then made-up ones, each
// with an office number and every other one a mobile number too.
std::vector<DemoContact> demoContacts(int nCount, std::vector<QByteArray>* pNames)
{
    // The made-up contacts point at characters held by pNames, so the caller must keep it alive
    // and unchanged for as long as it uses the result.
    std::vector<DemoContact> contacts;
    const int written = int(sizeof(kContacts) / sizeof(kContacts[0]));
    for (int i = 0; i < nCount && i < written; ++i)
        contacts.push_back(kContacts[i]);
    const int firstCount = int(sizeof(kMoreFirstNames) / sizeof(kMoreFirstNames[0]));
    pNames->reserve(static_cast<size_t>(qMax(0, nCount - written)) * 3);
    for (int i = 0; written + i < nCount; ++i) {
        // The first name changes at each step, the last name after every 20. For i = 21 this gives
        // "Björn Сидоров", office 3021 and, 21 being odd, mobile "0157 555 3021".
        pNames->push_back(QByteArray(kMoreFirstNames[i % firstCount]) + ' ' + kMoreLastNames[i / firstCount]);
        pNames->push_back(QByteArray::number(3000 + i));
        pNames->push_back(i % 2 ? "0157 555 " + QByteArray::number(3000 + i) : QByteArray());
        const size_t at = pNames->size() - 3;
        // The plain running number serves as group; seedContacts brings it into range.
        contacts.push_back({(*pNames)[at].constData(), (*pNames)[at + 1].constData(), (*pNames)[at + 2].constData(),
                            "", i});
    }
    return contacts;
}

bool seedContacts(int nDemoContacts)
{
    if (hasContacts())
        return true;
    contactManager store;
    store.ResetToFactoryGroups();
    for (const char* name : kUserGroups) {
        contactGroup model;
        contactGroup* group = store.AllocGroup(&model);
        group->m_strName = name;
        group->m_strRing = "Default Ring";
    }
    // Collected after the last AllocGroup, so that the added groups are among them and a
    // DemoContact's group can be used as an index.
    std::vector<contactGroup*> groups;
    for (contactGroup& group : store.m_listGroup)
        groups.push_back(&group);
    // Declared outside the loop because the made-up contacts point into it until the last one is
    // copied to the store.
    std::vector<QByteArray> names;
    // Zero is a valid count and gives a store with groups but no contacts; only a negative one
    // means the whole hand-written table.
    const int count = nDemoContacts < 0 ? int(sizeof(kContacts) / sizeof(kContacts[0])) : nDemoContacts;
    for (const DemoContact& demo : demoContacts(count, &names)) {
        store.m_listContact.emplace_back();
        // Filled in place, so that AddContact gets the address of the item in the store and not of
        // a local copy.
        contactItem& c = store.m_listContact.back();
        c.m_strName = demo.name;
        c.m_strOfficeNumber = demo.office;
        c.m_strMobileNumber = demo.mobile;
        c.m_strFamilyNumber = demo.family;
        c.m_strRing = "Default Ring";
        c.m_strImage = "icon_contact_b.png";
        // The remainder spreads made-up contacts evenly over the groups: with seven groups, number
        // 9 goes to group 2.
        groups[static_cast<size_t>(demo.group) % groups.size()]->AddContact(&c);
    }
    return store.ExportContactData("/rundata/data/contactData.xml");
}

// Each ini file is written whole or not at all: a key added to these texts is not merged into a
// file that exists.
bool seedSettings()
{
    bool ok = writeIfMissing("/rundata/config/user/user.ini",
                             "; \"#\" dials the current contact (1), or \"*\" does (2), or neither (0).\n"
                             "[KeyAsSend]\neType=1\n\n[Volume]\nnRing=20\n\n"
                             "; 1: the search also finds names without case and accents and from the\n"
                             "; dial pad's digits, and contacts by their numbers; 0: by name prefix only.\n"
                             "[PhoneBook]\nSmartSearch=1\n");
    ok = writeIfMissing("/rundata/config/hardware.ini", "[Brightness]\nnHighLight=100\n") && ok;
    ok = writeIfMissing(kAccountsFile,
                        "; Simulated accounts 0 to 3. status 2 or 5: registered (usable).\n"
                        "; answers=0: the call engine does not answer for this id.\n"
                        "[PSTN]\nenabled=1\n\n"
                        "[Account0]\nid=0\nstatus=2\nuser=1001\nserver=pbx.example.org\n\n"
                        "[Account1]\nid=1\nstatus=1\nuser=1002\nserver=pbx.example.org\n\n"
                        "[Account2]\nid=2\nstatus=5\nuser=anna.schmidt\nserver=voip.example.com\n\n"
                        "[Account3]\nid=-1\n")
         && ok;
    return ok;
}

}  // namespace

// Looks at the file's presence only, so a phone book the user has emptied is not filled again
// while its file remains.
bool hasContacts()
{
    return QFileInfo::exists(phonePath("/rundata/data/contactData.xml"));
}

bool seedPhoneRoot(int nDemoContacts)
{
    // seedContacts exports through the store rather than writeIfMissing, so the folder for its
    // file is made here first.
    QDir().mkpath(phonePath("/rundata/data"));
    bool ok = seedRings();
    ok = drawThemePictures(phonePath("/phone/resource/theme/default/bmp")) && ok;
    ok = seedSettings() && ok;
    ok = seedContacts(nDemoContacts) && ok;
    return ok;
}

}  // namespace simSeed
