/*
 * Prepares a search line with its button and picture, and later steps its input method, keeping
 * the labels that name the method in step with the line.
 */
#include "searchline.h"

#include "ImageManager.h"
#include "qIME.h"
#include "qLooks.h"
#include "softkeys.h"
#include "textinput.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void setupSearchLine(QLineEdit* pEdit, QFrame* pFrame, QLabel* pPicture, QPushButton* pImeButton)
{
    pEdit->setMaxLength(MAX_TEXT_LENGTH);
    pEdit->setFrame(false);
    pEdit->setStyleSheet(QStringLiteral("QLineEdit {background : white;}"));
    setFontStyle(18, 75, pEdit, true);
    pFrame->setStyleSheet(QStringLiteral("QFrame {background:white;}"));
    pPicture->setPixmap(GetImageManager()->GetImage("icon_search.png"));
    qInstallIME(pEdit, TEXT_INPUT_METHODS);
    // Read after qInstallIME, so that the button starts with the method just installed.
    pImeButton->setText(qGetCurrentIME(pEdit));
}

void switchSearchInputMethod(QLineEdit* pEdit, QPushButton* pImeButton, qSoftKeyBar* pBar)
{
    const QString method = qShift2NextIME(pEdit);
    pImeButton->setText(method);
    // With a PSTN line soft key 2 is not the input-method key, so its title stays untouched.
    if (!hasPstnLine()) {
        if (qSoftButton* key = pBar ? pBar->GetButtonByIndex(2) : nullptr)
            key->SetTitle(method);
    }
    pEdit->setFocus(Qt::OtherFocusReason);
}
