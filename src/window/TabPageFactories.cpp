// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TabPageFactories.h"

#include <array>
#include <cstddef>

#include "features/ui/TWFeaturesPage.h"
#include "program/ProgramState.h"
#include "resources/CommandIds.h"
#include "shell/Services.h"
#include "sketch/ui/TWControllerPage.h"
#include "sketch/ui/TWCustomMenuPage.h"
#include "sketch/ui/TWRelayPage.h"
#include "stdlib/ui/TWStdPage.h"
#include "window/TWInfoPage.h"

namespace {

// Maps each TabPage to the function that builds its page, so that MakeTabPage is a plain lookup by
// index. Each function picks from PageMakings just the records and services its page's constructor
// takes. The table has to follow the order of TabPage, which the static_assert checks at compile
// time. The pages are created without a parent, so the caller has to give them one.
struct PageFactory {
    TabPage page;
    TabPageWidget* (*make)(const PageMakings& makings);
};

TabPageWidget* MakeControllerPage(const PageMakings& m) {
    auto* page = new TWControllerPage(m.program, m.services);
    // The function is copied into the lambda, because the makings are a reference that may not
    // outlive this call. With the page as context, the connection ends when the page is deleted.
    QObject::connect(page, &TWControllerPage::portalRequested, page,
                     [run = m.runCommand] { run(CommandId::kPortal); });
    return page;
}

constexpr std::array<PageFactory, kTabPageCount> kPageFactories{{
    {TabPage::Info, [](const PageMakings&) -> TabPageWidget* { return new TWInfoPage; }},
    {TabPage::Controller, &MakeControllerPage},
    {TabPage::Features,
     [](const PageMakings& m) -> TabPageWidget* {
         return new TWFeaturesPage(m.program.features, m.program.arduino.paths, m.services);
     }},
    {TabPage::MainRelay,
     [](const PageMakings& m) -> TabPageWidget* {
         return new TWRelayPage(m.program.relay, m.services);
     }},
    {TabPage::CustomMenu,
     [](const PageMakings& m) -> TabPageWidget* {
         return new TWCustomMenuPage(m.program.menu, m.program.features, m.services.store,
                                     m.services.prompter);
     }},
    {TabPage::Standard,
     [](const PageMakings& m) -> TabPageWidget* { return new TWStdPage(m.program, m.services); }},
}};

// Each page's factory stands at the page's index.
static_assert([] {
    // A row left out would be zero-filled, with page 0 and a null function, and fail here at any
    // index but 0.
    for (std::size_t i = 0; i < kPageFactories.size(); ++i) {
        if (kPageFactories[i].page != static_cast<TabPage>(i)) {
            return false;
        }
    }
    return true;
}());

}  // namespace

TabPageWidget* MakeTabPage(TabPage page, const PageMakings& makings) {
    return kPageFactories.at(static_cast<std::size_t>(page)).make(makings);
}
