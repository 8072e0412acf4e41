// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>

#include "UiTestMain.h"
#include "widgets/WrappedLabel.h"

// The wrapped label needs the height a plain wrapped label needs, for each
// width and after each change of what decides it.
class WrappedLabelTest : public QObject {
    Q_OBJECT

private:
    // The height a plain wrapped label with the same text and font needs.
    static int PlainHeight(const WrappedLabel& label, int width) {
        QLabel plain(label.text());
        plain.setWordWrap(true);
        plain.setFont(label.font());
        plain.setContentsMargins(label.contentsMargins());
        plain.setMargin(label.margin());
        plain.setIndent(label.indent());
        return plain.heightForWidth(width);
    }

    static void CompareAtWidths(const WrappedLabel& label) {
        for (const int width : {40, 120, 300, 120, 40, 1000}) {
            QCOMPARE(label.heightForWidth(width), PlainHeight(label, width));
        }
    }

private Q_SLOTS:
    void heightFollowsEveryChange() {
        const QString sentence = QStringLiteral("Some tips for configuring your controller. ");
        WrappedLabel label(sentence.repeated(4));
        QVERIFY(label.wordWrap());
        CompareAtWidths(label);
        const int before = label.heightForWidth(120);

        label.setText(sentence.repeated(12));
        CompareAtWidths(label);
        QVERIFY(label.heightForWidth(120) > before);

        QFont larger = label.font();
        larger.setPointSizeF(larger.pointSizeF() * 2);
        label.setFont(larger);
        CompareAtWidths(label);

        label.setMargin(9);
        label.setIndent(15);
        label.setContentsMargins(3, 4, 5, 6);
        CompareAtWidths(label);
    }
};

TWGEN_UI_TEST_MAIN(WrappedLabelTest)
#include "WrappedLabelTest.moc"
