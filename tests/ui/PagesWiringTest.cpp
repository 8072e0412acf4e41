#include <QCheckBox>
#include <QDialog>

#include "FeatureTicks.h"
#include "MainWindowControls.h"
#include "UiTestMain.h"
#include "WindowServices.h"
#include "resources/CommandIds.h"
#include "resources/CustomMenuPageIds.h"

namespace {

template <typename T>
T* Control(QWidget* window, int id) {
    return window->findChild<T*>(QString::number(id));
}

Qt::CheckState Ticked(TWGenDlg& window, Feature feature) {
    QTreeWidgetItem* item = FeatureItem(&window, feature);
    return item ? item->checkState(0) : Qt::PartiallyChecked;
}

}  // namespace

// The window hands its commands, resets and tab changes to the pages.
class PagesWiringTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pagesFollowEachOtherAcrossTabChanges() {
        WindowServices s;
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        auto* enable = Control<QCheckBox>(&window, CustomMenuPageIds::kEnable);
        QVERIFY(!enable->isChecked());

        ShowTab(window, 2);
        QVERIFY(TickFeature(&window, Feature::CUSTOM_MENU, true));
        QVERIFY(TickFeature(&window, Feature::SIMPLE_MENU, false));
        ShowTab(window, 4);
        QVERIFY2(enable->isChecked(), "leaving Features refreshes the Custom Menu page");

        enable->click();
        ShowTab(window, 2);
        QCOMPARE(Ticked(window, Feature::CUSTOM_MENU), Qt::Unchecked);
        QCOMPARE(Ticked(window, Feature::SIMPLE_MENU), Qt::Checked);
    }

    void resetCommandsReachTheFeaturesPage() {
        WindowServices s;
        s.store.WriteInt("Features", "wifi", 0);
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        ShowTab(window, 2);
        QVERIFY(TickFeature(&window, Feature::wifi, false));
        Command(window, CommandId::kResetAll)->trigger();
        QCOMPARE(Ticked(window, Feature::wifi), Qt::Checked);
        Command(window, CommandId::kResetSaved)->trigger();
        QCOMPARE(Ticked(window, Feature::wifi), Qt::Unchecked);
    }

    void startUpShowsTheHeaderOnEveryPage() {
        WindowServices s;
        WriteFile(s.headerPath(), "#define CUSTOM_MENU\r\n#define DateTimeSetup\r\n");
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        QVERIFY(Control<QCheckBox>(&window, CustomMenuPageIds::kEnable)->isChecked());
        ShowTab(window, 2);
        QCOMPARE(Ticked(window, Feature::wifi), Qt::Unchecked);
        QCOMPARE(Ticked(window, Feature::DateTimeSetup), Qt::Checked);
    }

    void settingsOkShowsTheHeaderAgain() {
        WindowServices s;
        ProgramState program = s.Start(Quiet());
        TWGenDlg window(s.services, program);
        ShowTab(window, 2);
        QVERIFY(TickFeature(&window, Feature::WDT, true));
        WriteFile(s.headerPath(), "#define CUSTOM_MENU\r\n");
        WhenModal([](QWidget* dialog) { Control<QPushButton>(dialog, 1)->click(); });
        Command(window, CommandId::kSettings)->trigger();
        QCOMPARE(Ticked(window, Feature::WDT), Qt::Unchecked);
        QVERIFY(Control<QCheckBox>(&window, CustomMenuPageIds::kEnable)->isChecked());
    }
};

TWGEN_UI_TEST_MAIN(PagesWiringTest)
#include "PagesWiringTest.moc"
