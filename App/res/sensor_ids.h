// Ids of the remainder-sensor adjustment window.
#define IDD_REMAINDER_SENSOR 38205
#define IDC_SENSOR_A_EDIT1 38206
#define IDC_SENSOR_A_SPIN1 38212
#define IDC_SENSOR_B_EDIT1 38218
#define IDC_SENSOR_B_SPIN1 38224
