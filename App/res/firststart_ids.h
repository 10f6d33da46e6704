// Ids of the first-start questions.
#define IDD_NOT_ACCEPT 11028
#define IDD_LANGUAGE_SETTINGS 11031
