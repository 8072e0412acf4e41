// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch/ui/TWControllerPage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "features/FeatureSet.h"
#include "program/GenerationInputs.h"
#include "program/ProgramState.h"
#include "resources/CommandIds.h"
#include "resources/ControllerPageIds.h"
#include "shell/Services.h"
#include "sketch/ControllerOptions.h"
#include "sketch/ControllerSketchGeneration.h"

namespace {

// Shows the controller options as two radio buttons and three No/Yes lists, and starts the sketch
// generation or its preview. A choice by the user is passed to the options or features first, and
// Redraw then sets the widgets from the resulting values, so that side effects on other options
// become visible. Redraw blocks the widgets' signals while it does so, which keeps it from being
// taken for a user choice. Refresh also lets the options follow the features before it redraws.
// The values double as list indexes and must match the item order in NoYesList.
constexpr int kNo = 0;
constexpr int kYes = 1;

void ShowChoice(QComboBox* list, bool yes) {
    // Without the blocker, setting the index would emit currentIndexChanged and run the handler,
    // which calls Redraw again. The blocker restores the signal state when the function returns.
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(yes ? kYes : kNo);
}

}  // namespace

TWControllerPage::TWControllerPage(ProgramState& program, Services& services, QWidget* parent)
    : TabPageWidget(parent),
      program_(program),
      services_(services),
      options_(program.options),
      features_(program.features) {
    auto* temperature = new QGroupBox(QStringLiteral("Temperature"), this);
    fahrenheit_ = new QRadioButton(QStringLiteral("° F"), temperature);
    fahrenheit_->setObjectName(QString::number(ControllerPageIds::kFahrenheitRadio));
    // Set before the connection below exists, so this initial state does not write a temperature
    // unit into the options.
    fahrenheit_->setChecked(true);
    celsius_ = new QRadioButton(QStringLiteral("° C"), temperature);
    celsius_->setObjectName(QString::number(ControllerPageIds::kCelsiusRadio));
    auto* units = new QHBoxLayout(temperature);
    units->addWidget(fahrenheit_);
    units->addWidget(celsius_);
    units->addStretch(1);
    // One connection serves both buttons: they exclude each other, so picking Fahrenheit unchecks
    // Celsius and fires this signal with false.
    connect(celsius_, &QRadioButton::toggled, this, [this](bool checked) {
        options_.temperatureUnit = checked ? TemperatureUnit::Celsius : TemperatureUnit::Fahrenheit;
        Redraw();
    });

    // NoYesList sets its first index before the handler is connected, so building the list changes
    // no feature.
    wifi_ = NoYesList(ControllerPageIds::kWifiList);
    connect(wifi_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The wifi choice lives in the features, not in the options, and Redraw reads it back from
        // there.
        ControllerOptions::ChooseWifi(features_, index == kYes);
        Redraw();
    });
    pwmSlope_ = NoYesList(ControllerPageIds::kPwmSlopeList);
    connect(pwmSlope_, &QComboBox::currentIndexChanged, this, [this](int index) {
        options_.ChoosePwmSlope(features_, index == kYes);
        Redraw();
    });
    portal_ = NoYesList(ControllerPageIds::kPortalList);
    connect(portal_, &QComboBox::currentIndexChanged, this, [this](int index) {
        options_.ChoosePortal(features_, index == kYes);
        Redraw();
    });
    auto* configure = new QPushButton(QStringLiteral("Configure..."), this);
    configure->setObjectName(QString::number(ControllerPageIds::kConfigurePortalButton));
    // Inside a dialog Qt makes push buttons auto-default, and Enter could then press this one.
    configure->setAutoDefault(false);
    connect(configure, &QPushButton::clicked, this, &TWControllerPage::portalRequested);

    auto* portalRow = new QHBoxLayout;
    portalRow->addWidget(portal_);
    portalRow->addWidget(configure);
    portalRow->addStretch(1);
    auto* choices = new QFormLayout;
    choices->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // The buddy is set by hand because the portal row's field is a layout, for which QFormLayout
    // sets none. It links the label to the list itself.
    const auto labelFor = [this](const char* text, QWidget* buddy) {
        auto* label = new QLabel(QString::fromUtf8(text), this);
        label->setBuddy(buddy);
        return label;
    };
    choices->addRow(labelFor("Enable WIFI module?", wifi_), wifi_);
    choices->addRow(labelFor("Add PWMSlope function to code?", pwmSlope_), pwmSlope_);
    choices->addRow(labelFor("Send controller data to Web Portal?", portal_), portalRow);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(temperature);
    layout->addLayout(choices);
    layout->addStretch(1);

    // Has to come after the widgets are created, since Redraw uses both radio buttons and all
    // three lists.
    Refresh();
}

QComboBox* TWControllerPage::NoYesList(int id) {
    auto* list = new QComboBox(this);
    list->setObjectName(QString::number(id));
    list->addItems({QStringLiteral("No"), QStringLiteral("Yes")});
    list->setCurrentIndex(kNo);
    return list;
}

void TWControllerPage::Refresh() {
    options_.Refresh(features_);
    Redraw();
}

void TWControllerPage::Redraw() {
    {
        // Both buttons are blocked, because checking one unchecks the other and either change
        // would emit a signal. The inner scope ends the blocking as soon as the pair is set.
        const QSignalBlocker fahrenheit(fahrenheit_);
        const QSignalBlocker celsius(celsius_);
        const bool inCelsius = options_.temperatureUnit == TemperatureUnit::Celsius;
        (inCelsius ? celsius_ : fahrenheit_)->setChecked(true);
    }
    ShowChoice(wifi_, features_.IsOn(Feature::wifi));
    ShowChoice(pwmSlope_, options_.pwmSlope);
    ShowChoice(portal_, options_.portal);
}

void TWControllerPage::ShowDefaults() {
    options_.ResetAll();
    Redraw();
}

void TWControllerPage::ShowSavedValues() {
    // Only the temperature unit is read from the store here; the lists are redrawn from the values
    // already held.
    options_.LoadTemperatureUnit(services_.store);
    Redraw();
}

void TWControllerPage::ShowDefaultTemperature() {
    options_.ResetTemperature();
    Redraw();
}

void TWControllerPage::ShowDefaultPortal() {
    options_.ResetPortal();
    Redraw();
}

GenerationResult TWControllerPage::Generate(const StatusReport& showStatus) {
    ControllerGeneration generation = ControllerGenerationOf(program_);
    GenerationContext context = GenerationContextOf(services_, program_, showStatus);
    return GenerateControllerSketch(generation, context);
}

GenerationPreview TWControllerPage::Preview() {
    // Unlike Generate, no status report is passed into the context.
    GenerationContext context = GenerationContextOf(services_, program_);
    return PreviewControllerSketch(ControllerGenerationOf(program_), context);
}

void TWControllerPage::Reset(int command) {
    if (command == CommandId::kResetTemperature) {
        ShowDefaultTemperature();
    } else if (command == CommandId::kResetPortal) {
        ShowDefaultPortal();
    } else {
        // Commands other than the two resets of this page are left to the base class.
        TabPageWidget::Reset(command);
    }
}

::SketchName TWControllerPage::SketchName() const {
    return program_.controllerSketch;
}

std::optional<RecordsChange> TWControllerPage::Leave() {
    // Reported on every leave, without checking for a difference, because the list handlers pass
    // the feature set along at the moment of choice and no record of changes is kept here.
    return RecordsChange::FeatureFlags;
}

void TWControllerPage::ShowChange(RecordsChange change) {
    // A change of the feature flags, the kind Leave reports, triggers no redraw here; the other
    // kinds do. Redraw leaves out options_.Refresh, so the options are shown as they stand.
    if (change != RecordsChange::FeatureFlags) {
        Redraw();
    }
}
