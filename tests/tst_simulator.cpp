// The simulator's seeded phone as the phone book meets it: the demo accounts
// on the account page, and the call screen's account of a call placed there.
#include "SimCallScreen.h"
#include "SimSeed.h"

#include "dlgPhoneBook.h"
#include "hostcontrol.h"
#include "phonebookprobe.h"
#include "qButtonBar.h"
#include "testsupport.h"

#include <QPushButton>
#include <QtTest>

#include <memory>

class tst_simulator : public QObject {
    Q_OBJECT
private slots:
    void demoAccountsDialFromAccountPage();

private:
    TestRoot m_root;
};

void tst_simulator::demoAccountsDialFromAccountPage()
{
    QVERIFY(simSeed::seedPhoneRoot());
    QVERIFY(hostControl::loadAccountsFromIni(simSeed::kAccountsFile));
    std::unique_ptr<dlgPhoneBook> dialog = openPhoneBook();
    QTest::mouseClick(findBarButton(dialog.get(), "frame", "Account"), Qt::LeftButton);

    // Account 0 and account 2 (status 5) are registered, account 1 is not.
    qButtonBar* bar = findButtonBar(dialog.get(), "accountframe");
    QStringList shown;
    for (int i = 0; i < bar->GetSlotCount(); ++i) {
        if (bar->GetButtonByIndex(i)->GetButton()->isVisible())
            shown << bar->GetButtonByIndex(i)->GetButton()->text();
    }
    QCOMPARE(shown, (QStringList{"1001@pbx....", "anna.schm..."}));

    QCOMPARE(PhoneBookProbe::currentName(PhoneBookProbe(dialog.get()).shownView()), QStringLiteral("Anna Schmidt"));
    QTest::mouseClick(bar->GetButtonByIndex(1)->GetButton(), Qt::LeftButton);
    QCOMPARE(hostControl::calls().size(), 1);
    QCOMPARE(SimCallScreen::describe(hostControl::calls().first()),
             QStringLiteral("Calling 2001\ncall\naccount 2: anna.schmidt@voip.example.com"));
}

QTEST_MAIN(tst_simulator)
#include "tst_simulator.moc"
