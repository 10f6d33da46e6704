// Base of the sensor monitor pages: while the page is shown it reads the printer's sensor record
// every 500 ms and writes each field of the family's table into its static. Polling stops on a
// failed read, when the page is hidden and when it is destroyed with its panel.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "pages/Page.h"

class CInfoSensor;

class CPageSensor : public CPage {
public:
    enum class Format { Tenths16, Tenths32, PrinterTemp, Volt, State, Grams };
    // When a row is in use: always, on the newer XQ heads, with or without the ZW reservoir, with
    // the external drying system; never (a row the template keeps hidden).
    enum class When { Always, NewerHeads, Reservoir, NoReservoir, Dryer, Hidden };
    struct Field {
        int nOffset;  // -1: a group box or separator, shown and hidden with its rows
        Format format;
        UINT nValueId;
        UINT nUnitId;
        UINT nLabelId;  // only rows that come and go have one
        When when;
    };

    // The text of one field; Fahrenheit adds 0.5 (425 tenths of a degree: "109.0").
    static std::string FieldText(const CInfoSensor& record, const Field& field, bool bCelsius);

    void RefreshPage() override { StartTimer(); }
    bool IsPolling() const { return m_nTimerId != 0; }
    void StartTimer();
    void StopTimer();
    // One timer tick: read and show, or stop after a failed read.
    void Poll();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnDestroy() override;
    virtual std::span<const Field> Fields() const = 0;
    virtual CInfoSensor& Record() = 0;
    virtual int GetSensorData();
    virtual void ShowSensorData();
    virtual int GetPollPeriod() const { return 500; }
    virtual bool IsInUse(When when) const { return when == When::Always; }
    // Rows not in use hidden, the others shown (the labels of the template stay).
    void ShowRows();
    void ShowErrorMsg(int nResult);

    UINT_PTR m_nTimerId = 0;
};
