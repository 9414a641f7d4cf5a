#include "xkeyboardlayouts.h"

#include <QGuiApplication>
#include <QLibrary>

#include <X11/XKBlib.h>
#include <X11/extensions/XKBstr.h>

namespace {
// libX11 is loaded at run time, so the program starts where it is missing.
struct X11
{
    using OpenDisplay = Display *(*)(const char *);
    using CloseDisplay = int (*)(Display *);
    using GetKeyboard = XkbDescPtr (*)(Display *, unsigned int, unsigned int);
    using FreeKeyboard = void (*)(XkbDescPtr, unsigned int, Bool);
    using GetAtomName = char *(*)(Display *, Atom);
    using Free = int (*)(void *);
    using LockGroup = Bool (*)(Display *, unsigned int, unsigned int);

    QLibrary lib{QStringLiteral("X11"), 6};
    OpenDisplay openDisplay = nullptr;
    CloseDisplay closeDisplay = nullptr;
    GetKeyboard getKeyboard = nullptr;
    FreeKeyboard freeKeyboard = nullptr;
    GetAtomName getAtomName = nullptr;
    Free xfree = nullptr;
    LockGroup lockGroup = nullptr;

    bool load()
    {
        if (!lib.load())
            return false;
        openDisplay = reinterpret_cast<OpenDisplay>(lib.resolve("XOpenDisplay"));
        closeDisplay = reinterpret_cast<CloseDisplay>(lib.resolve("XCloseDisplay"));
        getKeyboard = reinterpret_cast<GetKeyboard>(lib.resolve("XkbGetKeyboard"));
        freeKeyboard = reinterpret_cast<FreeKeyboard>(lib.resolve("XkbFreeKeyboard"));
        getAtomName = reinterpret_cast<GetAtomName>(lib.resolve("XGetAtomName"));
        xfree = reinterpret_cast<Free>(lib.resolve("XFree"));
        lockGroup = reinterpret_cast<LockGroup>(lib.resolve("XkbLockGroup"));
        return openDisplay && closeDisplay && getKeyboard && freeKeyboard && getAtomName && xfree && lockGroup;
    }
};
}

void XKeyboardLayouts::select(const QString &layoutId)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const QString wanted = layoutId == QLatin1String(arabic) ? QStringLiteral("arabic")
                           : layoutId == QLatin1String(english) ? QStringLiteral("english")
                                                                  : QString();
    if (wanted.isEmpty())
        return;
    X11 x;
    if (!x.load())
        return;
    Display *display = x.openDisplay(nullptr);
    if (!display)
        return;
    if (XkbDescPtr desc = x.getKeyboard(display, XkbGroupNamesMask, XkbUseCoreKbd)) {
        int target = -1;
        bool hasEnglish = false, hasArabic = false;
        if (desc->names) {
            for (int g = 0; g < XkbNumKbdGroups; ++g) {
                if (!desc->names->groups[g])
                    continue;
                char *raw = x.getAtomName(display, desc->names->groups[g]);
                const QString name = QString::fromUtf8(raw).toLower();
                x.xfree(raw);
                const bool isEnglish = name.startsWith(QLatin1String("english"));
                const bool isArabic = name.startsWith(QLatin1String("arabic"));
                hasEnglish |= isEnglish;
                hasArabic |= isArabic;
                if (target < 0 && name.startsWith(wanted))
                    target = g;
            }
        }
        if (hasEnglish && hasArabic && target >= 0)
            x.lockGroup(display, XkbUseCoreKbd, unsigned(target));
        x.freeKeyboard(desc, XkbGroupNamesMask, True);
    }
    x.closeDisplay(display);
}
