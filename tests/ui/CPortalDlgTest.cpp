/*
 * Drives the portal dialog through its edits and buttons and checks what it shows, what reaches
 * the settings store and which messages the user gets. Each test works on its own TestServices,
 * whose store, secrets and prompter are set up beforehand and inspected afterwards. Some tests
 * show the dialog directly; the others go through RunCommand, which runs it modally, lets a
 * callback play the user and then recomputes the portal option from the store. The cases with a
 * keyring that does not answer and those for the portal option are tables of rows, filled by the
 * slots ending in _data.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOption>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "UiActions.h"
#include "UiTestMain.h"
#include "credentials/PortalCredentials.h"
#include "credentials/ui/CPortalDlg.h"
#include "features/FeatureSet.h"
#include "sketch/ControllerOptions.h"
#include "sketch/PortalCommand.h"
#include "support/TestServices.h"

// The portal dialog through its widgets, and the portal command that
// recomputes the portal option after it, whichever button closed it.
class CPortalDlgTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestServices> env;

    // The dialog's widgets carry their control id as object name, in decimal. findChild gives null
    // if the id is absent or the widget is of another type, so T has to fit the id.
    template <typename T>
    static T* Control(QWidget* dialog, int id) {
        return dialog->findChild<T*>(QString::number(id));
    }
    static QLineEdit* Username(QWidget* dialog) { return Control<QLineEdit>(dialog, 1038); }
    static QLineEdit* Key(QWidget* dialog) { return Control<QLineEdit>(dialog, 1039); }
    static void Press(QWidget* dialog, int id) { ClickButton(Control<QPushButton>(dialog, id)); }

    // A failed QCOMPARE returns only from the function it stands in. Here the failure is recorded,
    // but the calling test runs on; the same goes for the checks inside RunCommand and the
    // callbacks.
    void StoreCredentials(const char* username, const char* key) {
        const PortalCredentials credentials{username, key};
        QCOMPARE(credentials.Store(env->store, env->secrets), SecretStatus::Done);
    }
    PortalCredentials Stored() const { return PortalCredentials::Read(env->store, env->secrets); }

    // Runs the portal command as the window does; the user acts on the dialog once it is up (and
    // what it queued on showing has run) and must close it (a dialog left
    // open fails the test and is closed here).
    void RunCommand(ControllerOptions& options, const FeatureSet& features,
                    const std::function<void(QWidget*)>& user) {
        // Set from the dialog's state after the callback and before the reject() below, so a
        // dialog that had to be closed by force is not counted as closed by the user.
        bool closedByUser = false;
        // Captures the locals by reference. That holds because it runs inside exec(), while this
        // function is still on the stack.
        const auto act = [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<CPortalDlg*>(window);
                if (dialog && dialog->isVisible()) {
                    user(dialog);
                    closedByUser = !dialog->isVisible();
                    // Without this a dialog the callback left open would keep exec() from
                    // returning, and the test would hang instead of failing.
                    dialog->reject();
                }
            }
        };
        // Two steps are needed: the timer fires once exec() runs its event loop, and the queued
        // call then lines up behind whatever the dialog posted while it was being shown. With the
        // timer alone the callback could run before the message about a locked keyring.
        QTimer::singleShot(0, this,
                           [&] { QMetaObject::invokeMethod(this, act, Qt::QueuedConnection); });
        {
            // The dialog is gone before the option is recomputed, so the result can depend only on
            // the store and the features.
            CPortalDlg dialog(env->services);
            dialog.exec();
        }
        RecomputePortalOption(env->store, options, features);
        QVERIFY(closedByUser);
    }

private Q_SLOTS:
    // Qt calls this before each test and before each row of a table, so no row sees what another
    // one stored.
    void init() { env = std::make_unique<TestServices>(); }
    void cleanup() { env.reset(); }

    void opensWithTheStoredValuesAndTheKeyMasked() {
        StoreCredentials("reefer", "TopSecretKey");
        CPortalDlg dialog(env->services);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Portal Configuration"));
        QCOMPARE(Username(&dialog)->text(), QStringLiteral("reefer"));
        QCOMPARE(Key(&dialog)->text(), QStringLiteral("TopSecretKey"));
        QCOMPARE(Key(&dialog)->echoMode(), QLineEdit::Password);
        // The masking character is chosen by the widget's style, not by the edit itself, so the
        // style is asked with an option describing this edit.
        QStyleOptionFrame option;
        option.initFrom(Key(&dialog));
        QCOMPARE(QChar(Key(&dialog)->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter,
                                                        &option, Key(&dialog))),
                 QChar(u'*'));

        auto* show = Control<QPushButton>(&dialog, 1040);
        QCOMPARE(show->text(), QStringLiteral("Show"));
        ClickButton(show);
        QCOMPARE(Key(&dialog)->echoMode(), QLineEdit::Normal);
        QCOMPARE(show->text(), QStringLiteral("Hide"));
        ClickButton(show);
        QCOMPARE(Key(&dialog)->echoMode(), QLineEdit::Password);
        QCOMPARE(show->text(), QStringLiteral("Show"));
    }

    void keyThatCannotBeOpenedShowsEmptyWithTheNote() {
        env->store.WriteString("Portal", "username", "reefer");
        // The stored key is well formed but sealed by a different protector, so the dialog finds a
        // key it cannot open, which differs from finding none.
        env->store.WriteString("Portal", "key",
                               FakeSecretProtector("another user's").Protect("TopSecretKey").text);
        CPortalDlg dialog(env->services);
        dialog.show();
        QCOMPARE(Username(&dialog)->text(), QStringLiteral("reefer"));
        QCOMPARE(Key(&dialog)->text(), QString());
        const auto labels = dialog.findChildren<QLabel*>();
        // A label counts as visible only while its dialog is, so show() has to come first.
        QVERIFY(std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
            return label->isVisible() && label->text().toStdString() == kPortalKeyUnreadable;
        }));
    }

    // A locked keyring: the dialog says so once it is up, shows the user name
    // with no key and no "set it again", and OK never replaces or clears the
    // stored key unless a new one is typed and sealed. The portal option
    // still follows the stored user name.
    void keyWhoseKeyIsUnavailableIsKept_data() {
        // The columns are what the user does, whether the keyring answers again when OK is
        // pressed, whether OK closes the dialog, the message OK brings up and the key expected in
        // the store at the end.
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("keyBackAtOk");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("message");  // empty: none
        QTest::addColumn<QString>("storedKey");
        const QString kept = QStringLiteral(
            "The desktop keyring is locked or did not answer, so the saved portal key is kept as "
            "it is. To change or clear it, unlock the keyring and open this dialog again.");
        // With nothing changed there is nothing to save, so OK closes without a message even while
        // the keyring is locked.
        QTest::newRow("OK as it opened") << "OK" << false << true << ""
                                         << "TopSecretKey";
        QTest::newRow("Clear All, OK") << "clear" << false << false << kept << "TopSecretKey";
        QTest::newRow("user name changed, OK")
            << "rename" << false << false << kept << "TopSecretKey";
        // A typed key has to be sealed, which needs the keyring, so this row gets a message of its
        // own instead of the one about keeping the key.
        QTest::newRow("new key, keyring still locked")
            << "type" << false << false
            << "The desktop keyring is locked or did not answer, so the portal key could not be "
               "saved. Unlock the keyring and try again."
            << "TopSecretKey";
        // The one row in which the stored key is replaced.
        QTest::newRow("new key, keyring back") << "type" << true << true << ""
                                               << "NewKey";
    }
    void keyWhoseKeyIsUnavailableIsKept() {
        QFETCH(QString, action);
        QFETCH(bool, keyBackAtOk);
        QFETCH(bool, closed);
        QFETCH(QString, message);
        QFETCH(QString, storedKey);
        StoreCredentials("reefer", "TopSecretKey");
        // The sealed text is kept to show later that the stored value itself did not change, which
        // says more than its opening to the same key.
        const std::string sealed = env->store.ReadString("Portal", "key", "");
        // Forgets the writes made by the setup, so that the list holds only what the dialog
        // writes.
        env->store.writes.clear();
        // Has to come after the credentials are stored, since sealing needs the keyring, and
        // before the dialog opens and reads them.
        env->secrets.keyUnavailable = true;
        FeatureSet features;
        features.Set(Feature::wifi, true);
        ControllerOptions options;
        bool stillOpen = false;
        RunCommand(options, features, [&](QWidget* dialog) {
            QCOMPARE(env->prompter.messages(),
                     std::vector<std::string>{
                         "The desktop keyring is locked or did not answer, so the saved portal "
                         "key could not be read. Unlock the keyring and try again."});
            QCOMPARE(Username(dialog)->text(), QStringLiteral("reefer"));
            QCOMPARE(Key(dialog)->text(), QString());
            const auto labels = dialog->findChildren<QLabel*>();
            QVERIFY(std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
                return label->isVisible() && label->text().toStdString() == kPortalKeyKept;
            }));
            // Visibility is left out on purpose of the test: no label may carry this text, not
            // even a hidden one.
            QVERIFY(std::none_of(labels.begin(), labels.end(), [](const QLabel* label) {
                return label->text().toStdString() == kPortalKeyUnreadable;
            }));

            if (action == "clear") {
                Press(dialog, 1042);
            } else if (action == "rename") {
                RetypeText(Username(dialog), QStringLiteral("someone"));
            } else if (action == "type") {
                RetypeText(Key(dialog), QStringLiteral("NewKey"));
            }
            // Changed only now, so the dialog opened with the keyring locked and OK meets the
            // state given by the row.
            env->secrets.keyUnavailable = !keyBackAtOk;
            Press(dialog, 1);
            // Noted before Cancel closes the dialog. RunCommand fails a dialog that is still open,
            // so the rows in which OK is refused have to leave through Cancel.
            stillOpen = dialog->isVisible();
            if (stillOpen) {
                // A refused OK must not lose a newly typed key; in the other rows the edit is
                // still empty.
                QCOMPARE(Key(dialog)->text(),
                         action == "type" ? QStringLiteral("NewKey") : QString());
                Press(dialog, 2);
            }
        });
        QCOMPARE(!stillOpen, closed);
        std::vector<std::string> messages = env->prompter.messages();
        // Drops the message shown on opening, already checked in the callback, so that what
        // remains came from OK.
        messages.erase(messages.begin());
        QCOMPARE(messages, message.isEmpty() ? std::vector<std::string>{}
                                             : std::vector<std::string>{message.toStdString()});
        QVERIFY(options.portal);
        // The keyring has to answer again, or the stored key could not be opened for the
        // comparison.
        env->secrets.keyUnavailable = false;
        QCOMPARE(Stored().username, std::string("reefer"));
        QCOMPARE(QString::fromStdString(Stored().key), storedKey);
        // Where the old key stays, nothing at all may be written. In the rename row this also
        // means that "someone" is not saved on its own.
        if (storedKey == "TopSecretKey") {
            QVERIFY(env->store.writes.empty());
            QCOMPARE(env->store.ReadString("Portal", "key", ""), sealed);
        }
    }

    void clearButtonsEmptyTheEditsAndStoreNothing() {
        StoreCredentials("reefer", "TopSecretKey");
        CPortalDlg dialog(env->services);
        dialog.show();
        // This button clears the key alone; 1042 below clears the user name as well.
        Press(&dialog, 1041);
        QCOMPARE(Username(&dialog)->text(), QStringLiteral("reefer"));
        QCOMPARE(Key(&dialog)->text(), QString());
        RetypeText(Key(&dialog), QStringLiteral("other"));
        Press(&dialog, 1042);
        QCOMPARE(Username(&dialog)->text(), QString());
        QCOMPARE(Key(&dialog)->text(), QString());
        QCOMPARE(Stored().username, std::string("reefer"));
        QCOMPARE(Stored().key, std::string("TopSecretKey"));
        // Only OK is the default button, and with autoDefault off the focus cannot hand that role
        // to another one.
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            QVERIFY(!button->autoDefault());
            QCOMPARE(button->isDefault(), button->objectName() == QStringLiteral("1"));
        }
    }

    // The rows amount to one rule: the portal is on exactly when wifi is on and a user name is
    // stored once the dialog has closed. A key is not needed, and with wifi off the name is still
    // saved.
    void portalOptionFollowsWhatIsStored_data() {
        QTest::addColumn<QString>("storedBefore");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("wifi");
        QTest::addColumn<bool>("portal");
        QTest::addColumn<QString>("storedAfter");
        QTest::newRow("OK with a name and no key") << ""
                                                   << "type reefer, OK" << true << true << "reefer";
        QTest::newRow("OK after Clear All") << "reefer"
                                            << "Clear All, OK" << true << false << "";
        QTest::newRow("Cancel with a name stored") << "reefer"
                                                   << "Cancel" << true << true << "reefer";
        QTest::newRow("Escape with nothing stored") << ""
                                                    << "Escape" << true << false << "";
        QTest::newRow("wifi off keeps the portal off")
            << ""
            << "type reefer, OK" << false << false << "reefer";
    }
    void portalOptionFollowsWhatIsStored() {
        QFETCH(QString, storedBefore);
        QFETCH(QString, action);
        QFETCH(bool, wifi);
        QFETCH(bool, portal);
        QFETCH(QString, storedAfter);
        StoreCredentials(storedBefore.toUtf8().constData(), "");
        FeatureSet features;
        features.Set(Feature::wifi, wifi);
        ControllerOptions options;
        // Starts from the opposite of the expected value, so an option that is never recomputed
        // fails.
        options.portal = !portal;
        RunCommand(options, features, [&](QWidget* dialog) {
            if (action == "type reefer, OK") {
                RetypeText(Username(dialog), QStringLiteral("reefer"));
                Press(dialog, 1);
            } else if (action == "Clear All, OK") {
                Press(dialog, 1042);
                Press(dialog, 1);
            } else if (action == "Cancel") {
                // Typed and then cancelled: the stored name has to stay reefer.
                RetypeText(Username(dialog), QStringLiteral("someone"));
                Press(dialog, 2);
            } else {
                QTest::keyClick(Username(dialog), Qt::Key_Escape);
            }
        });
        QCOMPARE(options.portal, portal);
        QCOMPARE(QString::fromStdString(Stored().username), storedAfter);
        QCOMPARE(Stored().key, std::string());
        QVERIFY(env->prompter.shown().empty());
    }

    void okStoresTheKeyProtected() {
        FeatureSet features;
        features.Set(Feature::wifi, true);
        ControllerOptions options;
        RunCommand(options, features, [&](QWidget* dialog) {
            RetypeText(Username(dialog), QStringLiteral("reefer"));
            RetypeText(Key(dialog), QStringLiteral("TopSecretKey"));
            // Return in the edit has to reach the default button, so this stores without a click
            // on OK.
            QTest::keyClick(Key(dialog), Qt::Key_Return);
        });
        QVERIFY(options.portal);
        QCOMPARE(Stored().key, std::string("TopSecretKey"));
        // Reads the raw stored value, which has to be recognised as protected and must not contain
        // the plain key.
        const std::string kept = env->store.ReadString("Portal", "key", "");
        QVERIFY(env->secrets.IsProtected(kept));
        QVERIFY(kept.find("TopSecretKey") == std::string::npos);
    }

    void keyThatCannotBeStoredKeepsTheDialogOpen() {
        // Makes the protector fail for good, unlike keyUnavailable, and a different message is
        // expected for it.
        env->secrets.broken = true;
        CPortalDlg dialog(env->services);
        dialog.show();
        RetypeText(Username(&dialog), QStringLiteral("reefer"));
        RetypeText(Key(&dialog), QStringLiteral("TopSecretKey"));
        Press(&dialog, 1);
        QVERIFY(dialog.isVisible());
        QCOMPARE(env->prompter.messages(),
                 std::vector<std::string>{"Unable to save the portal key."});
        QCOMPARE(Username(&dialog)->text(), QStringLiteral("reefer"));
        QCOMPARE(Key(&dialog)->text(), QStringLiteral("TopSecretKey"));
        // Not even the user name may be written: a key that cannot be sealed has to stop the save
        // before the first write.
        QVERIFY(!env->store.written());
    }
};

TWGEN_UI_TEST_MAIN(CPortalDlgTest)
#include "CPortalDlgTest.moc"
