#pragma once

#include "credentials/PortalCredentials.h"

class FeatureSet;
class Prompter;
struct ControllerOptions;

// The note under the portal dialog's fields for how the stored key read;
// empty when it read.
std::string_view PortalKeyNote(const PortalCredentials& opened);

// The portal dialog has opened on a stored key that cannot be read for want
// of the user's key: says so.
void ReportUnreadPortalKey(const PortalCredentials& opened, Prompter& prompter);

// OK in the portal dialog, which opened on what was stored: the user name and
// key are stored as they were entered. While the stored key cannot be read
// for want of the user's key, only a new key replaces it: OK on the user name
// the dialog opened with and no key changes nothing, anything else without a
// new key is refused. False when nothing was stored; the user has been told, and the
// dialog stays open with what was typed.
bool ConfirmPortalCredentials(const PortalCredentials& entered, const PortalCredentials& opened,
                              SettingsStore& store, SecretProtector& secrets, Prompter& prompter);

// Once the portal dialog has closed, by OK or by Cancel: the portal option is
// on exactly when a portal user name is stored, as far as the wifi feature
// allows. The key is not read, so the keyring is not asked again.
void RecomputePortalOption(SettingsStore& store, ControllerOptions& options,
                           const FeatureSet& features);
