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

void retitleBarButtons(qButtonBar* pBar, std::initializer_list<int> indexes)
{
    for (int index : indexes) {
        if (qButtonBtn* button = pBar ? pBar->GetButtonByIndex(index) : nullptr)
            button->SetTitle(CLanguageHelper::Translate(button->m_strName));
    }
}
