#pragma once

#include "platform/realservices.h"

#include <memory>

class Form1;

// The running program: its services and its main window, made in start-up order.
class Program
{
public:
    Program();
    ~Program();
    Form1 &mainWindow() { return *m_form; }

private:
    RealServices m_services;
    std::unique_ptr<Form1> m_form;
};
