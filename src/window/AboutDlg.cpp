// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/AboutDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "resources/ControlIds.h"
#include "shell/ProgramVersion.h"
#include "widgets/FixedSizeDialog.h"
#include "widgets/ProgramIcon.h"
#include "widgets/QtText.h"

namespace {

// A logo at its own size in a thin black frame.
QLabel* NewLogo(int id, const QString& resource, QSize size, QWidget* parent) {
    auto* logo = new QLabel(parent);
    logo->setObjectName(QString::number(id));
    // Going through QIcon draws the SVG at the size asked for.
    logo->setPixmap(QIcon(resource).pixmap(size));
    logo->setFrameShape(QFrame::Box);
    logo->setLineWidth(1);
    QPalette palette = logo->palette();
    // A plain box frame is drawn in the WindowText colour, so setting it keeps the line black in a
    // dark palette too.
    palette.setColor(QPalette::WindowText, Qt::black);
    logo->setPalette(palette);
    logo->setAlignment(Qt::AlignCenter);
    // The frame lies inside the widget, so both sides are added: a logo of 330 by 46 with a line
    // of 1 gets a label of 332 by 48.
    const int frame = 2 * logo->frameWidth();
    logo->setFixedSize(size + QSize(frame, frame));
    return logo;
}

}  // namespace

// Sets the icon, the texts and OK in a grid, with the two logos centred below it, then fixes the
// size once everything is in place.
AboutDlg::AboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About Tidewarden Zivodariz"));
    const QIcon icon = ProgramIcon();
    setWindowIcon(icon);

    auto* picture = new QLabel(this);
    // Twice the font's height, so the picture grows with the text beside it.
    const int iconSize = fontMetrics().height() * 2;
    picture->setPixmap(icon.pixmap(iconSize, iconSize));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* name = new QLabel(QStringLiteral("Tidewarden Zivodariz"), this);
    auto* version = new QLabel(QStringLiteral("Version %1").arg(ToQString(ProgramVersion())), this);
    version->setObjectName(QString::number(ControlId::kVersion));
    auto* notice = new QLabel(
        QStringLiteral("Writes the sketches and features for the Tidewarden controller."), this);
    auto* licence = new QLabel(
        QStringLiteral("Licensed under the GNU General Public License, version 3 or later."), this);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QString::number(ControlId::kOk));
    // OK is the default outright, so Enter presses it.
    ok->setAutoDefault(false);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* header = new QGridLayout;
    // The picture spans the four rows of text; OK spans the first two in the last column.
    header->addWidget(picture, 0, 0, 4, 1);
    header->addWidget(name, 0, 1);
    header->addWidget(version, 1, 1);
    header->addWidget(notice, 2, 1);
    header->addWidget(licence, 3, 1);
    header->addWidget(ok, 0, 2, 2, 1, Qt::AlignTop);
    // Spare width goes to the texts, which keeps OK at the right edge.
    header->setColumnStretch(1, 1);
    header->setHorizontalSpacing(fontMetrics().averageCharWidth() * 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addWidget(NewLogo(ControlId::kFamilyLogo, QStringLiteral(":/icons/tidewarden-logo.svg"),
                              QSize(330, 46), this),
                      0, Qt::AlignHCenter);
    layout->addWidget(NewLogo(ControlId::kMakerLogo, QStringLiteral(":/icons/brackwater-logo.svg"),
                              QSize(330, 67), this),
                      0, Qt::AlignHCenter);
    // Must come last: it needs the layout installed above, and it sets the window flags, which
    // would hide a dialog already on the screen.
    KeepFixedSize(*this);
}
