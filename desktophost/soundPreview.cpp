/*
 * Plays one ring preview at a time through an external player named by an environment variable,
 * and logs each start and stop in the shared host state. Starting first stops the preview before
 * it; destruction stops the last one.
 */
#include "soundPreview.h"

#include "hoststate.h"
#include "kor_file.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {

void logPreview(const QString& line)
{
    QMutexLocker lock(&hostState().mutex);
    hostState().previewLog.append(line);
}

}  // namespace

basePreview::basePreview(QObject* parent)
    : QObject(parent)
{
}

basePreview::~basePreview()
{
    basePreview::stopPreview();
}

bool basePreview::startPreview(const char* lpszPath)
{
    // Runs before the path check, so a null or empty path still ends the current preview.
    stopPreview();
    if (!lpszPath || !*lpszPath)
        return false;
    const QString path = QString::fromUtf8(lpszPath);
    logPreview(QStringLiteral("start ") + path + QLatin1Char(' ') + QString::number(m_nVolume));
    m_bPlaying = true;

    const QString command = qEnvironmentVariable("PHONE_SOUND_PLAYER").trimmed();
    // Without a player the preview still counts as playing, so a later stop is logged.
    if (command.isEmpty())
        return true;
    QStringList arguments = QProcess::splitCommand(command);
    if (arguments.isEmpty())
        return true;
    // "player -q" runs player with -q, then the file as last argument.
    const QString program = arguments.takeFirst();
    arguments.append(phonePath(path));
    m_pPlayer = new QProcess(this);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PHONE_SOUND_VOLUME"), QString::number(m_nVolume));
    m_pPlayer->setProcessEnvironment(environment);
    m_pPlayer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_pPlayer->setStandardOutputFile(QProcess::nullDevice());
    m_pPlayer->start(program, arguments);
    return true;
}

void basePreview::stopPreview()
{
    if (m_bPlaying) {
        m_bPlaying = false;
        logPreview(QStringLiteral("stop"));
    }
    if (m_pPlayer) {
        QProcess* player = m_pPlayer;
        // Cleared first, so a slot run during the wait finds no player to delete twice.
        m_pPlayer = nullptr;
        if (player->state() != QProcess::NotRunning) {
            player->kill();
            player->waitForFinished(1000);
        }
        delete player;
    }
}

soundPreview::soundPreview(QObject* parent, int nVolume)
    : basePreview(parent)
{
    // 150 becomes 100, -5 becomes 0.
    m_nVolume = qBound(0, nVolume, 100);
}
