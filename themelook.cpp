#include "themelook.h"

#include "ImageManager.h"
#include "qLooks.h"

#include <QByteArray>
#include <QPalette>
#include <QWidget>

void setThemeBackground(QWidget* pDialog, bool bWhiteText)
{
    QPalette look = pDialog->palette();
    const QPixmap background = GetImageManager()->GetImage("gen_bg.jpg");
    if (!background.isNull())
        look.setBrush(QPalette::All, QPalette::Window, QBrush(background));
    if (bWhiteText)
        look.setColor(QPalette::All, QPalette::WindowText, Qt::white);
    pDialog->setPalette(look);
}

void setThemeButtonImages(QPushButton* pButton, const char* lpszStem)
{
    const QByteArray stem = QByteArray("/phone/resource/theme/default/bmp/button/") + lpszStem;
    SetButton3StatusImage(pButton, (stem + "01.png").constData(), (stem + "02.png").constData(),
                          (stem + "03.png").constData());
    SetButtonNoLine(pButton);
}
