// Ids of the image-print dialog and the test-print pages.
#define IDD_PRINT_IMAGE 38200
#define IDC_PRINT_IMAGE_STATUS 38201
#define IDC_PRINT_IMAGE_PROGRESS 38202
#define IDC_PRINT_IMAGE_COUNT 38203
#define IDC_PRINT_IMAGE_REMAIN 38204
