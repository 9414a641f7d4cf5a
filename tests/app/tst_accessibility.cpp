// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formfixture.h"

#include "browser/openfile.h"
#include "lists/editorpanel.h"
#include "match/matchview.h"
#include "platform/fakes/fakeplatform.h"
#include "platform/pressable.h"
#include "records/recordsmodel.h"
#include "records/recordstore.h"
#include "records/recordswindow.h"
#include "sentences/gra.h"
#include "spelling/spelling.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Every window, as a screen reader walks it: each control a pupil or a
// teacher can use has a name, in the interface language, and whatever acts
// on a click can be pressed.
class tst_Accessibility : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void menuEntriesCanBePressed();
};

namespace {

// Roles a user acts on; only these must carry a name. Other roles, such as static text, reach
// default and are not checked.
bool interactive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::PageTab:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

// Class name, object name and numeric role of the control; an interface with no object shows "?"
// and an empty name.
QString describe(QAccessibleInterface *iface)
{
    QObject *o = iface->object();
    return QStringLiteral("%1 \"%2\" (role %3)")
        .arg(o ? QString::fromLatin1(o->metaObject()->className()) : QStringLiteral("?"),
             o ? o->objectName() : QString())
        .arg(int(iface->role()));
}

// Depth first over the accessibility tree; faults are gathered rather than failed at once, so one
// row lists every bad control. A depth past 40 stops the descent.
void walk(QAccessibleInterface *iface, QStringList &faults, int depth = 0)
{
    if (!iface || !iface->isValid() || depth > 40)
        return;
    const QAccessible::State state = iface->state();
    // Each skip returns before the children are walked, so a hidden control hides its whole
    // subtree from the check.
    if (state.invisible)
        return;
    auto *widget = qobject_cast<QWidget *>(iface->object());
    if (widget && !widget->isVisible())
        return;
    // Parked outside the window, out of everyone's reach.
    if (widget && !widget->isWindow()
        && !QRect(widget->mapTo(widget->window(), QPoint()), widget->size()).intersects(widget->window()->rect()))
        return;
    // A name of white space alone counts as missing.
    if (interactive(iface->role()) && iface->text(QAccessible::Name).trimmed().isEmpty())
        faults << QStringLiteral("no name: ") + describe(iface);
    // A label that acts on a click must be seen as something to press.
    if (widget && qobject_cast<QLabel *>(widget) && widget->cursor().shape() == Qt::PointingHandCursor
        && !Pressable::isMarked(widget))
        faults << QStringLiteral("cannot be pressed: ") + describe(iface);
    // A widget marked as pressable must offer the standard press action, the one a screen reader
    // invokes.
    if (widget && Pressable::isMarked(widget)) {
        QAccessibleActionInterface *actions = iface->actionInterface();
        if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
            faults << QStringLiteral("no press action: ") + describe(iface);
    }
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), faults, depth + 1);
}

QStringList faultsOf(QWidget *window)
{
    QStringList faults;
    walk(QAccessible::queryAccessibleInterface(window), faults);
    return faults;
}

} // namespace

// Runs once, before any row builds a window, so marked widgets get the press action that walk
// looks for.
void tst_Accessibility::initTestCase()
{
    Pressable::installAccessibility();
}

// Nine places, each in Arabic and in English: eighteen rows.
void tst_Accessibility::everyControlIsNamed_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("english");
    for (const char *where : {"about", "options", "editor", "portfolio", "board", "browser", "spelling", "sentences",
                              "records"}) {
        QTest::addRow("%s, Arabic", where) << QString::fromLatin1(where) << false;
        QTest::addRow("%s, English", where) << QString::fromLatin1(where) << true;
    }
}

void tst_Accessibility::everyControlIsNamed()
{
    QFETCH(QString, where);
    QFETCH(bool, english);
    // Every row gets its own lesson folder with four pairs, and the records database goes into
    // that folder too.
    LessonForm lesson({"grape * عنب", "apple * تفاحة", "lemon * ليمون", "peach * خوخ"});
    const QTemporaryDir &dir = lesson.dir;
    Form1Model &model = lesson.model;
    Form1 &form = lesson.form;
    model.records().setLocation(dir.filePath(QStringLiteral("records.sqlite")));
    QVERIFY(lesson.show(english));

    QWidget *window = &form;
    if (where == QLatin1String("options")) {
        form.Label7_Click(5);
    } else if (where == QLatin1String("editor")) {
        form.Label7_Click(1);
    } else if (where == QLatin1String("portfolio")) {
        form.Label7_Click(4);
    } else if (where == QLatin1String("board")) {
        // The board needs a loaded list, so the load must report Done before Command14 is pressed.
        QCOMPARE(model.load(dir.path(), QStringLiteral("fruit.zelm")).status, BrowserHost::Outcome::Done);
        form.game().Command14_Click();
    } else if (where == QLatin1String("browser")) {
        form.Label7_Click(0);
        window = form.browser();
    } else if (where == QLatin1String("spelling") || where == QLatin1String("sentences")) {
        // Both buttons sit on the options panel, so it is opened first; each opens its own
        // top-level window, found by type among the shown ones.
        form.Label7_Click(5);
        QTest::mouseClick(where == QLatin1String("spelling") ? form.Command26 : form.Command24, Qt::LeftButton);
        window = where == QLatin1String("spelling") ? static_cast<QWidget *>(shownWindow<Spelling>())
                                                    : static_cast<QWidget *>(shownWindow<Gra>());
    } else if (where == QLatin1String("records")) {
        form.Label7_Click(4);
        auto *button = form.findChild<QWidget *>(QStringLiteral("RecordsButton"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        window = shownWindow<RecordsWindow>();
    }
    QVERIFY2(window && window->isVisible(), qPrintable(where));
    // Lets pending show and layout events run, so the visibility and geometry that walk reads are
    // current.
    QCoreApplication::processEvents();
    const QStringList faults = faultsOf(window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // A separate window is closed so that no later row finds it through shownWindow; the main
    // window goes with the fixture at the end of the row.
    if (window != &form)
        window->close();
}

void tst_Accessibility::menuEntriesCanBePressed()
{
    // A plain window with no lesson folder: only the menu and the dial are checked.
    FakePlatform platform;
    Form1Model model(platform.services());
    Form1 form(model, platform.services());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The options entry, pressed the way a screen reader presses it.
    QAccessibleInterface *entry = QAccessible::queryAccessibleInterface(form.Label7[5]);
    QVERIFY(entry && entry->actionInterface());
    QCOMPARE(entry->role(), QAccessible::MenuItem);
    // The name a screen reader announces must be the entry's visible text.
    QCOMPARE(entry->text(QAccessible::Name), form.Label7[5]->text());
    entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(form.Options->isVisible());
    // The dial says what it shows.
    QAccessibleInterface *dial = QAccessible::queryAccessibleInterface(form.matchView().dial());
    // The window is never switched to English here, so the dial's name is matched against its
    // Arabic beginning.
    QVERIFY(dial && dial->text(QAccessible::Name).startsWith(QStringLiteral("العد التنازلي")));
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
