// Registers the test-print pages of the three families with the page factory (once).
#pragma once

void RegisterTestPrintPages();
