// Which accounts the account pages offer, and what their buttons say.
#include "accountbuttons.h"
#include "hostcontrol.h"
#include "phone_call.h"
#include "testsupport.h"

#include <QtTest>

#include <cstring>

namespace {

// Builds a record without registering it. The id is separate from the slot given to setAccount(),
// which lets a test put an account with id -1 in slot 1.
hostControl::AccountRecord account(int id, int status, const QByteArray& user = "u", const QByteArray& server = "s")
{
    hostControl::AccountRecord record;
    record.id = id;
    record.status = status;
    record.user = user;
    record.server = server;
    return record;
}

// Keeps the order of getUsableAccounts(), so comparing with a list checks order as well as
// content.
QList<int> usableIds()
{
    QList<int> ids;
    for (const AccountButtonInfo& info : getUsableAccounts())
        ids << info.nAccountId;
    return ids;
}

}  // namespace

class tst_accountbuttons : public QObject {
    Q_OBJECT
private slots:
    // Accounts set by one test or data row would otherwise still be there for the next.
    void init() { hostControl::reset(); }

    void usableAccountsInIdOrder();
    void walkStopsAtSilenceOrMissingAccount_data();
    void walkStopsAtSilenceOrMissingAccount();
    void buttonText_data();
    void buttonText();

private:
    // Never named by the tests: constructing it points PHONE_ROOT at a private folder before the
    // first of them runs.
    TestRoot m_root;
};

void tst_accountbuttons::usableAccountsInIdOrder()
{
    // Status 2 and 5 are expected in the result, 1 and 0 are not, which leaves ids 0 and 2 of the
    // four.
    hostControl::setAccount(0, account(0, 2));
    hostControl::setAccount(1, account(1, 1));
    hostControl::setAccount(2, account(2, 5));
    hostControl::setAccount(3, account(3, 0));
    QCOMPARE(usableIds(), (QList<int>{0, 2}));
    QVERIFY(getUsableAccounts().isEmpty() == false);

    hostControl::clearAccounts();
    QVERIFY(getUsableAccounts().isEmpty());
}

void tst_accountbuttons::walkStopsAtSilenceOrMissingAccount_data()
{
    QTest::addColumn<bool>("answers");
    QTest::addColumn<int>("id");
    QTest::newRow("account 1 answers -1") << true << -1;
    QTest::newRow("no answer for account 1") << false << 1;
}

void tst_accountbuttons::walkStopsAtSilenceOrMissingAccount()
{
    QFETCH(bool, answers);
    QFETCH(int, id);
    hostControl::setAccount(0, account(0, 2));
    hostControl::AccountRecord second = account(id, 2);
    second.answers = answers;
    hostControl::setAccount(1, second);
    // Accounts 2 and 3 have usable statuses, yet only 0 is expected: the walk has to end at slot 1
    // and not skip over it.
    hostControl::setAccount(2, account(2, 2));
    hostControl::setAccount(3, account(3, 5));
    QCOMPARE(usableIds(), QList<int>{0});
}

void tst_accountbuttons::buttonText_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("server");
    QTest::addColumn<QString>("text");
    QTest::newRow("12 bytes whole") << QByteArray("alice") << QByteArray("pbx.la") << "alice@pbx.la";
    QTest::newRow("13 bytes cut") << QByteArray("alice") << QByteArray("pbx.lan") << "alice@pbx...";
    QTest::newRow("two-byte characters count once") << QByteArray("Jörgen") << QByteArray("pbx.de")
                                                    << QString::fromUtf8("Jörgen@pb...");
    QTest::newRow("character at the cut kept whole") << QByteArray("abcdefgh") << QByteArray("\xe4\xb8\xad.cn")
                                                     << QString::fromUtf8("abcdefgh@...");
    QTest::newRow("three-byte character is the ninth") << QByteArray("abcdefg") << QByteArray("\xe4\xb8\xad\xe6\x96\x87.cn")
                                                       << QString::fromUtf8("abcdefg@中...");
    // Four three-byte characters plus "@s" make 14 bytes but only six characters, so all six stay
    // and the dots are still added.
    QTest::newRow("cut inside a long name") << QByteArray("\xe5\xbc\xa0\xe4\xbc\x9f\xe5\xbc\xa0\xe4\xbc\x9f")
                                            << QByteArray("s") << QString::fromUtf8("张伟张伟@s...");
    QTest::newRow("empty") << QByteArray() << QByteArray() << "@";
}

void tst_accountbuttons::buttonText()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, server);
    QFETCH(QString, text);
    tagAccountInfo info;
    // Zeroing first supplies the closing zero of both strings, since memcpy copies only the bytes
    // of the row. An empty row copies nothing and leaves an empty string.
    std::memset(&info, 0, sizeof info);
    std::memcpy(info.szUserName, user.constData(), size_t(user.size()));
    std::memcpy(info.szServer, server.constData(), size_t(server.size()));
    QCOMPARE(getAccountButtonText(info), text);
}

// This is the macro of testsupport.h, not QtTest's. That header includes QTest before redefining
// it, so the later QtTest include does not bring the stock one back.
QTEST_MAIN(tst_accountbuttons)
#include "tst_accountbuttons.moc"
