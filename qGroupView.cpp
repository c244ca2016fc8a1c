#include "qGroupView.h"

#include "contactstore.h"
#include "kor_trace.h"
#include "qLooks.h"

#include <QHeaderView>

namespace {

enum GroupViewColumn { COLUMN_NAME = 0, COLUMN_NUMBER = 1, COLUMN_MARK = 2, COLUMN_COUNT = 3 };
const int kColumnWidths[COLUMN_COUNT] = {250, 250, 66};

}  // namespace

qGroupView::qGroupView(QWidget* parent, contactGroup* pGroupData)
    : QTableWidget(parent)
    , m_pGroupData(pGroupData)
{
    setColumnCount(COLUMN_COUNT);
    for (int column = 0; column < COLUMN_COUNT; ++column)
        setColumnWidth(column, kColumnWidths[column]);
    setFontStyle(18, 75, this, true);
    SetTabWgtScrollStyle(this);
    // The dialog moves the current row itself; the keys stay with the search line.
    setFocusPolicy(Qt::NoFocus);
    SetTabWdtTransparent(this, true);
    SetTabWgtNormalProperty(this, false);
    // Light text: the list is transparent over the dark theme background.
    setWgtFontColor(this, true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setIconSize(QSize(35, 35));
    // New rows come out at their final height, so setting it per row costs no
    // relayout of the header.
    verticalHeader()->setDefaultSectionSize(GROUP_VIEW_ROW_HEIGHT);
}

qGroupView::~qGroupView() = default;

qTabItem::qTabItem() = default;
qTabItem::~qTabItem() = default;

void setContactToGroupView(qGroupView* pGroupView, contactItem* pContact, int nRow, bool bNewRow)
{
    if (!pGroupView || !pContact)
        return;
    auto* name = new QTableWidgetItem(toQString(pContact->m_strName));
    name->setData(Qt::UserRole, QVariant::fromValue(pContact));
    pGroupView->setItem(nRow, COLUMN_NAME, name);
    pGroupView->setItem(nRow, COLUMN_NUMBER, new QTableWidgetItem(getContactNumber(pContact)));
    if (bNewRow)
        pGroupView->setItem(nRow, COLUMN_MARK, new QTableWidgetItem);
}

void addContactItemToGroupView(qGroupView* pGroupView, contactItem* pContact)
{
    KOR_ASSERT(pGroupView != NULL);
    if (!pGroupView)
        return;
    const int row = pGroupView->rowCount();
    pGroupView->insertRow(row);
    pGroupView->setRowHeight(row, GROUP_VIEW_ROW_HEIGHT);
    setContactToGroupView(pGroupView, pContact, row, true);
}

contactItem* getContactFromGroupView(qGroupView* pGroupView, int nRow)
{
    if (!pGroupView)
        return nullptr;
    QTableWidgetItem* name = pGroupView->item(nRow, COLUMN_NAME);
    return name ? name->data(Qt::UserRole).value<contactItem*>() : nullptr;
}

int findContactFromGroupView(qGroupView* pGroupView, contactItem* pContact)
{
    if (!pGroupView)
        return -1;
    const int rows = pGroupView->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (getContactFromGroupView(pGroupView, row) == pContact)
            return row;
    }
    return -1;
}

void removeContactByGroupData(qGroupView* pGroupView, contactGroup* pGroup)
{
    if (!pGroupView)
        return;
    // From the bottom up, so the rows still to look at keep their numbers.
    for (int row = pGroupView->rowCount() - 1; row >= 0; --row) {
        contactItem* contact = getContactFromGroupView(pGroupView, row);
        if (contact && contact->m_pGroup == pGroup)
            pGroupView->removeRow(row);
    }
}

void resortGroupView(qGroupView* pGroupView)
{
    if (pGroupView && pGroupView->rowCount() > 0)
        pGroupView->sortItems(COLUMN_NAME, Qt::AscendingOrder);
}

void resetGroupView(qGroupView* pGroupView)
{
    qResetTableWidgetContent(pGroupView);
}
