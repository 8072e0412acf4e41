#include "shell/ui/ProgramIcon.h"

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void LoadProgramResources() {
    Q_INIT_RESOURCE(twgen);
}

QIcon ProgramIcon() {
    static const bool loaded = (LoadProgramResources(), true);
    static_cast<void>(loaded);
    return QIcon(QStringLiteral(":/icons/twgen.svg"));
}
