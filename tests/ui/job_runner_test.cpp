// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/qt_desktop.h"

using namespace velmora::platform;
using namespace std::chrono_literals;

namespace {

// Returns the first visible progress dialog among the top-level widgets, or nullptr; hidden ones
// left over are skipped.
QProgressDialog* VisibleProgress() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->isVisible()) return p;
  return nullptr;
}

}  // namespace

class JobRunnerTest : public QObject {
  Q_OBJECT

 private slots:
  void quickJobShowsNothing() {
    QtJobRunner runner;
    // Written on the worker thread and read here, hence atomic.
    std::atomic<QThread*> workThread{nullptr};
    int collects = 0;
    bool dialogSeen = false;
    LongJob job;
    job.total = 3;
    job.work = [&](ProgressReport& report) {
      workThread = QThread::currentThread();
      for (std::size_t i = 1; i <= 3; ++i) report.Report(i, "item");
    };
    job.collect = [&] {
      // A failing QCOMPARE inside the lambda returns only from the lambda.
      QCOMPARE(QThread::currentThread(), qApp->thread());
      dialogSeen = dialogSeen || VisibleProgress() != nullptr;
      ++collects;
    };
    // The checks below run right after Run, so they need Run to return only once the work and its
    // collection are done.
    runner.Run(job);
    QVERIFY(workThread.load() != qApp->thread());
    // collect may run more than once, so only a lower bound is required.
    QVERIFY(collects >= 1);
    QVERIFY(!dialogSeen);
  }

  void longJobShowsProgressAndCancels() {
    QWidget parent;
    parent.show();
    QtJobRunner runner;
    runner.SetParent(&parent);
    std::atomic<int> done{0};
    std::atomic<bool> stoppedByCancel{false};
    QString label;
    QString labelAfterCancel;
    bool cancelEnabledAfterCancel = true;
    bool visibleAfterCancel = false;
    bool cancelled = false;
    QTimer poll;
    poll.setInterval(20);
    // The timer fires on the main thread while Run is still executing, so it runs only if Run
    // keeps processing events.
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QProgressDialog* dialog = VisibleProgress();
      if (dialog == nullptr) return;
      // After the click, each tick records how the still-visible dialog looks.
      if (cancelled) {
        visibleAfterCancel = true;
        labelAfterCancel = dialog->labelText();
        cancelEnabledAfterCancel = dialog->findChild<QPushButton*>()->isEnabled();
        return;
      }
      // Waits for five items so the label already shows a count before cancelling.
      if (done < 5) return;
      label = dialog->labelText();
      QVERIFY(dialog->isModal());
      auto* cancel = dialog->findChild<QPushButton*>();
      QVERIFY(cancel != nullptr);
      QTest::mouseClick(cancel, Qt::LeftButton);
      cancelled = true;
    });
    poll.start();

    LongJob job;
    job.total = 200;
    job.work = [&](ProgressReport& report) {
      for (int i = 1; i <= 200; ++i) {
        // The flag is checked before each item, so a cancel stops the job at the next item.
        if (report.CancelFlag().load()) {
          stoppedByCancel = true;
          // Pictures already under way finish before the job ends.
          std::this_thread::sleep_for(200ms);
          return;
        }
        std::this_thread::sleep_for(20ms);
        done = i;
        report.Report(std::size_t(i), "photo-" + std::to_string(i) + ".jpg");
      }
    };
    job.collect = [] {};
    runner.Run(job);
    poll.stop();
    QVERIFY(stoppedByCancel);
    QVERIFY(done < 200);
    // The label holds the count and the current file on two lines, for example "5 of 200" then
    // "photo-5.jpg".
    QVERIFY2(label.contains(" of 200\nphoto-"), qPrintable(label));
    QVERIFY(visibleAfterCancel);
    // The dialog says what it still waits for, and cannot be cancelled twice.
    QCOMPARE(labelAfterCancel, QString("Finishing the pictures already started…"));
    QVERIFY(!cancelEnabledAfterCancel);
    // Once Run has returned, no progress dialog is left visible.
    QVERIFY(VisibleProgress() == nullptr);
  }

  // A job of one picture has no count to show: a busy bar and the
  // picture's name.
  void oneItemShowsABusyBarAndItsName() {
    QWidget parent;
    parent.show();
    QtJobRunner runner;
    runner.SetParent(&parent);
    QString label;
    int maximum = -1;
    bool hasCancel = true;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      // Only the first sighting is recorded, because later ticks skip once label is set.
      if (QProgressDialog* dialog = VisibleProgress(); dialog != nullptr && label.isEmpty()) {
        label = dialog->labelText();
        maximum = dialog->maximum();
        hasCancel = dialog->findChild<QPushButton*>() != nullptr;
      }
    });
    poll.start();
    LongJob job;
    job.total = 1;
    // With no cancelling allowed, the dialog has no cancel button.
    job.cancellable = false;
    job.work = [&](ProgressReport& report) {
      report.Report(0, "holiday.jpg");
      // The pause keeps the job running long enough for a dialog to appear and for the poll to
      // read it.
      std::this_thread::sleep_for(900ms);
      report.Report(1, "holiday.jpg");
    };
    job.collect = [] {};
    runner.Run(job);
    poll.stop();
    QCOMPARE(label, QString("holiday.jpg"));
    // A maximum of 0 puts a QProgressDialog in busy mode instead of showing a fraction.
    QCOMPARE(maximum, 0);
    QVERIFY(!hasCancel);
  }
};

QTEST_MAIN(JobRunnerTest)
#include "job_runner_test.moc"
