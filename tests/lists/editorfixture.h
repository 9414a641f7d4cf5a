// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fakeeditorhost.h"

#include "lists/listtransfer.h"
#include "lists/pairlistdocument.h"
#include "lists/pairlisteditor.h"
#include "platform/fakes/fakeplatform.h"
#include "platform/interfacelanguage.h"

#include <QStringList>

// The list editor as the main window holds it, over recording fakes.
struct EditorFixture
{
    FakePlatform platform;
    FakeEditorHost host;
    FixedLanguage language;
    PairListDocument document;
    PairListEditor editor{document, host, platform.services(), language};
    ListTransfer transfer{editor, host, platform.services(), language};

    explicit EditorFixture(bool english = false) : language(english) {}

    // A named list of `pairs` made-up pairs.
    void fill(int pairs)
    {
        document.setName(QStringLiteral("Fruit words"));
        document.setSubject(QStringLiteral("English"));
        document.setYear(QStringLiteral("2014"));
        document.setDuration(1);
        for (int i = 0; i < pairs; ++i)
            document.appendPair(QStringLiteral("word%1 * كلمة").arg(i));
    }

    // The texts of the messages shown so far.
    QStringList texts() const
    {
        QStringList out;
        for (const auto &c : platform.messages.calls)
            out << c.text;
        return out;
    }
};

// Only the tests that link the widgets see the panel.
#ifdef QT_WIDGETS_LIB
#include "lists/editorpanel.h"

#include <QWidget>

// The editor panel on a shown window of the main window's size.
struct PanelFixture : EditorFixture
{
    QWidget form;
    EditorPanel panel{&form, editor, platform.services(), language};

    explicit PanelFixture(bool english = false) : EditorFixture(english)
    {
        form.resize(933, 703);
        form.show();
    }
};
#endif
