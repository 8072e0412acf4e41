#pragma once

// Whether a page saves its settings after a Generate (stored as RegistrySavePrompt).
enum class SavePolicy { Always, Ask, Never };

// Whether a Generate starts the IDE on the new sketch (stored as LaunchArduino).
enum class LaunchPolicy { Always, Ask, Never };

// Which libraries the window is built for (stored as DevelopmentLibraries).
enum class LibraryMode { Standard, Development };

// Which board an upload compiles for (stored as UploadBoard): the one the
// bootloader's speed and the chip's signature tell, or one chosen.
enum class BoardChoice { Detect, Uno, Diecimila };

// What a launch step follows: a Generate (by the launch policy) or the Launch
// button (always).
enum class LaunchTrigger { Generate, LaunchButton };
