#include "SimRemoteBook.h"

#include "SimRemoteServer.h"

#include "modRemotePhoneBook/dlgRemotePhoneBook.h"

#include <cstdio>

SimRemoteBook::SimRemoteBook(const QString& firstPageUrl)
{
    if (firstPageUrl.isEmpty()) {
        m_pServer.reset(new SimRemoteServer);
        if (m_pServer->isListening())
            m_firstPageUrl = m_pServer->url("/");
        else
            std::fprintf(stderr, "phonebook-sim: the demo directory server could not listen on 127.0.0.1\n");
    } else {
        m_firstPageUrl = firstPageUrl.toUtf8();
    }
    m_pDialog.reset(new dlgRemotePhoneBook(nullptr));
}

SimRemoteBook::~SimRemoteBook() = default;

void SimRemoteBook::open()
{
    dlgRemotePhoneBook* dialog = m_pDialog.get();
    const bool wasOpen = dialog->isVisible();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    if (wasOpen)
        return;
    // A book closed by the window system rather than by its own keys may
    // still hold its pages.
    dialog->DoCleanUp();
    dialog->ShowUp(m_firstPageUrl.constData(), "Remote Phone Book");
}
