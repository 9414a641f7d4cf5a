// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts.h"

namespace Texts {

QList<Named> all()
{
    return {
#define ZELM_TEXT(name, arabic, english) {#name, name},
#include "platform/texts.inc"
#undef ZELM_TEXT
    };
}

}
