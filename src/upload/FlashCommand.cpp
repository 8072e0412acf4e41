// SPDX-License-Identifier: GPL-3.0-or-later
#include "upload/FlashCommand.h"

// Builds avrdude's argument vector, one element per word and nothing quoted, so a path with blanks
// stays whole; -C leads only when a configuration path is given.
ToolCommand FlashCommand(const Avrdude& avrdude, const FlashInputs& inputs) {
    ToolCommand command{avrdude.program, {}};
    if (!avrdude.config.empty()) {
        command.arguments = {"-C", avrdude.config};
    }
    command.arguments.insert(
        command.arguments.end(),
        {"-c", "arduino", "-p", std::string(inputs.part), "-P", inputs.device, "-b",
         std::to_string(inputs.baud), "-D", "-U", "flash:w:" + inputs.hex + ":i"});
    return command;
}
