// The family tables of the sensor pages and when their optional rows are in use.
#include "core/OrvnApp.h"
#include "pages/PageSensorGLN.h"
#include "pages/PageSensorXQ.h"
#include "pages/PageSensorZW.h"
#include "pages/SensorTables.h"
#include "platform/res/Resources.h"
#include "res/service_ids.h"

// Gives each family's sensor page its field table and decides which optional rows apply to the
// connected model. The base page asks IsInUse both when it shows or hides rows and when it writes
// values, so one answer governs both. GLN keeps the base rule, under which only rows marked Always
// are in use.
std::span<const CPageSensor::Field> CPageSensorGLN::Fields() const { return sensor::kFieldsGLN; }

std::span<const CPageSensor::Field> CPageSensorXQ::Fields() const { return sensor::kFieldsXQ; }

bool CPageSensorXQ::IsInUse(When when) const {
    return when == When::Always || (when == When::NewerHeads && theApp.Kind().IsXQ3());
}

std::span<const CPageSensor::Field> CPageSensorZW::Fields() const { return sensor::kFieldsZW; }

// HasModelVariant decides between Reservoir and NoReservoir, so one of the two sets is in use, not
// both. Dryer rows need the external dryer, or traffic-sign mode both unlocked and on.
bool CPageSensorZW::IsInUse(When when) const {
    const bool reservoir = theApp.Kind().HasModelVariant();
    switch (when) {
        case When::Always:
            return true;
        case When::Reservoir:
            return reservoir;
        case When::NoReservoir:
            return !reservoir;
        case When::Dryer:
            return theApp.Kind().HasExternalDryer() ||
                   (theApp.TrafficSignModeUnlocked != 0 && theApp.TrafficSignModeOn != 0);
        case When::NewerHeads:
        case When::Hidden:
            return false;
    }
    return false;
}

BOOL CPageSensorZW::OnInitDialog() {
    CPageSensor::OnInitDialog();
    // With the ink reservoir the ink cover's switch is the reservoir drawer's.
    if (theApp.Kind().HasModelVariant())
        SetDlgItemText(IDC_SENSOR_INK_COVER_LABEL, res::Resources::LoadString(IDS_SENSOR_RESERVOIR_DRAWER));
    ShowDryingSystemRows();
    return TRUE;
}

// Goes over the whole table, not just the dryer rows, and is also reached when the traffic-sign
// mode changes. A row that appears then gets its value at the next successful read.
void CPageSensorZW::ShowDryingSystemRows() { ShowRows(); }
