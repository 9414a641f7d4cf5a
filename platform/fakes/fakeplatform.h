// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Recording fakes of the platform services, for tests.

#include "platform/desktopfolder.h"
#include "platform/displaysettings.h"
#include "platform/filesystem.h"
#include "platform/keepontop.h"
#include "platform/keyboardlayouts.h"
#include "platform/messageboxes.h"
#include "platform/picturestore.h"
#include "platform/programfolder.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/userfolder.h"
#include "platform/speech.h"

#include <QHash>
#include <QList>
#include <QQueue>
#include <QStringList>
#include <functional>

class QWidget;

class FakeSound : public SoundPlayer
{
public:
    void play(const QString &path) override { played << path; }
    // File names only, in the order asked for.
    QStringList names() const;
    QStringList played;
};

class FakeMessageBoxes : public MessageBoxes
{
public:
    struct Call { QString text, title; int buttonSet; };
    int show(const QString &text, const QString &title, int buttonSet) override;
    QList<Call> calls;
    // Answers given in order; when empty, the first button of the set.
    QQueue<int> answers;
    // Runs while the box is "open", before it answers.
    std::function<void(const Call &)> onShow;
};

// Keeps the real file system underneath (tests use temporary folders) and
// records what was asked; single calls can be made to fail.
class FakeFileSystem : public LocalFileSystem
{
public:
    QStringList drives() const override { return fakeDrives.isEmpty() ? LocalFileSystem::drives() : fakeDrives; }
    bool makeFolder(const QString &path) override;
    bool removeFile(const QString &path) override;
    QStringList fakeDrives;
    QStringList madeFolders, removedFiles;
    bool failMakeFolder = false, failRemoveFile = false;
};

class FakeKeepOnTop : public KeepOnTop
{
public:
    void keepOnTop(QWidget *window) override { windows << window; }
    QList<QWidget *> windows;
};

class FakeDesktopFolder : public DesktopFolder
{
public:
    QString desktopPath() const override { return path; }
    QString documentsPath() const override { return documents; }
    QString downloadsPath() const override { return downloads; }
    QString path, documents, downloads;
};

class FakeKeyboardLayouts : public KeyboardLayouts
{
public:
    void select(const QString &layoutId) override { selected << layoutId; }
    QStringList selected;
};

class FakeProgramFolder : public ProgramFolder
{
public:
    QString path() const override { return folder; }
    QString folder;
};

// Gives the queued values in order, then `fallback`.
class FakeRandom : public RandomSource
{
public:
    double uniform() override { return values.isEmpty() ? fallback : values.dequeue(); }
    QQueue<double> values;
    double fallback = 0.0;
};

// Empty: the user has no sentence folder.
class FakeUserFolder : public UserFolder
{
public:
    QString sentencesPath() const override { return folder; }
    QString folder;
};

class FakeDisplaySettings : public DisplaySettings
{
public:
    int zoom() const override { return percent; }
    void setZoom(int p) override { percent = p; saved << p; }
    int percent = 100;
    QList<int> saved;
};

// Records what it was asked to say; unavailable when `problemToReport` is set.
class FakeSpeech : public Speech
{
public:
    Problem problem() override
    {
        ++asked;
        return problemToReport;
    }
    QString whyNot() override { return problemToReport == Problem::None ? QString() : QStringLiteral("fake: no speech"); }
    void speak(const QString &text) override;
    QStringList spoken;
    Problem problemToReport = Problem::None;
    // How often availability was asked for.
    int asked = 0;
    // Runs at each word, e.g. to see which sound came before it.
    std::function<void(const QString &)> onSpeak;
};

// Keeps its values in memory.
class FakeSettings : public Settings
{
public:
    QVariant value(const QString &key, const QVariant &fallback) const override { return values.value(key, fallback); }
    void setValue(const QString &key, const QVariant &value) override { values.insert(key, value); }
    QVariantHash values;
};

// Keeps its pictures in memory and records what was written.
class FakePictureStore : public PictureStore
{
public:
    QByteArray read(const QString &group, const QString &key) const override
    {
        const auto it = entries.constFind(group);
        return it != entries.cend() && it->first == key ? it->second : QByteArray();
    }
    void write(const QString &group, const QString &key, const QByteArray &bytes) override
    {
        entries.insert(group, {key, bytes});
        written << group;
    }
    QHash<QString, std::pair<QString, QByteArray>> entries;
    QStringList written;
};

// One of each fake, bundled.
class FakePlatform
{
public:
    FakePlatform();
    Services services();

    FakeSound sound;
    FakeMessageBoxes messages;
    FakeFileSystem files;
    FakeKeepOnTop keepOnTop;
    FakeDesktopFolder desktop;
    FakeKeyboardLayouts keyboard;
    FakeProgramFolder programFolder;
    FakeRandom random;
    FakeUserFolder userFolder;
    FakeDisplaySettings display;
    FakeSpeech speech;
    FakeSettings settings;
    FakePictureStore pictures;
};
