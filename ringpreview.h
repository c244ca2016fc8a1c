// Hearing the rings of a ring list (see ringlist.h) while the user chooses
// one: what the dialogs with a ring list (the contact editor and the group
// manager) share.
#pragma once

#include <QTimer>

class QComboBox;
class QEvent;
class QObject;
class basePreview;
class soundPreview;

// The preview of a dialog's ring list, a child of pParent, at the ring
// volume the user set ("Volume"/"nRing" of the user settings, 20 when none).
soundPreview* makeRingPreview(QObject* pParent);
// Stops the running preview, then plays the ring of the list's entry (-1:
// the current one). No entry (a list without a current entry, say) plays
// nothing; a null preview does nothing at all.
void playRingOfList(basePreview* pPreview, QComboBox* pList, int index);
// The keypad's dial keys: '0' to '9', '*' and '#'. A ring list must not take
// them, or they would jump to a ring by its first character.
bool isKeypadDialKey(int key);

// What the ring list made of an event its dialog's application-wide filter
// saw: the focus coming into the list (or a widget inside it) plays its
// current ring, the focus leaving stops the preview; a dial key pressed on
// the list is to be consumed; the list's popup losing the focus means it
// closed, and the ring chosen in it is to be replayed once the list has the
// focus back.
enum class RingListEvent { Other, Consumed, PopupClosed };
RingListEvent seeRingListEvent(QObject* obj, QEvent* event, QComboBox* pList, basePreview* pPreview);

// The ring list's share of an editing dialog's event filter (as above):
// true when the event is consumed; a closed popup runs replay on the dialog
// from the event loop.
template <typename Dialog>
bool filterRingListEvent(Dialog* pDialog, QObject* obj, QEvent* event, QComboBox* pList, basePreview* pPreview,
                         void (Dialog::*replay)())
{
    const RingListEvent seen = seeRingListEvent(obj, event, pList, pPreview);
    if (seen == RingListEvent::PopupClosed)
        QTimer::singleShot(0, pDialog, replay);
    return seen == RingListEvent::Consumed;
}
