// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class SoundPlayer;
class MessageBoxes;
class FileSystem;
class KeepOnTop;
class DesktopFolder;
class KeyboardLayouts;
class ProgramFolder;
class RandomSource;
class UserFolder;
class DisplaySettings;
class Speech;
class Settings;
class PictureStore;

// The platform services a window or model is given through its constructor.
// No pointer is ever null: RealServices and FakePlatform fill every one, and
// users call them without checking. The pointed-to services outlive
// everything they are handed to.
struct Services
{
    SoundPlayer *sound = nullptr;
    MessageBoxes *messages = nullptr;
    FileSystem *files = nullptr;
    KeepOnTop *keepOnTop = nullptr;
    DesktopFolder *desktop = nullptr;
    KeyboardLayouts *keyboard = nullptr;
    ProgramFolder *programFolder = nullptr;
    RandomSource *random = nullptr;
    UserFolder *userFolder = nullptr;
    DisplaySettings *display = nullptr;
    Speech *speech = nullptr;
    Settings *settings = nullptr;
    PictureStore *pictures = nullptr;
};
