#include <QWidget>
#include "stdlib/ui/TWStdPage.h"
