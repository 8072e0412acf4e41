#pragma once

#include "platform/SodiumSecretProtector.h"
#include "platform/XdgSystemFolders.h"
#include "shell/Services.h"
#include "support/FixedClock.h"
#include "support/MemorySettingsStore.h"
#include "support/RecordingLauncher.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

// The services a page or dialog test runs on: a store in memory, scripted
// boxes, a fixed clock, a launcher that starts nothing, and a key file of its
// own for the protected values.
struct UiTestServices {
    TempDir keyFolder;
    MemorySettingsStore store;
    ScriptedPrompter prompter;
    FixedClock clock{2012, 1, 29, 14, 4};
    RecordingLauncher launcher;
    XdgSystemFolders folders;
    SodiumSecretProtector secrets{keyFolder / "TWGen.key"};
    Services services{store, prompter, clock, launcher, folders, secrets};
};
