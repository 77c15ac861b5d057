// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "translations.h"

#include "veltrix/shared/localization.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace veltrix::app {

namespace {

// Veltrix's own catalogue for the locale, built into the program.
bool loadOwnCatalogue(QTranslator &catalogue, const QLocale &locale)
{
    return catalogue.load(locale, QStringLiteral("veltrix"), QStringLiteral("_"), QStringLiteral(":/i18n"));
}

} // namespace

void installTranslations(QCoreApplication &application, const QLocale &locale)
{
    auto *qt = new QTranslator(&application);
    if (qt->load(
            locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    auto *own = new QTranslator(&application);
    if (loadOwnCatalogue(*own, locale))
        QCoreApplication::installTranslator(own);
    // Numbers in the texts are grouped as the language does; English keeps ",".
    if (locale.language() != QLocale::C && locale.language() != QLocale::English)
        setNumberGrouping(locale.groupSeparator().toStdString());
    setTranslator([](const char *context, const char *english) {
        return QCoreApplication::translate(context, english).toStdString();
    });
}

void translateWhenNeeded()
{
    setTranslator([](const char *context, const char *english) {
        // Made once and kept to the end: the texts are needed until the last message.
        static const QTranslator *const catalogue = [] {
            auto *loaded = new QTranslator;
            if (loadOwnCatalogue(*loaded, QLocale()))
                return loaded;
            delete loaded;
            return static_cast<QTranslator *>(nullptr);
        }();
        const QString text = catalogue ? catalogue->translate(context, english) : QString();
        return text.isEmpty() ? std::string(english) : text.toStdString();
    });
}

} // namespace veltrix::app
