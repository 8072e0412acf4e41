// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOption>
#include <QTimer>
#include <functional>
#include <memory>

#include "UiActions.h"
#include "UiTestMain.h"
#include "credentials/PortalCredentials.h"
#include "credentials/ui/CPortalDlg.h"
#include "credentials/ui/WifiPasswordDlg.h"
#include "features/FeatureSet.h"
#include "sketch/ControllerOptions.h"
#include "sketch/PortalCommand.h"
#include "support/CredentialTexts.h"
#include "support/TestServices.h"

namespace {

// One credentials dialog as its user meets it.
struct DlgKind {
    // Prefix of the row names that AddKindRows makes.
    const char* name;
    // The two dialogs are different classes, so each entry brings its own maker and hands the
    // result back as the common base class.
    std::function<std::unique_ptr<CredentialsDlg>(Services&)> make;
    // Points, like texts, to a constant defined elsewhere; the table does not own it.
    const CredentialKind* kind;
    const CredentialTexts* texts;
    QString title;
    // The ids here are the widgets' object names as numbers; Control turns them into text to find
    // the widget.
    int usernameId;
    int secretId;
    int showId;
    int clearBothId;
    QString show;
    QString hide;
};

// The position in this table is the kindIndex of the rows: 0 is Wifi, 1 is Portal. Some tests use
// these numbers directly, so reordering the entries would point them at the wrong dialog.
const DlgKind kDlgKinds[] = {
    {"Wifi", [](Services& services) { return std::make_unique<WifiPasswordDlg>(services); },
     &kWifiPassword, &kWifiPasswordTexts, QStringLiteral("Password Protect Controller"), 1021, 1022,
     1023, 1024, QStringLiteral("Show Password"), QStringLiteral("Hide Password")},
    {"Portal", [](Services& services) { return std::make_unique<CPortalDlg>(services); },
     &kPortalKey, &kPortalKeyTexts, QStringLiteral("Portal Configuration"), 1038, 1039, 1040, 1042,
     QStringLiteral("Show"), QStringLiteral("Hide")},
};

// A row for each kind of each named row (one unnamed row when there are none).
void AddKindRows(const std::function<void(QTestData&)>& row = {}, const char* name = nullptr) {
    // With a name, each call adds one row per dialog, such as "Wifi: clear both, OK" and "Portal:
    // clear both, OK"; without one, the rows are just "Wifi" and "Portal".
    for (int kind = 0; kind < int(std::size(kDlgKinds)); ++kind) {
        QTestData& data = name ? QTest::addRow("%s: %s", kDlgKinds[kind].name, name)
                               : QTest::newRow(kDlgKinds[kind].name);
        // The index goes in first, so kindIndex must be the first column a data function adds. The
        // callback then fills the remaining columns in the order they were added.
        data << kind;
        if (row) {
            row(data);
        }
    }
}

}  // namespace

// The Wifi password and portal dialogs through their widgets: what both do
// over one table of the two, then each one's own buttons and rules, and the
// portal command that recomputes the portal option after its dialog.
class CredentialsDlgTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestServices> env;
    // Built on env->services, so it must be destroyed before env. Declaring it after env ensures
    // that at the end, and cleanup keeps the same order after each row.
    std::unique_ptr<CredentialsDlg> dialog;
    // Points into kDlgKinds. Open, Store, Stored and the widget getters all go through it, so a
    // test sets it first, by FetchKind or by hand.
    const DlgKind* kind = nullptr;

    // The kind of the row.
    void FetchKind() {
        QFETCH(int, kindIndex);
        kind = &kDlgKinds[kindIndex];
    }
    void Open() {
        // May be called again within a test: the new dialog is made from the store as it is then,
        // and the assignment destroys the old one. Widget pointers taken before that are no longer
        // valid.
        dialog = kind->make(env->services);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }
    void Store(const char* username, const char* secret) {
        // Goes through the kind's own Store, so the secret ends up sealed, which needs a key that
        // is available. These writes are recorded too, so a test that counts the dialog's writes
        // has to clear the record afterwards.
        QCOMPARE(kind->kind->Store(username, secret, env->store, env->secrets), SecretStatus::Done);
    }
    // Opens the sealed secret, unlike StoredSecretValue, which returns the text just as it lies in
    // the store. Comparing the two shows that a secret is both sealed and still readable.
    UserAndSecret Stored() const { return kind->kind->Read(env->store, env->secrets); }
    std::string StoredSecretValue() const {
        return env->store.ReadString(kind->kind->section, kind->kind->secretName, "");
    }

    template <typename T>
    static T* Control(QWidget* parent, int id) {
        // Searches all descendants for the type and the object name together, so it gives null if
        // either does not match.
        return parent->findChild<T*>(QString::number(id));
    }
    QLineEdit* Username() const { return Control<QLineEdit>(dialog.get(), kind->usernameId); }
    QLineEdit* Secret() const { return Control<QLineEdit>(dialog.get(), kind->secretId); }
    QPushButton* Button(int id) const { return Control<QPushButton>(dialog.get(), id); }

    static QChar MaskCharacter(QLineEdit* edit) {
        // The style chooses the mask character and may do so by the widget's state, so it is asked
        // with an option filled from this very edit.
        QStyleOptionFrame option;
        option.initFrom(edit);
        return QChar(
            edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, &option, edit));
    }

    static bool NoteShown(QWidget* dialog, std::string_view note) {
        // Only a visible label with exactly this text counts. A note that exists but is hidden is
        // reported as not shown, which the negative checks rely on.
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text().toStdString() == note) {
                return true;
            }
        }
        return false;
    }

    // Runs the portal command as the window does; the user acts on the dialog once it is up (and
    // what it queued on showing has run) and must close it (a dialog left
    // open fails the test and is closed here).
    void RunPortalCommand(ControllerOptions& options, const FeatureSet& features,
                          const std::function<void(QWidget*)>& user) {
        bool closedByUser = false;
        const auto act = [&] {
            // exec() blocks the caller, so this runs from inside its event loop and finds the
            // dialog among the application's top-level windows.
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* portal = qobject_cast<CPortalDlg*>(window);
                if (portal && portal->isVisible()) {
                    user(portal);
                    // Whether the user closed the dialog is noted before reject() runs; the other
                    // way round it would look closed every time. reject() then makes sure that
                    // exec() returns.
                    closedByUser = !portal->isVisible();
                    portal->reject();
                }
            }
        };
        // Two steps on purpose. The timer fires once exec() is running its event loop, and the
        // queued call then lines up behind whatever the dialog queued while showing, so that work
        // is done before the user acts.
        QTimer::singleShot(0, this,
                           [&] { QMetaObject::invokeMethod(this, act, Qt::QueuedConnection); });
        {
            // The block destroys the dialog before the option is recomputed, so only what reached
            // the store can count.
            CPortalDlg portal(env->services);
            portal.exec();
        }
        // Runs after Cancel as well as after OK: the option depends on what is stored, not on how
        // the dialog ended.
        RecomputePortalOption(env->store, options, features);
        QVERIFY(closedByUser);
    }

private Q_SLOTS:
    // Qt Test calls init before and cleanup after every data row, so each row starts with fresh
    // services.
    void init() { env = std::make_unique<TestServices>(); }
    void cleanup() {
        dialog.reset();
        env.reset();
    }

    // Both kinds.

    void opensWithTheStoredValuesMasked_data() {
        QTest::addColumn<int>("kindIndex");
        AddKindRows();
    }
    void opensWithTheStoredValuesMasked() {
        FetchKind();
        // Written straight to the store and not through Store, which would seal the secret and
        // spoil the case.
        env->store.WriteString(kind->kind->section, "username", "reefer");
        // An earlier release's plain text.
        env->store.WriteString(kind->kind->section, kind->kind->secretName, "plainOld");
        Open();
        QCOMPARE(dialog->windowTitle(), kind->title);
        QCOMPARE(Username()->text(), QStringLiteral("reefer"));
        QCOMPARE(Secret()->text(), QStringLiteral("plainOld"));
        QCOMPARE(Secret()->echoMode(), QLineEdit::Password);
        QCOMPARE(MaskCharacter(Secret()), QChar(u'*'));
        QCOMPARE(Button(kind->showId)->text(), kind->show);

        ClickButton(Button(1));
        QVERIFY(!dialog->isVisible());
        // OK without any edit must still replace the plain text: the stored form is now sealed and
        // differs from "plainOld", yet opens to the same secret.
        const std::string kept = StoredSecretValue();
        QVERIFY(kept != "plainOld");
        QVERIFY(env->secrets.IsProtected(kept));
        QCOMPARE(Stored().secret, std::string("plainOld"));
    }

    void showAndHideTheSecret_data() {
        QTest::addColumn<int>("kindIndex");
        AddKindRows();
    }
    void showAndHideTheSecret() {
        FetchKind();
        Open();
        QTest::keyClicks(Secret(), QStringLiteral("secret"));
        ClickButton(Button(kind->showId));
        // displayText is what the edit paints and text what it holds. Six letters show as typed
        // here and as six asterisks once hidden again, while the text stays "secret" throughout.
        QCOMPARE(Secret()->echoMode(), QLineEdit::Normal);
        QCOMPARE(Secret()->displayText(), QStringLiteral("secret"));
        QCOMPARE(Button(kind->showId)->text(), kind->hide);
        ClickButton(Button(kind->showId));
        QCOMPARE(Secret()->echoMode(), QLineEdit::Password);
        QCOMPARE(Secret()->displayText(), QStringLiteral("******"));
        QCOMPARE(Button(kind->showId)->text(), kind->show);
        QCOMPARE(Secret()->text(), QStringLiteral("secret"));
    }

    void secretThatCannotBeOpenedShowsEmptyWithTheNote_data() {
        QTest::addColumn<int>("kindIndex");
        AddKindRows();
    }
    void secretThatCannotBeOpenedShowsEmptyWithTheNote() {
        FetchKind();
        env->store.WriteString(kind->kind->section, "username", "reefer");
        // Sealed by a protector made with a different name, so the value has the form of a sealed
        // secret but this test's protector cannot open it.
        env->store.WriteString(kind->kind->section, kind->kind->secretName,
                               FakeSecretProtector("another user's").Protect("secret").text);
        Open();
        QCOMPARE(Username()->text(), QStringLiteral("reefer"));
        QCOMPARE(Secret()->text(), QString());
        QVERIFY(NoteShown(dialog.get(), kind->texts->unreadableNote));

        // With an empty secret there is nothing to open, so the dialog opened next must not show
        // the note, though the user name is still stored.
        env->store.WriteString(kind->kind->section, kind->kind->secretName, "");
        Open();
        QVERIFY(!NoteShown(dialog.get(), kind->texts->unreadableNote));
    }

    // A locked keyring: the dialog says so once it is up, shows the user name
    // with no secret and no "set it again", and OK never replaces or clears
    // the stored secret unless a new one is typed and sealed.
    void secretWhoseKeyIsUnavailableIsKept_data() {
        QTest::addColumn<int>("kindIndex");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("keyBackAtOk");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("keptBox");  // else none, or the not-saved box when typed
        QTest::addColumn<QString>("storedSecret");
        // Each call adds two rows, one per dialog, so the five calls below make ten. The arguments
        // follow the column order after kindIndex.
        const auto add = [](const char* name, const char* action, bool keyBack, bool closed,
                            bool keptBox, const char* stored) {
            AddKindRows(
                [&](QTestData& row) {
                    row << QString(action) << keyBack << closed << keptBox << QString(stored);
                },
                name);
        };
        // OK with nothing changed has nothing to seal, so the dialog closes without a box even
        // though the key is still away.
        add("OK as it opened", "OK", false, true, false, "secret");
        // Here and in the next case the dialog closes but says that the stored pair was kept: an
        // emptied or renamed form does not overwrite a secret that could not be read.
        add("clear both, OK", "clear", false, false, true, "secret");
        add("user name changed, OK", "rename", false, false, true, "secret");
        add("new secret, keyring still locked", "type", false, false, false, "secret");
        add("new secret, keyring back", "type", true, true, false, "fresh");
    }
    void secretWhoseKeyIsUnavailableIsKept() {
        FetchKind();
        QFETCH(QString, action);
        QFETCH(bool, keyBackAtOk);
        QFETCH(bool, closed);
        QFETCH(bool, keptBox);
        QFETCH(QString, storedSecret);
        Store("reefer", "secret");
        const std::string sealed = StoredSecretValue();
        // The pair is stored while the key is available, and the record of writes is emptied after
        // it. Whatever shows up there later was written by the dialog.
        env->store.writes.clear();
        env->secrets.keyUnavailable = true;
        Open();
        // The box about the unreadable key comes only when the queued events run after showing, so
        // they are run here before the messages are checked.
        QCoreApplication::processEvents();
        QCOMPARE(env->prompter.messages(), std::vector<std::string>{kind->texts->readBox});
        QCOMPARE(Username()->text(), QStringLiteral("reefer"));
        QCOMPARE(Secret()->text(), QString());
        QVERIFY(NoteShown(dialog.get(), kind->texts->keptNote));
        QVERIFY(!NoteShown(dialog.get(), kind->texts->unreadableNote));

        if (action == "clear") {
            ClickButton(Button(kind->clearBothId));
        } else if (action == "rename") {
            RetypeText(Username(), QStringLiteral("someone"));
        } else if (action == "type") {
            RetypeText(Secret(), QStringLiteral("fresh"));
        }
        // Sets the state of the key for the moment OK is pressed, whatever it was while the dialog
        // opened.
        env->secrets.keyUnavailable = !keyBackAtOk;
        ClickButton(Button(1));
        QCOMPARE(!dialog->isVisible(), closed);
        std::vector<std::string> messages = env->prompter.messages();
        // The first message is the one from opening, checked above; dropping it leaves only what
        // OK brought up.
        messages.erase(messages.begin());
        std::vector<std::string> expected;
        // Kept gives its own box, and otherwise a dialog still open means the not-saved box. "OK
        // as it opened" and "keyring back" are neither, so they expect no box.
        if (keptBox) {
            expected = {kind->texts->keptBox};
        } else if (!closed) {
            expected = {kind->texts->notSavedBox};
        }
        QCOMPARE(messages, expected);
        // The key is made available again because Stored has to open the secret to compare it.
        env->secrets.keyUnavailable = false;
        QCOMPARE(Stored().username, std::string("reefer"));
        QCOMPARE(QString::fromStdString(Stored().secret), storedSecret);
        // Where the old secret must survive, nothing at all may be written: storing the same
        // secret anew would be caught by the list of writes, and the sealed text must be the very
        // same.
        if (storedSecret == "secret") {
            QVERIFY(env->store.writes.empty());
            QCOMPARE(StoredSecretValue(), sealed);
        }
        if (!closed) {
            QCOMPARE(Secret()->text(), action == "type" ? QStringLiteral("fresh") : QString());
        }
    }

    void clearButtonsEmptyTheEditsAndStoreNothing_data() {
        QTest::addColumn<int>("kindIndex");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("username");
        // Spelled out instead of using AddKindRows, because the dialogs differ: Portal has a
        // second button, 1041, that empties only the key and leaves the user name.
        QTest::newRow("Clear Password") << 0 << 1024 << true;
        QTest::newRow("Clear All") << 1 << 1042 << true;
        QTest::newRow("Clear Key") << 1 << 1041 << false;
    }
    void clearButtonsEmptyTheEditsAndStoreNothing() {
        FetchKind();
        QFETCH(int, button);
        QFETCH(bool, username);
        Store("reefer", "secret");
        Open();
        ClickButton(Button(button));
        QCOMPARE(Username()->text(), username ? QString() : QStringLiteral("reefer"));
        QCOMPARE(Secret()->text(), QString());
        // Checked while the dialog is still open: clearing changes the edits alone. Cancel then
        // leaves the stored pair complete.
        QCOMPARE(Stored().username, std::string("reefer"));
        ClickButton(Button(2));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(Stored().username, std::string("reefer"));
        QCOMPARE(Stored().secret, std::string("secret"));
    }

    void secretThatCannotBeStoredKeepsTheDialogOpen_data() {
        QTest::addColumn<int>("kindIndex");
        AddKindRows();
    }
    void secretThatCannotBeStoredKeepsTheDialogOpen() {
        FetchKind();
        // With the protector broken, OK cannot seal the secret. Neither half of the pair may then
        // be written, not even the user name, which needs no sealing.
        env->secrets.broken = true;
        Open();
        RetypeText(Username(), QStringLiteral("reefer"));
        RetypeText(Secret(), QStringLiteral("TopSecret"));
        ClickButton(Button(1));
        QVERIFY(dialog->isVisible());
        QCOMPARE(env->prompter.messages(), std::vector<std::string>{kind->texts->saveFailedBox});
        QCOMPARE(Username()->text(), QStringLiteral("reefer"));
        QCOMPARE(Secret()->text(), QStringLiteral("TopSecret"));
        QVERIFY(!env->store.written());
    }

    void escapeCancelsAndOnlyOkIsDefault_data() {
        QTest::addColumn<int>("kindIndex");
        AddKindRows();
    }
    void escapeCancelsAndOnlyOkIsDefault() {
        FetchKind();
        Open();
        // Covers every push button in the dialog, so a button added later with autoDefault on, or
        // as a second default, fails here.
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            QVERIFY(!button->autoDefault());
            QCOMPARE(button->isDefault(), button->objectName() == QStringLiteral("1"));
        }
        // Text is typed first, so that Escape has an unsaved change to drop.
        QTest::keyClicks(Username(), QStringLiteral("reef"));
        QTest::keyClick(Username(), Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        QVERIFY(!env->store.written());
    }

    // The Wifi password dialog's length check.

    void okChecksTheCombinedLength_data() {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("refusedLength");  // 0: accepted
        QTest::addColumn<QString>("storedUser");
        QTest::addColumn<QString>("storedPassword");
        // The count is one more than the two texts together: 5 + 14 + 1 = 20 passes, and one more
        // letter in the password gives 21, which is refused.
        QTest::newRow("20 chars") << "reefs"
                                  << "abcdefghijklmn" << 0 << "reefs"
                                  << "abcdefghijklmn";
        QTest::newRow("21 chars") << "reefs"
                                  << "abcdefghijklmno" << 21 << ""
                                  << "";
        // Length is counted in bytes, not letters: "rä" takes 3, so 3 + 16 + 1 = 20 passes though
        // only 18 letters were typed.
        QTest::newRow("20 bytes with a two-byte letter") << "rä"
                                                         << "abcdefghijklmnop" << 0 << "rä"
                                                         << "abcdefghijklmnop";
        QTest::newRow("21 bytes with a two-byte letter") << "rä"
                                                         << "abcdefghijklmnopq" << 21 << ""
                                                         << "";
        QTest::newRow("password empty clears both") << "reefs"
                                                    << "" << 0 << ""
                                                    << "";
        // The name alone has 29 letters, over the limit, but an empty password means "clear", so
        // the length does not matter and both values end up empty.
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
        kind = &kDlgKinds[0];
        Open();
        RetypeText(Username(), username);
        RetypeText(Secret(), password);
        ClickButton(Button(1));
        // A refusal must cost the user nothing: the dialog stays, both texts are still in their
        // edits and the store is untouched. The message gives the counted length, 21 in both
        // refused rows.
        if (refusedLength) {
            QVERIFY(dialog->isVisible());
            QCOMPARE(env->prompter.messages(),
                     std::vector<std::string>{
                         "Username & Password length cannot exceed 20 chars.\n\nYour length:  " +
                         std::to_string(refusedLength)});
            QCOMPARE(env->prompter.shown()[0].icon, MessageIcon::Information);
            QCOMPARE(Username()->text(), username);
            QCOMPARE(Secret()->text(), password);
            QVERIFY(!env->store.written());
            return;
        }
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(env->prompter.shown().empty());
        QCOMPARE(QString::fromStdString(Stored().username), storedUser);
        QCOMPARE(QString::fromStdString(Stored().secret), storedPassword);
        const std::string kept = StoredSecretValue();
        // An empty password is stored as empty text and not as a sealed empty one, so the raw
        // value is empty exactly when the password is.
        QCOMPARE(kept.empty(), storedPassword.isEmpty());
        QVERIFY(storedPassword.isEmpty() ||
                kept.find(storedPassword.toStdString()) == std::string::npos);
    }

    void refusedPairCanBeMendedAndAccepted() {
        kind = &kDlgKinds[0];
        Open();
        RetypeText(Username(), QStringLiteral("reefs"));
        RetypeText(Secret(), QStringLiteral("abcdefghijklmno"));
        ClickButton(Button(1));
        QVERIFY(dialog->isVisible());
        // Takes the last letter off, which brings the count from 21 to 20. Return in the password
        // field then presses OK, so the same dialog accepts the pair it has just refused.
        QTest::keyClick(Secret(), Qt::Key_Backspace);
        QTest::keyClick(Secret(), Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(Stored().secret, std::string("abcdefghijklmn"));
    }

    // The portal command.

    void portalOptionFollowsWhatIsStored_data() {
        QTest::addColumn<QString>("storedBefore");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("wifi");
        QTest::addColumn<bool>("portal");
        QTest::addColumn<QString>("storedAfter");
        // The portal comes on when wifi is on and a user name is stored. This row shows that a key
        // is not needed for it, and the last one that a stored name is not enough without wifi.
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
        kind = &kDlgKinds[1];
        Store(storedBefore.toUtf8().constData(), "");
        FeatureSet features;
        features.Set(Feature::wifi, wifi);
        ControllerOptions options;
        // Starts as the opposite of the expected result, so the final check passes only if the
        // command really set the option.
        options.portal = !portal;
        RunPortalCommand(options, features, [&](QWidget* shown) {
            QLineEdit* username = Control<QLineEdit>(shown, kind->usernameId);
            if (action == "type reefer, OK") {
                RetypeText(username, QStringLiteral("reefer"));
                ClickButton(Control<QPushButton>(shown, 1));
            } else if (action == "Clear All, OK") {
                // The button only empties the edits; it takes the OK after it to clear the stored
                // name and so turn the portal off.
                ClickButton(Control<QPushButton>(shown, 1042));
                ClickButton(Control<QPushButton>(shown, 1));
            } else if (action == "Cancel") {
                // Types another name before cancelling, to show that an edit that was dropped
                // reaches neither the store nor the option.
                RetypeText(username, QStringLiteral("someone"));
                ClickButton(Control<QPushButton>(shown, 2));
            } else {
                QTest::keyClick(username, Qt::Key_Escape);
            }
        });
        QCOMPARE(options.portal, portal);
        QCOMPARE(QString::fromStdString(Stored().username), storedAfter);
        QCOMPARE(Stored().secret, std::string());
        QVERIFY(env->prompter.shown().empty());
    }

    void okStoresTheKeyProtected() {
        kind = &kDlgKinds[1];
        FeatureSet features;
        features.Set(Feature::wifi, true);
        ControllerOptions options;
        RunPortalCommand(options, features, [&](QWidget* shown) {
            RetypeText(Control<QLineEdit>(shown, kind->usernameId), QStringLiteral("reefer"));
            QLineEdit* key = Control<QLineEdit>(shown, kind->secretId);
            RetypeText(key, QStringLiteral("TopSecretKey"));
            // Return in the key field acts as OK, so no button is clicked here.
            QTest::keyClick(key, Qt::Key_Return);
        });
        QVERIFY(options.portal);
        // Read back through PortalCredentials and not through the dialog's own kind, which shows
        // that both agree on where and how the key is kept. The raw value is then checked to be
        // sealed and to hold no trace of the typed text.
        QCOMPARE(PortalCredentials::Read(env->store, env->secrets).key,
                 std::string("TopSecretKey"));
        const std::string kept = StoredSecretValue();
        QVERIFY(env->secrets.IsProtected(kept));
        QVERIFY(kept.find("TopSecretKey") == std::string::npos);
    }
};

TWGEN_UI_TEST_MAIN(CredentialsDlgTest)
#include "CredentialsDlgTest.moc"
