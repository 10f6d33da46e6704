// Ids of the printer-log dialogs and texts.
#define IDD_LOG_SAVE 38762
#define IDC_LOG_SAVE_PROGRESS 38760
#define IDC_LOG_SAVE_TEXT 38761
#define IDS_LOG_SAVE_PERCENT 38763
#define IDD_MAINTE_LOG 38800
