// Ids of the simple panels' templates and of the dialogs they open.
#define IDD_COLOR_SELECT_XQ 11150
#define IDD_COLOR_ALL_XQ 11030
#define IDD_COLOR_SELECT_ZW 11196
#define IDD_COLOR_SELECT_GRP_ZW 11195
#define IDD_COLOR_ALL_GRP_ZW 11029
#define IDD_ADJVAL_GLN 14200
#define IDD_ADJVAL_XQ 14239
#define IDD_ADJVAL_ZW 14240
#define IDD_PRINT_TIME_ESTIMATE 15922
