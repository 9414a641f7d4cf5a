#pragma once

#include "keepontop.h"

// Sets the window's stay-on-top hint and puts it back where it was.
class WindowKeepOnTop : public KeepOnTop
{
public:
    void keepOnTop(QWidget *window) override;
};
