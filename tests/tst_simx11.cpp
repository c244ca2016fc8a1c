// The simulator's screen on a real X server without a window manager: X
// leaves the keyboard focus where it was when a window appears, so the
// screen itself must make the window on top the active one. CTest runs this
// under xvfb-run where it is installed; elsewhere it skips.
#include "SimPhone.h"
#include "SimScreen.h"
#include "SimSeed.h"

#include "PopupDialog.h"
#include "contactstore.h"
#include "dlgContactEditor.h"
#include "dlgPhoneBook.h"
#include "hostcontrol.h"
#include "phonebookprobe.h"
#include "testsupport.h"

#include <QPushButton>
#include <QtTest>

#include <memory>

class tst_simx11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void topWindowGetsTheKeys();
    void messageBoxGetsTheKeys();

private:
    // Keys go where X sends them: to the window that has the X focus.
    void press(int key)
    {
        QWindow* focus = QGuiApplication::focusWindow();
        QVERIFY(focus);
        QTest::keyClick(focus, static_cast<Qt::Key>(key));
    }
    bool topIs(QWidget* window)
    {
        return QTest::qWaitFor([&] { return m_phone->screen()->topWindow() == window && QApplication::activeWindow() == window; },
                               3000);
    }

    TestRoot m_root;
    std::unique_ptr<SimPhone> m_phone;
};

void tst_simx11::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (xvfb-run)");
    QVERIFY(simSeed::seedPhoneRoot());
    QVERIFY(hostControl::loadAccountsFromIni(simSeed::kAccountsFile));
    updateAllContacts();
}

void tst_simx11::cleanup()
{
    m_phone.reset();
    hideContactEditor();
    hostControl::deletePopupDialogs();
}

void tst_simx11::topWindowGetsTheKeys()
{
    m_phone.reset(new SimPhone);
    QVERIFY(topIs(m_phone->phoneBook()));

    press(Qt::Key_Return);
    auto* editor = PopupDialog<dlgContactEditor>(0, 0);
    QVERIFY(editor);
    QVERIFY(topIs(editor));
    // Soft key 4 is the editor's Back: it closes the editor, not the book.
    press(Qt::Key_F4);
    QVERIFY(!editor->isVisible());
    QVERIFY(topIs(m_phone->phoneBook()));
    press(Qt::Key_Escape);
    QVERIFY(!m_phone->phoneBook()->isVisible());
    QVERIFY(topIs(m_phone->screen()));
}

void tst_simx11::messageBoxGetsTheKeys()
{
    m_phone.reset(new SimPhone);
    QVERIFY(topIs(m_phone->phoneBook()));
    const QString first = PhoneBookProbe::currentName(PhoneBookProbe(m_phone->phoneBook()).shownView());
    QTest::mouseClick(findBarButton(m_phone->phoneBook(), QStringLiteral("frame"), QStringLiteral("Options")), Qt::LeftButton);

    bool answered = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (answered || !box || QApplication::activeWindow() != box)
            return;
        answered = true;
        press(Qt::Key_Escape);
    });
    poll.start(20);
    QTimer::singleShot(10000, this, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    QTest::mouseClick(findBarButton(m_phone->phoneBook(), QStringLiteral("optionframe"), QStringLiteral("Delete")),
                      Qt::LeftButton);
    QVERIFY2(answered, "the box never became the active window");
    QVERIFY(storeContactNames().contains(first));
    QVERIFY(topIs(m_phone->phoneBook()));
}

QTEST_MAIN(tst_simx11)
#include "tst_simx11.moc"
