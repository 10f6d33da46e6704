// Installs the application's answers to what the lower layers ask of it.
#pragma once

// Makes the records read the application's printer and trace into its log.
void InstallAppRecordContext();
