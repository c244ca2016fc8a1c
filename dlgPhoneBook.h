// The local phone book (being built: only what the store's hooks reach).
#pragma once

#include "contactmodel.h"
#include "kor_thread.h"

#include <QDialog>

class dlgPhoneBook : public QDialog, public KOR_MsgQueueHelper::chMsgProcesser {
    Q_OBJECT
public:
    explicit dlgPhoneBook(QWidget* parent = nullptr);
    ~dlgPhoneBook() override;

    bool ResetContactViewsByContactManager(contactManager* pStore);
    void updateAfterGroupItemAdded(contactGroup* pGroup);
    void updateAfterGroupItemChanged(contactGroup* pGroup);
    void updateBeforeGroupItemRemoved(contactGroup* pGroup);
    void updateAfterContactItemAdded(contactItem* pContact);
    void updateAfterContactItemChanged(contactItem* pContact);
    void updateBeforeContactItemRemoved(contactItem* pContact);
};

// The phone-book dialog, or null when there is none.
dlgPhoneBook* getPhoneBookDialog();
