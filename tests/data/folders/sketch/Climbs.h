#include "window/TWGenDlg.h"
