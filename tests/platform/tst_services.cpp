// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/fakes/fakeplatform.h"
#include "platform/realservices.h"

#include <QApplication>
#include <QTest>

// Users call the services without checking them, so both bundles must be
// complete: a service added to Services and forgotten in one of them fails here.
class tst_Services : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bundlesAreComplete_data();
    void bundlesAreComplete();
};

void tst_Services::bundlesAreComplete_data()
{
    QTest::addColumn<bool>("real");
    QTest::newRow("fakes") << false;
    QTest::newRow("real") << true;
}

void tst_Services::bundlesAreComplete()
{
    QFETCH(bool, real);
    FakePlatform fakes;
    RealServices system;
    const Services s = real ? system.services() : fakes.services();
    // Services holds nothing but pointers; none of them may be null.
    static_assert(sizeof(Services) % sizeof(void *) == 0);
    const auto *pointers = reinterpret_cast<void *const *>(&s);
    for (size_t i = 0; i < sizeof(Services) / sizeof(void *); ++i)
        QVERIFY2(pointers[i] != nullptr, qPrintable(QStringLiteral("service %1 is missing").arg(i)));
}

QTEST_MAIN(tst_Services)
#include "tst_services.moc"
