// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "veltrix/dialog_services.h"

class QString;
class QWidget;

namespace veltrix::ui {

// Writes a file block by block. An existing file is replaced only once the
// new one is complete (QSaveFile), and a failure or Cancel leaves no partial
// file; something that is not a regular file, such as a device, is written
// into and never replaced. A progress dialog with Cancel appears when the
// writing takes longer than half a second; the windows keep repainting.
SaveOutcome saveWithProgress(QWidget *parent, const QString &path, BlockSource &contents);

} // namespace veltrix::ui
