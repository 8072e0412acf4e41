#define RelayExp
#define InstalledRelayExpansionModules 3
#define CUSTOM_MENU
#define CUSTOM_MENU_ENTRIES 4
#define WDT_FORCE
#define __PLUS_SPECIAL_WIFI__
