// The group manager: lists the contact groups with their rings and adds,
// renames, re-rings and deletes groups.
#pragma once

#include "MyWidget.h"
#include "contactmodel.h"

class Ui_dlgGroupManager;
class qSoftKeyBar;
class soundPreview;
class QTableWidgetItem;

class dlgGroupManager : public MyWidget {
    Q_OBJECT
public:
    explicit dlgGroupManager(QWidget* parent = nullptr);
    ~dlgGroupManager() override;

private:
    Ui_dlgGroupManager* m_pUi = nullptr;
    contactGroup* m_pNewGroup = nullptr;
    qSoftKeyBar* m_pSoftKeyBar = nullptr;
    soundPreview* m_pPreview = nullptr;
};
