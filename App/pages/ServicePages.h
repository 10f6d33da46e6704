// The service pages (media registration, media adjustment, heater, mechanical adjustment, sensor
// monitor, actuator test) of every family, as the page factory lists them.
#pragma once

#include <vector>

#include "pages/MaintenancePages.h"

const std::vector<PageMaker>& ServicePages();
