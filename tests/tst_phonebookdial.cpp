// Dialling from the local phone book: the account page and how it follows
// the call engine's accounts, every control that dials with its account and
// call kind, which number a contact is dialled with, the editor a contact
// with several numbers opens (its dial buttons finish the first request),
// and the messages of a contact without a number and of a refused call.
#include "PopupDialog.h"
#include "contactstore.h"
#include "dlgContactEditor.h"
#include "dlgPhoneBook.h"
#include "hostcontrol.h"
#include "kor_thread.h"
#include "phone_call.h"
#include "phonebookprobe.h"
#include "qButtonBar.h"
#include "qSoftKeyBar.h"
#include "testsupport.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

// User settings file, given to hostControl::setSetting for KeyAsSend and emptied again through
// m_root in cleanup().
const char* const kUserIni = "/rundata/config/user/user.ini";

// One dial request cut down to what the tests compare. Account -1 means the control chose no
// account. The kinds expected below are 0 voice, 1 video, 2 PSTN, -1 for the dial button and send
// keys, and -2 for an account button.
struct Call {
    QByteArray number;
    int account;
    int type;
    bool operator==(const Call& other) const
    {
        return number == other.number && account == other.account && type == other.type;
    }
};

// Copies the host's record in the order the calls were made, so a comparison checks sequence as
// well as content. Refused calls are in it too, as refusedCall() relies on.
QList<Call> callsAsked()
{
    QList<Call> calls;
    for (const auto& call : hostControl::calls())
        calls << Call{call.number, call.account, call.type};
    return calls;
}

// QCOMPARE finds this overload through the argument's namespace and prints it when two calls
// differ. QtTest takes ownership of the returned buffer and frees it.
char* toString(const Call& call)
{
    return QTest::toString(QStringLiteral("%1 via %2 kind %3")
                               .arg(QString::fromUtf8(call.number))
                               .arg(call.account)
                               .arg(call.type));
}

// Accounts as the rows below write them: "id:status:user@server" entries
// separated by "|", "id:-1" for an id without an account, "id:silent" for
// an id the engine does not answer for.
void setAccounts(const QString& accounts)
{
    // Tests call this again in mid-run to change the accounts, so ids missing from the new text
    // must not keep their earlier record.
    hostControl::clearAccounts();
    // Skipping empty parts lets "" mean no accounts at all. Otherwise the split would give one
    // empty entry, and reading its second field would run past the end.
    for (const QString& entry : accounts.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        const int id = parts.at(0).toInt();
        hostControl::AccountRecord record;
        record.id = id;
        if (parts.at(1) == QLatin1String("silent")) {
            record.answers = false;
        } else if (parts.at(1) == QLatin1String("-1")) {
            // The record is still stored under the id asked for, but reports -1 as its own id.
            // That differs from "silent", where the host gives no answer.
            record.id = -1;
        } else {
            record.status = parts.at(1).toInt();
            const QStringList address = parts.at(2).split(QLatin1Char('@'));
            record.user = address.at(0).toUtf8();
            record.server = address.at(1).toUtf8();
        }
        hostControl::setAccount(id, record);
    }
}

}  // namespace

// Each test sets up accounts and contacts first, then opens the phone book into m_pDialog, then
// presses controls and compares what the host recorded. init() and cleanup() run around every data
// row, so rows don't share accounts, contacts or settings.
class tst_phonebookdial : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void accountPage_data();
    void accountPage();
    void accountChangeRefreshesOpenPage();
    void accountNotificationsWhileShown();

    void controls_data();
    void controls();
    void numberChosen_data();
    void numberChosen();
    void editorFinishesRequest_data();
    void editorFinishesRequest();
    void refusedCall_data();
    void refusedCall();
    void softKeyDialsOnlyUnderItsName_data();
    void softKeyDialsOnlyUnderItsName();

private:
    // Built afresh on each call, because m_pDialog is a different object, or null, from one row to
    // the next.
    PhoneBookProbe probe() const { return PhoneBookProbe(m_pDialog.get()); }
    void openAccountPage();
    // The texts of the account buttons shown, top to bottom.
    QStringList accountButtonTexts() const;
    QPushButton* accountButton(int index) const;
    // Presses one of the controls that dial (the names of controls_data).
    void activate(const QString& control);
    dlgContactEditor* shownEditor() const;

    // Declared before the dialog so that it is destroyed after it.
    TestRoot m_root;
    std::unique_ptr<dlgPhoneBook> m_pDialog;
};

void tst_phonebookdial::initTestCase()
{
    // Written once, before a phone book is opened. accountPage() expects a non-null icon of 35 by
    // 35 on the account buttons.
    m_root.writePicture(QStringLiteral("/phone/resource/theme/default/bmp/button/btn_dss_fg02.png"), Qt::green,
                        QSize(35, 35));
}

void tst_phonebookdial::init()
{
    hostControl::reset();
    // Leaves a single group, which the tests reach as storeGroup(0).
    resetContactStore({"Work"});
}

void tst_phonebookdial::cleanup()
{
    // The order matters: the editor holds a pointer to a store contact, so it is hidden and the
    // phone book destroyed before the store is reset.
    hideContactEditor();
    m_pDialog.reset();
    resetContactStore({});
    // Drops a KeyAsSend value set by activate(), which would otherwise carry over into the next
    // row.
    m_root.write(QString::fromLatin1(kUserIni), QByteArray());
}

void tst_phonebookdial::openAccountPage()
{
    QPushButton* account = findBarButton(m_pDialog.get(), "frame", "Account");
    // A failed check here returns from this helper alone. The calling test goes on, with the
    // failure already recorded.
    QVERIFY(account);
    QTest::mouseClick(account, Qt::LeftButton);
    // The page is recognised by its object name, so its position in the stack may change without
    // breaking the tests.
    auto* pages = qobject_cast<QStackedWidget*>(probe().child("stkWgtPage"));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("wgtAccountPage"));
}

QPushButton* tst_phonebookdial::accountButton(int index) const
{
    qButtonBar* bar = findButtonBar(m_pDialog.get(), "accountframe");
    // The index counts button positions, not account ids: with accounts 0 and 2 usable, button 1
    // belongs to account 2.
    qButtonBtn* button = bar ? bar->GetButtonByIndex(index) : nullptr;
    return button ? button->GetButton() : nullptr;
}

QStringList tst_phonebookdial::accountButtonTexts() const
{
    QStringList texts;
    for (int i = 0; i < 4; ++i) {
        QPushButton* button = accountButton(i);
        // Visibility is judged relative to the dialog, so a button hidden itself or through a
        // parent inside the dialog is left out. Call openAccountPage() before this.
        if (button && button->isVisibleTo(m_pDialog.get()))
            texts << button->text();
    }
    return texts;
}

dlgContactEditor* tst_phonebookdial::shownEditor() const
{
    // The editor object can exist while hidden, so being visible is what counts as opened.
    dlgContactEditor* editor = PopupDialog<dlgContactEditor>(0, 0);
    return editor && editor->isVisible() ? editor : nullptr;
}

void tst_phonebookdial::activate(const QString& control)
{
    if (control == QLatin1String("dial button")) {
        QTest::mouseClick(qobject_cast<QPushButton*>(probe().child("btnDialout")), Qt::LeftButton);
    } else if (control.startsWith(QLatin1String("soft key "))) {
        // "soft key " is nine characters long, so "soft key 2" leaves "2" as the key index.
        QVERIFY(pressSoftKey(m_pDialog.get(), control.mid(9).toInt()));
    } else if (control == QLatin1String("first account button")) {
        openAccountPage();
        QTest::mouseClick(accountButton(0), Qt::LeftButton);
    } else if (control == QLatin1String("# (KeyAsSend 1)")) {
        // The setting changes while the phone book is already open, so these rows also require the
        // new value to be in force at the key press.
        hostControl::setSetting(kUserIni, "KeyAsSend", "eType", QStringLiteral("1"));
        pressKey(m_pDialog.get(), Qt::Key_NumberSign);
    } else if (control == QLatin1String("* (KeyAsSend 2)")) {
        hostControl::setSetting(kUserIni, "KeyAsSend", "eType", QStringLiteral("2"));
        pressKey(m_pDialog.get(), Qt::Key_Asterisk);
    } else {
        // A misspelt control name must fail here, or a row that expects no call could pass without
        // pressing anything.
        QFAIL(qPrintable(control));
    }
}

// --- Account page ----------------------------------------------------------------------

void tst_phonebookdial::accountPage_data()
{
    QTest::addColumn<QString>("accounts");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("dialled");  // the account each button dials through
    // Of the statuses used in these rows, 2 and 5 give a button while 0 and 1 do not. The second
    // button dials account 2, so a button's position must not be taken for its account.
    QTest::newRow("0 and 2 usable, 1 on another status")
        << "0:2:1001@pbx.org|1:1:1002@pbx.org|2:2:1003@pbx.org|3:0:1004@pbx.org"
        << QStringList{"1001@pbx.org", "1003@pbx.org"} << QList<int>{0, 2};
    // An id of -1 ends the listing: account 2 has status 2 and account 3 status 5, yet neither
    // gets a button.
    QTest::newRow("account 1 answers -1") << "0:2:a@b|1:-1|2:2:c@d|3:5:e@f" << QStringList{"a@b"} << QList<int>{0};
    // An unanswered id ends the listing in the same way, so account 2 is missing here as well.
    QTest::newRow("no answer for account 1") << "0:2:a@b|1:silent|2:2:c@d" << QStringList{"a@b"} << QList<int>{0};
    QTest::newRow("status 5, packed to the top") << "0:1:a@b|1:5:c@d" << QStringList{"c@d"} << QList<int>{1};
    QTest::newRow("13 bytes") << "0:2:1001@pbxx.org" << QStringList{"1001@pbxx..."} << QList<int>{0};
    // The cut counts characters, not bytes: "Jürgen@pb" is nine characters but ten bytes in UTF-8.
    // Cutting at nine bytes would lose the "b".
    QTest::newRow("two-byte character at the cut")
        << QString::fromUtf8("0:2:Jürgen@pbx.org") << QStringList{QString::fromUtf8("Jürgen@pb...")} << QList<int>{0};
    QTest::newRow("four accounts") << "0:2:a@b|1:5:c@d|2:2:e@f|3:5:g@h" << QStringList{"a@b", "c@d", "e@f", "g@h"}
                                   << QList<int>{0, 1, 2, 3};
    // With no buttons the loop in accountPage() does not run, so this row checks the empty page
    // and its back button.
    QTest::newRow("no accounts") << "" << QStringList{} << QList<int>{};
}

void tst_phonebookdial::accountPage()
{
    QFETCH(QString, accounts);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, dialled);
    setAccounts(accounts);
    // A contact with a single number is dialled at once; a second number would open the editor
    // instead and no call would be recorded.
    addStoreContact(storeGroup(0), "Ann", "100");
    m_pDialog = openPhoneBook();
    openAccountPage();
    QCOMPARE(accountButtonTexts(), texts);
    QVERIFY(probe().child("btnActsBack")->isVisible());

    for (int i = 0; i < dialled.size(); ++i) {
        QPushButton* button = accountButton(i);
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->iconSize(), QSize(35, 35));
        // The style's pictures are found under the phone root.
        QVERIFY(button->styleSheet().contains(m_root.file("/phone/resource/theme/default/bmp/button/"
                                                          "btn_normal_bg_m01.png")));
        QVERIFY(button->styleSheet().contains(QLatin1String("text-align : left")));

        // Forgets the previous button's call, so the comparison below sees just the one made by
        // this press.
        hostControl::clearCalls();
        QTest::mouseClick(button, Qt::LeftButton);
        // The inner parentheses keep the commas of Call{...} from being read as separators of
        // macro arguments.
        QCOMPARE(callsAsked(), QList<Call>{(Call{"100", dialled.at(i), -2})});
    }
}

void tst_phonebookdial::accountChangeRefreshesOpenPage()
{
    setAccounts("0:2:a@b|1:1:c@d|2:2:e@f");
    addStoreContact(storeGroup(0), "Ann", "100");
    m_pDialog = openPhoneBook();
    openAccountPage();
    QCOMPARE(accountButtonTexts(), (QStringList{"a@b", "e@f"}));

    // Accounts 0 and 2 go, account 1 registers: one button, now dialling
    // account 1.
    setAccounts("0:1:a@b|1:2:c@d|2:1:e@f");
    // The message arrives through the event loop, so the next check polls until the texts change.
    // The accounts must be replaced before posting, as the refresh reads them.
    hostControl::postAccountChange();
    QTRY_COMPARE(accountButtonTexts(), QStringList{"c@d"});
    QCOMPARE(qobject_cast<QStackedWidget*>(probe().child("stkWgtPage"))->currentWidget()->objectName(),
             QStringLiteral("wgtAccountPage"));
    // The button in first place dialled account 0 before the change. Pressing it shows that its
    // account was refreshed along with its text.
    QTest::mouseClick(accountButton(0), Qt::LeftButton);
    QCOMPARE(callsAsked(), QList<Call>{(Call{"100", 1, -2})});

    // Other messages are left to other receivers.
    setAccounts("");
    // The accounts are emptied first, so a refresh wrongly set off by this message would show as a
    // missing button. The false result leaves the message unclaimed.
    KOR_MsgQueueHelper::msgObject saved;
    saved.message = MSG_CONTACT_DATA_SAVED;
    QVERIFY(!static_cast<chMsgProcesser*>(m_pDialog.get())->TryThreadMessage(saved));
    QCOMPARE(accountButtonTexts(), QStringList{"c@d"});
}

void tst_phonebookdial::accountNotificationsWhileShown()
{
    setAccounts("0:2:a@b");
    m_pDialog = openPhoneBook();
    // The phone book is registered for account messages from being shown until it is hidden or
    // destroyed; the counts below follow that.
    QCOMPARE(hostControl::accountNotifyReceiverCount(), 1);

    // A change while the phone book is hidden does not reach it, and showing
    // it again does not look: the page shows the change at the next message.
    m_pDialog->hide();
    QCOMPARE(hostControl::accountNotifyReceiverCount(), 0);
    setAccounts("0:2:a@b|1:2:c@d");
    hostControl::postAccountChange();
    // Delivers whatever was posted now, while the phone book is hidden, so that a late arrival
    // cannot refresh it after it is shown again.
    QCoreApplication::processEvents();
    QVERIFY(showActive(m_pDialog.get()));
    QCOMPARE(hostControl::accountNotifyReceiverCount(), 1);
    openAccountPage();
    // Opening the account page does not read the accounts again either, so account 1 is still
    // missing.
    QCOMPARE(accountButtonTexts(), QStringList{"a@b"});
    hostControl::postAccountChange();
    QTRY_COMPARE(accountButtonTexts(), (QStringList{"a@b", "c@d"}));

    // Destroyed while still shown, so the registration has to end without a hide() call from the
    // test.
    m_pDialog.reset();
    QCOMPARE(hostControl::accountNotifyReceiverCount(), 0);
}

// --- Dialling --------------------------------------------------------------------------

void tst_phonebookdial::controls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("account");
    QTest::addColumn<int>("type");
    QTest::newRow("dial button") << "dial button" << -1 << -1;
    QTest::newRow("Video Call") << "soft key 0" << -1 << 1;
    QTest::newRow("Voice Call") << "soft key 1" << -1 << 0;
    QTest::newRow("PSTN Call") << "soft key 2" << -1 << 2;
    // The one control here that names an account: 2, the first usable one in controls(), with kind
    // -2.
    QTest::newRow("account button") << "first account button" << 2 << -2;
    QTest::newRow("# as send key") << "# (KeyAsSend 1)" << -1 << -1;
    QTest::newRow("* as send key") << "* (KeyAsSend 2)" << -1 << -1;
}

void tst_phonebookdial::controls()
{
    QFETCH(QString, control);
    QFETCH(int, account);
    QFETCH(int, type);
    // Needed for the "PSTN Call" row: without PSTN, soft key 2 has another function, as
    // softKeyDialsOnlyUnderItsName_data() shows.
    hostControl::setPstnEnabled(true);
    // The first button shows account 2, the first usable one.
    setAccounts("0:1:a@b|1:0:c@d|2:2:e@f");
    // Bob is added before Ann, yet one Down press has to reach him. A call to 100 would mean that
    // the control used Ann and not the current contact.
    contactItem* bob = addStoreContact(storeGroup(0), "Bob", QString());
    bob->m_strFamilyNumber = "300";
    addStoreContact(storeGroup(0), "Ann", "100");
    m_pDialog = openPhoneBook();
    // Bob, the current contact, has only a family number: dialled at once.
    pressKey(m_pDialog.get(), Qt::Key_Down);
    // Drops traces left from opening, so the DoCallOut line checked below comes from the control
    // itself.
    hostControl::clearTraces();
    activate(control);

    QCOMPARE(callsAsked(), QList<Call>{(Call{"300", account, type})});
    QVERIFY(hostControl::messageBoxes().isEmpty());
    QVERIFY(!shownEditor());
    QVERIFY(hostControl::traces().contains(QStringLiteral("2: ==dlgPhoneBook::DoCallOut:%1 ").arg(account)));
}

// Office, mobile and family numbers are counted. One is dialled directly, two or more open the
// editor, and none gives the "invalid" message.
void tst_phonebookdial::numberChosen_data()
{
    QTest::addColumn<QString>("office");
    QTest::addColumn<QString>("mobile");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("outcome");  // a number dialled, "editor" or "invalid"
    QTest::newRow("office only") << "100" << "" << "" << "" << "100";
    QTest::newRow("mobile only") << "" << "101" << "" << "" << "101";
    QTest::newRow("family only") << "" << "" << "102" << "" << "102";
    // The other number is never dialled, nor counted.
    QTest::newRow("mobile and other") << "" << "101" << "" << "103" << "101";
    QTest::newRow("other only") << "" << "" << "" << "103" << "invalid";
    QTest::newRow("no number") << "" << "" << "" << "" << "invalid";
    QTest::newRow("office and family") << "100" << "" << "102" << "" << "editor";
    QTest::newRow("all three") << "100" << "101" << "102" << "103" << "editor";
}

void tst_phonebookdial::numberChosen()
{
    QFETCH(QString, office);
    QFETCH(QString, mobile);
    QFETCH(QString, family);
    QFETCH(QString, other);
    QFETCH(QString, outcome);
    // Makes translated text differ from its source text, so the plain wording expected below
    // proves that the message bypasses translation.
    hostControl::setPseudoTranslation(true);
    contactItem* ann = addStoreContact(storeGroup(0), "Ann", office);
    ann->m_strMobileNumber = fromQString(mobile);
    ann->m_strFamilyNumber = fromQString(family);
    ann->m_strOtherNumber = fromQString(other);
    m_pDialog = openPhoneBook();
    activate("dial button");

    if (outcome == QLatin1String("invalid")) {
        QVERIFY(callsAsked().isEmpty());
        // Shown as it stands, untranslated.
        QCOMPARE(messageBoxesShown(m_pDialog.get()),
                 QStringList{"Note | The contact number is invalid! | kind 0 | last -1 | over it"});
    } else if (outcome == QLatin1String("editor")) {
        QVERIFY(callsAsked().isEmpty());
        QVERIFY(hostControl::messageBoxes().isEmpty());
        dlgContactEditor* editor = shownEditor();
        QVERIFY(editor);
        // Compares pointers: the editor must show the store's own contact, not another with equal
        // fields.
        QCOMPARE(editor->contact(), ann);
        // In view mode: the fields read-only, the dial buttons shown.
        QVERIFY(!editor->findChild<QWidget*>("editName")->isEnabled());
        QVERIFY(editor->findChild<QWidget*>("btnDialOffice")->isVisible());
    } else {
        QCOMPARE(callsAsked(), QList<Call>{(Call{outcome.toUtf8(), -1, -1})});
        QVERIFY(hostControl::messageBoxes().isEmpty());
        QVERIFY(!shownEditor());
    }
}

void tst_phonebookdial::editorFinishesRequest_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("account");
    QTest::addColumn<int>("type");
    QTest::newRow("Video Call") << "soft key 0" << -1 << 1;
    QTest::newRow("account button") << "first account button" << 1 << -2;
    QTest::newRow("dial button") << "dial button" << -1 << -1;
}

void tst_phonebookdial::editorFinishesRequest()
{
    QFETCH(QString, control);
    QFETCH(int, account);
    QFETCH(int, type);
    // Account 0 has status 0 and gets no button, so the first account button belongs to account 1.
    setAccounts("0:0:a@b|1:2:c@d");
    contactItem* ann = addStoreContact(storeGroup(0), "Ann", "100");
    // The second number makes the phone book open the editor rather than dial, which leaves the
    // request waiting for a choice of number.
    ann->m_strFamilyNumber = "102";
    m_pDialog = openPhoneBook();
    activate(control);
    QVERIFY(callsAsked().isEmpty());
    dlgContactEditor* editor = shownEditor();
    QVERIFY(editor);

    // Two presses show that the request outlives its first call. After "Video Call" they give 102
    // and then 100, both with account -1 and kind 1.
    QTest::mouseClick(editor->findChild<QPushButton*>("btnDialFamily"), Qt::LeftButton);
    QTest::mouseClick(editor->findChild<QPushButton*>("btnDialOffice"), Qt::LeftButton);
    QCOMPARE(callsAsked(), (QList<Call>{Call{"102", account, type}, Call{"100", account, type}}));
    QVERIFY(hostControl::messageBoxes().isEmpty());
}

void tst_phonebookdial::refusedCall_data()
{
    QTest::addColumn<bool>("throughEditor");
    QTest::newRow("phone book") << false;
    QTest::newRow("editor opened by the phone book") << true;
}

void tst_phonebookdial::refusedCall()
{
    QFETCH(bool, throughEditor);
    hostControl::setPseudoTranslation(true);
    // The host still records a refused call, so the test can check both the number asked for and
    // the message that follows.
    hostControl::setCallRefused(true);
    contactItem* ann = addStoreContact(storeGroup(0), "Ann", "100");
    // A second number sends the request through the editor; with the office number alone the phone
    // book dials by itself.
    if (throughEditor)
        ann->m_strMobileNumber = "101";
    m_pDialog = openPhoneBook();
    activate("dial button");
    QWidget* parent = m_pDialog.get();
    if (throughEditor) {
        // The message is looked for over the window that made the call, here the editor instead of
        // the phone book.
        parent = shownEditor();
        QVERIFY(parent);
        QTest::mouseClick(parent->findChild<QPushButton*>("btnDialMobile"), Qt::LeftButton);
    }
    QCOMPARE(callsAsked(), QList<Call>{(Call{throughEditor ? "101" : "100", -1, -1})});
    // Unlike the invalid number message, this one is expected in translated form.
    QCOMPARE(messageBoxesShown(parent), QStringList{translatedNotice("Error", "Dial Fail!", 0)});
}

void tst_phonebookdial::softKeyDialsOnlyUnderItsName_data()
{
    QTest::addColumn<bool>("pstn");
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("key");
    // "-" stands for no renaming because the empty string is a real case, the blanked key.
    QTest::addColumn<QString>("name");  // given to the key first; "-": left as set up
    QTest::addColumn<int>("type");      // of the call made; none: -9
    QTest::newRow("Video Call") << false << QByteArray("on_click_btnVideoCall") << 0 << "-" << 1;
    // The name differs from "Video Call" in letter case alone, so this row requires an exact
    // match.
    QTest::newRow("video key under another name")
        << false << QByteArray("on_click_btnVideoCall") << 0 << "video call" << -9;
    QTest::newRow("voice key blanked") << false << QByteArray("on_click_btnVoiceCall") << 1 << "" << -9;
    // Without PSTN, key 2 carries another name, so running the PSTN slot must not dial.
    QTest::newRow("PSTN slot, key 2 switches input method")
        << false << QByteArray("on_click_btnPstn") << 2 << "-" << -9;
    QTest::newRow("PSTN slot, key 2 dials PSTN") << true << QByteArray("on_click_btnPstn") << 2 << "-" << 2;
}

void tst_phonebookdial::softKeyDialsOnlyUnderItsName()
{
    QFETCH(bool, pstn);
    QFETCH(QByteArray, slot);
    QFETCH(int, key);
    QFETCH(QString, name);
    QFETCH(int, type);
    // Set before the phone book opens, so that the setting is in place when key 2 gets its name.
    hostControl::setPstnEnabled(pstn);
    addStoreContact(storeGroup(0), "Ann", "100");
    m_pDialog = openPhoneBook();
    if (name != QLatin1String("-"))
        findSoftKeyBar(m_pDialog.get())->GetButtonByIndex(key)->m_strName = name;
    // As a press that reaches the slot whatever the key is named now.
    QVERIFY(QMetaObject::invokeMethod(m_pDialog.get(), slot.constData()));
    // -9 is not a kind used by any call in these tests; it selects the empty list, meaning that
    // nothing may be dialled.
    QCOMPARE(callsAsked(), type == -9 ? QList<Call>{} : QList<Call>{(Call{"100", -1, type})});
}

// The class is declared in a .cpp file, so the moc output included below is needed for its slots
// to be found and run.
QTEST_MAIN(tst_phonebookdial)
#include "tst_phonebookdial.moc"
