// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

class QCoreApplication;
class QLocale;

namespace veltrix::app {

// Veltrix in the user's language: its own catalogue and Qt's (the standard
// buttons), for the locale given, and the calculator's words through them.
// Under the C locale or English nothing is loaded and every text is English.
void installTranslations(QCoreApplication &application, const QLocale &locale);

// The same for the calculator's words on a command line that has no
// application object: the catalogue for the user's language is loaded only
// when a first text is translated, so a listing that says nothing loads none.
void translateWhenNeeded();

} // namespace veltrix::app
