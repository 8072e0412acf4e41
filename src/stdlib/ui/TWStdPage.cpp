// SPDX-License-Identifier: GPL-3.0-or-later
#include "stdlib/ui/TWStdPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <vector>

#include "program/GenerationInputs.h"
#include "program/PageValues.h"
#include "program/ProgramState.h"
#include "resources/StdPageIds.h"
#include "shell/Services.h"
#include "stdlib/StdSketch.h"
#include "widgets/NumberEdit.h"

namespace {

// Lets the page's enums index its arrays of controls. The enumerator values therefore decide where
// a control is stored, and loops that run over plain positions rely on the same order.
std::size_t Index(auto value) {
    return static_cast<std::size_t>(value);
}

QString IdName(int id) {
    return QString::number(id);
}

QLabel* Label(const QString& text, QWidget* parent, int id = 0) {
    auto* label = new QLabel(text, parent);
    // An id of 0 means the label gets no object name, which is the case for column headings and
    // most row labels.
    if (id != 0) {
        label->setObjectName(IdName(id));
    }
    return label;
}

QGroupBox* Group(const QString& title, int id, QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(IdName(id));
    return group;
}

QCheckBox* CheckBox(const QString& text, int id, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(IdName(id));
    return box;
}

// A row of a grid group: its label, which is the buddy of its first control,
// and its controls from the second column on.
struct GridRow {
    QString label;
    std::vector<QWidget*> cells;
    int labelId = 0;
};

// A group of rows under column headings; the first column holds the labels.
QGroupBox* GridGroup(const QString& title, int id, const QStringList& headings,
                     const std::vector<GridRow>& rows, QWidget* parent) {
    QGroupBox* group = Group(title, id, parent);
    // The controls arrive as children of the page. Adding them to a layout installed on the group
    // makes them children of the group, so the builders need not know the group when they create
    // them.
    auto* grid = new QGridLayout(group);
    for (int column = 0; column < headings.size(); ++column) {
        // An empty heading still takes up its column, so later headings stay above their controls.
        // The Timeouts group uses this for the column that holds the ATO label.
        if (!headings[column].isEmpty()) {
            grid->addWidget(Label(headings[column], group), 0, column + 1);
        }
    }
    int line = 1;
    for (const GridRow& row : rows) {
        QLabel* label = Label(row.label, group, row.labelId);
        // A row must have at least one cell, since front() on an empty vector is undefined.
        label->setBuddy(row.cells.front());
        grid->addWidget(label, line, 0);
        int column = 1;
        for (QWidget* cell : row.cells) {
            // Check boxes are centred under their heading; other controls get the default
            // alignment and fill their cell.
            const bool box = qobject_cast<QCheckBox*>(cell) != nullptr;
            grid->addWidget(cell, line, column++, box ? Qt::AlignHCenter : Qt::Alignment());
        }
        ++line;
    }
    // The column after the last heading takes the spare width. With three headings the controls
    // sit in columns 1 to 3 and column 4 stretches, which keeps them together on the left.
    grid->setColumnStretch(static_cast<int>(headings.size()) + 1, 1);
    return group;
}

void SetChecked(QAbstractButton* button, bool checked) {
    // Without the blocker, setChecked would emit toggled and run the page's own handlers, which
    // read the page back while it may be only half updated.
    const QSignalBlocker blocker(button);
    button->setChecked(checked);
}

// The wavemaker ports are left out because their "Disable" boxes have a handler of their own,
// connected separately in ConnectHandlers.
constexpr StdPort kPlainPorts[] = {StdPort::ATO,     StdPort::StdLights, StdPort::MHLights,
                                   StdPort::Chiller, StdPort::Heater,    StdPort::Sump};

StdPort PortOf(StdWavemaker wavemaker) {
    return wavemaker == StdWavemaker::WM1 ? StdPort::WM1 : StdPort::WM2;
}

StdNumber IntervalOf(StdWavemaker wavemaker) {
    return wavemaker == StdWavemaker::WM1 ? StdNumber::WM1Interval : StdNumber::WM2Interval;
}

}  // namespace

TWStdPage::TWStdPage(ProgramState& program, Services& services, QWidget* parent)
    : TabPageWidget(parent),
      program_(program),
      config_(program.standard),
      services_(services),
      session_(program.standardSession) {
    setObjectName(IdName(StdPageIds::kDialog));
    auto* layout = new QGridLayout(this);
    // The Build calls fill the arrays of control pointers as they go. They must all have run
    // before the lists are filled, the handlers connected and the defaults shown, since those
    // steps use the pointers without a check.
    layout->addWidget(BuildLights(), 0, 0);
    layout->addWidget(BuildTemperatures(), 0, 1);
    layout->addWidget(BuildTimeouts(), 1, 0);
    layout->addWidget(BuildWavemakers(), 1, 1);
    layout->addWidget(BuildPorts(), 2, 0);
    auto* unitAndLogging = new QVBoxLayout;
    unitAndLogging->addWidget(BuildUnit());
    unitAndLogging->addWidget(BuildLogging());
    unitAndLogging->addStretch();
    layout->addLayout(unitAndLogging, 2, 1);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    // This first fill also sets listed_, which Redraw compares with the unit of the configuration
    // to decide whether the lists must be filled again.
    FillTemperatureLists(TemperatureUnit::Fahrenheit);
    ConnectHandlers();
    ShowDefaults();
}

QGroupBox* TWStdPage::BuildLights() {
    QTimeEdit* halidesOn = AddTime(StdLightTime::MHOn, StdPageIds::kMHOnTime, "Metal Halides On");
    QTimeEdit* halidesOff =
        AddTime(StdLightTime::MHOff, StdPageIds::kMHOffTime, "Metal Halides Off");
    NumberEdit* delay =
        AddNumber(StdNumber::MHDelay, StdPageIds::kMHDelay, "Metal Halides Delay (m)");
    QTimeEdit* standardOn =
        AddTime(StdLightTime::StdOn, StdPageIds::kStdOnTime, "Standard Lights On");
    QTimeEdit* standardOff =
        AddTime(StdLightTime::StdOff, StdPageIds::kStdOffTime, "Standard Lights Off");
    return GridGroup(tr("Lights"), StdPageIds::kLightsGroup, {tr("On"), tr("Off"), tr("Delay (m)")},
                     {{tr("Metal Halides:"), {halidesOn, halidesOff, delay}},
                      {tr("Standard Lights:"), {standardOn, standardOff}}},
                     this);
}

QGroupBox* TWStdPage::BuildTemperatures() {
    QComboBox* heaterOn =
        AddTemperature(StdTemperature::HeaterOn, StdPageIds::kHeaterOn, "Heater On");
    QComboBox* heaterOff =
        AddTemperature(StdTemperature::HeaterOff, StdPageIds::kHeaterOff, "Heater Off");
    QComboBox* overheat =
        AddTemperature(StdTemperature::Overheat, StdPageIds::kOverheat, "Overheat");
    QComboBox* chillerOn =
        AddTemperature(StdTemperature::ChillerOn, StdPageIds::kChillerOn, "Chiller On");
    QComboBox* chillerOff =
        AddTemperature(StdTemperature::ChillerOff, StdPageIds::kChillerOff, "Chiller Off");
    return GridGroup(tr("Temperatures"), StdPageIds::kTemperaturesGroup,
                     {tr("On"), tr("Off"), tr("Overheat")},
                     {{tr("Heater:"), {heaterOn, heaterOff, overheat}},
                      {tr("Chiller:"), {chillerOn, chillerOff}}},
                     this);
}

QGroupBox* TWStdPage::BuildTimeouts() {
    NumberEdit* feeding =
        AddNumber(StdNumber::Feeding, StdPageIds::kFeeding, "Feeding Timeout (s)");
    QLabel* atoLabel = Label(tr("ATO:"), this);
    NumberEdit* ato = AddNumber(StdNumber::ATOTimeout, StdPageIds::kATOTimeout, "ATO Timeout (s)");
    atoLabel->setBuddy(ato);
    // Set apart from the feeding column.
    atoLabel->setContentsMargins(atoLabel->fontMetrics().averageCharWidth() * 2, 0, 0, 0);
    NumberEdit* screen = AddNumber(StdNumber::Screen, StdPageIds::kScreen, "Screen Timeout (s)");
    // The ATO pair shares the feeding row: its label is passed as an ordinary cell in column 2,
    // under the empty heading, and its edit lands in column 3 under the second "Timeout (s)".
    return GridGroup(tr("Timeouts"), StdPageIds::kTimeoutsGroup,
                     {tr("Timeout (s)"), QString(), tr("Timeout (s)")},
                     {{tr("Feeding:"), {feeding, atoLabel, ato}, StdPageIds::kFeedingLabel},
                      {tr("Screen:"), {screen}, StdPageIds::kScreenLabel}},
                     this);
}

QGroupBox* TWStdPage::BuildWavemakers() {
    NumberEdit* wm1 =
        AddNumber(StdNumber::WM1Interval, StdPageIds::kWM1Interval, "WM1 Interval (s)");
    QCheckBox* wm1AlwaysOn =
        AddAlwaysOn(StdWavemaker::WM1, StdPageIds::kWM1AlwaysOn, "WM1 Always On");
    NumberEdit* wm2 =
        AddNumber(StdNumber::WM2Interval, StdPageIds::kWM2Interval, "WM2 Interval (s)");
    QCheckBox* wm2AlwaysOn =
        AddAlwaysOn(StdWavemaker::WM2, StdPageIds::kWM2AlwaysOn, "WM2 Always On");
    return GridGroup(tr("Wavemakers"), StdPageIds::kWavemakersGroup,
                     {tr("Interval (s)"), tr("Always On")},
                     {{tr("WM1:"), {wm1, wm1AlwaysOn}}, {tr("WM2:"), {wm2, wm2AlwaysOn}}}, this);
}

QGroupBox* TWStdPage::BuildPorts() {
    QGroupBox* group = Group(tr("Ports"), StdPageIds::kPortsGroup, this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(Label(tr("Disable"), group), 0, 0);
    grid->addWidget(Label(tr("Disable"), group), 0, 1);
    // In id order, down the first column and then the second.
    const char* texts[kStdPortCount] = {"ATO", "STD Lights", "MH Lights", "WM2",
                                        "WM1", "Chiller",    "Heater",    "Sump"};
    for (std::size_t i = 0; i < kStdPortCount; ++i) {
        QCheckBox* box =
            CheckBox(tr(texts[i]), StdPageIds::kDisableATO + static_cast<int>(i), group);
        disable_[i] = box;
        // Four boxes go in a column, below the heading row. "Chiller" has index 5, so it goes to
        // row 1 + 5 % 4 = 2 and column 5 / 4 = 1.
        grid->addWidget(box, 1 + static_cast<int>(i % 4), static_cast<int>(i / 4));
    }
    grid->setColumnStretch(2, 1);
    return group;
}

QGroupBox* TWStdPage::BuildUnit() {
    QGroupBox* group = Group(tr("Temperature"), StdPageIds::kUnitGroup, this);
    auto* row = new QHBoxLayout(group);
    fahrenheit_ = new QRadioButton(QStringLiteral(u"\u00B0 F"), group);
    fahrenheit_->setObjectName(IdName(StdPageIds::kFahrenheit));
    celsius_ = new QRadioButton(QStringLiteral(u"\u00B0 C"), group);
    celsius_->setObjectName(IdName(StdPageIds::kCelsius));
    row->addWidget(fahrenheit_);
    row->addWidget(celsius_);
    row->addStretch();
    return group;
}

QGroupBox* TWStdPage::BuildLogging() {
    QGroupBox* group = Group(tr("Logging"), StdPageIds::kLoggingGroup, this);
    auto* row = new QHBoxLayout(group);
    webBanner_ = CheckBox(tr("Web Banner"), StdPageIds::kWebBanner, group);
    row->addWidget(webBanner_);
    row->addStretch();
    return group;
}

NumberEdit* TWStdPage::AddNumber(StdNumber which, int id, const QString& name) {
    // The range given to the edit comes from RangeOf, but the page does not rely on the edit to
    // enforce it: Fields() takes the text as it stands, and FirstFailingNumber finds a number that
    // fails.
    const StdNumberRange range = RangeOf(which);
    auto* edit = new NumberEdit(range.low, range.high, StepEnds::Wrap, this);
    edit->setObjectName(IdName(id));
    edit->setAccessibleName(name);
    numbers_[Index(which)] = edit;
    return edit;
}

QCheckBox* TWStdPage::AddAlwaysOn(StdWavemaker which, int id, const QString& name) {
    // The box has no text of its own because the column heading names it; the accessible name
    // tells the WM1 and WM2 boxes apart for assistive tools.
    QCheckBox* box = CheckBox(QString(), id, this);
    box->setAccessibleName(name);
    alwaysOn_[Index(which)] = box;
    return box;
}

QTimeEdit* TWStdPage::AddTime(StdLightTime which, int id, const QString& name) {
    auto* edit = new QTimeEdit(this);
    edit->setObjectName(IdName(id));
    edit->setAccessibleName(name);
    // The C locale keeps the AM and PM texts the same whatever the language of the system.
    edit->setLocale(QLocale::c());
    edit->setDisplayFormat(QStringLiteral("h:mm AP"));
    edit->setWrapping(true);
    times_[Index(which)] = edit;
    return edit;
}

QComboBox* TWStdPage::AddTemperature(StdTemperature which, int id, const QString& name) {
    auto* list = new QComboBox(this);
    list->setObjectName(IdName(id));
    list->setAccessibleName(name);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    temperatures_[Index(which)] = list;
    return list;
}

void TWStdPage::ConnectHandlers() {
    for (const StdPort port : kPlainPorts) {
        // The handlers hang on toggled, which also fires when code changes a box. The page's own
        // updates therefore go through SetChecked, which blocks the signal.
        connect(disable_[Index(port)], &QCheckBox::toggled, this,
                [this, port] { OnPortToggled(port); });
    }
    connect(disable_[Index(StdPort::WM1)], &QCheckBox::toggled, this,
            [this](bool checked) { OnWavemakerDisableToggled(StdWavemaker::WM1, checked); });
    connect(disable_[Index(StdPort::WM2)], &QCheckBox::toggled, this,
            [this](bool checked) { OnWavemakerDisableToggled(StdWavemaker::WM2, checked); });
    connect(alwaysOn_[Index(StdWavemaker::WM1)], &QCheckBox::toggled, this,
            [this](bool checked) { OnAlwaysOnToggled(StdWavemaker::WM1, checked); });
    connect(alwaysOn_[Index(StdWavemaker::WM2)], &QCheckBox::toggled, this,
            [this](bool checked) { OnAlwaysOnToggled(StdWavemaker::WM2, checked); });
    for (QRadioButton* unit : {fahrenheit_, celsius_}) {
        connect(unit, &QRadioButton::toggled, this, [this, unit](bool checked) {
            // Choosing one radio button unchecks the other, and both emit toggled. Reacting only
            // to the checked one runs OnUnitChosen once for a change of unit.
            if (checked) {
                OnUnitChosen(unit);
            }
        });
    }
}

void TWStdPage::Redraw() {
    const StdPageFields fields = PageFieldsOf(config_);
    for (std::size_t i = 0; i < kStdNumberCount; ++i) {
        // Signals are blocked while values are set, here and in the loops below, so that showing
        // the configuration does not look like input to whatever listens to a control.
        const QSignalBlocker blocker(numbers_[i]);
        numbers_[i]->setText(QString::fromStdString(fields.numbers[i]));
    }
    // The checked button of an exclusive pair cannot be unchecked directly. When the unit changes
    // to Celsius the first call has no effect, and checking Celsius in the second is what clears
    // Fahrenheit.
    SetChecked(fahrenheit_, fields.unit == TemperatureUnit::Fahrenheit);
    SetChecked(celsius_, fields.unit == TemperatureUnit::Celsius);
    SetChecked(webBanner_, fields.webBanner);
    for (std::size_t i = 0; i < kStdLightTimeCount; ++i) {
        const QSignalBlocker blocker(times_[i]);
        times_[i]->setTime(QTime(fields.times[i].hour, fields.times[i].minute));
    }
    // The lists are filled again only when the unit has changed. This must come before the
    // positions are set below, because filling a list clears its selection.
    if (listed_ != config_.unit) {
        FillTemperatureLists(config_.unit);
    }
    for (std::size_t i = 0; i < kStdTemperatureCount; ++i) {
        const QSignalBlocker blocker(temperatures_[i]);
        const int position = fields.temperatures[i];
        // A saved or converted position may lie outside its list. The list then shows no
        // selection, and Fields() will report kNoSelection for it from then on.
        const bool listed = position >= 0 && position < temperatures_[i]->count();
        temperatures_[i]->setCurrentIndex(listed ? position : kNoSelection);
    }
}

GenerationResult TWStdPage::Generate(const StatusReport& showStatus) {
    // One snapshot of the page serves both the generation and the check afterwards, so the number
    // that gets the focus is judged by the same text that was read.
    const StdPageFields fields = Fields();
    GenerationContext context = GenerationContextOf(services_, program_, showStatus);
    GenerationResult result = GenerateStdSketch(fields, DisableBoxes(), config_, session_, context);
    // After a range failure the page is not redrawn, since that would replace the text the user
    // has to correct with the number from the configuration.
    if (!FocusFailingNumber(fields)) {
        Redraw();
    }
    return result;
}

GenerationPreview TWStdPage::Preview() {
    const StdPageFields fields = Fields();
    GenerationContext context = GenerationContextOf(services_, program_);
    // PreviewStdSketch takes the configuration by value, so config_ keeps its values and the page
    // needs no redraw, unlike after Generate.
    GenerationPreview preview = PreviewStdSketch(fields, DisableBoxes(), config_, context);
    FocusFailingNumber(fields);
    return preview;
}

::SketchName TWStdPage::SketchName() const {
    return session_.lastSketch;
}

void TWStdPage::ShowChange(RecordsChange change) {
    // Other kinds of change are ignored. The configuration is not loaded again here: the page
    // shows config_ as it stands.
    if (change == RecordsChange::SavedValues) {
        ShowSettingsState();
    }
}

void TWStdPage::ReportValues(PageValues& values) const {
    values.standardPage = StandardPageFields{Fields(), DisableBoxes()};
}

void TWStdPage::ShowDefaults() {
    config_ = StdConfig{};
    ShowSettingsState();
}

void TWStdPage::ShowSavedValues() {
    config_.LoadSaved(services_.store, services_.prompter);
    ShowSettingsState();
}

StdPageFields TWStdPage::Fields() const {
    StdPageFields fields;
    for (std::size_t i = 0; i < kStdNumberCount; ++i) {
        fields.numbers[i] = numbers_[i]->text().toStdString();
    }
    // Fahrenheit is also the answer while neither button is checked.
    fields.unit = celsius_->isChecked() ? TemperatureUnit::Celsius : TemperatureUnit::Fahrenheit;
    fields.webBanner = webBanner_->isChecked();
    for (std::size_t i = 0; i < kStdLightTimeCount; ++i) {
        const QTime time = times_[i]->time();
        fields.times[i] = {time.hour(), time.minute()};
    }
    for (std::size_t i = 0; i < kStdTemperatureCount; ++i) {
        // currentIndex() is -1 when nothing is selected, which is the value of kNoSelection.
        fields.temperatures[i] = temperatures_[i]->currentIndex();
    }
    return fields;
}

StdPorts TWStdPage::DisableBoxes() const {
    StdPorts boxes{};
    for (std::size_t i = 0; i < kStdPortCount; ++i) {
        boxes[i] = disable_[i]->isChecked();
    }
    return boxes;
}

bool TWStdPage::ReadPage(QAbstractButton* changed) {
    const StdPageFields fields = Fields();
    // By the time a toggled handler calls this, the control already has its new state. When a
    // number fails its range, the change is therefore undone, the number gets the focus and false
    // tells the handler to stop.
    if (ReadPageFields(fields, config_, services_.prompter)) {
        return true;
    }
    // A radio button cannot be switched off by inverting it as a check box can, so the pair is set
    // again from the unit in the configuration.
    if (changed == fahrenheit_ || changed == celsius_) {
        SetChecked(fahrenheit_, config_.unit == TemperatureUnit::Fahrenheit);
        SetChecked(celsius_, config_.unit == TemperatureUnit::Celsius);
    } else {
        // Toggling back is done with signals blocked; otherwise it would call the same handler
        // again and repeat the failure.
        SetChecked(changed, !changed->isChecked());
    }
    FocusFailingNumber(fields);
    return false;
}

bool TWStdPage::FocusFailingNumber(const StdPageFields& fields) {
    const std::optional<StdNumber> failed = FirstFailingNumber(fields);
    if (!failed) {
        return false;
    }
    // Only the first failing number gets the focus. Its text is selected so that typing replaces
    // it.
    NumberEdit* edit = numbers_[Index(*failed)];
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    return true;
}

void TWStdPage::FillTemperatureLists(TemperatureUnit unit) {
    for (std::size_t i = 0; i < kStdTemperatureCount; ++i) {
        QComboBox* list = temperatures_[i];
        const QSignalBlocker blocker(list);
        list->clear();
        for (const std::string& entry :
             StdTemperatureListFor(static_cast<StdTemperature>(i), unit).EntryTexts()) {
            list->addItem(QString::fromStdString(entry));
        }
        // Adding the first entry to an empty combo box makes that entry current, so the selection
        // has to be cleared after filling. Redraw sets the real position afterwards.
        list->setCurrentIndex(kNoSelection);
    }
    // Recording the unit here, in the one place that fills the lists, keeps Redraw's comparison
    // true to what the lists hold.
    listed_ = unit;
}

// After defaults or saved values: the "Disable" boxes from the settings, the
// enabling rules in full, then the values.
void TWStdPage::ShowSettingsState() {
    for (std::size_t i = 0; i < kStdPortCount; ++i) {
        // The boxes are set silently, so no port or wavemaker handler runs for them. That is why
        // the enabling rules are applied explicitly below.
        SetChecked(disable_[i], config_.disabled[i]);
    }
    ApplyEnabling(EnablingRules(config_));
    Redraw();
}

void TWStdPage::ApplyEnabling(const StdEnabling& enabling) {
    ApplyPortEnabling(enabling);
    ApplyWavemaker(StdWavemaker::WM1, enabling.wm1);
    ApplyWavemaker(StdWavemaker::WM2, enabling.wm2);
}

void TWStdPage::ApplyPortEnabling(const StdEnabling& enabling) {
    // The feeding and screen timeouts and the overheat list are missing here because no "Disable"
    // box governs them; they stay enabled.
    numbers_[Index(StdNumber::ATOTimeout)]->setEnabled(enabling.atoTimeout);
    times_[Index(StdLightTime::StdOn)]->setEnabled(enabling.standardLights);
    times_[Index(StdLightTime::StdOff)]->setEnabled(enabling.standardLights);
    times_[Index(StdLightTime::MHOn)]->setEnabled(enabling.metalHalides);
    times_[Index(StdLightTime::MHOff)]->setEnabled(enabling.metalHalides);
    numbers_[Index(StdNumber::MHDelay)]->setEnabled(enabling.metalHalides);
    temperatures_[Index(StdTemperature::ChillerOn)]->setEnabled(enabling.chiller);
    temperatures_[Index(StdTemperature::ChillerOff)]->setEnabled(enabling.chiller);
    temperatures_[Index(StdTemperature::HeaterOn)]->setEnabled(enabling.heater);
    temperatures_[Index(StdTemperature::HeaterOff)]->setEnabled(enabling.heater);
}

void TWStdPage::ApplyWavemaker(StdWavemaker wavemaker, const WavemakerControls& controls) {
    numbers_[Index(IntervalOf(wavemaker))]->setEnabled(controls.intervalEnabled);
    QCheckBox* alwaysOn = alwaysOn_[Index(wavemaker)];
    alwaysOn->setEnabled(controls.alwaysOnEnabled);
    // The box is set silently, because a toggled signal would enter OnAlwaysOnToggled as if the
    // user had clicked it.
    SetChecked(alwaysOn, controls.alwaysOnChecked);
}

void TWStdPage::OnPortToggled(StdPort port) {
    // The page is read first so that numbers typed since the last read reach config_ before the
    // rules use them and before Redraw writes config_ back over the edits.
    if (!ReadPage(disable_[Index(port)])) {
        return;
    }
    // Only the ports' own controls: the wavemaker rule waits for its own boxes.
    ApplyPortEnabling(EnablingRules(DisableBoxes(), config_.number(StdNumber::WM1Interval),
                                    config_.number(StdNumber::WM2Interval)));
    Redraw();
}

void TWStdPage::OnWavemakerDisableToggled(StdWavemaker wavemaker, bool checked) {
    if (!ReadPage(disable_[Index(PortOf(wavemaker))])) {
        return;
    }
    // Only the clicked wavemaker's controls are updated; the other one keeps its state. The rule
    // works from config_, which ReadPage has just brought up to date.
    ApplyWavemaker(wavemaker, WavemakerDisableClicked(wavemaker, checked, config_));
    Redraw();
}

void TWStdPage::OnAlwaysOnToggled(StdWavemaker wavemaker, bool checked) {
    if (!ReadPage(alwaysOn_[Index(wavemaker)])) {
        return;
    }
    // This step comes before the rule and the redraw, so that both work from the interval as it
    // stands in config_ after the click. The "always on" state it is given lives in the session,
    // not in the configuration.
    AlwaysOnClicked(wavemaker, checked, config_, session_.alwaysOn);
    ApplyWavemaker(wavemaker, WavemakerRule(disable_[Index(PortOf(wavemaker))]->isChecked(),
                                            config_.number(IntervalOf(wavemaker))));
    Redraw();
}

void TWStdPage::OnUnitChosen(QRadioButton* chosen) {
    // If the page was read, config_ holds the new unit while listed_ still holds the old one, so
    // Redraw fills the lists again. If not, ReadPage has already put the buttons back and the
    // lists stay as they are.
    if (ReadPage(chosen)) {
        Redraw();
    }
}
