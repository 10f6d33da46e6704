// Registers the service pages (media registration, heater, mechanical adjustment, actuator test)
// of every family with the page factory.
#pragma once

void RegisterServicePages();
