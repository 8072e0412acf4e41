// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch/RelayPlacement.h"

#include <gtest/gtest.h>

#include "sketch/RelayConfig.h"
#include "support/ScriptedPrompter.h"

namespace {

using D = RelayDevice;

// The devices whose boxes can be disabled. The order is significant, as the strings of 0 and 1 in
// the cases below are read by position.
constexpr std::array<RelayDevice, 7> kLimited{D::Wavemaker1,   D::Wavemaker2, D::DosingPump1,
                                              D::DosingPump2,  D::DualATO,    D::SingleATOLow,
                                              D::SingleATOHigh};

// Every port Heater except the given ones.
RelayConfig Ports(std::initializer_list<std::pair<int, RelayDevice>> devices) {
    // Heater is not a limited device, so the filled ports disable no box, and the outcome depends
    // only on the devices passed in. A port given twice keeps the later device.
    RelayConfig config;
    for (int port = 1; port <= 8; ++port) {
        config.SetDevice(port, D::Heater);
    }
    for (const auto& [port, device] : devices) {
        config.SetDevice(port, device);
    }
    return config;
}

// The enabled limited boxes, as a string of 0 and 1 in kLimited order.
std::string Enabled(const RelayConfig& config, int port) {
    std::string boxes;
    for (const RelayDevice box : kLimited) {
        boxes += IsDeviceBoxEnabled(config, box, port) ? '1' : '0';
    }
    return boxes;
}

TEST(RelayPlacement, AvailabilityOfTheLimitedBoxes) {
    struct Case {
        const char* what;
        RelayConfig config;
        int port;
        std::string expected;  // WM1 WM2 DP1 DP2 DualATO Low High
    };
    // A limited device may be on one port only, so its box is off for other ports but stays on for
    // the port that has it. A wavemaker and the dosing pump of the same number exclude each other,
    // and so do the dual ATO and the two single ones. With Wavemaker 1 on port 5, port 2 reads
    // 0101111: first Wavemaker 1, then Dosing Pump 1 is off. The exclusion also holds on the
    // device's own port, where 1101111 has only the pump off.
    const Case cases[] = {
        {"nothing limited placed", Ports({}), 1, "1111111"},
        {"WM1 on 5, port 5 shown", Ports({{5, D::Wavemaker1}}), 5, "1101111"},
        {"WM1 on 5, port 2 shown", Ports({{5, D::Wavemaker1}}), 2, "0101111"},
        {"DP2 on 8, elsewhere", Ports({{8, D::DosingPump2}}), 1, "1010111"},
        {"DP2 on 8, here", Ports({{8, D::DosingPump2}}), 8, "1011111"},
        {"Dual ATO on 1, here", Ports({{1, D::DualATO}}), 1, "1111100"},
        {"Dual ATO on 1, elsewhere", Ports({{1, D::DualATO}}), 3, "1111000"},
        {"Low on 1, elsewhere", Ports({{1, D::SingleATOLow}}), 2, "1111001"},
        {"Low on 1, here", Ports({{1, D::SingleATOLow}}), 1, "1111011"},
        {"both singles, on High", Ports({{1, D::SingleATOLow}, {2, D::SingleATOHigh}}), 2,
         "1111001"},
        {"defaults, port 1", RelayConfig{}, 1, "0000100"},
        {"defaults, port 6", RelayConfig{}, 6, "0100000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Enabled(c.config, c.port), c.expected) << c.what;
    }
    // These devices have no limit, so their boxes stay enabled even with the default ports, where
    // several limited devices are placed.
    for (const RelayDevice box : {D::AlwaysOn, D::MetalHalides, D::StandardLights, D::Heater,
                                  D::FanChiller, D::DelayOn, D::NotUsed}) {
        EXPECT_TRUE(IsDeviceBoxEnabled(RelayConfig{}, box, 1)) << ToCode(box);
    }
}

TEST(RelayPlacement, MovingAWavemakerAwayFreesItsDosingPump) {
    // Wavemaker 1 blocks the pump even on its own port, so the port has to take another device
    // first. Afterwards both boxes are free on port 5 and on a port that was not involved.
    RelayConfig config = Ports({{5, D::Wavemaker1}});
    EXPECT_FALSE(IsDeviceBoxEnabled(config, D::DosingPump1, 5));
    ScriptedPrompter prompter;
    ASSERT_TRUE(ChooseDevice(config, 5, D::Heater, prompter));
    for (const int port : {1, 5}) {
        EXPECT_TRUE(IsDeviceBoxEnabled(config, D::DosingPump1, port));
        EXPECT_TRUE(IsDeviceBoxEnabled(config, D::Wavemaker1, port));
    }
}

TEST(RelayPlacement, ChoosingADevice) {
    RelayConfig config;
    // A delay other than 5 makes both outcomes visible: the refused choice must keep 40 and the
    // accepted one must set it back to 5.
    config.SetDelay(3, 40);
    ScriptedPrompter prompter;
    // Port 3 is no place for a wavemaker. The refusal shows one warning, returns false and changes
    // neither device nor delay.
    EXPECT_FALSE(ChooseDevice(config, 3, D::Wavemaker1, prompter));
    EXPECT_EQ(config.device(3), D::MetalHalides);
    EXPECT_EQ(config.delay(3), 40);
    ASSERT_EQ(prompter.shown().size(), 1u);
    EXPECT_EQ(prompter.shown()[0].text, "Wavemakers are designed to be on Ports 5 or 6");
    EXPECT_EQ(prompter.shown()[0].icon, MessageIcon::Warning);

    EXPECT_TRUE(ChooseDevice(config, 3, D::DelayOn, prompter));
    EXPECT_EQ(config.device(3), D::DelayOn);
    EXPECT_EQ(config.delay(3), 5);
    // Port 6 is allowed, so the choice goes through without a message and the count of shown
    // messages stays at 1. The delay goes back to 5 here too, although a wavemaker is not a
    // delayed device.
    config.SetDelay(6, 99);
    EXPECT_TRUE(ChooseDevice(config, 6, D::Wavemaker1, prompter));
    EXPECT_EQ(config.device(6), D::Wavemaker1);
    EXPECT_EQ(config.delay(6), 5);
    EXPECT_EQ(prompter.shown().size(), 1u);
}

// Only plain digits count, so a sign, a space or a letter makes the whole text 0 and no leading
// part is used: "12a" is not 12. Leading zeros are accepted, and "007" is 7. The largest 32-bit
// value still fits; one more gives 0 and is neither clamped nor wrapped. A result of 0 therefore
// means either a typed zero or a text that could not be used.
TEST(RelayPlacement, DelayFromTheEditText) {
    const std::pair<const char*, std::int32_t> cases[] = {
        {"5", 5},
        {"255", 255},
        {"300", 300},
        {"007", 7},
        {"", 0},
        {"0", 0},
        {"2147483647", 2147483647},
        {"2147483648", 0},
        {"99999999999999", 0},
        {"-4", 0},
        {"12a", 0},
        {" 12", 0},
    };
    for (const auto& [text, minutes] : cases) {
        EXPECT_EQ(DelayFromText(text), minutes) << '"' << text << '"';
    }
}

}  // namespace
