/*
 * Restyles existing widgets on top of what they already carry: the palette is read, altered and
 * set back, and the title's style sheet is extended. The top bar alone is exchanged for a new one.
 */
#include "themelook.h"

#include "ImageManager.h"
#include "qLooks.h"
#include "qTopBar.h"

#include <QByteArray>
#include <QLabel>
#include <QPalette>
#include <QWidget>

void setThemeBackground(QWidget* pDialog, bool bWhiteText)
{
    // Starting from the dialog's own palette keeps the roles that are not set here.
    QPalette look = pDialog->palette();
    const QBrush background = GetImageManager()->GetBackgroundBrush("gen_bg.jpg");
    if (background.style() != Qt::NoBrush)
        look.setBrush(QPalette::All, QPalette::Window, background);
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

qTopBar* replaceByThemeTopBar(QWidget* pPlaceholder)
{
    qTopBar* bar = qReplaceTopBar(pPlaceholder, QString());
    bar->setBackgroundImage("/phone/resource/theme/default/bmp/general/gen_top_bg.png");
    QLabel* title = bar->getlabTitle();
    // Appending keeps the title's earlier rules, and among equally specific ones the later colour
    // wins.
    title->setStyleSheet(title->styleSheet() + QStringLiteral("QLabel{color:rgb(255,255,255)}"));
    return bar;
}
