#include "qGroupView.h"

#include "contactstore.h"
#include "kor_trace.h"
#include "listlook.h"
#include "qLooks.h"
#include "searchkeys.h"

#include <QSignalBlocker>

#include <algorithm>
#include <memory>

namespace {

enum GroupViewColumn { COLUMN_NAME = 0, COLUMN_NUMBER = 1 };

// The name cell. It keeps the row's contact beside the text and answers for
// it under Qt::UserRole, so looking a row's contact up (every search walks
// all rows) costs no QVariant.
class NameItem : public QTableWidgetItem {
public:
    enum { Type = QTableWidgetItem::UserType + 1 };

    NameItem(const QString& name, contactItem* pContact)
        : QTableWidgetItem(name, Type)
        , m_pContact(pContact)
    {
    }

    QVariant data(int role) const override
    {
        return role == Qt::UserRole ? QVariant::fromValue(m_pContact) : QTableWidgetItem::data(role);
    }

    void setData(int role, const QVariant& value) override
    {
        if (role == Qt::UserRole)
            m_pContact = value.value<contactItem*>();
        else
            QTableWidgetItem::setData(role, value);
    }

    QTableWidgetItem* clone() const override { return new NameItem(text(), m_pContact); }

    const std::shared_ptr<const contactSearchKeys>& searchKeys()
    {
        if (!m_pSearchKeys)
            m_pSearchKeys = std::make_shared<const contactSearchKeys>(makeSearchKeys(text(), *m_pContact));
        return m_pSearchKeys;
    }

    contactItem* m_pContact;
    // Worked out when first needed, or handed over by fillGroupView: a
    // rewritten row gets a new item, so the keys never outlive the contact's
    // name and numbers they came from.
    std::shared_ptr<const contactSearchKeys> m_pSearchKeys;
};

// The cells of a row. The model's signals are blocked while they go in:
// each cell would tell the view and both headers that its data changed (most
// of the time it takes to fill a list); callers that write rows in place
// update the view themselves.
NameItem* writeRow(qGroupView* pGroupView, contactItem* pContact, int nRow, const QString& name)
{
    auto* nameCell = new NameItem(name, pContact);
    const QSignalBlocker quiet(pGroupView->model());
    pGroupView->setItem(nRow, COLUMN_NAME, nameCell);
    pGroupView->setItem(nRow, COLUMN_NUMBER, new QTableWidgetItem(getContactNumber(pContact)));
    pGroupView->forgetRows();
    return nameCell;
}

}  // namespace

qGroupView::qGroupView(QWidget* parent, contactGroup* pGroupData)
    : QTableWidget(parent)
    , m_pGroupData(pGroupData)
{
    setupListLook(this);
    QAbstractItemModel* rows = model();
    const auto forget = [this] { forgetRows(); };
    connect(rows, &QAbstractItemModel::rowsInserted, this, forget);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, forget);
    connect(rows, &QAbstractItemModel::rowsMoved, this, forget);
    connect(rows, &QAbstractItemModel::layoutChanged, this, forget);
    connect(rows, &QAbstractItemModel::modelReset, this, forget);
    connect(rows, &QAbstractItemModel::dataChanged, this, forget);
}

const std::vector<contactItem*>& qGroupView::rowContacts()
{
    learnRows();
    return m_rowContacts;
}

const std::vector<QTableWidgetItem*>& qGroupView::rowNameCells()
{
    learnRows();
    return m_rowNames;
}

void qGroupView::setRows(std::vector<contactItem*> contacts, std::vector<QTableWidgetItem*> names)
{
    m_rowContacts = std::move(contacts);
    m_rowNames = std::move(names);
    m_bRowsKnown = m_rowContacts.size() == m_rowNames.size() && int(m_rowNames.size()) == rowCount();
}

void qGroupView::learnRows()
{
    if (m_bRowsKnown)
        return;
    const int rows = rowCount();
    m_rowContacts.assign(size_t(rows), nullptr);
    m_rowNames.assign(size_t(rows), nullptr);
    for (int row = 0; row < rows; ++row) {
        m_rowNames[size_t(row)] = item(row, COLUMN_NAME);
        m_rowContacts[size_t(row)] = getContactFromGroupView(this, row);
    }
    m_bRowsKnown = true;
}

qGroupView::~qGroupView()
{
    // The model goes with the table's children, after this part of the
    // object: it must not reach forgetRows() then.
    QObject::disconnect(model(), nullptr, this, nullptr);
}

qTabItem::qTabItem() = default;
qTabItem::~qTabItem() = default;

void setContactToGroupView(qGroupView* pGroupView, contactItem* pContact, int nRow)
{
    if (!pGroupView || !pContact)
        return;
    writeRow(pGroupView, pContact, nRow, toQString(pContact->m_strName));
    pGroupView->viewport()->update();
}

void addContactItemToGroupView(qGroupView* pGroupView, contactItem* pContact)
{
    appendContactsToGroupView(pGroupView, &pContact, &pContact + 1);
}

void appendContactsToGroupView(qGroupView* pGroupView, contactItem* const* pFirst, contactItem* const* pLast)
{
    KOR_ASSERT(pGroupView != NULL);
    if (!pGroupView || pFirst == pLast)
        return;
    // One insertion for all the rows: each insertion relays the header out.
    const int first = pGroupView->rowCount();
    pGroupView->setRowCount(first + static_cast<int>(pLast - pFirst));
    for (int row = first; pFirst != pLast; ++pFirst, ++row) {
        // New rows have this height already (see the constructor); setting it
        // again would still cost a header update.
        if (pGroupView->rowHeight(row) != LIST_ROW_HEIGHT)
            pGroupView->setRowHeight(row, LIST_ROW_HEIGHT);
        setContactToGroupView(pGroupView, *pFirst, row);
    }
}

contactItem* getContactFromGroupView(qGroupView* pGroupView, int nRow)
{
    if (!pGroupView)
        return nullptr;
    QTableWidgetItem* name = pGroupView->item(nRow, COLUMN_NAME);
    if (!name)
        return nullptr;
    if (name->type() == NameItem::Type)
        return static_cast<NameItem*>(name)->m_pContact;
    return name->data(Qt::UserRole).value<contactItem*>();
}

std::pair<contactItem*, const contactSearchKeys*> getSearchRowFromGroupView(qGroupView* pGroupView, int nRow)
{
    QTableWidgetItem* cell = nullptr;
    if (pGroupView) {
        const std::vector<QTableWidgetItem*>& names = pGroupView->rowNameCells();
        cell = nRow >= 0 && size_t(nRow) < names.size() ? names[size_t(nRow)] : nullptr;
    }
    NameItem* name = cell && cell->type() == NameItem::Type ? static_cast<NameItem*>(cell) : nullptr;
    if (!name || !name->m_pContact)
        return {nullptr, nullptr};
    return {name->m_pContact, name->searchKeys().get()};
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

void refillGroupView(qGroupView* pGroupView)
{
    if (!pGroupView)
        return;
    // The current row goes with the rows; whoever refills the list makes
    // one current again (or shows that there is none), so the list's
    // listeners hear of the new one only.
    const QSignalBlocker quiet(pGroupView->selectionModel());
    resetGroupView(pGroupView);
}

void fillGroupView(qGroupView* pGroupView, const std::vector<contactItem*>& contacts, searchKeyStore* pSearchKeys)
{
    if (!pGroupView)
        return;
    // Names decoded once; a stable sort on the plain, case-sensitive text
    // comparison is what sortItems does with the table's items.
    std::vector<std::pair<QString, contactItem*>> rows;
    rows.reserve(contacts.size());
    for (contactItem* contact : contacts)
        rows.emplace_back(toQString(contact->m_strName), contact);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseSensitive) < 0; });

    refillGroupView(pGroupView);
    pGroupView->setRowCount(static_cast<int>(rows.size()));
    std::vector<contactItem*> rowContacts;
    std::vector<QTableWidgetItem*> rowNames;
    rowContacts.reserve(rows.size());
    rowNames.reserve(rows.size());
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        NameItem* name = writeRow(pGroupView, rows[row].second, row, rows[row].first);
        rowContacts.push_back(rows[row].second);
        rowNames.push_back(name);
        if (pSearchKeys) {
            std::shared_ptr<const contactSearchKeys>& keys = (*pSearchKeys)[rows[row].second];
            if (keys)
                name->m_pSearchKeys = keys;
            else
                keys = name->searchKeys();
        }
    }
    pGroupView->setRows(std::move(rowContacts), std::move(rowNames));
    pGroupView->viewport()->update();
}
