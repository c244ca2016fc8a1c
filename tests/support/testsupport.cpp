/*
 * Builds a throwaway phone file tree, resets and fills the shared contact store, drives dialogs by
 * key press or widget look-up, and turns what the host recorded into strings a test can compare.
 * TestRoot has to exist first, since it sets PHONE_ROOT and writes the files found under it. The
 * contact helpers work on the single store behind getContactManager(), so resetting it affects
 * each holder of a pointer into it. Saves run on threads, so helpers that count them or clean up
 * wait for hostControl::waitForThreads() first. Expected texts and recorded ones share one format,
 * so the two must change together.
 */
#include "testsupport.h"

#include "contactstore.h"
#include "hostcontrol.h"
#include "qButtonBar.h"
#include "qSoftKeyBar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <unistd.h>

const char* const RING1 = "/phone/resource/wav/ring1.wav";
const char* const RING2 = "/phone/resource/wav/ring2.wav";
const char* const RING3 = "/phone/resource/wav/ring3.wav";
const char* const DEFAULT_RING = "/phone/resource/wav/ring.wav";
const char* const USER_INI = "/rundata/config/user/user.ini";
const char* const RING_VOLUME = "35";

QString played(const char* path)
{
    // played(RING1) gives "start /phone/resource/wav/ring1.wav 35".
    return QStringLiteral("start %1 %2").arg(QLatin1String(path), QLatin1String(RING_VOLUME));
}

QList<QPair<QString, QString>> testRings()
{
    // The paths repeat RING1 to RING3 and the order counts: the ring list puts the default ring at
    // entry 0, so these become entries 1 to 3.
    return {
        {QStringLiteral("Ring 1"), QStringLiteral("/phone/resource/wav/ring1.wav")},
        {QStringLiteral("Ring 2"), QStringLiteral("/phone/resource/wav/ring2.wav")},
        {QStringLiteral("Ring 3"), QStringLiteral("/phone/resource/wav/ring3.wav")},
    };
}

namespace {

// An 8 x 8 blue PNG. Written as bytes: QImage::save loads every image plugin,
// and loading them while the test object is made (before the tests start)
// trips LeakSanitizer's scan of their thread-local storage at exit in the
// sanitizer build.
QByteArray blueSquarePng()
{
    static const char bytes[] =
        "\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x08\x00\x00\x00\x08\x08\x02\x00\x00\x00\x4b\x6d\x29"
        "\xdc\x00\x00\x00\x10IDAT\x78\x9c\x63\x60\x60\xf8\x8f\x03\x0d\x29\x09\x00\xa9\x70\x3f\xc1\x14\xca\xea\x73"
        "\x00\x00\x00\x00IEND\xae\x42\x60\x82";
    // The length is passed because the picture holds zero bytes, at which a plain C string would
    // end; the 1 taken off is the literal's closing zero.
    return QByteArray(bytes, sizeof bytes - 1);
}

}  // namespace

TestRoot::TestRoot()
{
    Q_ASSERT(m_dir.isValid());
    qputenv("PHONE_ROOT", QFile::encodeName(m_dir.path()));
    for (const char* folder : {"/rundata/data", "/rundata/config/user", "/phone/resource/wav",
                               "/phone/resource/theme/default/bmp"})
        QDir().mkpath(file(QString::fromLatin1(folder)));

    // List and ring files come from the same testRings() loop, so each listed path exists on disk.
    // Names go into the XML unescaped and must hold no XML special characters.
    QByteArray media = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<mediaList version=\"1\">\n"
                       "  <section name=\"sound\">\n";
    for (const auto& ring : testRings()) {
        media += "    <item name=\"" + ring.first.toUtf8() + "\" path=\"" + ring.second.toUtf8() + "\"/>\n";
        write(ring.second, QByteArray("RIFF"));
    }
    media += "  </section>\n</mediaList>\n";
    write(QStringLiteral("/phone/resource/mediafile.xml"), media);
    write(QStringLiteral("/phone/resource/wav/ring.wav"), QByteArray("RIFF"));
    // The pictures the phone book's tab style sheet names.
    for (const char* tab : {"gl_select_hd.png", "gl_unselect_hd.png"})
        write(QStringLiteral("/phone/resource/theme/default/bmp/grouplist/") + QLatin1String(tab), blueSquarePng());
    // Starts the host from a clean state once the tree is complete.
    hostControl::reset();
}

TestRoot::~TestRoot()
{
    // Runs before m_dir is destroyed, which removes the folder, so a save still running finishes
    // while its target exists.
    hostControl::waitForThreads();
}

QString TestRoot::file(const QString& phonePath) const
{
    // Phone paths begin with a slash, so joining gives "root//rundata/data"; cleanPath folds it to
    // "root/rundata/data".
    return QDir::cleanPath(m_dir.path() + QLatin1Char('/') + phonePath);
}

void TestRoot::write(const QString& phonePath, const QByteArray& bytes) const
{
    const QString path = file(phonePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A short write counts as failure too. qFatal ends the program, because later results would
    // rest on a file that is not there.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray TestRoot::read(const QString& phonePath) const
{
    QFile f(file(phonePath));
    // A missing file and an empty one both read as an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestRoot::writePicture(const QString& phonePath, const QColor& colour, const QSize& size) const
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    const QString path = file(phonePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!picture.save(path, "PNG"))
        qFatal("cannot write %s", qPrintable(path));
}

void TestRoot::clearData() const
{
    // A save thread still at work could otherwise write into the folder while it is being removed.
    hostControl::waitForThreads();
    QDir data(file(QStringLiteral("/rundata/data")));
    data.removeRecursively();
    // The folder is made again, empty, as the phone starts with it in place.
    QDir().mkpath(data.path());
}

TinyDisk::TinyDisk(const QString& folder, const char* options) : m_folder(QFile::encodeName(folder))
{
    // An empty m_error is the mark of a successful mount; remount() and the destructor act only on
    // that.
    if (::geteuid() != 0)
        m_error = QStringLiteral("mounting a file system needs root");
    else if (::mount("tmpfs", m_folder.constData(), "tmpfs", 0, options) != 0)
        m_error = QString::fromLocal8Bit(std::strerror(errno));
}

TinyDisk::~TinyDisk()
{
    // An ordinary unmount fails while something still holds a file open there; the lazy one then
    // detaches the folder at once and finishes when the last user is gone.
    if (m_error.isEmpty() && ::umount2(m_folder.constData(), 0) != 0)
        ::umount2(m_folder.constData(), MNT_DETACH);
}

bool TinyDisk::remount(bool bReadOnly)
{
    // Passing false leaves out MS_RDONLY, which makes the disk writable again. After a failed
    // mount this returns false without touching the folder.
    return m_error.isEmpty() &&
           ::mount("tmpfs", m_folder.constData(), "tmpfs", MS_REMOUNT | (bReadOnly ? MS_RDONLY : 0), nullptr) == 0;
}

// Both lists lose their elements, so contact and group pointers taken earlier must not be used
// after this call.
void resetContactStore(const QStringList& groupNames)
{
    contactManager* store = getContactManager();
    store->m_listContact.clear();
    store->m_listGroup.clear();
    for (const QString& name : groupNames) {
        contactGroup group;
        group.m_strName = fromQString(name);
        group.m_strRing = "Default Ring";
        store->m_listGroup.push_back(group);
    }
}

contactGroup* storeGroup(int index)
{
    contactManager* store = getContactManager();
    // Position -1 gives null, which tests use to stand for "no group".
    if (index < 0 || index >= store->m_listGroup.GetCount())
        return nullptr;
    return &*std::next(store->m_listGroup.begin(), index);
}

contactItem* addStoreContact(contactGroup* group, const QString& name, const QString& officeNumber)
{
    contactManager* store = getContactManager();
    // The record is made inside the list first and filled afterwards, because the group keeps a
    // pointer to it; a local record's address would not outlive this function.
    store->m_listContact.emplace_back();
    contactItem* contact = &store->m_listContact.back();
    contact->m_strName = fromQString(name);
    contact->m_strOfficeNumber = fromQString(officeNumber);
    // With a null group the contact is stored but belongs to none.
    if (group)
        group->AddContact(contact);
    return contact;
}

QStringList storeContactNames()
{
    QStringList names;
    for (const contactItem& contact : getContactManager()->m_listContact)
        names << toQString(contact.m_strName);
    return names;
}

QStringList storeGroupNames()
{
    QStringList names;
    for (const contactGroup& group : getContactManager()->m_listGroup)
        names << toQString(group.m_strName);
    return names;
}

qSoftKeyBar* findSoftKeyBar(QWidget* dialog)
{
    return dialog ? dialog->findChild<qSoftKeyBar*>() : nullptr;
}

qButtonBar* findButtonBar(QWidget* dialog, const QString& placeholderName)
{
    return dialog ? dialog->findChild<qButtonBar*>(placeholderName) : nullptr;
}

bool waitForRemoteEntry(QWidget* remoteDialog, int nTimeoutMs)
{
    // A null dialog or a missing overlay gives false at once. isHidden() reads the overlay's own
    // state, whether or not its parent is on screen.
    QWidget* overlay = remoteDialog ? remoteDialog->findChild<QWidget*>(QStringLiteral("frmLoading")) : nullptr;
    return overlay && QTest::qWaitFor([overlay] { return overlay->isHidden(); }, nTimeoutMs);
}

QStringList messageBoxesShown(const QWidget* owner)
{
    QStringList shown;
    // A refused save reads, for instance, "Note | The contact name is invalid! | kind 0 | last -1
    // | over it".
    for (const auto& box : hostControl::messageBoxes())
        shown << QStringLiteral("%1 | %2 | kind %3 | last %4 | %5")
                     .arg(box.title, box.text)
                     .arg(box.kind)
                     .arg(box.last)
                     .arg(box.parent == owner ? QStringLiteral("over it") : QStringLiteral("elsewhere"));
    return shown;
}

namespace {

QString translatedBox(int kind, const QString& title, const QString& text, int last)
{
    // The format has to match messageBoxesShown() exactly, with "over it" fixed, so a box with
    // another parent never compares equal.
    return QStringLiteral("%1 | %2 | kind %3 | last %4 | over it")
        .arg(hostControl::pseudo(title), hostControl::pseudo(text))
        .arg(kind)
        .arg(last);
}

}  // namespace

QString translatedNotice(const QString& title, const QString& text, int last)
{
    return translatedBox(0, title, text, last);
}

QString translatedConfirmation(const QString& title, const QString& text, int last)
{
    return translatedBox(1, title, text, last);
}

void unsetProxies()
{
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
}

QPushButton* findBarButton(QWidget* dialog, const QString& placeholderName, const QString& name)
{
    qButtonBar* bar = findButtonBar(dialog, placeholderName);
    // A null bar ends the loop before its first turn. The match is on m_strName, not on the title
    // the user sees, so translation does not affect it.
    for (int i = 0; bar && i < bar->GetSlotCount(); ++i) {
        qButtonBtn* button = bar->GetButtonByIndex(i);
        if (button && button->m_strName == name)
            return button->GetButton();
    }
    return nullptr;
}

bool pressSoftKey(QWidget* dialog, int index)
{
    qSoftKeyBar* bar = findSoftKeyBar(dialog);
    return bar && bar->PressKey(index);
}

QString call(const QByteArray& number, int account, int type)
{
    // call("100", -1, 0) gives "100 account -1 kind 0".
    return QStringLiteral("%1 account %2 kind %3").arg(QString::fromUtf8(number)).arg(account).arg(type);
}

QStringList callsMade()
{
    QStringList made;
    for (const auto& record : hostControl::calls())
        made << call(record.number, record.account, record.type);
    return made;
}

int finishedStoreSaves()
{
    // A save still running may not have reported its end, so counting comes after the wait.
    hostControl::waitForThreads();
    int saves = 0;
    // The comparison adds 1 for a matching broadcast and 0 for others.
    for (const auto& message : hostControl::broadcasts())
        saves += message.message == MSG_CONTACT_DATA_SAVED;
    return saves;
}

bool showActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    window->raise();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    // Offscreen, a window hidden and shown again is still the focus window
    // from before, so the widgets never hear that it became active again.
    if (QApplication::activeWindow() != window)
        QApplication::setActiveWindow(window);
    return QApplication::activeWindow() == window;
}

void pressKey(QWidget* window, int key)
{
    // The window must have been shown as a top-level one before, since windowHandle() is null
    // until the native window exists.
    QTest::keyClick(window->windowHandle(), static_cast<Qt::Key>(key));
}

void typeKeys(QWidget* window, const QString& text)
{
    // toLatin1() gives 0 for a character outside Latin-1, so such text cannot be typed this way.
    for (const QChar c : text)
        QTest::keyClick(window->windowHandle(), c.toLatin1());
}

contactGroup* addStoreGroup(const QString& name)
{
    contactGroup model;
    // The model is a local that ends with this function; name and ring are set on the group
    // AllocGroup returns, which is the one in the store.
    contactGroup* group = getContactManager()->AllocGroup(&model);
    group->m_strName = fromQString(name);
    group->m_strRing = "Default Ring";
    return group;
}

void fillContactStore(int nGroups, int nContacts)
{
    QStringList groupNames;
    for (int g = 1; g <= nGroups; ++g)
        groupNames << QStringLiteral("Group %1").arg(g);
    resetContactStore(groupNames);
    for (int g = 1; g <= nGroups; ++g) {
        // Names count from 1 while storeGroup() counts from 0. The contact number is padded to
        // three digits, so fillContactStore(2, 7) ends with "G2 C007".
        for (int c = 1; c <= nContacts; ++c)
            addStoreContact(storeGroup(g - 1), QStringLiteral("G%1 C%2").arg(g).arg(c, 3, 10, QLatin1Char('0')),
                            QStringLiteral("100"));
    }
}
