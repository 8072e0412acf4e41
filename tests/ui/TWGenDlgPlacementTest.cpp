// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMenu>
#include <QScreen>
#include <QTabWidget>
#include <memory>

#include "MainWindowControls.h"
#include "UiTestMain.h"
#include "WindowServices.h"

namespace {

// The program's records and the window of one start on the services' store.
struct Start {
    // The program is built before the window because the window is constructed from *program, and
    // a null pointer must not be dereferenced there.
    Start(WindowServices& s, SavePolicy policy) {
        AppSettings settings = Quiet();
        settings.RegistrySavePrompt = policy;
        program = std::make_unique<ProgramState>(s.Start(settings));
        window = std::make_unique<TWGenDlg>(s.services, *program);
    }

    std::unique_ptr<ProgramState> program;
    // Declared after program so that it is destroyed first: members go in reverse order, and the
    // window was built on that program.
    std::unique_ptr<TWGenDlg> window;
};

}  // namespace

// Lets the test tables carry a SavePolicy through addColumn and QFETCH; it stands outside the
// unnamed namespace because it specialises a Qt template.
Q_DECLARE_METATYPE(SavePolicy)

// The main window's size, position and tab across starts, as the root section
// of the settings keeps them.
class TWGenDlgPlacementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sizePositionAndTabComeBackAtTheNextStart_data() {
        QTest::addColumn<SavePolicy>("policy");
        QTest::addColumn<bool>("kept");
        // Ask counts as kept here: the placement is stored on close without a question, which the
        // empty prompter check confirms.
        QTest::newRow("prompt") << SavePolicy::Ask << true;
        QTest::newRow("always") << SavePolicy::Always << true;
        QTest::newRow("never") << SavePolicy::Never << false;
    }
    void sizePositionAndTabComeBackAtTheNextStart() {
        QFETCH(SavePolicy, policy);
        QFETCH(bool, kept);
        WindowServices s;
        QSize firstSize;
        QPoint firstPlace;
        {
            // The inner scope destroys the first window and its program before the second start,
            // so the two share only what s holds, the store included.
            Start first(s, policy);
            TWGenDlg& window = *first.window;
            // Read before show, resize and move, so these are the values a start with nothing
            // stored picks; the "never" row expects them again.
            firstSize = window.size();
            firstPlace = window.pos();
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // The change is relative to the first size, so the new size differs from the default
            // whatever that is.
            window.resize(firstSize + QSize(40, 30));
            window.move(30, 40);
            ShowTab(window, 3);
            window.close();
            QVERIFY(!window.isVisible());
        }
        QCOMPARE(s.store.written(), kept);
        QVERIFY(s.prompter.shown().empty());

        Start second(s, policy);
        TWGenDlg& window = *second.window;
        QCOMPARE(window.size(), kept ? firstSize + QSize(40, 30) : firstSize);
        QCOMPARE(window.pos(), kept ? QPoint(30, 40) : firstPlace);
        QCOMPARE(Tabs(window)->currentIndex(), kept ? 3 : 0);
        // Pending events run before the menu is read. The action's menu goes with the current tab:
        // 131 with tab 3, 132 with tab 0.
        QCoreApplication::processEvents();
        QCOMPARE(window.findChild<QAction*>("146")->menu()->objectName(),
                 kept ? QStringLiteral("131") : QStringLiteral("132"));
    }

    // A stored geometry that would put the window where no screen shows it,
    // or one no screen can hold, is ignored; the stored tab still counts.
    void geometryOffEveryScreenIsIgnored_data() {
        QTest::addColumn<QRect>("stored");
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // QRect::right() is left + width - 1, so on a screen 1920 wide starting at 0 the stored
        // left edge is 2019.
        QTest::newRow("right of every screen")
            << QRect(screen.right() + 100, screen.top() + 10, 500, 400);
        QTest::newRow("above every screen") << QRect(screen.left() + 10, -2000, 500, 400);
        // The corner lies on the screen, so only the tripled width can rule this one out.
        QTest::newRow("larger than every screen")
            << QRect(screen.left(), screen.top(), screen.width() * 3, 400);
        QTest::newRow("no size") << QRect(screen.left() + 10, screen.top() + 10, 0, 400);
    }
    void geometryOffEveryScreenIsIgnored() {
        QFETCH(QRect, stored);
        WindowServices s;
        QSize firstSize;
        QPoint firstPlace;
        {
            // A start on the still empty store gives the size and place to expect when the stored
            // geometry is ignored.
            Start fresh(s, SavePolicy::Ask);
            firstSize = fresh.window->size();
            firstPlace = fresh.window->pos();
        }
        s.store.WriteInt("", "WindowLeft", stored.x());
        s.store.WriteInt("", "WindowTop", stored.y());
        s.store.WriteInt("", "WindowWidth", stored.width());
        s.store.WriteInt("", "WindowHeight", stored.height());
        // A valid page goes in beside the bad geometry, to show that the two are judged
        // separately: it must open as tab index 2.
        s.store.WriteInt("", "LastPage", int(TabPage::Features));

        Start start(s, SavePolicy::Ask);
        TWGenDlg& window = *start.window;
        QCOMPARE(window.size(), firstSize);
        QCOMPARE(window.pos(), firstPlace);
        QCOMPARE(Tabs(window)->currentIndex(), 2);
    }

    // A maximised window opens maximised again, and keeps the size it had
    // before for when it is restored.
    void maximisedWindowOpensMaximised() {
        WindowServices s;
        s.store.WriteInt("", "WindowWidth", 500);
        s.store.WriteInt("", "WindowHeight", 400);
        s.store.WriteInt("", "WindowMaximized", 1);
        {
            Start start(s, SavePolicy::Always);
            TWGenDlg& window = *start.window;
            // Checked before show, so the state must already be set by the constructor.
            QVERIFY(window.windowState() & Qt::WindowMaximized);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.close();
        }
        QCOMPARE(s.store.ReadInt("", "WindowMaximized", -1), 1);
        // The width from before maximising must survive the close, not the maximised one. The
        // default of -1 tells a missing value from a stored one.
        QCOMPARE(s.store.ReadInt("", "WindowWidth", -1), 500);
    }

    // In standard mode a stored tab of the other mode changes nothing.
    void storedTabOfTheOtherModeIsIgnored() {
        WindowServices s;
        s.store.WriteInt("", "LastPage", int(TabPage::MainRelay));
        AppSettings settings = Quiet(LibraryMode::Standard);
        ProgramState program = s.Start(settings);
        // The window falls back to the first tab, whose title confirms that the standard mode's
        // tabs are the ones in place.
        TWGenDlg window(s.services, program);
        QCOMPARE(Tabs(window)->currentIndex(), 0);
        QCOMPARE(Tabs(window)->tabText(0), QStringLiteral("Standard Libraries"));
    }
};

TWGEN_UI_TEST_MAIN(TWGenDlgPlacementTest)
#include "TWGenDlgPlacementTest.moc"
