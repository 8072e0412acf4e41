#include <QWidget>
#include "sketch/ui/TWRelayPage.h"
#include "widgets/NumberEdit.h"
