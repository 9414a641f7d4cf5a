// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/filebytes.h"

#include "app/form1.h"
#include "app/form1model.h"
#include "platform/fakes/fakeplatform.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// The main window over a fake platform, which `prepare` may set up before the
// model sees it.
struct FormFixture
{
    FakePlatform platform;
    Form1Model model;
    Form1 form;

    explicit FormFixture(const std::function<void(FakePlatform &)> &prepare = {})
        : model(prepared(platform, prepare))
        , form(model, platform.services())
    {
    }

    // Shows the window and switches it to the interface language asked for.
    bool show(bool english)
    {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            return false;
        if (english)
            QTest::mouseClick(form.lang, Qt::LeftButton);
        return form.isEnglish() == english;
    }

private:
    static Services prepared(FakePlatform &platform, const std::function<void(FakePlatform &)> &prepare)
    {
        if (prepare)
            prepare(platform);
        return platform.services();
    }
};

// A program folder holding "fruit.zelm" with the given pairs and "lesson.txt"
// with one question.
struct LessonFolder
{
    QTemporaryDir dir;
    bool written = false;

    explicit LessonFolder(const QStringList &pairs)
    {
        written = writeLines(dir.filePath(QStringLiteral("fruit.zelm")),
                             QStringList{"Fruit words", "English", "2014", "1"} + pairs)
            && writeLines(dir.filePath(QStringLiteral("lesson.txt")), {"What is he?", "He is a teacher ."});
    }
};

// The main window with that folder for its program folder.
struct LessonForm : LessonFolder, FormFixture
{
    explicit LessonForm(const QStringList &pairs)
        : LessonFolder(pairs)
        , FormFixture([this](FakePlatform &p) {
            p.programFolder.folder = dir.path();
            p.random.fallback = 0.37;
        })
    {
    }

    bool show(bool english) { return written && FormFixture::show(english); }
};

// The shown top-level window of type T, if there is one.
template<typename T>
T *shownWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<T *>(top); found && found->isVisible())
            return found;
    return nullptr;
}
