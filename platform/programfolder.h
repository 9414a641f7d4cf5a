#pragma once

#include <QString>

// The folder that holds the program and its data/ folder.
class ProgramFolder
{
public:
    virtual ~ProgramFolder() = default;
    virtual QString path() const = 0;
};

class ExecutableFolder : public ProgramFolder
{
public:
    QString path() const override;
};
