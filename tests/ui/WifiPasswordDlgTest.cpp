/*
 * Drives the dialog as a user would, by typing, clicking and pressing keys, and then checks three
 * things: the widgets, the messages the scripted prompter recorded, and what reached the settings
 * store. A test first puts values into the store if it needs them, then calls Open, because a
 * dialog shows the pair that was stored when it opened. Results are read back both raw, to see how
 * the password is kept, and through the credentials and their secret protector, to see what a
 * later reader gets. Store, prompter and protector live in one environment that is made anew for
 * each run.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOption>
#include <memory>

#include "UiActions.h"
#include "UiTestMain.h"
#include "credentials/WifiCredentials.h"
#include "credentials/ui/WifiPasswordDlg.h"
#include "support/TestServices.h"

// The Wifi password dialog through its widgets: the stored pair, masking,
// Show/Hide, Clear Password and the length check of OK.
class WifiPasswordDlgTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestServices> env;
    // Built on env's services, so it has to go before env does: it is declared after env, and
    // cleanup resets it first.
    std::unique_ptr<WifiPasswordDlg> dialog;

    // Can be called again within a test: the new dialog is constructed from the current store
    // before the old one is destroyed.
    void Open() {
        dialog = std::make_unique<WifiPasswordDlg>(env->services);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }

    // Widgets carry their numeric control id, in decimal, as object name. The result is null when
    // no child has both that name and the type T. The ids used here are 1 for OK, 2 for Cancel,
    // 1021 and 1022 for the two fields, 1023 for Show/Hide and 1024 for Clear Password.
    template <typename T>
    T* Control(int id) const {
        return dialog->findChild<T*>(QString::number(id));
    }
    QLineEdit* Username() const { return Control<QLineEdit>(1021); }
    QLineEdit* Password() const { return Control<QLineEdit>(1022); }
    QPushButton* Button(int id) const { return Control<QPushButton>(id); }

    // The mask is not a property of the line edit but a hint of its style, so the style is asked
    // with an option filled from this very widget. The hint is a number, the character's code.
    static QChar MaskCharacter(QLineEdit* edit) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        return QChar(
            edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, &option, edit));
    }

    // Counts a label only while it is visible and its whole text matches, so a hidden note is
    // reported as not shown. The dialog must be open.
    bool NoteShown(std::string_view note) const {
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text().toStdString() == note) {
                return true;
            }
        }
        return false;
    }

    // Goes through the protector, so the password comes back only while env->secrets can open it.
    WifiCredentials Stored() const { return WifiCredentials::Read(env->store, env->secrets); }

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row, so no row sees the messages
    // or writes of another.
    void init() { env = std::make_unique<TestServices>(); }
    void cleanup() {
        dialog.reset();
        env.reset();
    }

    // The length counted is the UTF-8 bytes of both texts plus one, and 20 is the most accepted.
    // "reefs" with 14 letters gives 5 + 14 + 1 = 20 and passes; a fifteenth letter gives 21. "rä"
    // is two characters but three bytes, so 16 letters give 3 + 16 + 1 = 20.
    void okChecksTheCombinedLength_data() {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("refusedLength");  // 0: accepted
        QTest::addColumn<QString>("storedUser");
        QTest::addColumn<QString>("storedPassword");
        QTest::newRow("20 chars") << "reefs"
                                  << "abcdefghijklmn" << 0 << "reefs"
                                  << "abcdefghijklmn";
        QTest::newRow("21 chars") << "reefs"
                                  << "abcdefghijklmno" << 21 << ""
                                  << "";
        QTest::newRow("20 bytes with a two-byte letter") << "rä"
                                                         << "abcdefghijklmnop" << 0 << "rä"
                                                         << "abcdefghijklmnop";
        QTest::newRow("21 bytes with a two-byte letter") << "rä"
                                                         << "abcdefghijklmnopq" << 21 << ""
                                                         << "";
        QTest::newRow("password empty clears both") << "reefs"
                                                    << "" << 0 << ""
                                                    << "";
        // The name alone is 29 bytes, yet it is not refused: with an empty password the pair is
        // cleared instead of measured.
        QTest::newRow("a long user name alone clears both") << "areallylongusernamethatgoeson"
                                                            << "" << 0 << ""
                                                            << "";
        QTest::newRow("both empty") << ""
                                    << "" << 0 << ""
                                    << "";
    }
    void okChecksTheCombinedLength() {
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(int, refusedLength);
        QFETCH(QString, storedUser);
        QFETCH(QString, storedPassword);
        Open();
        RetypeText(Username(), username);
        RetypeText(Password(), password);
        ClickButton(Button(1));
        // A refusal leaves the dialog open with both texts as typed, and nothing is written to the
        // store.
        if (refusedLength) {
            QVERIFY(dialog->isVisible());
            QCOMPARE(env->prompter.messages(),
                     std::vector<std::string>{
                         "Username & Password length cannot exceed 20 chars.\n\nYour length:  " +
                         std::to_string(refusedLength)});
            QCOMPARE(env->prompter.shown()[0].icon, MessageIcon::Information);
            QCOMPARE(Username()->text(), username);
            QCOMPARE(Password()->text(), password);
            QVERIFY(!env->store.written());
            return;
        }
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(env->prompter.shown().empty());
        QCOMPARE(QString::fromStdString(Stored().username), storedUser);
        QCOMPARE(QString::fromStdString(Stored().password), storedPassword);
        // The raw stored value is empty exactly when no password is kept; otherwise the typed
        // password must not appear anywhere in it.
        const std::string kept = env->store.ReadString("WifiPassword", "password", "");
        QCOMPARE(kept.empty(), storedPassword.isEmpty());
        // The empty case is let through first, because searching for an empty string finds it at
        // position 0 and would fail the check.
        QVERIFY(storedPassword.isEmpty() ||
                kept.find(storedPassword.toStdString()) == std::string::npos);
    }

    void refusedPairCanBeMendedAndAccepted() {
        Open();
        RetypeText(Username(), QStringLiteral("reefs"));
        RetypeText(Password(), QStringLiteral("abcdefghijklmno"));
        ClickButton(Button(1));
        QVERIFY(dialog->isVisible());
        // Removes the fifteenth letter, which brings the count from 21 down to 20. Return in the
        // field then presses OK, the default button.
        QTest::keyClick(Password(), Qt::Key_Backspace);
        QTest::keyClick(Password(), Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(Stored().password, std::string("abcdefghijklmn"));
    }

    void opensWithTheStoredPairMasked() {
        env->store.WriteString("WifiPassword", "username", "reef");
        // A value stored unprotected is shown as it is; pressing OK without any change replaces it
        // with a protected one.
        env->store.WriteString("WifiPassword", "password", "plainOld");  // an earlier release's
        Open();
        QCOMPARE(Username()->text(), QStringLiteral("reef"));
        QCOMPARE(Password()->text(), QStringLiteral("plainOld"));
        QCOMPARE(Password()->echoMode(), QLineEdit::Password);
        QCOMPARE(MaskCharacter(Password()), QChar(u'*'));
        QCOMPARE(Button(1023)->text(), QStringLiteral("Show Password"));

        ClickButton(Button(1));
        const std::string kept = env->store.ReadString("WifiPassword", "password", "");
        QVERIFY(kept != "plainOld");
        QVERIFY(env->secrets.IsProtected(kept));
        QCOMPARE(Stored().password, std::string("plainOld"));
    }

    void passwordThatCannotBeOpenedShowsEmptyWithTheNote() {
        env->store.WriteString("WifiPassword", "username", "reef");
        // Sealed by a protector set up differently from env's, so env's protector cannot open it.
        env->store.WriteString("WifiPassword", "password",
                               FakeSecretProtector("another user's").Protect("secret").text);
        Open();
        QCOMPARE(Username()->text(), QStringLiteral("reef"));
        QCOMPARE(Password()->text(), QString());
        QVERIFY(NoteShown(kWifiPasswordUnreadable));

        // An empty stored value means there is no password, which is different from one that
        // cannot be read, so the note must stay away.
        env->store.WriteString("WifiPassword", "password", "");
        Open();
        QVERIFY(!NoteShown(kWifiPasswordUnreadable));
    }

    // A locked keyring: the dialog says so once it is up, shows the user name
    // with no password and no "set it again", and OK never replaces or
    // clears the stored password unless a new pair is typed and sealed.
    void passwordWhoseKeyIsUnavailableIsKept_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("keyBackAtOk");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("message");  // empty: none
        QTest::addColumn<QString>("storedPassword");
        const QString kept = QStringLiteral(
            "The desktop keyring is locked or did not answer, so the saved Wifi password is kept "
            "as it is. To change or clear it, unlock the keyring and open this dialog again.");
        QTest::newRow("OK as it opened") << "OK" << false << true << ""
                                         << "secret";
        QTest::newRow("Clear Password, OK") << "clear" << false << false << kept << "secret";
        QTest::newRow("user name changed, OK") << "rename" << false << false << kept << "secret";
        QTest::newRow("new password, keyring still locked")
            << "type" << false << false
            << "The desktop keyring is locked or did not answer, so the Wifi password could not "
               "be saved. Unlock the keyring and try again."
            << "secret";
        QTest::newRow("new password, keyring back") << "type" << true << true << ""
                                                    << "fresh";
    }
    // Each row opens the dialog while the key is unavailable, does one action, presses OK with the
    // key back or still away, and compares the store with what it held before.
    void passwordWhoseKeyIsUnavailableIsKept() {
        QFETCH(QString, action);
        QFETCH(bool, keyBackAtOk);
        QFETCH(bool, closed);
        QFETCH(QString, message);
        QFETCH(QString, storedPassword);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((WifiCredentials{"reef", "secret"}.Store(env->store, env->secrets)),
                 SecretStatus::Done);
        const std::string sealed = env->store.ReadString("WifiPassword", "password", "");
        // Forgets the write that set up the pair, so that the later check on writes speaks for the
        // dialog alone.
        env->store.writes.clear();
        env->secrets.keyUnavailable = true;
        Open();
        // The message appears only after the dialog is up, so pending events are run before the
        // messages are read.
        QCoreApplication::processEvents();
        QCOMPARE(env->prompter.messages(),
                 std::vector<std::string>{
                     "The desktop keyring is locked or did not answer, so the saved Wifi password "
                     "could not be read. Unlock the keyring and try again."});
        QCOMPARE(Username()->text(), QStringLiteral("reef"));
        QCOMPARE(Password()->text(), QString());
        QVERIFY(NoteShown(kWifiPasswordKept));
        QVERIFY(!NoteShown(kWifiPasswordUnreadable));

        if (action == "clear") {
            ClickButton(Button(1024));
        } else if (action == "rename") {
            RetypeText(Username(), QStringLiteral("reefer"));
        } else if (action == "type") {
            RetypeText(Password(), QStringLiteral("fresh"));
        }
        // The key returns, if the row says so, only after the dialog has opened without it.
        env->secrets.keyUnavailable = !keyBackAtOk;
        ClickButton(Button(1));
        QCOMPARE(!dialog->isVisible(), closed);
        std::vector<std::string> messages = env->prompter.messages();
        // The first message came from opening and is checked above; what remains was caused by OK.
        messages.erase(messages.begin());
        QCOMPARE(messages, message.isEmpty() ? std::vector<std::string>{}
                                             : std::vector<std::string>{message.toStdString()});
        // Stored could not open the password while the key is away, whatever the dialog did.
        env->secrets.keyUnavailable = false;
        QCOMPARE(QString::fromStdString(Stored().password), storedPassword);
        // Beyond opening to the same password, the sealed text must be identical and no write at
        // all may have happened, not even of the user name.
        if (storedPassword == "secret") {
            QVERIFY(env->store.writes.empty());
            QCOMPARE(env->store.ReadString("WifiPassword", "password", ""), sealed);
        }
        // A dialog that stayed open keeps a newly typed password, so the user can try OK again; in
        // the other rows the field is still empty.
        if (!closed) {
            QCOMPARE(Password()->text(), action == "type" ? QStringLiteral("fresh") : QString());
        }
    }

    void showAndHideThePassword() {
        Open();
        QTest::keyClicks(Password(), QStringLiteral("secret"));
        ClickButton(Button(1023));
        QCOMPARE(Password()->echoMode(), QLineEdit::Normal);
        QCOMPARE(Password()->displayText(), QStringLiteral("secret"));
        QCOMPARE(Button(1023)->text(), QStringLiteral("Hide Password"));
        ClickButton(Button(1023));
        QCOMPARE(Password()->echoMode(), QLineEdit::Password);
        // One mask character for each of the six letters; only the display changes, as text()
        // still returns the password.
        QCOMPARE(Password()->displayText(), QStringLiteral("******"));
        QCOMPARE(Button(1023)->text(), QStringLiteral("Show Password"));
        QCOMPARE(Password()->text(), QStringLiteral("secret"));
    }

    void clearPasswordEmptiesBothAndStoresNothing() {
        env->store.WriteString("WifiPassword", "username", "reef");
        env->store.WriteString("WifiPassword", "password", "secret");
        Open();
        ClickButton(Button(1024));
        QCOMPARE(Username()->text(), QString());
        QCOMPARE(Password()->text(), QString());
        // Clearing touches the fields only. The store would change on OK, so Cancel leaves the old
        // pair in place.
        QCOMPARE(Stored().username, std::string("reef"));
        ClickButton(Button(2));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(Stored().username, std::string("reef"));
        QCOMPARE(Stored().password, std::string("secret"));
    }

    void escapeCancelsAndOnlyOkIsDefault() {
        Open();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Password Protect Controller"));
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            // An auto-default button takes over as the default when it gets the focus, and Return
            // would then press it instead of OK.
            QVERIFY(!button->autoDefault());
            QCOMPARE(button->isDefault(), button->objectName() == QStringLiteral("1"));
        }
        QTest::keyClicks(Username(), QStringLiteral("reef"));
        QTest::keyClick(Username(), Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        // The name typed before Escape must not have reached the store.
        QVERIFY(!env->store.written());
    }
};

TWGEN_UI_TEST_MAIN(WifiPasswordDlgTest)
#include "WifiPasswordDlgTest.moc"
