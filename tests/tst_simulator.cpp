// The simulator as a person meets it, through its own host set-up (SimPhone)
// on the seeded demo phone: real message boxes answered with keys, the one
// screen on which the dialogs stack, drop-down lists under their fields, the
// call screens with the names the store gives, the call history and the
// home screen.
#include "SimCallHistory.h"
#include "SimCallScreen.h"
#include "SimHomeScreen.h"
#include "SimPhone.h"
#include "SimScreen.h"
#include "SimSeed.h"
#include "SimThemePictures.h"

#include "contactmodel.h"
#include "contactstore.h"
#include "dlgContactEditor.h"
#include "dlgPhoneBook.h"
#include "PopupDialog.h"
#include "hostcontrol.h"
#include "phone_call.h"
#include "phonebookprobe.h"
#include "qButtonBar.h"
#include "qLooks.h"
#include "testsupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Keys as the keyboard sends them: to the active window, or to the open
// drop-down list, which holds the keyboard while it is open.
void press(int key)
{
    QWidget* popup = QApplication::activePopupWidget();
    QWindow* window = popup ? popup->windowHandle() : QGuiApplication::focusWindow();
    QVERIFY(window);
    QTest::keyClick(window, static_cast<Qt::Key>(key));
}

QString textOf(QWidget* screen, const char* label)
{
    auto* found = screen->findChild<QLabel*>(QLatin1String(label));
    return found ? found->text() : QStringLiteral("<no %1>").arg(QLatin1String(label));
}

// Counts what is drawn on one window.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* obj, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && obj->isWidgetType() && static_cast<QWidget*>(obj)->window() == m_window)
            ++paints;
        return false;
    }

private:
    QWidget* m_window;
};

// Runs the action on the next message box once it is up and active, from
// inside its own event loop; closes it after ten seconds should the action
// not, so that a broken box cannot hang the test program.
class BoxWatch : public QObject {
public:
    explicit BoxWatch(std::function<void(QWidget*)> action) : m_action(std::move(action))
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            QWidget* box = QApplication::activeModalWidget();
            if (seen || !box || box->objectName() != QLatin1String("xMessageBox")
                || QApplication::activeWindow() != box)
                return;
            seen = true;
            title = textOf(box, "labTitle");
            text = textOf(box, "labText");
            geometry = box->geometry();
            m_action(box);
        });
        m_poll.start(10);
        QTimer::singleShot(10000, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                timedOut = true;
                modal->close();
            }
        });
    }

    bool seen = false;
    bool timedOut = false;
    QString title;
    QString text;
    QRect geometry;

private:
    std::function<void(QWidget*)> m_action;
    QTimer m_poll;
};

}  // namespace

class tst_simulator : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void dialogsStackOnTheScreen();
    void screenIsDrawnOnlyWhenSeen();
    void deleteAsksWithARealBox_data();
    void deleteAsksWithARealBox();
    void noticeIsShownAndDismissed();
    void comboListOpensUnderItsField_data();
    void comboListOpensUnderItsField();
    void comboListAtTheBottomOpensAbove();
    void callScreenNamesTheCallee();
    void incomingCallNamesTheCaller_data();
    void incomingCallNamesTheCaller();
    void callHistoryShowsNamesOfNowAndDials();
    void homeScreenByKeys();
    void demoContactsFillTheBook();
    void themePicturesReadBackAsDrawn_data();
    void themePicturesReadBackAsDrawn();

private:
    // The phone on a freshly seeded demo root, its phone book on top.
    bool startPhone(int nDemoContacts = -1);
    QPushButton* barButton(const char* placeholder, const char* name)
    {
        return findBarButton(m_phone->phoneBook(), QLatin1String(placeholder), QLatin1String(name));
    }
    QString currentContact() { return PhoneBookProbe::currentName(PhoneBookProbe(m_phone->phoneBook()).shownView()); }
    bool topIs(QWidget* window)
    {
        return QTest::qWaitFor([&] { return m_phone->screen()->topWindow() == window && QApplication::activeWindow() == window; });
    }

    TestRoot m_root;
    std::unique_ptr<SimPhone> m_phone;
};

void tst_simulator::init()
{
    hostControl::reset();
}

void tst_simulator::cleanup()
{
    m_phone.reset();
    hideContactEditor();
    hostControl::deletePopupDialogs();
    hostControl::reset();
}

bool tst_simulator::startPhone(int nDemoContacts)
{
    hostControl::waitForThreads();
    QFile::remove(m_root.file(QStringLiteral("/rundata/data/contactData.xml")));
    if (!simSeed::seedPhoneRoot(nDemoContacts) || !hostControl::loadAccountsFromIni(simSeed::kAccountsFile))
        return false;
    updateAllContacts();
    m_phone.reset(new SimPhone);
    return topIs(m_phone->phoneBook());
}

void tst_simulator::dialogsStackOnTheScreen()
{
    QVERIFY(startPhone());
    SimScreen* screen = m_phone->screen();
    QCOMPARE(screen->size(), QSize(800, 480));
    QCOMPARE(m_phone->phoneBook()->geometry(), screen->geometry());

    // The editor over the phone book gets the keys; Esc closes it alone.
    press(Qt::Key_Return);
    auto* editor = PopupDialog<dlgContactEditor>(0, 0);
    QVERIFY(editor);
    QVERIFY(topIs(editor));
    QCOMPARE(editor->geometry(), screen->geometry());
    QCOMPARE(screen->stackedWindows(), (QList<QWidget*>() << m_phone->phoneBook() << editor));
    press(Qt::Key_Escape);
    QVERIFY(!editor->isVisible());
    QVERIFY(topIs(m_phone->phoneBook()));

    // The stack moves with the screen.
    screen->move(screen->pos() + QPoint(30, 20));
    QTRY_COMPARE(m_phone->phoneBook()->geometry(), screen->geometry());
}

void tst_simulator::screenIsDrawnOnlyWhenSeen()
{
    QVERIFY(startPhone());
    SimScreen* screen = m_phone->screen();
    QWidget* book = m_phone->phoneBook();
    PaintCount drawn(screen);
    // What is drawn of the screen once the events pending have been handled
    // and its status line then changed.
    auto drawnAfterStatus = [&](const char* status) {
        QTest::qWait(50);
        drawn.paints = 0;
        m_phone->home()->setStatus(QLatin1String(status));
        QTest::qWait(100);
        return drawn.paints;
    };
    QCOMPARE(drawnAfterStatus("Call ended"), 0);

    // Moved aside, the book shows part of the screen; moved back, it covers
    // it again.
    const QPoint laid = book->pos();
    book->move(laid + QPoint(100, 0));
    QTRY_VERIFY(drawn.paints > 0);
    book->move(laid);
    QCOMPARE(drawnAfterStatus("Missed call"), 0);

    // Minimised (Qt hides it meanwhile), the book no longer covers it.
    book->showMinimized();
    QTRY_VERIFY(drawn.paints > 0);
    book->showNormal();
    QVERIFY(topIs(book));
    QCOMPARE(drawnAfterStatus("Call ended"), 0);

    // Once the book is closed, the screen is drawn with what changed under it.
    press(Qt::Key_Escape);
    QVERIFY(topIs(screen));
    QTRY_VERIFY(drawn.paints > 0);
    QCOMPARE(textOf(m_phone->home(), "labStatus"), QStringLiteral("Call ended"));
}

void tst_simulator::deleteAsksWithARealBox_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("soft key 1") << int(Qt::Key_F1) << true;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
    QTest::newRow("soft key 4") << int(Qt::Key_F4) << false;
}

void tst_simulator::deleteAsksWithARealBox()
{
    QFETCH(int, key);
    QFETCH(bool, deleted);
    QVERIFY(startPhone());
    QCOMPARE(currentContact(), QStringLiteral("Anna Schmidt"));
    QTest::mouseClick(barButton("frame", "Options"), Qt::LeftButton);

    BoxWatch watch([key](QWidget*) { press(key); });
    QTest::mouseClick(barButton("optionframe", "Delete"), Qt::LeftButton);
    QVERIFY(!watch.timedOut);
    QVERIFY(watch.seen);
    // On the phone's screen, over the phone book.
    QCOMPARE(watch.geometry.center(), m_phone->screen()->geometry().center());
    QVERIFY(watch.text.contains(QLatin1String("Anna Schmidt")));
    QCOMPARE(storeContactNames().contains(QStringLiteral("Anna Schmidt")), !deleted);
    QVERIFY(topIs(m_phone->phoneBook()));
}

void tst_simulator::noticeIsShownAndDismissed()
{
    QVERIFY(startPhone());
    QTest::mouseClick(barButton("frame", "Options"), Qt::LeftButton);
    QTest::mouseClick(barButton("optionframe", "Add"), Qt::LeftButton);
    auto* editor = PopupDialog<dlgContactEditor>(0, 0);
    QVERIFY(topIs(editor));

    // Saving without a name is refused with a notice that OK dismisses.
    BoxWatch watch([](QWidget* box) {
        QCOMPARE(box->findChildren<QPushButton*>().size(), 4);
        QVERIFY(box->findChild<QPushButton*>(QStringLiteral("softkey0"))->isVisible());
        QVERIFY(!box->findChild<QPushButton*>(QStringLiteral("softkey3"))->isVisible());
        press(Qt::Key_Return);
    });
    press(Qt::Key_F1);
    QVERIFY(!watch.timedOut);
    QVERIFY(watch.seen);
    QCOMPARE(watch.title, QStringLiteral("Note"));
    QCOMPARE(watch.text, QStringLiteral("The contact name is invalid!"));
    QCOMPARE(hostControl::messageBoxes().last().answer, 1);
    QVERIFY(topIs(editor));
    QVERIFY(editor->findChild<QLineEdit*>(QStringLiteral("editName"))->hasFocus());
}

void tst_simulator::comboListOpensUnderItsField_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<bool>("below");
    QTest::newRow("editor ring") << "editor" << "cmbRing" << true;
    // Too near the screen's bottom edge for its seven groups.
    QTest::newRow("editor group") << "editor" << "cmbGroup" << false;
    QTest::newRow("editor picture") << "editor" << "cmbImg" << false;
    QTest::newRow("group manager ring") << "groups" << "cmbBoxGroupRing" << true;
}

void tst_simulator::comboListOpensUnderItsField()
{
    QFETCH(QString, dialog);
    QFETCH(QString, combo);
    QFETCH(bool, below);
    QVERIFY(startPhone());
    // A screen that is not at the display's corner, as under a window manager.
    m_phone->screen()->move(120, 90);
    QTest::mouseClick(barButton("frame", "Options"), Qt::LeftButton);
    QTest::mouseClick(barButton("optionframe", dialog == QLatin1String("editor") ? "Add" : "Group Manager"),
                      Qt::LeftButton);
    QWidget* top = m_phone->screen()->topWindow();
    QVERIFY(top != m_phone->phoneBook());
    QVERIFY(topIs(top));
    if (dialog == QLatin1String("groups"))
        press(Qt::Key_F1);  // Add: the ring list takes input
    auto* field = top->findChild<QComboBox*>(combo);
    QVERIFY(field);
    QVERIFY(field->isEnabled());

    QTest::mouseClick(field, Qt::LeftButton);
    QWidget* list = field->view()->window();
    QTRY_VERIFY(list->isVisible());
    const QRect at(field->mapToGlobal(QPoint(0, 0)), field->size());
    if (below)
        QCOMPARE(list->geometry().top(), at.bottom() + 1);
    else
        QCOMPARE(list->geometry().bottom(), at.top() - 1);
    QCOMPARE(list->geometry().left(), at.left());
    QVERIFY(m_phone->screen()->geometry().contains(list->geometry()));
    press(Qt::Key_Escape);
    QTRY_VERIFY(!list->isVisible());
    QVERIFY(top->isVisible());
}

void tst_simulator::comboListAtTheBottomOpensAbove()
{
    QVERIFY(startPhone());
    // The display has room under the field, the phone's screen has not.
    QVERIFY(QGuiApplication::primaryScreen()->geometry().height() >= 600);
    QDialog form(nullptr, Qt::FramelessWindowHint);
    form.setFixedSize(800, 480);
    QComboBox field(&form);
    setupComboBox(&field);
    field.addItems({"one", "two", "three"});
    field.setGeometry(300, 430, 200, 40);
    form.show();
    QVERIFY(topIs(&form));

    field.showPopup();
    QWidget* list = field.view()->window();
    QTRY_VERIFY(list->isVisible());
    const QRect at(field.mapToGlobal(QPoint(0, 0)), field.size());
    QCOMPARE(list->geometry().bottom(), at.top() - 1);
    QVERIFY(m_phone->screen()->geometry().contains(list->geometry()));
    field.hidePopup();
}

void tst_simulator::callScreenNamesTheCallee()
{
    QVERIFY(startPhone());
    // Anna Schmidt's one number, through account 2 on the account page.
    QTest::mouseClick(barButton("frame", "Account"), Qt::LeftButton);
    qButtonBar* accounts = findButtonBar(m_phone->phoneBook(), QStringLiteral("accountframe"));
    QTest::mouseClick(accounts->GetButtonByIndex(1)->GetButton(), Qt::LeftButton);
    QCOMPARE(hostControl::calls().size(), 1);

    SimCallScreen* call = m_phone->callScreen();
    QVERIFY(topIs(call));
    QCOMPARE(call->state(), SimCallScreen::State::Calling);
    QCOMPARE(textOf(call, "labName"), QStringLiteral("Anna Schmidt"));
    QCOMPARE(textOf(call, "labNumber"), QStringLiteral("2001"));
    QCOMPARE(textOf(call, "labAccount"), QStringLiteral("account 2: anna.schmidt@voip.example.com"));
    QTRY_COMPARE_WITH_TIMEOUT(call->state(), SimCallScreen::State::Connected, SimCallScreen::CONNECT_MS + 2000);
    QVERIFY(textOf(call, "labState").contains(QLatin1String("00:0")));

    // Soft key 4 ends it; the phone book is back on top.
    press(Qt::Key_F4);
    QCOMPARE(call->state(), SimCallScreen::State::Idle);
    QVERIFY(topIs(m_phone->phoneBook()));
}

void tst_simulator::incomingCallNamesTheCaller_data()
{
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("numberLine");
    QTest::newRow("primary number") << QByteArray("0612 555 013") << "Chloé Martin" << "0612 555 013";
    // Chloé Martin's family number is not her primary one: no name.
    QTest::newRow("other number") << QByteArray("01 55 50 13") << "01 55 50 13" << "";
    QTest::newRow("unknown") << QByteArray(SimPhone::UNKNOWN_CALLER) << SimPhone::UNKNOWN_CALLER << "";
}

void tst_simulator::incomingCallNamesTheCaller()
{
    QFETCH(QByteArray, number);
    QFETCH(QString, name);
    QFETCH(QString, numberLine);
    QVERIFY(startPhone());
    m_phone->ringIncoming(number);
    SimCallScreen* call = m_phone->callScreen();
    QVERIFY(topIs(call));
    QCOMPARE(call->state(), SimCallScreen::State::Ringing);
    QCOMPARE(textOf(call, "labName"), name);
    QCOMPARE(textOf(call, "labNumber"), numberLine);

    press(Qt::Key_F1);  // Answer
    QCOMPARE(call->state(), SimCallScreen::State::Connected);
    press(Qt::Key_Escape);
    QCOMPARE(call->state(), SimCallScreen::State::Idle);
    QCOMPARE(hostControl::callHistory().size(), 1);
    QCOMPARE(hostControl::callHistory().first().number, number);
    QCOMPARE(hostControl::callHistory().first().direction, hostControl::CallDirection::Received);
}

void tst_simulator::callHistoryShowsNamesOfNowAndDials()
{
    QVERIFY(startPhone());
    m_phone->ringIncoming("2004");  // Dmitri Ivanov
    QVERIFY(topIs(m_phone->callScreen()));
    press(Qt::Key_F4);  // Reject: missed
    QVERIFY(topIs(m_phone->phoneBook()));
    QVERIFY(phone_CallNumber("2001", -1, 0));
    QVERIFY(topIs(m_phone->callScreen()));
    press(Qt::Key_Escape);
    QVERIFY(topIs(m_phone->phoneBook()));
    // The store renames the contact after the calls.
    for (contactItem& contact : getContactManager()->m_listContact) {
        if (contact.m_strName == "Anna Schmidt")
            contact.m_strName = "Anna Weber";
    }

    press(Qt::Key_F8);
    SimCallHistory* history = m_phone->callHistory();
    QVERIFY(topIs(history));
    QTableWidget* list = history->list();
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(list->item(0, 1)->text(), QStringLiteral("Anna Weber"));
    QCOMPARE(list->item(0, 2)->text(), QStringLiteral("2001"));
    QCOMPARE(list->item(1, 1)->text(), QStringLiteral("Dmitri Ivanov"));

    // Down, Enter: Dmitri is called back, and the call heads the history.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    QCOMPARE(hostControl::calls().last().number, QByteArray("2004"));
    QVERIFY(topIs(m_phone->callScreen()));
    QCOMPARE(textOf(m_phone->callScreen(), "labName"), QStringLiteral("Dmitri Ivanov"));
    press(Qt::Key_F4);
    QVERIFY(topIs(history));
    QCOMPARE(list->rowCount(), 3);
    QCOMPARE(list->item(0, 1)->text(), QStringLiteral("Dmitri Ivanov"));
    press(Qt::Key_Escape);
    QVERIFY(topIs(m_phone->phoneBook()));
}

void tst_simulator::homeScreenByKeys()
{
    QVERIFY(startPhone());
    press(Qt::Key_F4);  // the phone book's Back
    QVERIFY(topIs(m_phone->screen()));
    QCOMPARE(textOf(m_phone->home(), "labIdentity"), QStringLiteral("1001@pbx.example.org"));
    auto tile = [this](const char* name) { return m_phone->home()->findChild<QToolButton*>(QLatin1String(name)); };
    QVERIFY(tile("btnPhoneBook")->hasFocus());

    press(Qt::Key_Right);
    press(Qt::Key_Right);
    QVERIFY(tile("btnCallHistory")->hasFocus());
    press(Qt::Key_Return);
    QVERIFY(topIs(m_phone->callHistory()));
    press(Qt::Key_Escape);
    QVERIFY(topIs(m_phone->screen()));
    press(Qt::Key_F1);
    QVERIFY(topIs(m_phone->phoneBook()));
}

void tst_simulator::demoContactsFillTheBook()
{
    QVERIFY(startPhone(simSeed::kMaxDemoContacts));
    const QStringList names = storeContactNames();
    QCOMPARE(names.size(), 300);
    QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), 300);
    QVERIFY(names.contains(QStringLiteral("Thảo Сидоров")));
    for (const contactGroup& group : getContactManager()->m_listGroup)
        QVERIFY2(group.m_listMember.size() >= 300 / 8, group.m_strName.c_str());

    // The three hundredth contact is the last one Add takes.
    QTest::mouseClick(barButton("frame", "Options"), Qt::LeftButton);
    BoxWatch watch([](QWidget*) { press(Qt::Key_F1); });
    QTest::mouseClick(barButton("optionframe", "Add"), Qt::LeftButton);
    QVERIFY(watch.seen);
    QVERIFY(!watch.timedOut);
    QCOMPARE(watch.title, QStringLiteral("Error"));
    QVERIFY(topIs(m_phone->phoneBook()));
}

void tst_simulator::themePicturesReadBackAsDrawn_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<uint>("colour");
    // Pictures of more than 256 colours, written with their rows as they are.
    QTest::newRow("dial, corner") << "button/btn_dial_bg_b01.png" << QSize(150, 150) << QPoint(0, 0) << 0x00000000u;
    QTest::newRow("dial, face") << "button/btn_dial_bg_b01.png" << QSize(150, 150) << QPoint(20, 20) << 0xff2a9d8fu;
    QTest::newRow("dial, glyph") << "button/btn_dial_bg_b01.png" << QSize(150, 150) << QPoint(75, 75) << 0xffffffffu;
    QTest::newRow("dial disabled") << "button/btn_dial_bg_b03.png" << QSize(150, 150) << QPoint(20, 20) << 0xff6c757du;
    QTest::newRow("home tile") << "general/home_phonebook.png" << QSize(96, 96) << QPoint(10, 48) << 0xff2a9d8fu;
    // Pictures written with a colour table.
    QTest::newRow("top bar") << "general/gen_top_bg.png" << QSize(800, 50) << QPoint(400, 0) << 0xff366aa6u;
    QTest::newRow("tab, corner") << "grouplist/gl_select_hd.png" << QSize(148, 46) << QPoint(0, 0) << 0x00000000u;
    QTest::newRow("tab") << "grouplist/gl_select_hd.png" << QSize(148, 46) << QPoint(74, 23) << 0xff3a86ffu;
}

void tst_simulator::themePicturesReadBackAsDrawn()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(QPoint, at);
    QFETCH(uint, colour);
    QTemporaryDir theme;
    QVERIFY(drawThemePictures(theme.path()));
    const QImage picture(theme.filePath(file));
    QCOMPARE(picture.size(), size);
    QCOMPARE(QString::number(picture.pixel(at), 16), QString::number(colour, 16));
}

QTEST_MAIN(tst_simulator)
#include "tst_simulator.moc"
