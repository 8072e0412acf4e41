// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch/RelayConfig.h"

#include <gtest/gtest.h>

#include "support/MemorySettingsStore.h"

namespace {

using D = RelayDevice;

// The devices expected on ports 1 to 8 in that order. Ports count from 1 and the array from 0, so
// port 5 is at index 4 and holds Wavemaker 1.
const std::array<RelayDevice, 8> kDefaultPorts{D::DualATO,    D::StandardLights, D::MetalHalides,
                                               D::FanChiller, D::Wavemaker1,     D::Wavemaker2,
                                               D::Heater,     D::AlwaysOn};

// Compares the whole state: devices, delays and the four masks. A default changed in RelayConfig
// must be changed here as well. As bits, 0xB0 is 1011 0000, 0x04 is 0000 0100 and 0x06 is 0000
// 0110.
void ExpectDefaults(const RelayConfig& config) {
    for (int port = 1; port <= 8; ++port) {
        EXPECT_EQ(config.device(port), kDefaultPorts[port - 1]) << "port " << port;
        EXPECT_EQ(config.delay(port), 5) << "port " << port;
    }
    EXPECT_EQ(config.feedingMask, 0xB0);
    EXPECT_EQ(config.waterChangeMask, 0xB0);
    EXPECT_EQ(config.overheatMask, 0x04);
    EXPECT_EQ(config.lightsOnMask, 0x06);
}

// One device and one mask are changed first, so a Load that merely left memory alone would fail.
// Load must also not write the defaults back into the store.
TEST(RelayConfig, EmptyStoreLoadsTheDefaultsWithoutWriting) {
    MemorySettingsStore store;
    RelayConfig config;
    config.SetDevice(3, D::NotUsed);
    config.feedingMask = 0;
    config.Load(store);
    ExpectDefaults(config);
    EXPECT_FALSE(store.written());
}

TEST(RelayConfig, SaveAndLoadRoundTrip) {
    RelayConfig saved;
    saved.SetDevice(1, D::SingleATOLow);
    saved.SetDevice(4, D::DelayOn);
    saved.SetDelay(4, 12);
    saved.SetDevice(8, D::NotUsed);
    saved.feedingMask = 0x03;
    saved.waterChangeMask = 0;
    saved.overheatMask = 0xFF;
    saved.lightsOnMask = 0x81;
    MemorySettingsStore store;
    ASSERT_TRUE(saved.Save(store));
    // The section holds 8 devices, 8 delays and 4 masks, which makes 20 values. Devices are stored
    // by their numeric code, so Delay ON on port 4 is 346.
    EXPECT_EQ(store.values().at("Main Relay").size(), 20u);
    EXPECT_EQ(std::get<int>(store.values().at("Main Relay").at("Port4")), 346);
    EXPECT_EQ(std::get<int>(store.values().at("Main Relay").at("OverheatPorts")), 255);

    RelayConfig loaded;
    loaded.Load(store);
    for (int port = 1; port <= 8; ++port) {
        EXPECT_EQ(loaded.device(port), saved.device(port));
        EXPECT_EQ(loaded.delay(port), saved.delay(port));
    }
    // Reading through mask(mode) also checks that each mode leads to its own field, since the four
    // saved masks are all different.
    for (const RelayMode mode :
         {RelayMode::Feeding, RelayMode::WaterChange, RelayMode::Overheat, RelayMode::LightsOn}) {
        EXPECT_EQ(loaded.mask(mode), saved.mask(mode));
    }
}

TEST(RelayConfig, LoadTakesStoredValuesAsTheyAre) {
    MemorySettingsStore store;
    // 0x1F3 is 1 1111 0011 in binary; dropping the ninth bit leaves 0xF3. In the same way -1 has
    // all its bits set and becomes 0xFF.
    store.WriteInt("Main Relay", "FeedingModePorts", 0x1F3);  // low 8 bits only
    store.WriteInt("Main Relay", "LightsOnPorts", -1);
    store.WriteInt("Main Relay", "Port2", 999);  // no such device, kept
    store.WriteInt("Main Relay", "Delay3", 0);   // not above 0: memory keeps its delay
    store.WriteInt("Main Relay", "Delay4", -7);
    store.WriteInt("Main Relay", "Delay5", 300);
    store.WriteString("Main Relay", "Port6", "340");  // text reads as absent

    RelayConfig config;
    // Ports 3 and 4 get delays other than the default 5, so the checks can tell a kept delay from
    // one that was reset. A stored delay of 0 or -7 is passed over, while 300 is taken although it
    // does not fit in a byte.
    config.SetDelay(3, 42);
    config.SetDelay(4, 17);
    config.Load(store);
    EXPECT_EQ(config.feedingMask, 0xF3);
    EXPECT_EQ(config.lightsOnMask, 0xFF);
    EXPECT_EQ(ToCode(config.device(2)), 999);
    EXPECT_EQ(config.delay(3), 42);
    EXPECT_EQ(config.delay(4), 17);
    EXPECT_EQ(config.delay(5), 300);
    EXPECT_EQ(config.device(6), D::Wavemaker2);
}

TEST(RelayConfig, ResetsAndPlacement) {
    RelayConfig config;
    // Devices, delays and masks are all moved away from their defaults, so each reset below has
    // something to restore.
    for (int port = 1; port <= 8; ++port) {
        config.SetDevice(port, D::Heater);
        config.SetDelay(port, 9);
    }
    config.feedingMask = config.waterChangeMask = config.overheatMask = config.lightsOnMask = 0;
    EXPECT_TRUE(config.IsPlaced(D::Heater));
    EXPECT_FALSE(config.IsPlaced(D::AlwaysOn));

    // Resetting one mask must leave the others at 0, which the feeding mask shows.
    config.ResetMask(RelayMode::Overheat);
    EXPECT_EQ(config.overheatMask, 0x04);
    EXPECT_EQ(config.feedingMask, 0);
    config.ResetDevices();
    EXPECT_EQ(config.lightsOnMask, 0);  // masks untouched by the device reset
    // After the device reset and the mask reset together nothing of the old state may remain, the
    // delays of 9 included.
    config.ResetMasks();
    ExpectDefaults(config);

    // Ports outside 1 to 8 are never touched and read as unused.
    config.SetDevice(0, D::Heater);
    config.SetDevice(9, D::Heater);
    EXPECT_EQ(config.device(9), D::NotUsed);
    EXPECT_EQ(config.delay(0), 0);
    ExpectDefaults(config);
}

// The known codes run from 334 to 347, with 333 and 348 as the neighbours outside. Only the two
// dosing pumps have another function for repeating: 341 gives DosingPump1 or DosingPumpRepeat1.
// Not Used has a text but no function name, while unknown codes have neither.
TEST(RelayDevice, CodesTextsAndFunctionNames) {
    struct Case {
        int code;
        std::string_view text;
        std::string_view function;
        std::string_view repeatFunction;
    };
    const Case cases[] = {
        {334, "Always ON", "Relay.On", "Relay.On"},
        {335, "Metal Halides", "MHLights", "MHLights"},
        {336, "Standard Lights", "StandardLights", "StandardLights"},
        {337, "Heater", "StandardHeater", "StandardHeater"},
        {338, "Fan / Chiller", "StandardFan", "StandardFan"},
        {339, "Wavemaker 1", "Wavemaker1", "Wavemaker1"},
        {340, "Wavemaker 2", "Wavemaker2", "Wavemaker2"},
        {341, "Dosing Pump 1", "DosingPump1", "DosingPumpRepeat1"},
        {342, "Dosing Pump 2", "DosingPump2", "DosingPumpRepeat2"},
        {343, "Dual ATO", "StandardATO", "StandardATO"},
        {344, "Single ATO Low", "SingleATOLow", "SingleATOLow"},
        {345, "Single ATO High", "SingleATOHigh", "SingleATOHigh"},
        {346, "Delay ON (m)", "Relay.DelayedOn", "Relay.DelayedOn"},
        {347, "Not Used", "", ""},
        {333, "", "", ""},
        {348, "", "", ""},
        {0, "", "", ""},
    };
    for (const Case& c : cases) {
        const auto code = static_cast<RelayDevice>(c.code);
        EXPECT_EQ(RelayDeviceText(code), c.text) << c.code;
        EXPECT_EQ(RelayConfig::FunctionName(code, false), c.function) << c.code;
        EXPECT_EQ(RelayConfig::FunctionName(code, true), c.repeatFunction) << c.code;
    }
}

}  // namespace
