// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QPushButton>

#include "UiTestMain.h"
#include "shell/ProgramVersion.h"
#include "window/AboutDlg.h"
#include "window/TWInfoPage.h"

// The About dialog and the Info page: the texts they show.
class AboutDlgTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aboutShowsNameVersionLicenceAndBothLogos() {
        AboutDlg about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About Tidewarden Zivodariz"));
        // Collects the text of every label, so the wording is checked without relying on the
        // labels' order or object names.
        QStringList texts;
        for (const QLabel* label : about.findChildren<QLabel*>()) {
            texts << label->text();
        }
        QVERIFY(texts.contains(QStringLiteral("Tidewarden Zivodariz")));
        QVERIFY(texts.contains(
            QStringLiteral("Writes the sketches and features for the Tidewarden controller.")));
        QVERIFY(texts.contains(
            QStringLiteral("Licensed under the GNU General Public License, version 3 or later.")));
        // The literal has to be changed together with the program's version. The comparison after
        // it ties the label to ProgramVersion(), so a text typed into the dialog separately would
        // fail once the two differ.
        QCOMPARE(about.findChild<QLabel*>("1000")->text(), QStringLiteral("Version 1.2.2.171"));
        QCOMPARE(about.findChild<QLabel*>("1000")->text(),
                 QStringLiteral("Version ") + QString::fromStdString(ProgramVersion()));
        // Qt turns autoDefault on for push buttons inside a dialog, which lets Enter move to
        // whichever button has the focus. The dialog has to switch it off and name its default
        // button itself.
        QVERIFY(about.findChild<QPushButton*>("1")->isDefault());
        QVERIFY(!about.findChild<QPushButton*>("1")->autoDefault());
        QVERIFY(!about.windowIcon().isNull());
        // The size is taken in device-independent pixels, so the check also holds on scaled
        // screens: a 660 by 92 image with a pixel ratio of 2 still counts as 330 by 46.
        QCOMPARE(about.findChild<QLabel*>("1001")->pixmap().deviceIndependentSize().toSize(),
                 QSize(330, 46));
        QCOMPARE(about.findChild<QLabel*>("1002")->pixmap().deviceIndependentSize().toSize(),
                 QSize(330, 67));
    }

    void infoPageShowsTheTips() {
        TWInfoPage page;
        // The whole text is compared character by character, including the double blanks between
        // sentences and the empty lines between tips, so an edit to the page's wording has to be
        // made here as well. The literals below are joined by the compiler; their line breaks are
        // not part of the text.
        QCOMPARE(
            page.findChild<QLabel*>("201")->text(),
            QStringLiteral(
                "Some tips for configuring your controller and using this app.\n\n1. Controller "
                "Tab - Contains some general configuration choices about the controller.  The "
                "wifi feature can also be changed on the Features tab.  Your choices are saved "
                "when you generate your code, and when you close the program with changes not "
                "saved yet, as Save Settings in Edit > Settings says.  When you have configured "
                "everything on all the tabs, click the Generate button to generate your "
                "code.\n\n2. Features Tab - "
                "Contains all the features that can be enabled on the controller.  Read the "
                "descriptions carefully.  You can save your changes and have the Features file "
                "update immediately.  Otherwise, it gets saved and updated when the controller "
                "code is generated.\n\n3. Main Relay Tab - Configures the relay ports for the "
                "main relay.  Also select teh ports to be toggled in each mode.\n\n4. Custom Menu "
                "Tab - Allows you to create a custom menu for use on the controller.  You just "
                "need to type in the text box the code you want to execute when the menu item is "
                "selected or choose some predefined functions to insert."));
    }
};

// The test class is declared in a source file, so the moc output included below has to come after
// it.
TWGEN_UI_TEST_MAIN(AboutDlgTest)
#include "AboutDlgTest.moc"
