// A host program's first contact with the installed module: built against the
// installed headers, it takes the address of every entry point the host calls
// and makes each dialog the host makes, so that linking shows they are all
// exported; run, it shows that the installed libraries load.
#include "PopupDialog.h"
#include "contactstore.h"
#include "dlgContactEditor.h"
#include "dlgPhoneBook.h"
#include "modRemotePhoneBook/dlgRemotePhoneBook.h"

#include <cstdio>

namespace {

template <class T>
QWidget* make(QWidget* parent)
{
    return new T(parent);
}

}  // namespace

int main(int argc, char**)
{
    void (*const hooks[])(contactItem*) = {afterContactAdded, afterContactEdited, beforeContactRemoved};
    void (*const groupHooks[])(contactGroup*) = {afterGroupAdded, afterGroupEdited, beforeGroupRemoved};
    QWidget* (*const dialogs[])(QWidget*) = {make<dlgPhoneBook>, make<dlgRemotePhoneBook>, make<dlgContactEditor>};
    bool (dlgRemotePhoneBook::*showUp)(const char*, const char*) = &dlgRemotePhoneBook::ShowUp;
    contactManager* (*store)() = getContactManager;
    void (*save)() = saveContactManager;
    void (*reload)() = updateAllContacts;
    QString (*nameByNumber)(const char*) = getContactDisplayNameByNum;
    dlgContactEditor* (*editor)(int, int) = PopupDialog<dlgContactEditor>;

    // The calls are there for the link; run, the program is given no
    // argument and only has to start.
    if (argc > 1) {
        hooks[0](nullptr);
        groupHooks[0](nullptr);
        dialogs[0](nullptr);
        (static_cast<dlgRemotePhoneBook*>(dialogs[1](nullptr))->*showUp)("", "");
        store();
        save();
        reload();
        nameByNumber("");
        editor(1, 0);
    }
    std::printf("phone book dialog: %s\n", getPhoneBookDialog() ? "made" : "none yet");
    return getPhoneBookDialog() ? 1 : 0;
}
