// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// The German catalogue, loaded as for a German desktop: the window's captions,
// the calculator's messages and listing, and Qt's own standard buttons.
#include "main_window.h"
#include "scripted_dialogs.h"
#include "translations.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

class TranslationTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        veltrix::app::installTranslations(*QCoreApplication::instance(), QLocale(QStringLiteral("de_DE")));
    }

    void germanThroughout()
    {
        veltrix::testing::ScriptedDialogs dialogs;
        veltrix::ui::MainWindow window(dialogs);
        QCOMPARE(window.findChild<QMenu *>(QStringLiteral("mnuFile"))->title(), QStringLiteral("&Datei"));
        QCOMPARE(window.findChild<QAction *>(QStringLiteral("mnuSubnetsNumSubnets"))->text(),
            QStringLiteral("Nach Anzahl der Subnetze"));
        QCOMPARE(window.findChild<QPushButton *>(QStringLiteral("Command4"))->text(), QStringLiteral("Nächste 62"));

        dialogs.answers({std::string{"300.1.1.1"}, std::string{"192.168.1.77"}, std::string{"5"}});
        window.calculator().run(veltrix::UserEvent::NewAddress);
        QCOMPARE(dialogs.shown.at(0).text, std::string{"IP-Adresse eingeben:"});
        QCOMPARE(dialogs.shown.at(1).title, std::string{"Adressfehler"});
        QCOMPARE(dialogs.shown.at(1).text, std::string{"Bitte die IP-Adresse auf Fehler prüfen."});

        window.calculator().run(veltrix::UserEvent::NewAddress);
        window.calculator().run(veltrix::UserEvent::PlanBySubnets);
        QCOMPARE(dialogs.shown.back().text,
            std::string{"Anzahl der Subnetze für diese Adresse der Klasse C eingeben.\r\n\r\n\r\n\r\n\r\n(Höchstens 62 "
                        "Subnetze.)"});
        QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("Text7"))->text(),
            QStringLiteral("Subnetze 1 - 6 von 6 nutzbaren Subnetzen."));
        QVERIFY(
            QString::fromStdString(window.display().text(veltrix::Field::SubnetList))
                .startsWith(QStringLiteral("Subnetz 1: Netzadresse - 192.168.1.32\r\n\tBroadcast-Adresse - "
                                           "192.168.1.63\r\n\tNutzbare Hosts - 192.168.1.33 bis 192.168.1.62\r\n")));
    }

    // Qt's own catalogue: the standard buttons of the dialogs.
    void standardButtons()
    {
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
