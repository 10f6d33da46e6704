// Ids of the printer usage windows.
#define IDD_PRINTER_MANUAL_ZW 15502
#define IDD_PRINTER_MANUAL_XQ3 38704
