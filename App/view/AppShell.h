// Connects the application to the windows and dialogs above its own layer: the main frame with its
// document and view, and the dialogs of the demonstration start. The program calls it before it runs.
#pragma once

void ConnectAppShell();
