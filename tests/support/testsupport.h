// Shared fixtures of the tests: the message check, a private phone root, host
// resets, widget look-ups and key presses the way the phone's keypad sends
// them.
#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class QRegularExpression;

// --- Messages no test expects fail it ----------------------------------------
// Every test program runs through QTEST_MAIN as defined at the end of this
// header: a test function fails when, while it runs, Qt prints a warning or a
// critical message, or the module reports a failed assertion (korErrorMessage,
// category "phone.assert", which the check keeps on whatever QT_LOGGING_RULES
// says), unless the test declared that message. Such messages outside the test
// functions (while the test object is made or the application ends) fail the
// program. Not checked: debug and info messages, traces ("phone.trace"), and
// the offscreen platform's notes on window-system features it lacks ("This
// plugin does not support raise()").
//
// A test declares each message it expects before the code that prints it:
//     expectAssertion(QStringLiteral("pGroupView != NULL"));
//     expectMessage(QtWarningMsg, QStringLiteral("QFile::remove: Empty or null file name"));
//     expectMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Could not create pixmap")));
// Each declaration stands for one message of that type, printed in the same
// test function and data row. A declared message that does not come fails the
// test, as with QTest::ignoreMessage (which the check calls). QTest::ignoreMessage
// alone does not declare a message: the check sees every message before QtTest.

// One message of that type whose text matches the pattern.
void expectMessage(QtMsgType type, const QRegularExpression& pattern);
// One message of that type with exactly this text.
void expectMessage(QtMsgType type, const QString& text);
// One failed module assertion of this condition text.
void expectAssertion(const QString& condition);

class QWidget;
class qSoftKeyBar;
class qButtonBar;
class qButtonBtn;
class QPushButton;
class contactGroup;
class contactItem;

// A private phone root for one test program: PHONE_ROOT points at a new
// temporary folder holding the folders and files the phone starts with
// ("/rundata/data", "/rundata/config/user", the media list and its rings, the
// theme pictures the style sheets name).
class TestRoot {
public:
    TestRoot();
    ~TestRoot();

    QString path() const { return m_dir.path(); }
    // The file system path of a phone path.
    QString file(const QString& phonePath) const;
    // Writes bytes to a phone path, making its folders.
    void write(const QString& phonePath, const QByteArray& bytes) const;
    QByteArray read(const QString& phonePath) const;
    // Writes a picture of one colour (PNG) to a phone path.
    void writePicture(const QString& phonePath, const QColor& colour, const QSize& size = QSize(8, 8)) const;
    // Removes what a test left in "/rundata/data".
    void clearData() const;

private:
    QTemporaryDir m_dir;
};

// A tiny tmpfs mounted over a folder for the life of the object, for the
// faults of a full, exhausted or read-only disk. Mounting needs root: check
// error() and skip where it is not empty.
class TinyDisk {
public:
    TinyDisk(const QString& folder, const char* options);
    ~TinyDisk();
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;

    // Why the mount failed; empty when mounted.
    QString error() const { return m_error; }
    bool remount(bool bReadOnly);

private:
    QByteArray m_folder;
    QString m_error;
};

// The rings the test root's media list offers, in order (display name, path).
QList<QPair<QString, QString>> testRings();
// The same rings' paths, and the default ring entry 0 stands for.
extern const char* const RING1;
extern const char* const RING2;
extern const char* const RING3;
extern const char* const DEFAULT_RING;

// The user settings file, and a ring volume for it that is not the default,
// so that every preview line shows the setting was read.
extern const char* const USER_INI;
extern const char* const RING_VOLUME;
// The preview log line of a ring started at RING_VOLUME.
QString played(const char* path);

// Empties the contact store and gives it user groups of these names, in order.
void resetContactStore(const QStringList& groupNames);
// The store's group at that position, or null.
contactGroup* storeGroup(int index);
// Appends a user group to the store, after the others.
contactGroup* addStoreGroup(const QString& name);
// Appends a contact to the store as a member of the group.
contactItem* addStoreContact(contactGroup* group, const QString& name, const QString& officeNumber = QString());
// The names of the store's contacts, in store order.
QStringList storeContactNames();
// The names of the store's groups, in store order.
QStringList storeGroupNames();
// Empties the store and fills it with nGroups groups named "Group 1" and on,
// each with nContacts contacts named "G<group> C<contact>" ("G1 C007", office
// number 100), in the store's order.
void fillContactStore(int nGroups, int nContacts);

// The soft-key bar inside a dialog, or null.
qSoftKeyBar* findSoftKeyBar(QWidget* dialog);
// The button bar that replaced the placeholder of that object name, or null.
qButtonBar* findButtonBar(QWidget* dialog, const QString& placeholderName);
// Lets the remote phone book run the page entry it was asked for, until its
// loading overlay is gone again; false when that takes longer than the
// time-out. True at once when no entry was asked for.
bool waitForRemoteEntry(QWidget* remoteDialog, int nTimeoutMs = 10000);
// The message boxes shown so far, each as "title | text | kind K | last L |
// over it" when its parent is owner, else with "elsewhere" at the end.
QStringList messageBoxesShown(const QWidget* owner);
// A notice (kind 0) over its owner as messageBoxesShown writes it, title and
// text as the host's pseudo-translation shows them.
QString translatedNotice(const QString& title, const QString& text, int last);
// The same for a confirmation (kind 1).
QString translatedConfirmation(const QString& title, const QString& text, int last);
// Removes the proxy settings of the environment, which would take requests
// to the loopback servers of the tests elsewhere.
void unsetProxies();
// The button of that name on the bar that replaced the placeholder, or null.
QPushButton* findBarButton(QWidget* dialog, const QString& placeholderName, const QString& name);
// Clicks soft key index of the dialog's bar; false when it is hidden or disabled.
bool pressSoftKey(QWidget* dialog, int index);

// A call asked of the host, as callsMade() writes it.
QString call(const QByteArray& number, int account, int type);
// The calls asked of the host so far, each "<number> account A kind K".
QStringList callsMade();

// Waits for the saves started so far; the saves that ended since the last
// hostControl::clearBroadcasts().
int finishedStoreSaves();

// Shows the widget, makes it the active window and waits until it is.
bool showActive(QWidget* window);

// A key of the keypad pressed on the window: it arrives as real input does,
// on the window first and then on its focus widget.
void pressKey(QWidget* window, int key);
// Types the text on the window, one key per character (Latin-1): digits are
// keypad keys, which the focused edit's input method turns into text (in
// "2aB" a repeated digit steps on to a letter), other characters the keys of
// a keyboard.
void typeKeys(QWidget* window, const QString& text);


namespace testSupport {
// Makes the application, runs the test object's functions under the message
// check and returns the number of failures (what QTEST_MAIN's main does).
int runTests(int argc, char** argv, QObject* (*makeTest)());
}  // namespace testSupport

#undef QTEST_MAIN
#define QTEST_MAIN(TestObject)                                                                           \
    int main(int argc, char** argv)                                                                      \
    {                                                                                                    \
        QTest::Internal::callInitMain<TestObject>();                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                                       \
        return testSupport::runTests(argc, argv, [] { return static_cast<QObject*>(new TestObject); }); \
    }
