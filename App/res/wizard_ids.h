// Ids of the guidance wizards' templates and of the movie-tile usage window.
#define IDD_GUIDE_BITMAP 15003
#define IDD_GUIDE_MOVIE 15004
#define IDD_GUIDE_PHASE 15005
#define IDD_PRINTER_MANUAL 15500
