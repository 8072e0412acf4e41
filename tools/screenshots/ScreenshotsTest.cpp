// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One image per tab of either mode and per dialog the README shows.
const QStringList kPages{
    "info.png",
    "controller.png",
    "features.png",
    "main-relay.png",
    "custom-menu.png",
    "settings.png",
    "internal-memory.png",
    "find-controller.png",
    "standard-libraries.png",
    "check-setup.png",
    "upload.png",
};

// Whether the image shows more than one colour: a window drawn, not a blank.
bool HasContent(const QImage& image) {
    // The first pixel is the reference, so the caller must rule out a null image before. Looking
    // at each third pixel both ways is enough for a window: a 300 x 150 image needs at most 100 x
    // 50 = 5000 looks. A detail that falls between those points is not noticed.
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            if (image.pixel(x, y) != first) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// The screenshot renderer run as scripts/screenshots.sh runs it.
class ScreenshotsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writesOneDrawnImagePerPageAndNothingElse() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess renderer;
        // Lets the renderer's own messages reach the test's output, where they explain a failure.
        renderer.setProcessChannelMode(QProcess::ForwardedChannels);
        renderer.start(TWGEN_SCREENSHOTS_EXECUTABLE, {folder.path()});
        QVERIFY(renderer.waitForFinished(60000));
        QCOMPARE(renderer.exitStatus(), QProcess::NormalExit);
        // The renderer also returns 1 when a message box was raised, so this covers more than
        // unwritten files.
        QCOMPARE(renderer.exitCode(), 0);

        // Both lists are sorted because kPages is in page order. Comparing them whole makes a
        // surplus file fail as surely as a missing one.
        QStringList written = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
        QStringList expected = kPages;
        expected.sort();
        QCOMPARE(written, expected);
        for (const QString& name : kPages) {
            QImageReader reader(folder.filePath(name), "png");
            const QImage image = reader.read();
            // Must come before HasContent, which reads pixel (0, 0).
            QVERIFY2(!image.isNull(), qPrintable(name + ": " + reader.errorString()));
            QVERIFY2(image.width() >= 300 && image.height() >= 150, qPrintable(name));
            QVERIFY2(HasContent(image), qPrintable(name));
        }
    }

    // Checks one direction only: a page may be absent from the metainfo, but a name given there
    // must be in kPages.
    void makesEveryScreenshotTheMetainfoNames() {
        QFile metainfo(TWGEN_METAINFO);
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(metainfo.readAll());
        // The greedy part runs to the last slash, so an address ending in /screenshots/upload.png
        // captures "upload.png".
        const QRegularExpression image(QStringLiteral("<image>[^<]*/([^/<]+)</image>"));
        int named = 0;
        for (const QRegularExpressionMatch& match : image.globalMatch(text)) {
            QVERIFY2(kPages.contains(match.captured(1)), qPrintable(match.captured(1)));
            ++named;
        }
        // Without this the test would pass when the pattern matched nothing at all.
        QVERIFY(named > 0);
    }
};

// The widgets live in the renderer's process; this one only reads image files and needs no GUI
// application.
QTEST_GUILESS_MAIN(ScreenshotsTest)
#include "ScreenshotsTest.moc"
