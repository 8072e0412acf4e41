// SPDX-License-Identifier: GPL-3.0-or-later
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <condition_variable>
#include <mutex>

#include "UiTestMain.h"
#include "memory/MemoryTable.h"
#include "resources/UploadDlgIds.h"
#include "support/MemorySettingsStore.h"
#include "support/ScriptedPrompter.h"
#include "upload/MemoryFingerprint.h"
#include "upload/UploadView.h"
#include "upload/ui/UploadCommand.h"
#include "upload/ui/UploadDlg.h"

namespace {

// Checks the upload dialog and the command that opens it, with lambdas in place of the tools and
// the controller. The dialog calls its run on a worker thread, and the run reports steps and
// output through a view and returns an outcome; state shared with the test is therefore guarded by
// a mutex or read after the run has ended. The dialog tests supply runs that finish at once, wait
// for a cancel or ask for a port. The command tests go through a fixture that records what was
// written, requested and shown, while a timer closes the modal dialog that would otherwise block
// them. Both test classes run one after the other in a single application.
template <typename T>
T* Control(QWidget& dialog, int id) {
    T* control = dialog.findChild<T*>(QString::number(id));
    if (!control) {
        // Ends the whole test program and names the missing id, so callers can use the returned
        // pointer without a check.
        qFatal("no control %d", id);
    }
    return control;
}

ComPortEntry Found(const std::string& device) {
    ComPortEntry entry = ComPortEntry::ForDevice(device);
    entry.found = true;
    entry.fast = true;
    return entry;
}

UploadOutcome Uploaded(const std::string& device) {
    UploadOutcome outcome;
    outcome.result = UploadOutcome::Result::Uploaded;
    outcome.port = Found(device);
    // The text is built from the port's name, so it tells which port was used: /dev/ttyACM0 gives
    // "to ttyACM0 in 14 s".
    outcome.status = "Uploaded TW_010227_1003.ino to " + outcome.port.name + " in 14 s";
    return outcome;
}

UploadOutcome Failed(const std::string& sentence) {
    UploadOutcome outcome;
    outcome.result = UploadOutcome::Result::Failed;
    outcome.sentence = sentence;
    return outcome;
}

// A run that shows the steps of one sketch as the real run would, up to the
// flash at 40 %, and what the tools printed, then ends with the outcome.
UploadDlg::Run Scripted(UploadOutcome outcome) {
    // The outcome is captured by value because the run is called after this function has returned.
    return [outcome](std::optional<ComPortEntry>, UploadView& view, const std::atomic<bool>&) {
        UploadSteps steps({"TW_010227_1003.ino"}, false);
        steps.Start(steps.Find());
        steps.SetDetail(steps.Find(), "ttyUSB0: Arduino Uno");
        steps.Finish(steps.Find());
        steps.Start(steps.Compile(0));
        view.ShowOutput("arduino-cli compile --fqbn arduino:avr:uno\n");
        steps.Finish(steps.Compile(0));
        steps.Start(steps.Upload(0));
        // The upload step is left at 40 % even when the outcome is a success. That lets the test
        // tell what the dialog changes by itself at the end from what the run reported.
        steps.SetPercent(steps.Upload(0), 40);
        view.ShowSteps(steps.steps());
        // There is no line break at the end of this piece, so the log must join the pieces exactly
        // as they came, without adding one.
        view.ShowOutput("Writing | ####");
        if (outcome.result == UploadOutcome::Result::Failed) {
            // Failing this step also settles the one after it, which the test then sees as "Not
            // run" instead of "Waiting".
            steps.Fail(steps.Upload(0));
            view.ShowSteps(steps.steps());
        }
        return outcome;
    };
}

bool WaitForEnd(UploadDlg& dialog) {
    // The spy is connected before running() is read, so an end between the two is not lost. A
    // dialog whose run is already over returns at once, without waiting for a signal that has
    // passed.
    QSignalSpy ended(&dialog, &UploadDlg::ended);
    return !dialog.running() || ended.wait(10000);
}

QString Cell(UploadDlg& dialog, int row, int column) {
    return Control<QTreeWidget>(dialog, ControlId::kUploadSteps)->topLevelItem(row)->text(column);
}

// A run that waits until cancelled, noting that it saw the cancel and ended.
class HeldRun {
public:
    // The returned run keeps a pointer to this object, so a HeldRun must be declared before the
    // dialog that uses it and outlive it.
    UploadDlg::Run Run() {
        return
            [this](std::optional<ComPortEntry>, UploadView& view, const std::atomic<bool>& cancel) {
                UploadSteps steps({"TW_010227_1003.ino"}, false);
                steps.Start(steps.Find());
                view.ShowSteps(steps.steps());
                // Held until the run returns, except while waiting below. Only during those waits
                // can the test thread get in to read the flags.
                std::unique_lock lock(mutex_);
                started_ = true;
                changed_.notify_all();
                // Polled: the dialog's destructor sets the flag without a word to this run.
                const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                // The deadline keeps a cancel that is not delivered from hanging the test: the run
                // then ends by itself after 10 s, and sawCancel() tells the test so.
                while (!cancel.load() && std::chrono::steady_clock::now() < deadline) {
                    // Nothing notifies this condition on a cancel, so it is the 5 ms timeout that
                    // brings the loop back to look at the flag.
                    changed_.wait_for(lock, std::chrono::milliseconds(5));
                }
                // Read again after the loop, because the loop also ends when the deadline passes.
                sawCancel_ = cancel.load();
                UploadOutcome outcome = Failed("should never be shown");
                ended_ = true;
                return outcome;
            };
    }
    bool WaitForStart() {
        std::unique_lock lock(mutex_);
        // The condition is checked before the first wait, so a run that started before this call
        // is noticed too.
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return started_; });
    }
    bool sawCancel() {
        std::lock_guard lock(mutex_);
        return sawCancel_;
    }
    bool ended() {
        std::lock_guard lock(mutex_);
        return ended_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool started_ = false;
    bool sawCancel_ = false;
    bool ended_ = false;
};

// Acts on the Upload to Controller dialog once its run has ended.
void WhenEnded(std::function<void(UploadDlg&)> act) {
    // On the heap because this function returns before the dialog is open. The timer then fires
    // from the event loop of the modal dialog while the caller is blocked in it.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // Null when no modal window is open or it is of another type; the next tick simply looks
        // again.
        auto* dialog = qobject_cast<UploadDlg*>(QApplication::activeModalWidget());
        if (dialog && !dialog->running()) {
            // Stopped before acting, so the action happens once. The timer is deleted later and
            // not here, since this code runs inside its own signal.
            timer->stop();
            timer->deleteLater();
            act(*dialog);
        }
    });
    timer->start(5);
}

}  // namespace

// Each test passes the dialog its own run and reads the controls by id once the run has ended.
// Passing std::nullopt as the second argument starts the run without a port.
class UploadDlgTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsStepsProgressOutputAndEnd_data() {
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("uploaded") << true << "Uploaded TW_010227_1003.ino to ttyUSB0 in 14 s";
        QTest::newRow("failed")
            << false
            << "The bootloader on ttyUSB0 stopped answering during the upload; the controller "
               "keeps its bootloader, so a retry is safe.";
    }
    void showsStepsProgressOutputAndEnd() {
        QFETCH(bool, succeeds);
        QFETCH(QString, sentence);
        UploadDlg dialog(
            Scripted(succeeds ? Uploaded("/dev/ttyUSB0") : Failed(sentence.toStdString())),
            std::nullopt);
        dialog.show();
        QVERIFY(WaitForEnd(dialog));
        QCOMPARE(Control<QLabel>(dialog, ControlId::kUploadSentence)->text(), sentence);
        QCOMPARE(Cell(dialog, 0, 0), QStringLiteral("Find the controller"));
        QCOMPARE(Cell(dialog, 0, 1), QStringLiteral("Done"));
        QCOMPARE(Cell(dialog, 0, 2), QStringLiteral("ttyUSB0: Arduino Uno"));
        // On success the row keeps the last state the run reported, 40 %, since the run does not
        // finish that step.
        QCOMPARE(Cell(dialog, 2, 1), succeeds ? QStringLiteral("Running 40 %") : "Failed");
        QCOMPARE(Cell(dialog, 3, 1), succeeds ? QStringLiteral("Waiting") : "Not run");
        auto* bar = Control<QProgressBar>(dialog, ControlId::kUploadProgress);
        // A success fills the bar to 100 although the last step reported was 40; a failure leaves
        // it where the upload stopped.
        QCOMPARE(bar->value(), succeeds ? 100 : 40);
        auto* log = Control<QPlainTextEdit>(dialog, ControlId::kUploadLog);
        QCOMPARE(log->toPlainText(),
                 QStringLiteral("arduino-cli compile --fqbn arduino:avr:uno\nWriting | ####"));
        QVERIFY(log->isReadOnly());
        // A failure opens the log; a success leaves it to the Details button.
        QCOMPARE(log->isVisible(), !succeeds);
        auto* details = Control<QPushButton>(dialog, ControlId::kUploadDetails);
        details->click();
        // The button toggles the log, so the expected state is the reverse of the one before the
        // click: shown after a success, hidden after a failure.
        QCOMPARE(log->isVisible(), succeeds);
        auto* close = Control<QPushButton>(dialog, ControlId::kUploadClose);
        // The same button serves to cancel while a run is under way, as the cancel test below uses
        // it.
        QCOMPARE(close->text(), QStringLiteral("Close"));
        QCOMPARE(dialog.outcome()->result,
                 succeeds ? UploadOutcome::Result::Uploaded : UploadOutcome::Result::Failed);
        close->click();
        QVERIFY(!dialog.isVisible());
    }

    // Every step in sight with no room to spare, and the longest board name a
    // port's details can give shown whole.
    void stepsFitTheirRowsAndTheLongestDetail() {
        const QString detail =
            QStringLiteral("ttyUSB0: Arduino Duemilanove, Nano or Pro (57600 baud bootloader)");
        UploadDlg dialog(
            [detail](std::optional<ComPortEntry>, UploadView& view, const std::atomic<bool>&) {
                // Two sketches give more steps than one, which makes this the taller list to fit.
                UploadSteps steps({"Memory_010227_1003.ino", "TW_010227_1003.ino"}, true);
                steps.Start(steps.Find());
                steps.SetDetail(steps.Find(), detail.toStdString());
                steps.Finish(steps.Find());
                view.ShowSteps(steps.steps());
                return Uploaded("/dev/ttyUSB0");
            },
            std::nullopt);
        dialog.show();
        QVERIFY(WaitForEnd(dialog));
        // Lets pending layout and resize events take effect before sizes are read.
        QCoreApplication::processEvents();
        auto* steps = Control<QTreeWidget>(dialog, ControlId::kUploadSteps);
        const int rows = steps->topLevelItemCount();
        QVERIFY(rows > 4);
        const QRect last = steps->visualItemRect(steps->topLevelItem(rows - 1));
        QVERIFY(last.bottom() < steps->viewport()->height());
        // Allows at most half a row of empty space under the last one. With five rows of 20 pixels
        // in a viewport of 100, the last bottom is 99 and the gap 1, within the 10 allowed.
        QVERIFY(steps->viewport()->height() - last.bottom() <= last.height() / 2);
        // Item views draw text with this margin on both sides, so the column needs the text width
        // plus twice the margin to show the text without cutting it.
        const int margin = steps->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
        QVERIFY(steps->header()->sectionSize(2) >=
                steps->fontMetrics().horizontalAdvance(detail) + 2 * margin);
    }

    void cancelEndsTheRunAndDropsItsResult_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel button") << false;
        QTest::newRow("Escape") << true;
    }
    void cancelEndsTheRunAndDropsItsResult() {
        QFETCH(bool, escape);
        HeldRun held;
        // The run is declared first and the dialog is reset at the end of the test, so the worker
        // cannot outlast the object it writes to.
        auto dialog = std::make_unique<UploadDlg>(held.Run(), std::nullopt);
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        dialog->show();
        // The cancel has to meet a run that has started, or there would be nobody to note that it
        // was seen.
        QVERIFY(held.WaitForStart());
        QVERIFY(dialog->running());
        if (escape) {
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        } else {
            Control<QPushButton>(*dialog, ControlId::kUploadClose)->click();
        }
        // wait() only counts signals that arrive from now on, so this also requires the dialog to
        // close later, through the event loop, and not inside the click or key press.
        QVERIFY(finished.wait(10000));
        QVERIFY(held.sawCancel());
        // By the time the dialog has finished, the run is over: cancelling waits for the worker
        // instead of leaving it behind.
        QVERIFY(held.ended());
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
        // The run did return a failed outcome, but after a cancel the dialog keeps none.
        QVERIFY(!dialog->outcome());
        QVERIFY(Control<QLabel>(*dialog, ControlId::kUploadSentence)->text() !=
                QStringLiteral("should never be shown"));
        dialog.reset();
    }

    void closingWhileRunningWaitsForTheWorker() {
        HeldRun held;
        {
            // Leaves its scope with the run still waiting. The destructor has to raise the cancel
            // flag and then wait for the worker, otherwise ended() could still be false right
            // after the block.
            UploadDlg dialog(held.Run(), std::nullopt);
            dialog.show();
            QVERIFY(held.WaitForStart());
        }
        QVERIFY(held.sawCancel());
        QVERIFY(held.ended());
        // The result the worker posted finds no dialog.
        QCoreApplication::processEvents();
    }

    void severalControllersThePickedOneIsUploadedTo() {
        // The mutex and the list are captured by reference and used on the worker thread, so they
        // are declared before the dialog and outlive it.
        std::mutex mutex;
        std::vector<std::optional<ComPortEntry>> asked;
        UploadDlg dialog(
            [&](std::optional<ComPortEntry> port, UploadView&, const std::atomic<bool>&) {
                std::lock_guard lock(mutex);
                asked.push_back(port);
                // The first call comes without a port and answers with two to choose from; the
                // second carries the picked one and succeeds.
                if (!port) {
                    UploadOutcome choose;
                    choose.result = UploadOutcome::Result::ChoosePort;
                    choose.ports = {Found("/dev/ttyUSB0"), Found("/dev/ttyACM0")};
                    return choose;
                }
                return Uploaded(port->device);
            },
            std::nullopt);
        dialog.show();
        QVERIFY(WaitForEnd(dialog));
        QCOMPARE(dialog.outcome()->result, UploadOutcome::Result::ChoosePort);
        auto* ports = Control<QListWidget>(dialog, ControlId::kUploadPorts);
        auto* upload = Control<QPushButton>(dialog, ControlId::kUploadToPort);
        QVERIFY(ports->isVisible());
        QVERIFY(upload->isVisible());
        QCOMPARE(ports->count(), 2);
        QCOMPARE(ports->item(1)->text(), QStringLiteral("ttyACM0"));
        // Picks the second port, so the upload cannot pass by falling back on the first in the
        // list.
        ports->setCurrentRow(1);
        // The dialog signals an end for each run. The first was awaited above, and this spy is for
        // the run that the click starts.
        QSignalSpy ended(&dialog, &UploadDlg::ended);
        upload->click();
        QVERIFY(ended.wait(10000));
        QVERIFY(!ports->isVisible());
        QCOMPARE(dialog.outcome()->result, UploadOutcome::Result::Uploaded);
        QCOMPARE(Control<QLabel>(dialog, ControlId::kUploadSentence)->text(),
                 QStringLiteral("Uploaded TW_010227_1003.ino to ttyACM0 in 14 s"));
        std::lock_guard lock(mutex);
        QCOMPARE(asked.size(), std::size_t{2});
        // The first request had no port because the dialog was opened without one.
        QVERIFY(!asked[0]);
        QCOMPARE(asked[1]->device, std::string("/dev/ttyACM0"));
    }
};

// The Upload command: what it writes before the upload, the request it
// makes, and what the window shows after.
class UploadCommandTest : public QObject {
    Q_OBJECT

    struct Fixture {
        MemorySettingsStore store;
        ScriptedPrompter prompter;
        MemoryTable memory{LibraryGeneration::V09x, TemperatureUnit::Celsius};
        std::vector<std::string> written;
        UploadRequest request;
        int runs = 0;
        int listsShown = 0;
        QString status;
        QString pane = QStringLiteral("ttyUSB0");
        // Differs from the port in the pane on purpose of the checks: ttyUSB0 can only come from
        // the request, ttyUSB1 only from the outcome.
        UploadOutcome outcome = Uploaded("/dev/ttyUSB1");

        // The lambdas keep a pointer to the fixture, and the command gets its prompter and store,
        // so the fixture must outlive the command.
        UploadCommand Command() {
            return UploadCommand({
                [this](const UploadRequest& asked, UploadView&, const std::atomic<bool>&) {
                    ++runs;
                    request = asked;
                    UploadOutcome result = outcome;
                    // Set on a copy, from what was asked: the outcome says the memory was uploaded
                    // only when the request had it as its first sketch.
                    result.memoryUploaded = asked.firstIsMemory;
                    return result;
                },
                [](std::vector<SketchName> sketches, bool firstIsMemory,
                   std::optional<ComPortEntry> port) {
                    // Passes the arguments through unchanged, so a test can read in the request
                    // exactly what the command decided.
                    UploadRequest made;
                    made.sketches = std::move(sketches);
                    made.firstIsMemory = firstIsMemory;
                    made.port = std::move(port);
                    return made;
                },
                [this](const std::vector<ComPortEntry>&, QWidget*) { ++listsShown; },
                prompter,
                store,
            });
        }

        std::function<GenerationResult()> Writes(const std::string& name) {
            return [this, name] {
                // Names are added in the order of the calls, so a test can check the sequence in
                // which sketches are written as well as which ones.
                written.push_back(name);
                GenerationResult result;
                result.written = true;
                result.sketch.baseName = name;
                result.sketch.extension = ".ino";
                return result;
            };
        }

        std::optional<UploadOutcome> Run(UploadCommand::Job job) {
            // Set up first, because the command blocks until the dialog is closed. If no dialog
            // came up, the timer would keep running and close the dialog of a later test.
            WhenEnded([](UploadDlg& dialog) { dialog.reject(); });
            UploadCommand command = Command();
            return command.Run(nullptr, job,
                               {pane, [this](const QString& text) { status = text; },
                                [this](const QString& port) { pane = port; }});
        }

        UploadCommand::Job ControllerJob() {
            // The main sketch stands first in the job, but when both are wanted the memory sketch
            // is written and uploaded before it.
            return {Writes("TW"), &memory, false, Writes("Memory")};
        }
    };

private Q_SLOTS:
    // The second column lists the sketches in the order expected both on disk and in the request.
    // An empty list stands for a command that stops at the question.
    void memoryFirstAnswerDecidesWhatIsWrittenAndUploaded_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("sketches");
        QTest::newRow("Yes") << int(Answer::Yes) << QStringList{"Memory", "TW"};
        QTest::newRow("No") << int(Answer::No) << QStringList{"TW"};
        QTest::newRow("Cancel") << int(Answer::Cancel) << QStringList{};
    }
    void memoryFirstAnswerDecidesWhatIsWrittenAndUploaded() {
        QFETCH(int, answer);
        QFETCH(QStringList, sketches);
        Fixture f;
        // The answer travels through the test data as an int and is turned back into the enum
        // here.
        f.prompter.ExpectChoice(kUploadMemoryFirstQuestion, static_cast<Answer>(answer));
        if (sketches.isEmpty()) {
            // Nothing is uploaded, so no dialog comes up to be closed.
            UploadCommand command = f.Command();
            // A cancelled question gives no outcome, and it stops the command before anything is
            // written or run.
            QVERIFY(!command.Run(nullptr, f.ControllerJob(), {f.pane, {}, {}}));
            QVERIFY(f.written.empty());
            QCOMPARE(f.runs, 0);
            return;
        }
        QVERIFY(f.Run(f.ControllerJob()));
        QStringList written;
        QStringList uploaded;
        for (const std::string& name : f.written) {
            written << QString::fromStdString(name);
        }
        for (const SketchName& sketch : f.request.sketches) {
            uploaded << QString::fromStdString(sketch.baseName);
        }
        QCOMPARE(written, sketches);
        QCOMPARE(uploaded, sketches);
        // Two sketches mean that the memory sketch was included, and it then has to be the first
        // one.
        QCOMPARE(f.request.firstIsMemory, sketches.size() == 2);
        // Uploaded memory values are not asked about again; values not uploaded are.
        QCOMPARE(MemoryChangedSinceUpload(f.memory, f.store), sketches.size() == 1);
    }

    void unchangedMemoryIsNotAsked() {
        Fixture f;
        // Records the same values that the job carries, so the command finds nothing changed since
        // the last upload.
        QVERIFY(RecordMemoryUpload(f.memory, f.store));
        QVERIFY(f.Run(f.ControllerJob()));
        QCOMPARE(f.request.sketches.size(), std::size_t{1});
        // No question was shown, and only the main sketch went into the request.
        QVERIFY(f.prompter.shown().empty());
    }

    void successShowsStatusAndPortFromThePaneOnward() {
        Fixture f;
        // This job has no memory table, so there is nothing to ask about.
        QVERIFY(f.Run({f.Writes("Std"), nullptr, false, {}}));
        // The request takes its port from the pane, ttyUSB0. Afterwards the pane holds ttyUSB1,
        // the port that the outcome names.
        QCOMPARE(f.request.port->device, std::string("/dev/ttyUSB0"));
        QCOMPARE(f.status, QStringLiteral("Uploaded TW_010227_1003.ino to ttyUSB1 in 14 s"));
        QCOMPARE(f.pane, QStringLiteral("ttyUSB1"));
        QCOMPARE(f.listsShown, 0);
    }

    void noControllerShowsThePortListAndKeepsTheStatus() {
        Fixture f;
        f.pane.clear();
        f.outcome = Failed("No controller answered on any serial port.");
        ComPortEntry silent = ComPortEntry::ForDevice("/dev/ttyS0");
        silent.reason = "No answer";
        // The ports that were tried come with the failure, and the command shows them in its list
        // once.
        f.outcome.ports = {silent};
        const std::optional<UploadOutcome> outcome = f.Run({f.Writes("Std"), nullptr, false, {}});
        QCOMPARE(outcome->result, UploadOutcome::Result::Failed);
        // An empty pane gives a request without a port, not one with an empty device.
        QVERIFY(!f.request.port);
        QCOMPARE(f.listsShown, 1);
        // A failure leaves both the status and the pane as they were, which is empty here.
        QVERIFY(f.status.isEmpty());
        QVERIFY(f.pane.isEmpty());
    }

    void portOfPane() {
        QVERIFY(!UploadCommand::PortOfPane({}));
        // A bare name gets /dev/ put in front, while a text that is already a path is taken as it
        // is. Empty text gives no port at all.
        QCOMPARE(UploadCommand::PortOfPane(QStringLiteral("ttyACM0"))->device,
                 std::string("/dev/ttyACM0"));
        QCOMPARE(UploadCommand::PortOfPane(QStringLiteral("/tmp/pty7"))->device,
                 std::string("/tmp/pty7"));
    }
};

int RunBoth(int argc, char** argv) {
    UploadDlgTest dialog;
    UploadCommandTest command;
    // The bitwise operator calls both sides, so the second class runs even when the first has
    // failures, and the result is zero only if both pass.
    return QTest::qExec(&dialog, argc, argv) | QTest::qExec(&command, argc, argv);
}

int main(int argc, char** argv) {
    const std::string root = PrepareUiTestRun();
    int result = 1;
    {
        // The application lives in its own block so that it is destroyed before the test directory
        // is removed.
        QApplication app(argc, argv);
        result = RunBoth(argc, argv);
    }
    RemoveUiTestRoot(root);
    return result;
}

#include "UploadDlgTest.moc"
