#include "xMessageBox.h"

#include "hoststate.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

// Records the call and tells whether an answer was decided without showing a
// box (queued, or real boxes switched off). Returns the index of the record.
int recordCall(const QString& title, const QString& text, int nKind, QWidget* parent, int nTimeout,
               bool* pDecided, int* pAnswer)
{
    HostState& state = hostState();
    QMutexLocker lock(&state.mutex);
    hostControl::MessageBoxRecord record;
    record.title = title;
    record.text = text;
    record.kind = nKind;
    record.last = nTimeout;
    record.parent = parent;
    *pDecided = true;
    if (!state.messageBoxAnswers.isEmpty())
        *pAnswer = state.messageBoxAnswers.takeFirst();
    else if (!state.showRealMessageBoxes)
        *pAnswer = 0;
    else
        *pDecided = false;
    record.answer = *pDecided ? *pAnswer : 0;
    state.messageBoxes.append(record);
    return state.messageBoxes.size() - 1;
}

void recordAnswer(int index, const QString& title, const QString& text, int answer)
{
    HostState& state = hostState();
    QMutexLocker lock(&state.mutex);
    // The records may have been cleared while the box was up.
    if (index < state.messageBoxes.size() && state.messageBoxes.at(index).title == title
        && state.messageBoxes.at(index).text == text)
        state.messageBoxes[index].answer = answer;
}

}  // namespace

int xMessageBox(const QString& title, const QString& text, int nKind, QWidget* parent, int nTimeout)
{
    bool decided = false;
    int answer = 0;
    const int index = recordCall(title, text, nKind, parent, nTimeout, &decided, &answer);
    if (decided)
        return answer;

    // The state lock is free from here on: the box runs an event loop, in
    // which anything else may trace or record. The box lives on the heap: its
    // parent may be deleted while it is up, and takes the box along.
    QPointer<QMessageBox> box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("xMessageBox"));
    box->setWindowTitle(title);
    box->setText(text);
    box->setIcon(nKind == XMB_CONFIRMATION ? QMessageBox::Question : QMessageBox::Information);
    box->setWindowModality(Qt::ApplicationModal);
    QPushButton* ok = box->addButton(QMessageBox::Ok);
    QPushButton* cancel = nullptr;
    if (nKind == XMB_CONFIRMATION) {
        cancel = box->addButton(QMessageBox::Cancel);
        box->setDefaultButton(cancel);
        box->setEscapeButton(cancel);
    } else {
        box->setDefaultButton(ok);
        box->setEscapeButton(ok);
    }

    // Running out of time counts as dismissing: a notice has then been seen,
    // a confirmation has not been given.
    if (nTimeout > 0) {
        QPushButton* dismiss = cancel ? cancel : ok;
        QTimer::singleShot(nTimeout * 1000, dismiss, [dismiss] {
            if (dismiss->isVisible())
                dismiss->click();
        });
    }

    box->exec();
    answer = 0;
    if (box) {
        answer = (nKind != XMB_CONFIRMATION || box->clickedButton() == ok) ? 1 : 0;
        delete box.data();
    }
    recordAnswer(index, title, text, answer);
    return answer;
}
