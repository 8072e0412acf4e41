// SPDX-License-Identifier: GPL-3.0-or-later
#include "credentials/SecretMask.h"

namespace {

constexpr std::string_view kCallEnd = "\");";

// The line with the text between the first `separator` after `call` and the
// call's last end masked; the line itself when it holds no such call.
std::string MaskAfter(std::string_view line, std::string_view call, std::string_view separator) {
    const std::size_t start = line.find(call);
    if (start == std::string_view::npos) {
        return std::string(line);
    }
    const std::size_t secret = line.find(separator, start + call.size());
    const std::size_t end = line.rfind(kCallEnd);
    if (secret == std::string_view::npos || end == std::string_view::npos ||
        end < secret + separator.size()) {
        return std::string(line);
    }
    std::string masked(line.substr(0, secret + separator.size()));
    masked += kSecretMask;
    masked += line.substr(end);
    return masked;
}

}  // namespace

std::string MaskSketchSecrets(std::string_view line) {
    const std::string wifi = MaskAfter(line, "WifiAuthentication(\"", ":");
    return MaskAfter(wifi, "Tidewarden.Portal(\"", "\", \"");
}
