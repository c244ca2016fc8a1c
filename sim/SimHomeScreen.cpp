/*
 * Builds the idle screen and turns every way of choosing a tile into one signal. A tap, Enter and
 * soft keys 1 to 3 all end in the tile's clicked(), which is connected to the matching request
 * signal; opening the screen is left to whoever receives it. The keyboard focus is the only record
 * of which tile is current. The order of m_tiles ties tiles, signals and soft keys together by
 * index.
 */
#include "SimHomeScreen.h"

#include "SimLook.h"

#include "ImageManager.h"
#include "LanguageHelper.h"
#include "phone_call.h"
#include "qLooks.h"
#include "qSoftKeyBar.h"

#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace {

QString translated(const char* text)
{
    return CLanguageHelper::Translate(text);
}

// The :focus border is what shows the user which tile Enter will open, as no other mark of the
// current tile is kept.
const char* const TILE_STYLE =
    "QToolButton{color:rgb(255,255,255);background:rgba(20,40,70,200);border:2px solid rgb(90,130,180);"
    "border-radius:12px;padding-top:12px;}"
    "QToolButton:pressed{background:rgb(20,45,90);}"
    "QToolButton:focus{border:3px solid rgb(244,162,97);}";

}  // namespace

SimHomeScreen::SimHomeScreen(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SimHomeScreen"));
    simLook::setScreenLook(this);
    simLook::addTopBar(this, translated(QT_TRANSLATE_NOOP("PhoneBook", "Desk phone")));

    m_pIdentity = new QLabel(this);
    m_pIdentity->setObjectName(QStringLiteral("labIdentity"));
    m_pIdentity->setGeometry(20, 62, 760, 36);
    SetLabel(m_pIdentity);
    m_pIdentity->setAlignment(Qt::AlignCenter);
    // Needs m_pIdentity, so it can't move above the label's creation.
    refreshIdentity();

    // The order of these calls fixes the indexes used for the signals and soft keys below and the
    // order the arrows step through. Tiles are 220 wide and 250 apart, which leaves gaps of 30:
    // the first ends at 260, the next begins at 290.
    addTile("btnPhoneBook", QT_TRANSLATE_NOOP("PhoneBook", "Phone Book"), "home_phonebook.png", 40);
    addTile("btnRemoteBook", QT_TRANSLATE_NOOP("PhoneBook", "Remote Phone Book"), "home_remotephonebook.png", 290);
    addTile("btnCallHistory", QT_TRANSLATE_NOOP("PhoneBook", "Call History"), "home_callhistory.png", 540);
    connect(m_tiles.at(0), &QToolButton::clicked, this, &SimHomeScreen::phoneBookRequested);
    connect(m_tiles.at(1), &QToolButton::clicked, this, &SimHomeScreen::remoteBookRequested);
    connect(m_tiles.at(2), &QToolButton::clicked, this, &SimHomeScreen::callHistoryRequested);

    m_pStatus = new QLabel(this);
    m_pStatus->setObjectName(QStringLiteral("labStatus"));
    m_pStatus->setGeometry(20, 310, 760, 36);
    SetLabel(m_pStatus);
    m_pStatus->setAlignment(Qt::AlignCenter);

    auto* help
        = new QLabel(translated(QT_TRANSLATE_NOOP("PhoneBook",
                                                  "Arrows and Enter choose; F1 to F4 are the soft keys below.\n"
                                                  "F5 remote phone book, F7 an incoming call, F8 the call history.")),
                     this);
    help->setGeometry(20, 356, 760, 70);
    SetLabel(help);
    help->setAlignment(Qt::AlignCenter);
    setFontStyle(15, 50, help, false);

    qSoftKeyBar* keys = simLook::addSoftKeyBar(this);
    // The soft keys click the tiles rather than emit the signals themselves, so the tiles must
    // exist by now.
    keys->SetButton(0, QStringLiteral("PhoneBook"), translated(QT_TRANSLATE_NOOP("PhoneBook", "Phone Book")),
                    m_tiles.at(0), SLOT(click()));
    keys->SetButton(1, QStringLiteral("RemoteBook"), translated(QT_TRANSLATE_NOOP("PhoneBook", "Remote")),
                    m_tiles.at(1), SLOT(click()));
    keys->SetButton(2, QStringLiteral("CallHistory"), translated(QT_TRANSLATE_NOOP("PhoneBook", "History")),
                    m_tiles.at(2), SLOT(click()));
    // Gives the arrows and Enter a tile to start from.
    m_tiles.first()->setFocus();
}

// Expects title as the untranslated text marked by the caller and translates it here. The new tile
// goes to the end of m_tiles, and as a child of this screen it is deleted with it.
QToolButton* SimHomeScreen::addTile(const char* name, const char* title, const char* picture, int x)
{
    auto* tile = new QToolButton(this);
    tile->setObjectName(QLatin1String(name));
    tile->setGeometry(x, 110, 220, 180);
    tile->setFocusPolicy(Qt::StrongFocus);
    tile->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tile->setIcon(GetImageManager()->GetImage(picture));
    tile->setIconSize(QSize(96, 96));
    tile->setText(translated(title));
    tile->setStyleSheet(QLatin1String(TILE_STYLE));
    setFontStyle(18, 75, tile, false);
    m_tiles.append(tile);
    return tile;
}

void SimHomeScreen::setStatus(const QString& text)
{
    m_pStatus->setText(text);
}

void SimHomeScreen::refreshIdentity()
{
    const int account = simLook::firstUsableAccount();
    tagAccountInfo info;
    if (account >= 0 && phone_GetAccountInfoById(account, &info))
        m_pIdentity->setText(QStringLiteral("%1@%2").arg(QString::fromUtf8(info.szUserName), QString::fromUtf8(info.szServer)));
    else
        m_pIdentity->setText(translated(QT_TRANSLATE_NOOP("PhoneBook", "No account registered")));
}

void SimHomeScreen::keyPressEvent(QKeyEvent* event)
{
    // The cast pointer is only compared, not followed, so a focus widget that is no tile, or none
    // at all, is harmless: indexOf() gives -1 and qMax() makes that the first tile.
    const int current = qMax(0, m_tiles.indexOf(static_cast<QToolButton*>(focusWidget())));
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        // Adding the size before taking 1 keeps the sum from going negative: with three tiles, 0
        // becomes (0 + 3 - 1) % 3 = 2, the last.
        m_tiles.at((current + m_tiles.size() - 1) % m_tiles.size())->setFocus();
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        // Wraps the other way: from 2, 3 % 3 = 0.
        m_tiles.at((current + 1) % m_tiles.size())->setFocus();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_tiles.at(current)->click();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
