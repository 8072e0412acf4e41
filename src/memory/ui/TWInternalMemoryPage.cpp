// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/ui/TWInternalMemoryPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <utility>

#include "program/GenerationInputs.h"
#include "program/ProgramState.h"
#include "resources/InternalMemoryIds.h"
#include "shell/Generation.h"
#include "shell/Services.h"
#include "widgets/NumberEdit.h"
#include "widgets/PreviewDlg.h"

namespace {

// Object names are the control ids in decimal, so a control can be looked up by its id.
QString IdName(int id) {
    return QString::number(id);
}

QPushButton* Button(const QString& text, int id, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(IdName(id));
    // Push buttons in a QDialog are auto-default otherwise, and Enter in the value field could
    // then press one.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// Works out the library generation's table and colours first, then hands both to the private
// constructor, which builds the page.
TWInternalMemoryPage::TWInternalMemoryPage(const ProgramState& program, Services& services,
                                           QWidget* parent, MemoryUpload upload)
    : TWInternalMemoryPage(program, services, MemoryGenerationOf(program, services.store), parent,
                           std::move(upload)) {}

TWInternalMemoryPage::TWInternalMemoryPage(const ProgramState& program, Services& services,
                                           MemoryGeneration generation, QWidget* parent,
                                           MemoryUpload upload)
    : QDialog(parent),
      program_(program),
      services_(services),
      upload_(std::move(upload)),
      colors_(generation.colors),
      values_(std::move(generation.table)) {
    setObjectName(IdName(InternalMemoryIds::kDialog));
    setWindowTitle(tr("Internal Memory Values"));

    auto* note = new QLabel(QString::fromStdString(std::string(kInternalMemoryNote)), this);
    note->setObjectName(IdName(InternalMemoryIds::kNote));
    note->setWordWrap(true);
    // A word-wrapped label can shrink to a narrow column; this keeps lines about 60 average
    // characters wide.
    note->setMinimumWidth(note->fontMetrics().averageCharWidth() * 60);

    auto* locationsLabel = new QLabel(tr("Memory Locations:"), this);
    locations_ = new QComboBox(this);
    locations_->setObjectName(IdName(InternalMemoryIds::kLocationList));
    locations_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    locationsLabel->setBuddy(locations_);

    valueLabel_ = new QLabel(tr("Value:"), this);
    valueLabel_->setObjectName(IdName(InternalMemoryIds::kValueLabel));
    // The 0 to 0 range is a placeholder until ShowValue sets the one for the location.
    value_ = new NumberEdit(0, 0, StepEnds::Wrap, this);
    value_->setObjectName(IdName(InternalMemoryIds::kValueField));
    valueLabel_->setBuddy(value_);

    temperatureLabel_ = new QLabel(tr("Temperature:"), this);
    temperatureLabel_->setObjectName(IdName(InternalMemoryIds::kTemperatureLabel));
    temperatures_ = new QComboBox(this);
    temperatures_->setObjectName(IdName(InternalMemoryIds::kTemperatureList));
    temperatures_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    temperatureLabel_->setBuddy(temperatures_);

    status_ = new QLabel(this);
    status_->setObjectName(IdName(InternalMemoryIds::kStatus));

    QPushButton* generate = Button(tr("&Generate"), InternalMemoryIds::kGenerate, this);
    QPushButton* uploadButton = Button(tr("&Upload"), InternalMemoryIds::kUpload, this);
    // No run function hides the button; a whyNot leaves it visible but disabled, with the reason
    // as its tooltip.
    uploadButton->setVisible(static_cast<bool>(upload_.run));
    uploadButton->setEnabled(!upload_.whyNot);
    uploadButton->setToolTip(upload_.whyNot
                                 ? QString::fromStdString(*upload_.whyNot)
                                 : tr("Generate the sketch and upload it to the controller"));
    QPushButton* preview = Button(tr("Pre&view..."), InternalMemoryIds::kPreview, this);
    launch_ = Button(tr("&Launch"), InternalMemoryIds::kLaunch, this);
    QSizePolicy keepPlace = launch_->sizePolicy();
    // Launch keeps its space while hidden, so the buttons do not shift when a generation reveals
    // it.
    keepPlace.setRetainSizeWhenHidden(true);
    launch_->setSizePolicy(keepPlace);
    launch_->hide();
    QPushButton* close = Button(tr("&Close"), InternalMemoryIds::kClose, this);

    auto* fields = new QGridLayout;
    fields->addWidget(locationsLabel, 0, 0);
    fields->addWidget(locations_, 0, 1, Qt::AlignLeft);
    fields->addWidget(valueLabel_, 1, 0);
    fields->addWidget(value_, 1, 1, Qt::AlignLeft);
    fields->addWidget(temperatureLabel_, 2, 0);
    fields->addWidget(temperatures_, 2, 1, Qt::AlignLeft);
    fields->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(generate);
    buttons->addWidget(uploadButton);
    buttons->addWidget(preview);
    buttons->addWidget(launch_);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addSpacing(note->fontMetrics().height() / 2);
    layout->addLayout(fields);
    layout->addWidget(status_);
    layout->addStretch();
    layout->addLayout(buttons);

    {
        const QSignalBlocker blocker(locations_);
        for (const std::string& label : values_.Labels()) {
            locations_->addItem(QString::fromStdString(label));
        }
        locations_->setCurrentIndex(static_cast<int>(values_.shownRow()));
    }
    // Fills the controls before anything can call Shown, which reads the value back from them.
    ShowValue();

    // Connected after the first ShowValue, so filling the list cannot reach OnLocationChosen and
    // pass on controls that are not yet set up.
    connect(locations_, &QComboBox::currentIndexChanged, this,
            &TWInternalMemoryPage::OnLocationChosen);
    connect(generate, &QPushButton::clicked, this, &TWInternalMemoryPage::OnGenerate);
    connect(uploadButton, &QPushButton::clicked, this, &TWInternalMemoryPage::OnUpload);
    connect(preview, &QPushButton::clicked, this, &TWInternalMemoryPage::OnPreview);
    connect(launch_, &QPushButton::clicked, this, &TWInternalMemoryPage::OnLaunch);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

// Sets the value controls up for the location on display.
void TWInternalMemoryPage::ShowValue() {
    const MemoryValueView view = values_.View();
    {
        // Clearing and refilling the list moves its current index several times; no change is
        // signalled for these passing states.
        const QSignalBlocker blocker(temperatures_);
        temperatures_->clear();
        for (const std::string& entry : view.entries) {
            temperatures_->addItem(QString::fromStdString(entry));
        }
        // Set after the entries are in, because an index can be selected only once its item
        // exists.
        temperatures_->setCurrentIndex(view.selected);
    }
    {
        const QSignalBlocker blocker(value_);
        // The range goes in before the text, so the new text is not set under the previous
        // location's maximum.
        value_->setRange(0, view.max);
        // Left blank for a temperature location, whose value is in the list instead.
        value_->setText(view.temperature ? QString() : QString::fromStdString(view.fieldText));
    }
    // Exactly one of the two pairs is enabled: the list for a temperature location, the number
    // field for the others.
    temperatureLabel_->setEnabled(view.temperature);
    temperatures_->setEnabled(view.temperature);
    valueLabel_->setEnabled(!view.temperature);
    value_->setEnabled(!view.temperature);
}

// Reads both controls whatever the kind of location and leaves the choice to values_. The index is
// -1 when the list has no selection.
ShownValue TWInternalMemoryPage::Shown() const {
    return {value_->text().toStdString(), temperatures_->currentIndex()};
}

void TWInternalMemoryPage::OnLocationChosen(int row) {
    // The combo box reports -1 when it has no current item, which the cast below would turn into a
    // huge row number.
    if (row < 0) {
        return;
    }
    // The list already stands on the new row, but the value controls still hold the previous
    // location's entry. Shown must therefore be read before ShowValue overwrites them.
    values_.Select(static_cast<std::size_t>(row), Shown());
    ShowValue();
}

void TWInternalMemoryPage::OnGenerate() {
    GenerateSketch();
}

// The one path that writes the sketch, shared by Generate, Upload and an accepted preview. The
// result goes back to the caller because Upload needs it; the status line is set through the
// callback.
GenerationResult TWInternalMemoryPage::GenerateSketch() {
    GenerationContext context =
        GenerationContextOf(services_, program_, [this](const GenerationResult& done) {
            status_->setText(QString::fromStdString(done.status));
            // Follows each reported result, so a later one without showLaunch hides the button
            // again.
            launch_->setVisible(done.showLaunch);
        });
    GenerationResult result = values_.Generate(Shown(), colors_, context);
    // Sets the controls again from what values_ holds after generating.
    ShowValue();
    return result;
}

void TWInternalMemoryPage::OnUpload() {
    // Calling an empty std::function throws, so a missing run has to be caught here as well as by
    // hiding the button.
    if (!upload_.run || upload_.whyNot) {
        return;
    }
    // The sketch is generated when run calls the first callback, not before. Both callbacks
    // capture this page, so they are good only while it exists.
    upload_.run(
        this, [this] { return GenerateSketch(); }, values_.table(),
        [this](const QString& status) { status_->setText(status); });
}

void TWInternalMemoryPage::OnPreview() {
    // Made without a callback, so a preview leaves the status line and the Launch button as they
    // were.
    GenerationContext context = GenerationContextOf(services_, program_);
    const GenerationPreview preview = values_.Preview(Shown(), colors_, context);
    // Nothing to show when the sketch could not be built (its failure was shown).
    if (!preview.built) {
        return;
    }
    PreviewDlg dialog(preview, this);
    // Accepting generates afresh from the controls rather than writing the previewed text, with
    // the same status and Launch handling as the button.
    if (dialog.exec() == QDialog::Accepted) {
        OnGenerate();
    }
}

void TWInternalMemoryPage::OnLaunch() {
    values_.Launch(program_.arduino, services_.launcher, services_.prompter);
}
