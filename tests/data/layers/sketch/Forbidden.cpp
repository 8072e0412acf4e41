#include <string>
#include "shell/Prompter.h"
#include <QString>
#include <sys/stat.h>
#include "platform/JsonSettingsStore.h"
#include <nlohmann/json.hpp>
