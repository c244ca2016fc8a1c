// The simulator's remote phone book: the module's dialog opened on the
// simulator's own directory server, or on a server given on the command line.
// Nothing is made before the book is first opened: many starts never open it.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class SimRemoteServer;
class dlgRemotePhoneBook;

class SimRemoteBook {
public:
    // firstPageUrl empty: the built-in demo server is started at the first
    // opening and its main menu is the first page.
    explicit SimRemoteBook(const QString& firstPageUrl);
    ~SimRemoteBook();

    // Shows the dialog on the first page, making it (and the demo server)
    // the first time; an open book is only brought to the front.
    void open();
    // Null until the book was first opened.
    dlgRemotePhoneBook* dialog() const { return m_pDialog.get(); }

private:
    QByteArray firstPageUrl();

    std::unique_ptr<SimRemoteServer> m_pServer;
    std::unique_ptr<dlgRemotePhoneBook> m_pDialog;
    QString m_givenUrl;
};
