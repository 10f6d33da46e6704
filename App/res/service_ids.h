// Resource ids of the service pages (media registration, heater, mechanical adjustment and
// actuator test pages): templates, strings and the ids this area added (44000-44999).
#pragma once

// Templates.
#define IDD_ACTUATOR_GLN 14600
#define IDD_ACTUATOR_XQ 14645
#define IDD_ACTUATOR_ZW 14784
#define IDD_HEATER_GLN 11800
#define IDD_HEATER_XQ 11836
#define IDD_HEATER_XQ_MAINTE 11837
#define IDD_HEATER_ZW 11838
#define IDD_HEATER_ZW_MAINTE 11839

// Shared boxes.
#define IDS_SVC_MAINTE_FAILED 16027
#define IDS_SVC_SPECIAL_PRINT_FAILED 16029
#define IDS_SVC_NOT_READ 44001
#define IDS_UNIT_CELSIUS 16004
#define IDS_UNIT_FAHRENHEIT 16005

// Actuator pages.
#define IDS_ACT_CAPTION 14601
#define IDS_ACT_CHOOSE_ONE 14624
#define IDS_ACT_UNKNOWN_VALUE 14625
#define IDS_ACT_CMP_OFF 14636
#define IDS_ACT_CMP_ON 14637
#define IDS_ACT_GLN_ITEM_FIRST 14701
#define IDS_OFF 16118
#define IDS_ON 16119
#define IDS_CLOSE 16120
#define IDS_OPEN 16121
#define IDS_STOP 16122
#define IDS_UP 16123
#define IDS_DOWN 16124
#define IDS_ZW_STOP 16216
#define IDS_ZW_CLOSE 16217
#define IDS_ZW_OPEN 16218

// Heater pages.
#define IDS_HEATER_CAPTION 11801
#define IDS_HEATER_SET_FAILED 11826
#define IDS_HEATER_CURRENT_FAILED 11827
#define IDS_HEATER_PRINTER_FAILED 11828
#define IDS_HEATER_STANDBY_FIRST 11901
#define IDS_HEATER_OPERATION_FIRST 11907
