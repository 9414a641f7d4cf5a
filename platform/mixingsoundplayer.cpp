// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mixingsoundplayer.h"

#include "wavdecoder.h"

#include <QFile>
#include <QLibrary>

#include <SDL.h>

#include <cstdio>

namespace {

// 1024 frames, about 23 ms at the mixing rate, is also what the server keeps
// queued: a tick sounds within a few hundredths of a second, and a machine
// busy elsewhere can be that late to refill without a gap (half of it cannot).
constexpr Uint16 framesPerBlock = 1024;

// Runs on SDL's audio thread, which holds the device's lock meanwhile.
void feed(void *mixer, Uint8 *stream, int length)
{
    static_cast<SoundMixer *>(mixer)->mix(reinterpret_cast<qint16 *>(stream),
                                          length / qsizetype(sizeof(qint16)));
}

} // namespace

// SDL pulls in a dozen sound, codec and window-system libraries: loaded only
// when the first sound plays, they cost start-up neither time nor memory.
struct MixingSoundPlayer::Sdl
{
    QLibrary library{QStringLiteral("SDL2-2.0"), 0};
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&SDL_GetAudioDeviceStatus) GetAudioDeviceStatus = nullptr;
    decltype(&SDL_LockAudioDevice) LockAudioDevice = nullptr;
    decltype(&SDL_UnlockAudioDevice) UnlockAudioDevice = nullptr;

    bool load()
    {
        if (!library.load())
            return false;
        auto get = [this](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            return function != nullptr;
        };
        return get(SetHint, "SDL_SetHint") && get(InitSubSystem, "SDL_InitSubSystem")
            && get(QuitSubSystem, "SDL_QuitSubSystem") && get(OpenAudioDevice, "SDL_OpenAudioDevice")
            && get(CloseAudioDevice, "SDL_CloseAudioDevice") && get(PauseAudioDevice, "SDL_PauseAudioDevice")
            && get(GetAudioDeviceStatus, "SDL_GetAudioDeviceStatus") && get(LockAudioDevice, "SDL_LockAudioDevice")
            && get(UnlockAudioDevice, "SDL_UnlockAudioDevice");
    }
};

MixingSoundPlayer::MixingSoundPlayer() = default;

MixingSoundPlayer::~MixingSoundPlayer()
{
    closeStream();
}

void MixingSoundPlayer::setKnownSounds(const QStringList &paths)
{
    m_known = paths;
}

bool MixingSoundPlayer::isStreamOpen() const
{
    return m_device != 0 && m_sdl->GetAudioDeviceStatus(m_device) == SDL_AUDIO_PLAYING;
}

SoundMixer::Clip MixingSoundPlayer::clipFor(const QString &path)
{
    const auto found = m_clips.constFind(path);
    if (found != m_clips.cend())
        return *found;
    // A missing or unreadable file is remembered as silence.
    SoundMixer::Clip clip;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        auto samples = decodeWav(file.readAll());
        if (!samples.empty())
            clip = std::make_shared<const std::vector<qint16>>(std::move(samples));
    }
    m_clips.insert(path, clip);
    return clip;
}

void MixingSoundPlayer::play(const QString &path)
{
    if (m_clips.isEmpty()) {
        for (const QString &known : std::as_const(m_known))
            clipFor(known);
    }
    const SoundMixer::Clip clip = clipFor(path);
    if (!clip)
        return;
    // A stream that stopped (the server went away, the device was unplugged)
    // is given up and opened anew.
    if (m_device != 0 && !isStreamOpen())
        closeStream();
    if (m_device == 0 && !openStream())
        return;
    m_sdl->LockAudioDevice(m_device);
    m_mixer.play(clip);
    m_sdl->UnlockAudioDevice(m_device);
}

bool MixingSoundPlayer::openStream()
{
    if (!m_sdl) {
        auto sdl = std::make_unique<Sdl>();
        if (!sdl->load()) {
            sayOnce();
            return false;
        }
        m_sdl = std::move(sdl);
    }
    if (!m_audioStarted) {
        // SDL is to leave the program's signals alone. Sound goes to the
        // desktop's sound server; ALSA straight would fill standard error with
        // its complaints on a machine without one (SDL_AUDIODRIVER still rules).
        m_sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        m_sdl->SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire");
        m_sdl->SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Zelm");
        if (m_sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) {
            sayOnce();
            return false;
        }
        m_audioStarted = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = Pcm::sampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = framesPerBlock;
    wanted.callback = feed;
    wanted.userdata = &m_mixer;
    m_mixer.stopAll();
    // SDL converts to whatever the device takes.
    m_device = m_sdl->OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (m_device == 0) {
        sayOnce();
        // Start SDL's audio afresh next time, so it looks for a server again.
        m_sdl->QuitSubSystem(SDL_INIT_AUDIO);
        m_audioStarted = false;
        return false;
    }
    m_sdl->PauseAudioDevice(m_device, 0);
    return true;
}

void MixingSoundPlayer::closeStream()
{
    if (m_device != 0) {
        m_sdl->CloseAudioDevice(m_device);
        m_device = 0;
    }
    if (m_audioStarted) {
        m_sdl->QuitSubSystem(SDL_INIT_AUDIO);
        m_audioStarted = false;
    }
}

void MixingSoundPlayer::sayOnce()
{
    if (m_said)
        return;
    m_said = true;
    // SDL's own error names only the last sound system it tried, so it is left out.
    qWarning("No sound: no sound server or audio device answers.");
}
