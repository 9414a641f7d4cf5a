#pragma once

class QWidget;

// Keeps a window above the others without moving or resizing it.
class KeepOnTop
{
public:
    virtual ~KeepOnTop() = default;
    virtual void keepOnTop(QWidget *window) = 0;
};
