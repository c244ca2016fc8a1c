/*
 * Opens the remote phone book and finds its first page, starting the demo server only when no
 * address was given. Dialog and server are made once and reused.
 */
#include "SimRemoteBook.h"

#include "SimRemoteServer.h"

#include "modRemotePhoneBook/dlgRemotePhoneBook.h"

#include <cstdio>

SimRemoteBook::SimRemoteBook(const QString& firstPageUrl) : m_givenUrl(firstPageUrl) {}

// Defined here because the unique_ptr members need the complete types to delete them.
SimRemoteBook::~SimRemoteBook() = default;

QByteArray SimRemoteBook::firstPageUrl()
{
    if (!m_givenUrl.isEmpty())
        return m_givenUrl.toUtf8();
    // A server that could not listen is kept: the message appears once, and later openings get an
    // empty address too.
    if (!m_pServer) {
        m_pServer.reset(new SimRemoteServer);
        if (!m_pServer->isListening())
            std::fprintf(stderr, "phonebook-sim: the demo directory server could not listen on 127.0.0.1\n");
    }
    return m_pServer->isListening() ? m_pServer->url("/") : QByteArray();
}

void SimRemoteBook::open()
{
    if (!m_pDialog)
        m_pDialog.reset(new dlgRemotePhoneBook(nullptr));
    dlgRemotePhoneBook* dialog = m_pDialog.get();
    if (dialog->isVisible()) {
        dialog->raise();
        dialog->activateWindow();
        return;
    }
    dialog->show();
    // A book closed by the window system rather than by its own keys may
    // still hold its pages.
    dialog->DoCleanUp();
    dialog->ShowUp(firstPageUrl().constData(), "Remote Phone Book");
}
