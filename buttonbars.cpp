#include "buttonbars.h"

#include "LanguageHelper.h"

#include <QWidget>

qButtonBar* replaceFrameByButtonBar(QWidget* pFrame)
{
    return qReplaceButtonBar(pFrame, pFrame->height() / qButtonBar::SLOT_HEIGHT);
}

void setEmptyButton(qButtonBar* pBar, int index)
{
    auto* button = new qButtonBtn(QString());
    pBar->SetButton(index, button);
    button->HideButton(false);
}

QString barButtonTitle(const char* lpszSource)
{
    return CLanguageHelper::Translate(lpszSource);
}
