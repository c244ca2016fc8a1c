// The lists of the remote phone book: the items of a page and its hot keys.
#pragma once

#include <QTableWidget>

// Three columns: the name or key, the number or tip, and a narrow one whose
// icon marks the current row (listlook.h). Rows are filled by the remote
// dialog.
class qDirectoryView : public QTableWidget {
    Q_OBJECT
public:
    explicit qDirectoryView(QWidget* parent = nullptr);
    ~qDirectoryView() override;
};
