#include "SimHomeScreen.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SimHomeScreen::SimHomeScreen()
{
    setWindowTitle(QStringLiteral("Desk phone"));
    setFixedSize(800, 480);
    setStyleSheet(QStringLiteral("SimHomeScreen { background: #1d3557; } QLabel { color: white; }"
                                 " QPushButton { font-size: 22px; min-height: 60px; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(200, 60, 200, 40);
    auto* title = new QLabel(QStringLiteral("<h1>Desk phone</h1>"), this);
    title->setAlignment(Qt::AlignCenter);
    auto* book = new QPushButton(QStringLiteral("Phone Book"), this);
    auto* remote = new QPushButton(QStringLiteral("Remote Phone Book (F5)"), this);
    auto* help = new QLabel(QStringLiteral("Keys: digits, * and # as on the keypad; arrows; Enter is OK;\n"
                                           "F1 to F4 are the soft keys under the screen."),
                            this);
    help->setAlignment(Qt::AlignCenter);
    m_pStatus = new QLabel(this);
    m_pStatus->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addWidget(book);
    layout->addWidget(remote);
    layout->addStretch();
    layout->addWidget(help);
    layout->addWidget(m_pStatus);
    connect(book, &QPushButton::clicked, this, &SimHomeScreen::phoneBookRequested);
    connect(remote, &QPushButton::clicked, this, &SimHomeScreen::remoteBookRequested);
}

void SimHomeScreen::setStatus(const QString& text)
{
    m_pStatus->setText(text);
}
