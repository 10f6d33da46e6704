// Registers the maintenance, head maintenance, help, printer information and settings pages of
// every family with the page factory.
#pragma once

void RegisterMaintenancePages();
