#pragma once

#include "credentials/PortalCredentials.h"

class FeatureSet;
class Prompter;
struct ControllerOptions;

// OK in the portal dialog: the user name and key are stored as they were
// entered. False when they could not be stored; the user has been told, and
// the dialog stays open with what was typed.
bool ConfirmPortalCredentials(const PortalCredentials& entered, SettingsStore& store,
                              SecretProtector& secrets, Prompter& prompter);

// Once the portal dialog has closed, by OK or by Cancel: the portal option is
// on exactly when a portal user name is stored, as far as the wifi feature
// allows.
void RecomputePortalOption(SettingsStore& store, SecretProtector& secrets,
                           ControllerOptions& options, const FeatureSet& features);
