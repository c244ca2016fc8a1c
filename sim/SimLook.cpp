/*
 * Gives the simulator's screens their common look and words accounts and call kinds for them. The
 * widget helpers create a bar on the given screen, place and style it and hand it back to the
 * caller. The account helpers ask the engine afresh on each call and keep nothing, so a changed
 * registration shows at the next call.
 */
#include "SimLook.h"

#include "ImageManager.h"
#include "LanguageHelper.h"
#include "phone_call.h"
#include "qLooks.h"
#include "qSoftKeyBar.h"
#include "qTopBar.h"

#include <QLabel>
#include <QWidget>

namespace simLook {

void setScreenLook(QWidget* pScreen)
{
    pScreen->setFixedSize(800, 480);
    pScreen->setAutoFillBackground(true);
    QPalette look = pScreen->palette();
    const QBrush background = GetImageManager()->GetBackgroundBrush("gen_bg.jpg");
    // When the brush comes back without a style, the screen is painted plain dark blue instead.
    look.setBrush(QPalette::All, QPalette::Window,
                  background.style() == Qt::NoBrush ? QBrush(QColor(29, 53, 87)) : background);
    look.setColor(QPalette::All, QPalette::WindowText, Qt::white);
    pScreen->setPalette(look);
    setFontStyle(18, 75, pScreen, false);
}

qTopBar* addTopBar(QWidget* pScreen, const QString& title)
{
    auto* bar = new qTopBar(pScreen);
    bar->setObjectName(QStringLiteral("topBar"));
    bar->setGeometry(0, 0, 800, 50);
    bar->setBackgroundImage("/phone/resource/theme/default/bmp/general/gen_top_bg.png");
    bar->setTitle(title);
    setFontStyle(20, 75, bar->getlabTitle(), false);
    return bar;
}

qSoftKeyBar* addSoftKeyBar(QWidget* pScreen)
{
    auto* bar = new qSoftKeyBar(pScreen);
    bar->setObjectName(QStringLiteral("softKeyBar"));
    bar->setGeometry(0, 440, 800, 40);
    setFontStyle(18, 75, bar, true);
    return bar;
}

QString accountText(int nAccount)
{
    if (nAccount < 0)
        return CLanguageHelper::Translate(QT_TRANSLATE_NOOP("PhoneBook", "default account"));
    QString text = CLanguageHelper::Translate(QT_TRANSLATE_NOOP("PhoneBook", "account %1")).arg(nAccount);
    tagAccountInfo info;
    // The address is added only when the lookup succeeds and the record holds an account; an nID
    // of -1 counts as none.
    if (phone_GetAccountInfoById(nAccount, &info) && info.nID != -1)
        text += QStringLiteral(": %1@%2").arg(QString::fromUtf8(info.szUserName), QString::fromUtf8(info.szServer));
    return text;
}

QString callKindText(int nType)
{
    static const char* const kinds[]
        = {QT_TRANSLATE_NOOP("PhoneBook", "Voice call"), QT_TRANSLATE_NOOP("PhoneBook", "Video call"),
           QT_TRANSLATE_NOOP("PhoneBook", "PSTN call")};
    // The range check keeps the index inside the table: 1 gives "Video call", 3 or -1 gives
    // "Call".
    return CLanguageHelper::Translate(nType >= 0 && nType <= 2 ? kinds[nType] : QT_TRANSLATE_NOOP("PhoneBook", "Call"));
}

int firstUsableAccount()
{
    // Ids 0 to 3 are tried in order, so the lowest usable one wins.
    for (int id = 0; id < 4; ++id) {
        tagAccountInfo info;
        if (phone_GetAccountInfoById(id, &info) && info.nID != -1 && (info.nStatus == 2 || info.nStatus == 5))
            return id;
    }
    return -1;
}

}  // namespace simLook
