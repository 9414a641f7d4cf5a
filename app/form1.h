#pragma once

#include "platform/interfacelanguage.h"
#include "platform/services.h"

#include <QPoint>
#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QToolButton;
class SvgPicture;

// The main window: a frameless window with its own title strip, the menu in
// the right-hand column and three panels over the board.
class Form1 : public QWidget, public InterfaceLanguage
{
    Q_OBJECT
public:
    explicit Form1(const Services &services, QWidget *parent = nullptr);
    ~Form1() override;

    bool isEnglish() const override;

    // Relabels the menu and game bar in the language the switch says.
    void lang_Click();
    // The menu's entries and game-bar labels, by index 0 to 11.
    void Label7_Click(int index);
    void Label7_MouseMove(int index);
    void Command23_Click();
    void Command18_Click();
    void Command12_Click();
    void Command22_Click();
    // The two exercise windows; their buttons stay disabled.
    void Command24_Click();
    void Command26_Click();

    // Regions, named as the window's members.
    QWidget *Title = nullptr;
    QPushButton *lang = nullptr;
    QLabel *FileN = nullptr;
    QLabel *Image1 = nullptr; // close hot spot
    QLabel *Image2 = nullptr; // minimise hot spot
    QWidget *MainMenu = nullptr;
    std::array<QLabel *, 12> Label7{};
    QToolButton *OpenIt = nullptr;
    QToolButton *Command3 = nullptr;
    QToolButton *Command18 = nullptr;
    QToolButton *Command5 = nullptr;
    QWidget *Update = nullptr;
    QPushButton *Command23 = nullptr;
    QWidget *Options = nullptr;
    QPushButton *Command16 = nullptr;
    QPushButton *Command27 = nullptr;
    QPushButton *Command24 = nullptr;
    QPushButton *Command26 = nullptr;
    QPushButton *Command12 = nullptr;
    QPushButton *Command22 = nullptr;
    std::array<QPushButton *, 4> Command13{};

    // Which stored cover picture the next change uses.
    float coverPictureIndex = 1;

Q_SIGNALS:
    // The program is to end at once, asking nothing and saving nothing.
    void quitRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTitle();
    void buildMenu();
    void buildAbout();
    void buildOptions();
    void startUp();
    void showGreeting();
    QLabel *makeLabel7(int index, QWidget *parent, int top);

    Services m_services;
    QPoint m_dragOrigin;
    SvgPicture *m_background = nullptr;
};
