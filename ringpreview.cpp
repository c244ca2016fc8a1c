#include "ringpreview.h"

#include "ringlist.h"
#include "soundPreview.h"

#include <QComboBox>

void playRingOfList(basePreview* pPreview, QComboBox* pList, int index)
{
    if (!pPreview)
        return;
    pPreview->stopPreview();
    if (index == -1 && pList)
        index = pList->currentIndex();
    if (index >= 0)
        pPreview->startPreview(getCurrentRingPathFromCombbox(pList, index).c_str());
}

bool isKeypadDialKey(int key)
{
    return key == Qt::Key_NumberSign || key == Qt::Key_Asterisk || (key >= Qt::Key_0 && key <= Qt::Key_9);
}
