// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "file_saving.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSaveFile>

#include <algorithm>
#include <memory>
#include <string>

namespace veltrix::ui {

namespace {

// Translates within the same context that the QT_TRANSLATE_NOOP markers below record, so
// extraction and lookup agree.
QString uiText(const char *text)
{
    return QCoreApplication::translate("veltrix::ui::FileSaving", text);
}

SaveOutcome failedWith(const QFileDevice &file)
{
    return {SaveOutcome::Kind::Failed, file.errorString().toStdString()};
}

} // namespace

SaveOutcome saveWithProgress(QWidget *parent, const QString &path, BlockSource &contents)
{
    const QFileInfo target(path);
    // QSaveFile writes to a temporary file and renames it over the target on commit. So it is used
    // only when the path is absent or a regular file; anything else gets a plain QFile.
    const bool replace = !target.exists() || target.isFile();
    std::unique_ptr<QFileDevice> file;
    if (replace)
        file = std::make_unique<QSaveFile>(path);
    else
        file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly))
        return failedWith(*file);
    // Only a QSaveFile can be abandoned: cancelWriting makes its commit discard the data. With a
    // plain QFile, what was written stays written.
    const auto abandon = [&file, replace] {
        if (replace)
            static_cast<QSaveFile *>(file.get())->cancelWriting();
    };

    // Progress is counted in thousandths, so that large totals fit the dialog's int range.
    constexpr int kSteps = 1000;
    QProgressDialog progress(uiText(QT_TRANSLATE_NOOP("veltrix::ui::FileSaving", "Saving the listing…")),
        uiText(QT_TRANSLATE_NOOP("veltrix::ui::FileSaving", "Cancel")), 0, kSteps, parent);
    progress.setWindowTitle(uiText(QT_TRANSLATE_NOOP("veltrix::ui::FileSaving", "Save Listing")));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    // With both automatic behaviours off, reaching the maximum neither hides nor resets the
    // dialog, so wasCanceled stays meaningful to the end of the loop.
    progress.setAutoClose(false);
    progress.setAutoReset(false);

    std::string block;
    // A floor of 1 keeps the division below from dividing by zero when the source reports nothing
    // to write.
    const auto total = std::max<std::int64_t>(contents.total(), 1);
    while (contents.nextBlock(block)) {
        if (file->write(block.data(), static_cast<qint64>(block.size())) != static_cast<qint64>(block.size())) {
            const auto outcome = failedWith(*file);
            abandon();
            return outcome;
        }
        // Before the dialog shows, the windows still repaint; once it shows, it lets events through itself.
        if (!progress.isVisible())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // For example, done 3 of a total of 12 gives 1000 * 3 / 12 = 250 steps.
        progress.setValue(static_cast<int>(kSteps * contents.done() / total));
        if (progress.wasCanceled()) {
            abandon();
            return {SaveOutcome::Kind::Cancelled, {}};
        }
    }
    // The target changes only here, when a QSaveFile commits. A plain QFile is flushed and its
    // error state checked instead.
    if (replace) {
        if (!static_cast<QSaveFile *>(file.get())->commit())
            return failedWith(*file);
    } else if (!file->flush() || file->error() != QFileDevice::NoError) {
        return failedWith(*file);
    }
    return {};
}

} // namespace veltrix::ui
