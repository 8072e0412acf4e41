// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "upload/SignatureReader.h"

class SerialPorts;

// Reads the signature over the serial ports in one session: Get Sync (0x30
// 0x20, answered 0x14 0x10), then Read Signature (0x75 0x20, answered 0x14
// s1 s2 s3 0x10).
class SerialSignatureReader : public SignatureReader {
public:
    explicit SerialSignatureReader(SerialPorts& ports) : ports_(ports) {}

    BoardReading Read(const std::string& device, int baud) override;

private:
    SerialPorts& ports_;
};
