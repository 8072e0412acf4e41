#include <sys/stat.h>
#include <QString>
#include <nlohmann/json.hpp>
#include <string>
#include "platform/JsonSettingsStore.h"
#include "shell/Prompter.h"
