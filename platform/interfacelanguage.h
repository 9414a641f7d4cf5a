// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which language the interface shows: English when the main window's switch
// is checked, Arabic otherwise. Asked each time a text is shown.
class InterfaceLanguage
{
public:
    virtual ~InterfaceLanguage() = default;
    virtual bool isEnglish() const = 0;
};

// A language fixed by whoever owns it (tests, or a window before it is wired).
class FixedLanguage : public InterfaceLanguage
{
public:
    explicit FixedLanguage(bool english = false) : english(english) {}
    bool isEnglish() const override { return english; }
    bool english;
};
