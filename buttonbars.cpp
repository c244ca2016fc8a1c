/*
 * Builds button bars sized from placeholder frames and translates their titles, at creation and
 * again from the buttons' names.
 */
#include "buttonbars.h"

#include "LanguageHelper.h"

#include <QWidget>

qButtonBar* replaceFrameByButtonBar(QWidget* pFrame)
{
    // The frame is dereferenced, so it must not be null.
    return qReplaceButtonBar(pFrame, pFrame->height() / qButtonBar::SLOT_HEIGHT);
}

void setEmptyButton(qButtonBar* pBar, int index)
{
    auto* button = new qButtonBtn(QString());
    // Hidden before it is placed: a button placed shown is polished at once.
    button->HideButton(false);
    pBar->SetButton(index, button);
}

QString barButtonTitle(const char* lpszSource)
{
    return CLanguageHelper::Translate(lpszSource);
}

void retitleBarButtons(qButtonBar* pBar, std::initializer_list<int> indexes)
{
    for (int index : indexes) {
        // A null bar or an index without a button is skipped; translating the name, not the shown
        // title, lets this be repeated.
        if (qButtonBtn* button = pBar ? pBar->GetButtonByIndex(index) : nullptr)
            button->SetTitle(CLanguageHelper::Translate(button->m_strName));
    }
}
