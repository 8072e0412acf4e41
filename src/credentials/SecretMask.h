// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// What a stored secret is shown as.
inline constexpr std::string_view kSecretMask = "********";

// A sketch line as a preview shows it: the Wifi password of the
// WifiAuthentication call and the key of the portal call masked. Everything
// after the first colon of the call's text, or after its first argument, is
// masked, so a name or secret holding quotes or colons never shows part of
// the secret.
std::string MaskSketchSecrets(std::string_view line);
