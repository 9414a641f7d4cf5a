/*
 * Plays WAV files through one QSoundEffect per path, made on first need and owned by the player as
 * a child QObject. preload() makes the effects ahead so their loading starts early. Missing files,
 * and any path asked for while there is no audio output, get no effect and are never stored, so
 * they are tried again at the next call. Only one sound plays at a time.
 */
#include "qtsoundplayer.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

QtSoundPlayer::QtSoundPlayer(QObject *parent)
    : QObject(parent)
{
}

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::preload(const QStringList &paths)
{
    for (const QString &path : paths)
        effectFor(path);
}

QSoundEffect *QtSoundPlayer::effectFor(const QString &path)
{
    // Stored values are never null, so a hit is always a usable effect.
    if (auto *effect = m_effects.value(path))
        return effect;
    if (!QFileInfo(path).isFile())
        return nullptr;
    // Without a device every effect would say so, once per sound.
    if (QMediaDevices::defaultAudioOutput().isNull())
        return nullptr;
    auto *effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(path));
    m_effects.insert(path, effect);
    return effect;
}

void QtSoundPlayer::play(const QString &path)
{
    QSoundEffect *effect = effectFor(path);
    // A different sound stops the one playing; m_playing then follows even a null effect.
    if (m_playing && m_playing != effect)
        m_playing->stop();
    m_playing = effect;
    if (!effect || effect->status() == QSoundEffect::Error)
        return;
    // Stopping first makes a repeated sound start again from its beginning.
    effect->stop();
    effect->play();
}
