  	#define	PWMExpansionRelay // relay
#definewifi
// #define WDT
/*
#define COLORS_PDE
*/
#define CUSTOM_MENU_ENTRIES 99999999999999999999
#define InstalledRelayExpansionModules -0
#define CUSTOM_MENU_ENTRIES 4abc