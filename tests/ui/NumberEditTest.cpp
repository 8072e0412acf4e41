// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLineEdit>
#include <QSignalSpy>

#include "UiTestMain.h"
#include "widgets/NumberEdit.h"

// The shared number field keeps what is typed and steps through the range.
class NumberEditTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The field's range is 1 to 255, yet 300 stays: the range is not enforced while typing.
    // Characters that are not digits are dropped one by one, so "4a2" leaves "42".
    void typedTextIsKeptAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("in range") << "42"
                                  << "42";
        QTest::newRow("above the range") << "300"
                                         << "300";
        QTest::newRow("letters refused") << "4a2"
                                         << "42";
        QTest::newRow("sign refused") << "-5"
                                      << "5";
        // Fifteen digits do not fit in a 32-bit int, so the text has to be kept as text and not
        // passed through a number.
        QTest::newRow("long number") << "123456789012345"
                                     << "123456789012345";
    }
    void typedTextIsKeptAsTyped() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        NumberEdit edit(1, 255, StepEnds::Stop);
        // Sent as key events, since setText() would go past the filtering of typed characters.
        QTest::keyClicks(&edit, typed);
        QCOMPARE(edit.text(), kept);
    }

    void stepsWrapOrStopAtTheEnds_data() {
        QTest::addColumn<StepEnds>("ends");
        QTest::addColumn<QString>("start");
        // The key travels as an int, which QTest can store without further declarations, and is
        // cast back when it is pressed.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::newRow("up") << StepEnds::Stop << "5" << int(Qt::Key_Up) << "6";
        QTest::newRow("stops at the top") << StepEnds::Stop << "255" << int(Qt::Key_Up) << "255";
        QTest::newRow("wraps at the top") << StepEnds::Wrap << "255" << int(Qt::Key_Up) << "1";
        QTest::newRow("wraps at the bottom") << StepEnds::Wrap << "1" << int(Qt::Key_Down) << "255";
        // One step from outside lands on the nearest end of the range: 900 goes to 255, not to
        // 899.
        QTest::newRow("out of range steps in")
            << StepEnds::Stop << "900" << int(Qt::Key_Down) << "255";
        // An empty field has no number to step from, so Up gives the low end, 1.
        QTest::newRow("empty starts low") << StepEnds::Stop << "" << int(Qt::Key_Up) << "1";
    }
    void stepsWrapOrStopAtTheEnds() {
        QFETCH(StepEnds, ends);
        QFETCH(QString, start);
        QFETCH(int, key);
        QFETCH(QString, after);
        NumberEdit edit(1, 255, ends);
        edit.setText(start);
        // Made after setText(), so the starting text is not counted as a change.
        QSignalSpy changes(&edit, &NumberEdit::textChanged);
        QTest::keyClick(&edit, static_cast<Qt::Key>(key));
        QCOMPARE(edit.text(), after);
        // A step that leaves the text alone, as 255 stopping at 255, must stay silent. Any other
        // step signals exactly once, so clearing the field before filling it would fail here.
        QCOMPARE(changes.count(), start == after ? 0 : 1);
    }
};

TWGEN_UI_TEST_MAIN(NumberEditTest)
#include "NumberEditTest.moc"
