// SPDX-License-Identifier: GPL-3.0-or-later
#include "upload/CompileCommand.h"

#include "shell/ArduinoPaths.h"

namespace {

// The folder that holds the file.
std::string FolderOf(const std::string& file) {
    // "/x/a.ino" gives "/x", "/a.ino" keeps its slash and gives "/", and a bare "a.ino" gives ".".
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string(".") : file.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace

// The two tools want different paths: the IDE takes the sketchbook and the sketch's file,
// arduino-cli the libraries folder inside the sketchbook and the sketch's folder.
ToolCommand CompileCommand(const Compiler& compiler, const CompileInputs& inputs) {
    const std::string board(inputs.fqbn);
    if (compiler.kind == CompilerKind::Ide1) {
        return {compiler.program,
                {"--verify", "--board", board, "--pref", "build.path=" + inputs.buildFolder,
                 "--pref", "sketchbook.path=" + inputs.sketchbookFolder, inputs.sketchFile}};
    }
    return {compiler.program,
            {"compile", "--fqbn", board, "--libraries",
             AppendPath(inputs.sketchbookFolder, "libraries"), "--output-dir", inputs.buildFolder,
             FolderOf(inputs.sketchFile)}};
}
