// Entering a page of 2,000 directory entries in the remote phone book, from
// the request to the rows on screen, beside the download and parse of the
// same page alone. Both come from the simulator's directory server on
// 127.0.0.1, which makes the page once and then sends the same bytes.
#include "SimRemoteServer.h"
#include "SimThemePictures.h"
#include "benchsupport.h"
#include "kor_file.h"

#include "modRemotePhoneBook/dataRemoteContact.h"
#include "modRemotePhoneBook/dlgRemotePhoneBook.h"

#include <QApplication>
#include <QFrame>
#include <QTableWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kEntries = 2000;

struct Fixture {
    std::unique_ptr<SimRemoteServer> server;
    std::unique_ptr<dlgRemotePhoneBook> dialog;
    QByteArray url;

    Fixture()
    {
        benchSupport::phoneRoot();
        // The dialog shows its theme pictures as on a phone.
        drawThemePictures(phonePath("/phone/resource/theme/default/bmp"));
        server.reset(new SimRemoteServer);
        url = server->url("/directory?size=" + QByteArray::number(kEntries));
        dialog.reset(new dlgRemotePhoneBook(nullptr));
        dialog->show();
        // On screen and drawn before the first entry, as a dialog the user
        // enters pages in is. A window not yet exposed draws the rows of the
        // warm-up's entry only at the next entry, which then pays for them.
        while (!dialog->windowHandle() || !dialog->windowHandle()->isExposed())
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

Fixture* g_fixture = nullptr;

bool enteredInDialog(Fixture& f)
{
    QFrame* overlay = f.dialog->findChild<QFrame*>(QStringLiteral("frmLoading"));
    f.dialog->EnterURLPage(f.url.constData(), "Directory", nullptr, 0);
    while (!overlay->isHidden())
        QCoreApplication::processEvents();
    // The rows painted as well.
    QCoreApplication::processEvents();
    return f.dialog->findChild<QTableWidget*>(QStringLiteral("viewItems"))->rowCount() == kEntries;
}

// Leaving the page (discarding it and its rows) is outside the timings, the
// emptied list drawn as well: the list lays itself out and is drawn when
// the event loop next runs, which was inside the next entry's timing.
benchSupport::Side enteredPage()
{
    Fixture& f = *g_fixture;
    return {[&f] {
                if (!enteredInDialog(f))
                    std::abort();
            },
            [&f] {
                f.dialog->DoCleanUp();
                QCoreApplication::processEvents();
                QCoreApplication::processEvents();
            }};
}

benchSupport::Side loadedPage()
{
    Fixture& f = *g_fixture;
    return {[&f] {
                if (!DataManager::LoadManger(f.url.constData(), "Directory", nullptr)
                    || DataManager::GetCurPage()->m_listRemoteItem.GetCount() != kEntries)
                    std::abort();
            },
            [] { DataManager::EmptyManger(); }};
}

}  // namespace

int main(int argc, char** argv)
{
    benchSupport::phoneRoot();  // before anything reads a phone path
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
    QApplication app(argc, argv);
    Fixture fixture;
    g_fixture = &fixture;
    // The server makes the page at the first request.
    if (!DataManager::LoadManger(fixture.url.constData(), "Directory", nullptr))
        return 1;
    DataManager::EmptyManger();
    benchSupport::compare("BM_EnterDirectoryPage", "2,000 entries entered, rows shown", "download and parse", 2.0,
                          enteredPage, loadedPage);
    const int result = benchSupport::run(argc, argv);
    g_fixture = nullptr;
    return result;
}
