// Ids of the framework tests' templates, shared by both languages.
#pragma once
// Control ids run without gaps from 601 to 617 and the templates keep to 500 to 502, so no value
// names both a template and a control.
#define IDD_CONTROLS 500
#define IDD_PAGE 501
#define IDD_SMALL 502
#define IDC_EDIT 601
#define IDC_CHECK3 602
#define IDC_RADIO_A 603
#define IDC_RADIO_B 604
#define IDC_RADIO_C 605
#define IDC_NOTIFY 606
#define IDC_COMBO 607
#define IDC_NUMBER 608
#define IDC_SPIN 609
#define IDC_TAB 610
#define IDC_PROGRESS 611
#define IDC_OWNER 612
#define IDC_LIST 613
#define IDC_NOTEXT 614
#define IDC_GROUP 615
#define IDC_LOG 616
#define IDC_HIDDEN 617
#define IDS_APP_TITLE 57344
#define IDS_HELLO 700
