// Hearing the rings of a ring list (see ringlist.h) while the user chooses
// one: what the dialogs with a ring list share.
#pragma once

class QComboBox;
class basePreview;

// Stops the running preview, then plays the ring of the list's entry (-1:
// the current one). No entry (a list without a current entry, say) plays
// nothing; a null preview does nothing at all.
void playRingOfList(basePreview* pPreview, QComboBox* pList, int index);
// The keypad's dial keys: '0' to '9', '*' and '#'. A ring list must not take
// them, or they would jump to a ring by its first character.
bool isKeypadDialKey(int key);
