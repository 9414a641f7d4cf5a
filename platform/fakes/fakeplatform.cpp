// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakeplatform.h"

#include <QFileInfo>

QStringList FakeSound::names() const
{
    // Folders are stripped, so /a/b/ok.wav and c/ok.wav both come out as ok.wav.
    QStringList out;
    for (const QString &p : played)
        out << QFileInfo(p).fileName();
    return out;
}

int FakeMessageBoxes::show(const QString &text, const QString &title, int buttonSet)
{
    // The call is recorded before onShow runs, so the hook finds it as calls.last() alongside all
    // earlier calls.
    calls.append({text, title, buttonSet});
    if (onShow)
        onShow(calls.last());
    // Queued answers win; with none left, YesNo answers Yes, CancelTryAgainContinue answers
    // Cancel, and any other set answers Ok.
    if (!answers.isEmpty())
        return answers.dequeue();
    switch (buttonSet) {
    case YesNo: return Yes;
    case CancelTryAgainContinue: return Cancel;
    default: return Ok;
    }
}

void FakeSpeech::speak(const QString &text)
{
    // Like the real one: nothing is said while speech is unavailable.
    if (problemToReport != Problem::None)
        return;
    spoken << text;
    if (onSpeak)
        onSpeak(text);
}

bool FakeFileSystem::makeFolder(const QString &path)
{
    madeFolders << path;
    // The request is recorded even when told to fail, and a set fail flag skips the real call
    // entirely because && short-circuits.
    return !failMakeFolder && LocalFileSystem::makeFolder(path);
}

bool FakeFileSystem::removeFile(const QString &path)
{
    removedFiles << path;
    return !failRemoveFile && LocalFileSystem::removeFile(path);
}

FakePlatform::FakePlatform()
{
    programFolder.folder = QStringLiteral(ZELM_RUNTIME_PARENT);
}

Services FakePlatform::services()
{
    // Each service points into this object, so the returned Services is usable only while this
    // FakePlatform lives, and tests inspect the same fakes the code used.
    Services s;
    s.sound = &sound;
    s.messages = &messages;
    s.files = &files;
    s.keepOnTop = &keepOnTop;
    s.desktop = &desktop;
    s.keyboard = &keyboard;
    s.programFolder = &programFolder;
    s.random = &random;
    s.userFolder = &userFolder;
    s.display = &display;
    s.speech = &speech;
    s.settings = &settings;
    s.pictures = &pictures;
    return s;
}
