/*
 * Plays the rings of a drop-down list while the user moves through it: focus events start and stop
 * one preview, and what the dialog itself must act on is handed back as a RingListEvent.
 */
#include "ringpreview.h"

#include "kor_registry.h"
#include "qLooks.h"
#include "ringlist.h"
#include "soundPreview.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>

soundPreview* makeRingPreview(QObject* pParent)
{
    const int volume = korGetRegistryInt("/rundata/config/user/user.ini", "Volume", "nRing", 20);
    return new soundPreview(pParent, volume);
}

void playRingOfList(basePreview* pPreview, QComboBox* pList, int index)
{
    if (!pPreview)
        return;
    pPreview->stopPreview();
    // Worked out here although getCurrentRingPathFromCombbox knows -1 too: without a current entry
    // index stays -1, so the old ring has stopped and no new one is started.
    if (index == -1 && pList)
        index = pList->currentIndex();
    if (index >= 0)
        pPreview->startPreview(getCurrentRingPathFromCombbox(pList, index).c_str());
}

bool isKeypadDialKey(int key)
{
    return key == Qt::Key_NumberSign || key == Qt::Key_Asterisk || (key >= Qt::Key_0 && key <= Qt::Key_9);
}

RingListEvent seeRingListEvent(QObject* obj, QEvent* event, QComboBox* pList, basePreview* pPreview)
{
    const QEvent::Type type = event->type();
    // A focus event is acted on but not consumed, so the list still receives it.
    if ((type == QEvent::FocusIn || type == QEvent::FocusOut) && isChildOf(obj, pList)) {
        if (type == QEvent::FocusIn)
            playRingOfList(pPreview, pList, -1);
        else if (pPreview)
            pPreview->stopPreview();
    }
    if (obj == pList && type == QEvent::KeyPress && isKeypadDialKey(static_cast<QKeyEvent*>(event)->key()))
        return RingListEvent::Consumed;
    if (type == QEvent::FocusOut && obj == pList->view())
        return RingListEvent::PopupClosed;
    return RingListEvent::Other;
}
