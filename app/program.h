// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/qttranslations.h"
#include "platform/realservices.h"

#include <QString>

#include <memory>

class Form1;
class Form1Model;

// The running program: its services, the main window's model and the window
// that draws it, made in start-up order.
class Program
{
public:
    Program();
    ~Program();
    Form1Model &model() { return *m_model; }
    Form1 &mainWindow() { return *m_form; }
    // The pupils' records: a file or a postgresql:// location; the setting
    // "records/location" or a file in the user's data folder by default.
    void setRecordsLocation(const QString &location);
    static QString defaultRecordsLocation();

private:
    RealServices m_services;
    QtTranslations m_qtTexts;
    std::unique_ptr<Form1Model> m_model;
    std::unique_ptr<Form1> m_form;
};
