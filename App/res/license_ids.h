// Ids of the licence notice window.
#define IDD_LICENSE 17054
#define IDC_LICENSE_TEXT 17055
