// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xkeyboardlayouts.h"

#include <QGuiApplication>
#include <QLibrary>

#include <X11/XKBlib.h>
#include <X11/extensions/XKBstr.h>

namespace {
// libX11 is loaded at run time, so the program starts where it is missing.
struct Xkb
{
    using AllocKeyboard = XkbDescPtr (*)();
    using GetNames = Status (*)(Display *, unsigned int, XkbDescPtr);
    using FreeKeyboard = void (*)(XkbDescPtr, unsigned int, Bool);
    using GetAtomName = char *(*)(Display *, Atom);
    using Free = int (*)(void *);
    using LockGroup = Bool (*)(Display *, unsigned int, unsigned int);
    using Flush = int (*)(Display *);

    // Asking for major version 6 makes QLibrary load the versioned file name (libX11.so.6 on
    // Linux), so the library is found even where only the runtime package is installed.
    QLibrary lib{QStringLiteral("X11"), 6};
    AllocKeyboard allocKeyboard = nullptr;
    GetNames getNames = nullptr;
    FreeKeyboard freeKeyboard = nullptr;
    GetAtomName getAtomName = nullptr;
    Free xfree = nullptr;
    LockGroup lockGroup = nullptr;
    Flush flush = nullptr;
    // True only when the library loaded and all seven symbols resolved; select() does nothing
    // otherwise.
    bool ready = false;

    Xkb()
    {
        if (!lib.load())
            return;
        allocKeyboard = reinterpret_cast<AllocKeyboard>(lib.resolve("XkbAllocKeyboard"));
        getNames = reinterpret_cast<GetNames>(lib.resolve("XkbGetNames"));
        freeKeyboard = reinterpret_cast<FreeKeyboard>(lib.resolve("XkbFreeKeyboard"));
        getAtomName = reinterpret_cast<GetAtomName>(lib.resolve("XGetAtomName"));
        xfree = reinterpret_cast<Free>(lib.resolve("XFree"));
        lockGroup = reinterpret_cast<LockGroup>(lib.resolve("XkbLockGroup"));
        flush = reinterpret_cast<Flush>(lib.resolve("XFlush"));
        ready = allocKeyboard && getNames && freeKeyboard && getAtomName && xfree && lockGroup && flush;
    }
};

// Returns Qt's own X connection, or null when no GUI application exists or Qt runs on another
// platform plugin, such as Wayland.
Display *qtDisplay()
{
    auto *app = qGuiApp;
    if (!app)
        return nullptr;
    auto *x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}
}

void XKeyboardLayouts::select(const QString &layoutId)
{
    // Maps the layout id to the prefix of an XKB group name; any other id leaves the keyboard
    // alone.
    const QString wanted = layoutId == QLatin1String(arabic) ? QStringLiteral("arabic")
                           : layoutId == QLatin1String(english) ? QStringLiteral("english")
                                                                  : QString();
    if (wanted.isEmpty())
        return;
    // Qt's own connection: no display opened per focus change, and the lock
    // reaches the server in order with the program's other requests.
    Display *display = qtDisplay();
    if (!display)
        return;
    // Static, so the library is loaded and resolved once, on the first call, and stays loaded.
    static const Xkb x;
    if (!x.ready)
        return;
    XkbDescPtr desc = x.allocKeyboard();
    if (!desc)
        return;
    int target = -1;
    bool hasEnglish = false, hasArabic = false;
    if (x.getNames(display, XkbGroupNamesMask, desc) == Success && desc->names) {
        // XKB has at most XkbNumKbdGroups groups; an unset group name is an atom of 0 and is
        // skipped.
        for (int g = 0; g < XkbNumKbdGroups; ++g) {
            if (!desc->names->groups[g])
                continue;
            char *raw = x.getAtomName(display, desc->names->groups[g]);
            // Lower-cased so that a group named "English (US)" matches the prefix "english".
            const QString name = QString::fromUtf8(raw).toLower();
            if (raw)
                x.xfree(raw);
            const bool isEnglish = name.startsWith(QLatin1String("english"));
            const bool isArabic = name.startsWith(QLatin1String("arabic"));
            hasEnglish |= isEnglish;
            hasArabic |= isArabic;
            // The first matching group wins: with groups "English (US)" and "Arabic" and wanted
            // "arabic", target becomes 1.
            if (target < 0 && name.startsWith(wanted))
                target = g;
        }
    }
    // Freed whether or not the names could be read.
    x.freeKeyboard(desc, XkbAllComponentsMask, True);
    // Only a user who set up both languages gets switched.
    if (hasEnglish && hasArabic && target >= 0) {
        x.lockGroup(display, XkbUseCoreKbd, unsigned(target));
        // Sends the lock at once rather than waiting for the next flush of Qt's connection.
        x.flush(display);
    }
}
