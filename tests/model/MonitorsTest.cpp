/*
 * Checks the container of monitoring devices through its public calls. Devices come into being by
 * token lookup, by Add or through SetMonitors, and the tests read them back as pointers, type bits
 * and written text. The two helpers reach a parameter by its token in the device and set its first
 * value, which is what makes a device appear in the text.
 */
#include "model/Monitors.h"

#include "WrittenText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::Lines;
using testsupport::WrittenText;

namespace {

// The helper returns void because ASSERT_NE leaves the function it stands in. A missing token ends
// this helper, while the calling test goes on.
void SetInt(TSimObjBase* device, const char* token, int value)
{
    TSimObjBase* param = device->QueryValueByName(token);
    ASSERT_NE(param, nullptr) << token;
    param->GetItemValue(0)->SetIntVal(value);
}

void SetDouble(TSimObjBase* device, const char* token, double value)
{
    TSimObjBase* param = device->QueryValueByName(token);
    ASSERT_NE(param, nullptr) << token;
    param->GetItemValue(0)->SetDoubleVal(value);
}

}  // namespace

TEST(Monitors, SecondBlockOfADeviceIsRefused)
{
    TMonitors monitors(nullptr);
    // The lookup itself creates the device and ignores letter case, so asking again for the same
    // block gives null.
    TSimObjBase* first = monitors.QueryValueByName("vigilancemonitor");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, monitors.GetItem(mtVigilance));
    EXPECT_EQ(monitors.QueryValueByName("VigilanceMonitor"), nullptr);
    // Neither a parameter of the existing device nor a part of the OverspeedMonitor token may
    // match; the type set below would show an extra device.
    EXPECT_EQ(monitors.QueryValueByName("MonitoringDeviceMonitorTimeLimit"), nullptr);
    EXPECT_EQ(monitors.QueryValueByName("SpeedMonitor"), nullptr);
    TMonitorTypes expected;
    expected.set(mtVigilance);
    EXPECT_EQ(monitors.GetMonitors(), expected);
}

TEST(Monitors, SetMonitorsAndWrittenOrder)
{
    TMonitors monitors(nullptr);
    // The device has an assigned setting, yet SetMonitors must still remove it, as its type is not
    // wanted.
    SetInt(monitors.Add(mtVigilance), "MonitoringDeviceMonitorTimeLimit", 60);

    TMonitorTypes wanted;
    wanted.set(mtAWS).set(mtOverspeed);
    monitors.SetMonitors(wanted);
    EXPECT_EQ(monitors.GetMonitors(), wanted);
    EXPECT_EQ(monitors.GetItem(mtVigilance), nullptr);

    // Parameters are written in catalogue order, whatever order they were set in.
    TMonitorBase* overspeed = monitors.GetItem(mtOverspeed);
    SetInt(overspeed, "MonitoringDeviceResetOnZeroThrottle", 1);
    SetDouble(overspeed, "MonitoringDeviceTriggerOnOverspeed", 2.5);
    SetInt(overspeed, "MonitoringDeviceAlarmTimeLimit", 5);
    SetInt(monitors.GetItem(mtAWS), "MonitoringDeviceAppliesFullBrake", 1);

    EXPECT_EQ(WrittenText(&monitors, 1, true), Lines({
                                                   "\tAWSMonitor (",
                                                   "\t\tMonitoringDeviceAppliesFullBrake ( 1 )",
                                                   "\t)",
                                                   "\tOverspeedMonitor (",
                                                   "\t\tMonitoringDeviceAlarmTimeLimit ( 5 )",
                                                   "\t\tMonitoringDeviceTriggerOnOverspeed ( 2.5 )",
                                                   "\t\tMonitoringDeviceResetOnZeroThrottle ( 1 )",
                                                   "\t)",
                                                   "",
                                               }));
}

TEST(Monitors, EmptyLineEvenWithoutDevices)
{
    TMonitors monitors(nullptr);
    // With no devices the text is the requested blank line alone.
    EXPECT_EQ(WrittenText(&monitors, 1, true), "\r\n");
    EXPECT_EQ(WrittenText(&monitors, 1, false), "");
    // A device without an assigned setting is not written either.
    monitors.Add(mtEmergency);
    EXPECT_EQ(WrittenText(&monitors, 1, true), "\r\n");
}

TEST(Monitors, EveryDeviceHasTheSameSettings)
{
    TMonitors monitors(nullptr);
    // Indexed by the numeric device type, so the order matters: type 2 must have sim id 1084.
    const int simIds[] = {1082, 1083, 1084, 1085};
    for (int i = 0; i < MonitorTypeCount; ++i) {
        const auto type = static_cast<TMonitorType>(i);
        TMonitorBase* device = monitors.Add(type);
        EXPECT_EQ(device->GetMonitorType(), type);
        EXPECT_EQ(device->SimId(), simIds[i]);
        EXPECT_EQ(device->GetName(), MonitorTokens[i]);
        EXPECT_EQ(device->ChildCount(), 26);
        EXPECT_NE(device->QueryValueByName("MonitoringDeviceTriggerOnLowMainResPressire"), nullptr);
    }
    // Adding a type that is present returns the existing device, whereas a repeated lookup by
    // token gives null.
    EXPECT_EQ(monitors.Add(mtAWS), monitors.GetItem(mtAWS));
}
