// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// Saving the listing from the window: the progress dialog of a large plan and
// its Cancel, and the files that cannot be written. The delays are printed,
// not held to a time.
#include "file_saving.h"
#include "veltrix/listing_writer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cstdio>

using namespace veltrix;

namespace {

SubnetPlan largestPlan()
{
    SubnetPlan plan;
    plan.addressClass = AddressClass::A;
    plan.network = addressOf(10, 0, 0, 0);
    plan.bitsBorrowed = 22;
    return plan;
}

// The listing written onto a slow disk: a pause after every block.
class SlowSource final : public BlockSource {
public:
    explicit SlowSource(BlockSource &source) : m_source(source) {}
    bool nextBlock(std::string &block) override
    {
        QThread::msleep(2);
        return m_source.nextBlock(block);
    }
    std::int64_t done() const override { return m_source.done(); }
    std::int64_t total() const override { return m_source.total(); }

private:
    BlockSource &m_source;
};

QProgressDialog *visibleProgress()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *progress = qobject_cast<QProgressDialog *>(window); progress && progress->isVisible())
            return progress;
    return nullptr;
}

} // namespace

class FileSavingTest final : public QObject {
    Q_OBJECT

private slots:
    // The largest plan: the progress dialog shows, Cancel stops the writing and leaves no file.
    void cancelLeavesNoFileAndTheOldOneWhole_data()
    {
        QTest::addColumn<bool>("oldFile");
        QTest::newRow("new file") << false;
        QTest::newRow("old file") << true;
    }
    void cancelLeavesNoFileAndTheOldOneWhole()
    {
        QFETCH(bool, oldFile);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plan.csv"));
        if (oldFile) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("kept");
        }
        QWidget window;
        window.show();
        QElapsedTimer clock;
        qint64 shownAfter = -1, cancelledAt = -1;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (QProgressDialog *progress = visibleProgress(); progress && shownAfter < 0) {
                shownAfter = clock.elapsed();
                cancelledAt = clock.elapsed();
                progress->findChild<QPushButton *>()->click();
            }
        });
        watch.start(5);
        ListingWriter writer(largestPlan(), ListingFormat::Text);
        SlowSource slowly(writer);
        clock.start();
        const auto outcome = ui::saveWithProgress(&window, path, slowly);
        const qint64 returnedAt = clock.elapsed();
        QCOMPARE(outcome.kind, SaveOutcome::Kind::Cancelled);
        QVERIFY2(shownAfter >= 0, "the progress dialog never showed");
        QVERIFY(writer.done() < writer.total());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
            oldFile ? QStringList{QStringLiteral("plan.csv")} : QStringList{});
        if (oldFile) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("kept"));
        }
        std::printf("save: progress dialog after %lld ms, Cancel honoured %lld ms after the click\n",
            static_cast<long long>(shownAfter), static_cast<long long>(returnedAt - cancelledAt));
    }

    // The largest plan at the disk's own speed, for the figures: how long the
    // whole file takes, and whether the dialog had to show.
    void theLargestPlanAtFullSpeed()
    {
        QTemporaryDir folder;
        ListingWriter writer(largestPlan(), ListingFormat::Csv);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(ui::saveWithProgress(nullptr, folder.filePath(QStringLiteral("plan.csv")), writer).kind,
            SaveOutcome::Kind::Saved);
        std::printf("save: the 4,194,302-subnet plan as CSV in %lld ms\n", static_cast<long long>(clock.elapsed()));
        QFile saved(folder.filePath(QStringLiteral("plan.csv")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        qint64 lines = 0;
        for (QByteArray chunk; !(chunk = saved.read(1 << 20)).isEmpty();)
            lines += chunk.count('\n');
        QCOMPARE(lines, qint64{4194303});
    }

    void aWholeFileIsWritten()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plan.txt"));
        SubnetPlan plan;
        plan.network = addressOf(192, 168, 1, 0);
        plan.bitsBorrowed = 3;
        ListingWriter writer(plan, ListingFormat::Text);
        QCOMPARE(ui::saveWithProgress(nullptr, path, writer).kind, SaveOutcome::Kind::Saved);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray text = saved.readAll();
        QVERIFY(text.startsWith("Subnet 1: Network Address - 192.168.1.32\n\tBroadcast Address - 192.168.1.63\n"));
        QCOMPARE(text.count('\n'), 18);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("plan.txt")});
    }

    void whatCannotBeWrittenSaysWhy_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder") << QDir::tempPath() << QStringLiteral("Is a directory");
        QTest::newRow("a missing folder")
            << QStringLiteral("/nonexistent/folder/plan.csv") << QStringLiteral("No such file or directory");
        QTest::newRow("a full disk") << QStringLiteral("/dev/full") << QStringLiteral("No space left on device");
    }
    void whatCannotBeWrittenSaysWhy()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        ListingWriter writer(largestPlan(), ListingFormat::Csv);
        const auto outcome = ui::saveWithProgress(nullptr, path, writer);
        QCOMPARE(outcome.kind, SaveOutcome::Kind::Failed);
        QVERIFY2(QString::fromStdString(outcome.reason).contains(reason), outcome.reason.c_str());
    }
};

QTEST_MAIN(FileSavingTest)
#include "file_saving_test.moc"
