// SPDX-License-Identifier: GPL-3.0-or-later
#include "upload/UploadThroughServices.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"
#include "support/TestServices.h"
#include "upload/SerialSignatureReader.h"

// The upload over the program's services: the tools chosen from those found,
// the signature read in the sync's own session, and the board refused before
// any tool runs.

namespace {

// Two parameterised suites check the upload from its choice of tools to its refusals. The first
// gives a made-up set of found tools to both UploadToolsFrom and WhyNoUpload, so that the choice
// and the sentence for the user are checked against the same input. The second scripts the fake
// serial ports, then calls RunUploadThroughServices with this view, which drops steps and output
// because the tests look only at the returned outcome and at temporary.made. Found builds the
// tools for both suites.
class NoSteps : public UploadView {
public:
    void ShowSteps(const std::vector<UploadStep>&) override {}
    void ShowOutput(std::string_view) override {}
};

// An empty compiler stands for tools that cannot compile, and then kNoCompilerSentence is
// expected. The avrdudeConfig is compared only where an avrdude was found: CliWithItsCore really
// expects an empty one, while the cases without avrdude never read it.
struct ToolsCase {
    std::string name;
    ArduinoTools found;
    std::optional<CompilerKind> compiler;
    std::string avrdudeConfig;
};

class ToolsFromDiscovery : public ::testing::TestWithParam<ToolsCase> {};

TEST_P(ToolsFromDiscovery, CompilerAndWhyNoUpload) {
    const ToolsCase& c = GetParam();
    const UploadTools tools = UploadToolsFrom(c.found);
    // An assertion that stops the test, as the lines below dereference the optional.
    ASSERT_EQ(tools.compiler.has_value(), c.compiler.has_value());
    if (c.compiler) {
        EXPECT_EQ(tools.compiler->kind, *c.compiler);
        EXPECT_EQ(tools.compiler->program,
                  *c.compiler == CompilerKind::ArduinoCli ? c.found.cli : c.found.ide1);
    }
    // The avrdude depends on its own path alone, whichever compiler was chosen.
    ASSERT_EQ(tools.avrdude.has_value(), !c.found.avrdude.empty());
    if (tools.avrdude) {
        EXPECT_EQ(tools.avrdude->config, c.avrdudeConfig);
    }
    ProgramState program;
    program.arduino.tools = c.found;
    // A missing avrdude is no reason against uploading: CliWithoutTheCoreLeavesTheIde has none and
    // still expects no sentence.
    EXPECT_EQ(WhyNoUpload(program),
              c.compiler ? std::nullopt : std::optional(std::string(kNoCompilerSentence)));
}

// All five parameters are strings, so a swapped pair still compiles: the order is cli, core, IDE,
// avrdude, configuration.
ArduinoTools Found(std::string cli, std::string core, std::string ide1, std::string avrdude = {},
                   std::string config = {}) {
    ArduinoTools tools;
    tools.cli = std::move(cli);
    tools.avrCore = std::move(core);
    tools.ide1 = std::move(ide1);
    tools.avrdude = std::move(avrdude);
    tools.avrdudeConfig = std::move(config);
    return tools;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToolsFromDiscovery,
    ::testing::Values(
        ToolsCase{"CliWithItsCore",
                  Found("/b/arduino-cli", "/c/avr/1.8.6", "/i/arduino", "/usr/bin/avrdude"),
                  CompilerKind::ArduinoCli, ""},
        ToolsCase{"CliWithoutTheCoreLeavesTheIde", Found("/b/arduino-cli", "", "/i/arduino"),
                  CompilerKind::Ide1, ""},
        ToolsCase{"CliWithoutTheCoreAlone", Found("/b/arduino-cli", "", ""), std::nullopt, ""},
        ToolsCase{
            "AvrdudeWithItsConfiguration",
            Found("", "", "/i/arduino", "/h/avrdude/bin/avrdude", "/h/avrdude/etc/avrdude.conf"),
            CompilerKind::Ide1, "/h/avrdude/etc/avrdude.conf"}),
    CaseName());

struct BoardCase {
    std::string name;
    std::function<void(FakeSerialPorts&)> board;
    std::string sentence;
};

// The services are a base class, so each case gets a fresh set and no scripted port carries over
// to the next.
class RefusedBoard : public ::testing::TestWithParam<BoardCase>, protected TestServices {};

TEST_P(RefusedBoard, NothingRunsAndTheSentenceSaysWhy) {
    GetParam().board(serial);
    // A CLI with its core and an avrdude are both present, so a refusal can only come from the
    // board.
    records.arduino.tools = Found("/b/arduino-cli", "/c/avr/1.8.6", "", "/usr/bin/avrdude");
    const UploadRequest request =
        UploadRequestFor(records, {SketchName{"TW_010227_1003", ".ino", root / "TW.ino"}}, false,
                         ComPortEntry::ForDevice("/dev/ttyUSB0"));
    NoSteps view;
    const std::atomic<bool> cancel{false};
    const UploadOutcome outcome = RunUploadThroughServices(services, request, view, cancel);
    EXPECT_EQ(outcome.result, UploadOutcome::Result::Failed);
    EXPECT_EQ(outcome.sentence, GetParam().sentence);
    EXPECT_TRUE(temporary.made.empty()) << "nothing was compiled";
}

// The group is carried along because the expected sentence names it in its advice.
SerialExchange DeniedFor(const std::string& group) {
    SerialExchange exchange = Failed(SerialExchange::Outcome::PermissionDenied);
    exchange.group = group;
    return exchange;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedBoard,
    ::testing::Values(
        BoardCase{"AnotherChip",
                  [](FakeSerialPorts& ports) {
                      ports.AnswerSync("/dev/ttyUSB0", 115200);
                      // The sentence shows these bytes as two hex digits each, so 0x01 must appear
                      // as 01.
                      ports.SetSignature("/dev/ttyUSB0", {0x1E, 0x98, 0x01});
                  },
                  "The board on ttyUSB0 is not a board TWGen can upload to (signature 1E 98 01)."},
        BoardCase{"NoSignature",
                  [](FakeSerialPorts& ports) { ports.AnswerSync("/dev/ttyUSB0", 57600); },
                  "The bootloader on ttyUSB0 answered but did not give its chip's signature, so "
                  "nothing was uploaded."},
        BoardCase{"PermissionDenied",
                  [](FakeSerialPorts& ports) {
                      // Denied at both speeds used in these cases, so that neither attempt finds a
                      // bootloader.
                      ports.SetExchange("/dev/ttyUSB0", 115200, DeniedFor("dialout"));
                      ports.SetExchange("/dev/ttyUSB0", 57600, DeniedFor("dialout"));
                  },
                  "No controller answered on ttyUSB0. Permission denied; add your account to the "
                  "group 'dialout' (`sudo usermod -aG dialout $USER`), then log in again."}),
    CaseName());

}  // namespace
