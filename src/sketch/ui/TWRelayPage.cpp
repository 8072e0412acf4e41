// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch/ui/TWRelayPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "resources/CommandIds.h"
#include "resources/RelayPageIds.h"
#include "shell/Services.h"
#include "sketch/RelayPlacement.h"
#include "widgets/NumberEdit.h"

namespace {

// Builds the port, device and mode groups and keeps them in step with config_. currentPort_
// decides whose device and delay are on display, while the mode boxes cover all ports at once. A
// user's action changes currentPort_ or config_, and Redraw then sets the controls from them with
// signals blocked, so a refresh does not come back as another action. All three groups must be
// built before SetTabOrder and SelectPort run, because both reach into the arrays the builders
// fill.
static_assert(RelayPageIds::kFirstDeviceBox == ToCode(RelayDevice::AlwaysOn));
static_assert(RelayPageIds::kLastDeviceBox == ToCode(RelayDevice::NotUsed));
// kDeviceCount comes from the box ids, yet it also bounds the loops over RelayDevices() and sizes
// deviceBoxes_. A device added on one side alone stops the build here instead of leading to a read
// past the table.
static_assert(std::tuple_size_v<std::remove_cvref_t<decltype(RelayDevices())>> ==
              RelayPageIds::kLastDeviceBox - RelayPageIds::kFirstDeviceBox + 1);

// firstId belongs to the row's port 1 box; port p has firstId + p - 1. A row's place in kModeRows
// is also its place in modeBoxes_ and on screen.
struct ModeRow {
    RelayMode mode;
    int firstId;
};

// In RelayMode order; each row labelled by RelayConfig::ModeLabel.
constexpr std::array<ModeRow, 4> kModeRows{{
    {RelayMode::Feeding, RelayPageIds::kFeedingModeRow},
    {RelayMode::WaterChange, RelayPageIds::kWaterChangeRow},
    {RelayMode::Overheat, RelayPageIds::kOverheatRow},
    {RelayMode::LightsOn, RelayPageIds::kLightsOnRow},
}};

constexpr int kDelayLow = 1;
constexpr int kDelayHigh = 255;

QString IdName(int id) {
    return QString::number(id);
}

// Port 1 is the lowest bit: port 3 gives 4 and port 8 gives 128. The port must be 1 to 8, since 0
// would shift by a negative amount.
std::uint8_t PortBit(int port) {
    return static_cast<std::uint8_t>(1U << (port - 1));
}

}  // namespace

TWRelayPage::TWRelayPage(RelayConfig& config, Services& services, QWidget* parent)
    : TabPageWidget(parent), config_(config), services_(services) {
    auto* top = new QHBoxLayout;
    top->addWidget(BuildPorts());
    top->addWidget(BuildDevices(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(BuildModes());
    layout->addStretch(1);
    SetTabOrder();
    SelectPort(1);
}

QGroupBox* TWRelayPage::BuildPorts() {
    auto* group = new QGroupBox(QStringLiteral("Ports"), this);
    auto* layout = new QVBoxLayout(group);
    for (int port = 1; port <= RelayConfig::kPortCount; ++port) {
        auto* button = new QPushButton(QStringLiteral("Port %1").arg(port), group);
        button->setObjectName(IdName(RelayPageIds::kPort1Button + port - 1));
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setAutoDefault(false);
        // Choosing a port also releases the old button, which emits toggled(false); only the newly
        // checked one may select a port.
        connect(button, &QPushButton::toggled, this, [this, port](bool checked) {
            if (checked) {
                SelectPort(port);
            }
        });
        layout->addWidget(button);
        portButtons_[port - 1] = button;
    }
    layout->addStretch(1);
    return group;
}

QGroupBox* TWRelayPage::BuildDevices() {
    auto* group = new QGroupBox(QStringLiteral("Devices"), this);
    auto* layout = new QGridLayout(group);
    // Rounded up so that the left column takes the odd box: 11 devices would give 6 rows, with
    // boxes 0 to 5 on the left and 6 to 10 on the right. Boxes use grid columns 0 and 2, which
    // leaves 1 and 3 for the delay field.
    const int rows = (kDeviceCount + 1) / 2;
    for (int i = 0; i < kDeviceCount; ++i) {
        const RelayDeviceInfo& info = RelayDevices()[i];
        auto* box = new QCheckBox(
            QString::fromUtf8(info.boxText.data(), static_cast<qsizetype>(info.boxText.size())),
            group);
        box->setObjectName(IdName(ToCode(info.code)));
        const RelayDevice device = info.code;
        // The new check state is ignored on purpose of the one-device rule: a press on the box
        // already ticked also goes to PressDevice, which ticks it again.
        connect(box, &QCheckBox::toggled, this, [this, device] { PressDevice(device); });
        layout->addWidget(box, i % rows, (i / rows) * 2);
        deviceBoxes_[i] = box;
        // The delay field is created only beside this device's box. ShowDelay and Redraw use
        // delayEdit_ without a null check, so the device table has to contain DelayOn.
        if (device == RelayDevice::DelayOn) {
            delayEdit_ = new NumberEdit(kDelayLow, kDelayHigh, StepEnds::Stop, group);
            delayEdit_->setObjectName(IdName(RelayPageIds::kDelayEdit));
            delayEdit_->setAccessibleName(box->text());
            connect(delayEdit_, &NumberEdit::textChanged, this, &TWRelayPage::ChangeDelay);
            layout->addWidget(delayEdit_, i % rows, (i / rows) * 2 + 1, Qt::AlignLeft);
        }
    }
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(rows, 1);
    return group;
}

QGroupBox* TWRelayPage::BuildModes() {
    auto* group = new QGroupBox(QStringLiteral("Ports Toggled During Modes"), this);
    auto* layout = new QGridLayout(group);
    // Port 8 is the leftmost column, port 1 the rightmost.
    const auto column = [](int port) { return 1 + RelayConfig::kPortCount - port; };
    for (int port = 1; port <= RelayConfig::kPortCount; ++port) {
        auto* label = new QLabel(QString::number(port), group);
        layout->addWidget(label, 0, column(port), Qt::AlignHCenter);
    }
    for (int row = 0; row < kModeCount; ++row) {
        const ModeRow& mode = kModeRows[row];
        const std::string_view label = RelayConfig::ModeLabel(mode.mode);
        const QString rowLabel =
            QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size()));
        layout->addWidget(new QLabel(rowLabel, group), row + 1, 0);
        for (int port = RelayConfig::kPortCount; port >= 1; --port) {
            auto* box = new QCheckBox(group);
            // Ids and array slots count up from port 1 although the loop runs down from the
            // highest port: port 8 gets firstId + 7, slot 7 and grid column 1.
            box->setObjectName(IdName(mode.firstId + port - 1));
            box->setAccessibleName(QStringLiteral("%1, port %2").arg(rowLabel).arg(port));
            connect(box, &QCheckBox::toggled, this,
                    [this, mode, port](bool ticked) { ToggleModePort(mode.mode, port, ticked); });
            layout->addWidget(box, row + 1, column(port), Qt::AlignHCenter);
            modeBoxes_[row][port - 1] = box;
        }
    }
    // The empty column after port 1 takes the spare width, which keeps the boxes close together.
    layout->setColumnStretch(RelayConfig::kPortCount + 1, 1);
    return group;
}

// Lists the controls in the order they are read on screen, the delay field right after its box and
// the mode rows from port 8 to port 1, then links each to the one before. Qt sets the order by
// pairs, so the links must run from first to last.
void TWRelayPage::SetTabOrder() {
    QWidgetList order(portButtons_.begin(), portButtons_.end());
    for (int i = 0; i < kDeviceCount; ++i) {
        order.append(deviceBoxes_[i]);
        if (RelayDevices()[i].code == RelayDevice::DelayOn) {
            order.append(delayEdit_);
        }
    }
    for (const auto& row : modeBoxes_) {
        for (int port = RelayConfig::kPortCount; port >= 1; --port) {
            order.append(row[port - 1]);
        }
    }
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void TWRelayPage::Redraw() {
    const RelayDevice shown = config_.device(currentPort_);
    for (int port = 1; port <= RelayConfig::kPortCount; ++port) {
        // Without the blocker, checking a button would call SelectPort and from there this
        // function again. The same holds for the boxes below and their handlers.
        const QSignalBlocker blocker(portButtons_[port - 1]);
        portButtons_[port - 1]->setChecked(port == currentPort_);
    }
    for (int i = 0; i < kDeviceCount; ++i) {
        const RelayDevice device = RelayDevices()[i].code;
        QCheckBox* box = deviceBoxes_[i];
        const QSignalBlocker blocker(box);
        box->setChecked(device == shown);
        // Worked out afresh on each redraw, because it depends on both the settings and the port
        // on display.
        box->setEnabled(IsDeviceBoxEnabled(config_, device, currentPort_));
    }
    // Text the user is typing stays as typed while it means the stored delay.
    if (DelayFromText(delayEdit_->text().toStdString()) != config_.delay(currentPort_)) {
        ShowDelay();
    }
    for (int row = 0; row < kModeCount; ++row) {
        const std::uint8_t mask = config_.mask(kModeRows[row].mode);
        for (int port = 1; port <= RelayConfig::kPortCount; ++port) {
            QCheckBox* box = modeBoxes_[row][port - 1];
            const QSignalBlocker blocker(box);
            box->setChecked((mask & PortBit(port)) != 0);
        }
    }
}

void TWRelayPage::ShowDefaults() {
    config_.ResetDevices();
    config_.ResetMasks();
    SelectPort(1);
}

void TWRelayPage::ShowSavedValues() {
    config_.Load(services_.store);
    SelectPort(1);
}

// The mode masks are left as they are; ShowDefaults resets those too.
void TWRelayPage::ShowDefaultPorts() {
    config_.ResetDevices();
    SelectPort(1);
}

void TWRelayPage::ShowDefaultMask(RelayMode mode) {
    config_.ResetMask(mode);
    // A mask does not belong to the port on display, so that port stays selected.
    Redraw();
}

void TWRelayPage::Reset(int command) {
    switch (command) {
        case CommandId::kResetPorts:
            ShowDefaultPorts();
            break;
        case CommandId::kResetFeedingMode:
            ShowDefaultMask(RelayMode::Feeding);
            break;
        case CommandId::kResetWaterChangeMode:
            ShowDefaultMask(RelayMode::WaterChange);
            break;
        case CommandId::kResetOverheat:
            ShowDefaultMask(RelayMode::Overheat);
            break;
        case CommandId::kResetLightsOn:
            ShowDefaultMask(RelayMode::LightsOn);
            break;
        default:
            // The commands shared by all pages are left to the base class.
            TabPageWidget::Reset(command);
            break;
    }
}

void TWRelayPage::ShowChange(RecordsChange change) {
    // Does not load anything itself: it returns to port 1 and shows what config_ holds by then.
    if (change == RecordsChange::SavedValues) {
        SelectPort(1);
    }
}

void TWRelayPage::SelectPort(int port) {
    // Set first, as both calls below read it. ShowDelay then writes the field outright, since
    // Redraw alone would keep text typed for the old port whenever it meant the same delay.
    currentPort_ = port;
    ShowDelay();
    Redraw();
}

void TWRelayPage::PressDevice(RelayDevice device) {
    // The pressed box shows the port's device again before any warning.
    Redraw();
    // Qt has already flipped the pressed box, which is why the redraw above comes first.
    // ChooseDevice decides whether the choice stands; if so the delay text is written anew, and
    // the last Redraw shows the outcome either way.
    if (ChooseDevice(config_, currentPort_, device, services_.prompter)) {
        ShowDelay();
    }
    Redraw();
}

void TWRelayPage::ShowDelay() {
    // Keeps setText from running ChangeDelay, which would store the value just read.
    const QSignalBlocker blocker(delayEdit_);
    delayEdit_->setText(QString::number(config_.delay(currentPort_)));
}

void TWRelayPage::ChangeDelay(const QString& text) {
    // Stored on every change of the text. Redraw rewrites the field only if the stored delay then
    // differs from what the text means, so typing is not disturbed.
    config_.SetDelay(currentPort_, DelayFromText(text.toStdString()));
    Redraw();
}

void TWRelayPage::ToggleModePort(RelayMode mode, int port, bool ticked) {
    // A reference into config_, so the assignment below is the store itself. With ports 1 and 3
    // set the mask is 5; ticking port 2 makes it 7, and unticking port 1 then makes it 6.
    std::uint8_t& mask = config_.mask(mode);
    mask = ticked ? static_cast<std::uint8_t>(mask | PortBit(port))
                  : static_cast<std::uint8_t>(mask & ~PortBit(port));
    Redraw();
}
