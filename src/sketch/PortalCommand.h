#pragma once

#include <optional>

#include "credentials/PortalCredentials.h"

class FeatureSet;
class Prompter;
struct ControllerOptions;

// The end of the portal command, once its dialog has closed: what OK accepted
// is stored (nothing after Cancel), then the portal option is on exactly when
// a portal user name is stored, as far as the wifi feature allows. False when
// OK's values could not be stored; the user has been told.
bool FinishPortalCommand(const std::optional<PortalCredentials>& accepted, SettingsStore& store,
                         SecretProtector& secrets, Prompter& prompter, ControllerOptions& options,
                         const FeatureSet& features);
