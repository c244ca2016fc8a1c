// The simulator's remote phone book: the module's dialog opened on the
// simulator's own directory server, or on a server given on the command line.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class SimRemoteServer;
class dlgRemotePhoneBook;

class SimRemoteBook {
public:
    // firstPageUrl empty: the built-in demo server is started and its main
    // menu is the first page.
    explicit SimRemoteBook(const QString& firstPageUrl);
    ~SimRemoteBook();

    // Shows the dialog on the first page; an open book is only brought to
    // the front.
    void open();
    dlgRemotePhoneBook* dialog() const { return m_pDialog.get(); }
    QByteArray firstPageUrl() const { return m_firstPageUrl; }

private:
    std::unique_ptr<SimRemoteServer> m_pServer;
    std::unique_ptr<dlgRemotePhoneBook> m_pDialog;
    QByteArray m_firstPageUrl;
};
