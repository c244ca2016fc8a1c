/*
 * Turns the phone's account records into labelled buttons on a bar of four. showUsableAccounts has
 * getUsableAccounts ask for the records afresh at each call, as nothing is kept here in between,
 * and hands each result to the caller's callback with the next button. The labels are made while
 * that list is built. The bar comes from replaceFrameByAccountBar; kAccountCount is both the
 * number of ids asked and the number of buttons, so the list is never longer than that bar.
 */
#include "accountbuttons.h"

#include "ImageManager.h"
#include "phone_call.h"
#include "qButtonBar.h"
#include "qLooks.h"
#include "utf8text.h"

#include <QByteArray>
#include <QIcon>
#include <QPushButton>

const char* const ACCOUNT_BUTTON_STYLE =
    "QPushButton{color:rgb(255,255,255)}"
    "QPushButton {border-image:url(/phone/resource/theme/default/bmp/button/btn_normal_bg_m01.png);}"
    "QPushButton:pressed{border-image: url(/phone/resource/theme/default/bmp/button/btn_normal_bg_m02.png);}"
    "QPushButton{text-align : left;}";

const char* const ACCOUNT_BUTTON_ICON = "btn_dss_fg02.png";

namespace {

constexpr int kAccountCount = 4;
constexpr int kStatusRegistered = 2;
constexpr int kStatusRegisteredToo = 5;
constexpr int kMaxTextBytes = 12;
constexpr int kShortenedChars = 9;

// A zero-terminated text inside a fixed field, never read past the field.
QByteArray fieldText(const char* field, size_t size)
{
    // A field filled to its last byte has no terminator and gives all its bytes. The bytes are
    // copied, so the result does not depend on the record.
    return QByteArray(field, static_cast<int>(qstrnlen(field, static_cast<uint>(size))));
}

}  // namespace

QString getAccountButtonText(const tagAccountInfo& info)
{
    QByteArray text = fieldText(info.szUserName, sizeof info.szUserName) + '@'
                      + fieldText(info.szServer, sizeof info.szServer);
    if (text.size() > kMaxTextBytes)
        text = text.left(utf8text::skipChars(text.constData(), text.size(), kShortenedChars)) + "...";
    return QString::fromUtf8(text);
}

QList<AccountButtonInfo> getUsableAccounts()
{
    QList<AccountButtonInfo> accounts;
    for (int id = 0; id < kAccountCount; ++id) {
        tagAccountInfo info;
        if (!phone_GetAccountInfoById(id, &info) || info.nID == -1)
            break;
        if (info.nStatus != kStatusRegistered && info.nStatus != kStatusRegisteredToo)
            continue;
        AccountButtonInfo button;
        // The id asked for, not the record's nID: the dialogs index their four slots with it, so
        // it has to stay within 0 to 3.
        button.nAccountId = id;
        button.strText = getAccountButtonText(info);
        accounts.append(button);
    }
    return accounts;
}

qButtonBar* replaceFrameByAccountBar(QWidget* pFrame)
{
    qButtonBar* bar = qReplaceButtonBar(pFrame, kAccountCount);
    for (int i = 0; i < kAccountCount; ++i) {
        auto* button = new qButtonBtn(QStringLiteral("Account"));
        // Hidden before it is placed: a button placed shown is polished at once.
        button->HideButton(false);
        bar->SetButton(i, button);
    }
    return bar;
}

void showUsableAccounts(qButtonBar* pBar, const std::function<void(qButtonBtn*, const AccountButtonInfo&)>& show)
{
    if (!pBar)
        return;
    int index = 0;
    for (const AccountButtonInfo& account : getUsableAccounts()) {
        qButtonBtn* button = pBar->GetButtonByIndex(index);
        if (!button)
            break;
        // Look and slot are set before the button appears. HideButton(true) shows a button,
        // HideButton(false) hides it.
        show(button, account);
        button->HideButton(true);
        ++index;
    }
    // index stands at the first button without an account: after two accounts buttons 2 and 3 are
    // hidden, after none all four.
    for (; index < kAccountCount; ++index) {
        if (qButtonBtn* button = pBar->GetButtonByIndex(index))
            button->HideButton(false);
    }
}

bool isAccountChangeMessage(const KOR_MsgQueueHelper::msgObject& msg)
{
    return msg.message == PHONE_MSG_ACCOUNT_CHANGED;
}

void setAccountButtonLook(QPushButton* pButton, const QString& strStyle, const QString& strIcon,
                          const QString& strText)
{
    if (!pButton)
        return;
    qSetStyleSheet(pButton, strStyle);
    pButton->setIcon(QIcon(GetImageManager()->GetImage(strIcon.toUtf8().constData())));
    pButton->setIconSize(QSize(35, 35));
    pButton->setText(strText);
    pButton->setFocusPolicy(Qt::NoFocus);
}
