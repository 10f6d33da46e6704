// Ids of the maintenance area's page templates and pictures. Written by make_pages.py.
// template 12000: GLN maintenance page, detail panel
// template 13600: GLN maintenance page, maintenance panel
// template 12003: XQ maintenance page (old layout), detail panel
// template 13700: XQ maintenance page (old layout), maintenance panel
// template 12004: XQ maintenance page (new layout), detail panel
// template 13720: XQ maintenance page (new layout), maintenance panel
// template 12006: XQ maintenance page (xq3 layout), detail panel
// template 13778: XQ maintenance page (xq3 layout), maintenance panel
// template 12005: ZW maintenance page, detail panel
// template 13760: ZW maintenance page, maintenance panel
// template 13200: GLN head maintenance page, detail panel
// template 14400: GLN head maintenance page, maintenance panel
// template 13203: XQ head maintenance page, detail panel
// template 14471: XQ head maintenance page, maintenance panel
// template 13204: ZW head maintenance page, detail panel
// template 14574: ZW head maintenance page, maintenance panel
// template 12600: GLN help page
// template 12620: XQ help page
// template 12648: XQ help page (XQ3)
// template 12644: ZW troubleshooting page
// template 12790: GLN printer information page, detail panel
// template 14000: GLN printer information page, maintenance panel
// template 12794: XQ printer information page (status)
// template 12793: XQ printer information page (nozzles)
// template 12870: XQ printer information page (full)
// template 14174: XQ printer information page (full_nozzles)
// template 14145: XQ printer information page (full_more)
// template 12795: ZW printer information page, detail panel
// template 12887: ZW printer information page, maintenance panel
// template 14900: settings page
#define IDB_HELP_GLN_WARNING 12751
#define IDB_HELP_GLN_PANEL 12753
#define IDB_HELP_GLN_SKEW 12752
#define IDB_HELP_GLN_HEATER 12754
#define IDB_HELP_GLN_STRIPES 12755
#define IDB_HELP_XQ_WARNING 12625
#define IDB_HELP_XQ_ERROR 12622
#define IDB_HELP_XQ_JAM 12621
#define IDB_HELP_XQ_SKEW 12624
#define IDB_HELP_XQ_HEATER 12626
#define IDB_HELP_XQ_INK 12623
#define IDB_HELP_XQ_STRIPES 12627
#define IDB_HELP_ZW_WARNING 12662
#define IDB_HELP_ZW_JAM 12665
#define IDB_HELP_ZW_SKEW 12663
#define IDB_HELP_ZW_HEATER 12664
#define IDB_HELP_ZW_REFILL 12647
#define IDP_USAGE_ZW 13780
#define IDP_USAGE_XQ3 13781
#define IDP_NOZZLE_LOCK 13206
#define IDB_BTN_COMPANION_GUIDE 17029
#define IDB_BTN_SEE_MORE 17037
#define IDB_BTN_LICENSE 17056
