// Ring-tone preview.
#pragma once

#include <QObject>
#include <QString>

class QProcess;

class basePreview : public QObject {
    Q_OBJECT
public:
    explicit basePreview(QObject* parent);
    ~basePreview() override;

    // Starts playing the ring file at a phone path, stopping a running one.
    // False (and nothing started) for an empty path.
    virtual bool startPreview(const char* lpszPath);
    // Stops the preview; nothing when none is playing.
    virtual void stopPreview();
    // A preview counts as playing from its start until it is stopped (or the
    // next one starts), also when the player ends earlier by itself or no
    // player is set.
    bool isPlaying() const { return m_bPlaying; }

protected:
    int m_nVolume = 20;

private:
    bool m_bPlaying = false;
    QProcess* m_pPlayer = nullptr;
};

// The preview at a ring volume (0 to 100). Sound is played with the command in
// the environment variable PHONE_SOUND_PLAYER (for example "aplay -q"), when
// set: the ring's file system path is its last argument and the volume is in
// its environment as PHONE_SOUND_VOLUME.
class soundPreview : public basePreview {
    Q_OBJECT
public:
    soundPreview(QObject* parent, int nVolume);
};
