#pragma once

#include "sound.h"

#include <QHash>
#include <QObject>

class QSoundEffect;

// Plays WAV files through Qt Multimedia. Effects are kept per path, so a
// sound that was preloaded starts at once.
class QtSoundPlayer : public QObject, public SoundPlayer
{
    Q_OBJECT
public:
    explicit QtSoundPlayer(QObject *parent = nullptr);
    ~QtSoundPlayer() override;

    void preload(const QStringList &paths);
    void play(const QString &path) override;

private:
    QSoundEffect *effectFor(const QString &path);

    QHash<QString, QSoundEffect *> m_effects;
    QSoundEffect *m_playing = nullptr;
};
