// Ids shared by the Japanese and the English sample scripts.
#pragma once
#define IDD_SAMPLE 100
#define IDC_NAME 1001
#define IDC_MODE 1002
#define IDC_COUNT_SPIN 1003
#define IDS_TITLE 200
#define IDS_JOB_FAILED 201
#define IDS_ONLY_JA 202
#define IDB_KEY 300
#define IDP_HALF 301
